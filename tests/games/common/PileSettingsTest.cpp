// The settings of every pile of games whose piles never hold a face-down card, or whose
// family base sets a pile up differently from them: the empty picture, the help text, the
// fan, automatic turning and the full-pile marker, by stack ID, straight after the deal.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

namespace {

// `count` piles from stack ID `first` on, set up alike.
struct Row {
  // Rows of one game must follow on without a gap: each `first` equals the previous row's `first +
  // count`, and the first row starts at 0. The test stops if they don't.
  int first;
  int count;
  int placeholder;
  // Compared with the pile's raw text, so a token such as <REDEAL_TEXT> is written here
  // unreplaced, not as the number a player sees.
  const char* help;
  Fan fan;
  bool autoFlip;
  // 13 for the foundations in this table, 0 for every other pile.
  int full;
};
struct GameRows {
  const char* game;
  std::vector<Row> rows;  // every pile of the game, in stack ID order
};

const char* const kFoundation = "Foundation: Builds upward in suit.";
const char* const kAlternate = "Tableau: Builds downward in alternating color.";
const char* const kAnyReserve = "Reserve: Any card is available for play.";
// Only the face-up step down the screen is named; a column that also spaces its face-down cards,
// as in Seven Devils, spells out its own fan.
constexpr Fan kColumn{.upY = 0.26};

const std::vector<GameRows> kGames = {
    {"Stacker",
     {{0, 4, 1, kFoundation, kSquared, false, 13},
      {4, 8, 0, kAlternate, kColumn, false, 0},
      {12, 1, 16, "Stacker: Builds regardless of rank or suit. Holds up to 8 cards.", kColumn, false, 0}}},
    {"Curds and Whey", {{0, 13, 13, "Tableau: Builds in same rank or downward in suit.", kColumn, false, 0}}},
    {"Mrs. Mop",
     {{0, 13, 0, "Tableau: Builds downward regardless of suit or color.", kColumn, false, 0},
      {13, 1, 14, "Waste: Holds discarded in-suit sequences from Kings down to Aces.", kSquared, false, 0}}},
    {"Seven Devils",
     {{0, 8, 1, kFoundation, kSquared, false, 13},
      {8, 7, 0, kAlternate, {.upY = 0.26, .downY = 0.07}, true, 0},
      {15, 1, 18, "Reserve: Top card available for play onto foundations only.", {.upY = 0.2}, false, 0},
      {16, 1, 18, "Stock: Deals 1 card to the waste pile. No redeals.", kSquared, false, 0},
      {17, 1, 14, "Waste: Holds cards dealt from stock.", kSquared, false, 0}}},
    {"Puss in Corner",
     {{0, 4, 1, "Foundation: Builds upward in the same color.", kSquared, false, 13},
      {4, 4, 0, "Waste: Holds cards played from stock.", kSquared, false, 0},
      {8, 1, 17, "Stock: Top card available for play. <REDEAL_TEXT> of 1 redeals left.", kSquared, false, 0}}},
    {"Raglan",
     {{0, 4, 1, kFoundation, kSquared, false, 13},
      {4, 9, 0, kAlternate, kColumn, false, 0},
      {13, 6, 18, kAnyReserve, kSquared, false, 0}}},
    {"King Albert",
     {{0, 4, 1, kFoundation, kSquared, false, 13},
      {4, 9, 0, kAlternate, kColumn, false, 0},
      {13, 7, 18, kAnyReserve, kSquared, false, 0}}},
};

TEST(PileSettingsTest, EveryPileAsItsGameSetsItUp) {
  for (const GameRows& g : kGames) {
    SCOPED_TRACE(g.game);
    TableHarness h(1000, 700);
    // An ASSERT leaves the whole test, so a game that fails to start also keeps the games after it
    // from being checked.
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(g.game), 1));
    int next = 0;
    for (const Row& row : g.rows) {
      // Checks the table itself: a gap or an overlap between rows would leave a pile unchecked or
      // check it twice.
      ASSERT_EQ(row.first, next);
      for (int id = row.first; id < row.first + row.count; ++id) {
        SCOPED_TRACE(::testing::Message() << "stack " << id);
        const StackClass* pile = h.Pile(id);
        // Must stop here on null, since the checks below read through the pointer.
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(TableHarness::PlaceholderShown(pile), row.placeholder);
        // Converting to std::string makes this compare the characters, not addresses.
        EXPECT_EQ(pile->mHelpText.toStdString(), row.help);
        EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceX, row.fan.upX);
        EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceY, row.fan.upY);
        EXPECT_DOUBLE_EQ(pile->mFaceDownDisplaceX, row.fan.downX);
        EXPECT_DOUBLE_EQ(pile->mFaceDownDisplaceY, row.fan.downY);
        EXPECT_EQ(pile->mAutoFlip, row.autoFlip);
        EXPECT_EQ(pile->mFullNumCards, row.full);
      }
      next = row.first + row.count;
    }
    // By now `next` is one past the last listed ID. Stacker's rows cover 4 + 8 + 1 = 13 piles, IDs
    // 0 to 12, so pile 13 must not exist. Without this check a pile added to a game would go
    // unnoticed.
    EXPECT_EQ(h.Pile(next), nullptr) << "a pile more than the table names";
  }
}

}  // namespace
