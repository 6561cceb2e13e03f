// What every calculation game shares, over the table of games: the deal, the stock's top
// card parked on any holding pile and nowhere else, holding piles that give their cards
// only to the foundations, undo, a saved game, and the win.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

struct GameCase {
  QString name;
  std::vector<const char*> foundations;  // after the deal, left to right
  int holding;                           // piles, empty after the deal
  int stock;                             // cards, only the top one face up unless stockFaceUp
  int reserve = 0;                       // face-up cards
  bool stockFaceUp = false;
  // A holding pile's card and a stock card that fit no foundation as dealt.
  const char* stuck[2] = {"KD", "9H"};
};

const std::vector<GameCase>& Games() {
  static const std::vector<GameCase> games = {
      {"Alternate", {"AH", "AD", "KS", "KC"}, 4, 48},
      {"Calculation", {"AS", "2H", "3C", "4D"}, 4, 48},
      {"Colors", {"2S", "3H", "4C", "5D"}, 6, 48},
      {"Divorce", {"", "", "", "", "", "", "", ""}, 4, 52},
      {"Fanny", {"AS", "AS", "AH", "AH", "AC", "AC", "AD", "AD"}, 5, 84, 12},
      {"Fly", {"AS", "AS", "AH", "AH", "AC", "AC", "AD", "AD"}, 5, 83, 13},
      {"Frog", {"AS", "", "", "", "", "", "", ""}, 5, 90, 13},
      {"Lady Betty", {"", "", "", ""}, 6, 52},
      {"Missing Link", {"", "", "", ""}, 7, 51},
      {"Puss in Corner", {"AS", "AH", "AC", "AD"}, 4, 48, 0, true},
      // Every card fits one of S's foundations as dealt: its own test lays them full.
      {"S",
       {"7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS", "2S", "3S", "4S", "5S", "6S"},
       2,
       91,
       0,
       false,
       {nullptr, nullptr}},
      {"Shifting", {"", "", "", ""}, 4, 52},
      {"Sir Tommy", {"", "", "", ""}, 4, 52},
      {"Strategy", {"", "", "", ""}, 8, 52},
  };
  return games;
}

QStringList Names() {
  QStringList names;
  for (const GameCase& g : Games()) names << g.name;
  return names;
}

class CalculationFamilyTest : public CalcTest, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    for (const GameCase& g : Games())
      if (g.name == GetParam()) c = g;
    game = Deal(GetParam(), 1234);
    ASSERT_NE(game, nullptr);
  }
  GameCase c;
};

