#include <gtest/gtest.h>

#include "games/canfield/CanfieldClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kName = QStringLiteral("Canfield");

// Deal 1: foundation1 9D (base rank 9); tableau JD | 4S | AH | KH; reserve 12 down under
// 2C; stock 34 with KD on top, then 7C, JC, 6H, 5C, JS.
class CanfieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(kName, 1));
    game = h.Game<CanfieldClass>();
    ASSERT_NE(game, nullptr);
  }
  QString Text(const StackClass* pile) const { return TableHarness::PileText(pile); }
  void Put(StackClass* pile, const char* names) { Arrange(h, pile, QString::fromLatin1(names)); }
  // Tableau piles emptied onto the stock, then given these cards (null leaves a pile empty).
  void SetTableau(std::initializer_list<const char*> piles) {
    const auto& tableau = game->Tableau();
    Clear({tableau[0], tableau[1], tableau[2], tableau[3]}, game->Stock());
    int i = 0;
    for (const char* names : piles) {
      if (names) Put(tableau[i], names);
      ++i;
    }
  }
  void EmptyReserve() { Clear({game->Reserves()[0]}, game->Stock()); }

  TableHarness h;
  CanfieldClass* game = nullptr;
};

TEST_F(CanfieldTest, DealsReserveTableauBaseCardAndStock) {
  EXPECT_EQ(Text(game->Foundations()[0]), "9D");
  for (StackClass* pile : game->Tableau())
    EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(game->Reserves()[0]->GetNumCards(kFaceDown), 12);
  EXPECT_EQ(TableHarness::CardName(game->Reserves()[0]->mTopCard), "2C");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "34");
  // Every foundation shows the base rank; the piles keep their creation order as IDs.
  for (StackClass* f : game->Foundations())
    EXPECT_EQ(TableHarness::PlaceholderShown(f), 9);
  const auto& f = game->Foundations();
  const auto& t = game->Tableau();
  const StackClass* order[] = {f[0], f[1], f[2], f[3], t[0], t[1], t[2], t[3],
                               game->Reserves()[0], game->Stock(), game->Waste(), game->Fan()};
  for (int id = 0; id < 12; ++id) EXPECT_EQ(order[id]->mStackID, id);
  const QString dealt = h.TableText();
  h.NewGame(kName, 1);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(CanfieldTest, StockDealsThreeToTheFanAndRedealsWithoutLimit) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Fan()), "KD 7C JC");
  EXPECT_EQ(h.Window().mStockText, "31");
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KD 7C JC");  // the earlier fan lies squared beneath
  EXPECT_EQ(Text(game->Fan()), "6H 5C JS");
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);

  // Two cards left: both are dealt.
  while (game->Stock()->GetNumCards(kAllFaces) > 2) PutOn(game->Waste(), game->Stock()->mTopCard);
  CardClass* firstDealt = game->Waste()->mBottomCard;
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Count(game->Fan()), 2);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);

  // The empty stock turns the whole waste over, fan included; the first card dealt in the
  // last pass comes first again. No move is counted; undo brings the waste back.
  const QString beforeRedeal = h.TableText();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Count(game->Stock()), 34);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_EQ(game->Stock()->mTopCard, firstDealt);
  EXPECT_EQ(h.Window().mStockText, "34");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);

  // Only the fan left: nothing to turn over, and no undo step.
  Clear({game->Waste()}, game->Reserves()[0]);
  const size_t undo = game->mUndo.size();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Count(game->Fan()), 2);
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(CanfieldTest, OnlyTheFansTopCardThenTheWastesTopCanBeTaken) {
  SetTableau({"10H", nullptr, nullptr, nullptr});
  EmptyReserve();
  Put(game->Waste(), "5D");
  Put(game->Fan(), "9S 9C 7D");
  auto lifted = [&](const CardClass* card) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    h.Drag(at + QPoint(2, 2));
    const CardClass* bottom = h.Table().mDragStack ? h.Table().mDragStack->mBottomCard : nullptr;
    h.Release(at + QPoint(2, 2));
    return bottom;
  };
  EXPECT_EQ(lifted(game->Fan()->mBottomCard), nullptr);
  EXPECT_EQ(lifted(game->Fan()->mTopCard), game->Fan()->mTopCard);
  h.DragCard(game->Fan()->mTopCard, game->Tableau()[1]);  // 7D on an empty pile, reserve empty
  EXPECT_EQ(Text(game->Tableau()[1]), "7D");
  h.DragCard(game->Fan()->mTopCard, game->Tableau()[0]);  // 9C on 10H
  h.DragCard(game->Fan()->mTopCard, game->Foundations()[1]);  // 9S starts a foundation
  EXPECT_TRUE(game->Fan()->IsEmpty());
  EXPECT_EQ(lifted(game->Waste()->mTopCard), game->Waste()->mTopCard);
  EXPECT_EQ(Text(game->Tableau()[0]), "10H 9C");
  EXPECT_EQ(Text(game->Foundations()[1]), "9S");
}

