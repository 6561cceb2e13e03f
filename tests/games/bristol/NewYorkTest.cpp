#include <gtest/gtest.h>

#include "tests/games/bristol/BristolTestSupport.h"

using namespace bristol_test;

namespace {

// Deal 1: the 2 of clubs on the first foundation (base rank 2); tableau 10C 5S 5C 10C 7D
// 5S 4S 8D; 95 cards in the stock.
class NewYorkTest : public GameTest {
 protected:
  NewYorkTest() : GameTest("New York") {}
  void SetUp() override { Deal(1); }
  // The table laid out anew, the stock's top card open.
  void LayOpen(const std::vector<std::pair<StackClass*, QString>>& piles) { Lay(piles, true); }
};

TEST_F(NewYorkTest, DealsOneCardAPileAndTheBaseCard) {
  EXPECT_EQ(Text(F(0)), "2C");
  QStringList tableau;
  for (int k = 0; k < 8; ++k) tableau << Text(T(k));
  EXPECT_EQ(tableau.join(QLatin1Char('|')), "10C|5S|5C|10C|7D|5S|4S|8D");
  EXPECT_EQ(Stock()->GetNumCards(kAllFaces), 95);
  EXPECT_EQ(Stock()->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "95");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 2) << k;
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(W(0)), 14);
  EXPECT_EQ(T(0)->mStackID, 8);
  EXPECT_EQ(Stock()->mStackID, 16);
  EXPECT_EQ(W(2)->mStackID, 19);
  EXPECT_EQ(HelpShown(F(1)), "Foundation: Builds upward in suit.");
  EXPECT_EQ(HelpShown(T(0)), "Tableau: Builds downward in alternating color.");
  EXPECT_EQ(HelpShown(Stock()), "Stock: Top card available for play. No redeals.");
  EXPECT_EQ(HelpShown(W(0)), "Waste: Holds cards played from stock.");
  // Nine and a half card widths centred; the waste piles touch, one card height apart.
  EXPECT_EQ(Corners(), "84,5 140,5 196,5 252,5 308,5 364,5 420,5 476,5 84,88 140,88 196,88 252,88 308,88 364,88 "
                       "420,88 476,88 560,5 560,88 560,164 560,240");
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

// A press on the stock deals nothing: its open card is dragged like any other, onto the
// tableau, a foundation or any waste pile, and the next card turns up.
TEST_F(NewYorkTest, TheStocksOpenCardPlaysAnywhere) {
  CardClass* top = Stock()->mTopCard;
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(Stock()->mTopCard, top);
  EXPECT_EQ(UndoSteps(), 0u);
  for (int k : {2, 0}) {
    SCOPED_TRACE(k);
    CardClass* card = Stock()->mTopCard;
    EXPECT_TRUE(Lands(card, W(k)));
    EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
  }
  EXPECT_EQ(h.Window().mStockText, "93");
  EXPECT_EQ(Moves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, "94");
  EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(Stock()->GetNumCards(kFaceUp), 1);
}

