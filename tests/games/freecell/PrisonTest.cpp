// Prison: foundations from the four cards of a base rank drawn for the deal, ten columns
// and eight cells; foundations and columns build in suit in opposite directions, chosen
// by the player's first build.
#include <gtest/gtest.h>

#include <set>

#include "games/freecell/PrisonClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Prison");
const QString kFoundationOpen = QStringLiteral("Foundation: Builds in suit in direction opposite of tableaus.");
const QString kColumnOpen = QStringLiteral("Tableau: Builds in suit in direction opposite of foundations.");
const QString kUpInSuit = QStringLiteral(": Builds upward in suit.");
const QString kDownInSuit = QStringLiteral(": Builds downward in suit.");

class PrisonTest : public OneGameTest<PrisonClass> {
 protected:
  PrisonTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(17); }
  // The listed piles as given in the direction given (the last column not among them);
  // the cards left over on the last column under a ten of clubs.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles, int direction = 0) {
    ArrangeOnto(h, piles, T(9), 10);
    g->mExtraData = direction;
    g->SetDataAfterRestore();
  }
  // The help texts of a foundation and a column, as the status line shows them.
  std::pair<QString, QString> Said() {
    h.Move(h.PointOnPile(F(0)));
    const QString foundation = h.Window().mStackText;
    h.Move(h.PointOnPile(T(0)));
    return {foundation, h.Window().mStackText};
  }
};

