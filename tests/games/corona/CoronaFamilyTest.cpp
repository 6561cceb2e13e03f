// What the four Corona games share, played through the table on fixed deal numbers: the
// deal and the layout, the stock, the moves a column and a foundation allow, double
// clicks, automatic play, saving and restoring, and the win.
#include <gtest/gtest.h>

#include "tests/games/corona/CoronaTestSupport.h"
#include "tests/games/fan/ArrangeCards.h"
#include "tests/games/fortythieves/OneCardDrops.h"

using namespace corona;

namespace {

// Deal 1 puts 10C 5S 5C on the first column and KC on the last, 37th card drawn.
TEST_P(FamilyTest, DealsTwelveColumnsOfThreeAndTheStock) {
  const QString name = GetParam();
  const bool quadrangle = name == kQuadrangle;
  const int stockCards = quadrangle ? 67 : 68;
  ASSERT_EQ(h.Table().mStacks.size(), 22u);
  const int homeShows = quadrangle ? 13 : 1;  // the base card KC shows on every foundation
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(F(k)->mStackID, k);
    EXPECT_EQ(F(k)->mHelpText, "Foundation: Builds upward in suit.");
    EXPECT_EQ(F(k)->mFullNumCards, 13);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), homeShows);
    EXPECT_EQ(Text(F(k)), quadrangle && k == 0 ? "KC" : "");
  }
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(T(k)->mStackID, 8 + k);
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 3);
    EXPECT_EQ(Count(T(k)), 3);
    EXPECT_EQ(T(k)->mHelpText, "Tableau: Builds downward in suit.");
    EXPECT_DOUBLE_EQ(T(k)->mFaceUpDisplaceY, 0.26);
    EXPECT_DOUBLE_EQ(T(k)->mFaceDownDisplaceY, 0.0);
    EXPECT_TRUE(T(k)->mAutoFlip);
    EXPECT_EQ(TableHarness::PlaceholderShown(T(k)), Refills(name) ? 18 : 0);
  }
  EXPECT_EQ(game->Stock()->mStackID, 20);
  EXPECT_EQ(game->Waste()->mStackID, 21);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), stockCards);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QString::number(stockCards));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), name == kTripleLine ? 17 : 18);
  EXPECT_EQ(HelpOver(game->Waste()), "Waste: Holds cards dealt from stock.");
  EXPECT_EQ(HelpOver(game->Stock()), name == kTripleLine
                                         ? "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."
                                         : "Stock: Deals 1 card to the waste pile. No redeals.");
  EXPECT_EQ(game->GetNumRedealsLeft(), name == kTripleLine ? 1 : 0);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(Score(h), -104);
  EXPECT_EQ(UndoEntries(h), 0u);

  // Column after column, three cards each, then the base card, then the stock from its
  // bottom up, all in the order the shuffled deck hands them out.
  QStringList dealt;
  for (int k = 0; k < 12; ++k) dealt << Text(T(k));
  if (quadrangle) dealt << Text(F(0));
  for (const CardClass* card : TableHarness::Cards(game->Stock()))
    dealt << TableHarness::CardName(card).remove('[').remove(']');
  EXPECT_EQ(dealt.join(' '), arrange::DrawOrder(2, 1).join(' '));
}

// Twelve columns one card width apart, centred on the table; the top row holds the
// foundations over the first eight, the waste pile over the eleventh and the stock over
// the twelfth. A table too narrow keeps the left edge 5 pixels in.
TEST_P(FamilyTest, LaysTwelveColumnsUnderTheFoundations) {
  const struct {
    int width, size;
    int left, tableauY;
  } cases[] = {{700, 1, 110, 64},  // (700 - 480) / 2; 5 + 1.1 x 54 = 64.4
               {700, 2, 14, 88},   // (700 - 672) / 2; 5 + 1.1 x 76 = 88.6
               {701, 2, 14, 88},   // 14.5
               {489, 1, 5, 64},    // 4.5: never less than 5
               {700, 3, 5, 110}};  // 852 wide: the right-hand piles run past the edge
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    const int cw = h.Table().GetCardWidth();
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(QPoint(T(k)->mPosX, T(k)->mPosY), QPoint(c.left + k * cw, c.tableauY));
      if (k < 8) {
        EXPECT_EQ(QPoint(F(k)->mPosX, F(k)->mPosY), QPoint(c.left + k * cw, 5));
      }
    }
    EXPECT_EQ(QPoint(game->Waste()->mPosX, game->Waste()->mPosY), QPoint(c.left + 10 * cw, 5));
    EXPECT_EQ(QPoint(game->Stock()->mPosX, game->Stock()->mPosY), QPoint(c.left + 11 * cw, 5));
  }
}

