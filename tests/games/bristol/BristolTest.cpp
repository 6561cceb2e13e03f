#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "tests/games/bristol/BristolTestSupport.h"

using namespace bristol_test;

namespace {

// Deal 1: tableau 10C 8S AC | 8D 10H 4H | 7H AS 5D | QH 7D 3H | 2C JD 4S | KH AH 9D |
// 4D AD 5S | JH 2H 9H; the stock's top cards KD, 7C, JC.
class BristolTest : public GameTest {
 protected:
  BristolTest() : GameTest("Bristol") {}
  void SetUp() override { Deal(1); }
  void PressStock() { h.Click(h.PointOnPile(Stock())); }
};

TEST_F(BristolTest, DealsThreeCardsAPileAndTheRestToTheStock) {
  EXPECT_EQ(Text(T(0)), "10C 8S AC");
  EXPECT_EQ(Text(T(5)), "KH AH 9D");
  EXPECT_EQ(Text(T(7)), "JH 2H 9H");
  EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 28);
  EXPECT_EQ(Text(Stock()).right(4), "[KD]");
  EXPECT_EQ(h.Window().mStockText, "28");
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(F(k)->IsEmpty());
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(W(k)->IsEmpty());
  EXPECT_EQ(Score(), -52);

  // Stack IDs as saved games record them, pictures of the empty piles and help texts.
  EXPECT_EQ(T(0)->mStackID, 4);
  EXPECT_EQ(Stock()->mStackID, 12);
  EXPECT_EQ(W(0)->mStackID, 13);
  EXPECT_EQ(W(2)->mStackID, 15);
  EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(W(0)), 14);
  EXPECT_EQ(HelpShown(F(0)), "Foundation: Builds upward regardless of suit or color.");
  EXPECT_EQ(HelpShown(T(0)), "Tableau: Builds downward regardless of suit or color.");
  EXPECT_EQ(HelpShown(Stock()), "Stock: Deals 1 card to each waste pile. No redeals.");
  EXPECT_EQ(HelpShown(W(1)), "Waste: Holds cards dealt from stock.");
  // Nine card widths centred: 700 - 9 x 56 leaves 98 on each side.
  EXPECT_EQ(Corners(), "98,5 154,5 210,5 266,5 98,88 154,88 210,88 266,88 322,88 378,88 434,88 490,88 546,5 "
                       "378,5 434,5 490,5");
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

// Each pile gets three cards in turn; a King goes to the bottom as it comes, so the
// Kings lie lowest, the last one dealt at the very bottom, the others in the order dealt.
TEST_F(BristolTest, KingsGoToTheBottomOfTheirPiles) {
  int piles = 0, withTwoKings = 0;
  for (int deal = 1; deal <= 60; ++deal) {
    Deal(deal);
    const DeckClass& deck = *h.Table().mDeck;
    for (int k = 0; k < 8; ++k) {
      QStringList expected;
      for (int n = 0; n < 3; ++n) {
        const QString card = TableHarness::CardName(deck.Card(deck.Count() - 1 - 3 * k - n));
        if (card.startsWith(QLatin1Char('K')))
          expected.prepend(card);
        else
          expected.append(card);
      }
      // The Kings prepended are in the reverse of the order dealt; the others follow.
      EXPECT_EQ(Text(T(k)), expected.join(QLatin1Char(' '))) << "deal " << deal << ", pile " << k;
      ++piles;
      withTwoKings += Text(T(k)).count(QLatin1Char('K')) >= 2;
    }
  }
  EXPECT_GT(withTwoKings, 0);
  EXPECT_EQ(piles, 480);
}

