#include <gtest/gtest.h>

#include "tests/games/bristol/BristolTestSupport.h"

using namespace bristol_test;

namespace {

// Deal 1: the Jack of clubs on the first foundation (base rank Jack); tableau 1 to 4
// JD 4H 2H QC | 9S 3H 6C QH | 5D 8S 4D 10D | AS 3S 3D 7H; reserves 10C 5S 5C 10C 7D ...
class UnluckyThirteenTest : public GameTest {
 protected:
  UnluckyThirteenTest() : GameTest("Unlucky Thirteen") {}
  void SetUp() override { Deal(1); }
  // The table laid out anew, the stock's top card open; the reserves not named hold a
  // card each that plays nowhere in these tests, so that no refill goes astray.
  void LayOpen(std::vector<std::pair<StackClass*, QString>> piles, bool fillReserves = true) {
    const char* fillers[] = {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "2D", "3D", "4D", "5D"};
    for (int k = 0; fillReserves && k < 13; ++k) {
      bool named = false;
      for (const auto& [pile, text] : piles) named = named || pile == R(k);
      if (!named) piles.emplace_back(R(k), fillers[k]);
    }
    Lay(piles, true);
  }
};

TEST_F(UnluckyThirteenTest, DealsReservesTableauAndTheBaseCard) {
  EXPECT_EQ(Text(F(0)), "JC");
  EXPECT_EQ(Text(T(0)), "JD 4H 2H QC");
  EXPECT_EQ(Text(T(3)), "AS 3S 3D 7H");
  EXPECT_EQ(Text(R(0)) + " " + Text(R(1)) + " " + Text(R(4)), "10C 5S 7D");
  for (int k = 0; k < 13; ++k) EXPECT_EQ(R(k)->GetNumCards(kFaceUp), 1) << k;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 4) << k;
    EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 11) << k;
    EXPECT_TRUE(W(k)->IsEmpty());
  }
  EXPECT_EQ(Stock()->GetNumCards(kAllFaces), 58);
  EXPECT_EQ(Stock()->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "58");

  EXPECT_EQ(F(7)->mStackID, 7);
  EXPECT_EQ(T(0)->mStackID, 8);
  EXPECT_EQ(R(0)->mStackID, 16);
  EXPECT_EQ(R(12)->mStackID, 28);
  EXPECT_EQ(Stock()->mStackID, 29);
  EXPECT_EQ(W(0)->mStackID, 30);
  EXPECT_EQ(W(7)->mStackID, 37);
  EXPECT_EQ(HelpShown(T(1)), "Tableau: Builds downward regardless of suit or color.");
  EXPECT_EQ(HelpShown(R(3)), "Reserve: Holds 1 card.");
  EXPECT_EQ(HelpShown(Stock()), "Stock: Top card available for play. No redeals.");
  EXPECT_EQ(HelpShown(W(5)), "Waste: Holds cards played from stock.");
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(R(0)), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(W(0)), 14);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

// Thirteen card widths centred; on a table narrower than that the reserve row keeps 5
// pixels from the left edge instead of running off it.
TEST_F(UnluckyThirteenTest, LayoutKeepsItsLeftMarginOnANarrowTable) {
  struct Case {
    int width, size;
    int left;
  } cases[] = {{800, 1, 140}, {700, 2, 5}, {500, 1, 5}};
  const int widths[] = {0, 40, 56}, heights[] = {0, 54, 76};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 600);
    h.Table().ChangeCardSize(c.size);
    const int cw = widths[c.size], ch = heights[c.size];
    EXPECT_EQ(R(0)->mPosX, c.left);
    EXPECT_EQ(R(12)->mPosX, c.left + 12 * cw);
    EXPECT_EQ(F(0)->mPosX, static_cast<int>(c.left + 0.5 * cw));
    EXPECT_EQ(F(0)->mPosY, static_cast<int>(5 + 1.25 * ch));
    EXPECT_EQ(T(7)->mPosX, static_cast<int>(c.left + 7.5 * cw));
    EXPECT_EQ(T(7)->mPosY, static_cast<int>(5 + 2.5 * ch));
    EXPECT_EQ(W(3)->mPosX, c.left + 9 * cw);
    EXPECT_EQ(W(3)->mPosY, static_cast<int>(5 + 4.25 * ch));
    EXPECT_EQ(W(4)->mPosX, c.left + 10 * cw);
    EXPECT_EQ(W(4)->mPosY, static_cast<int>(5 + 1.25 * ch));
    EXPECT_EQ(Stock()->mPosX, static_cast<int>(c.left + 11.5 * cw));
  }
}

