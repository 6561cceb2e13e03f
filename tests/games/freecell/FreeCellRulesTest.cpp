// Where the four one-row games part: how runs are built and how many cards move
// together, what an empty column takes, and what may leave a foundation or a cell.
#include <gtest/gtest.h>

#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

using RulesTest = FamilyFixture;

// Free space = empty cells + empty columns, except in Eight Off, where only cells count.
int Capacity(const QString& game, int emptyCells, int emptyColumns) {
  return 1 + emptyCells + (game == kEightOff ? 0 : emptyColumns);
}

TEST_P(RulesTest, ARunMovesWithinTheFreeSpace) {
  struct Space {
    int emptyCells, emptyColumns;
  };
  for (const Space sp : {Space{0, 0}, Space{1, 0}, Space{0, 2}, Space{2, 1}, Space{4, 0}}) {
    SCOPED_TRACE(testing::Message() << sp.emptyCells << " cells, " << sp.emptyColumns << " columns free");
    std::vector<std::pair<StackClass*, QString>> piles{{v.t[0], QStringLiteral("2C ") + RunOfFour(GetParam())}};
    for (int i = 0; i < sp.emptyCells; ++i) piles.push_back({v.r[static_cast<size_t>(i)], QString()});
    for (int i = 1; i <= sp.emptyColumns; ++i) piles.push_back({v.t[static_cast<size_t>(i)], QString()});
    ArrangeFull(piles);
    const int capacity = Capacity(GetParam(), sp.emptyCells, sp.emptyColumns);
    for (int fromTop = 0; fromTop < 4; ++fromTop) {
      const int run = fromTop + 1;
      EXPECT_EQ(LiftCount(h, FromTop(v.t[0], fromTop)), run <= capacity ? run : 0) << "run of " << run;
    }
    EXPECT_EQ(LiftCount(h, FromTop(v.t[0], 4)), 0);  // the two under the King is no part of the run
    EXPECT_EQ(Moves(), 0);
  }
}

TEST_P(RulesTest, OnlyARunInTheGamesOwnOrderLifts) {
  const bool alternate = GetParam() == kFreeCell;
  struct Pile {
    const char* cards;
    bool liftsWhole;
  };
  const Pile piles[] = {
      {"KS QH JC 10D", alternate},   // alternating colours
      {"KS QS JS 10S", !alternate},  // one suit
      {"KS QH JH 10S", false},       // two reds together
      {"KS QS JD 10D", false},       // two suits
      {"KS QH 10C 9D", false},       // a rank skipped
      {"KS JH QC 10D", false},       // out of order
  };
  for (const Pile& p : piles) {
    SCOPED_TRACE(p.cards);
    ArrangeFull({{v.t[0], QString::fromLatin1(p.cards)}, {v.r[0], QString()}, {v.r[1], QString()},
                 {v.r[2], QString()}, {v.r[3], QString()}});
    EXPECT_EQ(LiftCount(h, v.t[0]->mBottomCard), p.liftsWhole ? 4 : 0);
    EXPECT_EQ(LiftCount(h, Top(v.t[0])), 1);
  }
}

TEST_P(RulesTest, AColumnTakesTheNextCardDown) {
  const bool alternate = GetParam() == kFreeCell;
  struct Drop {
    const char* onto;
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"10S", "9H", alternate},   // other colour
      {"10S", "9C", false},       // same colour, other suit
      {"10S", "9S", !alternate},  // same suit
      {"10S", "8H", false},       // a rank too low
      {"10S", "JH", false},       // upward
      {"AS", "KH", false},        // no wrap
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(testing::Message() << d.card << " on " << d.onto);
    ArrangeFull({{v.t[0], QString::fromLatin1(d.onto)}, {v.t[1], QStringLiteral("5H ") + QString::fromLatin1(d.card)}});
    CardClass* card = Top(v.t[1]);
    h.DragCard(card, v.t[0]);
    EXPECT_EQ(Top(v.t[0]) == card, d.taken);
    EXPECT_EQ(Moves(), d.taken ? 1 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
    EXPECT_EQ(Score(), -52);  // the tableau scores nothing
  }
}

