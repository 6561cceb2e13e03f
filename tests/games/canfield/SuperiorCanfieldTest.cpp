#include <gtest/gtest.h>

#include "games/canfield/SuperiorCanfieldClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// Deal 1: foundation1 9D (base rank 9); tableau JD | 4S | AH | KH; reserve of 13 face up
// with 2C on top, 3H under it; stock 34 with KD on top, then 7C, JC, 6H, 5C, JS.
class SuperiorCanfieldTest : public GameTest<SuperiorCanfieldClass> {
 protected:
  SuperiorCanfieldTest() : GameTest("Superior Canfield") {}
  void SetUp() override { Deal(1); }
};

TEST_F(SuperiorCanfieldTest, DealsAnOpenReserveTableauBaseCardAndStock) {
  EXPECT_EQ(Text(F(0)), "9D");
  EXPECT_EQ(Text(T(0)) + "|" + Text(T(1)) + "|" + Text(T(2)) + "|" + Text(T(3)), "JD|4S|AH|KH");
  EXPECT_EQ(Text(Reserve()), "10C 8S AC 8D 10H 4H 7H AS 5D QH 7D 3H 2C");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "34");
  // Every reserve card shows below the one under it.
  for (const CardClass* c = Reserve()->mBottomCard; c->mNextCard; c = c->mNextCard)
    EXPECT_GT(c->mNextCard->mPosY, c->mPosY);
  for (StackClass* f : game->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 9);
  EXPECT_EQ(TableHarness::PlaceholderShown(Reserve()), 16);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Fan()), 18);
  EXPECT_EQ(HelpShown(game->Stock()), "Stock: Deals 3 cards to the waste pile. Redeals allowed.");
  EXPECT_EQ(HelpShown(Reserve()), "Reserve: Top card available for play.");
  const StackClass* order[] = {F(0), F(1), F(2), F(3), T(0), T(1), T(2), T(3),
                               Reserve(), game->Stock(), game->Waste(), game->Fan()};
  for (int id = 0; id < 12; ++id) EXPECT_EQ(order[id]->mStackID, id);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(SuperiorCanfieldTest, AnyTableauCardLiftsButOnlyTheReservesAndFansTopCards) {
  Lay({{T(0), "QD JS 10H"}, {T(1), "5S"}, {Reserve(), "5C 4D"}, {game->Fan(), "9S 7C 6H"}});
  struct Case {
    const CardClass* pressed;
    const CardClass* lifted;
  } cases[] = {{T(0)->mBottomCard->mNextCard, T(0)->mBottomCard->mNextCard},
               {T(0)->mBottomCard, T(0)->mBottomCard},
               {Reserve()->mBottomCard, nullptr},
               {Reserve()->mTopCard, Reserve()->mTopCard},
               {game->Fan()->mBottomCard->mNextCard, nullptr},
               {game->Fan()->mTopCard, game->Fan()->mTopCard}};
  for (const Case& c : cases) {
    SCOPED_TRACE(TableHarness::CardName(c.pressed).toStdString());
    EXPECT_EQ(Lifted(c.pressed), c.lifted);
  }
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
}

TEST_F(SuperiorCanfieldTest, TableauBuildsDownInAlternatingColourTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"AD", "KS", true}, {"7H", "6D", false}, {"7H", "6C", true},  {"9S", "8H", true},
               {"9S", "8C", false}, {"9S", "7H", false}, {"KD", "AC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    Lay({{T(0), c.top}, {T(1), c.moving}, {T(2), "5S"}, {T(3), "5H"}, {Reserve(), "2D"}});
    CardClass* moving = T(1)->mTopCard;
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    // The reserve never fills a space by itself.
    EXPECT_EQ(Text(Reserve()), "2D");
  }
  EXPECT_TRUE(h.Dialogs().empty());
}