TEST_P(CalculationFamilyTest, TheDealFillsTheStockWithItsTopCardUp) {
  ASSERT_EQ(game->Foundations().size(), c.foundations.size());
  for (size_t k = 0; k < c.foundations.size(); ++k) EXPECT_EQ(Text(game->Foundations()[k]), c.foundations[k]) << k;
  ASSERT_EQ(static_cast<int>(game->Holding().size()), c.holding);
  for (const StackClass* pile : game->Holding()) EXPECT_TRUE(pile->IsEmpty());
  StackClass* stock = game->Stock();
  EXPECT_EQ(Count(stock), c.stock);
  EXPECT_EQ(stock->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(stock->GetNumCards(kFaceUp), c.stockFaceUp ? c.stock : 1);
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
  if (c.reserve) {
    EXPECT_EQ(Count(game->Reserve()), c.reserve);
    EXPECT_EQ(game->Reserve()->GetNumCards(kFaceUp), c.reserve);
  } else {
    EXPECT_EQ(game->Reserve(), nullptr);
  }
  EXPECT_EQ(Moves(), 0);

  // The deal number decides the deal.
  const QString dealt = h.TableText();
  Deal(c.name, 99);
  EXPECT_NE(h.TableText(), dealt);
  Deal(c.name, 1234);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_P(CalculationFamilyTest, TheStockCardGoesOnAnyHoldingPileAndHoldingCardsOnlyHome) {
  StackClass* stock = game->Stock();
  StackClass* empty = game->Holding()[0];
  StackClass* full = game->Holding()[1];
  Lay(*game, {{full, "KH"}}, "2C");
  const int inStock = Count(stock);
  const int score = Score();
  h.DragCard(stock->mTopCard, full);
  EXPECT_EQ(Text(full), "KH 2C");
  EXPECT_EQ(Count(stock), inStock - 1);
  EXPECT_EQ(stock->mTopCard->mFace, kFaceUp);  // the next card turns up
  EXPECT_EQ(h.Window().mStockText, QString::number(inStock - 1));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Undos(), 1u);

  const QString before = h.TableText();
  // A holding pile's top card goes nowhere but home, its covered card not at all, and
  // nothing is put on the stock.
  h.DragCard(full->mTopCard, empty);
  h.DragTo(h.PointOnCard(full->mBottomCard), h.PointOnPile(empty));
  h.DragCard(full->mTopCard, stock);
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Undos(), 1u);

  // The stock's next card goes on the empty pile; undo takes both moves back one by one.
  const QString next = TableHarness::CardName(stock->mTopCard);
  h.DragCard(stock->mTopCard, empty);
  EXPECT_EQ(Text(empty), next);
  h.Table().GameUndo();
  h.Table().GameUndo();
  // The piles are made anew by every undo.
  full = game->Holding()[1];
  stock = game->Stock();
  EXPECT_EQ(Text(full), "KH");
  EXPECT_EQ(TableHarness::CardName(stock->mTopCard), "2C");
  EXPECT_EQ(TableHarness::CardName(stock->GetPreviousCard(stock->mTopCard)),
            StockFace(*game) == kFaceDown ? "[" + next + "]" : next);
  EXPECT_EQ(h.Window().mStockText, QString::number(inStock));
  EXPECT_EQ(Moves(), 0);
}

TEST_P(CalculationFamilyTest, ASavedGameComesBackAsItWas) {
  h.DragCard(game->Stock()->mTopCard, game->Holding()[0]);
  h.DragCard(game->Stock()->mTopCard, game->Holding()[1]);
  h.Table().GameAutoPlay();
  const QString position = h.TableText();
  const QString stock = h.Window().mStockText;
  const int moves = Moves();
  game = SaveAndReload();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, stock);
  EXPECT_EQ(Moves(), moves);
}

TEST_P(CalculationFamilyTest, TheLastCardHomeWinsOnce) {
  CardClass* last = AllButOneHome(*game);
  ASSERT_NE(last, nullptr);
  int home = 0;
  for (const StackClass* f : game->Foundations()) home += Count(f);
  ASSERT_EQ(home, h.Table().mDeck->Count() - 1);
  EXPECT_FALSE(game->mWon);
  h.DoubleClick(h.PointOnCard(last));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().count("You won " + c.name + "!"), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
}

TEST_P(CalculationFamilyTest, PlayWithNothingToPlayLeavesNoUndoStep) {
  // Double clicks and automatic play that move nothing withdraw their undo entries;
  // automatic play still starts the clock.
  if (!c.stuck[0]) GTEST_SKIP() << "every card fits a foundation as dealt";
  std::vector<std::pair<StackClass*, QString>> piles;
  for (size_t k = 0; k < c.foundations.size(); ++k) piles.push_back({game->Foundations()[k], c.foundations[k]});
  piles.push_back({game->Holding()[0], c.stuck[0]});
  Lay(*game, piles, c.stuck[1]);
  const size_t undos = Undos();
  h.DoubleClick(h.PointOnPile(game->Holding()[0]));
  h.DoubleClick(h.PointOnPile(game->Stock()));
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), undos);
  EXPECT_TRUE(game->mStarted);
  EXPECT_EQ(Moves(), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, CalculationFamilyTest, ::testing::ValuesIn(Names()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           QString name = info.param;
                           return name.remove(QLatin1Char(' ')).toStdString();
                         });

}  // namespace