// A tableau card lifts with those on it while each lies one rank below the one under it,
// whatever the suits, King on Ace included.
TEST_F(UnluckyThirteenTest, RunsLiftWhole) {
  LayOpen({{F(0), "JC"}, {T(0), "9S 8H 6C 5D"}, {T(1), "2H AS KD QC"}, {T(2), "9C"}});
  const std::vector<CardClass*> first = TableHarness::Cards(T(0)), second = TableHarness::Cards(T(1));
  EXPECT_EQ(h.Lifted(first[1]), 0);
  EXPECT_EQ(h.Lifted(first[2]), 2);
  EXPECT_EQ(h.Lifted(first[3]), 1);
  EXPECT_EQ(h.Lifted(second[0]), 4);
  EXPECT_EQ(UndoSteps(), 0u);
}

// The tableau builds down regardless of suit, King on Ace; an empty pile takes any card
// or run; a waste pile takes only the stock's card; reserves and the stock take nothing.
TEST_F(UnluckyThirteenTest, WhatThePilesTake) {
  struct Case {
    const char* what;
    const char* to;      // tableau pile 1, or "waste" (the first waste pile, "3D")
    const char* moving;  // the lowest card moved
    const char* from;    // "tableau" (pile 2, a run from the moving card), "stock", "reserve" or "waste"
    bool taken;
  } cases[] = {
      {"one lower, any suit", "8S", "7C", "tableau", true},
      {"a run one lower", "8S", "7H 6H", "tableau", true},
      {"a King on an Ace", "AD", "KD", "tableau", true},
      {"two lower", "8S", "6C", "tableau", false},
      {"an empty pile, a run", "", "7H 6H", "tableau", true},
      {"from a reserve", "8S", "7D", "reserve", true},
      {"a waste pile from the stock", "waste", "QS", "stock", true},
      {"a waste pile from a reserve", "waste", "QS", "reserve", false},
      {"a waste pile from another", "waste", "QS", "waste", false},
      {"a waste pile from the tableau", "waste", "QS", "tableau", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(1);
    const QString to = QString::fromLatin1(c.to), moving = QString::fromLatin1(c.moving), from = c.from;
    const bool toWaste = to == QLatin1String("waste");
    LayOpen({{F(0), "JC"},
             {T(0), toWaste ? "5C" : to},
             {T(1), from == "tableau" ? "JH " + moving : "JH"},
             {R(0), from == "reserve" ? moving : "9D"},
             {W(0), "3D"},
             {W(1), from == "waste" ? moving : QString()},
             {Stock(), from == "stock" ? "[4C] " + moving : "[4C] 6D"}});
    StackClass* source = from == "tableau" ? T(1) : from == "waste" ? W(1) : from == "reserve" ? R(0) : Stock();
    CardClass* lowest = from == "tableau" ? TableHarness::Cards(source)[1] : source->mTopCard;
    const QString before = h.TableText();
    EXPECT_EQ(Lands(lowest, toWaste ? W(0) : T(0)), c.taken);
    EXPECT_EQ(UndoSteps(), c.taken ? 1u : 0u);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    if (!c.taken) {
      EXPECT_EQ(h.TableText(), before);
    }
    // A reserve played empties it only for the move: the stock's card takes its place.
    if (c.taken && from == "reserve") {
      EXPECT_EQ(Text(R(0)), "6D");
    }
  }
  // A run goes back refused onto its own pile, and no run goes to a foundation.
  Deal(1);
  LayOpen({{F(0), "JC"}, {F(1), "JS QS"}, {T(0), "KS QD"}, {T(1), "9C"}});
  const QString before = h.TableText();
  Lands(T(0)->mBottomCard, T(0));
  Lands(T(0)->mBottomCard->mNextCard, F(1));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_TRUE(h.Dialogs().empty());
}

// Foundations start from any card of the base rank and build up in suit, King to Ace
// going on, 13 cards at most; 3 points a card, the emptied reserve refilled in the move.
TEST_F(UnluckyThirteenTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation;
    const char* moving;
    bool taken;
  } cases[] = {{"", "JD", true},
               {"", "QD", false},
               {"JD QD", "KD", true},
               {"JD QD KD", "AD", true},
               {"JD QD", "KH", false},
               {"JD QD KD AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", "JD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    Deal(1);
    LayOpen({{F(0), "JC"}, {F(2), c.foundation}, {R(5), c.moving}, {Stock(), "[4C] 6S"}});
    EXPECT_EQ(LandsTop(R(5), F(2)), c.taken);
    EXPECT_EQ(Score(), c.taken ? -104 + 3 : -104);
    EXPECT_EQ(Text(R(5)), c.taken ? "6S" : c.moving);
    if (c.taken) {
      EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);
    }
  }
  // Once the stock is gone an emptied reserve stays empty.
  Deal(1);
  LayOpen({{F(0), "JC"}, {F(2), "JD"}, {R(5), "QD"}}, false);
  for (int k = 0; k < 13; ++k)
    if (k != 5) TableHarness::PutOn(R(k), Stock()->mTopCard, kFaceUp);
  while (CardClass* card = Stock()->mTopCard) TableHarness::PutOn(W(7), card, kFaceUp);
  EXPECT_TRUE(LandsTop(R(5), F(2)));
  EXPECT_TRUE(R(5)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
}

// Automatic play offers tableau, waste piles, reserves and the stock's card, in passes;
// a reserve refilled from the stock offers its new card in the next pass; one undo step
// takes the whole chain back. A base-rank card goes to the first empty of foundations
// 2 to 8.
TEST_F(UnluckyThirteenTest, AutomaticPlayAndDoubleClick) {
  LayOpen({{F(0), "JC"},
           {F(1), "JS"},
           {F(3), "JH"},
           {T(0), "4C QC"},
           {R(2), "QS"},
           {R(6), "JD"},
           {Stock(), "[5C] [2C] 8D KS"}});
  const QString before = h.TableText();
  const int stocked = Stock()->GetNumCards(kAllFaces);
  h.Table().GameAutoPlay();
  // QC (tableau), QS (reserve 3, refilled with KS), KS from reserve 3 (refilled with 8D),
  // JD (reserve 7) to the third foundation, the first empty of 2 to 8.
  EXPECT_EQ(Text(F(0)), "JC QC");
  EXPECT_EQ(Text(F(1)), "JS QS KS");
  EXPECT_EQ(Text(F(2)), "JD");
  EXPECT_EQ(Text(R(2)), "8D");
  EXPECT_EQ(TableHarness::CardName(R(6)->mTopCard), "2C");
  EXPECT_EQ(h.Window().mStockText, QString::number(stocked - 3));
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Score(), -104 + 4 * 3);
  EXPECT_EQ(UndoSteps(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.Window().mStockText, QString::number(stocked));

  // A double click plays the clicked pile's top card, wherever the pile is clicked; the
  // stock's card by a double click on the stock.
  DoubleClick(T(0));
  EXPECT_EQ(Text(T(0)), "4C");
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard) + QPoint(0, 1));
  EXPECT_EQ(UndoSteps(), 1u);
  DoubleClick(R(2));
  DoubleClick(R(2));
  EXPECT_EQ(Text(F(1)), "JS QS KS");
  EXPECT_EQ(Text(R(2)), "8D");
  EXPECT_EQ(UndoSteps(), 3u);
  LayOpen({{F(0), "JC"}, {F(3), "JH"}, {Stock(), "[2C] QH"}});
  DoubleClick(Stock());
  EXPECT_EQ(Text(F(3)), "JH QH");
  EXPECT_EQ(TableHarness::CardName(Stock()->mTopCard), "2C");
  EXPECT_EQ(Stock()->mTopCard->mFace, kFaceUp);

  // Nothing to play: no undo step, but the clock starts.
  LayOpen({{F(0), "JC"}, {T(0), "9C"}, {Stock(), "[5H] 7D"}});
  game->mStarted = false;
  const size_t undo = UndoSteps();
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoSteps(), undo);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(UnluckyThirteenTest, ASavedGameKeepsItsBaseRankAndStock) {
  Lands(Stock()->mTopCard, W(6));
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "57");
  for (int k = 1; k < 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 11);
}

TEST_F(UnluckyThirteenTest, TheLastCardHomeWinsOnce) {
  auto piles = HomeButOne({"J", "Q", "K", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  piles.emplace_back(R(12), "10S");
  LayOpen(piles, false);
  ASSERT_TRUE(Stock()->IsEmpty());
  EXPECT_TRUE(LandsTop(R(12), F(7)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Unlucky Thirteen!"});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
