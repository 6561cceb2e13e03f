// What Free Cell, Baker’s Game, Baker’s Eleven and Eight Off share: the deal, the
// layout, cells, foundations, double clicks, automatic play, undo, saved games and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

using FamilyTest = FamilyFixture;

TEST_P(FamilyTest, DealLaysEveryCardFaceUpOnTheColumns) {
  struct Dealt {
    QString game;
    std::vector<int> columns, cells;
  };
  const Dealt table[] = {
      {kFreeCell, {7, 7, 7, 7, 6, 6, 6, 6}, {0, 0, 0, 0}},
      {kBakersGame, {7, 7, 7, 7, 6, 6, 6, 6}, {0, 0, 0, 0}},
      {kBakersEleven, {5, 5, 5, 5, 4, 4, 4, 5, 5, 5, 5}, {0, 0, 0, 0}},
      {kEightOff, {6, 6, 6, 6, 6, 6, 6, 6}, {1, 1, 1, 1, 0, 0, 0, 0}},
  };
  for (const Dealt& d : table) {
    if (d.game != GetParam()) continue;
    ASSERT_EQ(v.t.size(), d.columns.size());
    ASSERT_EQ(v.r.size(), d.cells.size());
    for (size_t i = 0; i < v.t.size(); ++i) {
      EXPECT_EQ(v.t[i]->GetNumCards(kAllFaces), d.columns[i]) << "column " << i;
      EXPECT_EQ(v.t[i]->GetNumCards(kFaceUp), d.columns[i]) << "column " << i;
    }
    for (size_t i = 0; i < v.r.size(); ++i) EXPECT_EQ(v.r[i]->GetNumCards(kFaceUp), d.cells[i]) << "cell " << i;
  }
  for (StackClass* f : v.f) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // Foundations first, then the columns, then the cells, whatever the fields' order.
  int id = 0;
  for (const Piles* group : {&v.f, &v.t, &v.r})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(v.f[0]->mHelpText, QStringLiteral("Foundation: Builds upward in suit."));
  EXPECT_EQ(v.r[0]->mHelpText, QStringLiteral("Reserve: Can hold 1 card."));
  EXPECT_TRUE(h.Window().mStockText.isEmpty());  // no stock, no stock text
  // The deck is drawn from its last card down: the first card drawn lies at the bottom of
  // the first column, the last one on the last pile dealt to. A deal number deals alike.
  const DeckClass& deck = *h.Table().mDeck;
  EXPECT_EQ(v.t[0]->mBottomCard, deck.Card(deck.Count() - 1));
  EXPECT_EQ(Top(GetParam() == kEightOff ? v.r[3] : v.t.back()), deck.Card(0));
  const QString dealt = h.TableText();
  Deal(7);
  EXPECT_EQ(h.TableText(), dealt);
  Deal(8);
  EXPECT_NE(h.TableText(), dealt);
}

// The status line names the pile under the pointer by its own rule; empty piles show
// their pictures (Eight Off's columns the King, the others' a blank).
TEST_P(FamilyTest, PilesShowTheirPlaceholdersAndHelpTexts) {
  const bool alternate = GetParam() == kFreeCell;
  const struct {
    StackClass* pile;
    int kind;
    QString help;
  } expected[] = {
      {v.f[3], 1, QStringLiteral("Foundation: Builds upward in suit.")},
      {v.t.back(), GetParam() == kEightOff ? 13 : 0,
       alternate ? QStringLiteral("Tableau: Builds downward in alternating color.")
                 : QStringLiteral("Tableau: Builds downward in suit.")},
      {v.r.back(), 16, QStringLiteral("Reserve: Can hold 1 card.")},
  };
  ArrangeFull({{v.f[3], QString()}, {v.t.back(), QString()}, {v.r.back(), QString()}});
  for (const auto& e : expected) {
    SCOPED_TRACE(e.help.toStdString());
    EXPECT_EQ(TableHarness::PlaceholderShown(e.pile), e.kind);
    h.Move(h.PointOnPile(e.pile));
    EXPECT_EQ(h.Window().mStackText, e.help);
    EXPECT_EQ(e.pile->mFullNumCards, e.kind == 1 ? 13 : 0);
  }
}

