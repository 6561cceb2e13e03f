#include <gtest/gtest.h>

#include "games/canfield/RainbowClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// Deal 4: foundation1 7D (base rank 7); tableau 4D | QC | 9D | 6S; reserve 12 down under
// 4C; stock 34 with JS on top.
class RainbowTest : public GameTest<RainbowClass> {
 protected:
  RainbowTest() : GameTest("Rainbow") {}
  void SetUp() override { NewDeal(); }
  void NewDeal() {
    Deal(4);
    Keep(game->Foundations()[0]);
  }
  // Tableau1 and tableau2 given these cards; the others keep a card that fits nowhere.
  void SetTableau(const char* t1, const char* t2) { GameTest::SetTableau(t1, t2, {"2C", "2D"}); }
  QString StockHelp() {
    h.Move(h.PointOnPile(game->Stock()));
    return h.Window().mStackText;
  }
};

TEST_F(RainbowTest, DealsReserveTableauBaseCardAndStock) {
  EXPECT_EQ(Text(game->Foundations()[0]), "7D");
  QStringList tableau;
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(tableau.join('|'), "4D|QC|9D|6S");
  EXPECT_EQ(game->Reserves()[0]->GetNumCards(kFaceDown), 12);
  EXPECT_EQ(Text(game->Reserves()[0]).section(' ', -1), "4C");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
  EXPECT_EQ(h.Window().mStockText, "34");
  for (int f = 1; f < 4; ++f) EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[f]), 7);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Reserves()[0]), 16);
  EXPECT_EQ(game->GetNumRedealsLeft(), 2);
  EXPECT_EQ(StockHelp(), "Stock: Deals 1 card to the waste pile. 2 of 2 redeals left.");
  const auto& f = game->Foundations();
  const auto& t = game->Tableau();
  const StackClass* order[] = {f[0], f[1], f[2], f[3], t[0], t[1], t[2], t[3], game->Reserves()[0], game->Stock(),
                               game->Waste()};
  for (int id = 0; id < 11; ++id) EXPECT_EQ(order[id]->mStackID, id);
}

