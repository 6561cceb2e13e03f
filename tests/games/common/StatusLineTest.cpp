#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"
#include "windows/PlayWindow.h"
#include "windows/StatusTextLabel.h"

namespace {

// Every registered game, so a game is covered the day it lands.
class StatusLineTest : public ::testing::TestWithParam<QString> {
 protected:
  // The status line must already say what asking afresh says: the pile under the
  // pointer (with the redeals left in its text) and the stock's count.
  void ExpectUpToDate(QPoint pointer, const char* after, int pile) {
    const QString stack = h.Window().mStackText;
    const QString stock = h.Window().mStockText;
    h.Move(pointer);
    EXPECT_EQ(stack, h.Window().mStackText) << after << ", pointer on pile " << pile;
    h.Game()->SetDataAfterRestore();
    EXPECT_EQ(stock, h.Window().mStockText) << after << ", pointer on pile " << pile;
  }

  TableHarness h;
};

// A press on each pile in turn (a deal, a redeal, a turned card...), then undo; then a
// restart and a reload of the saved game, the pointer resting where it was.
TEST_P(StatusLineTest, UndoRestartAndLoadBringTheStatusLineUpToDateAtOnce) {
  const QString name = GetParam();
  ASSERT_TRUE(h.NewGame(name, 4242));
  QPoint pointer;
  int lastPile = 0;
  const int piles = static_cast<int>(h.Table().mStacks.size());
  for (int k = 0; k < piles && !h.Game()->mWon; ++k) {
    pointer = h.PointOnPile(h.Pile(k));
    lastPile = k;
    h.Move(pointer);
    h.Click(pointer);
    h.Click(pointer);
    if (h.Game()->mWon) break;
    h.Table().GameUndo();
    ExpectUpToDate(pointer, "undo", k);
  }
  if (h.Game()->mWon) return;

  h.Click(pointer);
  h.Table().GameRestart();
  ExpectUpToDate(pointer, "restart", lastPile);

  h.Click(pointer);
  h.Table().SaveGame();
  h.Game()->mStarted = false;  // leave it without being asked
  ASSERT_TRUE(h.NewGame(name, 4242));
  ExpectUpToDate(pointer, "load", lastPile);
}

// The help texts are the games' own and are shown whole: at the default window width each
// pile's help fits the status bar as the play window lays it out, beside four-digit moves,
// a score of -1040, a time past ten hours and, in a game with a stock, a three-digit stock.
TEST_P(StatusLineTest, EveryPileHelpShowsWholeOnTheStatusBarAtTheDefaultWidth) {
  ASSERT_TRUE(h.NewGame(GetParam(), 4242));
  QWidget bar;
  bar.resize(PlayWindow::kDefaultWidth, PlayWindow::kStatusBarHeight);
  StatusTextLabel label(&bar);
  label.PlaceOnBar(bar.width());
  const QFontMetrics fm(label.font());
  const QString blanks(8, QLatin1Char(' '));
  QString lead = QStringLiteral("Moves: 1040") + blanks + QStringLiteral("Score: -1040") + blanks +
                 QStringLiteral("Time: 10:00:00") + blanks;
  if (!h.Window().mStockText.isEmpty()) lead += QStringLiteral("Stock: 104") + blanks;

  for (const auto& pile : h.Table().mStacks) {
    QString help = pile->mHelpText;
    help.replace(QStringLiteral("<REDEAL_TEXT>"), QString::number(h.Game()->GetNumRedealsLeft()));
    label.SetLine(lead, help);
    const auto& a = label.Arranged();
    const std::string where = "pile " + std::to_string(pile->mStackID) + ": " + help.toStdString();
    EXPECT_TRUE(bar.rect().contains(label.geometry())) << where;
    if (!a.wrapped) {
      EXPECT_LE(fm.horizontalAdvance(lead + help), label.width()) << where;
      continue;
    }
    EXPECT_EQ(a.helpRows.join(QLatin1Char(' ')), help) << where;
    for (const QString& row : a.helpRows) EXPECT_LE(fm.horizontalAdvance(row), a.help.width()) << where;
    EXPECT_LE(a.help.right(), label.geometry().right()) << where;
    EXPECT_GE(a.help.top(), StatusTextLabel::kBandTop) << where;
    EXPECT_LE(a.help.bottom(), StatusTextLabel::kBandBottom) << where;
  }
}

std::string TestName(const ::testing::TestParamInfo<QString>& info) {
  std::string id;
  for (QChar c : info.param)
    if (c.isLetterOrNumber() && c.unicode() < 128) id += static_cast<char>(c.unicode());
  return id;
}

INSTANTIATE_TEST_SUITE_P(AllGames, StatusLineTest, ::testing::ValuesIn(RegisteredGameNames()), TestName);

}  // namespace
