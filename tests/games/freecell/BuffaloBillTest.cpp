// Buffalo Bill: two decks on 26 piles whose top cards play to eight cells or to
// foundations on two sides, up from the Ace on the left and down from the King on the right.
#include <gtest/gtest.h>

#include "games/freecell/BuffaloBillClass.h"
#include "cards/PlaceholderClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Buffalo Bill");

class BuffaloBillTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(5); }
  void Deal(int number) {
    ASSERT_TRUE(h.NewGame(kName, number));
    g = h.Game<BuffaloBillClass>();
    ASSERT_NE(g, nullptr);
  }
  std::array<StackClass*, 4> Left() const { return g->LeftFoundations(); }
  std::array<StackClass*, 4> Right() const { return g->RightFoundations(); }
  // The listed piles as given; the rest of both decks on the last tableau pile under a
  // seven, which nothing takes.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) {
    std::vector<CardClass*> rest = Arrange(h, piles);
    CardClass* cap = nullptr;
    for (CardClass* c : rest)
      if (c->mRank == 7) cap = c;
    for (CardClass* c : rest)
      if (c != cap) g->tableau[25]->AddCard(c);
    g->tableau[25]->AddCard(cap);
  }
  int Moves() { return g->mMoves->GetMoves(); }
  size_t Undos() { return g->mUndo.size(); }

  TableHarness h;
  BuffaloBillClass* g = nullptr;
};

TEST_F(BuffaloBillTest, DealsFourFaceUpCardsToEachOfTwentySixPiles) {
  for (StackClass* t : g->tableau) {
    EXPECT_EQ(t->GetNumCards(kAllFaces), 4);
    EXPECT_EQ(t->GetNumCards(kFaceUp), 4);
  }
  for (StackClass* p : Left()) EXPECT_TRUE(p->IsEmpty());
  for (StackClass* p : Right()) EXPECT_TRUE(p->IsEmpty());
  for (StackClass* p : g->Reserves()) EXPECT_TRUE(p->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->Count(), 104);
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // Left foundations, right foundations, the tableau, then the cells.
  int id = 0;
  for (StackClass* p : Left()) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : Right()) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : g->tableau) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : g->Reserves()) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(g->foundation1->mPlaceholder->mPlaceholder, 1);
  EXPECT_EQ(g->foundation5->mPlaceholder->mPlaceholder, 13);
  EXPECT_EQ(g->tableau[0]->mPlaceholder->mPlaceholder, 18);
  EXPECT_EQ(g->foundation5->mHelpText, QStringLiteral("Foundation: Builds downward in suit."));
  EXPECT_EQ(g->tableau[0]->mHelpText, QStringLiteral("Tableau: End cards available for play."));
  EXPECT_TRUE(h.Window().mStockText.isEmpty());  // no stock, no stock text
  const QString dealt = h.TableText();
  Deal(5);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(BuffaloBillTest, LayoutIsAGridThirteenCardsWide) {
  // Small cards are 40 x 54 in the harness.
  struct Place {
    int width;
    int f1x, f5x, r1x, r8x, t0x, t12x;
  };
  for (const Place p : {Place{700, 170, 370, 190, 470, 90, 570}, Place{400, 80, 280, 100, 380, 0, 480}}) {
    SCOPED_TRACE(p.width);
    h.Table().Event_Resize(p.width, 500);
    EXPECT_EQ(g->foundation1->mPosX, p.f1x);
    EXPECT_EQ(g->foundation5->mPosX, p.f5x);
    EXPECT_EQ(g->foundation8->mPosY, 5);
    EXPECT_EQ(g->reserve1->mPosX, p.r1x);
    EXPECT_EQ(g->reserve8->mPosX, p.r8x);
    EXPECT_EQ(g->reserve1->mPosY, 64);
    EXPECT_EQ(g->tableau[0]->mPosX, p.t0x);
    EXPECT_EQ(g->tableau[12]->mPosX, p.t12x);
    EXPECT_EQ(g->tableau[13]->mPosX, p.t0x);
    EXPECT_EQ(g->tableau[0]->mPosY, 123);
    EXPECT_EQ(g->tableau[13]->mPosY, 221);
  }
}

