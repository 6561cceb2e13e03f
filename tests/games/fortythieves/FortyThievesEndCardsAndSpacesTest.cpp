// Number Ten's and Rank and File's face-down end cards, turned up by a press, and
// Quadruple Line's empty columns, which take a King or a card from the waste pile.
// Played through the table's presses, drags, releases and double clicks.
#include <gtest/gtest.h>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

class PressTurnsEndCardTest : public ::testing::TestWithParam<QString> {};

// A face-down card left on top of a column turns up at a press: no move and no undo step
// of its own, so undoing a later move leaves it face up. A covered face-down card stays down.
TEST_P(PressTurnsEndCardTest, APressTurnsTheEndCardUpWithoutAStep) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(GetParam(), 12));
  auto* game = h.Game<Game>();
  // The piles are made anew at every undo.
  const auto column = [game] { return game->Tableau()[0]; };
  Arrange(*game, {{column(), "[9S] [6H]"}, {game->Tableau()[3], "7C"}});

  h.Click(h.PointOnCard(column()->mBottomCard));
  EXPECT_EQ(Text(column()), QStringLiteral("[9S] [6H]"));
  h.Click(h.PointOnCard(column()->mTopCard));
  EXPECT_EQ(Text(column()), QStringLiteral("[9S] 6H"));
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_TRUE(game->mStarted);

  // The card it turned up moves on; the column turns the next one up by itself.
  h.DragCard(column()->mTopCard, game->Tableau()[3]);
  EXPECT_EQ(Text(game->Tableau()[3]), QStringLiteral("7C 6H"));
  EXPECT_EQ(Text(column()), QStringLiteral("9S"));
  EXPECT_EQ(Moves(h), 1);
  h.Table().GameUndo();
  EXPECT_EQ(Text(column()), QStringLiteral("[9S] 6H"));
  EXPECT_EQ(UndoEntries(h), 0u);

  // A double click's first press turns a card up and the double click then plays it.
  Arrange(*game, {{column(), "[9S] [2D]"}, {game->Foundations()[0], "AD"}});
  h.DoubleClick(h.PointOnPile(column()));
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AD 2D"));
  EXPECT_EQ(Text(column()), QStringLiteral("9S"));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(column()), QStringLiteral("[9S] 2D"));
}

INSTANTIATE_TEST_SUITE_P(Games, PressTurnsEndCardTest, ::testing::Values(kNumberTen, kRankAndFile),
                         [](const auto& info) { return info.param == kNumberTen ? std::string("NumberTen") : std::string("RankAndFile"); });

// In the other games with face-down cards a press never turns one: their columns do it
// when the card is uncovered, and Emporer's press is an undo step of its own.
TEST(PressTurnsEndCardTest, MidshipmanLeavesAFaceDownEndCardDown) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kMidshipman, 12));
  auto* game = h.Game<Game>();
  StackClass* column = game->Tableau()[0];
  Arrange(*game, {{column, "[9S] [6H]"}});
  h.Click(h.PointOnCard(column->mTopCard));
  EXPECT_EQ(Text(column), QStringLiteral("[9S] [6H]"));
  EXPECT_EQ(h.Lifted(column->mTopCard), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
}

struct SpaceCase {
  const char* card;
  bool fromWaste;  // otherwise from the end of a column
  bool taken;
};

// An empty column takes a King from anywhere and any card from the waste pile; a column
// card that is no King goes back.
TEST(QuadrupleLineTest, AnEmptyColumnTakesAKingOrAWasteCard) {
  const SpaceCase cases[] = {
      {"KS", false, true}, {"QD", false, false}, {"2H", false, false},
      {"KS", true, true},  {"QD", true, true},   {"2H", true, true},
  };
  for (const SpaceCase& sc : cases) {
    SCOPED_TRACE(QStringLiteral("%1 from the %2").arg(QString::fromLatin1(sc.card), sc.fromWaste ? "waste" : "column").toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kQuadrupleLine, 3));
    auto* game = h.Game<Game>();
    StackClass* origin = sc.fromWaste ? game->Waste() : game->Tableau()[1];
    StackClass* space = game->Tableau()[6];
    Arrange(*game, {{origin, QStringLiteral("9C ") + QString::fromLatin1(sc.card)}, {game->Tableau()[5], "JH"}});
    const QString position = h.TableText();
    CardClass* card = origin->mTopCard;
    h.DragCard(card, space);
    if (sc.taken) {
      EXPECT_EQ(Text(space), QString::fromLatin1(sc.card));
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
    } else {
      EXPECT_EQ(card->GetStack(), origin);
      EXPECT_EQ(UndoEntries(h), 0u);
    }
    EXPECT_EQ(h.TableText(), position);
  }
}

// The deal leaves no foundation empty, so a double click or automatic play finds every
// card's place among the dealt Aces, the left one first where both of a suit fit.
TEST(QuadrupleLineTest, CardsGoUpOntoTheDealtAces) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kQuadrupleLine, 3));
  auto* game = h.Game<Game>();
  const auto& f = game->Foundations();
  Arrange(*game, {{f[0], "AS"}, {f[1], "AS"}, {f[2], "AH 2H"}, {f[3], "AH"}, {f[4], "AC"}, {f[5], "AC"},
                  {f[6], "AD"}, {f[7], "AD"},
                  {game->Tableau()[0], "9C 2S"}, {game->Tableau()[1], "2S"}, {game->Tableau()[2], "3H"},
                  {game->Waste(), "2H"}});
  h.DoubleClick(h.PointOnCard(game->Tableau()[0]->mBottomCard));
  EXPECT_EQ(Text(f[0]), QStringLiteral("AS 2S"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(f[1]), QStringLiteral("AS 2S"));
  EXPECT_EQ(Text(f[2]), QStringLiteral("AH 2H 3H"));
  EXPECT_EQ(Text(f[3]), QStringLiteral("AH 2H"));
  EXPECT_EQ(Moves(h), 4);
  EXPECT_EQ(UndoEntries(h), 2u);
}

}  // namespace
