// The two ways of a Queen Row: Picture Gallery's, which the Queens begin and which builds
// down, and King and Queen's, home for one Queen each.
#include <gtest/gtest.h>

#include "tests/games/eightaway/EightAwayTestSupport.h"

namespace {

using eightaway::Count;

constexpr int32_t kDeal = 4242;

TEST(EightAwayDealOrderTest, PictureGalleryStartsTheFoundationsWithTheAces) {
  TableHarness h(800, 600);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Picture Gallery"), kDeal));
  auto* game = h.Game<EightAwayGame>();
  QStringList aces;
  for (StackClass* pile : game->Foundations()) aces << TableHarness::PileText(pile);
  EXPECT_EQ(aces.join(' '), "AS AS AH AH AC AC AD AD");
  for (StackClass* pile : game->QueenPiles()) EXPECT_TRUE(pile->IsEmpty());
}

// Picture Gallery's Queen Row gives its end card up to a double click, never to
// automatic play; King and Queen's automatic play sends a Queen home to the Queen Row.
TEST(EightAwayHomeTest, TheQueenRows) {
  TableHarness h(800, 600);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Picture Gallery"), kDeal));
  auto* game = h.Game<EightAwayGame>();
  TableHarness::Arrange({{game->Foundations()[2], "AS 2H 3C 4D"}, {game->QueenPiles()[0], "QH 5C"}}, game->Tableau().back());
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(game->QueenPiles()[0]), "QH 5C");
  h.DoubleClick(h.PointOnPile(game->QueenPiles()[0]));
  EXPECT_EQ(TableHarness::PileText(game->Foundations()[2]), "AS 2H 3C 4D 5C");

  ASSERT_TRUE(h.NewGame(QStringLiteral("King and Queen"), kDeal));
  game = h.Game<EightAwayGame>();
  TableHarness::Arrange({{game->Tableau()[1], "KC QH"}, {game->QueenPiles()[0], "QS"}}, game->Stock());
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));
  EXPECT_EQ(TableHarness::PileText(game->QueenPiles()[1]), "QH");
}

}  // namespace
