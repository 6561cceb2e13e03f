/*
 * Exercises Golf, Mini Golf and Provisional, which play seven columns onto one hole card: the
 * ranks the hole accepts, the use of the stock, the single reserve cell and the end of the game.
 * Course builds the starting position, with every unnamed card in the stock. The tests then press
 * cards, call Lay again to change single piles, and compare pile text, score, moves and undo
 * entries.
 */
#include <gtest/gtest.h>

#include "catalogue/GameDetailsClass.h"
#include "games/golf/GolfClass.h"
#include "games/golf/MiniGolfClass.h"
#include "games/golf/ProvisionalClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

class GolfCourseTest : public GolfTest {
 protected:
  // A course with the hole's top card and tableau1's cards given; the other columns hold
  // one Queen each so the game stays open.
  template <class Game>
  Game* Course(const char* name, const char* hole, const char* column1) {
    auto* game = Deal<Game>(name, 3);
    Lay(h, game->Stock(),
        {{game->Waste(), hole},
         {game->Tableau()[0], column1},
         {game->Tableau()[1], "QC"},
         {game->Tableau()[2], "QD"},
         {game->Tableau()[3], ""},
         {game->Tableau()[4], ""},
         {game->Tableau()[5], ""},
         {game->Tableau()[6], ""}});
    return game;
  }
};

// Golf does not wrap between King and Ace and lets no column card onto a King, not even the
// adjacent Queen; the other two games do wrap. Provisional lists fitting cards only, because a
// card that does not fit still moves, into the empty reserve, and would leave an undo entry.
TEST_F(GolfCourseTest, HoleRanksOfEachGame) {
  struct Case {
    const char* game;
    const char* hole;
    const char* card;
    bool played;
  } cases[] = {
      {"Golf", "AC", "2H", true},         {"Golf", "2C", "AH", true},         {"Golf", "QC", "KH", true},
      {"Golf", "AC", "KH", false},        {"Golf", "KC", "AH", false},        {"Golf", "KC", "QH", false},
      {"Golf", "5C", "5H", false},        {"Golf", "5C", "7H", false},        {"Mini Golf", "KC", "QH", true},
      {"Mini Golf", "KC", "AH", true},    {"Mini Golf", "AC", "KH", true},    {"Mini Golf", "AC", "2H", true},
      {"Mini Golf", "5C", "5H", false},   {"Mini Golf", "5C", "3H", false},   {"Provisional", "KC", "AH", true},
      {"Provisional", "7C", "8H", true},  {"Provisional", "7C", "6H", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + ": " + c.card + " on " + c.hole);
    auto* game = Course<GolfCourseGame>(c.game, c.hole, c.card);
    const int score = Score();
    Click(game->Tableau()[0]->mTopCard);
    EXPECT_EQ(Plain(game->Waste()->mTopCard), c.played ? c.card : c.hole);
    EXPECT_EQ(Undos(), c.played ? 1u : 0u);
    // The gain follows the difficulty: the 5, 4 and 3 points GolfPressSearchTest expects of these
    // games correspond to difficulties 3, 2 and 1.
    EXPECT_EQ(Score() - score, c.played ? game->mGameDetails->mDifficulty + 2 : 0);
  }
}

TEST_F(GolfCourseTest, OnlyTheEndCardOfAColumnPlays) {
  auto* game = Course<GolfClass>("Golf", "8C", "9H 4S");
  Click(game->Tableau()[0]->mBottomCard);  // the 9 would fit, but it is covered
  EXPECT_EQ(Text(game->Waste()), "8C");
  h.Click(h.PointOnPile(game->Waste()));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(GolfCourseTest, AKingOnTheHoleBlocksGolfUntilTheStockCoversIt) {
  auto* game = Course<GolfClass>("Golf", "KC", "QH");
  Click(game->Tableau()[0]->mTopCard);
  EXPECT_EQ(Count(game->Tableau()[0]), 1);
  const int score = Score();
  const int stock = Count(game->Stock());
  Click(game->Stock());  // any card goes on the King, scoring nothing
  EXPECT_EQ(Count(game->Waste()), 2);
  EXPECT_EQ(game->Waste()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 1);

  // Undo has to reverse the card's place, its face and the count shown in the window.
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Waste()), "KC");
  EXPECT_EQ(game->Stock()->mTopCard->mFace, kFaceDown);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock));

  // The empty stock takes no press and leaves no undo entry.
  Lay(h, game->Tableau()[6], {{game->Stock(), ""}});
  // There is no card to aim at, so the press goes to the pile's own position.
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(GolfCourseTest, ProvisionalParksOneCardInTheReserve) {
  auto* game = Course<ProvisionalClass>("Provisional", "8C", "5D 2H");
  const int score = Score();
  Click(game->Tableau()[0]->mTopCard);  // no fit: into the empty reserve, unscored
  EXPECT_EQ(Text(game->Cells()[0]), "2H");
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 1);
  Click(game->Tableau()[0]->mTopCard);  // the reserve is full: nothing
  EXPECT_EQ(Text(game->Tableau()[0]), "5D");
  Click(game->Cells()[0]->mTopCard);  // 2 on 8 does not fit
  EXPECT_EQ(Undos(), 1u);

  // Only the hole is changed. The undo entry for parking 2H survives, so the two undos below take
  // 2H back to the reserve and then to its column.
  Lay(h, game->Stock(), {{game->Waste(), "3C"}});
  Click(game->Cells()[0]->mTopCard);
  EXPECT_EQ(Text(game->Waste()), "3C 2H");
  EXPECT_EQ(Score(), score + 3);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Tableau()[0]), "5D 2H");
  EXPECT_TRUE(game->Cells()[0]->IsEmpty());
}

TEST_F(GolfCourseTest, TheLastColumnCardWinsWithCardsLeftInTheStock) {
  struct Case {
    const char* game;
    const char* reserve;  // Provisional's reserve, played last
  } cases[] = {{"Golf", nullptr}, {"Mini Golf", nullptr}, {"Provisional", ""}, {"Provisional", "7D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    // Provisional runs twice, so the win count is reset to let each case expect exactly one.
    h.Database().ClearStats(QString::fromUtf8(c.game));
    auto* game = Course<GolfCourseGame>(c.game, "5C", "6H");
    Lay(h, game->Stock(), {{game->Tableau()[1], ""}, {game->Tableau()[2], ""}});
    auto* prov = dynamic_cast<ProvisionalClass*>(game);
    // The reserve text is null for Golf and Mini Golf, so it is used only once the cast has found
    // a Provisional game.
    if (prov) Lay(h, game->Stock(), {{prov->Cells()[0], c.reserve}});
    ASSERT_FALSE(game->Stock()->IsEmpty());
    // 6H fits on 5C. With 7D parked, the game stays open until 7D follows onto the 6: the reserve
    // must be empty too, the stock need not be.
    Click(game->Tableau()[0]->mTopCard);
    if (prov && !prov->Cells()[0]->IsEmpty()) {
      EXPECT_FALSE(game->mWon);
      Click(prov->Cells()[0]->mTopCard);
    }
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(h.DialogMessages().last(), "You won " + mName + "!");
  }
}

}  // namespace