TEST_F(RainbowTest, TheStockIsRedealtTwiceThenRefusedWithItsMessage) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "JS");
  EXPECT_EQ(h.Window().mStockText, "33");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), -52);

  const char* helps[] = {"Stock: Deals 1 card to the waste pile. 1 of 2 redeals left.",
                         "Stock: Deals 1 card to the waste pile. 0 of 2 redeals left."};
  const int pictures[] = {17, 18};
  QString beforeSecond;
  for (int redeal = 0; redeal < 2; ++redeal) {
    SCOPED_TRACE(redeal);
    DealStockOut();
    CardClass* firstDealt = game->Waste()->mBottomCard;
    const size_t undo = game->mUndo.size();
    if (redeal == 1) beforeSecond = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
    EXPECT_EQ(game->Stock()->mTopCard, firstDealt);  // dealt again in the same order
    EXPECT_TRUE(game->Waste()->IsEmpty());
    EXPECT_EQ(game->mExtraData, redeal + 1);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);  // a redeal is no move
    EXPECT_EQ(game->mUndo.size(), undo + 1);
    EXPECT_EQ(h.Window().mStockText, "34");
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), pictures[redeal]);
    EXPECT_EQ(StockHelp(), helps[redeal]);
  }

  // The third time the empty stock answers, at its corner point only, with the message.
  DealStockOut();
  const size_t undo = game->mUndo.size();
  const QPoint corner(game->Stock()->mPosX, game->Stock()->mPosY);
  h.Click(corner + QPoint(20, 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt twice."});
  EXPECT_EQ(Count(game->Waste()), 34);
  EXPECT_EQ(game->mUndo.size(), undo);

  // One undo takes the second redeal back: one left again, the redeal picture shown.
  h.Table().GameUndo();
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(h.TableText(), beforeSecond);
}

TEST_F(RainbowTest, TableauBuildsDownInAlternatingColourTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"KH", "QS", true}, {"AH", "KS", true}, {"KH", "QD", false}, {"5C", "3D", false}, {"5C", "6D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    NewDeal();
    SetTableau(c.top, c.moving);
    EXPECT_EQ(MovesTopCard(game->Tableau()[1], game->Tableau()[0]), c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

// A pile moves by its end card or whole; a card in between says so and lifts nothing.
TEST_F(RainbowTest, OnlyTheEndCardOrTheWholePileMoves) {
  SetTableau("10H 9S 8H", "JC");
  const auto cards = TableHarness::Cards(game->Tableau()[0]);
  EXPECT_EQ(Lifted(cards[1]), nullptr);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You must move the entire column or just the end card."});
  EXPECT_EQ(Lifted(cards[2]), cards[2]);

  // The whole pile goes to a foundation only card by card: refused silently there.
  h.DragCard(cards[0], game->Foundations()[1]);
  EXPECT_EQ(Count(game->Tableau()[0]), 3);
  EXPECT_EQ(h.Dialogs().size(), 1u);

  // Moved whole onto a fitting pile, the emptied pile is filled from the reserve in the
  // same move: one undo step gives both back.
  const QString before = h.TableText();
  const int reserve = Count(game->Reserves()[0]);
  h.DragCard(cards[0], game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), "JC 10H 9S 8H");
  EXPECT_EQ(Text(game->Tableau()[0]), "4C");
  EXPECT_EQ(game->Reserves()[0]->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(Count(game->Reserves()[0]), reserve - 1);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(RainbowTest, FoundationsBuildUpInSuitFromTheBaseRankTurningTheCorner) {
  struct Case {
    const char* foundation2;
    const char* moving;
    bool taken;
  } cases[] = {{"", "7H", true},         {"", "8H", false},    {"7C 8C 9C 10C JC QC KC", "AC", true},
               {"7C 8C", "9C", true},    {"7C 8C", "9H", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    NewDeal();
    SetTableau(c.moving, "9S");
    Put(game->Foundations()[1], c.foundation2);
    EXPECT_EQ(MovesTopCard(game->Tableau()[0], game->Foundations()[1]), c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -47 : -52);
    // The pile it left is filled from the reserve.
    EXPECT_EQ(Text(game->Tableau()[0]), c.taken ? QString("4C") : QString::fromLatin1(c.moving));
  }
}

TEST_F(RainbowTest, OnceTheReserveIsGoneSpacesTakeOnlyTheWasteCard) {
  SetTableau("9C", "8D");
  Clear({game->Reserves()[0]}, game->Stock());
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);
  ASSERT_TRUE(game->Tableau()[1]->IsEmpty());
  const size_t undo = game->mUndo.size();
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(h.DialogMessages(), QStringList{"Empty tableau spaces can be filled only from the waste pile."});
  EXPECT_EQ(Text(game->Tableau()[2]), "2C");
  EXPECT_EQ(game->mUndo.size(), undo);
  h.Click(h.PointOnPile(game->Stock()));
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[1]);
  EXPECT_EQ(game->Tableau()[1]->mTopCard, waste);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

TEST_F(RainbowTest, DoubleClickAndAutomaticPlay) {
  SetTableau("8D", "7H");
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));  // the base rank: the first empty foundation after the first
  EXPECT_EQ(Text(game->Foundations()[1]), "7H");
  EXPECT_EQ(Text(game->Tableau()[1]), "4C");  // filled from the reserve
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.DoubleClick(h.PointOnPile(game->Stock()));  // two presses, two cards; the double click adds nothing
  EXPECT_EQ(Count(game->Waste()), 2);
  EXPECT_EQ(game->mUndo.size(), 3u);
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(game->mUndo.size(), 3u);

  // Automatic play offers the tableau first, then the reserve, then the waste pile, pass
  // by pass, as one undo step: 8H goes, the reserve's 9H fills its place and follows, the
  // waste's 8D goes and then the 9D it freed.
  Clear({game->Waste(), game->Reserves()[0]}, game->Stock());
  SetTableau("9D", "8H");
  Put(game->Reserves()[0], "9H");
  Put(game->Waste(), "8D");
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "7D 8D 9D");
  EXPECT_EQ(Text(game->Foundations()[1]), "7H 8H 9H");
  EXPECT_TRUE(game->Tableau()[0]->IsEmpty());
  EXPECT_EQ(game->mUndo.size(), 4u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  Clear({game->Waste(), game->Reserves()[0]}, game->Stock());
  SetTableau("KC", "KH");
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), 3u);
}

TEST_F(RainbowTest, ASavedGameKeepsItsRedealsAndBaseRank) {
  h.Prefs().SetShowGameLoadedMessage(false);
  DealStockOut();
  h.Click(h.PointOnPile(game->Stock()));  // the first redeal
  DealStockOut();
  h.Click(h.PointOnPile(game->Stock()));  // the second
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(5);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[3]), 7);
  EXPECT_EQ(h.Window().mStockText, "33");
}

TEST_F(RainbowTest, AutomaticPlayOfTheLastCardsWinsOnce) {
  const auto& f = game->Foundations();
  Put(f[0], "8D 9D 10D JD QD KD AD 2D 3D 4D 5D 6D");
  Put(f[1], "7C 8C 9C 10C JC QC KC AC 2C 3C 4C 5C 6C");
  Put(f[2], "7S 8S 9S 10S JS QS KS AS 2S 3S 4S 5S 6S");
  Put(f[3], "7H 8H 9H 10H JH QH KH AH 2H 3H 4H");
  Put(game->Tableau()[0], "6H");
  Put(game->Tableau()[1], "5H");
  ASSERT_TRUE(game->Reserves()[0]->IsEmpty() && game->Stock()->IsEmpty());
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Rainbow!"});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
}

}  // namespace
