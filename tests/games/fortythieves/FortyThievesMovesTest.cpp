// Lifting, dropping and scoring in the games, each rule a table of positions played
// through the table's presses, drags and releases.
#include <gtest/gtest.h>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

struct LiftCase {
  QString game;
  const char* pile;
  std::vector<int> lifted;  // per card of the pile, bottom first
};

TEST(FortyThievesMovesTest, PressesLiftByTheGamesRule) {
  const LiftCase cases[] = {
      {kFortyThieves, "9S 8H 7H", {0, 0, 1}},  // only the end card
      {kIndian, "[9S] 8H 7C", {0, 0, 1}},
      {kEmporer, "[9S] [8H] 7C", {0, 0, 1}},
      {kJosephine, "9H 8H 7H", {3, 2, 1}},  // runs in suit
      {kJosephine, "9H 8S 7S", {0, 2, 1}},
      {kJosephine, "8H 8H", {0, 1}},  // one card of each pack
      {kJosephine, "2C AC", {2, 1}},
      {kJosephine, "AC KC", {0, 1}},  // no wrap
      {kDieppe, "9S 8H 7H", {3, 2, 1}},  // runs in any suit
      {kDieppe, "9S 7S", {0, 1}},
      {kDieppe, "10D 9S 9C", {0, 0, 1}},
      {kBlockade, "9S 8S 7S", {3, 2, 1}},  // runs in suit
      {kBlockade, "9S 8S 7H", {0, 0, 1}},  // a break far above still holds the run back
      {kBlockade, "9S 8S 6S", {0, 0, 1}},
      {kClub, "[9S] 8H 7C", {0, 0, 1}},  // only the end card
      {kDeauville, "[9S] [8H] 7C", {0, 0, 1}},
      {kLucas, "9S 8S 7S", {0, 0, 1}},
      {kMaria, "9S 8H 7C 6D", {0, 0, 0, 1}},
      {kMidshipman, "[9S] [8H] 7C 6D", {0, 0, 0, 1}},  // only the end card
      {kNapoleonsSquare, "9H 8H 7H", {3, 2, 1}},  // runs in suit
      {kNapoleonsSquare, "9H 8S 7S", {0, 2, 1}},
      {kNapoleonsSquare, "8H 7H 5H", {0, 0, 1}},
      {kNumberTen, "[9S] [8H] 7C 6D", {0, 0, 2, 1}},  // face-up runs in alternating colour
      {kNumberTen, "10D 9S 8H 7C", {4, 3, 2, 1}},
      {kNumberTen, "9S 8S 7H", {0, 2, 1}},  // two of a colour
      {kNumberTen, "9S 8H 6C", {0, 0, 1}},  // a rank left out
      {kNumberTen, "8H 9S", {0, 1}},        // a rank up
      {kQuadrupleLine, "9S 8S 7S", {0, 0, 1}},  // only the end card
      {kRankAndFile, "[9S] [8H] [5D] 7C", {0, 0, 0, 1}},
      {kRankAndFile, "JC 10D 9S 8H 7C", {5, 4, 3, 2, 1}},
      {kRankAndFile, "10D 9S 8S 7H", {0, 0, 2, 1}},  // a break far above holds the run back
  };
  for (const LiftCase& lc : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(lc.game, QString::fromLatin1(lc.pile)).toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(lc.game, 1));
    auto* game = h.Game<Game>();
    StackClass* pile = game->Tableau()[2];
    Arrange(*game, {{pile, QString::fromLatin1(lc.pile)}});
    const QString position = h.TableText();
    const auto cards = TableHarness::Cards(pile);
    ASSERT_EQ(cards.size(), lc.lifted.size());
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(h.Lifted(cards[i]), lc.lifted[i]) << "card " << i;
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Moves(h), 0);
    EXPECT_EQ(UndoEntries(h), 0u);
  }
}

