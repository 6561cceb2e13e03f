// Capuchin through the table: the deal, foundations up from their dealt card, the column
// redeals counted in the game's extra data, double click, automatic play, saved games and
// the win.
#include <algorithm>
#include <string>

#include "games/capuchin/CapuchinClass.h"
#include "tests/games/capuchin/CapuchinTestSupport.h"

using namespace capuchin_test;

namespace {

class CapuchinTest : public GameTest<CapuchinClass> {
 protected:
  CapuchinTest() : GameTest("Capuchin") {}
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  void PressRedeal() { h.Click(Corner(game->RedealPile())); }
};

TEST_F(CapuchinTest, DealsACardToEachFoundationAndTwelveToEachColumn) {
  ASSERT_EQ(h.Table().mStacks.size(), 17u);
  for (StackClass* f : game->Foundations()) EXPECT_EQ(f->GetNumCards(kFaceUp), 1);
  for (StackClass* t : game->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 12);
  EXPECT_TRUE(game->RedealPile()->IsEmpty());
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), 8);
  EXPECT_EQ(F(4)->mStackID, 4);
  EXPECT_EQ(T(0)->mStackID, 8);
  EXPECT_EQ(game->RedealPile()->mStackID, 16);
  // Medium cards, 56 x 76, on a table 780 wide: left edge (780 - 532) / 2.
  EXPECT_EQ(Corner(F(0)), QPoint(124, 5));
  EXPECT_EQ(Corner(T(7)), QPoint(516, 88));
  EXPECT_EQ(Corner(game->RedealPile()), QPoint(600, 88));
  EXPECT_EQ(F(2)->mHelpText, "Foundation: Builds upward regardless of suit or color.");
  EXPECT_EQ(HelpOver(T(3)), "Tableau: End card available for play.");
  EXPECT_EQ(HelpOver(game->RedealPile()), "Redeal: Click to redeal the next column. 8 of 8 redeals left.");
}

// A foundation takes the card one rank above its top card whatever the suit, an Ace on a
// King, until it holds thirteen cards.
TEST_F(CapuchinTest, FoundationsBuildUpWhateverTheSuitAroundTheCorner) {
  const BuildCase cases[] = {
      {"KS", "AH", true},   {"9S", "10D", true}, {"5C", "7C", false}, {"5C", "4C", false},
      {"9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S", "8H", true},
      {"9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S 8S", "9H", false},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.below);
    Deal(7);
    Lay({{F(3), QString::fromUtf8(c.below)}, {T(2), QString::fromUtf8(c.card)}}, T(7));
    const int score = Score();
    h.DragCard(T(2)->mTopCard, F(3));
    EXPECT_EQ(T(2)->IsEmpty(), c.taken);
    EXPECT_EQ(Score() - score, c.taken ? 3 : 0);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
  }
}

// Only a column's end card lifts; columns and the redeal pile take nothing.
TEST_F(CapuchinTest, OnlyEndCardsLiftAndOnlyFoundationsTakeThem) {
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(F(1)->mTopCard), 0);
  Lay({{T(0), "5H"}, {T(1), "6C"}, {T(2), "4D"}}, T(7));
  const QString before = h.TableText();
  h.DragCard(T(2)->mTopCard, T(0));
  h.DragCard(T(0)->mTopCard, game->RedealPile());
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Undos(), 0u);
  EXPECT_EQ(Moves(), 0);
}

// The first redeal deals the first column out again from its bottom card, one card to
// each column in turn: the column keeps its first and ninth cards.
TEST_F(CapuchinTest, ARedealDealsTheNextColumnOutAgainFromItsBottomCard) {
  const QString dealt = h.TableText();
  const std::vector<CardClass*> column = TableHarness::Cards(T(0));
  PressRedeal();
  EXPECT_EQ(TableHarness::Cards(T(0)), (std::vector<CardClass*>{column[0], column[8]}));
  EXPECT_EQ(T(1)->mTopCard, column[9]);
  EXPECT_EQ(T(3)->mTopCard, column[11]);
  EXPECT_EQ(T(4)->mTopCard, column[4]);
  for (int k = 1; k < 8; ++k) EXPECT_EQ(Count(T(k)), k < 4 ? 14 : 13);
  for (const CardClass* card : column) EXPECT_EQ(card->mFace, kFaceUp);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(HelpOver(game->RedealPile()), "Redeal: Click to redeal the next column. 7 of 8 redeals left.");
  EXPECT_EQ(Moves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mExtraData, 0);
}

