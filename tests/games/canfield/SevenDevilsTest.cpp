#include <gtest/gtest.h>

#include "games/canfield/SevenDevilsClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// Deal 3 (two decks): reserve QD 2D 9S 5C AH 8D 5H, all face up; tableau KC | 3S | 4C | 9H
// | QH | 5D | 7C over 0 to 6 face-down cards; stock 69 with QS on top.
class SevenDevilsTest : public GameTest<SevenDevilsClass> {
 protected:
  SevenDevilsTest() : GameTest("Seven Devils") {}
  void SetUp() override { Deal(3); }
  // Tableau1 and tableau2 given these cards; the others keep a card that fits nowhere.
  void SetTableau(const char* t1, const char* t2) {
    GameTest::SetTableau(t1, t2, {"2C", "2D", "3C", "3D", "10C"});
  }
  StackClass* Reserve() const { return game->Reserves()[0]; }
};

// "AS 2S ... KS", the ranks of one suit from the Ace up to `last`.
QString AceUp(const char* suit, int last = 13) {
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int r = 0; r < last; ++r) names << QString::fromLatin1(ranks[r]) + QString::fromLatin1(suit);
  return names.join(' ');
}

TEST_F(SevenDevilsTest, DealsReserveStaircaseAndStock) {
  EXPECT_EQ(Text(Reserve()), "QD 2D 9S 5C AH 8D 5H");
  QStringList tops;
  for (size_t k = 0; k < game->Tableau().size(); ++k) {
    StackClass* pile = game->Tableau()[k];
    EXPECT_EQ(Count(pile), static_cast<int>(k) + 1);
    EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
    tops << TableHarness::CardName(pile->mTopCard);
  }
  EXPECT_EQ(tops.join('|'), "KC|3S|4C|9H|QH|5D|7C");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 69);
  EXPECT_EQ(h.Window().mStockText, "69");
  EXPECT_EQ(game->mScore->GetScore(), -104);
  for (StackClass* f : game->Foundations()) {
    EXPECT_TRUE(f->IsEmpty());
    EXPECT_EQ(TableHarness::PlaceholderShown(f), 1);
  }
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  // Stack IDs: foundations 0-7, tableau 8-14, reserve 15, stock 16, waste 17.
  EXPECT_EQ(game->Foundations()[7]->mStackID, 7);
  EXPECT_EQ(game->Tableau()[0]->mStackID, 8);
  EXPECT_EQ(game->Tableau()[6]->mStackID, 14);
  EXPECT_EQ(Reserve()->mStackID, 15);
  EXPECT_EQ(game->Stock()->mStackID, 16);
  EXPECT_EQ(game->Waste()->mStackID, 17);
}

TEST_F(SevenDevilsTest, TheStockDealsOneCardAtATimeAndIsNeverRedealt) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "QS");
  EXPECT_EQ(h.Window().mStockText, "68");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), -104);
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, "69");
  EXPECT_TRUE(game->Waste()->IsEmpty());

  DealStockOut();
  const QString before = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));  // the empty stock's only point
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(h.Dialogs().empty());
}

