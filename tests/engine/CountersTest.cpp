/*
 * Checks the text of the clock, the arithmetic of the score and the lookup of games by name, with
 * no table open. Timer and score are built bare, so their calls must work without a game behind
 * them. The factory test relies on the two games that HarnessPatience.cpp registers.
 */
#include <gtest/gtest.h>

#include "engine/GameFactory.h"
#include "engine/GameScoreClass.h"
#include "engine/GameTimerClass.h"
#include "tests/engine/HarnessPatience.h"

namespace {

TEST(GameTimerTest, TimeText) {
  // Minutes get a leading zero only behind an hour: 65 gives 1:05, while 3725 = 3600 + 2 * 60 + 5
  // gives 1:02:05.
  const std::pair<int, const char*> cases[] = {{0, "0:00"},       {59, "0:59"},      {65, "1:05"},
                                               {3599, "59:59"},   {3600, "1:00:00"}, {3725, "1:02:05"},
                                               {36000, "10:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimerClass::FormatTime(seconds), QString::fromLatin1(text));
}

TEST(GameTimerTest, PauseResumeAndRestart) {
  GameTimerClass timer;
  EXPECT_FALSE(timer.IsRunning());
  timer.Start();
  EXPECT_TRUE(timer.IsRunning());
  // Called directly in place of a tick, so two seconds pass without waiting.
  timer.Event_Action();
  timer.Event_Action();
  timer.Pause();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.mElapsedSeconds, 2);
  timer.Restart();  // back to 0, still paused
  EXPECT_EQ(timer.mElapsedSeconds, 0);
  EXPECT_FALSE(timer.IsRunning());
}

TEST(GameScoreTest, CardValueByDifficulty) {
  // Difficulties 1 to 3 are worth two points more than their number; values outside that range are
  // worth nothing.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 0}, {-1, 0}};
  for (const auto& [difficulty, points] : cases) EXPECT_EQ(GameScoreClass::CardValue(difficulty), points);
}

TEST(GameScoreTest, NoCardPointsWithoutAGame) {
  GameScoreClass score;
  score.SetScore(10);
  // The card calls leave the 10 alone, while plain amounts still count: 10 + 5 - 2 = 13.
  score.AddCard();
  score.SubtractCard();
  EXPECT_EQ(score.GetScore(), 10);
  score.AddToScore(5);
  score.SubtractFromScore(2);
  EXPECT_EQ(score.GetScore(), 13);
}

TEST(GameFactoryTest, NamesAreMatchedWithoutCase) {
  EXPECT_TRUE(IsGameRegistered(QStringLiteral("harness PATIENCE")));
  EXPECT_FALSE(IsGameRegistered(QStringLiteral("Harness")));
  EXPECT_EQ(CreateGameObjectFromName(QStringLiteral("No Such Game")), nullptr);
  EXPECT_EQ(CreateGameObjectFromName(QStringLiteral("Harness Patience")), nullptr);  // no table open
  EXPECT_TRUE(RegisteredGameNames().contains(QStringLiteral("Harness Sorted")));
}

}  // namespace