TEST_P(FamilyTest, LayoutFollowsTheTableWidth) {
  // Medium cards are 56 x 76 in the harness, small ones (Baker’s Eleven) 40 x 54.
  struct Place {
    QString game;
    int width;
    int f1x, r1x, ry, t1x, ty;
  };
  const Place table[] = {
      {kFreeCell, 701, 98, 378, 5, 126, 88},    // (701 - 9 x 56) / 2 = 98.5, truncated
      {kFreeCell, 400, 5, 285, 5, 33, 88},      // never left of 5, nothing scaled
      {kBakersGame, 701, 98, 378, 5, 126, 88},
      {kBakersEleven, 700, 130, 410, 5, 130, 64},
      {kBakersEleven, 300, 5, 285, 5, 5, 64},
      {kEightOff, 700, 238, 126, 88, 126, 172},  // foundations over columns 3 to 6
      {kEightOff, 400, 117, 5, 88, 5, 172},
  };
  for (const Place& p : table) {
    if (p.game != GetParam()) continue;
    SCOPED_TRACE(p.width);
    h.Table().Event_Resize(p.width, 500);
    EXPECT_EQ(v.f[0]->mPosX, p.f1x);
    EXPECT_EQ(v.f[0]->mPosY, 5);
    EXPECT_EQ(v.r[0]->mPosX, p.r1x);
    EXPECT_EQ(v.r[0]->mPosY, p.ry);
    EXPECT_EQ(v.t[0]->mPosX, p.t1x);
    EXPECT_EQ(v.t[0]->mPosY, p.ty);
    // Columns and neighbouring piles of a row touch.
    const int cw = h.Table().GetCardWidth();
    EXPECT_EQ(v.t[1]->mPosX - v.t[0]->mPosX, cw);
    EXPECT_EQ(v.f[1]->mPosX - v.f[0]->mPosX, cw);
    EXPECT_EQ(v.r[1]->mPosX - v.r[0]->mPosX, cw);
    EXPECT_EQ(v.t[0]->mBottomCard->mPosX, p.t1x);  // the cards follow at the next drawing
  }
}

TEST_P(FamilyTest, ACellHoldsOneCard) {
  const QString pair = RunOfFour(GetParam()).left(5);  // "KS QH" or "KS QS"
  ArrangeFull({{v.t[0], QStringLiteral("2C ") + pair}, {v.t[1], QStringLiteral("KD QD")}, {v.r[0], QString()},
               {v.r[1], QString()}});
  CardClass* queen = Top(v.t[0]);
  h.DragCard(queen, v.r[0]);
  EXPECT_EQ(Top(v.r[0]), queen);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Score(), -52);
  // A full cell takes nothing, however it is dropped on.
  h.DragCard(Top(v.t[1]), v.r[0]);
  EXPECT_EQ(Top(v.r[0]), queen);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  // Released mostly over the full cell and partly over the empty one beside it, the card
  // goes to the empty one.
  CardClass* king = Top(v.t[0]);
  const QPoint from = h.PointOnCard(king);
  const QPoint landing(v.r[0]->mPosX + h.Table().GetCardWidth() / 3, v.r[0]->mPosY);
  h.DragTo(from, from + landing - QPoint(king->mPosX, king->mPosY));
  EXPECT_EQ(Top(v.r[1]), king);
  EXPECT_EQ(Moves(), 2);
  // Two cards never go on a cell.
  h.Table().GameUndo();
  h.Table().GameUndo();
  Refresh();
  ASSERT_EQ(TableHarness::PileText(v.t[0]), QStringLiteral("2C ") + pair);
  ASSERT_EQ(LiftCount(h, FromTop(v.t[0], 1)), 2);
  h.DragCard(FromTop(v.t[0], 1), v.r[0]);
  EXPECT_TRUE(v.r[0]->IsEmpty());
  EXPECT_EQ(TableHarness::PileText(v.t[0]), QStringLiteral("2C ") + pair);
  EXPECT_EQ(Moves(), 0);
}

TEST_P(FamilyTest, FoundationsBuildUpInSuitFromTheAce) {
  ArrangeFull({{v.t[0], QStringLiteral("AH")},
               {v.t[1], QStringLiteral("2H")},
               {v.t[2], QStringLiteral("2S")},
               {v.t[3], QStringLiteral("3H")},
               {v.t[4], QStringLiteral("AS")},
               {v.t[5], QStringLiteral("3S 2D")},
               {v.f[0], QString()},
               {v.f[1], QString()},
               {v.f[2], QStringLiteral("AD")},
               {v.f[3], QString()}});
  const int card = GetParam() == kBakersGame ? 5 : 3;
  struct Drop {
    StackClass* from;
    StackClass* to;
    bool taken;
  };
  const Drop drops[] = {
      {v.t[1], v.f[0], false},  // a two on an empty foundation
      {v.t[0], v.f[0], true},   // the Ace of hearts
      {v.t[2], v.f[0], false},  // two of another suit
      {v.t[3], v.f[0], false},  // three on the Ace
      {v.t[4], v.f[0], false},  // an Ace on a foundation with cards
      {v.t[1], v.f[0], true},   // two of hearts
      {v.t[5], v.f[2], true},   // two of diamonds on its Ace
  };
  int moves = 0;
  for (const Drop& d : drops) {
    CardClass* c = Top(d.from);
    SCOPED_TRACE(TableHarness::CardName(c).toStdString());
    h.DragCard(c, d.to);
    EXPECT_EQ(Top(d.to) == c, d.taken);
    if (d.taken) ++moves;
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Undos(), static_cast<size_t>(moves));
    EXPECT_EQ(Score(), -52 + card * moves);
  }
}

