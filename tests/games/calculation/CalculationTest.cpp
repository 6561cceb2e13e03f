#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kCalculation = QStringLiteral("Calculation");

class CalculationTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal(kCalculation, 35); }
};

TEST_F(CalculationTest, FoundationsCountByOnesTwosThreesAndFoursWhateverTheSuit) {
  ExpectDrops(
      {
          {0, "AS", "2H", true},
          {0, "AS", "3H", false},
          {0, "AS 2C 3D 4H 5S 6C 7D 8H 9S 10C JD QH", "KC", true},
          {1, "2H", "4S", true},
          {1, "2H", "3S", false},
          {1, "2H 4C 6D 8S 10H QC", "AD", true},  // on past the King: an Ace on a Queen
          {1, "2H 4C 6D 8S 10H QC AD 3S 5H 7C 9D JS", "KH", true},
          {2, "3C 6D 9H", "QS", true},
          {2, "3C 6D 9H QS", "2D", true},
          {2, "3C 6D 9H QS 2D 5C 8H", "JD", true},
          {2, "3C 6D 9H QS 2D 5C 8H JD", "AC", true},
          {2, "3C 6D", "8C", false},
          {3, "4D 8S", "QH", true},
          {3, "4D 8S QH", "3D", true},
          {3, "4D 8S QH 3D 7C", "JC", true},
          {3, "4D 8S QH 3D 7C JC", "2S", true},
          {3, "4D 8S QH 3D 7C JC 2S 6H", "10D", true},
          {3, "4D 8S QH 3D 7C JC 2S 6H 10D", "AH", true},
          {3, "4D 8S QH 3D 7C JC 2S 6H 10D", "2H", false},
          // A complete foundation ends with its King and takes nothing more.
          {1, "2H 4C 6D 8S 10H QC AD 3S 5H 7C 9D JS KH", "2C", false},
          {2, "3C 6D 9H QS 2D 5C 8H JD AC 4S 7H 10S KD", "3S", false},
          {3, "4D 8S QH 3D 7C JC 2S 6H 10D AH 5S 9C KC", "4C", false},
      },
      35, 4);
}

TEST_F(CalculationTest, ACompleteFoundationTakesNoFourteenthCardByItselfEither) {
  Lay(*game,
      {{F(0), "AS 2C"}, {F(1), "2H 4C 6D 8S 10H QC AD 3S 5H 7C 9D JS KH"}, {F(2), "3C"}, {F(3), "4D"}, {T(0), "2S"}},
      "KC 2D");
  DoubleClick(T(0));
  DoubleClick(game->Stock());
  h.Table().GameAutoPlay();
  EXPECT_EQ(Count(F(1)), 13);
  EXPECT_EQ(Text(T(0)), "2S");
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(F(1)->IsFull());
}

TEST_F(CalculationTest, AutomaticPlayTriesTheTableauBeforeTheStockAndStartsOverAfterEachCard) {
  // The Three of hearts could go up from the stock at once, but the tableau's Two of
  // clubs goes first: then the stock's Three takes the first foundation, and the Six
  // it uncovers ... the third.
  Lay(*game, {{F(0), "AS"}, {F(1), "2H"}, {F(2), "3C"}, {F(3), "4D"}, {T(0), "KS"}, {T(1), "2C"}}, "QD 6S 3H");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2C 3H");
  EXPECT_EQ(Text(F(2)), "3C 6S");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "QD");
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(CalculationTest, EachFoundationSaysHowItCounts) {
  EXPECT_EQ(HelpOver(F(2)), "Foundation: Builds upward by threes regardless of suit: 3-6-9-Q-2-5-8-J-A-4-7-10-K");
  EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), 4);
}

// The rules texts say it: a card that fits more than one foundation goes to the first of
// them by a double click and by automatic play; only a drag puts it on another.
TEST(CalculationFamilySeveralFoundations, TheFirstFoundationThatFitsGetsTheCardButADragMayChoose) {
  const struct {
    const char* game;
    int deal;
    std::vector<const char*> foundations;  // every foundation, in order
    const char* card;                      // on the first holding pile
    const char* stockTop;                  // fits nowhere
    int first, other;                      // two foundations it fits
  } cases[] = {
      {"Calculation", 35, {"AS 2C 3D 4H 5S", "2H", "3C", "4D"}, "6H", "KC", 0, 2},
      {"S", 45, {"7S 8C 9D", "8S 9C", "9S", "10S", "JS", "QS", "KS", "AS", "2S", "3S", "4S", "5S", "6S"}, "10H", "8D", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    TableHarness h(780, 560);
    enum Way { kDoubleClick, kAutoPlay, kDrag };
    for (const Way way : {kDoubleClick, kAutoPlay, kDrag}) {
      ASSERT_TRUE(h.NewGame(QString::fromLatin1(c.game), c.deal));
      auto* game = h.Game<Game>();
      std::vector<std::pair<StackClass*, QString>> piles{{game->Holding()[0], QString::fromLatin1(c.card)}};
      for (size_t k = 0; k < c.foundations.size(); ++k)
        piles.push_back({game->Foundations()[k], QString::fromLatin1(c.foundations[k])});
      Lay(*game, piles, c.stockTop);
      StackClass* home = game->Foundations()[static_cast<size_t>(way == kDrag ? c.other : c.first)];
      if (way == kDoubleClick) h.DoubleClick(h.PointOnPile(game->Holding()[0]));
      if (way == kAutoPlay) h.Table().GameAutoPlay();
      if (way == kDrag) h.DragCard(game->Holding()[0]->mTopCard, home);
      EXPECT_EQ(TableHarness::CardName(home->mTopCard), QString::fromLatin1(c.card)) << "way " << way;
      EXPECT_TRUE(game->Holding()[0]->IsEmpty()) << "way " << way;
      h.Game()->mStarted = false;
    }
  }
}

}  // namespace