// One card onto each waste pile per press, one move and one undo step; the tenth press
// deals the last card onto the first waste pile only, and an empty stock does nothing.
TEST_F(BristolTest, TheStockDealsOneCardOntoEachWastePile) {
  PressStock();
  EXPECT_EQ(Text(W(0)) + Text(W(1)) + Text(W(2)), "KD7CJC");
  EXPECT_EQ(h.Window().mStockText, "25");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(UndoSteps(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Stock()->GetNumCards(kAllFaces), 28);
  EXPECT_TRUE(W(0)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "28");

  for (int k = 0; k < 9; ++k) PressStock();
  EXPECT_EQ(Stock()->GetNumCards(kAllFaces), 1);
  const QString second = Text(W(1)), third = Text(W(2));
  PressStock();
  EXPECT_EQ(W(0)->GetNumCards(kAllFaces), 10);
  EXPECT_EQ(Text(W(1)), second);
  EXPECT_EQ(Text(W(2)), third);
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(h.Window().mStockText, "0");
  const QString dealtOut = h.TableText();
  PressStock();
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(UndoSteps(), 10u);
  EXPECT_TRUE(h.Dialogs().empty());
}

// The tableau takes a card one rank lower in any suit, one card at a time; an emptied
// pile takes nothing, not even a King; a waste pile takes no card.
TEST_F(BristolTest, WhatThePilesTake) {
  struct Case {
    const char* what;
    const char* top;  // tableau pile 1
    const char* moving;  // on tableau pile 2's top, or the first waste pile's
    bool fromWaste;
    bool toWaste;
    bool taken;
  } cases[] = {
      {"one lower, another suit", "10S", "9H", false, false, true},
      {"one lower from a waste pile", "10S", "9D", true, false, true},
      {"two lower", "10S", "8H", false, false, false},
      {"one higher", "10S", "JS", false, false, false},
      {"a King on an Ace", "AS", "KH", false, false, false},
      {"a King on an empty pile", "", "KH", false, false, false},
      {"onto a waste pile", "", "5H", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(1);
    const QString moving = QString::fromLatin1(c.moving);
    Lay({{T(0), c.top}, {T(1), c.fromWaste ? "4C" : "4C " + moving}, {W(0), c.fromWaste ? moving : "3D"}, {W(1), "6D"}});
    StackClass* from = c.fromWaste ? W(0) : T(1);
    StackClass* to = c.toWaste ? W(1) : T(0);
    const QString before = h.TableText();
    EXPECT_EQ(LandsTop(from, to), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(UndoSteps(), c.taken ? 1u : 0u);
    EXPECT_EQ(Score(), -52);
    if (c.taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
  }
  EXPECT_TRUE(h.Dialogs().empty());
}

// Only the top card of a tableau pile lifts; a waste pile's wherever it is pressed; a
// foundation's never.
TEST_F(BristolTest, WhatAPressLifts) {
  Lay({{T(0), "10C 8S 5H"}, {W(0), "3D 9C"}, {F(0), "AS 2D"}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard->mNextCard), 0);
  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(W(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);
  EXPECT_EQ(UndoSteps(), 0u);
}

// Foundations build up from the Ace regardless of suit, one card at a time; each card
// home earns 4 points.
TEST_F(BristolTest, FoundationsBuildUpRegardlessOfSuit) {
  struct Case {
    const char* foundation;
    const char* moving;
    bool taken;
  } cases[] = {{"", "AD", true}, {"", "2D", false}, {"AS", "2H", true}, {"AS", "3S", false},
               {"AS 2H 3C 4D 5S 6H 7C 8D 9S 10H JC QD", "KS", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    Deal(1);
    Lay({{F(0), c.foundation}, {T(0), c.moving}});
    EXPECT_EQ(LandsTop(T(0), F(0)), c.taken);
    EXPECT_EQ(Score(), c.taken ? -52 + 4 : -52);
  }
  // Two cards are never lifted together in Bristol; a card dropped mostly on its own pile
  // but also on a pile that takes it goes there.
  Deal(1);
  Lay({{T(0), "JD 9S"}, {T(1), "10H"}});
  CardClass* nine = T(0)->mTopCard;
  const QPoint at = h.PointOnCard(nine);
  h.DragTo(at, at + QPoint((T(1)->mPosX - T(0)->mPosX) / 3, 0));
  EXPECT_EQ(Text(T(1)), "10H 9S");
}

// A double click sends the clicked pile's top card home; automatic play sends every card
// it can, tableau before waste piles, in one undo step.
TEST_F(BristolTest, DoubleClickAndAutomaticPlay) {
  Lay({{F(0), "AS"}, {T(0), "9C AH"}, {T(1), "2D"}, {T(2), "9D 3S"}, {W(0), "4H AC"}, {W(2), "2C"}});
  // An Ace goes to the first empty foundation, a 2 onto the first foundation with an Ace.
  DoubleClick(T(0));
  EXPECT_EQ(Text(F(1)), "AH");
  DoubleClick(T(1));
  EXPECT_EQ(Text(F(0)), "AS 2D");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(UndoSteps(), 2u);
  EXPECT_EQ(Score(), -52 + 2 * 4);
  // Nothing to play on the pile clicked: no undo step.
  DoubleClick(T(0));
  EXPECT_EQ(UndoSteps(), 2u);

  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  // 3S (tableau 3) on 2D, then AC (waste 1), 2C (waste 3), then 4H from under AC.
  EXPECT_EQ(Text(F(0)), "AS 2D 3S 4H");
  EXPECT_EQ(Text(F(1)), "AH 2C");
  EXPECT_EQ(Text(F(2)), "AC");
  EXPECT_EQ(Moves(), 2 + 4);
  EXPECT_EQ(UndoSteps(), 3u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  // Nothing to play: no undo step, but the clock starts. The stock never plays.
  Lay({{T(0), "9C"}});
  game->mStarted = false;
  const size_t undo = UndoSteps();
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoSteps(), undo);
  EXPECT_TRUE(game->mStarted);
  DoubleClick(Stock());  // two presses: two deals
  EXPECT_EQ(Stock()->GetNumCards(kAllFaces), 51 - 6);
}

TEST_F(BristolTest, ASavedGameComesBackWithItsStock) {
  PressStock();
  PressStock();
  LandsTop(W(2), T(0));
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "22");
}

TEST_F(BristolTest, TheLastCardHomeWinsOnce) {
  Lay({{F(0), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"},
       {F(1), "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
       {F(2), "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
       {F(3), "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
       {W(1), "KS"}});
  ASSERT_TRUE(Stock()->IsEmpty());
  EXPECT_TRUE(LandsTop(W(1), F(0)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Bristol!"});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  DoubleClick(F(0));
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