TEST_P(FamilyTest, DoubleClickSendsTheTopCardUp) {
  ArrangeFull({{v.t[0], QStringLiteral("QC AH")},
               {v.t[1], QStringLiteral("2H 9S")},
               {v.t[2], QStringLiteral("KC AC")},
               {v.f[0], QStringLiteral("AS")},
               {v.f[1], QString()},
               {v.f[2], QString()},
               {v.f[3], QString()}});
  struct Click {
    CardClass* on;
    StackClass* lands;  // null: nothing goes up
  };
  CardClass* aceOfHearts = Top(v.t[0]);
  const Click clicks[] = {
      {FromTop(v.t[1], 1), nullptr},  // a click on a covered card offers the top card: a nine
      {Top(v.f[0]), nullptr},          // foundations give nothing to a double click
      {FromTop(v.t[0], 1), v.f[1]},   // the top card, an Ace, takes the first empty foundation
      {Top(v.t[2]), v.f[2]},
  };
  size_t undos = 0;
  for (const Click& c : clicks) {
    CardClass* top = c.on->mStack->mTopCard;
    h.DoubleClick(h.PointOnCard(c.on));
    if (c.lands) {
      EXPECT_EQ(Top(c.lands), top);
      ++undos;
    }
    EXPECT_EQ(Undos(), undos);
  }
  EXPECT_EQ(Top(v.f[1]), aceOfHearts);
  EXPECT_EQ(Moves(), 2);
}

TEST_P(FamilyTest, AutomaticPlayIsOneUndoStep) {
  // With nothing to play it leaves no undo entry, but the clock starts.
  ArrangeFull({});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(h.Game()->mStarted);
  EXPECT_TRUE(h.Game()->mTimer->IsRunning());
  // No safety rule: the red cards go up while the black twos wait for their Aces, one
  // card a pass, each pass from the first column again.
  ArrangeFull({{v.t[0], QStringLiteral("2C 3H")},
               {v.t[1], QStringLiteral("2S 2H")},
               {v.t[2], QStringLiteral("KC AH")},
               {v.t[3], QStringLiteral("2D AD")}});
  const QString before = h.TableText();
  const int score = Score();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(v.f[0]), QStringLiteral("AH 2H 3H"));
  EXPECT_EQ(TableHarness::PileText(v.f[1]), QStringLiteral("AD 2D"));
  EXPECT_EQ(TableHarness::PileText(v.t[0]), QStringLiteral("2C"));
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Score() - score, 5 * (GetParam() == kBakersGame ? 5 : 3));
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Score(), score);
}

TEST_P(FamilyTest, UndoTakesBackEachKindOfMove) {
  const bool alternate = GetParam() == kFreeCell;
  ArrangeFull({{v.t[0], QStringLiteral("KD")},
               {v.t[1], alternate ? QStringLiteral("5C QS") : QStringLiteral("5C QD")},
               {v.t[2], QStringLiteral("KC AH")},
               {v.t[3], QStringLiteral("JC 2H")},
               {v.t[4], QStringLiteral("JS 3H")},
               {v.r[0], QString()}});
  QStringList positions{h.TableText()};
  const auto played = [&] { positions << h.TableText(); };
  h.DragCard(Top(v.t[1]), v.t[0]);  // column to column
  played();
  h.DragCard(Top(v.t[0]), v.r[0]);  // column to cell
  played();
  h.DragCard(Top(v.r[0]), v.t[0]);  // cell to column
  played();
  h.DragCard(Top(v.t[2]), v.f[0]);  // to a foundation
  played();
  h.DoubleClick(h.PointOnCard(Top(v.t[3])));
  played();
  h.Table().GameAutoPlay();
  played();
  ASSERT_EQ(TableHarness::PileText(v.f[0]), QStringLiteral("AH 2H 3H"));
  ASSERT_EQ(Moves(), 6);
  for (int i = 1; i <= 6; ++i) ASSERT_NE(positions[i], positions[i - 1]) << "move " << i << " moved nothing";
  for (int i = 6; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(Moves(), i - 1);
  }
  Refresh();
  EXPECT_EQ(v.f[0]->mStackID, 0);
  EXPECT_TRUE(h.Game()->mUsedUndo);
}