// A press on the waste pile takes its top card wherever it lands; foundation cards move
// only in Emporer.
TEST(FortyThievesMovesTest, WasteAndFoundationPresses) {
  {
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kFortyThieves, 1));
    auto* game = h.Game<Game>();
    Arrange(*game, {{game->Waste(), "4D 9C 2H"}, {game->Foundations()[1], "AH"}});
    EXPECT_EQ(h.Lifted(TableHarness::Cards(game->Waste())[0]), 1);
    EXPECT_EQ(h.Lifted(game->Foundations()[1]->mTopCard), 0);
  }
  for (const QString& name : {kJosephine, kEmporer}) {
    TableHarness h;
    ASSERT_TRUE(h.NewGame(name, 1));
    auto* game = h.Game<Game>();
    Arrange(*game, {{game->Waste(), "4D 9C 2H"}, {game->Foundations()[1], "AH 2H"}});
    const QPoint below = h.PointOnPile(game->Waste()) + QPoint(0, game->Waste()->mTopCard->mHeight / 2 + 4);
    h.Press(below);  // under the unfanned waste pile's one card: nothing there
    h.Drag(below + QPoint(0, 3));
    EXPECT_EQ(h.Table().mDragStack, nullptr);
    h.Release(below + QPoint(0, 3));
    EXPECT_EQ(h.Lifted(game->Foundations()[1]->mTopCard), name == kEmporer ? 1 : 0);
  }
}

struct DropCase {
  QString game;
  const char* origin;  // tableau1; the cards from `from` up are dragged
  int from;
  const char* target;  // tableau4
  bool taken;
};