// A press deals the stock's top card face up onto the waste pile, one move and one undo
// step; the status line counts down to 0. Without a redeal the empty stock then does
// nothing.
TEST_P(FamilyTest, TheStockDealsOneCardAtATime) {
  const int cards = Count(game->Stock());
  const QString dealt = h.TableText();
  CardClass* top = game->Stock()->mTopCard;
  h.Click(StockPoint());
  EXPECT_EQ(game->Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(cards - 1));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h), -104);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(cards));

  PressStockUntilEmpty();
  EXPECT_EQ(Count(game->Waste()), cards);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(h), cards);
  if (GetParam() == kTripleLine) return;  // its empty stock redeals: TripleLineTest
  const QString dealtOut = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(UndoEntries(h), static_cast<size_t>(cards));
  EXPECT_TRUE(h.Dialogs().empty());
}

// One card at a time from a column or the waste pile (OneCardDrops.h: the card lies on a
// 9C and goes to the fourth column or the third foundation, which holds the target).
TEST_P(FamilyTest, ColumnsBuildDownAndFoundationsUpInSuit) {
  const QString name = GetParam();
  // A foundation of thirteen cards takes nothing, not even the card that would follow.
  const bool circular = name == kQuadrangle;
  const char* full = circular ? "7S 8S 9S 10S JS QS KS AS 2S 3S 4S 5S 6S" : "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS";
  ExpectOneCardDrops(h, name, Points(name),
                     {{"6H", false, "7H", false, true},
                      {"6S", true, "7S", false, true},
                      {"6H", false, "7D", false, false},
                      {"5H", false, "7H", false, false},
                      {"8H", false, "7H", false, false},
                      {"2D", false, "AD", true, true},
                      {"2H", true, "AH", true, true},
                      {"2C", false, "AS", true, false},
                      {"3D", false, "AD", true, false},
                      {circular ? "7S" : "AS", false, full, true, false}});
  if (circular) {
    // King and Ace are neighbours: a King goes on an Ace, an Ace on a King.
    ExpectOneCardDrops(h, name, Points(name), {{"KH", false, "AH", false, true}, {"AS", true, "KS", true, true}});
    return;
  }
  ExpectOneCardDrops(h, name, Points(name),
                     {{"KH", false, "AH", false, false},
                      {"AS", false, "", true, true},
                      {"AH", true, "", true, true},
                      {"2S", false, "", true, false},
                      {"KS", false, "", false, !Refills(name)},
                      {"2D", true, "", false, !Refills(name)}});
}

// Only the top card of a column or of the waste pile lifts; a card let go mainly over
// its own column goes to another column under it that takes it.
TEST_P(FamilyTest, OnlyTopCardsLift) {
  ArrangeQuiet({{T(0), "9C 8C 7C"}, {T(1), "8H"}, {T(2), "9D 7H"}, {game->Waste(), "5D 4H"}, {F(0), "AS 2S"}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard->mNextCard), 0);
  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(game->Waste()->mTopCard), 1);
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);
  EXPECT_EQ(UndoEntries(h), 0u);

  CardClass* seven = T(2)->mTopCard;
  const QPoint from = h.PointOnCard(seven);
  h.DragTo(from, from - QPoint(h.Table().GetCardWidth() / 3, 0));
  EXPECT_EQ(seven->GetStack(), T(1));
  EXPECT_EQ(Moves(h), 1);
}