TEST_F(BuffaloBillTest, OnlyEndCardsAndCellCardsPickUp) {
  Place({{g->tableau[0], QStringLiteral("9C 8D")},
         {g->tableau[1], QStringLiteral("5H")},
         {g->reserve1, QStringLiteral("4S")},
         {g->foundation1, QStringLiteral("AD")}});
  EXPECT_EQ(LiftCount(h, Top(g->tableau[0])), 1);
  EXPECT_EQ(LiftCount(h, g->tableau[0]->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(g->reserve1)), 1);
  EXPECT_EQ(LiftCount(h, Top(g->foundation1)), 0);
  // Nothing goes on a tableau pile, and a cell does not take its own card back.
  h.DragCard(Top(g->tableau[1]), g->tableau[0]);
  const QPoint cell = h.PointOnPile(g->reserve1);
  h.DragTo(cell, cell + QPoint(0, 2));
  EXPECT_EQ(TableHarness::PileText(g->tableau[0]), QStringLiteral("9C 8D"));
  EXPECT_EQ(TableHarness::PileText(g->reserve1), QStringLiteral("4S"));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
  // An empty cell takes one card as a move, without points.
  const int score = g->mScore->GetScore();
  h.DragCard(Top(g->tableau[1]), g->reserve2);
  EXPECT_EQ(TableHarness::PileText(g->reserve2), QStringLiteral("5H"));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(g->mScore->GetScore(), score);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(h.Game<BuffaloBillClass>()->tableau[1]), QStringLiteral("5H"));
  EXPECT_EQ(h.Game()->mMoves->GetMoves(), 0);
}