TEST(FortyThievesMovesTest, ColumnsTakeCardsByTheGamesRule) {
  const DropCase cases[] = {
      {kFortyThieves, "7H", 0, "8H", true},
      {kFortyThieves, "7H", 0, "8D", false},
      {kFortyThieves, "7H", 0, "9H", false},
      {kFortyThieves, "2H", 0, "AH", false},
      {kFortyThieves, "3C 5H", 1, "", true},  // any card on an empty column
      {kFortyThieves, "KS", 0, "", true},
      {kJosephine, "5C 8H 7H", 1, "9H", true},  // the run goes whole
      {kJosephine, "5C 8H 7H", 1, "9S", false},
      {kJosephine, "5C 8H 7H", 1, "", true},
      {kJosephine, "KD QD", 0, "", true},
      {kIndian, "7H", 0, "8C", true},  // any suit but its own
      {kIndian, "7H", 0, "8D", true},
      {kIndian, "7H", 0, "8S", true},
      {kIndian, "7H", 0, "8H", false},
      {kIndian, "7H", 0, "9C", false},
      {kIndian, "QD", 0, "", true},
      {kEmporer, "7H", 0, "8C", true},  // alternating colour
      {kEmporer, "7H", 0, "8D", false},
      {kEmporer, "7H", 0, "9S", false},
      {kEmporer, "2H", 0, "AS", false},
      {kEmporer, "7H", 0, "[3D]", true},  // anything on a face-down card
      {kEmporer, "KD", 0, "[2C]", true},
      {kEmporer, "KD", 0, "", true},
      {kDieppe, "7H", 0, "8H", true},  // any suit, once the stock has dealt thrice
      {kDieppe, "7H", 0, "8C", true},
      {kDieppe, "7H", 0, "9C", false},
      {kDieppe, "9S 8H", 0, "10D", true},
      {kDieppe, "4S", 0, "", true},
      {kBlockade, "9S 8S 7S", 1, "9S", true},  // a run in suit goes whole
      {kBlockade, "9S 8S 7S", 1, "9H", false},
      {kBlockade, "9S 8S 7S", 0, "", true},
      {kBlockade, "7H", 0, "8H", true},
      {kBlockade, "7H", 0, "8D", false},
      {kBlockade, "KD", 0, "AD", false},
      {kBlockade, "2D", 0, "AD", false},  // nothing on an Ace
      {kClub, "7H", 0, "8C", true},  // alternating colour, the left columns among themselves
      {kClub, "7H", 0, "8D", false},
      {kClub, "7H", 0, "9S", false},
      {kClub, "[4C] 5D", 1, "", true},
      {kClub, "KS", 0, "QH", false},
      {kDeauville, "7H", 0, "8C", true},
      {kDeauville, "7H", 0, "8H", false},
      {kDeauville, "2H", 0, "AS", false},
      {kDeauville, "7H", 0, "[7D]", true},  // anything on a face-down card
      {kDeauville, "QC", 0, "", true},
      {kLucas, "7H", 0, "8H", true},  // in suit
      {kLucas, "7H", 0, "8D", false},
      {kLucas, "7H", 0, "9H", false},
      {kLucas, "AH", 0, "2H", true},
      {kLucas, "JD", 0, "", true},
      {kMaria, "7H", 0, "8S", true},  // alternating colour
      {kMaria, "7H", 0, "8H", false},
      {kMaria, "7H", 0, "6S", false},
      {kMaria, "AD", 0, "2C", true},
      {kMaria, "2D", 0, "", true},
      {kMidshipman, "7H", 0, "8S", true},  // alternating colour, one card at a time
      {kMidshipman, "7H", 0, "8D", false},
      {kMidshipman, "7H", 0, "9S", false},
      {kMidshipman, "KD", 0, "QS", false},
      {kMidshipman, "[4C] 7H", 1, "8C", true},  // the card under it turns up, and back down on undo
      {kMidshipman, "QD", 0, "", true},
      {kNapoleonsSquare, "5C 8H 7H", 1, "9H", true},  // the run goes whole
      {kNapoleonsSquare, "5C 8H 7H", 1, "9D", false},
      {kNapoleonsSquare, "5C 8H 7H", 1, "", true},
      {kNapoleonsSquare, "4S 3S 2S", 0, "5S", true},
      {kNapoleonsSquare, "7H", 0, "8S", false},
      {kNapoleonsSquare, "KC", 0, "AC", false},
      {kNumberTen, "[4C] 8H 7S", 1, "9C", true},  // a run in alternating colour
      {kNumberTen, "[4C] 8H 7S", 1, "9D", false},
      {kNumberTen, "[4C] 8H 7S", 2, "8D", true},
      {kNumberTen, "7H", 0, "8H", false},
      {kNumberTen, "KD QS", 0, "", true},
      {kNumberTen, "2D", 0, "", true},
      {kQuadrupleLine, "7H", 0, "8H", true},  // in suit
      {kQuadrupleLine, "7H", 0, "8D", false},
      {kQuadrupleLine, "7H", 0, "9H", false},
      {kQuadrupleLine, "KD", 0, "", true},   // a King from a column fills a space
      {kQuadrupleLine, "QD", 0, "", false},  // nothing else from a column
      {kRankAndFile, "[9S] [4C] 8H 7S", 2, "9C", true},
      {kRankAndFile, "10H 9S", 0, "JC", true},
      {kRankAndFile, "10H 9S", 0, "JD", false},
      {kRankAndFile, "7H", 0, "8H", false},
      {kRankAndFile, "AD", 0, "2C", true},
      {kRankAndFile, "KS", 0, "", true},
  };
  for (const DropCase& dc : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2 -> %3").arg(dc.game, QString::fromLatin1(dc.origin), QString::fromLatin1(dc.target)).toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(dc.game, 1));
    auto* game = h.Game<Game>();
    game->mExtraData = 3;
    StackClass* origin = game->Tableau()[0];
    StackClass* target = game->Tableau()[3];
    Arrange(*game, {{origin, QString::fromLatin1(dc.origin)}, {target, QString::fromLatin1(dc.target)}});
    const QString position = h.TableText();
    const int score = Score(h);
    CardClass* card = TableHarness::Cards(origin)[static_cast<size_t>(dc.from)];
    const int run = Count(origin) - dc.from;

    h.DragCard(card, target);
    EXPECT_EQ(Score(h), score);
    if (dc.taken) {
      EXPECT_EQ(card->GetStack(), target);
      EXPECT_EQ(Count(target), run + static_cast<int>(QString::fromLatin1(dc.target).split(' ', Qt::SkipEmptyParts).size()));
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    } else {
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(Moves(h), 0);
      EXPECT_EQ(UndoEntries(h), 0u);
    }
  }
}