// The tableau builds down in alternating colour, a King on an Ace; a waste pile takes
// only the stock's card; only the stock and the waste piles fill an empty pile, and a
// tableau card dropped there is refused with the reason, whatever else it overlaps.
TEST_F(NewYorkTest, WhatThePilesTake) {
  struct Case {
    const char* what;
    const char* to;      // tableau pile 1, or "waste" for the first waste pile ("3D")
    const char* moving;  // the top card of: tableau pile 2, the stock, or the second waste pile
    const char* from;    // "tableau", "stock" or "waste"
    bool taken;
    bool message;
  } cases[] = {
      {"one lower, other colour", "10S", "9H", "tableau", true, false},
      {"one lower, same colour", "10S", "9C", "tableau", false, false},
      {"a King on an Ace", "AS", "KD", "tableau", true, false},
      {"two lower", "10S", "8H", "tableau", false, false},
      {"from the stock", "10S", "9D", "stock", true, false},
      {"an empty pile from the stock", "", "9D", "stock", true, false},
      {"an empty pile from a waste pile", "", "QS", "waste", true, false},
      {"an empty pile from the tableau", "", "QS", "tableau", false, true},
      {"a waste pile from the stock", "waste", "QS", "stock", true, false},
      {"a waste pile from another", "waste", "QS", "waste", false, false},
      {"a waste pile from the tableau", "waste", "QS", "tableau", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(1);
    const QString to = QString::fromLatin1(c.to), moving = QString::fromLatin1(c.moving), from = c.from;
    const bool toWaste = to == QLatin1String("waste");
    LayOpen({{F(0), "2C"},
             {T(0), toWaste ? "5C" : to},
             {T(1), from == "tableau" ? "JH " + moving : "JH"},
             {W(0), "3D"},
             {W(1), from == "waste" ? moving : QString()},
             {Stock(), from == "stock" ? "[4C] " + moving : "[4C] 6D"}});
    StackClass* source = from == "tableau" ? T(1) : from == "waste" ? W(1) : Stock();
    StackClass* target = toWaste ? W(0) : T(0);
    h.NewMessages();
    const QString before = h.TableText();
    EXPECT_EQ(LandsTop(source, target), c.taken);
    EXPECT_EQ(UndoSteps(), c.taken ? 1u : 0u);
    EXPECT_EQ(h.NewMessages(), c.message ? QStringList{"Empty tableau spaces can be filled only from the stock or "
                                                       "waste piles."}
                                         : QStringList{});
    if (!c.taken) {
      EXPECT_EQ(h.TableText(), before);
    }
  }
  // The reason ends the drop: a pile it also overlaps that would take the card is not asked.
  Deal(1);
  LayOpen({{F(0), "2C"}, {T(0), ""}, {T(1), "10S"}, {T(2), "JH 9H"}});
  CardClass* nine = T(2)->mTopCard;
  const QPoint grab = h.PointOnCard(nine) - QPoint(nine->mPosX, nine->mPosY);
  // Mostly over the empty pile, partly over the Ten beside it.
  h.DragTo(h.PointOnCard(nine), QPoint(T(0)->mPosX + 10, T(0)->mPosY + 5) + grab);
  EXPECT_EQ(Text(T(2)), "JH 9H");
  EXPECT_EQ(Text(T(1)), "10S");
  EXPECT_EQ(h.NewMessages().size(), 1);
}

// Foundations: any card of the base rank starts one, then up in suit, King to Ace going
// on, 13 cards at most; 3 points a card.
TEST_F(NewYorkTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation;
    const char* moving;
    bool taken;
  } cases[] = {{"", "2H", true},
               {"", "3H", false},
               {"2D", "3D", true},
               {"2D", "3H", false},
               {"2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD", "AD", true},
               {"3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2D", "3D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    Deal(1);
    // foundation 1 keeps its 2 of clubs: the base rank stays 2.
    LayOpen({{F(0), "2C"}, {F(3), c.foundation}, {T(0), c.moving}});
    EXPECT_EQ(LandsTop(T(0), F(3)), c.taken);
    EXPECT_EQ(Score(), c.taken ? -104 + 3 : -104);
  }
}

// Automatic play: a base-rank card to the first empty of foundations 2 to 8, any other
// to the first that takes it; the stock's card last in every pass, each card it turns
// up offered in the next; all in one undo step.
TEST_F(NewYorkTest, AutomaticPlayAndDoubleClick) {
  LayOpen({{F(0), "2C"}, {F(1), "2S 3S"}, {T(0), "3C"}, {T(1), "KH 2D"}, {W(0), "4S"}, {Stock(), "[9H] 5S 4C"}});
  const QString before = h.TableText();
  const int stocked = Stock()->GetNumCards(kAllFaces);
  h.Table().GameAutoPlay();
  // Pass by pass: 3C, 2D (to the third foundation), 4S, 4C from the stock, then 5S.
  EXPECT_EQ(Text(F(0)), "2C 3C 4C");
  EXPECT_EQ(Text(F(1)), "2S 3S 4S 5S");
  EXPECT_EQ(Text(F(2)), "2D");
  EXPECT_EQ(TableHarness::CardName(Stock()->mTopCard), "9H");
  EXPECT_EQ(h.Window().mStockText, QString::number(stocked - 2));
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Score(), -104 + 5 * 3);
  EXPECT_EQ(UndoSteps(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.Window().mStockText, QString::number(stocked));

  // A double click on the stock plays its open card; on a pile whose card fits nowhere,
  // or outside every pile, nothing, with no undo step.
  DoubleClick(T(0));
  DoubleClick(Stock());
  EXPECT_EQ(Text(F(0)), "2C 3C 4C");
  EXPECT_TRUE(Text(Stock()).endsWith(" [9H] 5S"));
  EXPECT_EQ(UndoSteps(), 2u);
  DoubleClick(F(0));
  h.DoubleClick(QPoint(690, 490));
  EXPECT_EQ(UndoSteps(), 2u);

  // Nothing to play: no undo step, but the clock starts.
  LayOpen({{F(0), "2C"}, {T(0), "9C"}, {Stock(), "[5H] 7D"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoSteps(), 2u);
  EXPECT_TRUE(game->mStarted);
}

// The base rank is read again from the first foundation after an undo and in a saved
// game: the empty foundations show it.
TEST_F(NewYorkTest, ASavedGameKeepsItsBaseRankAndStock) {
  Lands(Stock()->mTopCard, W(1));
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "94");
  for (int k = 1; k < 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 2);
  h.Table().GameRestart();
  EXPECT_EQ(TableHarness::PlaceholderShown(F(7)), 2);
  EXPECT_EQ(h.Window().mStockText, "95");
}

TEST_F(NewYorkTest, TheLastCardHomeWinsOnce) {
  auto piles = HomeButOne({"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"});
  piles.emplace_back(Stock(), "AS");
  LayOpen(piles);
  DoubleClick(Stock());
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won New York!"});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
