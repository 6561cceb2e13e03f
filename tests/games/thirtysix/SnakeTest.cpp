// Snake: eight columns of eight built down in any suit and lifted as runs, foundation
// cards back into play; the stock deals onto the first column.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kSnake{"Snake", 2, 4, 8, 8, 0, 0, false, "UUUUUUUU", {}, false, false,
                      "Foundation: Builds upward in suit.", "Tableau: Builds downward regardless of suit.", "",
                      "Stock: Deals 1 card to the leftmost tableau column. No redeals.", 0, 18,
                      {84, 5}, {84, 88}, {560, 88}, {}};

INSTANTIATE_TEST_SUITE_P(Snake, FamilyTest, ::testing::Values(kSnake), TestName);

TEST(SnakeTest, RunsMoveAndFoundationCardsComeBack) {
  TableHarness h;
  ExpectDrops(h, kSnake,
              {{"c1", "9C 8D 7S", 2, "c2", "9H", true},  {"c1", "9C 8D 7S", 2, "c2", "8H", false},
               {"c1", "9C 8D 7S", 3, "c2", "", true},    {"c1", "9C 8D 7S", 2, "c1", "", false},
               {"f1", "AS 2S", 1, "c2", "3D", true},     {"f1", "AS", 1, "f2", "", true},
               {"f1", "AS 2S", 1, "f1", "", true},       {"f1", "AS 2S", 1, "f2", "AS", true},
               {"c1", "9C 2S", 1, "f1", "AS", true},     {"c1", "3S 2S", 2, "f1", "AS", false}});
  ExpectLifts(h, kSnake, {{"c1", "9C 8D 7S", 0, 3}, {"c1", "9C 7D", 0, 0}, {"f1", "AS", 0, 1}});
}

// Whatever the first column holds, the stock's card lands on it.
TEST(SnakeTest, TheStockDealsOntoTheFirstColumnWhateverLiesThere) {
  TableHarness h;
  PatienceGame* game = Deal(h, kSnake, 1);
  StackClass* first = game->Tableau().front();
  for (const char* cards : {"", "2D", "KS QH"}) {
    SCOPED_TRACE(cards);
    Arrange(kSnake, *game, {{first, QString::fromLatin1(cards)}});
    CardClass* top = game->Stock()->mTopCard;
    const int count = Count(first);
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(first->mTopCard, top);
    EXPECT_EQ(Count(first), count + 1);
  }
}

}  // namespace
}  // namespace t36
