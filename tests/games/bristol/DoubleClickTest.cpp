#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "tests/games/bristol/BristolTestSupport.h"

using namespace bristol_test;

namespace {

// The rules texts say a double click on a tableau pile sends its top card home whichever
// of its fanned cards is clicked; this holds them to the table in every game of the family.
class FamilyDoubleClickTest : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  FamilyDoubleClickTest() : GameTest(GetParam()) {}
  void SetUp() override { Deal(1); }
};

TEST_P(FamilyDoubleClickTest, SendsThePilesTopCardWhicheverCardIsClicked) {
  // The first foundation's base card where the deal gives one, else an Ace; the next two
  // cards of its suit go on the first tableau pile, over two that go nowhere.
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const CardClass* dealt = F(0)->mBottomCard;
  const int rank = dealt ? dealt->mRank : 1;
  const QString suit = dealt ? TableHarness::CardName(dealt).right(1) : QStringLiteral("S");
  const auto name = [&](int up) { return QString::fromLatin1(kRanks[(rank - 1 + up) % 13]) + suit; };
  Lay({{F(0), name(0)}, {T(0), QStringLiteral("9C 8D %1 %2").arg(name(2), name(1))}});

  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(Text(F(0)), name(0) + QLatin1Char(' ') + name(1));
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard->mNextCard));
  EXPECT_EQ(Text(F(0)), QStringList({name(0), name(1), name(2)}).join(QLatin1Char(' ')));
  EXPECT_EQ(Text(T(0)), "9C 8D");
}

INSTANTIATE_TEST_SUITE_P(Bristol, FamilyDoubleClickTest, ::testing::Values("Bristol", "New York", "Unlucky Thirteen"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string s = info.param;
                           std::erase(s, ' ');
                           return s;
                         });

}  // namespace
