// Chessboard's base rank: chosen by the first card played up, shown on the empty
// foundations, kept through undo and saving, and waited for by automatic play.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/games/beleagueredcastle/CastleTestSupport.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 1729;

// Every test starts from a game freshly dealt for kDeal. ASSERT_TRUE in SetUp is fatal, so if the
// game does not start the test body is not run and `game` is never used as a null pointer.
class ChessboardTest : public castle::CastleTest, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(QStringLiteral("Chessboard"), kDeal)); }
  // The placeholder each foundation shows when empty.
  std::vector<int> Shown() const {
    // One number per foundation, in pile order: 0 for a blank one, otherwise the base rank, so 7
    // for a Seven and 12 for a Queen.
    std::vector<int> shown;
    for (StackClass* f : game->Foundations()) shown.push_back(TableHarness::PlaceholderShown(f));
    return shown;
  }
  const std::vector<int> kBlank = {0, 0, 0, 0};
};

TEST_F(ChessboardTest, TheFirstCardUpStartsFoundation1AndSetsTheBaseRank) {
  Arrange({{Pile(2), "7H"}});
  const QString before = h.TableText();
  const int score = game->mScore->GetScore();
  EXPECT_EQ(Shown(), kBlank);
  // Dropped on foundation 3 on purpose: the card that sets the base rank lands on foundation 1 all
  // the same, and foundation 3 stays empty.
  h.DragCard(Pile(2)->mTopCard, Foundation(3));
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "7H");
  EXPECT_TRUE(Foundation(3)->IsEmpty());
  EXPECT_EQ(Shown(), (std::vector<int>{7, 7, 7, 7}));
  EXPECT_EQ(game->mScore->GetScore() - score, 4);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);

  // Undone, no base rank is left and the foundations are blank again.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Shown(), kBlank);
}

TEST_F(ChessboardTest, TheOtherFoundationsStartFromTheBaseRankAndTurnTheCorner) {
  // The 7S makes 7 the base rank. Foundation 2 holds seven cards from 7 to King and five from Ace
  // to 5, twelve in all, so only the 6H is wanting to fill it.
  Arrange({{Foundation(1), "7S"}, {Pile(2), "7D"}, {Pile(3), "8D"}, {Pile(4), "6H"},
           {Foundation(2), "7H 8H 9H 10H JH QH KH AH 2H 3H 4H 5H"}});
  h.DragCard(Pile(3)->mTopCard, Foundation(3));  // only the base rank starts a foundation
  EXPECT_TRUE(Foundation(3)->IsEmpty());
  h.DragCard(Pile(2)->mTopCard, Foundation(3));
  EXPECT_EQ(TableHarness::PileText(Foundation(3)), "7D");
  h.DragCard(Pile(3)->mTopCard, Foundation(3));
  EXPECT_EQ(TableHarness::PileText(Foundation(3)), "7D 8D");
  h.DragCard(Pile(4)->mTopCard, Foundation(2));
  EXPECT_EQ(Count(Foundation(2)), 13);
  EXPECT_TRUE(Foundation(2)->IsFull());
  // The 7D, the 8D and the 6H count; the refused drop of the 8D does not.
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
}

TEST_F(ChessboardTest, AutomaticPlayWaitsForTheBaseRankThatADoubleClickMaySet) {
  // No foundation holds a card, so there is no base rank yet. The 9C and 9D lie ready, but
  // automatic play must not choose one, nor leave an undo entry behind.
  Arrange({{Pile(1), "9C"}, {Pile(2), "10C"}, {Pile(5), "9D"}});
  h.Table().GameAutoPlay();
  EXPECT_TRUE(Foundation(1)->IsEmpty());
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);

  h.DoubleClick(h.PointOnPile(Pile(1)));
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "9C");
  EXPECT_EQ(Shown(), (std::vector<int>{9, 9, 9, 9}));
  EXPECT_EQ(game->mUndo.size(), 1u);

  // The other 9 starts the next empty foundation; the 10 follows its suit.
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "9C 10C");
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "9D");
  // Three cards moved in two steps: the double click is one undo entry, and the automatic run that
  // played both the 10C and the 9D is the other.
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
}

TEST_F(ChessboardTest, OneAutomaticRunStartsTheFoundationsInTurn) {
  // Pile 2 comes before pile 5, so the 7C takes foundation 2 and the 7H foundation 3. The KD
  // uncovered on the way is not of the base rank and cannot start foundation 4.
  Arrange({{Foundation(1), "7S"}, {Pile(2), "KD 7C"}, {Pile(5), "7H"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "7C");
  EXPECT_EQ(TableHarness::PileText(Foundation(3)), "7H");
  EXPECT_TRUE(Foundation(4)->IsEmpty());
  EXPECT_EQ(game->mUndo.size(), 1u);
}

TEST_F(ChessboardTest, TheBaseRankComesBackWithASavedGame) {
  // Both tables use this directory for their settings and saved game. It is deleted when `prefs`
  // goes out of scope, so it must be declared before `again` and outlive it.
  QTemporaryDir prefs;
  const arrange::Saved saved =
      arrange::PlayAndLeave(prefs.path(), QStringLiteral("Chessboard"), kDeal, QStringLiteral("Fortress"), [](TableHarness& t) {
        auto* g = t.Game<BeleagueredCastleGame>();
        TableHarness::Arrange({{g->Tableau()[1], "QS"}, {g->Tableau()[2], "3H"}, {g->Tableau()[3], "2H"}},
                              castle::Rest(g));
        // The QS sets the base rank to 12. The 3H then goes onto the 2H, so that the single undo
        // after the restore takes back a tableau move and leaves the Queen on its foundation.
        t.DragCard(g->Tableau()[1]->mTopCard, g->Foundations()[0]);
        t.DragCard(g->Tableau()[2]->mTopCard, g->Tableau()[3]);
      });
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, QStringLiteral("Chessboard"), kDeal, saved);
  // The restored game belongs to the new table, so its piles have to be fetched from there.
  auto* g = again.Game<BeleagueredCastleGame>();
  for (StackClass* f : g->Foundations())
    if (f->IsEmpty()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 12);
  // Undo rebuilds the piles: the base rank still shows.
  again.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(g->Foundations()[1]), 12);
}

}  // namespace