// An empty tableau pile takes a single card or a run from anywhere, while the reserve
// still holds cards.
TEST_F(SuperiorCanfieldTest, AnEmptyPileTakesAnyCardOrRunFromAnywhere) {
  enum From { kReserve, kFan, kWaste, kTableau };
  struct Case {
    From from;
    const char* fan;
    const char* moved;
  } cases[] = {{kReserve, "4C", "2D"}, {kFan, "4C 9H", "9H"}, {kWaste, "", "QS"}, {kTableau, "", "JS 10H"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    Deal(1);
    Lay({{T(0), ""}, {T(1), "QD JS 10H"}, {T(2), "5S"}, {T(3), "5H"}, {Reserve(), "3C 2D"}, {game->Waste(), "QS"},
         {game->Fan(), c.fan}});
    const StackClass* froms[] = {Reserve(), game->Fan(), game->Waste(), T(1)};
    const StackClass* from = froms[c.from];
    CardClass* moving = c.from == kTableau ? from->mBottomCard->mNextCard : from->mTopCard;
    const QString before = h.TableText();
    h.DragCard(moving, T(0));
    EXPECT_EQ(Text(T(0)), c.moved);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
  }
  EXPECT_TRUE(h.Dialogs().empty());
}

// With a Jack on the first foundation, a foundation runs J, Q, K, A, 2 ... 10 in one suit.
TEST_F(SuperiorCanfieldTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation2;  // before the drop
    const char* moving;
    bool taken;
  } cases[] = {{"", "JS", true},
               {"", "10S", false},
               {"JC", "QH", false},
               {"JC QC KC", "AC", true},
               {"JC QC KC AC 2C 3C 4C 5C 6C 7C 8C 9C", "10C", true},
               {"JC QC", "AC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    Deal(1);
    Lay({{F(0), "JD"}, {F(1), c.foundation2}, {T(0), c.moving}, {T(1), "5S"}, {T(2), "5H"}, {T(3), "5D"}});
    CardClass* moving = T(0)->mTopCard;
    h.DragCard(moving, F(1));
    EXPECT_EQ(F(1)->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -52 + 4 : -52);
  }
  // A run is refused without a word, even when its lowest card would fit.
  Deal(1);
  Lay({{F(0), "9D"}, {T(0), "10D 9S"}});
  h.DragCard(T(0)->mBottomCard, F(0));
  EXPECT_EQ(Text(T(0)), "10D 9S");
  EXPECT_TRUE(h.Dialogs().empty());
}

// Three cards a press into the fan, the earlier fan squared onto the waste pile beneath;
// the empty stock takes everything back as often as the player likes.
TEST_F(SuperiorCanfieldTest, StockDealsThreeToTheFanWithEndlessRedeals) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "KD 7C JC");
  EXPECT_EQ(h.Window().mStockText, "31");
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KD 7C JC");
  EXPECT_EQ(Text(game->Fan()), "6H 5C JS");
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);

  // Every pass turned back brings the same order again, however often.
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    PressStockUntilEmpty();
    EXPECT_EQ(h.Window().mStockText, "0");
    const int moves = game->mMoves->GetMoves();
    const QString beforeRedeal = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
    EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
    EXPECT_TRUE(game->Waste()->IsEmpty());
    EXPECT_TRUE(game->Fan()->IsEmpty());
    EXPECT_EQ(game->mMoves->GetMoves(), moves);
    EXPECT_EQ(h.Window().mStockText, "34");
    EXPECT_EQ(game->mExtraData, 0);
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), beforeRedeal);
    h.Click(h.PointOnPile(game->Stock()));
  }

  // Two cards left: both dealt, as one move; the redeal puts the first dealt on top again.
  TableHarness::Arrange({{F(0), "9D"}, {T(0), "JD"}, {game->Waste(), "QS"}, {game->Stock(), "[4D] [5D]"}}, Reserve());
  const int moves = game->mMoves->GetMoves();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "5D 4D");
  EXPECT_EQ(game->mMoves->GetMoves(), moves + 1);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Stock()), "[4D] [5D] [QS]");

  // Only the fan left: nothing to turn over and no undo step.
  TableHarness::Arrange({{F(0), "9D"}, {game->Fan(), "4C 9H"}, {T(0), "JD"}}, Reserve());
  const size_t undo = game->mUndo.size();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "4C 9H");
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(SuperiorCanfieldTest, DoubleClickAndAutomaticPlay) {
  Lay({{F(0), "9D 10D"}, {T(0), "9S"}, {T(1), "4C"}, {T(2), "9H"}, {T(3), "KC"}, {Reserve(), "5S"},
       {game->Waste(), "QD JD"}, {game->Fan(), "3C"}});
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  EXPECT_EQ(game->mUndo.size(), 0u);
  const QString before = h.TableText();
  // Base-rank cards go to the first empty foundations in turn; the waste pile's JD waits
  // under the fan.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "9S");
  EXPECT_EQ(Text(F(2)), "9H");
  EXPECT_EQ(Text(F(0)), "9D 10D");
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  Lay({{F(0), "9D 10D"}, {T(0), "8C"}, {Reserve(), "5S"}, {game->Waste(), "QD"}, {game->Fan(), "3C JD"}});
  h.DoubleClick(h.PointOnCard(game->Fan()->mBottomCard));  // the fan's top card, wherever clicked
  EXPECT_EQ(Text(F(0)), "9D 10D JD");
  h.DoubleClick(h.PointOnPile(game->Fan()));
  EXPECT_EQ(Text(game->Fan()), "3C");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "9D 10D JD");  // QD waits under the fan
  // The fan's last card goes home and the waste pile's top card shows and plays after it.
  Lay({{F(0), "9D 10D JD"}, {T(0), "8C"}, {Reserve(), "5S"}, {game->Waste(), "QD"}, {game->Fan(), "9C"}});
  const size_t undo = game->mUndo.size();
  const int score = game->mScore->GetScore();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "9C");
  EXPECT_EQ(Text(F(0)), "9D 10D JD QD");
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->mScore->GetScore(), score + 2 * 4);
  EXPECT_EQ(game->mUndo.size(), undo + 1);
}

TEST_F(SuperiorCanfieldTest, ASavedGameComesBackWithItsBaseRankAndFan) {
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "28");
  EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), 9);
  EXPECT_EQ(Lifted(game->Fan()->mTopCard), game->Fan()->mTopCard);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(F(2)), 9);
  EXPECT_EQ(h.Window().mStockText, "31");
}

TEST_F(SuperiorCanfieldTest, TheLastCardToAFoundationWinsOnce) {
  Lay({{F(0), "9D 10D JD QD KD AD 2D 3D 4D 5D 6D 7D 8D"},
       {F(1), "9C 10C JC QC KC AC 2C 3C 4C 5C 6C 7C 8C"},
       {F(2), "9H 10H JH QH KH AH 2H 3H 4H 5H 6H 7H 8H"},
       {F(3), "9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S"},
       {game->Fan(), "8S"}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(game->Fan()->mTopCard, F(3));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Superior Canfield!"});
  EXPECT_EQ(Stats(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
