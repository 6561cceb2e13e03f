// St. Helena and Washington's Favorite: a ring of eight-card piles round two rows of
// foundations, rows of the ring bound to their row of foundations until the first
// redeal, and the redeal pile that gathers the ring and deals it round again.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

struct Game {
  QString name;
  int redeals;
  QString refusal;  // said at a press once the redeals are used up; empty for nothing
};

void PrintTo(const Game& game, std::ostream* os) { *os << game.name.toStdString(); }

const Game kGames[] = {
    {kStHelena, 2, QStringLiteral("The tableau piles can only be redealt twice.")},
    {kWashingtonsFavorite, 1, QString()},
};

// Stack IDs: the King foundations 0 to 3 (spades, hearts, clubs, diamonds), the Ace
// foundations 4 to 7, the tableau 8 to 19 clockwise from the top left (the top row 8 to
// 11, the right side 12 and 13, the bottom row 14 to 17, the left side 18 and 19), the
// redeal pile 20.
class RingRedealTest : public FiftyFixture, public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override { Deal(GetParam().name); }
  // A new deal, redealt once when `redealt`.
  void Redeal(bool redealt) {
    Deal(GetParam().name);
    if (redealt) ClickStock();
    ASSERT_EQ(game->mExtraData, redealt ? 1 : 0);
  }
  // The piles named; the rest out of the way face down on `rest` (by default the last
  // pile of the ring, which no case uses).
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles, int rest = 19) { Arrange(piles, Pile(rest)); }
};

// Until the first redeal the top row plays only to the King foundations and the bottom
// row only to the Ace foundations; the sides play to either; afterwards every pile does.
// Drags, double clicks and automatic play alike.
TEST_P(RingRedealTest, RowsAreBoundToTheirFoundationsUntilTheFirstRedeal) {
  const struct {
    int from;
    const char* card;
    int to;
    const char* toCards;
    bool before;
  } cases[] = {{15, "QS", 0, "KS", false}, {12, "QS", 0, "KS", true},  {9, "QS", 0, "KS", true},
               {10, "2S", 4, "AS", false}, {16, "2S", 4, "AS", true},  {18, "2S", 4, "AS", true}};
  enum class By { Drag, DoubleClick, AutoPlay };
  for (const auto& c : cases)
    for (bool redealt : {false, true})
      for (By by : {By::Drag, By::DoubleClick, By::AutoPlay}) {
        SCOPED_TRACE(std::string(c.card) + " from pile " + std::to_string(c.from) + (redealt ? ", redealt" : "") +
                     ", by " + std::to_string(static_cast<int>(by)));
        Redeal(redealt);
        Lay({{Pile(c.from), c.card}, {Pile(c.to), c.toCards}});
        const size_t entries = UndoEntries(h);
        switch (by) {
          case By::Drag: h.DragCard(Pile(c.from)->mTopCard, Pile(c.to)); break;
          case By::DoubleClick: h.DoubleClick(h.PointOnPile(Pile(c.from))); break;
          case By::AutoPlay: h.Table().GameAutoPlay(); break;
        }
        const bool taken = c.before || redealt;
        EXPECT_EQ(Top(Pile(c.to)), taken ? c.card : c.toCards);
        EXPECT_EQ(UndoEntries(h), entries + (taken ? 1 : 0));
      }
}

// A card that fits a King and an Ace foundation goes home by a double click to the
// King's wherever both are open to it; before the first redeal the rows choose for it.
TEST_P(RingRedealTest, ACardForBothFoundationsGoesToTheKings) {
  const struct {
    int from;
    bool redealt;
    int to;
  } cases[] = {{12, false, 1}, {9, false, 1}, {15, false, 5}, {15, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.redealt ? ", redealt" : ""));
    Redeal(c.redealt);
    Lay({{Foundation(2), Sequence('H', 13, 8)}, {Foundation(6), Sequence('H', 1, 6)}, {Pile(c.from), "7H"}});
    h.DoubleClick(h.PointOnPile(Pile(c.from)));
    EXPECT_EQ(Top(Pile(c.to)), "7H");
  }
}

// The tableau builds up or down on any suit, no King on an Ace; any card fills a space.
TEST_P(RingRedealTest, TheTableauBuildsEitherWayOnAnySuit) {
  ExpectDrops(GetParam().name, 3,
              {{8, "7D", 9, "8S", true},  {8, "9D", 9, "8S", true},  {8, "8D", 9, "8S", false},
               {8, "6D", 9, "8S", false}, {8, "KD", 9, "AS", false}, {8, "AD", 9, "KS", false},
               {8, "KD", 9, "", true}},
              19);
  Arrange({{Tableau(1), "7S"}}, Tableau(12));
  const QPoint p = h.PointOnPile(Tableau(1));
  h.DragTo(p, p + QPoint(0, 4));
  EXPECT_EQ(Text(Tableau(1)), "7S");
  EXPECT_EQ(Moves(h), 0);
}