// Before its third deal Dieppe's stock has the columns to itself: every drop there is
// refused, while a foundation still takes a card.
TEST(FortyThievesMovesTest, DieppeColumnsRefuseDropsUntilTheThirdDeal) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kDieppe, 1));
  auto* game = h.Game<Game>();
  for (int deals = 0; deals < 3; ++deals) {
    game->mExtraData = deals;
    Arrange(*game, {{game->Tableau()[0], "7H"}, {game->Tableau()[3], "8H"}, {game->Foundations()[0], "AS"}, {game->Tableau()[6], "2S"}});
    const QString position = h.TableText();
    h.DragCard(game->Tableau()[0]->mTopCard, game->Tableau()[3]);
    h.DragCard(game->Tableau()[0]->mTopCard, game->Tableau()[4]);
    EXPECT_EQ(h.TableText(), position) << deals;
  }
  h.DragCard(game->Tableau()[6]->mTopCard, game->Foundations()[0]);
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AS 2S"));
}

struct FoundationCase {
  const char* column;  // tableau2; its top card (or the run from `from`) is dragged
  int from;
  const char* foundation;  // foundation3
  bool taken;
};

TEST(FortyThievesMovesTest, FoundationsTakeOneCardUpInSuit) {
  const FoundationCase cases[] = {
      {"AH", 0, "", true},        {"5H", 0, "", false},     {"2C", 0, "AC", true},
      {"2C", 0, "AS", false},     {"3C", 0, "AC", false},   {"KS", 0, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", true},
      {"3C 2C", 0, "AC", false},  // a run never goes up, even when its bottom card fits
      {"3C 2C", 1, "AC", true},
  };
  for (const FoundationCase& fc : cases) {
    SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(QString::fromLatin1(fc.column), QString::fromLatin1(fc.foundation)).toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kJosephine, 1));
    auto* game = h.Game<Game>();
    Arrange(*game, {{game->Tableau()[1], QString::fromLatin1(fc.column)}, {game->Foundations()[2], QString::fromLatin1(fc.foundation)}});
    const QString position = h.TableText();
    const int score = Score(h);
    CardClass* card = TableHarness::Cards(game->Tableau()[1])[static_cast<size_t>(fc.from)];
    h.DragCard(card, game->Foundations()[2]);
    if (fc.taken) {
      EXPECT_EQ(card->GetStack(), game->Foundations()[2]);
      EXPECT_EQ(Score(h), score + 4);
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(Score(h), score);
    } else {
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(Score(h), score);
      EXPECT_EQ(UndoEntries(h), 0u);
    }
  }
}

// A card on a foundation scores by the game's difficulty; a tableau move scores nothing.
TEST(FortyThievesMovesTest, EachGameScoresByItsDifficulty) {
  const std::pair<QString, int> cases[] = {
      {kFortyThieves, 5}, {kJosephine, 4}, {kIndian, 3}, {kEmporer, 4}, {kDieppe, 3},
      {kBlockade, 3},     {kClub, 4},      {kDeauville, 5}, {kLucas, 4},  {kMaria, 4},
      {kMidshipman, 5},   {kNapoleonsSquare, 3}, {kNumberTen, 5}, {kQuadrupleLine, 4}, {kRankAndFile, 5}};
  for (const auto& [name, points] : cases) {
    SCOPED_TRACE(name.toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(name, 1));
    auto* game = h.Game<Game>();
    EXPECT_EQ(Score(h), -104);
    game->mExtraData = 3;
    Arrange(*game, {{game->Tableau()[1], "KC 2S"}, {game->Foundations()[0], "AS"}});
    h.DragCard(game->Tableau()[1]->mTopCard, game->Foundations()[0]);
    EXPECT_EQ(Score(h), -104 + points);
    h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[4]);
    EXPECT_EQ(Moves(h), 2);
    EXPECT_EQ(Score(h), -104 + points);
  }
}

