// President’s Cabinet: the eight Aces dealt home, eight columns built down in any suit one
// card at a time; an emptied column is filled at once from the waste pile, else the stock.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kPresidentsCabinet{"President’s Cabinet", 2, 5, 8, 8, 0, 0, true, "U", {4, 4, 3, 3, 1, 1, 2, 2},
                                  false, false, "Foundation: Builds upward in suit.",
                                  "Tableau: Builds downward regardless of suit or color.", "",
                                  "Stock: Deals 1 card to the waste pile. No redeals.", 18, 18,
                                  {84, 5}, {84, 88}, {560, 5}, {560, 88}};

INSTANTIATE_TEST_SUITE_P(PresidentsCabinet, FamilyTest, ::testing::Values(kPresidentsCabinet), TestName);

TEST(PresidentsCabinetTest, SingleCardsBuildDownAndNoneFillsASpace) {
  TableHarness h;
  ExpectDrops(h, kPresidentsCabinet,
              {{"w", "7H", 1, "c2", "8C", true},       {"w", "7H", 1, "c2", "8H", true},
               {"w", "7H", 1, "c2", "9C", false},      {"w", "KH", 1, "c2", "", false},
               {"c1", "9C 8D", 1, "c2", "9S", true},   {"c1", "9C 8D", 2, "c2", "10S", false},
               {"c1", "9C 2S", 1, "f1", "AS", true},   {"w", "2S", 1, "f3", "AH", false},
               {"c1", "9C 8D", 1, "c2", "", false}});
  ExpectLifts(h, kPresidentsCabinet, {{"c1", "9C 8D 7S", 1, 0}, {"f1", "AS 2S", 1, 0}});
}

// The waste pile's top card fills the column a move empties, else the stock's, face up,
// inside the same undo step; with neither the column stays empty.
TEST(PresidentsCabinetTest, AnEmptiedColumnIsFilledAtOnce) {
  TableHarness h;
  PatienceGame* game = Deal(h, kPresidentsCabinet, 1);
  auto column = [&](size_t k) { return game->Tableau()[k]; };
  std::vector<std::pair<StackClass*, QString>> piles{{column(0), "5H"}, {column(1), "6S"}, {game->Waste(), "9C"}};
  static const char* kings[] = {"KD", "KC", "KH", "KS", "QD", "QC"};
  for (size_t k = 2; k < 8; ++k) piles.emplace_back(column(k), QString::fromLatin1(kings[k - 2]));
  Arrange(kPresidentsCabinet, *game, piles);
  const QString position = h.TableText();
  h.DragCard(column(0)->mTopCard, column(1));
  EXPECT_EQ(Text(column(0)), "9C");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  // From the stock while the waste pile is empty, into the last empty column.
  game = Deal(h, kPresidentsCabinet, 1);
  Arrange(kPresidentsCabinet, *game, {{column(0), "5H"}, {column(1), "6S"}, {column(2), "2S"}, {game->Foundations()[0], "AS"}});
  CardClass* next = game->Stock()->mTopCard;
  const int stock = Count(game->Stock());
  h.DoubleClick(h.PointOnPile(column(2)));
  EXPECT_EQ(Text(game->Foundations()[0]), "AS 2S");
  EXPECT_EQ(column(7)->mTopCard, next);
  EXPECT_EQ(next->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);

  // Nothing left to fill with.
  TableHarness::Arrange({{column(0), "5H"}, {column(1), "6S"}}, game->Foundations()[7]);
  h.DragCard(column(0)->mTopCard, column(1));
  EXPECT_EQ(Text(column(1)), "6S 5H");
  EXPECT_TRUE(column(0)->IsEmpty());
}

}  // namespace
}  // namespace t36
