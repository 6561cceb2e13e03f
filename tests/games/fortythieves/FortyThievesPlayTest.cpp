// The stock, double clicks, automatic play, undo, saving and restoring, and the win, played
// through the table on fixed deal numbers.
#include <gtest/gtest.h>

#include "engine/GameTimerClass.h"
#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

const QString kWasteStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");
const QString kColumnsStockHelp = QStringLiteral("Stock: Thrice deals 1 card to each tableau column.");

// A test name from a game's name: its letters and digits.
std::string TestName(const QString& game) {
  std::string name;
  for (const QChar c : game)
    if (c.isLetterOrNumber() && c.unicode() < 128) name += static_cast<char>(c.unicode());
  return name;
}

class WasteStockTest : public ::testing::TestWithParam<QString> {};

// One card face up onto the waste pile per press, one move and one undo step each, until
// the stock is empty; then presses change nothing.
TEST_P(WasteStockTest, DealsOneCardAtATimeWithoutRedeal) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(GetParam(), 31));
  auto* game = h.Game<Game>();
  const QString dealt = h.TableText();
  const int cards = Count(game->Stock());
  const int score = Score(h);
  CardClass* top = game->Stock()->mTopCard;

  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(cards - 1));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h), score);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(cards));

  for (int i = 0; i < cards; ++i) h.Click(h.PointOnPile(game->Stock()));
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(Count(game->Waste()), cards);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  const size_t entries = UndoEntries(h);
  const int moves = Moves(h);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(Moves(h), moves);
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_FALSE(game->mWon);
}

INSTANTIATE_TEST_SUITE_P(Games, WasteStockTest,
                         ::testing::Values(kFortyThieves, kJosephine, kIndian, kEmporer, kClub, kDeauville, kLucas, kMaria,
                                           kMidshipman, kNapoleonsSquare, kNumberTen, kQuadrupleLine, kRankAndFile),
                         [](const auto& info) { return TestName(info.param); });

// Dieppe's stock first deals three times a card onto each column, as one move each, then
// one card at a time onto the waste pile; its help text follows the phase, also on undo.
TEST(DieppeStockTest, ThreeColumnDealsThenTheWastePile) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kDieppe, 31));
  auto* game = h.Game<Game>();
  const QPoint stock = h.PointOnPile(game->Stock());
  const int counts[] = {88, 80, 72};
  for (int deal = 1; deal <= 3; ++deal) {
    SCOPED_TRACE(deal);
    std::vector<CardClass*> next;
    for (CardClass* c = game->Stock()->mTopCard; next.size() < 8; c = game->Stock()->GetPreviousCard(c)) next.push_back(c);
    h.Click(stock);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(game->Tableau()[k]->mTopCard, next[k]);
      EXPECT_EQ(Count(game->Tableau()[k]), deal);
    }
    EXPECT_EQ(game->Waste()->GetNumCards(kAllFaces), 0);
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceUp), 0);
    EXPECT_EQ(h.Window().mStockText, QString::number(counts[deal - 1]));
    EXPECT_EQ(game->mExtraData, deal);
    EXPECT_EQ(Moves(h), deal);
    EXPECT_EQ(game->Stock()->mHelpText, deal < 3 ? kColumnsStockHelp : kWasteStockHelp);
  }
  EXPECT_EQ(h.Window().mStackText, kWasteStockHelp);  // shown at once under the pointer
  EXPECT_EQ(Score(h), -104);

  // Undoing the third deal brings back the first phase; the next press deals to the columns.
  h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(game->Stock()->mHelpText, kColumnsStockHelp);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("80"));
  h.Table().GameUndo();
  h.Table().GameUndo();
  h.Click(stock);
  h.Click(stock);
  h.Click(stock);
  EXPECT_EQ(Count(game->Tableau()[7]), 3);
  h.Click(stock);
  EXPECT_EQ(Count(game->Tableau()[7]), 3);
  EXPECT_EQ(Count(game->Waste()), 1);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("71"));
  for (int i = 0; i < 71; ++i) h.Click(stock);
  EXPECT_TRUE(game->Stock()->IsEmpty());
  const size_t entries = UndoEntries(h);
  h.Click(stock);
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(Count(game->Waste()), 72);
}

// A double click plays the top card of the pile under the pointer, even from a covered
// card's spot; with two foundations that fit, the left one gets it.
TEST(FortyThievesPlayTest, DoubleClicksPlayTheTopCard) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kFortyThieves, 5));
  auto* game = h.Game<Game>();
  Arrange(*game, {{game->Tableau()[0], "5D 2H"},
                  {game->Foundations()[1], "AH"},
                  {game->Foundations()[0], "AS 2S 3S 4S 5S 6S"},
                  {game->Foundations()[4], "AS 2S 3S 4S 5S 6S"},
                  {game->Tableau()[2], "7S"},
                  {game->Tableau()[5], "9C"},
                  {game->Waste(), "10C 3H"}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(game->Tableau()[0]->mBottomCard));
  EXPECT_EQ(Text(game->Foundations()[1]), QStringLiteral("AH 2H"));
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(Count(game->Foundations()[0]), 7);
  EXPECT_EQ(Count(game->Foundations()[4]), 6);
  h.DoubleClick(h.PointOnCard(game->Waste()->mBottomCard));
  EXPECT_EQ(Text(game->Foundations()[1]), QStringLiteral("AH 2H 3H"));
  EXPECT_EQ(Score(h), score + 15);
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 3u);

  // Nothing to play, or no column, waste or stock under the pointer: no undo step.
  const QString position = h.TableText();
  for (StackClass* pile : {game->Tableau()[5], game->Tableau()[0], game->Foundations()[0], game->Tableau()[8]})
    h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 3u);
  // On the stock each of the two presses deals.
  h.DoubleClick(h.PointOnPile(game->Stock()));
  EXPECT_EQ(UndoEntries(h), 5u);
  EXPECT_EQ(Count(game->Waste()), 3);
}