TEST_P(RulesTest, AnEmptyColumnTakesWhatTheGameAllows) {
  // Eight Off takes Kings only (alone or heading a run); the others any card, and a run
  // only as long as the free space counted at the drop, the empty column included.
  struct Case {
    const char* run;  // on top of a two, lifted whole
    int emptyCells;
    bool taken;
  };
  const bool eightOff = GetParam() == kEightOff;
  const bool alternate = GetParam() == kFreeCell;
  const Case cases[] = {
      {"5D", 0, !eightOff},
      {"KD", 0, true},
      {alternate ? "KD QS" : "KD QD", 1, true},
      // three cards, one empty cell and one empty column: lifted (free space two), but at
      // the drop the free space is two again and the run is three
      {alternate ? "9D 8S 7H" : "9D 8D 7D", 1, false},
      {alternate ? "9D 8S 7H" : "9D 8D 7D", 2, !eightOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.run << " with " << c.emptyCells << " empty cells");
    std::vector<std::pair<StackClass*, QString>> piles{{v.t[0], QStringLiteral("2C ") + QString::fromLatin1(c.run)},
                                                       {v.t[1], QString()}};
    for (int i = 0; i < c.emptyCells; ++i) piles.push_back({v.r[static_cast<size_t>(i)], QString()});
    ArrangeFull(piles);
    const int length = static_cast<int>(QString::fromLatin1(c.run).count(QLatin1Char(' '))) + 1;
    CardClass* head = FromTop(v.t[0], length - 1);
    if (LiftCount(h, head) != length) {
      EXPECT_FALSE(c.taken) << "could not lift the run";
      continue;
    }
    h.DragCard(head, v.t[1]);
    EXPECT_EQ(v.t[1]->mBottomCard == head, c.taken);
    EXPECT_EQ(v.t[1]->GetNumCards(kAllFaces), c.taken ? length : 0);
  }
}

// Eight Off moves only Kings to empty columns, counting cells alone.
using AnyCardGameTest = FamilyFixture;

TEST_P(AnyCardGameTest, AWholeColumnMovesToAnEmptyOneWhenItCouldBeLifted) {
  // One empty cell and one empty column: three cards lift (two above the pressed one);
  // at the drop the emptied column counts as well.
  const QString run = GetParam() == kFreeCell ? QStringLiteral("9D 8S 7H") : QStringLiteral("9D 8D 7D");
  ArrangeFull({{v.t[0], run}, {v.t[1], QString()}, {v.r[0], QString()}});
  h.DragCard(v.t[0]->mBottomCard, v.t[1]);
  EXPECT_EQ(TableHarness::PileText(v.t[1]), run);
  EXPECT_TRUE(v.t[0]->IsEmpty());
  EXPECT_EQ(Moves(), 1);
}

TEST_P(RulesTest, ACardLetGoOverItsOwnPileGoesBack) {
  // A column never takes its cards back. A cell refuses its own card in Free Cell; in
  // the other games it takes it back as a move of its own.
  ArrangeFull({{v.t[0], QStringLiteral("KD QC")}, {v.r[0], QStringLiteral("5S")}, {v.r[1], QString()}});
  const QString before = h.TableText();
  h.DragCard(FromTop(v.t[0], 0), v.t[0]);
  h.DragTo(h.PointOnCard(Top(v.t[0])), h.PointOnCard(Top(v.t[0])) + QPoint(0, 4));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Moves(), 0);
  const QPoint cell = h.PointOnPile(v.r[0]);
  h.DragTo(cell, cell + QPoint(0, 2));
  EXPECT_EQ(h.TableText(), before);
  const bool takesBack = GetParam() != kFreeCell;
  EXPECT_EQ(Moves(), takesBack ? 1 : 0);
  EXPECT_EQ(Undos(), takesBack ? 1u : 0u);
}

