#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "engine/GameTimerClass.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);
const QString kPatience = QString::fromLatin1(HarnessPatience::kName);

// Automatic play of the sorted deal flies all 52 cards home: a long animation.
class MoveYieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(kSorted, 7));
    game = h.Game<HarnessSorted>();
    ASSERT_NE(game, nullptr);
    h.Click({1, 1});  // starts the clock
    ASSERT_TRUE(game->mTimer->IsRunning());
  }

  TableHarness h;
  HarnessSorted* game = nullptr;
};

// The framework keeps the clock going and the window painted during the flight, while
// everything that would start another move inside it waits for the move to end.
TEST_F(MoveYieldTest, TheClockRunsAndNothingStartsAnotherMoveDuringAnAnimation) {
  int yields = 0;
  int refusedPresses = 0;
  const int releasesBefore = game->mMouseUps;
  h.OnYield([&] {
    ++yields;
    if (yields % 60 == 0) h.TickTimer(1);  // the game clock's timer, as the framework runs it
    EXPECT_TRUE(h.Table().IsBusy());
    if (!h.Table().Event_MouseDown(10, 10)) ++refusedPresses;
    h.Table().Event_MouseUp(10, 10);
    if (yields == 1) {
      // Commands asked for mid-flight, in this order.
      h.Table().GameAutoPlay();
      h.Table().GameUndo();
      h.Table().NewGame(kPatience, 3);
      h.Table().ChangeCardSize(1);
      h.Table().Event_Resize(640, 480);
    }
    EXPECT_EQ(h.Game(), game);
  });
  h.Table().GameAutoPlay();
  h.OnYield({});

  EXPECT_GE(yields, 52);
  EXPECT_EQ(refusedPresses, yields);
  EXPECT_EQ(game->mAutoPlayCalls, 1);
  EXPECT_EQ(game->mMouseUps, releasesBefore);
  EXPECT_TRUE(game->mWon);
  EXPECT_GT(game->mTimer->mElapsedSeconds, 0);
  EXPECT_EQ(h.Window().mTimerText, GameTimerClass::FormatTime(game->mTimer->mElapsedSeconds));

  // Once the move is done the commands run from the event loop, in order: automatic play
  // and undo on the won game do nothing, then the new deal, the card size and the size.
  EXPECT_EQ(h.Table().mCardSize, 2);
  QCoreApplication::processEvents();
  ASSERT_NE(h.Game(), nullptr);
  EXPECT_EQ(h.Game()->mName, kPatience);
  EXPECT_EQ(h.Game()->mGameNumber, 3);
  EXPECT_EQ(h.Table().mCardSize, 1);
  EXPECT_EQ(h.Table().Width(), 640);
  EXPECT_EQ(h.Table().Height(), 480);
}

// Without a test's hook the frames hand control to the real event loop: a timer that is
// due fires in the middle of the flight.
TEST_F(MoveYieldTest, AnimationFramesRunTheEventLoop) {
  bool firedMidMove = false;
  bool fired = false;
  QTimer::singleShot(0, [&] {
    fired = true;
    firedMidMove = h.Table().IsBusy() && !game->mWon;
  });
  h.Table().GameAutoPlay();
  EXPECT_TRUE(fired);
  EXPECT_TRUE(firedMidMove);
  EXPECT_TRUE(game->mWon);
}

}  // namespace
