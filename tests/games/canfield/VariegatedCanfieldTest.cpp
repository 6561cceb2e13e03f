#include <gtest/gtest.h>

#include "games/canfield/VariegatedCanfieldClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kStockHelp = QStringLiteral("Stock: Deals 3 cards to the waste pile. %1 of 2 redeals left.");
const QString kFromWaste = QStringLiteral("Empty tableau spaces can be filled only from the waste pile.");
// Foundations 3 to 8 at their Aces; foundations 1 and 2 (spades) are given by each test.
const std::vector<const char*> kOtherAces = {"AH", "AH", "AC", "AC", "AD", "AD"};

// Deal 1 (two decks): the Aces of spades, spades, hearts, hearts, clubs, clubs, diamonds,
// diamonds on foundations 1 to 8; tableau 4H | 2H | QC | 9S | 3H; reserve of 13 face up
// with JD on top, 9D under it; stock 78 with KH on top, then 10H, 6C, 9C, QD, 9S.
class VariegatedCanfieldTest : public GameTest<VariegatedCanfieldClass> {
 protected:
  VariegatedCanfieldTest() : GameTest("Variegated Canfield") {}
  void SetUp() override { Deal(1); }
  // The whole table laid out anew: the foundations at their Aces unless named, the named
  // piles, every other card face down on the stock.
  void Lay(std::vector<std::pair<StackClass*, QString>> piles) {
    for (size_t k = 2; k < 8; ++k) {
      bool named = false;
      for (const auto& pile : piles) named = named || pile.first == F(static_cast<int>(k));
      if (!named) piles.push_back({F(static_cast<int>(k)), kOtherAces[k - 2]});
    }
    TableHarness::Arrange(piles, game->Stock());
  }
};

TEST_F(VariegatedCanfieldTest, DealsTheAcesReserveTableauAndStock) {
  QStringList foundations;
  for (StackClass* f : game->Foundations()) foundations << Text(f);
  EXPECT_EQ(foundations.join(' '), "AS AS AH AH AC AC AD AD");
  QStringList tableau;
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(tableau.join(' '), "4H 2H QC 9S 3H");
  EXPECT_EQ(Text(Reserve()), "10C 5S 5C 10C 7D 5S 4S 8D 2C JH 6H 9D JD");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 78);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "78");
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(HelpShown(game->Stock()), kStockHelp.arg(2));
  EXPECT_EQ(HelpShown(T(0)), "Tableau: Builds downward in alternating color.");
  EXPECT_EQ(TableHarness::PlaceholderShown(F(7)), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Reserve()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(F(k)->mStackID, k);
  EXPECT_EQ(T(4)->mStackID, 12);
  EXPECT_EQ(Reserve()->mStackID, 13);
  EXPECT_EQ(game->Stock()->mStackID, 14);
  EXPECT_EQ(game->Waste()->mStackID, 15);
  EXPECT_EQ(game->Fan()->mStackID, 16);
  EXPECT_EQ(game->Fan()->mPosX, game->Waste()->mPosX);
  EXPECT_EQ(game->Fan()->mPosY, game->Waste()->mPosY);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(VariegatedCanfieldTest, TableauBuildsDownInAlternatingColour) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"9S", "8H", true}, {"KC", "QD", true}, {"9S", "8C", false}, {"9S", "7H", false}, {"QC", "KD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), c.top}, {T(1), c.moving}, {T(2), "5S"}, {T(3), "5H"}, {T(4), "6S"},
         {Reserve(), "QH JC"}});
    CardClass* moving = T(1)->mTopCard;
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(Text(T(1)), c.taken ? "JC" : c.moving);  // an emptied pile is refilled at once
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
  }
}

