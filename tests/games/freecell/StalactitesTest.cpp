// Stalactites: foundations from four dealt cards built upward regardless of suit, all by
// ones or all by twos as the first card played to one chooses; eight columns whose end
// cards play and two cells of one card.
#include <gtest/gtest.h>

#include "games/freecell/StalactitesClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Stalactites");
const QString kEither = QStringLiteral("Foundation: Builds upward regardless of suit by ones or twos.");
const QString kByOnes = QStringLiteral("Foundation: Builds upward regardless of suit by ones.");
const QString kByTwos = QStringLiteral("Foundation: Builds upward regardless of suit by twos.");
const QString kToldOnes = QStringLiteral("Foundations are being built by ones.");
const QString kToldTwos = QStringLiteral("Foundations are being built by twos.");

class StalactitesTest : public OneGameTest<StalactitesClass> {
 protected:
  StalactitesTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(12); }
  // The listed piles as given at the step given (the last column not among them); the
  // cards left over on the last column, a card that fits none of the listed foundations
  // (a ten of clubs) on top.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles, int step = 0) {
    ArrangeOnto(h, piles, T(7), 10);
    g->mExtraData = step;
    g->SetDataAfterRestore();
  }
  std::vector<QString> FoundationHelp() const {
    std::vector<QString> texts;
    for (StackClass* f : g->Foundations()) texts.push_back(f->mHelpText);
    return texts;
  }
};