// The double click's first press turns the face-down end card up; the double click then
// plays it. The card it uncovers stays face down.
TEST(FortyThievesPlayTest, FaceDownEndsTurnUpThenPlayOnADoubleClick) {
  for (const QString& name : {kEmporer, kDeauville}) {
    SCOPED_TRACE(name.toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(name, 5));
    auto* game = h.Game<Game>();
    Arrange(*game, {{game->Tableau()[1], "[9D] [2C]"}, {game->Foundations()[2], "AC"}});
    h.DoubleClick(h.PointOnPile(game->Tableau()[1]));
    EXPECT_EQ(Text(game->Foundations()[2]), QStringLiteral("AC 2C"));
    EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("[9D]"));
    EXPECT_EQ(UndoEntries(h), 2u);
    EXPECT_EQ(Moves(h), 1);
    h.Table().GameUndo();
    EXPECT_EQ(Text(game->Tableau()[1]), QStringLiteral("[9D] 2C"));
  }
}

// Automatic play sends every playable top card up, pass after pass, as one undo step;
// it never plays a face-down card or takes one off a foundation.
TEST(FortyThievesPlayTest, AutoPlayIsOneUndoStep) {
  const std::pair<QString, int> cases[] = {{kFortyThieves, 5}, {kEmporer, 4},    {kDieppe, 3},           {kClub, 4},
                                           {kDeauville, 5},    {kLucas, 4},      {kMaria, 4},            {kMidshipman, 5},
                                           {kNapoleonsSquare, 3}, {kNumberTen, 5}, {kQuadrupleLine, 4}, {kRankAndFile, 5}};
  for (const auto& [name, points] : cases) {
    SCOPED_TRACE(name.toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(name, 9));
    auto* game = h.Game<Game>();
    Arrange(*game, {{game->Foundations()[0], "AS"},
                    {game->Foundations()[1], "AH"},
                    {game->Tableau()[0], "2S"},
                    {game->Tableau()[1], "3S"},
                    {game->Tableau()[2], "2H"},
                    {game->Tableau()[3], "[5S] [3H]"},
                    {game->Tableau()[4], "9C"},
                    {game->Waste(), "4S"}});
    const QString position = h.TableText();
    const int score = Score(h);
    EXPECT_FALSE(game->mStarted);
    h.Table().GameAutoPlay();
    EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AS 2S 3S 4S"));
    EXPECT_EQ(Text(game->Foundations()[1]), QStringLiteral("AH 2H"));
    EXPECT_EQ(Text(game->Tableau()[3]), QStringLiteral("[5S] [3H]"));
    EXPECT_EQ(Moves(h), 4);
    EXPECT_EQ(Score(h), score + 4 * points);
    EXPECT_EQ(UndoEntries(h), 1u);
    EXPECT_TRUE(game->mStarted);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Score(h), score);

    // Nothing to play: no undo step, but the game has started.
    Arrange(*game, {{game->Tableau()[0], "9C"}, {game->Foundations()[0], "AH"}});
    game->mStarted = false;
    h.Table().GameAutoPlay();
    EXPECT_EQ(UndoEntries(h), 0u);
    EXPECT_TRUE(game->mStarted);
  }
}

class SaveRestoreTest : public ::testing::TestWithParam<QString> {};

// A game saved in mid-play comes back in a new session as it was left: every card on its
// pile with its face, the stock count, moves, score and Dieppe's stock phase.
TEST_P(SaveRestoreTest, ASavedGameComesBackAsItWasLeft) {
  QTemporaryDir prefs;
  const QString name = GetParam();
  QString position, stockText, stockHelp;
  int moves = 0, score = 0, extra = 0;
  {
    TableHarness h(700, 500, prefs.path());
    ASSERT_TRUE(h.NewGame(name, 1234));
    auto* game = h.Game<Game>();
    for (int i = 0; i < 4; ++i) h.Click(h.PointOnPile(game->Stock()));
    h.Table().GameAutoPlay();
    for (StackClass* pile : game->Tableau())
      if (pile->mTopCard && pile->mTopCard->mFace == kFaceDown) h.Click(h.PointOnPile(pile));
    position = h.TableText();
    stockText = h.Window().mStockText;
    stockHelp = game->Stock()->mHelpText;
    moves = Moves(h);
    score = Score(h);
    extra = game->mExtraData;
    ASSERT_GT(moves, 0);
    h.Table().SaveGame();
  }
  TableHarness h(700, 500, prefs.path());
  h.Prefs().SetShowGameLoadedMessage(false);
  ASSERT_TRUE(h.NewGame(name, 99));
  auto* game = h.Game<Game>();
  EXPECT_EQ(game->mGameNumber, 1234);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, stockText);
  EXPECT_EQ(game->Stock()->mHelpText, stockHelp);
  EXPECT_EQ(game->mExtraData, extra);
  EXPECT_EQ(Moves(h), moves);
  EXPECT_EQ(Score(h), score);
  // Play goes on: the undo list came back too.
  h.Table().GameUndo();
  EXPECT_NE(h.TableText(), position);
}

