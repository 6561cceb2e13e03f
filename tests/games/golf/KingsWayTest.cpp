/*
 * Plays King’s Way through the table with presses and checks pile texts, score, moves, undo steps
 * and messages. The fixture starts deal 21; a test then lays the cards it needs by hand and
 * presses piles or cards. Laying takes the first matching copy from wherever it lies, so piles not
 * named can lose cards.
 */
#include <gtest/gtest.h>

#include "games/golf/KingsWayClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

const QString kRedealUsed = "The stock can only be redealt once.";
const QString kNoAces = "No Aces in reserve.";

class KingsWayTest : public GolfTest {
 protected:
  void SetUp() override { game = Deal<KingsWayClass>("King’s Way", 21); }
  // Every column down to its King but the first, which holds `column1` over its King.
  void Columns(const char* column1) {
    // The seven fixed Kings leave one King of the two decks, a spade, so column1 starts with KS.
    Lay(h, game->OutOfPlay(),
        {{game->Tableau()[0], column1}, {game->Tableau()[1], "KH"}, {game->Tableau()[2], "KC"},
         {game->Tableau()[3], "KD"}, {game->Tableau()[4], "KS"}, {game->Tableau()[5], "KH"},
         {game->Tableau()[6], "KC"}, {game->Tableau()[7], "KD"}});
  }
  // The pointer visits the last column first, so it enters the stock afresh even when a click has
  // just left it there.
  QString StatusOverStock() {
    h.Move(h.PointOnPile(game->Tableau()[7]));
    h.Move(QPoint(game->Stock()->mPosX + 2, game->Stock()->mPosY + 2));
    return h.Window().mStackText;
  }
  KingsWayClass* game = nullptr;
};

// 6S and 8C both go on 7H: neighbouring ranks, opposite colours. 6D fails on colour, 10C on QD on
// distance, and a King is refused even on an Ace.
TEST_F(KingsWayTest, ColumnsPlayOntoTheWastePileInTheOtherColour) {
  struct Case {
    const char* waste;
    const char* card;
    bool played;
  } cases[] = {{"7H", "6S", true}, {"7H", "8C", true}, {"7H", "6D", false}, {"7H", "8H", false},
               {"7H", "7S", false}, {"AD", "2C", true}, {"2D", "AS", true},  {"QD", "JC", true},
               {"QD", "10C", false}, {"AD", "KS", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.waste);
    game = Deal<KingsWayClass>("King’s Way", 21);
    Columns((std::string("KS [9D] ") + c.card).c_str());
    Lay(h, game->OutOfPlay(), {{game->Waste(), c.waste}});
    // Read after the cards are laid, so the difference below belongs to the press alone.
    const int score = Score();
    Click(game->Tableau()[0]->mTopCard);
    EXPECT_EQ(Plain(game->Waste()->mTopCard), c.played ? c.card : c.waste);
    EXPECT_EQ(Score() - score, c.played ? 4 : 0);
    if (!c.played) continue;
    // The face-down card turns up and plays in its turn; the King never moves.
    EXPECT_EQ(game->Tableau()[0]->mTopCard->mFace, kFaceUp);
    // A black 10 replaces the waste card, so the red 9 just turned up has a place to go whichever
    // case was played.
    Lay(h, game->OutOfPlay(), {{game->Waste(), "10S"}});
    Click(game->Tableau()[0]->mTopCard);
    EXPECT_EQ(Text(game->Tableau()[0]), "KS");
    Click(game->Tableau()[0]->mTopCard);
    EXPECT_EQ(Text(game->Waste()), "10S 9D");
  }
}

TEST_F(KingsWayTest, AcesGoAsideAndComeBackOntoATwoOfTheOtherColour) {
  // The 4H keeps a card above the Kings; with none left the game would be won.
  Columns("KS 4H");
  Lay(h, game->OutOfPlay(), {{game->Waste(), "2D AS"}, {game->Reserves()[0], "AC"}});
  Click(game->Waste());
  EXPECT_EQ(Text(game->Reserves()[1]), "AS");  // the first empty reserve
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -104);
  Click(game->Reserves()[1]);  // back onto the red Two
  EXPECT_EQ(Text(game->Waste()), "2D AS");
  Click(game->Waste());
  Lay(h, game->OutOfPlay(), {{game->Waste(), "2S"}});
  const size_t undos = Undos();
  Click(game->Reserves()[0]);  // black Ace on a black Two
  Click(game->Waste());  // not an Ace
  EXPECT_EQ(Undos(), undos);
}

