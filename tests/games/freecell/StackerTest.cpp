// Stacker: eight columns built down in alternating colours one card at a time, four
// foundations up in suit, and a stacker that takes any card until it holds eight.
#include <gtest/gtest.h>

#include "games/freecell/StackerClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Stacker");

class StackerTest : public OneGameTest<StackerClass> {
 protected:
  StackerTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(9); }
  // The listed piles as given (the last column not among them); the cards left over on
  // the last column under a ten of clubs, which nothing listed takes.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) {
    ArrangeOnto(h, piles, T(7), 10);
  }
};

TEST_F(StackerTest, DealsTheWholeDeckFaceUpToEightColumns) {
  const int dealt[] = {7, 7, 7, 7, 6, 6, 6, 6};
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(T(k)->GetNumCards(kAllFaces), dealt[k]);
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), dealt[k]);
  }
  for (StackClass* f : g->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_TRUE(g->Stacker()->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  EXPECT_EQ(T(0)->mBottomCard, h.Table().mDeck->Card(51));
  int id = 0;
  for (const auto* group : {&g->Foundations(), &g->Tableau()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(g->Stacker()->mStackID, 12);
  EXPECT_EQ(h.Table().mStacks.size(), 13u);
  const struct {
    StackClass* pile;
    int placeholder, full;
    QString help;
  } kinds[] = {
      {F(0), 1, 13, QStringLiteral("Foundation: Builds upward in suit.")},
      {T(7), 0, 0, QStringLiteral("Tableau: Builds downward in alternating color.")},
      {g->Stacker(), 16, 0, QStringLiteral("Stacker: Builds regardless of rank or suit. Holds up to 8 cards.")},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(TableHarness::PlaceholderShown(k.pile), k.placeholder);
    EXPECT_EQ(k.pile->mFullNumCards, k.full);
    h.Move(h.PointOnPile(k.pile));
    EXPECT_EQ(h.Window().mStackText, k.help);
  }
  ExpectTheNumberNamesTheDeal(9);
}

TEST_F(StackerTest, LayoutPutsTheStackerBesideTheColumns) {
  // Medium cards are 56 x 76 in the harness; the block is 9.5 cards wide.
  for (const auto& [width, left] : {std::pair{700, 84}, std::pair{701, 84}, std::pair{500, 5}}) {
    SCOPED_TRACE(width);
    h.Table().Event_Resize(width, 500);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(F(k)->mPosX, left + 56 * static_cast<int>(k + 2));
      EXPECT_EQ(F(k)->mPosY, 5);
    }
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(T(k)->mPosX, left + 56 * static_cast<int>(k));
      EXPECT_EQ(T(k)->mPosY, 88);  // 5 + 1.1 x 76 = 88.6
    }
    EXPECT_EQ(g->Stacker()->mPosX, left + 476);  // 8.5 card widths
    EXPECT_EQ(g->Stacker()->mPosY, 5);
  }
}

TEST_F(StackerTest, ColumnsBuildDownInAlternatingColourOneCardAtATime) {
  struct Drop {
    const char* onto;  // the column's cards; empty for an empty column
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"9C 7H", "6S", true}, {"9C 7D", "6C", true}, {"9H 7S", "6C", false}, {"9C 7H", "6D", false},
      {"9C 7H", "5S", false}, {"9C 7H", "8S", false}, {"", "KD", true},     {"", "4C", true},
      {"9C AH", "KS", false}, {"9C 2H", "AS", true}, {"9C AH", "2S", false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on [" + d.onto + "]");
    Place({{T(2), QString::fromLatin1(d.onto)}, {T(4), QStringLiteral("10D ") + QString::fromLatin1(d.card)}});
    CardClass* card = Top(T(4));
    h.DragCard(card, T(2));
    EXPECT_EQ(Top(d.taken ? T(2) : T(4)), card);
    EXPECT_EQ(Moves(), d.taken ? 1 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
  }
  // Only top cards lift, a fitting run too; a card let go on its own column goes back.
  Place({{T(0), QStringLiteral("9C 8H 7S")}, {g->Stacker(), QStringLiteral("KH QD")}});
  EXPECT_EQ(LiftCount(h, Top(T(0))), 1);
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 1)), 0);
  const QPoint top = h.PointOnCard(Top(T(0)));
  h.DragTo(top, top + QPoint(0, 3));
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("9C 8H 7S"));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(StackerTest, TheStackerTakesAnyCardUntilItHoldsEight) {
  Place({{T(0), QStringLiteral("9C 8H 7S 2D KC 5H AS 10D JH 3C")}, {T(1), QString()}});
  const int score = Score();
  for (int k = 1; k <= 8; ++k) {
    h.DragCard(Top(T(0)), g->Stacker());
    EXPECT_EQ(g->Stacker()->GetNumCards(kAllFaces), k);
  }
  EXPECT_EQ(TableHarness::PileText(g->Stacker()), QStringLiteral("3C JH 10D AS 5H KC 2D 7S"));
  EXPECT_EQ(Moves(), 8);
  EXPECT_EQ(Score(), score);
  // Full: the eight of hearts goes back.
  h.DragCard(Top(T(0)), g->Stacker());
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("9C 8H"));
  EXPECT_EQ(Moves(), 8);
  // Only its top card lifts, and not back onto the stacker itself; a press on a card it
  // covers lifts nothing.
  EXPECT_EQ(LiftCount(h, FromTop(g->Stacker(), 1)), 0);
  const QPoint p = h.PointOnCard(Top(g->Stacker()));
  h.DragTo(p, p + QPoint(0, 3));
  EXPECT_EQ(g->Stacker()->GetNumCards(kAllFaces), 8);
  EXPECT_EQ(Moves(), 8);
  h.DragCard(Top(g->Stacker()), T(1));
  EXPECT_EQ(TableHarness::PileText(T(1)), QStringLiteral("7S"));
  h.DragCard(Top(T(0)), g->Stacker());  // room for one again
  EXPECT_EQ(Top(g->Stacker())->mRank, 8);
  EXPECT_EQ(Moves(), 10);
}

