// The ten games dealt on fixed deal numbers: what each pile holds, the stock count, the
// cards out of play and what they do to the score, and where the piles stand.
#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "engine/GameClass.h"
#include "tests/games/eightaway/EightAwayTestSupport.h"

namespace {

using eightaway::Count;

constexpr int32_t kDeal = 4242;

class EightAwayDealTest : public eightaway::EightAwayTest, public ::testing::TestWithParam<eightaway::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  const eightaway::GameCase& c = GetParam();
};

// The starting card of spades begins the first pile; every pile of the row that holds
// cards has a starting card at its bottom; nothing is face down but the stock.
TEST_P(EightAwayDealTest, TheDealPutsTheStartingCardsAtTheHeadOfTheirPiles) {
  const auto& begins = c.starter == 9 || c.starter == 7 ? game->Foundations() : game->Tableau();
  ASSERT_TRUE(begins[0]->mBottomCard);
  EXPECT_EQ(begins[0]->mBottomCard->mRank, c.starter);
  EXPECT_EQ(begins[0]->mBottomCard->mSuit, 4);
  int rowCards = 0;
  for (StackClass* pile : game->Tableau()) {
    rowCards += Count(pile);
    for (CardClass* card = pile->mBottomCard; card; card = card->mNextCard) EXPECT_EQ(card->mFace, kFaceUp);
  }
  if (c.stock) {
    // The starting card alone; the other 103 cards face down in the stock.
    EXPECT_EQ(TableHarness::PileText(Row(1)), QString(c.starter == 13 ? "KS" : "QS"));
    EXPECT_EQ(rowCards, 1);
    EXPECT_EQ(Count(game->Stock()), 103);
    EXPECT_EQ(game->Stock()->mTopCard->mFace, kFaceDown);
    EXPECT_EQ(h.Window().mStockText, "103");
    for (StackClass* pile : game->Foundations()) EXPECT_TRUE(pile->IsEmpty());
    return;
  }
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  int begun = 0;
  for (StackClass* pile : begins) begun += pile->mBottomCard && pile->mBottomCard->mRank == c.starter ? 1 : 0;
  EXPECT_EQ(begun, 8);
  for (StackClass* pile : game->Cells()) EXPECT_TRUE(pile->IsEmpty());
  int homeCards = 0;
  for (StackClass* pile : game->Foundations()) homeCards += Count(pile);
  EXPECT_EQ(rowCards + homeCards + c.setAside, 104);
}

// The deal draws the starting card of spades, then the pack in order: a starting card
// begins the next pile, any other card goes onto the pile of the starting card dealt last.
TEST(EightAwayDealOrderTest, EachCardGoesToThePileOfTheStartingCardDealtLast) {
  const char* names[] = {
      "Eight Away",
      "Royal Patience",
      "Xerxes",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(name), kDeal));
    auto* game = h.Game<EightAwayGame>();
    const int starter = QLatin1String(name) == QLatin1String("Xerxes") ? 9 : 13;
    DeckClass deck(2, 1);
    deck.Shuffle(kDeal);
    if (starter == 9)
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 8; ++rank)
          while (deck.DrawCard(rank, suit)) {
          }
    deck.DrawCard(starter, 4);
    std::vector<QStringList> expected(8);
    size_t pile = 0;
    if (starter == 13) expected[0] << "KS";  // a King heads its own pile
    while (CardClass* card = deck.DrawCard()) {
      card->mFace = kFaceUp;
      if (card->mRank == starter) {
        ++pile;
        if (starter == 13) expected[pile] << TableHarness::CardName(card);
        continue;
      }
      expected[pile] << TableHarness::CardName(card);
    }
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(TableHarness::PileText(game->Tableau()[k]), expected[k].join(' ')) << k;
  }
}

// Every pile on the table, clear of the edges, at the game's default card size on a table
// 780 pixels wide; the two games 13 card widths wide keep a margin on a narrow table.
TEST_P(EightAwayDealTest, EveryPileLiesOnTheTable) {
  TableHarness wide(780, 560);
  ASSERT_TRUE(wide.NewGame(c.name, kDeal));
  const int width = wide.Table().GetCardWidth(), height = wide.Table().GetCardHeight();
  for (const auto& pile : wide.Table().mStacks) {
    if (pile->mPosX < 0 && c.setAside) continue;  // the cards out of play
    SCOPED_TRACE(pile->mStackID);
    EXPECT_GE(pile->mPosX, 0);
    EXPECT_GE(pile->mPosY, 0);
    EXPECT_LE(pile->mPosX + width, 780);
    EXPECT_LE(pile->mPosY + height, 560);
  }
}