TEST_P(RulesTest, WhatMayLeaveAFoundation) {
  // Baker’s games give a foundation's top card back to play, with its points; Free Cell
  // and Eight Off never let a foundation card go.
  const bool givesBack = GetParam() == kBakersGame || GetParam() == kBakersEleven;
  const int card = GetParam() == kBakersGame ? 5 : 3;
  ArrangeFull({{v.f[0], QStringLiteral("AH 2H 3H")},
               {v.f[1], QString()},
               {v.f[2], QStringLiteral("AS")},
               {v.t[0], QStringLiteral("4H")},
               {v.r[0], QString()}});
  // Picked up and dropped back on its own foundation: no move, no undo entry, no points.
  CardClass* three = Top(v.f[0]);
  h.DragCard(three, v.f[0]);
  h.DragTo(h.PointOnCard(three), h.PointOnCard(three) + QPoint(3, 3));
  EXPECT_EQ(Top(v.f[0]), three);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
  EXPECT_EQ(Score(), -52);
  // Onto a column (on the four of hearts), then the two to a cell, and both back up.
  h.DragCard(three, v.t[0]);
  EXPECT_EQ(Top(v.t[0]) == three, givesBack);
  if (!givesBack) {
    EXPECT_EQ(Moves(), 0);
    return;
  }
  EXPECT_EQ(Score(), -52 - card);
  h.DragCard(Top(v.f[0]), v.r[0]);
  EXPECT_EQ(TableHarness::PileText(v.r[0]), QStringLiteral("2H"));
  EXPECT_EQ(Score(), -52 - 2 * card);
  h.DragCard(Top(v.r[0]), v.f[0]);
  h.DragCard(Top(v.t[0]), v.f[0]);
  EXPECT_EQ(TableHarness::PileText(v.f[0]), QStringLiteral("AH 2H 3H"));
  EXPECT_EQ(Score(), -52);
  EXPECT_EQ(Moves(), 4);
  // An Ace moved to another, empty foundation is a move with no points.
  h.DragCard(Top(v.f[2]), v.f[1]);
  EXPECT_EQ(TableHarness::PileText(v.f[1]), QStringLiteral("AS"));
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Undos(), 5u);
  EXPECT_EQ(Score(), -52);
  // Automatic play sends a card taken down straight back up, and what it uncovers.
  h.DragCard(Top(v.f[0]), v.t[0]);
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(v.f[0]), QStringLiteral("AH 2H 3H 4H"));
  EXPECT_EQ(Score(), -52 + card);
}

using EightOffTest = FamilyFixture;

TEST_P(EightOffTest, EveryEmptyCellAddsOneCardToARun) {
  // Nine cards with all eight cells empty; no run of two with three empty columns only.
  ArrangeFull({{v.t[0], QStringLiteral("KS QS JS 10S 9S 8S 7S 6S 5S")},
               {v.r[0], QString()}, {v.r[1], QString()}, {v.r[2], QString()}, {v.r[3], QString()},
               {v.r[4], QString()}, {v.r[5], QString()}, {v.r[6], QString()}, {v.r[7], QString()}});
  EXPECT_EQ(LiftCount(h, v.t[0]->mBottomCard), 9);
  ArrangeFull({{v.t[0], QStringLiteral("KS QS")}, {v.t[1], QString()}, {v.t[2], QString()}, {v.t[3], QString()}});
  EXPECT_EQ(LiftCount(h, v.t[0]->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(v.t[0])), 1);
}

TEST_P(RulesTest, FoundationsAndEmptySpotsPickNothingUp) {
  ArrangeFull({{v.f[0], QStringLiteral("AD")}, {v.r[0], QString()}, {v.t[1], QString()}});
  const bool givesBack = GetParam() == kBakersGame || GetParam() == kBakersEleven;
  EXPECT_EQ(LiftCount(h, Top(v.f[0])), givesBack ? 1 : 0);
  for (StackClass* empty : {v.r[0], v.t[1]}) {
    const QPoint p = h.PointOnPile(empty);
    h.Press(p);
    h.Drag(p + QPoint(3, 3));
    EXPECT_EQ(DraggedCount(h), 0);
    h.Release(p + QPoint(3, 3));
  }
}

INSTANTIATE_TEST_SUITE_P(Games, RulesTest, ::testing::Values(kFreeCell, kBakersGame, kBakersEleven, kEightOff),
                         GameTestName);
INSTANTIATE_TEST_SUITE_P(Games, AnyCardGameTest, ::testing::Values(kFreeCell, kBakersGame, kBakersEleven),
                         GameTestName);
INSTANTIATE_TEST_SUITE_P(Games, EightOffTest, ::testing::Values(kEightOff), GameTestName);

}  // namespace
