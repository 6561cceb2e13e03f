// What every game of the Windmill family does alike, each by its own pile table: the
// piles and the deal, the layout, the stock's single deals, and a saved game.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "cards/DeckClass.h"
#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

using game_test::NamedCard;
using game_test::PileSpec;

struct GameCase {
  const char* name;
  int decks;
  std::vector<PileSpec> piles;
  std::vector<NamedCard> named;
  bool searchesSuits;  // Corners: a heart, a spade, a club and a diamond, the deck read as a queue
  int stock;
  int redealsLeft;
  int extraData;
  bool fitsBesideTheSidebar;
};

const char* const kNoRedeals = "Stock: Deals 1 card to the waste pile. No redeals.";
const char* const kWaste = "Waste: Holds cards dealt from stock.";
const char* const kWasteTop = "Waste: Holds cards dealt from stock. Top card available for play.";
const char* const kOneCard = "Tableau: No building. Holds one card.";
const char* const kToQueen = "Foundation: Builds upward in suit to Queen.";

const GameCase kCases[] = {
    {"Corners",
     1,
     {{4, "Foundation: Builds upward in suit.", 0, 13},
      {5, "Tableau: Holds 1 card.", 0, 0},
      {1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left.", 17, 0},
      {1, kWasteTop, 14, 0}},
     {},
     true,
     43,
     2,
     0,
     true},
    {"Emporer of Germany",
     1,
     {{1, "Emporer: No building. Not available for play.", 13, 0},
      {1, kToQueen, 13, 12},
      {3, kToQueen, 13, 13},
      {4, "Tableau: Builds downward regardless of suit or color.", 0, 0},
      {1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 17, 0},
      {1, kWasteTop, 14, 0}},
     {{0, 13, 3}, {1, 1, 3}, {2, 13, 4}, {3, 13, 1}, {4, 13, 2}},
     false,
     43,
     1,
     0,
     true},
    {"Frayed Carpet",
     1,
     {{4, "Foundation: Builds upward in suit.", 1, 13},
      {16, "Tableau: Cards are available for play onto foundations.", 0, 0},
      {1, kNoRedeals, 18, 0},
      {1, kWaste, 14, 0}},
     {{0, 1, 4}, {1, 1, 3}, {2, 1, 1}, {3, 1, 2}},
     false,
     32,
     0,
     0,
     true},
    {"Kingdom",
     2,
     {{8, "Foundation: Builds upward regardless of suit or color.", 1, 13},
      {8, kOneCard, 0, 0},
      {1, kNoRedeals, 18, 0},
      {1, kWasteTop, 14, 0}},
     {{0, 1, 4}},
     false,
     95,
     0,
     0,
     true},
    {"Odd and Even",
     2,
     {{4, "Foundation: Builds upward in suit by twos.", 1, 13},
      {4, "Foundation: Builds upward in suit by twos.", 2, 13},
      {9, kOneCard, 0, 0},
      {1, "Stock: Deals 1 card to the waste pile. 1 redeal.", 17, 0},
      {1, kWaste, 14, 0}},
     {},
     false,
     95,
     1,
     0,
     true},
    {"Propeller",
     1,
     {{4, "Foundation: Builds upward regardless of suit or color.", 2, 12},
      {8, kOneCard, 0, 0},
      {1, "Hub: No building. Holds Aces dealt when game starts.", 1, 0},
      {1, kNoRedeals, 18, 0},
      {1, kWaste, 14, 0}},
     {{12, 1, 2}, {12, 1, 1}, {12, 1, 3}, {12, 1, 4}},
     false,
     40,
     0,
     0,
     true},
    {"Sultan of Turkey",
     2,
     {{1, "Sultan: No building. Not available for play.", 13, 13},
      {6, kToQueen, 13, 13},
      {1, kToQueen, 1, 12},
      {1, kToQueen, 13, 13},
      {8, kOneCard, 0, 0},
      {1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left.", 17, 0},
      {1, kWasteTop, 14, 0}},
     {{0, 13, 3}, {1, 13, 4}, {2, 13, 3}, {3, 13, 4}, {4, 13, 2}, {5, 13, 2}, {6, 13, 1}, {7, 1, 3}, {8, 13, 1}},
     false,
     87,
     2,
     0,
     true},
    {"Windmill",
     2,
     {{4, "Foundation: Builds downward regardless of suit or color.", 13, 13},
      {8, kOneCard, 0, 0},
      {1, "Hub: Builds upward regardless of suit or color until it contains 52 cards.", 1, 52},
      {1, kNoRedeals, 18, 0},
      {1, kWaste, 14, 0}},
     {{12, 1, 4}},
     false,
     95,
     0,
     -1,
     true},
};

std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return game_test::TestName(info.param.name); }

class WindmillFamilyTest : public ::testing::TestWithParam<GameCase>, public Table {
 protected:
  void SetUp() override { Deal(QString::fromUtf8(GetParam().name)); }

  // Corners begins its foundations with the first heart, spade, club and diamond, in
  // turn, the deck read as a queue.
  static void SearchSuits(DeckClass& deck, std::vector<QStringList>& piles) {
    int k = 0;
    for (int suit : {3, 4, 1, 2}) {
      CardClass* card = deck.DrawCard();
      while (card->mSuit != suit) {
        deck.PutCardOnBottom(card);
        card = deck.DrawCard();
      }
      piles[static_cast<size_t>(k++)] << TableHarness::CardName(card).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    }
  }
};

TEST_P(WindmillFamilyTest, DealsItsPilesInCreationOrder) {
  const GameCase& c = GetParam();
  ExpectPiles(c.piles);
  for (int number : {1, 4242}) {
    SCOPED_TRACE("deal " + std::to_string(number));
    Deal(QString::fromUtf8(c.name), number);
    EXPECT_EQ(DealtNames(), DealFromDeck(c.decks, number, c.named, c.searchesSuits ? SearchSuits : nullptr));
    // Only the stock lies face down; no pile turns its cards up.
    for (const auto& pile : h.Table().mStacks) {
      EXPECT_EQ(pile->GetNumCards(kFaceDown), pile.get() == Stock() ? Count(pile.get()) : 0) << pile->mStackID;
      EXPECT_FALSE(pile->mAutoFlip);
    }
    ExpectFreshDeal(c.stock, c.decks);
    EXPECT_TRUE(Waste()->IsEmpty());
    EXPECT_EQ(game->GetNumRedealsLeft(), c.redealsLeft);
    EXPECT_EQ(game->mExtraData, c.extraData);
  }
}

// At the catalogue's card size every pile lies whole on the table of a new play window;
// some games also fit beside the open rules sidebar.
TEST_P(WindmillFamilyTest, LiesOnTheTableAtItsCardSize) {
  ExpectLiesOnTheTable(QString::fromUtf8(GetParam().name), GetParam().fitsBesideTheSidebar);
}

// A press on the stock turns its top card face up onto the waste pile: one move and one
// undo step, no points; undo puts it back face down.
TEST_P(WindmillFamilyTest, TheStockDealsOneCardAtATime) {
  const QString dealt = h.TableText();
  CardClass* top = Stock()->mTopCard;
  ClickStock();
  EXPECT_EQ(Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(Count(Stock()), GetParam().stock - 1);
  EXPECT_EQ(h.Window().mStockText, QString::number(GetParam().stock - 1));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Score(), -52 * GetParam().decks);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(top->mFace, kFaceDown);
  EXPECT_EQ(h.Window().mStockText, QString::number(GetParam().stock));
}

TEST_P(WindmillFamilyTest, TheStockTellsItsRedealsLeft) {
  QString help = QString::fromUtf8(GetParam().piles[GetParam().piles.size() - 2].help);
  help.replace(QStringLiteral("<REDEAL_TEXT>"), QString::number(GetParam().redealsLeft));
  EXPECT_EQ(HelpOver(Stock()), help);
}

// Part way through, with cards dealt and played, a saved game comes back as it was.
TEST_P(WindmillFamilyTest, ASavedGameComesBackAsItWas) {
  for (int k = 0; k < 5; ++k) ClickStock();
  h.Table().GameAutoPlay();
  ExpectSavedGameComesBack();
}

INSTANTIATE_TEST_SUITE_P(Games, WindmillFamilyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