TEST_F(PrisonTest, TheBaseRankStartsTheFoundationsAndTheRestIsDealtOut) {
  const int base = F(0)->mBottomCard->mRank;
  const char* suits[] = {"S", "H", "C", "D"};
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_EQ(F(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(F(k)->mBottomCard->mRank, base);
    EXPECT_TRUE(TableHarness::PileText(F(k)).endsWith(QString::fromLatin1(suits[k])));
    EXPECT_EQ(F(k)->mFullNumCards, 13);
  }
  for (StackClass* t : g->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 4);
  for (StackClass* c : g->Cells()) EXPECT_EQ(c->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  EXPECT_EQ(g->mExtraData, 0);
  // The others in the shuffled order of the deal number, the base rank taken out.
  DeckClass shuffled(1, 1);
  shuffled.Shuffle(17);
  std::vector<std::pair<int, int>> expected, dealt;
  while (CardClass* c = shuffled.DrawCard())
    if (c->mRank != base) expected.emplace_back(c->mRank, c->mSuit);
  for (const auto* group : {&g->Tableau(), &g->Cells()})
    for (StackClass* p : *group)
      for (CardClass* c : TableHarness::Cards(p)) dealt.emplace_back(c->mRank, c->mSuit);
  EXPECT_EQ(dealt, expected);
  int id = 0;
  for (const auto* group : {&g->Foundations(), &g->Tableau(), &g->Cells()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(id, 22);
  EXPECT_EQ(TableHarness::PlaceholderShown(F(0)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(C(0)), 16);
  EXPECT_EQ(Said(), std::pair(kFoundationOpen, kColumnOpen));
  h.Move(h.PointOnPile(C(7)));
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Reserve: Can hold 1 card."));
  // A deal number names one deal, base rank included; across deals the rank varies.
  ExpectTheNumberNamesTheDeal(17);
  std::set<int> ranks;
  for (int deal = 1; deal <= 60; ++deal) {
    Deal(deal);
    ranks.insert(F(0)->mBottomCard->mRank);
  }
  EXPECT_GE(ranks.size(), 10u);
}

TEST_F(PrisonTest, LayoutCentresTenColumnsUnderTheCellsAndFoundations) {
  // Small cards are 40 x 54 in the harness.
  for (const auto& [width, left] : {std::pair{700, 150}, std::pair{701, 150}, std::pair{400, 5}}) {
    SCOPED_TRACE(width);
    h.Table().Event_Resize(width, 500);
    for (size_t k = 0; k < 10; ++k) {
      EXPECT_EQ(T(k)->mPosX, left + 40 * static_cast<int>(k));
      EXPECT_EQ(T(k)->mPosY, 123);
    }
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(C(k)->mPosX, T(k + 1)->mPosX);
      EXPECT_EQ(C(k)->mPosY, 64);
    }
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(F(k)->mPosX, T(k + 3)->mPosX);
      EXPECT_EQ(F(k)->mPosY, 5);
    }
  }
}

TEST_F(PrisonTest, TheFirstBuildChoosesTheDirection) {
  struct Build {
    bool onFoundation;
    const char* top;
    const char* card;
    int direction;  // 0: refused
  };
  const Build builds[] = {
      {false, "9H", "8H", 1},  {false, "9H", "10H", -1}, {false, "AH", "KH", 1}, {false, "KH", "AH", -1},
      {false, "9H", "8D", 0},  {false, "9H", "7H", 0},   {true, "9S", "10S", 1}, {true, "9S", "8S", -1},
      {true, "KS", "AS", 1},   {true, "9S", "10D", 0},   {true, "9S", "JS", 0},
  };
  for (const Build& b : builds) {
    SCOPED_TRACE(std::string(b.card) + " on " + b.top + (b.onFoundation ? " on a foundation" : " in a column"));
    StackClass* onto = b.onFoundation ? F(1) : T(3);
    Place({{F(0), QStringLiteral("4C")}, {onto, QString::fromLatin1(b.top)}, {C(2), QString::fromLatin1(b.card)}});
    CardClass* card = Top(C(2));
    const int score = Score();
    h.DragCard(card, onto);
    EXPECT_EQ(Top(b.direction ? onto : C(2)), card);
    EXPECT_EQ(g->mExtraData, b.direction);
    EXPECT_EQ(Undos(), b.direction ? 1u : 0u);  // a refusal leaves no undo step
    EXPECT_EQ(Score() - score, b.direction && b.onFoundation ? 3 : 0);
    if (b.direction == 0) {
      EXPECT_EQ(Said(), std::pair(kFoundationOpen, kColumnOpen));
      continue;
    }
    const bool up = b.direction == 1;
    EXPECT_EQ(Said(), std::pair(QStringLiteral("Foundation") + (up ? kUpInSuit : kDownInSuit),
                                QStringLiteral("Tableau") + (up ? kDownInSuit : kUpInSuit)));
    // Undone, both ways are open again.
    h.Table().GameUndo();
    EXPECT_EQ(g->mExtraData, 0);
    EXPECT_EQ(Said(), std::pair(kFoundationOpen, kColumnOpen));
  }
}

TEST_F(PrisonTest, OnceChosenEachPileBuildsOneWay) {
  struct Drop {
    int direction;
    bool onFoundation;
    const char* top;
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {1, false, "9H", "8H", true},   {1, false, "9H", "10H", false}, {1, false, "AH", "KH", true},
      {1, false, "9H", "8D", false},  {1, true, "9S", "10S", true},   {1, true, "9S", "8S", false},
      {1, true, "KS", "AS", true},    {-1, false, "9H", "10H", true}, {-1, false, "9H", "8H", false},
      {-1, false, "KH", "AH", true},  {-1, true, "9S", "8S", true},   {-1, true, "9S", "10S", false},
      {-1, true, "AS", "KS", true},   {-1, true, "9S", "8D", false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on " + d.top + ", direction " + std::to_string(d.direction));
    StackClass* onto = d.onFoundation ? F(1) : T(3);
    Place({{F(0), QStringLiteral("4C")}, {onto, QString::fromLatin1(d.top)}, {T(5), QString::fromLatin1(d.card)}},
          d.direction);
    CardClass* card = Top(T(5));
    h.DragCard(card, onto);
    EXPECT_EQ(Top(d.taken ? onto : T(5)), card);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
    EXPECT_EQ(g->mExtraData, d.direction);
  }
  // An occupied cell and two cards at once take nothing.
  Place({{F(0), QStringLiteral("4C")},
         {F(1), QStringLiteral("4H")},
         {T(0), QStringLiteral("7H 6H 5H")},
         {C(0), QStringLiteral("8S")}},
        1);
  h.DragCard(FromTop(T(0), 1), F(1));
  h.DragCard(FromTop(T(0), 1), C(1));
  h.DragCard(Top(T(0)), C(0));
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("7H 6H 5H"));
  EXPECT_EQ(Moves(), 0);
}

TEST_F(PrisonTest, RunsLiftWithinTheFreeSpaceOnceTheDirectionIsChosen) {
  // Before the choice, only top cards lift.
  Place({{F(0), QStringLiteral("4C")}, {T(0), QStringLiteral("9H 8H")}, {C(0), QString()}});
  EXPECT_EQ(LiftCount(h, T(0)->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(T(0))), 1);
  // Columns down: one empty cell and no empty column lift a run of two, not three.
  const std::vector<std::pair<StackClass*, QString>> full{
      {F(0), QStringLiteral("4C")},        {T(0), QStringLiteral("QS JD 10D 9D")}, {T(1), QStringLiteral("2S")},
      {T(2), QStringLiteral("3S")},        {T(3), QStringLiteral("4S")},          {T(4), QStringLiteral("5S")},
      {T(5), QStringLiteral("6S")},        {T(6), QStringLiteral("7S")},          {T(7), QStringLiteral("8S")},
      {T(8), QStringLiteral("9S")},        {C(1), QStringLiteral("2H")},          {C(2), QStringLiteral("3H")},
      {C(3), QStringLiteral("4H")},        {C(4), QStringLiteral("5H")},          {C(5), QStringLiteral("6H")},
      {C(6), QStringLiteral("7H")},        {C(7), QStringLiteral("8H")},
  };
  Place(full, 1);
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 1)), 2);
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 2)), 0);
  EXPECT_EQ(LiftCount(h, T(0)->mBottomCard), 0);  // the Queen of spades breaks the suit
  // With the other way chosen the run runs against the columns' direction.
  Place(full, -1);
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 1)), 0);
  // One empty cell and one empty column (the target): a run of three that does not reach
  // the column's bottom lifts (two cards over it, two empty piles) but does not fit the
  // empty column (three cards, two empty piles); a run of two does.
  auto spaced = full;
  spaced[8].second.clear();  // the eighth column empty
  Place(spaced, 1);
  ASSERT_TRUE(T(7)->IsEmpty());
  EXPECT_EQ(LiftCount(h, FromTop(T(0), 2)), 3);
  h.DragCard(FromTop(T(0), 2), T(7));
  EXPECT_TRUE(T(7)->IsEmpty());
  h.DragCard(FromTop(T(0), 1), T(7));
  EXPECT_EQ(TableHarness::PileText(T(7)), QStringLiteral("10D 9D"));
  EXPECT_EQ(g->mExtraData, 1);
  // A whole column of two lifted with no empty cell and one other empty column: at the
  // release the emptied column counts too. A run that leaves a card behind does not fit.
  std::vector<std::pair<StackClass*, QString>> packed{
      {F(0), QStringLiteral("4C")}, {T(0), QStringLiteral("3D 2D")}, {T(1), QStringLiteral("2S")},
      {T(2), QStringLiteral("3S")}, {T(3), QStringLiteral("4S")},    {T(4), QStringLiteral("5S")},
      {T(5), QStringLiteral("6S")}, {T(7), QStringLiteral("8S")},    {T(8), QStringLiteral("9S")},
      {C(0), QStringLiteral("10S")}};
  for (size_t k = 1; k < 8; ++k) packed.push_back({C(k), QString::number(k + 1) + QStringLiteral("H")});
  for (const QString& column : {QStringLiteral("3D 2D"), QStringLiteral("QS 3D 2D")}) {
    SCOPED_TRACE(column.toStdString());
    packed[1].second = column;
    Place(packed, 1);
    CardClass* three = FromTop(T(0), 1);
    const bool whole = three == T(0)->mBottomCard;
    ASSERT_EQ(LiftCount(h, three), 2);
    h.DragCard(three, T(6));
    EXPECT_EQ(TableHarness::PileText(T(6)), whole ? QStringLiteral("3D 2D") : QString());
  }
}