// Eight redeals, one per column in order, an empty column's too; the ninth press only
// says so. Undoing the eighth brings the redeal pile's picture back.
TEST_F(CapuchinTest, EachColumnIsRedealtOnceInOrder) {
  Lay({{T(1), ""}}, T(7));
  PressRedeal();
  PressRedeal();  // the empty second column: nothing moves, yet the redeal is used
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 2u);
  for (int k = 2; k < 8; ++k) PressRedeal();
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->RedealPile()), static_cast<int>(PlaceholderKind::None));
  h.NewMessages();
  const QString before = h.TableText();
  PressRedeal();
  EXPECT_EQ(h.NewMessages(), QStringList{CapuchinClass::kRedealsUsedUp});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Moves(), 8);
  h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 7);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->RedealPile()), static_cast<int>(PlaceholderKind::Redeal));
}

// A saved game whose redeal count is out of range (a damaged file) comes back with the
// count brought into range, and the redeal pile then works on a real column.
TEST_F(CapuchinTest, ARedealCountOutOfRangeInASavedGameIsBroughtBackIntoRange) {
  struct Case {
    int stored, restored;
  };
  for (const Case c : {Case{-5, 0}, Case{1000, 8}}) {
    SCOPED_TRACE(c.stored);
    Deal(7);
    game->mExtraData = c.stored;
    h.Prefs().SetShowGameLoadedMessage(false);
    h.Table().SaveGame();
    game->mStarted = false;
    Deal(8);
    EXPECT_EQ(game->mGameNumber, 7);
    EXPECT_EQ(game->mExtraData, c.restored);
    EXPECT_EQ(game->GetNumRedealsLeft(), 8 - c.restored);
    h.NewMessages();
    PressRedeal();
    EXPECT_EQ(game->mExtraData, c.restored == 8 ? 8 : 1);
    EXPECT_EQ(h.NewMessages().size(), c.restored == 8 ? 1 : 0);
    h.Game()->mStarted = false;
  }
}

// A double click plays a column's end card, wherever on the column, to the first
// foundation that takes it; automatic play plays every end card that can go up.
TEST_F(CapuchinTest, DoubleClickAndAutomaticPlaySendEndCardsToTheFirstFoundationThatTakesThem) {
  Lay({{F(2), "4S"}, {F(5), "4H"}, {T(3), "KC 5D"}, {T(0), "9C"}}, T(7), kFaceDown);
  h.DoubleClick(h.PointOnCard(T(0)->mTopCard));
  EXPECT_EQ(Undos(), 0u);
  h.DoubleClick(h.PointOnCard(T(3)->mBottomCard));
  EXPECT_EQ(Text(F(2)), "4S 5D");
  EXPECT_EQ(Text(F(5)), "4H");
  EXPECT_EQ(Moves(), 1);

  Lay({{F(0), "4S"}, {T(5), "6C 5C"}, {T(2), "7H"}, {T(6), "8D"}}, T(7), kFaceDown);
  const QString before = h.TableText();
  const size_t undos = Undos();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "4S 5C 6C 7H 8D");
  EXPECT_EQ(Undos(), undos + 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(CapuchinTest, ASavedGameComesBackAfterARedeal) {
  PressRedeal();
  h.Table().GameAutoPlay();
  h.ExpectSavedGameRestores();
}

TEST_F(CapuchinTest, TheLastCardHomeWinsOnce) {
  std::vector<CardClass*> rest = TableHarness::Arrange({{T(4), "KD"}});
  TableHarness::BuildHome(rest, game->Foundations(), [](size_t k, int) { return static_cast<int>(k % 4) + 1; });
  ASSERT_TRUE(std::all_of(rest.begin(), rest.end(), [](CardClass* card) { return card == nullptr; }));
  gTable->Draw(true);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(T(4)->mTopCard, F(1));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
