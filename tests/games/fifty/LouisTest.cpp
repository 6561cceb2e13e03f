// Louis: the ring of one-card piles refilled from the stock while it lasts, the stock
// dealt out round the ring, the tableau built in suit once the stock is empty, and two
// redeals of the tableau.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// Stack IDs: the King foundations 0 to 3 (spades, hearts, clubs, diamonds), the Ace
// foundations 4 to 7, the tableau 8 to 19 clockwise from the top left, the stock 20.
constexpr int kLastPile = 19;
const QString kRedealTwice = QStringLiteral("The tableau piles can only be redealt twice.");

class LouisTest : public FiftyFixture {
 protected:
  void SetUp() override { Deal(kLouis); }
  // The foundations of the `complete` suits built to their ends; those of the other
  // suits down to the 2 and up to the Queen, their Aces and Kings on the piles named.
  void ArrangeEndgame(const std::vector<std::pair<StackClass*, QString>>& piles, const char* complete = "") {
    std::vector<std::pair<StackClass*, QString>> all = OneShortOfHome();
    for (auto& [pile, cards] : all) {
      const QString suit = cards.right(1);
      if (std::string(complete).find(suit.toStdString()) != std::string::npos)
        cards += pile->mBottomCard->mRank == 1 ? QStringLiteral(" K") + suit : QStringLiteral(" A") + suit;
    }
    all.insert(all.end(), piles.begin(), piles.end());
    Arrange(all);
  }
  // Piles holding a card that goes nowhere, but for those `piles` name.
  void ArrangeQuiet(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest = nullptr) {
    const char* quiet[] = {"9D", "9H", "9C", "8D", "8H", "8C", "7D", "7H", "7C", "6D", "6H", "6C"};
    std::vector<std::pair<StackClass*, QString>> all = piles;
    for (int k = 1; k <= 12; ++k)
      if (Tableau(k) != rest && std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == Tableau(k); }))
        all.emplace_back(Tableau(k), QString::fromLatin1(quiet[k - 1]));
    Arrange(all, rest);
  }
};

// While the stock holds cards the tableau takes nothing; the foundations build one way
// in suit from their base cards.
TEST_F(LouisTest, WhileTheStockLastsOnlyTheFoundationsTakeCards) {
  ExpectDrops(kLouis, 5,
              {{8, "7S", 9, "8S", false},  {8, "7H", 9, "", false},  {8, "2S", 4, "AS", true},
               {8, "QS", 0, "KS", true},   {8, "3S", 4, "AS", false}, {8, "2H", 4, "AS", false},
               {8, "JS", 0, "KS", false},  {8, "2S", 0, Sequence('S', 13, 1).toLatin1().constData(), false}});
}

// With the stock empty the tableau builds up or down in suit, and an empty pile takes
// any card.
TEST_F(LouisTest, OnceTheStockIsEmptyTheTableauBuildsInSuit) {
  ExpectDrops(kLouis, 5,
              {{8, "7S", 9, "8S", true},  {8, "9S", 9, "8S", true},  {8, "7H", 9, "8S", false},
               {8, "6S", 9, "8S", false}, {8, "KS", 9, "AS", false}, {8, "AS", 9, "KS", false},
               {8, "7H", 9, "", true},    {8, "2S", 4, "AS", true}},
              kLastPile);
  Arrange({{Tableau(1), "7S"}}, Tableau(12));
  const QPoint p = h.PointOnPile(Tableau(1));
  h.DragTo(p, p + QPoint(0, 4));  // back onto its own pile: no move
  EXPECT_EQ(Text(Tableau(1)), "7S");
  EXPECT_EQ(Moves(h), 0);
}

// A pile that goes home is refilled at once from the stock, face up, as part of the
// move; with several empty, the lowest first, while the stock lasts.
TEST_F(LouisTest, EmptyPilesFillFromTheStockWhileItLasts) {
  ArrangeQuiet({{Tableau(1), ""}, {Tableau(3), "2S"}, {Stock(), "[10D] [JD] [QD]"}}, Tableau(12));
  h.DoubleClick(h.PointOnPile(Tableau(3)));
  EXPECT_EQ(Top(Foundation(5)), "2S");
  EXPECT_EQ(Text(Tableau(1)), "QD");
  EXPECT_EQ(Text(Tableau(3)), "JD");
  EXPECT_EQ(Text(Stock()), "[10D]");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(Tableau(3)), "2S");
  EXPECT_EQ(Count(Stock()), 3);
}

// One press deals the whole stock round the ring, one card at a time from the first
// pile, as one move; undo takes it all back.
TEST_F(LouisTest, APressDealsTheWholeStockRoundTheRing) {
  const QString dealt = h.TableText();
  std::vector<QString> order;  // the stock from the top down
  for (auto cards = TableHarness::Cards(Stock()); !cards.empty(); cards.pop_back())
    order.push_back(TableHarness::CardName(cards.back()).mid(1).chopped(1));
  h.SetPressGap(0);
  const int64_t start = h.Now();
  ClickStock();
  // Only the last card each pile gets flies: the press takes one round's time.
  EXPECT_LE(h.Now() - start, 12 * 5 + 5);
  EXPECT_TRUE(Stock()->IsEmpty());
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Count(Tableau(k)), 8);
    EXPECT_EQ(Tableau(k)->GetNumCards(kFaceUp), 8);
    const auto cards = TableHarness::Cards(Tableau(k));
    EXPECT_EQ(TableHarness::CardName(cards[1]), order[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(TableHarness::CardName(cards[7]), order[static_cast<size_t>(72 + k - 1)]);
  }
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h), -104);
  EXPECT_EQ(h.Window().mStockText, "");  // the game shows no stock count
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
}

