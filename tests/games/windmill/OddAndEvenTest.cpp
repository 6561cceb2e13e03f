// Odd and Even: foundations on two sides, begun by Aces on the left and Twos on the
// right, built up in suit by twos round the ranks; one redeal.
#include <gtest/gtest.h>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class OddAndEvenTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Odd and Even")); }
  StackClass* Left(int n) const { return F(n); }
  StackClass* Right(int n) const { return F(n + 4); }
};

// A left pile begins with an Ace, a right pile with a Two; both build in suit by twos and
// take nothing once full, though the build would go on round the ranks.
TEST_F(OddAndEvenTest, EachPileTakesWhatItsRuleAllows) {
  const QString leftFull = SuitRun("S", 1, 13, 2), rightFull = SuitRun("S", 2, 13, 2);
  const QByteArray left = leftFull.toLatin1(), right = rightFull.toLatin1();
  ExpectDrops({{&Table::F, 2, "", "AS", false, true, 4},
               {&Table::F, 6, "", "2S", true, true, 4},
               {&Table::F, 2, "", "2S", false, false, 0},
               {&Table::F, 6, "", "AS", false, false, 0},
               {&Table::F, 6, "", "3S", false, false, 0},
               {&Table::F, 2, "AS", "3S", true, true, 4},
               {&Table::F, 2, "AS", "2S", false, false, 0},
               {&Table::F, 2, "AS", "3H", false, false, 0},
               {&Table::F, 2, "AS 3S 5S 7S 9S JS", "KS", false, true, 4},
               {&Table::F, 2, "AS 3S 5S 7S 9S JS KS", "2S", true, true, 4},
               {&Table::F, 6, "2S 4S 6S 8S 10S QS", "AS", false, true, 4},
               {&Table::F, 2, left.constData(), "AS", false, false, 0},
               {&Table::F, 6, right.constData(), "2S", true, false, 0},
               {&Table::T, 1, "", "KD", true, true, 0},
               {&Table::T, 1, "", "KD", false, true, 0},
               {&Table::T, 1, "9C", "8H", true, false, 0}},
              9);
}

// The second Ace of a suit let go on an empty left pile, or its second Two on an empty
// right pile, is sent back with the reason; no undo step, no move.
TEST_F(OddAndEvenTest, ASecondFirstCardIsToldWhereToGo) {
  struct Case {
    int pile;  // foundation number
    const char* begun;
    const char* card;
    const char* message;
    const char* explanation;
  } cases[] = {
      {2, "AH", "AH", "An Ace of this suit has already been played on the left side.",
       "This Ace must be played on the right side."},
      {7, "2C", "2C", "A Two of this suit has already been played on the right side.",
       "This Two must be played on the left side."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const int begun = c.pile <= 4 ? 0 : 4;  // the side's first pile
    Lay({{F(begun + 1), c.begun}, {T(3), c.card}});
    const QString position = h.TableText();
    h.NewMessages();
    EXPECT_FALSE(Drags(T(3), F(c.pile)));
    EXPECT_EQ(h.NewMessages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(h.Dialogs().back().explanation, QString::fromUtf8(c.explanation));
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Undos(), 0u);
  }
}

// A double click or automatic play begins a pile only with the first Ace of a suit on
// the left or its first Two on the right; the second goes onto the other side's Queen or
// King.
TEST_F(OddAndEvenTest, CardsSentHomeBeginEachSideOnce) {
  struct Case {
    const char* card;
    std::vector<std::pair<int, const char*>> foundations;  // number, cards
    int home;  // where the card goes, 0 for nowhere
  } cases[] = {
      {"AH", {{5, "2H 4H 6H 8H 10H QH"}}, 1},
      {"AH", {{1, "AH"}, {6, "2H 4H 6H 8H 10H QH"}}, 6},
      {"AH", {{1, "AH"}}, 0},
      {"2D", {{1, "AD 3D 5D 7D 9D JD KD"}}, 5},
      {"2D", {{5, "2D"}, {2, "AD 3D 5D 7D 9D JD KD"}}, 2},
      {"9S", {{1, "AS 3S 5S 7S"}, {5, "2S"}}, 1},
  };
  for (int way = 0; way < 2; ++way)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.card) + (way ? " by automatic play" : " by a double click"));
      std::vector<std::pair<StackClass*, QString>> piles = {{T(5), c.card}};
      for (const auto& [n, cards] : c.foundations) piles.push_back({F(n), cards});
      Lay(piles);
      CardClass* card = T(5)->mTopCard;
      if (way == 0) DoubleClick(T(5));
      if (way == 1) h.Table().GameAutoPlay();
      if (c.home) {
        EXPECT_EQ(F(c.home)->mTopCard, card);
      } else {
        EXPECT_EQ(T(5)->mTopCard, card);
      }
      EXPECT_TRUE(h.NewMessages().isEmpty());
    }
}

// The empty stock takes the waste pile back once; its help text names the one redeal.
TEST_F(OddAndEvenTest, TheStockIsRedealtOnce) {
  Lay({{Waste(), "4S 9H"}, {T(1), "KC"}});
  EmptyStockUnder(T(2));
  ExpectRedeals(1, QStringLiteral("The stock can only be redealt once."),
                QStringLiteral("Stock: Deals 1 card to the waste pile. 1 redeal."));
}

TEST_F(OddAndEvenTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({Left(k + 1), SuitRun(suits[k], 1, 13, 2)});
    piles.push_back({Right(k + 1), SuitRun(suits[k], 2, k == 3 ? 12 : 13, 2)});
  }
  piles.push_back({T(9), "KD"});
  Lay(piles);
  DoubleClick(T(9));
  ExpectWonOnce();
}

}  // namespace
