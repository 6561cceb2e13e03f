#include <gtest/gtest.h>

#include "games/calculation/MissingLinkClass.h"
#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kMissingLink = QStringLiteral("Missing Link");

class MissingLinkTest : public CalcTest {
 protected:
  void SetUp() override { game = link = Deal<MissingLinkClass>(kMissingLink, 43); }
  // The piles are made anew by every undo.
  StackClass* Link() const { return h.Game<MissingLinkClass>()->Link(); }
  MissingLinkClass* link = nullptr;
};

TEST_F(MissingLinkTest, OneCardLiesApartFaceDown) {
  EXPECT_EQ(Count(Link()), 1);
  EXPECT_EQ(Link()->mTopCard->mFace, kFaceDown);
  EXPECT_EQ(HelpOver(Link()), "Missing Link: Once face up, play stops until this card is built onto a foundation.");
}

TEST_F(MissingLinkTest, TurningTheLinkUpHoldsUpPlayUntilItIsHome) {
  Lay(*game, {{F(0), "AS 2S 3S"}, {T(0), "9C"}, {Link(), "[4S]"}}, "KD 5S");
  Click(Link());
  EXPECT_EQ(TableHarness::CardName(Link()->mTopCard), "4S");
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_TRUE(link->IsBlocked());

  // Now nothing else lifts or plays: not the stock's card, not a tableau card.
  const QString blocked = h.TableText();
  h.DragCard(game->Stock()->mTopCard, T(1));
  h.DragCard(T(0)->mTopCard, F(1));
  DoubleClick(game->Stock());
  EXPECT_EQ(h.TableText(), blocked);
  EXPECT_EQ(Undos(), 1u);
  // The link dropped anywhere but its foundation goes back face up.
  h.DragCard(Link()->mTopCard, T(1));
  EXPECT_EQ(TableHarness::CardName(Link()->mTopCard), "4S");

  // Automatic play sends the link home, then goes on with the others.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S 5S");
  EXPECT_TRUE(Link()->IsEmpty());
  EXPECT_FALSE(link->IsBlocked());

  // Undo, twice: the link back up, then down again.
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::CardName(Link()->mTopCard), "4S");
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::CardName(Link()->mTopCard), "[4S]");
  EXPECT_FALSE(h.Game<MissingLinkClass>()->IsBlocked());
}

TEST_F(MissingLinkTest, OnlyAPressTurnsTheLinkAndADoubleClickThenPlaysIt) {
  Lay(*game, {{F(0), "AS 2S 3S"}, {T(0), "9C"}, {Link(), "[4S]"}}, "KD");
  h.RightClick(h.PointOnPile(Link()));
  EXPECT_EQ(TableHarness::CardName(Link()->mTopCard), "[4S]");
  EXPECT_EQ(Undos(), 0u);
  DoubleClick(Link());
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S");
  EXPECT_EQ(Undos(), 2u);  // the turn, then the move
}

// The missing link is part of the deck: with it still out, all the rest home is no win.
TEST_F(MissingLinkTest, AKingLeftOnTheLinkKeepsTheGameOpenUntilItIsHome) {
  Lay(*game, {{F(0), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
              {F(1), "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
              {F(2), "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD"},
              {F(3), "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC"},
              {T(0), "KD"},
              {Link(), "[KC]"}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  // The last card of the stock and the tableau goes home: the King of clubs is still out.
  DoubleClick(T(0));
  h.Table().GameAutoPlay();
  EXPECT_FALSE(game->mWon);
  Click(Link());
  EXPECT_FALSE(game->mWon);
  DoubleClick(Link());
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().count("You won Missing Link!"), 1);
}

}  // namespace