TEST_F(StalactitesTest, DealsOneCardToEachFoundationAndSixToEachColumn) {
  for (StackClass* f : g->Foundations()) {
    EXPECT_EQ(f->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(f->GetNumCards(kAllFaces), 1);
    EXPECT_EQ(f->mFullNumCards, 13);
  }
  for (StackClass* t : g->Tableau()) {
    EXPECT_EQ(t->GetNumCards(kFaceUp), 6);
    EXPECT_EQ(t->GetNumCards(kAllFaces), 6);
  }
  for (StackClass* c : g->Cells()) EXPECT_TRUE(c->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  EXPECT_EQ(F(0)->mBottomCard, h.Table().mDeck->Card(51));
  EXPECT_EQ(g->mExtraData, 0);
  int id = 0;
  for (const auto* group : {&g->Foundations(), &g->Tableau(), &g->Cells()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(id, 14);
  const struct {
    StackClass* pile;
    int placeholder;
    QString help;
  } kinds[] = {
      {F(2), 18, kEither},
      {T(0), 18, QStringLiteral("Tableau: End card available for play.")},
      {C(1), 16, QStringLiteral("Reserve: Can hold 1 card.")},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(TableHarness::PlaceholderShown(k.pile), k.placeholder);
    h.Move(h.PointOnPile(k.pile));
    EXPECT_EQ(h.Window().mStackText, k.help);
  }
  ExpectTheNumberNamesTheDeal(12);
}

TEST_F(StalactitesTest, LayoutPutsFoundationsAndCellsOverTheColumns) {
  // Medium cards are 56 x 76 in the harness; the block is eight cards wide.
  for (const auto& [width, left] : {std::pair{700, 126}, std::pair{701, 126}, std::pair{450, 5}}) {
    SCOPED_TRACE(width);
    h.Table().Event_Resize(width, 500);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(T(k)->mPosX, left + 56 * static_cast<int>(k));
      EXPECT_EQ(T(k)->mPosY, 88);
    }
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(F(k)->mPosX, T(k)->mPosX);
    EXPECT_EQ(C(0)->mPosX, T(6)->mPosX);
    EXPECT_EQ(C(1)->mPosX, T(7)->mPosX);
    EXPECT_EQ(C(1)->mPosY, 5);
  }
}

TEST_F(StalactitesTest, TheFirstFoundationCardChoosesTheStep) {
  struct Choice {
    const char* top;
    const char* card;
    int step;  // 0: refused
  };
  const Choice choices[] = {
      {"KS", "AH", 1}, {"KS", "2D", 2}, {"QC", "AS", 2}, {"QC", "KD", 1},
      {"7H", "8H", 1}, {"7H", "9C", 2}, {"7H", "10C", 0}, {"7H", "7D", 0}, {"7H", "6D", 0},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.top);
    Place({{F(1), QString::fromLatin1(c.top)}, {F(0), QStringLiteral("3S")}, {T(2), QString::fromLatin1(c.card)}});
    CardClass* card = Top(T(2));
    const int score = Score();
    h.DragCard(card, F(1));
    EXPECT_EQ(Top(c.step ? F(1) : T(2)), card);
    EXPECT_EQ(g->mExtraData, c.step);
    EXPECT_EQ(Score() - score, c.step ? 3 : 0);
    EXPECT_EQ(Undos(), c.step ? 1u : 0u);
    EXPECT_TRUE(h.Dialogs().empty());
    // Every foundation's help text names the step, also those the card did not go to.
    const QString help = c.step == 0 ? kEither : c.step == 1 ? kByOnes : kByTwos;
    EXPECT_EQ(FoundationHelp(), std::vector<QString>(4, help));
    if (c.step == 0) continue;
    // Undone, the step is open again.
    h.Table().GameUndo();
    EXPECT_EQ(h.Game()->mExtraData, 0);
    g = h.Game<StalactitesClass>();
    EXPECT_EQ(FoundationHelp(), std::vector<QString>(4, kEither));
  }
}

TEST_F(StalactitesTest, ACardOfTheOtherStepIsToldAndTriesNoOtherPile) {
  // The nine of clubs is let go mostly over the fourth foundation and partly over the
  // third.
  struct Drop {
    int step;
    const char *third, *fourth;
    int takenBy;  // 3, 4, or 0 for none
    QString told;
  };
  const Drop drops[] = {
      {1, "8S", "8H", 4, {}},  {1, "8S", "7H", 0, kToldOnes}, {1, "8S", "2H", 3, {}},
      {2, "8S", "7H", 4, {}},  {2, "7S", "8H", 0, kToldTwos}, {2, "7S", "2H", 3, {}},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string("step ") + std::to_string(d.step) + ", " + d.third + " and " + d.fourth);
    Place({{F(2), QString::fromLatin1(d.third)}, {F(3), QString::fromLatin1(d.fourth)}, {T(0), QStringLiteral("9C")}},
          d.step);
    CardClass* card = Top(T(0));
    const size_t dialogs = h.Dialogs().size();
    const QPoint p = h.PointOnCard(card);
    const QPoint landing(F(3)->mPosX - h.Table().GetCardWidth() / 4, F(3)->mPosY);
    h.DragTo(p, p + landing - QPoint(card->mPosX, card->mPosY));
    StackClass* takenBy = d.takenBy == 3 ? F(2) : d.takenBy == 4 ? F(3) : T(0);
    EXPECT_EQ(Top(takenBy), card);
    EXPECT_EQ(Undos(), d.takenBy ? 1u : 0u);
    EXPECT_EQ(Moves(), d.takenBy ? 1 : 0);
    if (d.told.isEmpty()) {
      EXPECT_EQ(h.Dialogs().size(), dialogs);
    } else {
      ASSERT_EQ(h.Dialogs().size(), dialogs + 1);
      EXPECT_EQ(h.Dialogs().back().message, d.told);
      EXPECT_TRUE(h.Dialogs().back().explanation.isEmpty());
    }
  }
}

TEST_F(StalactitesTest, AFullFoundationTakesNothingMore) {
  Place({{F(0), QStringLiteral("AS 2D 3H 4C 5S 6D 7H 8C 9S 10D JH QC KS")},
         {F(1), QStringLiteral("4D")},
         {T(0), QStringLiteral("AH")},
         {T(1), QStringLiteral("2C")}},
        1);
  h.DragCard(Top(T(0)), F(0));
  h.DragCard(Top(T(1)), F(0));  // two above: but full, so nothing is said
  EXPECT_EQ(F(0)->GetNumCards(kAllFaces), 13);
  EXPECT_TRUE(h.Dialogs().empty());
  h.Table().GameAutoPlay();
  EXPECT_EQ(F(0)->GetNumCards(kAllFaces), 13);
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(StalactitesTest, ColumnsTakeNothingAndOnlyEndCardsLift) {
  Place({{T(0), QStringLiteral("9C 8D")}, {T(1), QStringLiteral("7S")}, {T(2), QString()}});
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 1)), 0);
  EXPECT_EQ(LiftCount(h, Top(T(0))), 1);
  EXPECT_EQ(LiftCount(h, Top(F(0))), 0);
  h.DragCard(Top(T(1)), T(0));
  h.DragCard(Top(T(0)), T(2));  // an emptied column stays empty
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("9C 8D"));
  EXPECT_TRUE(T(2)->IsEmpty());
  EXPECT_EQ(Moves(), 0);
}

