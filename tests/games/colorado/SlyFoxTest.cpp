// Sly Fox: foundations begun by the deal, a tableau fed from an overlapping row of
// reserves, and a stock that fills the whole row only when it is empty.
#include <gtest/gtest.h>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

const QString kReserveFirst = QStringLiteral("The reserve must be empty before cards can be dealt from the stock.");

class SlyFoxTest : public ::testing::Test, public Table {
 public:
  void SetUp() override { Deal(QStringLiteral("Sly Fox")); }
  StackClass* R(int n) const { return game->Reserves()[static_cast<size_t>(n)]; }  // from 0
};

// The stock deals one card face up to each reserve, as one move, only while the whole row
// is empty; the last deal fills the first sixteen.
TEST_F(SlyFoxTest, TheStockFillsTheEmptyReserveRow) {
  ClickStock();
  for (int k = 0; k < 20; ++k) EXPECT_EQ(R(k)->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(h.Window().mStockText, "56");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);

  // One card left in the row: the stock says why it waits.
  Lay({{R(7), "9D"}});
  const QString position = h.TableText();
  ClickStock();
  EXPECT_EQ(h.NewMessages(), QStringList{kReserveFirst});
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), 1u);

  // Sixteen cards left: reserves 16 to 19 stay empty.
  Lay({}, QString());
  while (Count(Stock()) > 16) TableHarness::PutOn(F(1), Stock()->mTopCard, kFaceUp);
  ClickStock();
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Count(R(k)), k < 16 ? 1 : 0) << k;
  EXPECT_EQ(h.Window().mStockText, "0");
  h.Table().GameUndo();
  EXPECT_EQ(Count(Stock()), 16);
  EXPECT_TRUE(rules::AreEmpty(game->Reserves()));
}

// A reserve card goes onto any tableau pile or home; a tableau card only home; the
// left side builds up in suit, the right down.
TEST_F(SlyFoxTest, EachPileTakesWhatItsRuleAllows) {
  const QByteArray heartsUp = SuitRun("H", 1, 13).toLatin1();
  // Stack IDs: the foundations from 0, the tableau piles from 8.
  constexpr int kUpHearts = 1, kDownHearts = 5, kT1 = 8;
  struct Case {
    bool fromReserve;
    int to;
    const char* onIt;
    const char* card;
    bool taken;
    int points;
  } cases[] = {
      {true, kT1, "9C", "KH", true, 0},
      {true, kT1, "", "2D", true, 0},
      {false, kT1, "9C", "8H", false, 0},
      {false, kT1, "", "8H", false, 0},
      {true, kUpHearts, "2H", "3H", true, 3},
      {false, kDownHearts, "4H", "3H", true, 3},
      {true, kDownHearts, "2H", "3H", false, 0},
      {false, kUpHearts, heartsUp.constData(), "AH", false, 0},
      {false, kDownHearts, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH", "KH", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " onto [" + c.onIt + "]");
    ExpectDrop(c.fromReserve ? R(19) : T(20), c.card, Pile(c.to), c.onIt, c.taken, c.points);
  }
}

// Where reserves overlap, a press lifts the uppermost card there, and a double click
// plays the uppermost card there that can go home.
TEST_F(SlyFoxTest, TheUppermostReserveCardPlays) {
  Lay({{R(4), "2H"}, {R(5), "9C"}, {F(2), "AH"}});
  const QPoint both(R(5)->mPosX + 2, R(5)->mPosY + 20);
  ASSERT_TRUE(R(4)->IsPointInside(both.x(), both.y()));
  h.Press(both);
  h.Drag(both + QPoint(0, -80));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  EXPECT_EQ(h.Table().mDragStack->mBottomCard->mRank, 9);
  h.Drag(both);
  h.Release(both);
  EXPECT_EQ(Text(R(5)), "9C");

  h.DoubleClick(both);
  EXPECT_EQ(Text(F(2)), "AH 2H");
  EXPECT_TRUE(R(4)->IsEmpty());
  EXPECT_EQ(Text(R(5)), "9C");
  EXPECT_EQ(Undos(), 1u);
}

// Automatic play tries the tableau before the reserves, a card a pass, as one undo step.
TEST_F(SlyFoxTest, AutomaticPlayTriesTheTableauFirst) {
  LayFilled({{T(6), "2S"}, {R(0), "3S"}, {F(1), "AS"}}, kFillers);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AS 2S 3S");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_TRUE(T(6)->IsEmpty());  // never refilled
}

TEST_F(SlyFoxTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, 13)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, k == 3 ? 12 : 13, -1)});
  }
  piles.push_back({R(12), "AD"});
  Lay(piles);
  h.DoubleClick(h.PointOnCard(R(12)->mTopCard));
  ExpectWonOnce();
}

}  // namespace
