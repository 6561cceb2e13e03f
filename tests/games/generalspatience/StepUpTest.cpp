#include <gtest/gtest.h>

#include "tests/games/generalspatience/GeneralsPatienceTestSupport.h"

using namespace gp_test;

namespace {

// Deal 7: the base card 5D on the first foundation, one card on each of 13 reserve piles.
class StepUpTest : public FamilyTest {
 protected:
  void SetUp() override { Deal(QStringLiteral("Step Up"), 7); }
  StackClass* Pile(char kind) const { return kind == 'T' ? T(2) : kind == 'W' ? W() : R(2); }
};

// Only reserve cards go to the foundations, by drag, double click or automatic play.
TEST_F(StepUpTest, FoundationsTakeReserveCardsOnly) {
  struct Case {
    const char* foundation;  // foundation2
    const char* moving;
    char from;
    bool taken;
  } cases[] = {{"", "5C", 'R', true},       {"", "6C", 'R', false},     {"5H 6H", "7H", 'R', true},
               {"5H 6H", "7D", 'R', false}, {"QH KH", "AH", 'R', true}, {"5H 6H", "7H", 'T', false},
               {"5H 6H", "7H", 'W', false}, {"", "5C", 'T', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " from " + c.from + " on [" + c.foundation + "]");
    Lay({{F(1), "5D"}, {F(2), c.foundation}, {Pile(c.from), c.moving}});
    EXPECT_EQ(Moves(Pile(c.from), F(2)), c.taken);
    Lay({{F(1), "5D"}, {F(2), c.foundation}, {Pile(c.from), c.moving}});
    const size_t steps = UndoSteps();
    h.DoubleClick(h.PointOnPile(Pile(c.from)));
    EXPECT_EQ(UndoSteps(), steps + (c.taken ? 1 : 0));
  }
}

TEST_F(StepUpTest, AnEmptyReservePileTakesATableauOrReserveCardNotTheWasteCard) {
  struct Case {
    char from;
    const char* target;  // reserve pile 1
    bool taken;
  } cases[] = {{'T', "", true}, {'R', "", true}, {'W', "", false}, {'T', "2C", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.from) + " onto [" + c.target + "]");
    Lay({{F(1), "5D"}, {R(1), c.target}, {Pile(c.from), "9H"}});
    const int moves = Moves();
    EXPECT_EQ(Moves(Pile(c.from), R(1)), c.taken);
    EXPECT_EQ(Moves(), moves + (c.taken ? 1 : 0));
  }
  // A card taken from the tableau leaves a space the waste pile fills.
  Lay({{F(1), "5D"}, {R(1), ""}, {T(4), "9H"}, {W(), "4C"}});
  EXPECT_TRUE(Moves(T(4), R(1)));
  EXPECT_EQ(Text(T(4)), "4C");
  // A reserve card let go over its own pile is laid there again, as a move.
  const int moves = Moves();
  const size_t steps = UndoSteps();
  const QPoint at = h.PointOnPile(R(1));
  h.Press(at);
  h.Drag(at + QPoint(30, 30));
  h.Drag(at + QPoint(2, 2));
  h.Release(at + QPoint(2, 2));
  EXPECT_EQ(Text(R(1)), "9H");
  EXPECT_EQ(Moves(), moves + 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(StepUpTest, TableauBuildsDownInAlternatingColourFromTheWasteAndTableau) {
  struct Case {
    const char* top;
    const char* moving;
    char from;
    bool taken;
  } cases[] = {{"8S", "7H", 'T', true},  {"8S", "7H", 'W', true}, {"8S", "7H", 'R', false},
               {"AS", "KH", 'T', true},  {"8S", "7C", 'T', false}, {"8S", "9H", 'W', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " from " + c.from + " on " + c.top);
    Lay({{F(1), "5D"}, {T(1), c.top}, {Pile(c.from), c.moving}});
    EXPECT_EQ(Moves(Pile(c.from), T(1)), c.taken);
  }
}

// Neighbouring reserve piles share their edge: a press there lifts the right-hand card
// when there is one; a double click there tries the left-hand card, then the right.
TEST_F(StepUpTest, TheEdgeBetweenTwoReservePiles) {
  Lay({{F(1), "5D 6D"}, {F(2), "5H"}, {R(1), "7D"}, {R(2), "6H"}});
  const QPoint edge(R(2)->mPosX, R(2)->mPosY + 10);
  h.Press(edge);
  h.Drag(edge + QPoint(3, 3));
  ASSERT_TRUE(h.Table().mDragStack);
  EXPECT_EQ(TableHarness::CardName(h.Table().mDragStack->mBottomCard), "6H");
  h.Release(edge + QPoint(3, 3));  // back on its own pile
  const size_t steps = UndoSteps();
  h.DoubleClick(edge);
  EXPECT_EQ(Text(F(1)), "5D 6D 7D");
  EXPECT_EQ(Text(F(2)), "5H 6H");
  EXPECT_EQ(UndoSteps(), steps + 1);
  Lay({{F(1), "5D"}, {R(1), "7D"}, {R(2), ""}});
  h.Press(edge);
  h.Drag(edge + QPoint(3, 3));
  ASSERT_TRUE(h.Table().mDragStack);
  EXPECT_EQ(TableHarness::CardName(h.Table().mDragStack->mBottomCard), "7D");
  h.Release(edge + QPoint(3, 3));
}

// Automatic play sends reserve cards only, pass after pass, as one undo step.
TEST_F(StepUpTest, AutomaticPlayMovesReserveCards) {
  Lay({{F(1), "5D"}, {F(2), "5H 6H"}, {R(1), "8H"}, {R(5), "7H"}, {T(1), "6D"}, {W(), "6D"}});
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(2)), "5H 6H 7H 8H");
  EXPECT_EQ(Text(F(1)), "5D");
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(Score(), -104 + 6);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  h.Table().GameUndo();
  game->mStarted = false;
  Lay({{F(1), "5D"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_TRUE(game->mStarted);
}

}  // namespace
