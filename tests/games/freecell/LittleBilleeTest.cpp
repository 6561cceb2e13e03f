// Little Billee: two decks on 24 piles of four and eight cells, played to foundations on
// two sides; a button gathers the piles and deals them again in order, twice.
#include <gtest/gtest.h>

#include "games/freecell/LittleBilleeClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Little Billee");
const QString kTwiceOnly = QStringLiteral("The tableau columns can only be redealt twice.");

class LittleBilleeTest : public OneGameTest<LittleBilleeClass> {
 protected:
  LittleBilleeTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(8); }
  StackClass* Button() const { return g->RedealButton(); }
  // The listed piles as given (the last pile not among them); the rest of both decks on
  // the last pile under a seven of clubs.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) { ArrangeOnto(h, piles, T(23), 7); }
  QString ButtonSays() {
    h.Move(h.PointOnPile(Button()));
    return h.Window().mStackText;
  }
  // What a redeal must make of the piles as they are: the piles read from the last to
  // the first, each from its bottom card up, dealt four to a pile from the first.
  std::vector<QString> RedealOfNow() const {
    QStringList order;
    for (size_t k = 24; k-- > 0;)
      for (CardClass* c : TableHarness::Cards(T(k))) order << TableHarness::CardName(c);
    std::vector<QString> piles(24);
    for (int i = 0; i < order.size(); ++i) {
      QString& pile = piles[static_cast<size_t>(i / 4)];
      pile += (pile.isEmpty() ? QString() : QStringLiteral(" ")) + order[i];
    }
    return piles;
  }
  std::vector<QString> PilesNow() const {
    std::vector<QString> piles;
    for (StackClass* t : g->Tableau()) piles.push_back(TableHarness::PileText(t));
    return piles;
  }
};