// The redeal gathers the piles in order onto the redeal pile, each turned over, and
// deals everything round again from the first pile, face up: one move, one undo step.
TEST_P(RingRedealTest, TheRedealGathersTheRingAndDealsItRoundAgain) {
  const struct {
    std::vector<const char*> piles;  // from the first pile on
    std::vector<const char*> after;
  } cases[] = {{{"AS 2C 3D"}, {"AS", "2C", "3D"}}, {{"AS 2C", "3D 4H"}, {"3D", "4H", "AS", "2C"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piles.size());
    Redeal(false);
    std::vector<std::pair<StackClass*, QString>> piles;
    for (size_t k = 0; k < c.piles.size(); ++k) piles.emplace_back(game->Tableau()[k], QString::fromLatin1(c.piles[k]));
    Lay(piles, 0);
    const QString before = h.TableText();
    const int score = Score(h);
    ClickStock();
    for (size_t k = 0; k < 12; ++k)
      EXPECT_EQ(Text(game->Tableau()[k]), k < c.after.size() ? c.after[k] : "") << k;
    EXPECT_TRUE(Stock()->IsEmpty());
    EXPECT_EQ(Moves(h), 1);
    EXPECT_EQ(UndoEntries(h), 1u);
    EXPECT_EQ(Score(h), score);
    EXPECT_EQ(game->mExtraData, 1);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mExtraData, 0);
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  }
}

// Twenty-five cards: the first pile gets three, every other two, all face up.
TEST_P(RingRedealTest, TwentyFiveCardsGoThreeToTheFirstPileAndTwoToTheOthers) {
  std::vector<std::pair<StackClass*, QString>> piles = {{Tableau(1), "2C 3C 4C"}};
  const char* pairs[] = {"5C 6C", "7C 8C", "9C 10C", "JC QC", "2D 3D", "4D 5D",
                         "6D 7D", "8D 9D", "10D JD", "QD 2H", "3H 4H"};
  for (int k = 2; k <= 12; ++k) piles.emplace_back(Tableau(k), QString::fromLatin1(pairs[k - 2]));
  Lay(piles, 0);
  ClickStock();
  EXPECT_EQ(Count(Tableau(1)), 3);
  EXPECT_EQ(Tableau(1)->GetNumCards(kFaceUp), 3);
  for (int k = 2; k <= 12; ++k) EXPECT_EQ(Tableau(k)->GetNumCards(kFaceUp), 2) << k;
}

// Only the last card each pile gets flies: the redeal of all 96 cards takes one round's time.
TEST_P(RingRedealTest, ARedealTakesOneRoundsTime) {
  h.SetPressGap(0);
  const int64_t start = h.Now();
  ClickStock();
  EXPECT_LE(h.Now() - start, 12 * 5 + 5);
  for (StackClass* pile : game->Tableau()) EXPECT_EQ(pile->GetNumCards(kFaceUp), 8);
}

// Each press is a redeal of its own while redeals are left; then a press anywhere on
// the redeal pile's place changes nothing (St. Helena gives the reason).
TEST_P(RingRedealTest, TheRedealsRunOut) {
  const Game& g = GetParam();
  h.DoubleClick(StockPoint());  // both presses redeal while they can
  EXPECT_EQ(game->mExtraData, std::min(2, g.redeals));
  EXPECT_EQ(UndoEntries(h), static_cast<size_t>(std::min(2, g.redeals)));
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_TRUE(StatusOverStock().contains(QStringLiteral("0 of %1 redeals left.").arg(g.redeals)));
  const QString spent = h.TableText();
  const size_t entries = UndoEntries(h);
  const int moves = Moves(h);
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), g.refusal.isEmpty() ? QStringList() : QStringList{g.refusal});
  EXPECT_EQ(h.TableText(), spent);
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(Moves(h), moves);
}

// A saved game keeps its redeal count, and with it the rows' freedom.
TEST_P(RingRedealTest, ASavedGameKeepsItsRedeal) {
  const int redeals = GetParam().redeals;
  ExpectSavedGameComesBack(
      GetParam().name, 1234,
      [](TableHarness& t, PatienceGame& played) {
        t.Click(t.PointOnPile(played.Stock()));
        t.Table().GameAutoPlay();
      },
      [redeals](TableHarness& t, PatienceGame& restored) {
        EXPECT_EQ(restored.mExtraData, 1);
        EXPECT_EQ(TableHarness::PlaceholderShown(restored.Stock()), redeals == 1 ? 18 : 17);
        // The rows are free since the redeal: the bottom row plays to a King foundation.
        TableHarness::Arrange({{restored.Tableau()[7], "QS"}, {restored.Foundations()[0], "KS"}}, restored.Stock());
        t.DragCard(restored.Tableau()[7]->mTopCard, restored.Foundations()[0]);
        EXPECT_EQ(TableHarness::CardName(restored.Foundations()[0]->mTopCard), "QS");
      });
}

TEST_P(RingRedealTest, TheLastCardsHomeWinOnce) {
  auto piles = OneShortOfHome();
  const char suits[] = {'S', 'H', 'C', 'D'};
  for (int k = 0; k < 4; ++k) {
    // the side piles, free to play to either row
    piles.emplace_back(Pile(12 + (k < 2 ? k : k + 4)), QStringLiteral("A%1 K%1").arg(QLatin1Char(suits[k])));
  }
  Arrange(piles);
  ASSERT_TRUE(Stock()->IsEmpty());
  ExpectWinOnce(Pile(12)->mTopCard, Foundation(5), Pile(12), 8, 3);
}

INSTANTIATE_TEST_SUITE_P(Games, RingRedealTest, ::testing::ValuesIn(kGames), GameName<Game>);

}  // namespace