TEST_F(BuffaloBillTest, EachSuitFoundsOnePileOnEachSide) {
  const QString aceLeft = QStringLiteral("An Ace of this suit has already been played on the left side.");
  const QString kingRight = QStringLiteral("A King of this suit has already been played on the right side.");
  struct Drop {
    const char* card;
    StackClass* onto;
    bool taken;
    QString message;
  };
  const std::vector<std::pair<StackClass*, QString>> base{
      {g->foundation1, QStringLiteral("AH")},
      {g->foundation5, QStringLiteral("KS")},
      {g->foundation6, QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")},
      {g->foundation4, QStringLiteral("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC")}};
  const Drop drops[] = {
      {"AH", g->foundation2, false, aceLeft},  // the other Ace of hearts
      {"AH", g->foundation6, true, {}},        // ... goes on the right's two
      {"AD", g->foundation8, false, {}},       // no Ace founds the right, silently
      {"KS", g->foundation7, false, kingRight},
      {"KS", g->foundation2, false, {}},       // no King founds the left
      {"3H", g->foundation1, false, {}},       // not the next rank
      {"2S", g->foundation1, false, {}},       // not the suit
      {"2H", g->foundation1, true, {}},
      {"AS", g->foundation2, true, {}},
      {"QS", g->foundation5, true, {}},
      {"KD", g->foundation7, true, {}},
      {"KC", g->foundation4, false, {}},       // a complete foundation takes nothing
      {"AC", g->foundation4, false, {}},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.card);
    auto piles = base;
    piles.push_back({g->tableau[0], QString::fromLatin1(d.card)});
    Place(piles);
    CardClass* card = Top(g->tableau[0]);
    const size_t dialogs = h.Dialogs().size();
    const int score = g->mScore->GetScore();
    h.DragCard(card, d.onto);
    EXPECT_EQ(Top(d.onto) == card, d.taken);
    EXPECT_EQ(Moves(), d.taken ? 1 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
    EXPECT_EQ(g->mScore->GetScore() - score, d.taken ? 3 : 0);
    if (d.message.isEmpty()) {
      EXPECT_EQ(h.Dialogs().size(), dialogs);
    } else {
      ASSERT_EQ(h.Dialogs().size(), dialogs + 1);
      EXPECT_EQ(h.Dialogs().back().message, d.message);
      EXPECT_EQ(h.Dialogs().back().explanation, d.message == aceLeft
                                                     ? QStringLiteral("This Ace must be played on the right side.")
                                                     : QStringLiteral("This King must be played on the left side."));
    }
    if (!d.taken) {
      EXPECT_EQ(Top(g->tableau[0]), card);  // back where it came from
    }
  }
}

TEST_F(BuffaloBillTest, DoubleClickPrefersTheLeftSide) {
  // Ends of neighbouring piles share a pixel column: a click there offers both.
  Place({{g->tableau[0], QStringLiteral("9C AH")},
         {g->tableau[1], QStringLiteral("9C AS")},
         {g->tableau[2], QStringLiteral("8S 3D")},
         {g->tableau[4], QStringLiteral("6C 5D")},
         {g->foundation1, QStringLiteral("AD 2D")},
         {g->foundation5, QStringLiteral("KD QD JD 10D 9D 8D 7D 6D 5D 4D")},
         {g->foundation6, QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")}});
  const QPoint shared(g->tableau[1]->mPosX, h.PointOnCard(Top(g->tableau[1])).y());
  ASSERT_TRUE(g->tableau[0]->IsPointInside(shared.x(), shared.y()));
  h.DoubleClick(shared);
  // The first Ace of hearts founds a left pile though the right shows the two of hearts.
  EXPECT_EQ(TableHarness::PileText(g->foundation2), QStringLiteral("AH"));
  EXPECT_EQ(TableHarness::PileText(g->foundation3), QStringLiteral("AS"));
  EXPECT_EQ(Undos(), 1u);
  // The three of diamonds fits both sides and goes left; the five fits neither.
  h.DoubleClick(h.PointOnCard(g->tableau[2]->mBottomCard));
  EXPECT_EQ(Top(g->foundation1)->mRank, 3);
  h.DoubleClick(h.PointOnCard(Top(g->tableau[4])));
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 3);
  // A press on the shared column picks up the later pile's end card.
  h.Press(shared);
  h.Drag(shared + QPoint(0, 3));
  ASSERT_EQ(DraggedCount(h), 1);
  EXPECT_EQ(h.Table().mDragStack->mStackFrom, g->tableau[1]);
  h.Drag(Nowhere(h));
  h.Release(Nowhere(h));
}

TEST_F(BuffaloBillTest, AutomaticPlayRunsPassesFromTheFirstPile) {
  Place({});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(g->mStarted);
  // The two of clubs waits on pile 0 until its Ace, freed from under a King on pile 3,
  // has gone up; the King founds the right side first. Then a King in a cell goes on
  // the left's Queen once its suit has a right pile.
  Place({{g->tableau[0], QStringLiteral("9D 2C")},
         {g->tableau[3], QStringLiteral("9D AC KC")},
         {g->foundation2, QStringLiteral("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS")},
         {g->foundation5, QStringLiteral("KS")},
         {g->reserve8, QStringLiteral("KS")}});
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(g->foundation6), QStringLiteral("KC"));
  EXPECT_EQ(TableHarness::PileText(g->foundation1), QStringLiteral("AC 2C"));
  EXPECT_EQ(g->foundation2->GetNumCards(kAllFaces), 13);
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(BuffaloBillTest, AllEightFoundationsCompleteWinOnce) {
  // Every card up but one King of spades, which goes on the left's Queen.
  std::vector<std::pair<StackClass*, QString>> piles;
  const char* suits[] = {"C", "D", "H", "S"};
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int s = 0; s < 4; ++s) {
    QStringList up, down;
    for (int r = 0; r < 13; ++r) {
      up << QString::fromLatin1(ranks[r]) + QString::fromLatin1(suits[s]);
      down.prepend(up.back());
    }
    if (s == 3) up.removeLast();
    piles.push_back({Left()[static_cast<size_t>(s)], up.join(QLatin1Char(' '))});
    piles.push_back({Right()[static_cast<size_t>(s)], down.join(QLatin1Char(' '))});
  }
  piles.push_back({g->tableau[7], QStringLiteral("KS")});
  ASSERT_TRUE(Arrange(h, piles).empty());
  h.DoubleClick(Nowhere(h));  // runs the win test: 103 cards up is no win
  EXPECT_FALSE(g->mWon);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(Top(g->tableau[7]), g->foundation4);
  EXPECT_TRUE(g->mWon);
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