TEST_F(StalactitesTest, AutomaticPlayWaitsForTheStep) {
  // Before the step is chosen nothing goes up by itself, not even after a release.
  h.Prefs().SetAlwaysAutoPlay(true);
  Place({{F(0), QStringLiteral("5H")}, {T(0), QStringLiteral("6S")}, {T(1), QStringLiteral("7D")}});
  h.DoubleClick(h.PointOnPile(T(0)));
  h.Table().GameAutoPlay();
  h.DragCard(Top(T(1)), C(0));
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("5H"));
  EXPECT_EQ(Undos(), 1u);  // the move to the cell
  EXPECT_TRUE(g->mStarted);
  // The first card by hand chooses ones; the cell's seven follows at once.
  h.DragCard(Top(T(0)), F(0));
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("5H 6S 7D"));
  EXPECT_EQ(Undos(), 3u);
  h.Prefs().SetAlwaysAutoPlay(false);
  // By twos, automatic play uses the first foundation the card is two above, passes
  // starting again from the first column.
  Place({{F(0), QStringLiteral("JH")},
         {F(1), QStringLiteral("3C")},
         {F(2), QStringLiteral("QD")},
         {T(0), QStringLiteral("KS")},
         {T(1), QStringLiteral("6D AC")},
         {C(1), QStringLiteral("5S")}},
        2);
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("JH KS"));
  EXPECT_EQ(TableHarness::PileText(F(1)), QStringLiteral("3C 5S"));
  EXPECT_EQ(TableHarness::PileText(F(2)), QStringLiteral("QD AC"));
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Moves(), 3);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // A double click plays the end card of the column clicked anywhere; a foundation and a
  // card that fits nowhere leave no undo step.
  g = h.Game<StalactitesClass>();
  h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(F(2)), QStringLiteral("QD AC"));
  h.DoubleClick(h.PointOnPile(F(0)));
  h.DoubleClick(h.PointOnPile(T(1)));  // the six of diamonds
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(StalactitesTest, UndoTakesBackEachKindOfMove) {
  Place({{F(0), QStringLiteral("2H")},
         {T(0), QStringLiteral("3S")},
         {T(1), QStringLiteral("9D 4C")},
         {T(2), QStringLiteral("5D")},
         {T(3), QStringLiteral("6C")}},
        0);
  QStringList positions{h.TableText()};
  QList<int> steps{0};
  const auto played = [&] {
    positions << h.TableText();
    steps << h.Game()->mExtraData;
  };
  h.DragCard(Top(T(2)), C(0));  // to a cell
  played();
  h.DragCard(Top(T(0)), F(0));  // to a foundation, choosing ones
  played();
  h.DoubleClick(h.PointOnPile(T(1)));
  played();
  h.Table().GameAutoPlay();  // the cell's five, then the six
  played();
  ASSERT_EQ(TableHarness::PileText(F(0)), QStringLiteral("2H 3S 4C 5D 6C"));
  for (int i = 4; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(h.Game()->mExtraData, steps[i - 1]);
    EXPECT_EQ(h.Game()->mMoves->GetMoves(), i - 1);
  }
}

TEST_F(StalactitesTest, AGameLeftMidwayComesBackAsItWas) {
  // The first column's end card that goes on a foundation chooses the step; then a card
  // goes to a cell.
  ExpectSavedGameComesBack(kName, 4242, [](TableHarness& a) {
    auto* game = a.Game<StalactitesClass>();
    for (StackClass* column : game->Tableau())
      for (StackClass* f : game->Foundations())
        if (game->mExtraData == 0 && (column->mTopCard->IsConsecutiveHigherThan(f->mTopCard) ||
                                      column->mTopCard->IsByTwosHigherThan(f->mTopCard)))
          a.DragCard(column->mTopCard, f);
    ASSERT_NE(game->mExtraData, 0);
    a.DragCard(Top(game->Tableau()[0]), game->Cells()[0]);
  });
}

TEST_F(StalactitesTest, TheLastCardUpWinsOnce) {
  enum Way { kDrop, kDoubleClick };
  for (Way way : {kDrop, kDoubleClick}) {
    SCOPED_TRACE(way);
    Deal(12);
    // Three foundations of thirteen; the fourth a card short, built by twos to a Jack.
    std::vector<CardClass*> rest = Arrange(
        h, {{C(1), QStringLiteral("KS")}, {F(3), QStringLiteral("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS JH")}});
    ASSERT_EQ(rest.size(), 39u);
    for (size_t k = 0; k < rest.size(); ++k) F(k / 13)->AddCard(rest[k]);
    g->mExtraData = 2;
    const int wins = h.Database().GetStats(kName).mWins;
    if (way == kDrop) h.DragCard(Top(C(1)), F(3));
    if (way == kDoubleClick) h.DoubleClick(h.PointOnPile(C(1)));
    ExpectWonOnce(wins);
  }
}

}  // namespace
