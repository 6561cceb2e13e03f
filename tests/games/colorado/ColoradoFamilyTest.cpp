// What every game of the Colorado family does alike, each by its own pile table: the
// piles and the deal, the layout, and a saved game.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

using game_test::NamedCard;
using game_test::PileSpec;

// Which of the stock's cards lie face up after the deal; the deal test turns it into an expected
// face-up count.
enum StockFaces { kAllDown, kTopUp, kAllUp };

// The deal's start cards in Sly Fox and Twenty.
const std::vector<NamedCard> kAcesAndKings = {{0, 1, 4}, {1, 1, 3}, {2, 1, 1}, {3, 1, 2},
                                              {4, 13, 4}, {5, 13, 3}, {6, 13, 1}, {7, 13, 2}};

// One row per game. The tests hold no rules of their own for a game, so whatever sets one game
// apart from the others has to be stated here.
struct GameCase {
  const char* name;
  std::vector<PileSpec> piles;
  // Cards the deal puts on set piles instead of drawing them in turn, as pile index, rank and
  // suit; empty where every card is drawn in order.
  std::vector<NamedCard> named;
  // Cards left in the stock once the deal is done, out of the 104 of two decks.
  int stock;
  StockFaces stockFaces;
  bool fitsBesideTheSidebar;
};

// Texts that several rows share. They are expected word for word, so a change of wording in a game
// has to be made here too.
const char* const kUp = "Foundation: Builds upward in suit.";
const char* const kDown = "Foundation: Builds downward in suit.";
const char* const kTwoCards = "Tableau: Builds from waste pile regardless of rank, suit, or color. Holds only 2 cards.";
const char* const kWaste = "Waste: Holds cards dealt from stock.";

// The stock counts follow from the deal: Colorado deals 20 cards and keeps 104 - 20 = 84;
// Grandmother’s Patience deals 22 and one named Ace, leaving 81; Sly Fox deals 20 and eight named
// cards, leaving 76.
const GameCase kCases[] = {
    {"Colorado",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {20, "Tableau: Builds from stock regardless of rank, suit, or color.", 0, 0},
      {1, "Stock: Top card available for play.", 18, 0}},
     {},
     84,
     kTopUp,
     true},
    {"Double Line",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {20, kTwoCards, 0, 0, 0.26},
      {1, "Stock: Deals 1 card to the waste pile. No redeals.", 18, 0},
      {1, kWaste, 14, 0}},
     {},
     84,
     kAllDown,
     true},
    {"Grandfather’s Patience",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {20, kTwoCards, 0, 0, 0.26},
      {1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 17, 0},
      {1, kWaste, 14, 0}},
     {},
     84,
     kAllDown,
     true},
    {"Grandmother’s Patience",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {22, "Tableau: Builds from stock or reserve regardless of rank, suit, or color. Holds only 2 cards.", 0, 0, 0.26},
      {1, "Stock: Top card available for play.", 18, 0},
      {4, "Reserve: Can hold 1 card dealt from stock.", 16, 0}},
     {{0, 1, 4}},
     81,
     kAllUp,
     true},
    {"Royal Rendezvous",
     {{4, kUp, 1, 12},
      {4, "Foundation: Builds upward in suit by twos.", 1, 7},
      {4, "Foundation: Builds upward in suit by twos.", 2, 6},
      {4, "Foundation: Holds 1 King after a King of the same suit has been built.", 13, 1},
      {16, "Tableau: Top card available for play onto foundations.", 18, 0},
      {1, "Stock: Deals 1 card to the waste pile. No redeals.", 18, 0},
      {1, "Waste: Holds cards dealt from stock. Top card available for play.", 14, 0}},
     {{0, 1, 4}, {1, 1, 3}, {2, 1, 1}, {3, 1, 2}, {4, 1, 4}, {5, 1, 3}, {6, 1, 1}, {7, 1, 2},
      {8, 2, 4}, {9, 2, 3}, {10, 2, 1}, {11, 2, 2}},
     76,
     kAllDown,
     false},
    {"Sly Fox",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {20, "Tableau: Builds from reserve regardless of rank, suit, or color.", 0, 0},
      {20, "Reserve: Any card is available for play.", 18, 0},
      {1, "Stock: Click to deal 20 cards to the reserve. Reserve must be empty first.", 18, 0}},
     kAcesAndKings,
     76,
     kAllDown,
     true},
    {"Twenty",
     {{4, kUp, 1, 13},
      {4, kDown, 13, 13},
      {20, "Tableau: Top card available for play onto foundations.", 0, 0},
      {1, "Stock: Deals 1 card to the top of each tableau pile. No redeals.", 18, 0}},
     kAcesAndKings,
     76,
     kAllDown,
     false},
};

// GoogleTest accepts only letters, digits and underscores in a case name, so the spaces and
// apostrophes of the game names can't go in as they are.
std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return game_test::TestName(info.param.name); }

class ColoradoFamilyTest : public ::testing::TestWithParam<GameCase>, public Table {
 protected:
  // The names hold a typographic apostrophe, which takes several bytes in UTF-8; reading them as
  // Latin-1 would garble it and name no game.
  void SetUp() override { Deal(QString::fromUtf8(GetParam().name)); }
};

TEST_P(ColoradoFamilyTest, DealsItsPilesInCreationOrder) {
  const GameCase& c = GetParam();
  // Checks the piles of the deal made in SetUp; the loop below then deals afresh over it, twice.
  ExpectPiles(c.piles);
  for (int number : {1, 4242}) {
    SCOPED_TRACE("deal " + std::to_string(number));
    Deal(QString::fromUtf8(c.name), number);
    EXPECT_EQ(DealtNames(), DealFromDeck(2, number, c.named));
    for (const auto& pile : h.Table().mStacks) {
      const int up = pile->GetNumCards(kFaceUp);
      if (pile.get() != Stock()) {
        // Outside the stock no card may be face down; an empty pile passes as 0 of 0.
        EXPECT_EQ(up, Count(pile.get())) << "pile " << pile->mStackID;
      }
    }
    // For the 81 cards of Grandmother’s Patience this gives 81, for Colorado 1, for the games with
    // a closed stock 0.
    const int stockUp = c.stockFaces == kAllUp ? c.stock : c.stockFaces == kTopUp ? 1 : 0;
    EXPECT_EQ(Stock()->GetNumCards(kFaceUp), stockUp);
    // A count of one doesn't tell which card is face up, so the top card is checked by itself.
    if (c.stockFaces == kTopUp) {
      EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
    }
    ExpectFreshDeal(c.stock, 2);
    EXPECT_EQ(game->mExtraData, 0);
  }
}

TEST_P(ColoradoFamilyTest, LiesOnTheTableAtItsCardSize) {
  ExpectLiesOnTheTable(QString::fromUtf8(GetParam().name), GetParam().fitsBesideTheSidebar);
}

// Part way through, with the stock pressed and cards played, a saved game comes back as
// it was, and so does the stock's count in the status line.
TEST_P(ColoradoFamilyTest, ASavedGameComesBackAsItWas) {
  // What a press does differs by game: going by its stock text, Twenty deals 20 cards each time,
  // so three presses use 60 of its 76.
  for (int k = 0; k < 3; ++k) ClickStock();
  h.Table().GameAutoPlay();
  ExpectSavedGameComesBack();
}

// A row added to kCases gets all the tests above without further code.
INSTANTIATE_TEST_SUITE_P(Games, ColoradoFamilyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
