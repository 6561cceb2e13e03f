// Raglan through the table: the Aces dealt home, the rest face up onto columns and
// one-card reserves, single cards moved, undo, saving and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kRaglan = QStringLiteral("Raglan");

class RaglanTest : public GameTest {
 protected:
  void SetUp() override { Deal(kRaglan, 11); }
};

TEST_F(RaglanTest, DealsTheAcesHomeAndTheRestFaceUp) {
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH"));
  EXPECT_EQ(Text(F(2)), QStringLiteral("AC"));
  EXPECT_EQ(Text(F(3)), QStringLiteral("AD"));
  const int dealt[] = {1, 2, 3, 4, 5, 6, 7, 7, 7};
  for (size_t k = 0; k < 9; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), dealt[k]);
  ASSERT_EQ(game->Reserves().size(), 6u);
  for (StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(R(5)->mStackID, 18);
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  const QString first = h.TableText();
  Deal(kRaglan, 11);
  EXPECT_EQ(h.TableText(), first);
}

// Columns build down in alternating colour, no wrap; an empty one takes any card. Only
// single cards move, and reserves take nothing.

TEST_F(RaglanTest, SingleCardsBuildDownAndReservesOnlyGive) {
  ExpectDrops(T(2), T(5), {{"6H", "7S", true}, {"6H", "7H", false}, {"6H", "8S", false}, {"KC", "", true}, {"QH", "KD", false}});
  ExpectDrops(R(0), F(0), {{"2S", "AS", true}, {"3S", "AS", false}, {"2C", "AS", false}});
  ExpectDrops(T(0), R(3), {{"9C", "", false}});
}

// Double clicks and automatic play take the top cards of the columns and reserves home;
// automatic play is one undo step for all it moves.

TEST_F(RaglanTest, UndoAndASavedGame) {
  Arrange({{F(0), QStringLiteral("AS")}, {T(0), QStringLiteral("8D")}, {T(1), QStringLiteral("7S")}, {R(0), QStringLiteral("2S")}});
  const QString arranged = h.TableText();
  const int score = Score(h);
  h.DragCard(T(1)->mTopCard, T(0));
  h.DragCard(R(0)->mTopCard, F(0));
  EXPECT_EQ(Score(h), score + 4);
  EXPECT_TRUE(R(0)->IsEmpty());
  SaveAndRestore();
  EXPECT_TRUE(R(0)->IsEmpty());
  h.Table().GameUndo();
  EXPECT_EQ(Score(h), score);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);
}

TEST_F(RaglanTest, TheLastCardHomeWinsOnce) {
  ArrangeHome({{T(3), QStringLiteral("KH")}, {T(6), QStringLiteral("KC")}});
  h.DragCard(T(3)->mTopCard, F(1));
  EXPECT_FALSE(h.Game()->mWon);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
