/*
 * Checks how Ambrose, Triple Mulligan and Black Hole put cards on their holes and when each of
 * them is won. A test deals a game, uses Lay to put named cards where it needs them, presses cards
 * or bare pile positions, then reads piles and counters back. Lay only rearranges cards: moves and
 * score from earlier presses carry over it, and later expectations build on them.
 */
#include <gtest/gtest.h>

#include "games/golf/AmbroseClass.h"
#include "games/golf/BlackHoleClass.h"
#include "games/golf/TripleMulliganClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

class FairwayTest : public GolfTest {};

// With both holes fitting, the first takes the card; the second gets it only when the first does
// not fit. King and Ace count as neighbours, while an equal rank or a gap of two is refused.
TEST_F(FairwayTest, AmbroseTriesTheLeftHoleFirst) {
  struct Case {
    const char* hole1;
    const char* hole2;
    const char* card;
    const char* landsOn;  // "1", "2" or "" for refused
  } cases[] = {{"5C", "5D", "6H", "1"}, {"9C", "5D", "6H", "2"}, {"KC", "9D", "AH", "1"},
               {"9C", "2D", "AH", "2"}, {"7C", "9D", "7H", ""},  {"9C", "9D", "7H", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " with holes " + c.hole1 + " " + c.hole2);
    auto* game = Deal<AmbroseClass>("Ambrose", 8);
    Lay(h, game->Tableau()[7],
        {{game->Holes()[0], c.hole1}, {game->Holes()[1], c.hole2}, {game->Tableau()[0], c.card}});
    Click(game->Tableau()[0]->mTopCard);
    const QString expected = std::string(c.landsOn) == "1" ? QString("%1 %2").arg(c.hole1, c.card) : c.hole1;
    EXPECT_EQ(Text(game->Holes()[0]), expected);
    EXPECT_EQ(Count(game->Holes()[1]), std::string(c.landsOn) == "2" ? 2 : 1);
  }
}

TEST_F(FairwayTest, MulligansDealOntoTheirHoleWhateverTheRank) {
  auto* am = Deal<AmbroseClass>("Ambrose", 8);
  // All three cards are fives, which no tableau card could play on each other. The unnamed cards
  // go to the last column, so the tableau is not cleared and no win is due.
  Lay(h, am->Tableau()[7], {{am->Holes()[1], "5D"}, {am->Reserves()[1], "[5C] [5H]"}});
  const int score = Score();
  h.Click(h.PointOnCard(am->Reserves()[1]->mBottomCard));  // the lower card's edge deals the top card
  EXPECT_EQ(Text(am->Holes()[1]), "5D 5H");
  EXPECT_EQ(Text(am->Reserves()[1]), "[5C]");
  Click(am->Reserves()[1]);
  EXPECT_EQ(Text(am->Holes()[1]), "5D 5H 5C");
  // With no card left to aim at, the press goes to the pile's position and must add no undo entry.
  h.Click(QPoint(am->Reserves()[1]->mPosX, am->Reserves()[1]->mPosY));  // spent
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Score(), score);
  EXPECT_FALSE(am->mWon);
  h.Table().GameUndo();
  EXPECT_EQ(Text(am->Reserves()[1]), "[5C]");

  auto* tm = Deal<TripleMulliganClass>("Triple Mulligan", 8);
  Lay(h, tm->Tableau()[11], {{tm->Waste(), "9S"}, {tm->Reserves()[2], "9C"}});
  Click(tm->Reserves()[2]);
  EXPECT_EQ(Text(tm->Waste()), "9S 9C");
  h.Click(QPoint(tm->Reserves()[2]->mPosX, tm->Reserves()[2]->mPosY));
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(tm->Reserves()[2]), "9C");
}

TEST_F(FairwayTest, BlackHoleTakesAFansTopCardWhereverTheFanIsPressed) {
  auto* game = Deal<BlackHoleClass>("Black Hole", 8);
  Lay(h, game->Tableau()[16],
      {{game->Waste(), "AS"}, {game->Tableau()[3], "3D 3C 2H"}, {game->Tableau()[4], "AH 2S KD"}});
  Click(game->Tableau()[3]->mBottomCard);
  EXPECT_EQ(Text(game->Waste()), "AS 2H");
  // A double click is two presses, each playing the top card of the moment.
  h.DoubleClick(h.PointOnCard(game->Tableau()[3]->mBottomCard));
  // The first press puts 3C on 2H; the second finds 3D, equal in rank to 3C, and leaves it.
  EXPECT_EQ(Text(game->Waste()), "AS 2H 3C");
  Lay(h, game->Tableau()[16], {{game->Waste(), "AS"}});
  h.DoubleClick(h.PointOnCard(game->Tableau()[4]->mBottomCard));
  EXPECT_EQ(Text(game->Waste()), "AS KD");  // the 2 now under it no longer fits
  EXPECT_EQ(Moves(), 3);
  // 2H, 3C and KD at 3 points each, from a start of -52, give -43.
  EXPECT_EQ(Score(), -52 + 3 * 3);
}

TEST_F(FairwayTest, TheLastFairwayCardWins) {
  {
    auto* game = Deal<BlackHoleClass>("Black Hole", 8);
    // Every card but the King of spades on the hole, each a neighbour of the one below.
    QStringList run;
    // Twelve spades and three full suits make 51 cards. Each later suit opens with its King on the
    // Queen before it, and the run ends in QH, ready for KS.
    for (const char* suit : {"S", "C", "D", "H"}) {
      if (QString(suit) != "S") run << QString("K") + suit;
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"})
        run << QString::fromLatin1(rank) + suit;
    }
    const QByteArray hole = run.join(' ').toLatin1();
    // The list holds bare pointers into hole, so that byte array has to outlive the Lay call.
    std::vector<std::pair<StackClass*, const char*>> piles{{game->Waste(), hole.constData()}};
    for (int k = 0; k < 16; ++k) piles.emplace_back(game->Tableau()[k], "");
    Lay(h, game->Tableau()[16], piles);
    Lay(h, game->Tableau()[0], {{game->Tableau()[16], "KS"}});
    ASSERT_EQ(Count(game->Waste()), 51);
    Click(game->Tableau()[16]);
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), 1);
  }
  for (const char* name : {"Ambrose", "Triple Mulligan"}) {
    SCOPED_TRACE(name);
    auto* game = Deal<FairwayGame>(name, 8);
    std::vector<std::pair<StackClass*, const char*>> piles;
    for (StackClass* pile : game->Tableau()) piles.emplace_back(pile, "");
    piles.back().second = "JD 10H";
    // The hole follows the mulligans in stack order: 8 + 2 = 10 in Ambrose, 12 + 3 = 15 in Triple
    // Mulligan.
    StackClass* hole = h.Pile(static_cast<int>(game->Tableau().size()) + (std::string(name) == "Ambrose" ? 2 : 3));
    piles.emplace_back(hole, "9C");
    Lay(h, h.Pile(static_cast<int>(game->Tableau().size())), piles);  // the first mulligan keeps the rest
    // 10H goes on 9C, then JD on 10H. Clearing the tableau wins although the first mulligan still
    // holds cards.
    Click(game->Tableau().back()->mTopCard);
    EXPECT_FALSE(game->mWon);
    Click(game->Tableau().back()->mTopCard);
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(h.DialogMessages().last(), "You won " + mName + "!");
  }
}

}  // namespace
