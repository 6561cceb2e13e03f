// Buffalo Bill: two decks on 26 piles whose top cards play to eight cells or to
// foundations on two sides, up from the Ace on the left and down from the King on the right.
#include <gtest/gtest.h>

#include "games/freecell/BuffaloBillClass.h"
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
  const std::vector<StackClass*>& Left() const { return g->LeftFoundations(); }
  const std::vector<StackClass*>& Right() const { return g->RightFoundations(); }
  // The listed piles as given; the rest of both decks on the last tableau pile under a
  // seven, which nothing takes.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) {
    std::vector<CardClass*> rest = Arrange(h, piles);
    CardClass* cap = nullptr;
    for (CardClass* c : rest)
      if (c->mRank == 7) cap = c;
    for (CardClass* c : rest)
      if (c != cap) g->Tableau()[25]->AddCard(c);
    g->Tableau()[25]->AddCard(cap);
  }
  int Moves() { return g->mMoves->GetMoves(); }
  size_t Undos() { return g->mUndo.size(); }

  TableHarness h;
  BuffaloBillClass* g = nullptr;
};

TEST_F(BuffaloBillTest, DealsFourFaceUpCardsToEachOfTwentySixPiles) {
  for (StackClass* t : g->Tableau()) {
    EXPECT_EQ(t->GetNumCards(kAllFaces), 4);
    EXPECT_EQ(t->GetNumCards(kFaceUp), 4);
  }
  for (StackClass* p : Left()) EXPECT_TRUE(p->IsEmpty());
  for (StackClass* p : Right()) EXPECT_TRUE(p->IsEmpty());
  for (StackClass* p : g->Cells()) EXPECT_TRUE(p->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->Count(), 104);
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // Left foundations, right foundations, the tableau, then the cells.
  int id = 0;
  for (StackClass* p : Left()) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : Right()) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : g->Tableau()) EXPECT_EQ(p->mStackID, id++);
  for (StackClass* p : g->Cells()) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(TableHarness::PlaceholderShown(g->Foundations()[0]), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(g->Foundations()[4]), 13);
  EXPECT_EQ(TableHarness::PlaceholderShown(g->Tableau()[0]), 18);
  EXPECT_EQ(g->Foundations()[4]->mHelpText, QStringLiteral("Foundation: Builds downward in suit."));
  EXPECT_EQ(g->Tableau()[0]->mHelpText, QStringLiteral("Tableau: End cards available for play."));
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
    EXPECT_EQ(g->Foundations()[0]->mPosX, p.f1x);
    EXPECT_EQ(g->Foundations()[4]->mPosX, p.f5x);
    EXPECT_EQ(g->Foundations()[7]->mPosY, 5);
    EXPECT_EQ(g->Cells()[0]->mPosX, p.r1x);
    EXPECT_EQ(g->Cells()[7]->mPosX, p.r8x);
    EXPECT_EQ(g->Cells()[0]->mPosY, 64);
    EXPECT_EQ(g->Tableau()[0]->mPosX, p.t0x);
    EXPECT_EQ(g->Tableau()[12]->mPosX, p.t12x);
    EXPECT_EQ(g->Tableau()[13]->mPosX, p.t0x);
    EXPECT_EQ(g->Tableau()[0]->mPosY, 123);
    EXPECT_EQ(g->Tableau()[13]->mPosY, 221);
  }
}

