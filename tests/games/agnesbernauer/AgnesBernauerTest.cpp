// Agnes Bernauer through the table: the deal and its base rank, circular runs in the
// columns, the stock dealt onto the reserves, playing home, undo, saving and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Agnes Bernauer");

class AgnesBernauerTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 5); }
};

TEST_F(AgnesBernauerTest, DealsColumnsBaseCardReservesAndStock) {
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(Count(T(k)), static_cast<int>(k + 1));
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), static_cast<int>(k + 1));
    EXPECT_EQ(Count(R(k)), 1);
    EXPECT_EQ(R(k)->mTopCard->mFace, kFaceUp);
  }
  EXPECT_EQ(Count(F(0)), 1);
  EXPECT_EQ(F(0)->mTopCard->mFace, kFaceUp);
  for (size_t k = 1; k < 4; ++k) EXPECT_TRUE(F(k)->IsEmpty());
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 16);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("16"));
  // The pile between the fifth and sixth reserves holds stack ID 16 and never a card.
  EXPECT_EQ(R(4)->mStackID, 15);
  EXPECT_TRUE(h.Pile(16)->IsEmpty());
  EXPECT_EQ(R(5)->mStackID, 17);
  EXPECT_EQ(R(6)->mStackID, 18);
  EXPECT_EQ(game->Stock()->mStackID, 19);
  EXPECT_EQ(game->Stock()->mHelpText, QStringLiteral("Stock: Deals 1 card to each reserve pile."));

  const QString dealt = h.TableText();
  Deal(kName, 5);
  EXPECT_EQ(h.TableText(), dealt);
}

// Empty foundations show the base rank, empty columns the rank below it, also after a
// restore.
TEST_F(AgnesBernauerTest, PlaceholdersFollowTheBaseRank) {
  const struct {
    const char* base;
    int column;
  } cases[] = {{"AS", 13}, {"2H", 1}, {"7C", 6}, {"KD", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    Arrange({{F(0), QString::fromLatin1(c.base)}});
    SaveAndRestore();
    const int base = F(0)->mBottomCard->mRank;
    EXPECT_EQ(TableHarness::PlaceholderShown(F(1)), base);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), base);
    EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), c.column);
    EXPECT_EQ(TableHarness::PlaceholderShown(T(6)), c.column);
  }
}

// Columns build down in alternating colour, King on Ace; an empty one takes only the rank
// below the base, here 7.
TEST_F(AgnesBernauerTest, ColumnsTakeTheNextLowerCardOfTheOtherColourAroundTheCorner) {
  ExpectDrops(T(0), T(1),
              {{"7H", "8S", true},
               {"7C", "8S", false},
               {"6H", "8S", false},
               {"KH", "AS", true},
               {"AH", "2C", true},
               {"KH", "AH", false},
               {"6H 5S", "", true},
               {"KH", "", false},
               {"5H", "", false},
               {"7H", "", false}},
              {{F(0), QStringLiteral("7S")}});
}

// With base 7 a foundation builds 7 up to King, then Ace up to 6; an empty one takes any 7.
TEST_F(AgnesBernauerTest, FoundationsBuildFromTheBaseRankAroundTheCorner) {
  ExpectDrops(T(0), F(1),
              {{"7H", "", true}, {"8H", "", false}, {"AH", "", false}, {"8D", "7D", true}, {"8H", "7D", false}, {"AD", "7D QD KD", true},
               {"9D", "7D", false}, {"8D 7C", "7D", false}},
              {{F(0), QStringLiteral("7S")}});
  // Reserves take nothing.
  ExpectDrops(T(0), R(0), {{"7H", "8S", false}, {"7H", "", false}}, {{F(0), QStringLiteral("7S")}});
}