// Only end cards lift: a column's top card, the reserve's top card, the waste's top card.
TEST_F(SevenDevilsTest, OnlyEndCardsLift) {
  SetTableau("9C 8D 7S", "10H");
  const auto cards = TableHarness::Cards(game->Tableau()[0]);
  EXPECT_EQ(Lifted(cards[0]), nullptr);
  EXPECT_EQ(Lifted(cards[1]), nullptr);
  EXPECT_EQ(Lifted(cards[2]), cards[2]);
  EXPECT_EQ(Lifted(Reserve()->mBottomCard), nullptr);
  EXPECT_EQ(Lifted(Reserve()->mTopCard), Reserve()->mTopCard);
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_F(SevenDevilsTest, TableauBuildsDownInAlternatingColourAndAnyCardFillsASpace) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"8H", "7S", true},  {"8H", "7H", false}, {"9H", "7S", false}, {"2S", "AH", true},
               {"AH", "KS", false}, {"", "5C", true},    {"", "KC", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.top + "]");
    Deal(3);
    SetTableau(c.top, c.moving);
    EXPECT_EQ(MovesTopCard(game->Tableau()[1], game->Tableau()[0]), c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_EQ(game->mScore->GetScore(), -104);
    EXPECT_TRUE(h.Dialogs().empty());
  }
  // The waste card fills a space; the reserve's card goes nowhere in the tableau, not even
  // onto a card it fits or into a space.
  Deal(3);
  SetTableau("", "6C");
  Put(Reserve(), "5H");
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(Reserve()->mTopCard, game->Tableau()[1]);
  h.DragCard(Reserve()->mTopCard, game->Tableau()[0]);
  EXPECT_EQ(Text(Reserve()).section(' ', -1), "5H");
  EXPECT_EQ(game->mUndo.size(), 1u);
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[0]);
  EXPECT_EQ(game->Tableau()[0]->mTopCard, waste);
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(SevenDevilsTest, FoundationsBuildUpInSuitFromTheAce) {
  struct Case {
    const char* foundation;
    const char* moving;
    bool taken;
  } cases[] = {{"", "AH", true},        {"", "2H", false}, {"AH 2H 3H 4H", "5H", true},
               {"AD 2D 3D 4D", "5H", false}, {"AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", "AH", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    Deal(3);
    Put(game->Foundations()[2], c.foundation);
    SetTableau(c.moving, "9S");
    EXPECT_EQ(MovesTopCard(game->Tableau()[0], game->Foundations()[2]), c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -99 : -104);
  }
  // The reserve's top card goes up.
  Deal(3);
  Put(game->Foundations()[0], "AH 2H 3H 4H");
  h.DragCard(Reserve()->mTopCard, game->Foundations()[0]);
  EXPECT_EQ(Text(game->Foundations()[0]), "AH 2H 3H 4H 5H");
  EXPECT_EQ(Count(Reserve()), 6);
  EXPECT_EQ(game->mScore->GetScore(), -99);
}

// Two foundations of one suit: automatic play and a double click use the lower-numbered
// one that fits; a drag goes where it is dropped. Automatic play offers the reserve, then
// the waste pile, then the tableau, one card a pass, as one undo step.
TEST_F(SevenDevilsTest, DoubleClickAndAutomaticPlay) {
  h.Table().GameAutoPlay();  // nothing to play: no undo step
  EXPECT_TRUE(game->mUndo.empty());

  Put(game->Foundations()[3], "AS");
  Put(game->Foundations()[5], "AS");
  SetTableau("2S", "2S");
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(Text(game->Foundations()[3]), "AS 2S");
  h.DragCard(game->Tableau()[1]->mTopCard, game->Foundations()[5]);
  EXPECT_EQ(Text(game->Foundations()[5]), "AS 2S");
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));  // an empty pile: nothing, no undo step
  h.DoubleClick(h.PointOnPile(game->Foundations()[3]));
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.DoubleClick(h.PointOnPile(game->Stock()));  // two presses, two cards
  EXPECT_EQ(Count(game->Waste()), 2);
  EXPECT_EQ(game->mUndo.size(), 4u);

  Deal(3);
  Put(game->Foundations()[0], "AH");
  SetTableau("2H", "KC");
  Put(Reserve(), "2H");
  Put(game->Waste(), "3H");
  CardClass* reserveTwo = Reserve()->mTopCard;
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "AH 2H 3H");
  EXPECT_EQ(TableHarness::Cards(game->Foundations()[0])[1], reserveTwo);
  EXPECT_EQ(Text(game->Tableau()[0]), "2H");
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mScore->GetScore(), -94);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_F(SevenDevilsTest, ASavedGameComesBackAsItWasLeft) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(5);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, "67");
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

TEST_F(SevenDevilsTest, TheLastKingOnAFoundationWinsOnce) {
  const char* suits[] = {"H", "H", "C", "C", "D", "D", "S", "S"};
  for (int f = 0; f < 8; ++f) Put(game->Foundations()[f], AceUp(suits[f], f == 7 ? 12 : 13).toLatin1().constData());
  Put(game->Tableau()[3], "KS");
  for (StackClass* pile : {game->Stock(), game->Waste(), Reserve()}) ASSERT_TRUE(pile->IsEmpty());
  h.DragCard(game->Tableau()[3]->mTopCard, game->Foundations()[7]);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Seven Devils!"});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
}

}  // namespace