TEST_F(BuffaloBillTest, OnlyEndCardsAndCellCardsPickUp) {
  Place({{g->Tableau()[0], QStringLiteral("9C 8D")},
         {g->Tableau()[1], QStringLiteral("5H")},
         {g->Cells()[0], QStringLiteral("4S")},
         {g->Foundations()[0], QStringLiteral("AD")}});
  EXPECT_EQ(LiftCount(h, Top(g->Tableau()[0])), 1);
  EXPECT_EQ(LiftCount(h, g->Tableau()[0]->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(g->Cells()[0])), 1);
  EXPECT_EQ(LiftCount(h, Top(g->Foundations()[0])), 0);
  // Nothing goes on a tableau pile, and a cell does not take its own card back.
  h.DragCard(Top(g->Tableau()[1]), g->Tableau()[0]);
  const QPoint cell = h.PointOnPile(g->Cells()[0]);
  h.DragTo(cell, cell + QPoint(0, 2));
  EXPECT_EQ(TableHarness::PileText(g->Tableau()[0]), QStringLiteral("9C 8D"));
  EXPECT_EQ(TableHarness::PileText(g->Cells()[0]), QStringLiteral("4S"));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
  // An empty cell takes one card as a move, without points.
  const int score = g->mScore->GetScore();
  h.DragCard(Top(g->Tableau()[1]), g->Cells()[1]);
  EXPECT_EQ(TableHarness::PileText(g->Cells()[1]), QStringLiteral("5H"));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(g->mScore->GetScore(), score);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(h.Game<BuffaloBillClass>()->Tableau()[1]), QStringLiteral("5H"));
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
      {g->Foundations()[0], QStringLiteral("AH")},
      {g->Foundations()[4], QStringLiteral("KS")},
      {g->Foundations()[5], QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")},
      {g->Foundations()[3], QStringLiteral("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC")}};
  const Drop drops[] = {
      {"AH", g->Foundations()[1], false, aceLeft},  // the other Ace of hearts
      {"AH", g->Foundations()[5], true, {}},        // ... goes on the right's two
      {"AD", g->Foundations()[7], false, {}},       // no Ace founds the right, silently
      {"KS", g->Foundations()[6], false, kingRight},
      {"KS", g->Foundations()[1], false, {}},       // no King founds the left
      {"3H", g->Foundations()[0], false, {}},       // not the next rank
      {"2S", g->Foundations()[0], false, {}},       // not the suit
      {"2H", g->Foundations()[0], true, {}},
      {"AS", g->Foundations()[1], true, {}},
      {"QS", g->Foundations()[4], true, {}},
      {"KD", g->Foundations()[6], true, {}},
      {"KC", g->Foundations()[3], false, {}},       // a complete foundation takes nothing
      {"AC", g->Foundations()[3], false, {}},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.card);
    auto piles = base;
    piles.push_back({g->Tableau()[0], QString::fromLatin1(d.card)});
    Place(piles);
    CardClass* card = Top(g->Tableau()[0]);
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
      EXPECT_EQ(Top(g->Tableau()[0]), card);  // back where it came from
    }
  }
}

TEST_F(BuffaloBillTest, DoubleClickPrefersTheLeftSide) {
  // Ends of neighbouring piles share a pixel column: a click there offers both.
  Place({{g->Tableau()[0], QStringLiteral("9C AH")},
         {g->Tableau()[1], QStringLiteral("9C AS")},
         {g->Tableau()[2], QStringLiteral("8S 3D")},
         {g->Tableau()[4], QStringLiteral("6C 5D")},
         {g->Foundations()[0], QStringLiteral("AD 2D")},
         {g->Foundations()[4], QStringLiteral("KD QD JD 10D 9D 8D 7D 6D 5D 4D")},
         {g->Foundations()[5], QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")}});
  const QPoint shared(g->Tableau()[1]->mPosX, h.PointOnCard(Top(g->Tableau()[1])).y());
  ASSERT_TRUE(g->Tableau()[0]->IsPointInside(shared.x(), shared.y()));
  h.DoubleClick(shared);
  // The first Ace of hearts founds a left pile though the right shows the two of hearts.
  EXPECT_EQ(TableHarness::PileText(g->Foundations()[1]), QStringLiteral("AH"));
  EXPECT_EQ(TableHarness::PileText(g->Foundations()[2]), QStringLiteral("AS"));
  EXPECT_EQ(Undos(), 1u);
  // The three of diamonds fits both sides and goes left; the five fits neither.
  h.DoubleClick(h.PointOnCard(g->Tableau()[2]->mBottomCard));
  EXPECT_EQ(Top(g->Foundations()[0])->mRank, 3);
  h.DoubleClick(h.PointOnCard(Top(g->Tableau()[4])));
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 3);
  // A press on the shared column picks up the later pile's end card.
  h.Press(shared);
  h.Drag(shared + QPoint(0, 3));
  ASSERT_EQ(DraggedCount(h), 1);
  EXPECT_EQ(h.Table().mDragStack->mStackFrom, g->Tableau()[1]);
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
  Place({{g->Tableau()[0], QStringLiteral("9D 2C")},
         {g->Tableau()[3], QStringLiteral("9D AC KC")},
         {g->Foundations()[1], QStringLiteral("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS")},
         {g->Foundations()[4], QStringLiteral("KS")},
         {g->Cells()[7], QStringLiteral("KS")}});
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(g->Foundations()[5]), QStringLiteral("KC"));
  EXPECT_EQ(TableHarness::PileText(g->Foundations()[0]), QStringLiteral("AC 2C"));
  EXPECT_EQ(g->Foundations()[1]->GetNumCards(kAllFaces), 13);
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
  piles.push_back({g->Tableau()[7], QStringLiteral("KS")});
  ASSERT_TRUE(Arrange(h, piles).empty());
  h.DoubleClick(Nowhere(h));  // runs the win test: 103 cards up is no win
  EXPECT_FALSE(g->mWon);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(Top(g->Tableau()[7]), g->Foundations()[3]);
  EXPECT_TRUE(g->mWon);
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