// In Emporer the end card of a column turns up at a press, and a foundation card may
// come back down at the price of its points.
TEST(FortyThievesMovesTest, EmporerTurnsCardsUpAndTakesFoundationCardsBack) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kEmporer, 1));
  auto* game = h.Game<Game>();
  Arrange(*game, {{game->Tableau()[0], "[9S] [4D]"},
                  {game->Tableau()[1], "8C"},
                  {game->Tableau()[2], "[5C] 7H"},
                  {game->Foundations()[0], "AH 2H 3H 4H 5H 6H 7H"},
                  {game->Foundations()[1], "AS"}});
  const int score = Score(h);

  // A press on a covered card does nothing; a press on the face-down end card turns it up.
  h.Click(h.PointOnCard(game->Tableau()[0]->mBottomCard));
  EXPECT_EQ(UndoEntries(h), 0u);
  h.Click(h.PointOnCard(game->Tableau()[0]->mTopCard));
  EXPECT_EQ(Text(game->Tableau()[0]), QStringLiteral("[9S] 4D"));
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Moves(h), 0);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Tableau()[0]), QStringLiteral("[9S] [4D]"));
  // A contextual click does not turn it.
  h.RightClick(h.PointOnCard(game->Tableau()[0]->mTopCard));
  EXPECT_EQ(Text(game->Tableau()[0]), QStringLiteral("[9S] [4D]"));
  EXPECT_EQ(UndoEntries(h), 0u);

  // A foundation card back onto a column costs its points; between foundations it is a
  // move that scores nothing; back on its own foundation it is a move again.
  h.DragCard(game->Foundations()[0]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("8C 7H"));
  EXPECT_EQ(Score(h), score - 4);
  h.DragCard(game->Foundations()[1]->mTopCard, game->Foundations()[4]);
  EXPECT_EQ(Text(game->Foundations()[4]), QStringLiteral("AS"));
  EXPECT_EQ(Score(h), score - 4);
  const QPoint onFoundation = h.PointOnPile(game->Foundations()[0]);
  h.DragTo(onFoundation, onFoundation + QPoint(4, 4));
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AH 2H 3H 4H 5H 6H"));
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 3u);

  // A card taken off a column leaves the face-down card under it face down.
  h.DragCard(game->Tableau()[2]->mTopCard, game->Foundations()[0]);
  EXPECT_EQ(Text(game->Tableau()[2]), QStringLiteral("[5C]"));
  EXPECT_EQ(Score(h), score);
  // A column card dropped back on its own column is refused.
  const size_t entries = UndoEntries(h);
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("8C 7H"));
  EXPECT_EQ(UndoEntries(h), entries);
}

// Indian's columns turn their uncovered face-down card up, and undo lays it down again.
TEST(FortyThievesMovesTest, IndianTurnsUpAnUncoveredCard) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kIndian, 1));
  auto* game = h.Game<Game>();
  Arrange(*game, {{game->Tableau()[0], "[9S] 2H"}, {game->Foundations()[3], "AH"}, {game->Tableau()[1], "[4C] 7H"}, {game->Tableau()[4], "8S"}});
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[3]);
  EXPECT_EQ(Text(game->Tableau()[0]), QStringLiteral("9S"));
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));  // nothing to play: stays as it is
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[4]);
  EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("4C"));
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Tableau()[0]), QStringLiteral("[9S] 2H"));
  EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("[4C] 7H"));
}

}  // namespace
