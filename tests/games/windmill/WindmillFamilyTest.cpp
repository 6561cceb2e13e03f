// What every game of the Windmill family does alike, each by its own pile table: the
// piles and the deal, the layout, the stock's single deals, and a saved game.
#include <gtest/gtest.h>

#include <QStringList>
#include <cctype>
#include <string>
#include <vector>

#include "cards/DeckClass.h"
#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

// One row of a game's pile table: `count` piles alike.
struct Row {
  int count;
  const char* help;
  int placeholder;
  int full;
};
// A card the deal takes out of the deck by name, onto the pile with that stack ID.
struct Named {
  int pile;
  int rank;
  int suit;
};
struct GameCase {
  const char* name;
  int decks;
  std::vector<Row> piles;
  std::vector<Named> named;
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
};

std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) {
  std::string id;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) id += *c;
  return id;
}

QString Name(const CardClass* card) {
  CardClass copy(card->mRank, card->mSuit, 1);
  copy.mFace = kFaceUp;
  return TableHarness::CardName(&copy);
}

class WindmillFamilyTest : public ::testing::TestWithParam<GameCase>, public Table {
 protected:
  void SetUp() override { Deal(QString::fromUtf8(GetParam().name)); }

  // Every pile's cards, faces left out, as the deck shuffled by the deal number deals
  // them: the named cards, the first card of each suit in turn for Corners, one card to
  // each tableau pile, the rest to the stock.
  QStringList ExpectedDeal(int number) {
    const GameCase& c = GetParam();
    DeckClass deck(c.decks, 1);
    deck.Shuffle(number);
    std::vector<QStringList> piles(h.Table().mStacks.size());
    for (const Named& n : c.named) piles[static_cast<size_t>(n.pile)] << Name(deck.DrawCard(n.rank, n.suit));
    if (c.searchesSuits) {
      int k = 0;
      for (int suit : {3, 4, 1, 2}) {
        CardClass* card = deck.DrawCard();
        while (card->mSuit != suit) {
          deck.PutCardOnBottom(card);
          card = deck.DrawCard();
        }
        piles[static_cast<size_t>(k++)] << Name(card);
      }
    }
    for (const StackClass* pile : game->Tableau()) piles[static_cast<size_t>(pile->mStackID)] << Name(deck.DrawCard());
    while (CardClass* card = deck.DrawCard()) piles[static_cast<size_t>(Stock()->mStackID)] << Name(card);
    QStringList texts;
    for (const QStringList& pile : piles) texts << pile.join(QLatin1Char(' '));
    return texts;
  }
};

TEST_P(WindmillFamilyTest, DealsItsPilesInCreationOrder) {
  const GameCase& c = GetParam();
  const auto& stacks = h.Table().mStacks;
  size_t id = 0;
  for (const Row& row : c.piles)
    for (int k = 0; k < row.count; ++k, ++id) {
      SCOPED_TRACE("pile " + std::to_string(id));
      ASSERT_LT(id, stacks.size());
      const StackClass* pile = stacks[id].get();
      EXPECT_EQ(pile->mStackID, static_cast<int>(id));
      EXPECT_EQ(pile->mHelpText, QString::fromUtf8(row.help));
      EXPECT_EQ(TableHarness::PlaceholderShown(pile), row.placeholder);
      EXPECT_EQ(pile->mFullNumCards, row.full);
      EXPECT_EQ(pile->mFaceUpDisplaceY, 0.0);
      EXPECT_FALSE(pile->mAutoFlip);
    }
  EXPECT_EQ(stacks.size(), id);

  for (int number : {1, 4242}) {
    SCOPED_TRACE("deal " + std::to_string(number));
    Deal(QString::fromUtf8(c.name), number);
    QStringList dealt;
    for (const auto& pile : h.Table().mStacks) {
      dealt << Text(pile.get()).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
      // Only the stock lies face down.
      const int faceDown = pile->GetNumCards(kFaceDown);
      EXPECT_EQ(faceDown, pile.get() == Stock() ? Count(pile.get()) : 0) << "pile " << pile->mStackID;
    }
    EXPECT_EQ(dealt, ExpectedDeal(number));
    EXPECT_EQ(Count(Stock()), c.stock);
    EXPECT_TRUE(Waste()->IsEmpty());
    for (const StackClass* pile : game->Tableau()) EXPECT_EQ(Count(pile), 1);
    EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
    EXPECT_EQ(game->GetNumRedealsLeft(), c.redealsLeft);
    EXPECT_EQ(game->mExtraData, c.extraData);
    EXPECT_EQ(Score(), -52 * c.decks);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Undos(), 0u);
  }
}

// At the catalogue's card size every pile lies whole on the table of a new play window;
// some games also fit beside the open rules sidebar.
TEST_P(WindmillFamilyTest, LiesOnTheTableAtItsCardSize) {
  const GameCase& c = GetParam();
  for (int width : {780, 520}) {
    SCOPED_TRACE("table width " + std::to_string(width));
    TableHarness table(width, 490);
    ASSERT_TRUE(table.NewGame(QString::fromUtf8(c.name), 1));
    const int cw = table.Table().GetCardWidth(), ch = table.Table().GetCardHeight();
    bool fits = true;
    for (const auto& pile : table.Table().mStacks) {
      EXPECT_GE(pile->mPosX, 5);
      EXPECT_GE(pile->mPosY, 5);
      fits = fits && pile->mPosX + cw <= width && pile->mPosY + ch <= 490;
    }
    EXPECT_EQ(fits, width == 780 || c.fitsBesideTheSidebar);
  }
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
  const QString stock = h.Window().mStockText;
  h.Window().mStockText.clear();
  h.ExpectSavedGameRestores();
  EXPECT_EQ(h.Window().mStockText, stock);
}

INSTANTIATE_TEST_SUITE_P(Games, WindmillFamilyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