TEST_F(KingsWayTest, TheStockTurnsCardsWithoutCountingThem) {
  const QString top = Plain(game->Stock()->mTopCard);
  Click(game->Stock());
  EXPECT_EQ(Plain(game->Waste()->mTopCard), top);
  EXPECT_EQ(h.Window().mStockText, "54");
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(StatusOverStock(), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
}

TEST_F(KingsWayTest, TheRedealKeepsOneLowWasteCardPerReservedAce) {
  // Cards set aside here go under the last column, leaving the out-of-play pile empty.
  // The redeal is refused while no Ace lies in reserve.
  Lay(h, game->Tableau()[7], {{game->Stock(), ""}, {game->Waste(), "3C 4D 5S 6H 7C"}});
  Click(game->Stock());
  EXPECT_EQ(h.DialogMessages(), QStringList{kNoAces});
  EXPECT_EQ(Undos(), 0u);

  // The Aces lie in reserves 0 and 3, not side by side, and both count. They keep two of the five
  // waste cards, 3C and 4D, so 5 - 2 = 3 go out of play.
  Lay(h, game->Tableau()[7], {{game->Reserves()[0], "AC"}, {game->Reserves()[3], "AH"}});
  const int outOfPlay = Count(game->OutOfPlay());
  Click(game->Stock());
  EXPECT_EQ(Text(game->Stock()), "[3C] [4D]");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(Count(game->OutOfPlay()), outOfPlay + 3);
  EXPECT_EQ(Moves(), 1);
  // The redeals used are counted here; the stock's placeholder goes from 17 to 18 with the last
  // one.
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(h.Window().mStockText, "2");
  EXPECT_EQ(StatusOverStock(), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");
  Click(game->Stock());
  EXPECT_EQ(Text(game->Waste()), "4D");  // the second lowest comes first

  // A saved game keeps the redeal used; undo past the redeal gives it back.
  h.Prefs().SetShowGameLoadedMessage(false);
  const QString position = h.TableText();
  h.Table().SaveGame();
  // Deal 99 is asked for, but the saved position comes up instead, with its undo steps.
  game = Deal<KingsWayClass>("King’s Way", 99);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  // The first undo takes back only the card turned from the stock, so the redeal stays used; the
  // second takes back the redeal itself.
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Waste()), "3C 4D 5S 6H 7C");
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(Count(game->OutOfPlay()), outOfPlay);
}

TEST_F(KingsWayTest, TheEmptyStockAfterTheRedealOnlyTellsSo) {
  // One Ace keeps one card, 3C; the second press turns it, leaving the stock empty and the redeal
  // used.
  Lay(h, game->Tableau()[7], {{game->Stock(), ""}, {game->Waste(), "3C 4D"}, {game->Reserves()[0], "AC"}});
  Click(game->Stock());
  Click(game->Stock());
  ASSERT_TRUE(game->Stock()->IsEmpty());
  const size_t undos = Undos();
  const QString before = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.DialogMessages().last(), kRedealUsed);
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Undos(), undos);
  // With the waste pile empty as well there is nothing to say.
  Lay(h, game->Tableau()[7], {{game->Waste(), ""}});
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  // Still the one message from the press before.
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

TEST_F(KingsWayTest, TheLastCardAboveTheKingsWins) {
  Columns("KS 5H");
  Lay(h, game->OutOfPlay(), {{game->Waste(), "4C"}});
  // The win must come while the stock still holds cards.
  ASSERT_FALSE(game->Stock()->IsEmpty());
  Click(game->Tableau()[0]->mTopCard);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won King’s Way!");
}

}  // namespace