// The empty stock gathers the tableau, the first pile first, each pile turned over onto
// it, and deals one round: the last pile's bottom card comes out first.
TEST_F(LouisTest, TheEmptyStockGathersTheTableauAndDealsOneRound) {
  ArrangeEndgame({{Tableau(1), "AC KC"}, {Tableau(2), "AD KD"}}, "SH");
  ASSERT_TRUE(Stock()->IsEmpty());
  const QString before = h.TableText();
  ClickStock();
  EXPECT_EQ(Text(Tableau(1)), "AD");
  EXPECT_EQ(Text(Tableau(2)), "KD");
  EXPECT_EQ(Text(Tableau(3)), "AC");
  EXPECT_EQ(Text(Tableau(4)), "KC");
  EXPECT_TRUE(Tableau(5)->IsEmpty());
  EXPECT_TRUE(Stock()->IsEmpty());
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mExtraData, 0);
}

// Twenty-five cards gathered: one round dealt, thirteen left in the stock, the tableau
// closed again until the next press deals them out.
TEST_F(LouisTest, ARedealLeavesTheRestInTheStock) {
  std::vector<std::pair<StackClass*, QString>> piles = {{Tableau(1), "2C 3C 4C"}};
  const char* pairs[] = {"5C 6C", "7C 8C", "9C 10C", "JC QC", "2D 3D", "4D 5D",
                         "6D 7D", "8D 9D", "10D JD", "QD 2H", "3H 4H"};
  for (int k = 2; k <= 12; ++k) piles.emplace_back(Tableau(k), QString::fromLatin1(pairs[k - 2]));
  Arrange(piles, Foundation(1));  // the rest out of the way
  ClickStock();
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Count(Tableau(k)), 1) << k;
  EXPECT_EQ(Count(Stock()), 13);
  h.DragCard(Tableau(1)->mTopCard, Tableau(2));
  EXPECT_EQ(Count(Tableau(1)), 1);
  ClickStock();
  EXPECT_TRUE(Stock()->IsEmpty());
  EXPECT_EQ(Count(Tableau(1)), 3);
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(Count(Tableau(k)), 2) << k;
  EXPECT_EQ(Moves(h), 2);
}

// Two redeals; the second takes the stock's picture away, and a press anywhere on its
// place then only gives the reason.
TEST_F(LouisTest, TheTableauIsRedealtTwice) {
  for (int redeal = 1; redeal <= 2; ++redeal) {
    ClickStock();  // deal out
    ClickStock();  // redeal
    EXPECT_EQ(game->mExtraData, redeal);
    EXPECT_EQ(Count(Stock()), 84);
  }
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(StatusOverStock(),
            "Stock: Click to deal into tableau piles or to redeal the tableau piles. 0 of 2 redeals left.");
  ClickStock();
  ASSERT_TRUE(Stock()->IsEmpty());
  const QString spent = h.TableText();
  const size_t entries = UndoEntries(h);
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), QStringList{kRedealTwice});
  EXPECT_EQ(h.TableText(), spent);
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(game->mExtraData, 2);
}

// Double clicks and automatic play send tableau cards home, to the King's foundation
// when both of a suit take it; automatic play also sends the cards the stock fills in.
TEST_F(LouisTest, DoubleClicksAndAutomaticPlay) {
  ArrangeQuiet({{Foundation(2), Sequence('H', 13, 8)}, {Foundation(6), Sequence('H', 1, 6)}, {Tableau(2), "7H"}},
               Tableau(12));
  h.DoubleClick(h.PointOnPile(Tableau(2)));
  EXPECT_EQ(Top(Foundation(2)), "7H");
  for (StackClass* pile : {Tableau(1), Foundation(1)}) h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(UndoEntries(h), 1u);

  Deal(kLouis);
  ArrangeQuiet({{Tableau(3), "2S"}, {Stock(), "[4D] [3S]"}}, Tableau(12));
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Foundation(5)), "AS 2S 3S");
  EXPECT_EQ(Text(Tableau(3)), "4D");
  EXPECT_EQ(Moves(h), 2);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(LouisTest, ASavedGameKeepsItsRedeals) {
  ExpectSavedGameComesBack(
      kLouis, 1234,
      [](TableHarness& t, PatienceGame& played) {
        t.Click(t.PointOnPile(played.Stock()));  // dealt out
        t.Click(t.PointOnPile(played.Stock()));  // redealt
        t.Table().GameAutoPlay();
        ASSERT_EQ(played.mExtraData, 1);
      },
      [](TableHarness&, PatienceGame& restored) { EXPECT_EQ(restored.GetNumRedealsLeft(), 1); });
}

TEST_F(LouisTest, TheLastCardsHomeWinOnce) {
  ArrangeEndgame({{Tableau(1), "AS"}, {Tableau(2), "KS"}, {Tableau(3), "AH"}, {Tableau(4), "KH"},
                  {Tableau(5), "AC"}, {Tableau(6), "KC"}, {Tableau(7), "AD"}, {Tableau(8), "KD"}});
  ASSERT_TRUE(Stock()->IsEmpty());
  ExpectWinOnce(Tableau(1)->mTopCard, Foundation(1), Tableau(2), 8, 5);
}

}  // namespace