// A double click sends the top card of the column or waste pile under the pointer home,
// wherever on the pile it falls, to the lowest-numbered foundation that takes it; on
// anything else it moves nothing and leaves no undo step. A right click does the same.
TEST_P(FamilyTest, DoubleClicksPlayTheTopCardHome) {
  ArrangeQuiet({{F(0), "AS"}, {F(1), "AH 2H"}, {F(2), "AC"}, {F(4), "AS"}, {T(2), "9C 2S"}, {T(5), "9D"},
                {game->Waste(), "10C 3H"}, {T(7), "9C 2C"}});
  h.DoubleClick(h.PointOnCard(T(2)->mBottomCard));
  EXPECT_EQ(Text(F(0)), "AS 2S");
  EXPECT_EQ(Text(F(4)), "AS");
  h.DoubleClick(h.PointOnCard(game->Waste()->mBottomCard));
  EXPECT_EQ(Text(F(1)), "AH 2H 3H");
  EXPECT_EQ(Score(h), -104 + 2 * Points(GetParam()));
  EXPECT_EQ(Moves(h), 2);
  EXPECT_EQ(UndoEntries(h), 2u);

  const QString position = h.TableText();
  for (const QPoint p : {h.PointOnPile(T(5)), h.PointOnPile(F(0)), QPoint(5, 499)}) h.DoubleClick(p);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 2u);

  h.RightClick(h.PointOnPile(T(7)));
  EXPECT_EQ(Text(F(2)), "AC 2C");
  EXPECT_EQ(UndoEntries(h), 3u);
}

// Automatic play offers the columns' top cards from the first, then the waste pile's,
// moves the first that goes home and starts again at the first column: one undo step.
TEST_P(FamilyTest, AutomaticPlayRestartsAtTheFirstColumn) {
  ArrangeQuiet({{F(0), "AS"}, {T(0), "9D 3S"}, {T(1), "9C 2S"}, {T(8), "9H 2S"}, {game->Waste(), "10C 4S"}});
  const QString position = h.TableText();
  game->mStarted = false;
  h.Table().GameAutoPlay();
  // The second column's 2S went first, so the 3S above it followed before the ninth's.
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S");
  EXPECT_EQ(Text(T(1)), "9C");
  EXPECT_EQ(Text(T(8)), "9H 2S");
  EXPECT_EQ(Text(game->Waste()), "10C");
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(Score(h), -104 + 3 * Points(GetParam()));
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  // Nothing to play: no undo step, but the clock runs.
  ArrangeQuiet({{F(0), "AS"}, {game->Waste(), "3S"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS");
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_TRUE(game->mStarted);
}

// Saved in mid-game, the game comes back as it was left, and undo goes on from there.
TEST_P(FamilyTest, ASavedGameComesBackAsItWasLeft) {
  Deal(1234);
  for (int i = 0; i < 5; ++i) h.Click(StockPoint());
  h.Table().GameAutoPlay();
  h.DragCard(game->Waste()->mTopCard, T(0));
  ASSERT_GT(Moves(h), 4);
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
  const QString restored = h.TableText();
  h.Table().GameUndo();
  EXPECT_NE(h.TableText(), restored);
}

// The last Kings go home by a drag, a double click and automatic play after a release;
// the win is reported and counted once.
TEST_P(FamilyTest, TheLastCardHomeWinsOnce) {
  Arrange(*game,
          {{T(0), "KS"}, {T(1), "KH"}, {T(2), "KC"}, {T(3), "KD"}, {T(6), "KS"}, {T(8), "KH"}, {T(9), "KC"},
           {T(11), "KD"}},
          true);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(T(0)->mTopCard, F(4));
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(Count(F(4)), 13);
  EXPECT_EQ(Count(F(1)), 13);
  EXPECT_TRUE(T(0)->IsEmpty());
  EXPECT_FALSE(game->mWon);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(T(2)->mTopCard, F(2));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won %1!").arg(GetParam())});
  EXPECT_EQ(Score(h), -104 + 8 * Points(GetParam()));
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyTest, ::testing::Values(kCorona, kLimited, kQuadrangle, kTripleLine), TestName);

}  // namespace
