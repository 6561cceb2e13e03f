#include <gtest/gtest.h>

#include "tests/games/generalspatience/GeneralsPatienceTestSupport.h"

using namespace gp_test;

namespace {

// Blondes and Brunettes, Falling Star, Wood and (once its base card is down) Terrace play
// alike; the base card here is the 3 of diamonds unless a test lays another.
class BlondesTest : public FamilyTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { NewDeal(); }
  void NewDeal() {
    Deal(QString::fromUtf8(GetParam()), 7);
    if (F(1)->IsEmpty()) Lay({{F(1), "3D"}});  // Terrace: past its first foundation card
  }
};

TEST_P(BlondesTest, TableauBuildsDownInAlternatingColourFromTheWasteAndTableauOnly) {
  struct Case {
    const char* top;
    const char* moving;
    char from;  // Tableau, Waste or Reserve
    bool taken;
  } cases[] = {{"KH", "QS", 'T', true},  {"AH", "KS", 'T', true}, {"KH", "QD", 'T', false}, {"5C", "3D", 'T', false},
               {"5C", "6D", 'T', false}, {"8S", "7D", 'W', true}, {"8S", "7D", 'R', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top + " from " + c.from);
    NewDeal();
    StackClass* from = c.from == 'T' ? T(2) : c.from == 'W' ? W() : R();
    Lay({{F(1), "3D"}, {T(1), c.top}, {from, c.moving}});
    EXPECT_EQ(Moves(from, T(1)), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(UndoSteps(), c.taken ? 1u : 0u);
    EXPECT_EQ(Score(), -104);
  }
}

TEST_P(BlondesTest, FoundationsBuildUpInAlternatingColourFromTheBaseRank) {
  struct Case {
    const char* foundation;  // foundation2, the first holding the base card 3D
    const char* moving;
    bool taken;
  } cases[] = {{"", "3S", true},        {"", "3D", true},       {"", "4S", false},     {"3H 4C", "5D", true},
               {"3H 4C", "5S", false},  {"3H 4C", "6D", false}, {"QH KS", "AD", true}, {"QH KS", "AS", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    NewDeal();
    for (StackClass* from : {T(1), W(), R()}) {
      Lay({{F(1), "3D"}, {F(2), c.foundation}, {from, c.moving}});
      const int score = Score();
      EXPECT_EQ(Moves(from, F(2)), c.taken);
      EXPECT_EQ(Score(), c.taken ? score + 4 : score);
    }
    EXPECT_EQ(Said(), QStringList{});
  }
}

// The pile a move empties is filled at once, within the move, from the waste pile, else
// the stock; the highest-numbered empty pile first; with both empty it stays empty.
TEST_P(BlondesTest, TheGameFillsTableauSpaces) {
  Lay({{F(1), "3D"}, {T(3), ""}, {T(5), "4H"}, {T(6), "5C"}, {W(), "9C 10S"}});
  const QString before = h.TableText();
  EXPECT_TRUE(Moves(T(5), T(6)));
  EXPECT_EQ(Text(T(5)), "10S");
  EXPECT_TRUE(T(3)->IsEmpty());
  EXPECT_EQ(Text(W()), "9C");
  EXPECT_EQ(Moves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  // From the stock once the waste pile is empty.
  Lay({{F(1), "3D"}, {T(5), "4H"}, {T(6), "5C"}, {T(7), "KD"}});
  const int stock = Count(S());
  CardClass* next = S()->mTopCard;
  EXPECT_TRUE(Moves(T(5), T(6)));
  EXPECT_EQ(T(5)->mTopCard, next);
  EXPECT_EQ(next->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));

  // A foundation move fills the space too; with nothing left the pile stays empty.
  LayAllBut({{F(1), "3D"}, {T(5), "4C"}, {T(6), "5C"}});
  EXPECT_TRUE(Moves(T(5), F(1)));
  EXPECT_TRUE(T(5)->IsEmpty());
  h.DragCard(T(6)->mTopCard, T(5));
  EXPECT_TRUE(T(5)->IsEmpty());
}

TEST_P(BlondesTest, TheStockDealsOneCardAtATimeAndIsNotRedealt) {
  CardClass* top = S()->mTopCard;
  ClickStock();
  EXPECT_EQ(W()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(S())));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(UndoSteps(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(S()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceDown);

  Lay({{F(1), "3D"}, {W(), "9C"}, {T(1), "KS"}});
  while (!S()->IsEmpty()) W()->AddCard(S()->mTopCard);
  h.Table().Draw(true);
  const QString before = h.TableText();
  h.Click(QPoint(S()->mPosX, S()->mPosY));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(Said(), QStringList{});
}

TEST_P(BlondesTest, DoubleClickAndAutomaticPlaySendCardsHome) {
  // A double click on a covered reserve card plays the reserve's top card; a base-rank
  // card goes to the first empty foundation after the first.
  Lay({{F(1), "3D 4C"}, {R(), "KS 3H"}, {T(1), "9C"}, {T(2), "KD"}});
  h.DoubleClick(h.PointOnCard(R()->mBottomCard));
  EXPECT_EQ(Text(F(2)), "3H");
  EXPECT_EQ(Score(), -100);
  EXPECT_EQ(UndoSteps(), 1u);
  h.DoubleClick(h.PointOnPile(T(1)));  // fits nowhere
  h.DoubleClick(h.PointOnPile(F(1)));
  EXPECT_EQ(UndoSteps(), 1u);

  // With no empty foundation a base-rank card stays.
  Lay({{F(1), "3D"}, {F(2), "3C"}, {F(3), "3C"}, {F(4), "3S"}, {F(5), "3S"}, {F(6), "3H"}, {F(7), "3H"}, {F(8), "4S"},
       {T(1), "3D"}});
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(Text(T(1)), "3D");

  // Automatic play offers the reserve, the waste pile, then the tableau, and starts again
  // at the reserve after each card: all of it is one undo step.
  NewDeal();
  Lay({{F(1), "3D"}, {R(), "KS 5H"}, {W(), "4S"}, {T(1), "6C"}, {T(2), "3S"}, {T(3), "KD"}});
  const QString before = h.TableText();
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "3D 4S 5H 6C");
  EXPECT_EQ(Text(F(2)), "3S");
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Score(), -104 + 16);
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Moves(), 0);
  h.Table().GameAutoPlay();
  h.Table().GameUndo();
  Lay({{F(1), "3D"}, {T(1), "KS"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoSteps(), 0u);
}

std::string Short(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const kNames[] = {"Blondes", "FallingStar", "Terrace", "Wood"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Games, BlondesTest, ::testing::Values("Blondes and Brunettes", "Falling Star", "Terrace", "Wood"),
                         Short);

}  // namespace