TEST_F(PrisonTest, AnEmptyColumnTakesAnyCardWithoutChoosing) {
  Place({{F(0), QStringLiteral("4C")}, {T(0), QStringLiteral("9H 5D")}, {C(0), QStringLiteral("KS")}});
  h.DragCard(Top(C(0)), T(1));
  EXPECT_EQ(TableHarness::PileText(T(1)), QStringLiteral("KS"));
  EXPECT_EQ(g->mExtraData, 0);
  // A card dropped back on its own column is judged like any drop: on the nine of
  // hearts the eight would choose; the five of diamonds only goes back.
  const QPoint five = h.PointOnCard(Top(T(0)));
  h.DragTo(five, five + QPoint(0, 3));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(g->mExtraData, 0);
  Place({{F(0), QStringLiteral("4C")}, {T(0), QStringLiteral("9H 8H")}});
  const QPoint eight = h.PointOnCard(Top(T(0)));
  h.DragTo(eight, eight + QPoint(0, 3));
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("9H 8H"));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(g->mExtraData, 1);
}

TEST_F(PrisonTest, AutomaticPlayAndDoubleClickWaitForTheDirection) {
  // Undo makes the piles anew: the position is named afresh each time.
  const auto piles = [this] {
    return std::vector<std::pair<StackClass*, QString>>{{F(0), QStringLiteral("4S")},
                                                        {F(1), QStringLiteral("4H")},
                                                        {T(0), QStringLiteral("JC 6S")},
                                                        {T(1), QStringLiteral("7D 5H")},
                                                        {C(0), QStringLiteral("5S")}};
  };
  Place(piles());
  h.DoubleClick(h.PointOnPile(T(1)));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_EQ(Moves(), 0);
  EXPECT_TRUE(g->mStarted);
  // Upward: the five of hearts by double click; then automatic play takes the cell's
  // five of spades and, starting again from the first column, the six.
  Place(piles(), 1);
  h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(F(1)), QStringLiteral("4H 5H"));
  for (StackClass* p : {F(0), T(1)}) h.DoubleClick(h.PointOnPile(p));  // nothing more goes
  EXPECT_EQ(Undos(), 1u);
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(F(0)), QStringLiteral("4S 5S 6S"));
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 3);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // Downward the same cards go nowhere.
  Place(piles(), -1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(PrisonTest, UndoTakesBackEachKindOfMove) {
  Place({{F(0), QStringLiteral("4S")},
         {F(1), QStringLiteral("4H")},
         {T(0), QStringLiteral("JC 9D")},
         {T(1), QStringLiteral("10D 5H")},
         {T(2), QStringLiteral("QC 6H")},
         {C(0), QStringLiteral("5S")}});
  QStringList positions{h.TableText()};
  QList<int> directions{0};
  const auto played = [&] {
    positions << h.TableText();
    directions << h.Game()->mExtraData;
  };
  h.DragCard(Top(T(1)), C(1));  // to a cell
  played();
  h.DragCard(Top(T(0)), T(1));  // column to column, choosing: columns down
  played();
  h.DragCard(Top(C(0)), F(0));  // a cell to a foundation
  played();
  h.DoubleClick(h.PointOnPile(C(1)));  // the five of hearts
  played();
  h.Table().GameAutoPlay();  // the six of hearts
  played();
  ASSERT_EQ(TableHarness::PileText(F(1)), QStringLiteral("4H 5H 6H"));
  for (int i = 5; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(h.Game()->mExtraData, directions[i - 1]);
    EXPECT_EQ(h.Game()->mMoves->GetMoves(), i - 1);
  }
}

TEST_F(PrisonTest, AGameLeftMidwayComesBackAsItWas) {
  // The first cell's card goes on a foundation of its suit where it fits, choosing the
  // direction; the help texts come back with it.
  for (int deal = 1; deal < 200; ++deal) {
    Deal(deal);
    CardClass* card = Top(C(0));
    StackClass* home = F(static_cast<size_t>(std::string("SHCD").find("CDHS"[card->mSuit - 1])));
    const int up = rules::UpInSuitCircular(home->mTopCard, card) ? 1 : 0;
    const int down = rules::DownInSuitCircular(home->mTopCard, card) ? 1 : 0;
    if (up + down == 0) continue;
    SCOPED_TRACE(deal);
    ExpectSavedGameComesBack(kName, deal, [](TableHarness& a) {
      auto* game = a.Game<PrisonClass>();
      CardClass* top = Top(game->Cells()[0]);
      for (StackClass* f : game->Foundations())
        if (f->mTopCard->IsSameSuitAs(top)) a.DragCard(top, f);
      ASSERT_NE(game->mExtraData, 0);
    });
    return;
  }
  FAIL() << "no deal found";
}

TEST_F(PrisonTest, TheLastCardUpWinsOnce) {
  // Built upward from the sevens: everything up but the six of diamonds.
  ASSERT_TRUE(Arrange(h, {{F(0), SuitFrom(7, "S")},
                          {F(1), SuitFrom(7, "H")},
                          {F(2), SuitFrom(7, "C")},
                          {F(3), SuitFrom(7, "D").chopped(3)},
                          {T(4), QStringLiteral("6D")}})
                  .empty());
  g->mExtraData = 1;
  h.DragCard(Top(T(4)), F(3));
  ExpectWonOnce();
}

}  // namespace