INSTANTIATE_TEST_SUITE_P(Games, SaveRestoreTest,
                         ::testing::Values(kFortyThieves, kJosephine, kIndian, kEmporer, kDieppe, kBlockade, kClub,
                                           kDeauville, kLucas, kMaria, kMidshipman, kNapoleonsSquare, kNumberTen,
                                           kQuadrupleLine, kRankAndFile),
                         [](const auto& info) { return TestName(info.param); });

// Dieppe's stock phase comes back from a saved game on either side of the third deal.
TEST(DieppeStockTest, RestoredPhaseSetsTheStockHelp) {
  for (int deals : {1, 3}) {
    QTemporaryDir prefs;
    {
      TableHarness h(700, 500, prefs.path());
      ASSERT_TRUE(h.NewGame(kDieppe, 8));
      for (int i = 0; i < deals; ++i) h.Click(h.PointOnPile(h.Game<Game>()->Stock()));
      h.Table().SaveGame();
    }
    TableHarness h(700, 500, prefs.path());
    ASSERT_TRUE(h.NewGame(kDieppe, 0));
    EXPECT_EQ(h.Game()->mExtraData, deals);
    EXPECT_EQ(h.Game<Game>()->Stock()->mHelpText, deals < 3 ? kColumnsStockHelp : kWasteStockHelp);
  }
}

enum class Finish { Drag, DoubleClick, AutoPlay };
struct WinCase {
  const char* id;
  QString name;
  Finish finish;
};

void PrintTo(const WinCase& wc, std::ostream* os) { *os << wc.id; }

class WinTest : public ::testing::TestWithParam<WinCase> {};

// The last three Kings go up by a drag, a double click and the finishing move (the last
// from the waste pile, or a column where there is none); the win is reported and counted
// once, also when automatic play follows every release.
TEST_P(WinTest, TheLastCardHomeWinsOnce) {
  const WinCase& wc = GetParam();
  TableHarness h;
  ASSERT_TRUE(h.NewGame(wc.name, 2026));
  auto* game = h.Game<Game>();
  StackClass* last = game->Waste() ? game->Waste() : game->Tableau()[2];
  Arrange(*game, {{game->Tableau()[0], "KS"}, {game->Tableau()[1], "KH"}, {last, "KD"}}, true);
  ASSERT_EQ(Count(game->Stock()), 0);
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[4]);
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));
  EXPECT_EQ(Count(game->Foundations()[4]), 13);
  EXPECT_EQ(Count(game->Foundations()[5]), 13);
  EXPECT_FALSE(game->mWon);
  EXPECT_TRUE(h.Dialogs().empty());

  h.Prefs().SetAlwaysAutoPlay(true);
  switch (wc.finish) {
    case Finish::Drag: h.DragCard(last->mTopCard, game->Foundations()[7]); break;
    case Finish::DoubleClick: h.DoubleClick(h.PointOnPile(last)); break;
    case Finish::AutoPlay: h.Table().GameAutoPlay(); break;
  }
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Count(game->Foundations()[7]), 13);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won %1!").arg(wc.name)});
  // A won game takes no more presses.
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(game->Foundations()[7]));
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

const WinCase kWins[] = {
    {"FortyThieves", kFortyThieves, Finish::Drag},
    {"Josephine", kJosephine, Finish::DoubleClick},
    {"Indian", kIndian, Finish::AutoPlay},
    {"Emporer", kEmporer, Finish::Drag},
    {"Dieppe", kDieppe, Finish::AutoPlay},
    {"Blockade", kBlockade, Finish::Drag},
    {"Club", kClub, Finish::DoubleClick},
    {"Deauville", kDeauville, Finish::AutoPlay},
    {"Lucas", kLucas, Finish::Drag},
    {"Maria", kMaria, Finish::DoubleClick},
    {"Midshipman", kMidshipman, Finish::AutoPlay},
    {"NapoleonsSquare", kNapoleonsSquare, Finish::Drag},
    {"NumberTen", kNumberTen, Finish::DoubleClick},
    {"QuadrupleLine", kQuadrupleLine, Finish::AutoPlay},
    {"RankAndFile", kRankAndFile, Finish::Drag},
};
INSTANTIATE_TEST_SUITE_P(Games, WinTest, ::testing::ValuesIn(kWins),
                         [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.id; });

}  // namespace
