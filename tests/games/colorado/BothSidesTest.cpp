// Where a card that fits both sides goes, as the two-sided games' texts say: a double
// click and automatic play start a suit's missing foundation first (an Ace on the left,
// a King on the right), send any other such card to the left, and only a drag puts it on
// the other side.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

struct GameCase {
  const char* name;
  bool startsEmpty;  // its foundations start empty (Sly Fox and Twenty deal every Ace and King)
};

const GameCase kGames[] = {{"Colorado", true},
                           {"Double Line", true},
                           {"Grandfather’s Patience", true},
                           {"Grandmother’s Patience", true},
                           {"Sly Fox", false},
                           {"Twenty", false}};

struct Fit {
  const char* card;
  QString left, right;  // the diamonds' left and right foundations
  bool goesLeft;        // by a double click and automatic play; a drag puts it on the other side
  bool startsAFoundation;
};

const Fit kFits[] = {
    {"7D", SuitRun("D", 1, 6), SuitRun("D", 13, 6, -1), true, false},
    {"AD", QString(), SuitRun("D", 13, 12, -1), true, true},
    {"KD", SuitRun("D", 1, 12), QString(), false, true},
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return game_test::TestName(info.param.name); }

class BothSidesTest : public ::testing::TestWithParam<GameCase>, public Table {
 protected:
  void SetUp() override { Deal(QString::fromUtf8(GetParam().name)); }
  // The diamonds' foundations as the case has them, the card alone on the first tableau
  // pile; the other piles hold cards that go nowhere.
  CardClass* LayFit(const Fit& fit) {
    std::vector<std::pair<StackClass*, QString>> piles = {{T(1), QString::fromLatin1(fit.card)}};
    if (!fit.left.isEmpty()) piles.push_back({F(1), fit.left});
    if (!fit.right.isEmpty()) piles.push_back({F(5), fit.right});
    LayFilled(piles, kFillers);
    return T(1)->mTopCard;
  }
};

TEST_P(BothSidesTest, ACardThatFitsBothSidesGoesWhereTheTextSays) {
  for (const Fit& fit : kFits) {
    if (fit.startsAFoundation && !GetParam().startsEmpty) continue;
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(std::string(fit.card) + (way == 0 ? " by a double click" : way == 1 ? " by automatic play" : " by a drag"));
      CardClass* card = LayFit(fit);
      const bool left = way == 2 ? !fit.goesLeft : fit.goesLeft;
      StackClass* onto = left ? F(1) : F(5);  // the suit's pile, or the side's first empty one
      if (way == 0) DoubleClick(T(1));
      if (way == 1) h.Table().GameAutoPlay();
      if (way == 2) h.DragCard(card, onto);
      EXPECT_EQ(card->GetStack(), onto);
      EXPECT_TRUE(h.NewMessages().isEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, BothSidesTest, ::testing::ValuesIn(kGames), CaseName);

}  // namespace