TEST_F(StackerTest, FoundationsBuildUpInSuitFromTheAce) {
  struct Drop {
    const char* onto;
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"", "AD", true}, {"", "2H", false}, {"AH", "2H", true}, {"AH", "2D", false},
      {"AH", "3H", false}, {"AC 2C", "3C", true}, {"AH", "AS", false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on [" + d.onto + "]");
    Place({{F(3), QString::fromLatin1(d.onto)}, {g->Stacker(), QStringLiteral("10D ") + QString::fromLatin1(d.card)}});
    CardClass* card = Top(g->Stacker());
    const int score = Score();
    h.DragCard(card, F(3));
    EXPECT_EQ(Top(d.taken ? F(3) : g->Stacker()), card);
    EXPECT_EQ(Score() - score, d.taken ? 3 : 0);
  }
  // Two cards never lift together, so none goes up at once.
  Place({{T(0), QStringLiteral("2S AH")}, {F(0), QString()}});
  EXPECT_EQ(LiftCount(h, T(0)->mBottomCard), 0);
}

TEST_F(StackerTest, DoubleClickAndAutomaticPlaySendTopCardsUp) {
  Place({{T(0), QStringLiteral("9C AH")},
         {T(1), QStringLiteral("2H 9S")},
         {T(2), QStringLiteral("AD")},
         {g->Stacker(), QStringLiteral("3D 2D")}});
  // An Ace goes to the first empty foundation; a double click on a covered card offers
  // the column's top card; a card that fits nowhere and a foundation leave no undo step.
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("AH"));
  for (StackClass* p : {T(1), F(0), T(3)}) h.DoubleClick(h.PointOnPile(p));
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Moves(), 1);
  // Automatic play: the Ace of diamonds, then the stacker's two and three.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(F(1)), QStringLiteral("AD 2D 3D"));
  EXPECT_TRUE(g->Stacker()->IsEmpty());
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 4);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // Nothing to play: no undo step, but the clock runs.
  Deal(9);
  Place({{T(0), QStringLiteral("5C")}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(g->mStarted);
}

TEST_F(StackerTest, UndoTakesBackEachKindOfMove) {
  Place({{T(0), QStringLiteral("8D")},
         {T(1), QStringLiteral("4C 7C")},
         {T(2), QStringLiteral("KC AH")},
         {T(3), QStringLiteral("JC 2H")},
         {T(4), QStringLiteral("JS 3H")}});
  QStringList positions{h.TableText()};
  h.DragCard(Top(T(1)), T(0));  // column to column
  positions << h.TableText();
  h.DragCard(Top(T(0)), g->Stacker());  // to the stacker
  positions << h.TableText();
  h.DragCard(Top(g->Stacker()), T(5));  // from the stacker to an empty column
  positions << h.TableText();
  h.DragCard(Top(T(2)), F(0));  // to a foundation
  positions << h.TableText();
  h.DoubleClick(h.PointOnCard(Top(T(3))));
  positions << h.TableText();
  h.Table().GameAutoPlay();
  positions << h.TableText();
  ASSERT_EQ(TableHarness::PileText(F(0)), QStringLiteral("AH 2H 3H"));
  ASSERT_EQ(Moves(), 6);
  for (int i = 6; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(h.Game()->mMoves->GetMoves(), i - 1);
  }
}

TEST_F(StackerTest, AGameLeftMidwayComesBackAsItWas) {
  ExpectSavedGameComesBack(kName, 4242, [](TableHarness& a) {
    auto* game = a.Game<StackerClass>();
    a.DragCard(Top(game->Tableau()[0]), game->Stacker());
    a.DragCard(Top(game->Tableau()[1]), game->Stacker());
    a.Table().GameAutoPlay();
  });
}

TEST_F(StackerTest, TheLastCardUpWinsOnce) {
  for (CardClass* c : Arrange(h, {{g->Stacker(), QStringLiteral("KS")}, {T(3), QStringLiteral("KH")}}))
    F(static_cast<size_t>(c->mSuit - 1))->AddCard(c);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(Top(T(3)), F(2));  // then automatic play takes the stacker's King
  EXPECT_TRUE(g->mWon);
  for (StackClass* f : g->Foundations()) EXPECT_EQ(f->GetNumCards(kAllFaces), 13);
  ExpectWonOnce();
}

}  // namespace