TEST(EightAwayLayoutTest, TheFoundationsBesideTheQueenRowStayOnANarrowTable) {
  const char* names[] = {
      "Intrigue",
      "Laggard Lady",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TableHarness h(520, 500);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(name), kDeal));
    h.Table().ChangeCardSize(2);
    auto* game = h.Game<EightAwayGame>();
    EXPECT_EQ(game->Foundations()[0]->mPosX, 5);
    EXPECT_EQ(game->Tableau()[0]->mPosX, 5 + Px(2.5 * h.Table().GetCardWidth()));
  }
}

TEST_P(EightAwayDealTest, StackIdsFollowTheOrderOfThePiles) {
  const size_t piles = static_cast<size_t>(c.homes + 8 + (c.stock ? 1 : 0) + (c.queens && c.homes == 8 ? 8 : 0) +
                                           c.reserves + (c.setAside ? 1 : 0));
  ASSERT_EQ(h.Table().mStacks.size(), piles);
  // Foundations first, then the row, then the stock.
  const int firstRow = c.homes == 16 && c.queens ? 8 : c.homes;
  EXPECT_EQ(Row(1)->mStackID, firstRow);
  if (c.stock) {
    EXPECT_EQ(game->Stock()->mStackID, firstRow + 8);
  }
  if (c.queens) {
    EXPECT_EQ(game->QueenPiles().front()->mStackID, firstRow + 8 + (c.stock ? 1 : 0));
  }
  if (c.reserves) {
    EXPECT_EQ(game->Cells().front()->mStackID, firstRow + 8);
  }
  // The rebuilt piles keep their IDs and help texts.
  const QString help = Row(1)->mHelpText;
  ASSERT_TRUE(h.Table().Restore());
  EXPECT_EQ(game->Tableau()[0]->mStackID, firstRow);
  EXPECT_EQ(game->Tableau()[0]->mHelpText, help);
}

INSTANTIATE_TEST_SUITE_P(Games, EightAwayDealTest, ::testing::ValuesIn(eightaway::kGames), eightaway::CaseName);

// The help texts of the piles, as the status line shows them.
TEST(EightAwayHelpTest, EachPileNamesItsRule) {
  struct Case {
    const char* name;
    const char* pile;
    const char* help;
  };
  const Case cases[] = {
      {"Eight Away", "F1", "Foundation: Builds upward in suit from Aces to Queens."},
      {"Eight Away", "R1", "King Row: Builds downward in suit."},
      {"Eight Away", "C1", "Reserve: Can hold 1 card."},
      {"Faerie Queen", "F1", "Foundation: Builds upward regardless of suit or color from Aces to Queens."},
      {"Faerie Queen", "R1", "King Row: Cards from stock are dealt here. Builds downward after stock is empty."},
      {"Faerie Queen", "S1", "Stock: Deals 1 card to the King row. No redeals."},
      {"Intrigue", "F1", "Foundation: Builds upward regardless of suit or color from Sixes to Jacks."},
      {"Intrigue", "F9", "Foundation: Builds downward regardless of suit or color from Fives to Kings."},
      {"Intrigue", "R1", "Queen Row: Cards from stock are dealt here. End card available for play."},
      {"Intrigue", "S1", "Stock: Deals 1 card to the Queen row. No redeals."},
      {"King and Queen", "F1", "Foundation: Builds upward regardless of suit or color from Aces to Jacks."},
      {"King and Queen", "R1", "King Row: Cards from stock are dealt here. End card available for play."},
      {"King and Queen", "Q1", "Queen Row: Play Queens here."},
      {"Laggard Lady", "F9", "Foundation: Builds downward regardless of suit or color from Fives to Kings."},
      {"Laggard Lady", "S1", "Stock: Deals 1 card to the Queen row. No redeals."},
      {"Picture Gallery", "F1", "Foundation: Builds upward in alternating color from Aces to Jacks."},
      {"Picture Gallery", "R1", "King Row: Builds upward or downward in alternating color."},
      {"Picture Gallery", "Q1", "Queen Row: Builds downward in alternating color from Queens."},
      {"Royal Patience", "R1", "King Row: Builds downward in alternating color."},
      {"Royal Patience", "C7", "Reserve: Can hold 1 card."},
      {"Salic Law", "Q8", "Queen Row: Play Queens here."},
      {"Salic Law", "S1", "Stock: Deals 1 card to the King row. No redeals."},
      {"Xerxes", "F1", "Foundation: Builds upward regardless of suit or color from Nines to Aces."},
      {"Xerxes", "R1", "Tableau: End card available for play."},
      {"Zingara", "F8", "Foundation: Builds upward regardless of suit or color from Sevens to Aces."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " " + k.pile);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(k.name), kDeal));
    EXPECT_EQ(eightaway::PileOf(h.Game<EightAwayGame>(), k.pile)->mHelpText, k.help);
  }
}

}  // namespace