// A press lifts a card with the run on it; a break of colour or rank lifts nothing.
TEST_F(AgnesBernauerTest, RunsLiftWhole) {
  Arrange({{F(0), QStringLiteral("7S")}, {T(0), QStringLiteral("9S 2H AS KD")}, {T(1), QStringLiteral("9H 8S 8D")}, {R(0), QStringLiteral("4C 5C")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(0))[1]), 3);
  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(R(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);
}

// Each press deals one card onto every reserve while the stock lasts: 7, 7 and 2 cards,
// one move and one undo step each; the empty stock does nothing.
TEST_F(AgnesBernauerTest, TheStockDealsOntoTheReserves) {
  const QString dealt = h.TableText();
  const int score = Score(h);
  const int cards[] = {9, 2, 0};
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE(press);
    std::vector<CardClass*> next;
    for (CardClass* c = game->Stock()->mTopCard; c && next.size() < 7; c = game->Stock()->GetPreviousCard(c)) next.push_back(c);
    ClickStock();
    for (size_t k = 0; k < next.size(); ++k) {
      EXPECT_EQ(R(k)->mTopCard, next[k]);
      EXPECT_EQ(next[k]->mFace, kFaceUp);
    }
    EXPECT_EQ(h.Window().mStockText, QString::number(cards[press]));
    EXPECT_EQ(Moves(h), press + 1);
    EXPECT_EQ(UndoEntries(h), static_cast<size_t>(press + 1));
  }
  EXPECT_EQ(Count(R(0)), 4);
  EXPECT_EQ(Count(R(2)), 3);
  ClickStock();
  EXPECT_EQ(UndoEntries(h), 3u);
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(Score(h), score);
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("2"));
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("16"));
}

// A double click plays the top card of the column or reserve under it; a base-rank card
// goes to the first empty foundation. Automatic play goes on through uncovered cards as
// one undo step.
TEST_F(AgnesBernauerTest, DoubleClicksAndAutomaticPlaySendCardsHome) {
  Arrange({{F(0), QStringLiteral("7S")},
           {T(0), QStringLiteral("9S 7H")},
           {T(2), QStringLiteral("8S")},
           {T(3), QStringLiteral("10H")},
           {R(1), QStringLiteral("8H")},
           {R(4), QStringLiteral("9D 9H")}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(Text(F(1)), QStringLiteral("7H"));
  EXPECT_EQ(Score(h), score + 4);
  EXPECT_EQ(UndoEntries(h), 1u);
  // Nothing fits: no step.
  h.DoubleClick(h.PointOnPile(T(3)));
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Moves(h), 1);

  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("7S 8S 9S"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("7H 8H 9H 10H"));
  EXPECT_EQ(Moves(h), 6);
  EXPECT_EQ(Score(h), score + 24);
  EXPECT_EQ(UndoEntries(h), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(1)), QStringLiteral("7H"));
  EXPECT_EQ(Text(R(4)), QStringLiteral("9D 9H"));
  EXPECT_EQ(Score(h), score + 4);
  // Nothing to play: no step, but the game has started.
  h.Game()->mStarted = false;
  h.Table().GameUndo();
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(h.Game()->mStarted);
}

TEST_F(AgnesBernauerTest, UndoTakesBackEachMoveAndASavedGameComesBack) {
  const QString dealt = h.TableText();
  Arrange({{F(0), QStringLiteral("7S")}, {T(0), QStringLiteral("8S")}, {T(1), QStringLiteral("7H 6C")}, {R(0), QStringLiteral("8D")}});
  const QString arranged = h.TableText();
  h.DragCard(TableHarness::Cards(T(1))[0], T(0));
  h.DragCard(R(0)->mTopCard, F(0));
  EXPECT_EQ(Text(T(0)), QStringLiteral("8S 7H 6C"));
  EXPECT_EQ(Text(F(0)), QStringLiteral("7S"));  // 8D is not a spade
  ClickStock();
  SaveAndRestore();
  EXPECT_EQ(TableHarness::PlaceholderShown(F(2)), 7);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);
  EXPECT_NE(h.TableText(), dealt);
}

// The last card home wins, once, whichever way it goes.
TEST_F(AgnesBernauerTest, TheLastCardHomeWinsOnce) {
  Arrange({{F(0), SuitRun(7, 12, "S")},
           {F(1), SuitRun(7, 13, "H")},
           {F(2), SuitRun(7, 13, "C")},
           {F(3), SuitRun(7, 13, "D")},
           {T(4), QStringLiteral("6S")}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(T(4)->mTopCard, F(0));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Agnes Bernauer!")});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
