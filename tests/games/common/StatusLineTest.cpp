#include <gtest/gtest.h>

#include <QStringList>

#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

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

std::string TestName(const ::testing::TestParamInfo<QString>& info) {
  std::string id;
  for (QChar c : info.param)
    if (c.isLetterOrNumber() && c.unicode() < 128) id += static_cast<char>(c.unicode());
  return id;
}

INSTANTIATE_TEST_SUITE_P(AllGames, StatusLineTest, ::testing::ValuesIn(RegisteredGameNames()), TestName);

}  // namespace