TEST_F(VariegatedCanfieldTest, APileMovesByItsEndCardOrWhole) {
  Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), "10D 9S 8H"}, {T(1), "JC"}, {T(2), "5S"}, {T(3), "5H"}, {T(4), "6S"},
       {Reserve(), "QH 7C"}});
  EXPECT_EQ(Lifted(T(0)->mBottomCard->mNextCard), nullptr);
  EXPECT_EQ(h.NewMessages(), QStringList{"You must move the entire column or just the end card."});
  EXPECT_EQ(Lifted(T(0)->mTopCard), T(0)->mTopCard);
  const QString before = h.TableText();
  h.DragCard(T(0)->mBottomCard, T(1));
  EXPECT_EQ(Text(T(1)), "JC 10D 9S 8H");
  EXPECT_EQ(Text(T(0)), "7C");
  EXPECT_EQ(Text(Reserve()), "QH");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

// While the reserve lasts no player fills a space; once it is empty only a card from the
// fan or the waste pile may, whatever its rank.
TEST_F(VariegatedCanfieldTest, EmptyPilesTakeOnlyFanOrWasteCardsOnceTheReserveIsGone) {
  enum From { kTableau, kFan, kWaste, kReserve };
  struct Case {
    const char* reserve;
    From from;
    const char* fan;
    bool taken;
  } cases[] = {{"", kTableau, "", false}, {"", kFan, "2D KS", true}, {"", kWaste, "", true},
               {"QH", kReserve, "", false}, {"QH", kWaste, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " with reserve [" + c.reserve + "]");
    Deal(1);
    Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), ""}, {T(1), "9H"}, {T(2), "5S"}, {T(3), "5H"}, {T(4), "6S"},
         {Reserve(), c.reserve}, {game->Waste(), "KD"}, {game->Fan(), c.fan}});
    const StackClass* froms[] = {T(1), game->Fan(), game->Waste(), Reserve()};
    CardClass* moving = froms[c.from]->mTopCard;
    h.NewMessages();
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(h.NewMessages(), c.taken ? QStringList{} : QStringList{kFromWaste});
    EXPECT_EQ(game->mUndo.size(), c.taken ? 1u : 0u);
  }
}

TEST_F(VariegatedCanfieldTest, FoundationsBuildUpInSuitToTheKing) {
  struct Case {
    const char* foundation1;
    const char* moving;
    bool taken;
  } cases[] = {{"AS", "2S", true},
               {"AS", "2C", false},
               {"AS", "3S", false},
               {"AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "KS", true},
               {"AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "2S", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation1 + "]");
    Deal(1);
    Lay({{F(0), c.foundation1}, {F(1), "AS"}, {T(0), c.moving}, {T(1), "9H"}, {T(2), "5S"}, {T(3), "5H"},
         {T(4), "6S"}, {Reserve(), "QH 7C"}});
    CardClass* moving = T(0)->mTopCard;
    h.DragCard(moving, F(0));
    EXPECT_EQ(F(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -104 + 5 : -104);
    EXPECT_EQ(Text(T(0)), c.taken ? "7C" : c.moving);
  }
  // Two cards are refused without a word.
  Deal(1);
  Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), "3H 2S"}, {Reserve(), "QH"}});
  h.DragCard(T(0)->mBottomCard, F(2));
  EXPECT_EQ(Text(T(0)), "3H 2S");
  EXPECT_TRUE(h.Dialogs().empty());
}