TEST_F(CanfieldTest, TableauBuildsDownInAlternatingColourTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"9S", "8H", true}, {"AC", "KD", true}, {"9S", "8C", false}, {"9S", "7H", false},
               {"KD", "AC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    h.Game()->mStarted = false;
    h.NewGame(kName, 1);
    game = h.Game<CanfieldClass>();
    SetTableau({c.top, c.moving, "5S", "5H"});
    CardClass* moving = game->Tableau()[1]->mTopCard;
    h.DragCard(moving, game->Tableau()[0]);
    EXPECT_EQ(game->Tableau()[0]->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

TEST_F(CanfieldTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation2;  // before the drop
    const char* moving;
    bool taken;
  } cases[] = {{"", "9S", true},          {"", "8S", false},  {"9C 10C JC QC KC", "AC", true},
               {"9C 10C JC QC KC", "AH", false}, {"9C", "JC", false}, {"9C", "10C", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    h.Game()->mStarted = false;
    h.NewGame(kName, 1);
    game = h.Game<CanfieldClass>();
    SetTableau({c.moving, "5S", "5H", "5D"});
    Put(game->Foundations()[1], c.foundation2);
    CardClass* moving = game->Tableau()[0]->mTopCard;
    h.DragCard(moving, game->Foundations()[1]);
    EXPECT_EQ(game->Foundations()[1]->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -47 : -52);
  }
  // More than one card is refused without a word, even when the lowest would fit.
  h.Game()->mStarted = false;
  h.NewGame(kName, 1);
  game = h.Game<CanfieldClass>();
  SetTableau({"10D 9S", "5S", "5H", "5D"});
  h.DragCard(game->Tableau()[0]->mBottomCard, game->Foundations()[0]);
  EXPECT_EQ(Text(game->Tableau()[0]), "10D 9S");
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(CanfieldTest, PressesAndDropsThatAreRefusedWithAMessage) {
  SetTableau({"QD JS 10H", "4C", nullptr, "8D"});
  h.Press(h.PointOnCard(game->Tableau()[0]->mBottomCard->mNextCard));
  h.Release(h.PointOnCard(game->Tableau()[0]->mBottomCard->mNextCard));
  EXPECT_EQ(h.DialogMessages(), QStringList{"You must move the entire column or just the end card."});

  // While the reserve lasts an empty pile takes nothing from the player, not even the waste.
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(game->Fan()->mTopCard, game->Tableau()[2]);
  EXPECT_TRUE(game->Tableau()[2]->IsEmpty());
  EXPECT_EQ(h.DialogMessages().value(1), "Empty tableau spaces can be filled only from the waste pile.");
  // Once it is empty, a tableau card is still refused there; the waste card is taken.
  EmptyReserve();
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[2]);
  EXPECT_EQ(h.DialogMessages().size(), 3);
  EXPECT_EQ(Text(game->Tableau()[1]), "4C");
  CardClass* wasteTop = game->Fan()->mTopCard;
  h.DragCard(wasteTop, game->Tableau()[2]);
  EXPECT_EQ(game->Tableau()[2]->mTopCard, wasteTop);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

TEST_F(CanfieldTest, AnEmptiedTableauPileIsRefilledFromTheReserveInTheSameMove) {
  SetTableau({"9S", "8H", "5S", "5H"});
  const QString before = h.TableText();
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);
  EXPECT_EQ(Text(game->Tableau()[1]), "2C");
  EXPECT_EQ(game->Reserves()[0]->GetNumCards(kAllFaces), 12);
  EXPECT_EQ(game->Reserves()[0]->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(CanfieldTest, DoubleClickAndAutomaticPlay) {
  SetTableau({"10D", "9S", "4C", "JD"});
  Put(game->Foundations()[1], "9C");
  // A base-rank card goes to the first empty foundation after the first.
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));
  EXPECT_EQ(Text(game->Foundations()[2]), "9S");
  EXPECT_EQ(game->mUndo.size(), 1u);
  // A card that fits nowhere leaves no undo step.
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(Text(game->Tableau()[2]), "4C");
  EXPECT_EQ(game->mUndo.size(), 1u);

  // Automatic play: 10D, then JD, each counted and scored, in one undo step.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "9D 10D JD");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  EXPECT_EQ(game->mScore->GetScore(), -52 + 3 * 5);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EmptyReserve();
  SetTableau({"4C", "5S", nullptr, nullptr});
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(CanfieldTest, ASavedGameComesBackWithItsBaseRankAndStock) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  const int moves = game->mMoves->GetMoves();
  h.Table().SaveGame();
  h.Game()->mStarted = false;
  ASSERT_TRUE(h.NewGame(kName, 7));
  game = h.Game<CanfieldClass>();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(h.Window().mStockText, "28");
  for (StackClass* f : {game->Foundations()[1], game->Foundations()[2], game->Foundations()[3]})
    EXPECT_EQ(TableHarness::PlaceholderShown(f), 9);
  // Undo after the load shows the base rank again too.
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[3]), 9);
  EXPECT_EQ(h.Window().mStockText, "31");
}

TEST_F(CanfieldTest, TheLastCardToAFoundationWinsOnce) {
  Put(game->Foundations()[0], "10D JD QD KD AD 2D 3D 4D 5D 6D 7D 8D");
  Put(game->Foundations()[1], "9C 10C JC QC KC AC 2C 3C 4C 5C 6C 7C 8C");
  Put(game->Foundations()[2], "9H 10H JH QH KH AH 2H 3H 4H 5H 6H 7H 8H");
  Put(game->Foundations()[3], "9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S");
  Put(game->Tableau()[0], "8S");
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[3]);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Canfield!"});
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(game->Foundations()[3]));
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