TEST_F(LittleBilleeTest, DealsFourCardsToEachPileAndOneToEachCell) {
  for (StackClass* t : g->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 4);
  for (StackClass* c : g->Cells()) EXPECT_EQ(c->GetNumCards(kFaceUp), 1);
  for (StackClass* f : g->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_TRUE(Button()->IsEmpty());
  const DeckClass& deck = *h.Table().mDeck;
  EXPECT_EQ(deck.Count(), 104);
  EXPECT_EQ(T(0)->mBottomCard, deck.Card(103));
  EXPECT_EQ(Top(C(7)), deck.Card(0));  // the cells get the last eight cards
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  int id = 0;
  for (const auto* group : {&g->LeftFoundations(), &g->RightFoundations(), &g->Tableau(), &g->Cells()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(Button()->mStackID, 40);
  EXPECT_EQ(g->mExtraData, 0);
  const struct {
    StackClass* pile;
    int placeholder;
    QString help;
  } kinds[] = {
      {F(0), 1, QStringLiteral("Foundation: Builds upward in suit.")},
      {F(7), 13, QStringLiteral("Foundation: Builds downward in suit.")},
      {T(23), 18, QStringLiteral("Tableau: End cards available for play.")},
      {C(0), 16, QStringLiteral("Reserve: Can hold 1 card.")},
      {Button(), 17, QStringLiteral("Redeal: Click to redeal the tableau columns. 2 of 2 redeals left.")},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(TableHarness::PlaceholderShown(k.pile), k.placeholder);
    h.Move(h.PointOnPile(k.pile));
    EXPECT_EQ(h.Window().mStackText, k.help);
  }
  EXPECT_EQ(F(0)->mFullNumCards, 13);
  EXPECT_EQ(F(7)->mFullNumCards, 13);
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  ExpectTheNumberNamesTheDeal(8);
}

TEST_F(LittleBilleeTest, LayoutIsTwelveCardsWide) {
  // Small cards are 40 x 54 in the harness.
  for (const auto& [width, left] : {std::pair{700, 110}, std::pair{701, 110}, std::pair{480, 5}}) {
    SCOPED_TRACE(width);
    h.Table().Event_Resize(width, 500);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(F(k)->mPosX, left + 60 + 40 * static_cast<int>(k));      // from 1.5 card widths
      EXPECT_EQ(F(k + 4)->mPosX, left + 260 + 40 * static_cast<int>(k));  // from 6.5
      EXPECT_EQ(F(k)->mPosY, 5);
    }
    EXPECT_EQ(Button()->mPosX, left + 440);
    EXPECT_EQ(Button()->mPosY, 5);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(C(k)->mPosX, left + 80 + 40 * static_cast<int>(k));
      EXPECT_EQ(C(k)->mPosY, 64);  // 5 + 1.1 x 54 = 64.4
    }
    for (size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(T(k)->mPosX, left + 40 * static_cast<int>(k));
      EXPECT_EQ(T(k + 12)->mPosX, T(k)->mPosX);
      EXPECT_EQ(T(k)->mPosY, 123);       // 5 + 2.2 x 54 = 123.8
      EXPECT_EQ(T(k + 12)->mPosY, 221);  // 5 + 4 x 54
    }
  }
}

TEST_F(LittleBilleeTest, TheButtonRedealsThePilesInOrderTwice) {
  const QPoint button = h.PointOnPile(Button());
  // A full tableau: the last pile comes first, each keeping its order.
  std::vector<QString> expected = RedealOfNow();
  EXPECT_EQ(expected[0], TableHarness::PileText(T(23)));
  EXPECT_EQ(expected[23], TableHarness::PileText(T(0)));
  const QString cells = TableHarness::PileText(C(3));
  h.Click(button);
  EXPECT_EQ(PilesNow(), expected);
  for (StackClass* t : g->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 4);
  EXPECT_TRUE(Button()->IsEmpty());
  EXPECT_EQ(TableHarness::PileText(C(3)), cells);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(g->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  EXPECT_EQ(ButtonSays(), QStringLiteral("Redeal: Click to redeal the tableau columns. 1 of 2 redeals left."));
  const QString afterFirst = h.TableText();
  // The second takes the button's picture away, and with it all but its corner point.
  expected = RedealOfNow();
  h.Click(button);
  EXPECT_EQ(PilesNow(), expected);
  EXPECT_EQ(g->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 18);
  EXPECT_EQ(Moves(), 2);
  const QPoint corner(Button()->mPosX, Button()->mPosY);
  h.Move(corner);
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Redeal: Click to redeal the tableau columns. 0 of 2 redeals left."));
  const QString afterSecond = h.TableText();
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{kTwiceOnly});
  EXPECT_TRUE(h.Dialogs().back().explanation.isEmpty());
  EXPECT_EQ(h.TableText(), afterSecond);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 2u);
  // Undone, the second redeal comes back with its picture.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), afterFirst);
  EXPECT_EQ(h.Game()->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  h.Click(button);
  EXPECT_EQ(h.Game()->mExtraData, 2);
}

TEST_F(LittleBilleeTest, ARedealOfFewerCardsFillsThePilesFromTheFirst) {
  // Fifty cards: twelve piles of four and one of two. Three: all on the first pile.
  for (const int left : {50, 3}) {
    SCOPED_TRACE(left);
    Deal(8);
    int out = 96 - left;
    for (size_t k = 24; k-- > 0 && out > 0;)
      while (out > 0 && T(k)->mTopCard) {
        F(0)->AddCard(T(k)->mTopCard);
        --out;
      }
    const std::vector<QString> expected = RedealOfNow();
    h.Click(h.PointOnPile(Button()));
    EXPECT_EQ(PilesNow(), expected);
    for (size_t k = 0; k < 24; ++k) {
      const int held = std::clamp(left - 4 * static_cast<int>(k), 0, 4);
      EXPECT_EQ(T(k)->GetNumCards(kFaceUp), held) << "pile " << k;
    }
  }
}

TEST_F(LittleBilleeTest, ADoubleClickOnTheButtonIsTwoPresses) {
  h.DoubleClick(h.PointOnPile(Button()));
  EXPECT_EQ(g->mExtraData, 2);
  EXPECT_EQ(Moves(), 2);
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(LittleBilleeTest, OnlyEndCardsAndCellCardsLiftAndNothingGoesOnAPile) {
  Place({{T(0), QStringLiteral("9C 8D")}, {T(1), QStringLiteral("5H")}, {C(0), QStringLiteral("4S")},
         {F(0), QStringLiteral("AD")}});
  EXPECT_EQ(LiftCount(h, Top(T(0))), 1);
  EXPECT_EQ(LiftCount(h, T(0)->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(C(0))), 1);
  EXPECT_EQ(LiftCount(h, Top(F(0))), 0);
  h.DragCard(Top(T(1)), T(0));
  h.DragCard(Top(T(0)), T(2));  // an empty pile takes nothing either
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("9C 8D"));
  EXPECT_TRUE(T(2)->IsEmpty());
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(LittleBilleeTest, EachSuitFoundsOnePileOnEachSide) {
  const QString aceLeft = QStringLiteral("An Ace of this suit has already been played on the left side.");
  const QString kingRight = QStringLiteral("A King of this suit has already been played on the right side.");
  struct Drop {
    const char* card;
    size_t onto;
    bool taken;
    QString message;
  };
  const Drop drops[] = {
      {"AH", 1, false, aceLeft},  {"AH", 5, true, {}},        {"AD", 7, false, {}}, {"KS", 6, false, kingRight},
      {"KS", 1, false, {}},       {"3H", 0, false, {}},       {"2S", 0, false, {}}, {"2H", 0, true, {}},
      {"QS", 4, true, {}},        {"KC", 3, false, {}},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on foundation " + std::to_string(d.onto));
    Place({{F(0), QStringLiteral("AH")},
           {F(4), QStringLiteral("KS")},
           {F(5), QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")},
           {F(3), QStringLiteral("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC")},
           {T(0), QString::fromLatin1(d.card)}});
    CardClass* card = Top(T(0));
    const size_t dialogs = h.Dialogs().size();
    const int score = g->mScore->GetScore();
    h.DragCard(card, F(d.onto));
    EXPECT_EQ(Top(d.taken ? F(d.onto) : T(0)), card);
    EXPECT_EQ(Moves(), d.taken ? 1 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
    EXPECT_EQ(g->mScore->GetScore() - score, d.taken ? 3 : 0);
    ASSERT_EQ(h.Dialogs().size(), dialogs + (d.message.isEmpty() ? 0 : 1));
    if (!d.message.isEmpty()) {
      EXPECT_EQ(h.Dialogs().back().message, d.message);
    }
  }
}

TEST_F(LittleBilleeTest, DoubleClickAndAutomaticPlayPreferTheLeftSide) {
  Place({{T(0), QStringLiteral("9C AH")},
         {T(1), QStringLiteral("8S 3D")},
         {T(2), QStringLiteral("9D KC")},
         {C(0), QStringLiteral("2C")},
         {C(1), QStringLiteral("6C")},
         {F(0), QStringLiteral("AD 2D")},
         {F(4), QStringLiteral("KD QD JD 10D 9D 8D 7D 6D 5D 4D")},
         {F(5), QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H")}});
  // The first Ace of hearts founds a left pile though the right shows the two; the three
  // of diamonds fits both sides and goes left; the six of clubs fits nowhere.
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(F(1)), QStringLiteral("AH"));
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("AD 2D 3D"));
  for (StackClass* p : {C(1), F(0)}) h.DoubleClick(h.PointOnPile(p));
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 2);
  // The King of clubs founds the right side; the two of clubs waits for an Ace.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(F(6)), QStringLiteral("KC"));
  EXPECT_EQ(TableHarness::PileText(C(0)), QStringLiteral("2C"));
  EXPECT_EQ(Undos(), 3u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.Game()->mMoves->GetMoves(), 0);
  // Nothing to play: no undo step, but the clock runs.
  Deal(8);
  Place({});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(g->mStarted);
}

TEST_F(LittleBilleeTest, AGameLeftAfterBothRedealsComesBackAsItWas) {
  ExpectSavedGameComesBack(kName, 4242, [](TableHarness& a) {
    auto* game = a.Game<LittleBilleeClass>();
    const QPoint cell = a.PointOnPile(game->Cells()[0]);
    a.DragTo(cell, cell + QPoint(0, 2));
    a.Click(a.PointOnPile(game->RedealButton()));
    a.Click(a.PointOnPile(game->RedealButton()));
    a.Table().GameAutoPlay();
  });
}

TEST_F(LittleBilleeTest, AllEightFoundationsCompleteWinOnce) {
  // Every card up but one King of spades, which goes on the left's Queen.
  std::vector<std::pair<StackClass*, QString>> piles{{C(5), QStringLiteral("KS")}};
  const char* suits[] = {"C", "D", "H", "S"};
  for (size_t s = 0; s < 4; ++s) {
    piles.push_back({g->LeftFoundations()[s], SuitFrom(1, suits[s]).chopped(s == 3 ? 3 : 0)});
    piles.push_back({g->RightFoundations()[s], SuitFrom(13, suits[s], -1)});
  }
  ASSERT_TRUE(Arrange(h, piles).empty());
  h.DoubleClick(fctest::Nowhere(h));
  EXPECT_FALSE(g->mWon);
  h.DragCard(Top(C(5)), F(3));
  ExpectWonOnce();
}

}  // namespace