TEST_P(FamilyTest, TheLastCardUpWinsOnce) {
  enum Way { kDrop, kDoubleClick, kAlwaysAutoPlay };
  for (Way way : {kDrop, kDoubleClick, kAlwaysAutoPlay}) {
    SCOPED_TRACE(way);
    Deal(7);
    h.Prefs().SetAlwaysAutoPlay(way == kAlwaysAutoPlay);
    for (CardClass* c : Arrange(h, {{v.t[0], QStringLiteral("KH")}, {v.r[0], QStringLiteral("KS")}}))
      v.f[static_cast<size_t>(c->mSuit - 1)]->AddCard(c);
    const int winsBefore = h.Database().GetStats(GetParam()).mWins;
    const size_t dialogsBefore = h.Dialogs().size();
    h.DragCard(Top(v.t[0]), v.f[2]);
    EXPECT_EQ(h.Game()->mWon, way == kAlwaysAutoPlay);  // automatic play took the King from the cell
    if (way == kDrop) h.DragCard(Top(v.r[0]), v.f[3]);
    if (way == kDoubleClick) h.DoubleClick(h.PointOnPile(v.r[0]));
    EXPECT_TRUE(h.Game()->mWon);
    for (StackClass* f : v.f) EXPECT_EQ(f->GetNumCards(kAllFaces), 13);
    EXPECT_EQ(h.Database().GetStats(GetParam()).mWins, winsBefore + 1);
    ASSERT_EQ(h.Dialogs().size(), dialogsBefore + 1);
    EXPECT_TRUE(h.Dialogs().back().message.startsWith(QStringLiteral("You won")));
    // A won game takes no more presses, and automatic play adds nothing.
    h.Table().GameAutoPlay();
    EXPECT_EQ(h.Dialogs().size(), dialogsBefore + 1);
  }
}

// Two games cannot share the table at once, so each saved game is written by one
// harness and read by the next over the same preferences.
TEST(FreeCellFamilySavedGames, AGameLeftMidwayComesBackAsItWas) {
  for (const QString& name : {kFreeCell, kBakersGame, kBakersEleven, kEightOff, QStringLiteral("Buffalo Bill")}) {
    SCOPED_TRACE(name.toStdString());
    QTemporaryDir dir;
    QString dealt, left;
    int moves = 0, score = 0;
    size_t undos = 0;
    {
      TableHarness a(700, 500, dir.path());
      ASSERT_TRUE(a.NewGame(name, 4242));
      dealt = a.TableText();
      // The top card of the first pile dealt to goes to the first empty cell.
      StackClass* column = nullptr;
      StackClass* cell = nullptr;
      for (auto& s : a.Table().mStacks) {
        if (!column && s->mHelpText.startsWith(QStringLiteral("Tableau"))) column = s.get();
        if (!cell && s->mHelpText.startsWith(QStringLiteral("Reserve")) && s->IsEmpty()) cell = s.get();
      }
      a.DragCard(Top(column), cell);
      a.Table().GameAutoPlay();
      ASSERT_GE(a.Game()->mMoves->GetMoves(), 1);
      left = a.TableText();
      moves = a.Game()->mMoves->GetMoves();
      score = a.Game()->mScore->GetScore();
      undos = a.Game()->mUndo.size();
      a.Table().SaveGame();
    }
    TableHarness b(700, 500, dir.path());
    ASSERT_TRUE(b.NewGame(name, 0));
    EXPECT_EQ(b.TableText(), left);
    EXPECT_EQ(b.Game()->mGameNumber, 4242);
    EXPECT_EQ(b.Game()->mMoves->GetMoves(), moves);
    EXPECT_EQ(b.Game()->mScore->GetScore(), score);
    ASSERT_EQ(b.Game()->mUndo.size(), undos);
    while (!b.Game()->mUndo.empty()) b.Table().GameUndo();
    EXPECT_EQ(b.TableText(), dealt);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyTest, ::testing::Values(kFreeCell, kBakersGame, kBakersEleven, kEightOff),
                         GameTestName);

}  // namespace