// Three cards a press into the fan; the empty stock takes the waste pile and the fan back
// twice, each an undo step but no move.
TEST_F(VariegatedCanfieldTest, StockDealsThreeToTheFanAndIsRedealtTwice) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(Text(game->Fan()), "KH 10H 6C");
  EXPECT_EQ(h.Window().mStockText, "75");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KH 10H 6C");
  EXPECT_EQ(Text(game->Fan()), "9C QD 9S");

  for (int redeal = 1; redeal <= 2; ++redeal) {
    SCOPED_TRACE(redeal);
    PressStockUntilEmpty();
    EXPECT_EQ(Count(game->Fan()), 3);  // 78 cards deal out in threes
    const int moves = game->mMoves->GetMoves();
    const QString beforeRedeal = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 78);
    EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
    EXPECT_TRUE(game->Waste()->IsEmpty());
    EXPECT_TRUE(game->Fan()->IsEmpty());
    EXPECT_EQ(game->mExtraData, redeal);
    EXPECT_EQ(game->mMoves->GetMoves(), moves);
    EXPECT_EQ(HelpShown(game->Stock()), kStockHelp.arg(2 - redeal));
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), redeal == 2 ? 18 : 17);
    if (redeal == 2) {
      // Undo gives the second redeal back, picture and all; then it is made again.
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), beforeRedeal);
      EXPECT_EQ(game->mExtraData, 1);
      EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
      h.Click(h.PointOnPile(game->Stock()));
      EXPECT_EQ(game->mExtraData, 2);
    }
  }
  // Out again: only the empty stock's corner point reaches it, and it says no.
  PressStockUntilEmpty();
  const QString dealtOut = h.TableText();
  const QPoint corner(game->Stock()->mPosX, game->Stock()->mPosY);
  h.Click(corner + QPoint(20, 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt twice."});
  EXPECT_EQ(h.TableText(), dealtOut);

  // One or two cards left are dealt as one move; with only the fan left nothing happens.
  TableHarness::Arrange({{game->Waste(), "QH"}, {game->Stock(), "[4D] [5D]"}}, Reserve());
  const int moves = game->mMoves->GetMoves();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "5D 4D");
  EXPECT_EQ(game->mMoves->GetMoves(), moves + 1);
  Deal(1);
  TableHarness::Arrange({{game->Fan(), "5D 4D"}}, Reserve());
  const size_t undo = game->mUndo.size();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "5D 4D");
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(VariegatedCanfieldTest, DoubleClickAndAutomaticPlay) {
  // A heart that fits both heart foundations goes to the lower-numbered one.
  Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), "9S 2H"}, {T(1), "9H"}, {T(2), "5S"}, {T(3), "5H"}, {T(4), "6S"},
       {Reserve(), "QH 8C"}, {game->Waste(), "2S"}, {game->Fan(), "2C"}});
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));  // the pile's top card, wherever clicked
  EXPECT_EQ(Text(F(2)), "AH 2H");
  EXPECT_EQ(Text(F(3)), "AH");
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(game->mUndo.size(), 1u);

  // The fan's last card goes home, then the waste pile's top card from under it.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(4)), "AC 2C");
  EXPECT_EQ(Text(F(0)), "AS 2S");
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  EXPECT_EQ(game->mScore->GetScore(), -104 + 3 * 5);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  // Dragged, the heart goes to the heart foundation it is dropped on, and the pile it left
  // takes the reserve's top card.
  Lay({{F(0), "AS"}, {F(1), "AS"}, {T(0), "2H"}, {T(1), "9H"}, {Reserve(), "QH"}});
  h.DragCard(T(0)->mTopCard, F(3));
  EXPECT_EQ(Text(F(3)), "AH 2H");
  EXPECT_EQ(Text(F(2)), "AH");
  EXPECT_EQ(Text(T(0)), "QH");
}

TEST_F(VariegatedCanfieldTest, ASavedGameKeepsItsRedealsAndFan) {
  for (int redeal = 0; redeal < 2; ++redeal) {
    PressStockUntilEmpty();
    h.Click(h.PointOnPile(game->Stock()));
  }
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(HelpShown(game->Stock()), kStockHelp.arg(0));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(h.Window().mStockText, "72");
  EXPECT_EQ(Text(game->Fan()), "9C QD 9S");
}

TEST_F(VariegatedCanfieldTest, TheLastCardToAFoundationWinsOnce) {
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const char* suits[] = {"S", "S", "H", "H", "C", "C", "D", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int f = 0; f < 8; ++f) {
    QStringList names;
    for (int r = 0; r < (f == 7 ? 12 : 13); ++r) names << QString::fromLatin1(ranks[r]) + suits[f];
    piles.push_back({F(f), names.join(' ')});
  }
  piles.push_back({game->Fan(), "KD"});
  Lay(piles);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DoubleClick(h.PointOnPile(game->Fan()));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Variegated Canfield!"});
  EXPECT_EQ(Stats(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
