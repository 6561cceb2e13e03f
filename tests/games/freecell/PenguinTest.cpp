// Penguin: foundations up in suit from a base rank drawn for the deal, columns down in
// suit round the corner with whole runs moving, seven cells of one card.
#include <gtest/gtest.h>

#include <set>

#include "games/freecell/PenguinClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Penguin");

class PenguinTest : public OneGameTest<PenguinClass> {
 protected:
  PenguinTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(21); }
  // The listed piles as given (the first foundation's first card sets the base rank; the
  // last column is not among them); the cards left over on the last column under a ten
  // of clubs.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) { ArrangeOnto(h, piles, T(6), 10); }
};

TEST_F(PenguinTest, TheBaseRankStartsThreeFoundationsAndTheFirstColumn) {
  const int base = g->BaseRank();
  ASSERT_GE(base, 1);
  ASSERT_LE(base, 13);
  const char* rank[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const QString b = QString::fromLatin1(rank[base]);
  EXPECT_EQ(TableHarness::PileText(F(0)), b + QStringLiteral("S"));
  EXPECT_EQ(TableHarness::PileText(F(1)), b + QStringLiteral("H"));
  EXPECT_EQ(TableHarness::PileText(F(2)), b + QStringLiteral("C"));
  EXPECT_TRUE(F(3)->IsEmpty());
  EXPECT_EQ(TableHarness::CardName(T(0)->mBottomCard), b + QStringLiteral("D"));
  for (StackClass* t : g->Tableau()) EXPECT_EQ(t->GetNumCards(kFaceUp), 7);
  for (StackClass* c : g->Cells()) EXPECT_TRUE(c->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // The other 48 cards in the shuffled order of the deal number, the four of the base
  // rank taken out.
  DeckClass shuffled(1, 1);
  shuffled.Shuffle(21);
  std::vector<std::pair<int, int>> expected, dealt;
  while (CardClass* c = shuffled.DrawCard())
    if (c->mRank != base) expected.emplace_back(c->mRank, c->mSuit);
  for (StackClass* t : g->Tableau())
    for (CardClass* c : TableHarness::Cards(t))
      if (c != T(0)->mBottomCard) dealt.emplace_back(c->mRank, c->mSuit);
  EXPECT_EQ(dealt, expected);
  // Empty foundations show the base rank, empty columns the rank below it.
  const int below = base == 1 ? 13 : base - 1;
  for (StackClass* f : g->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), base);
  for (StackClass* t : g->Tableau()) EXPECT_EQ(TableHarness::PlaceholderShown(t), below);
  for (StackClass* c : g->Cells()) EXPECT_EQ(TableHarness::PlaceholderShown(c), 16);
  int id = 0;
  for (const auto* group : {&g->Foundations(), &g->Tableau(), &g->Cells()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(id, 18);
  const struct {
    StackClass* pile;
    QString help;
  } texts[] = {{F(3), QStringLiteral("Foundation: Builds upward in suit.")},
               {T(6), QStringLiteral("Tableau: Builds downward in suit.")},
               {C(6), QStringLiteral("Reserve: Can hold 1 card.")}};
  for (const auto& t : texts) {
    h.Move(h.PointOnPile(t.pile));
    EXPECT_EQ(h.Window().mStackText, t.help);
  }
  EXPECT_EQ(F(0)->mFullNumCards, 13);
}

// A deal number names one deal, base rank included: replaying a number, restarting and
// the winnable deals depend on it.
TEST_F(PenguinTest, ADealNumberAlwaysDealsTheSameBaseRank) {
  ExpectTheNumberNamesTheDeal(21);
  std::set<int> ranks;
  for (int deal = 1; deal <= 60; ++deal) {
    Deal(deal);
    const int base = g->BaseRank();
    Deal(deal);
    EXPECT_EQ(g->BaseRank(), base) << "deal " << deal;
    ranks.insert(base);
  }
  EXPECT_GE(ranks.size(), 10u);  // still drawn by chance across deals
}

TEST_F(PenguinTest, LayoutCentresSevenColumnsUnderTheCellsAndFoundations) {
  // Small cards are 40 x 54 in the harness.
  for (const auto& [width, left] : {std::pair{700, 210}, std::pair{701, 210}, std::pair{250, 5}}) {
    SCOPED_TRACE(width);
    h.Table().Event_Resize(width, 500);
    for (size_t k = 0; k < 7; ++k) {
      EXPECT_EQ(T(k)->mPosX, left + 40 * static_cast<int>(k));
      EXPECT_EQ(T(k)->mPosY, 123);  // 5 + 2.2 x 54 = 123.8
      EXPECT_EQ(C(k)->mPosX, T(k)->mPosX);
      EXPECT_EQ(C(k)->mPosY, 64);
    }
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(F(k)->mPosX, left + 60 + 40 * static_cast<int>(k));  // from 1.5 card widths
      EXPECT_EQ(F(k)->mPosY, 5);
    }
  }
}

TEST_F(PenguinTest, ColumnsBuildDownInSuitRoundTheCorner) {
  struct Drop {
    const char* base;
    const char* onto;  // the column's cards, empty for an empty column
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"5S", "9H", "8H", true},   {"5S", "9H", "8D", false}, {"5S", "9H", "7H", false},
      {"5S", "9H", "10H", false}, {"5S", "AH", "KH", true},  {"5S", "2C", "AC", true},
      {"5S", "", "4D", true},     {"5S", "", "4H", true},    {"5S", "", "5D", false},
      {"5S", "", "KD", false},    {"AS", "", "KD", true},    {"AS", "", "QD", false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on [" + d.onto + "], base " + d.base);
    Place({{F(0), QString::fromLatin1(d.base)},
           {T(2), QString::fromLatin1(d.onto)},
           {T(4), QStringLiteral("JS ") + QString::fromLatin1(d.card)}});
    CardClass* card = Top(T(4));
    h.DragCard(card, T(2));
    EXPECT_EQ(Top(d.taken ? T(2) : T(4)), card);
    EXPECT_EQ(Moves(), d.taken ? 1 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
  }
}

TEST_F(PenguinTest, RunsInSuitLiftWholeWhateverTheFreeSpace) {
  // Every cell full and no column empty: a run of any length still lifts.
  Place({{F(0), QStringLiteral("3S")},
         {T(0), QStringLiteral("3H 2H AH KH QH JH")},
         {T(1), QStringLiteral("QD JD 9D")},
         {T(2), QStringLiteral("4H")},
         {T(3), QStringLiteral("8C")},
         {T(4), QStringLiteral("8D")},
         {T(5), QStringLiteral("7S")},
         {C(0), QStringLiteral("2C")},
         {C(1), QStringLiteral("2D")},
         {C(2), QStringLiteral("2S")},
         {C(3), QStringLiteral("4C")},
         {C(4), QStringLiteral("4D")},
         {C(5), QStringLiteral("4S")},
         {C(6), QStringLiteral("5C")}});
  EXPECT_EQ(LiftCount(h, T(0)->mBottomCard), 6);  // from the three, past the Ace to the Jack
  EXPECT_EQ(LiftCount(h, FromTop(T(1), 1)), 0);   // the Jack lies on a nine
  EXPECT_EQ(LiftCount(h, T(1)->mBottomCard), 0);
  // Dropped back on their own column the six cards return; on the four of hearts they
  // stay.
  const QPoint three = h.PointOnCard(T(0)->mBottomCard);
  h.DragTo(three, three + QPoint(0, 3));
  EXPECT_EQ(T(0)->GetNumCards(kAllFaces), 6);
  EXPECT_EQ(Moves(), 0);
  h.DragCard(T(0)->mBottomCard, T(2));
  EXPECT_EQ(TableHarness::PileText(T(2)), QStringLiteral("4H 3H 2H AH KH QH JH"));
  EXPECT_EQ(Moves(), 1);
  // The emptied column takes only a run headed by a two, the rank below the base.
  h.DragCard(FromTop(T(2), 2), T(0));  // headed by the King
  EXPECT_TRUE(T(0)->IsEmpty());
  h.DragCard(FromTop(T(2), 4), T(0));
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("2H AH KH QH JH"));
  EXPECT_EQ(Moves(), 2);
}

TEST_F(PenguinTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Drop {
    const char* base;
    StackClass* onto;
    const char* cards;  // what the foundation holds
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"5S", F(3), "", "5D", true},          {"5S", F(3), "", "6D", false},
      {"5S", F(1), "5H 6H", "7H", true},      {"5S", F(1), "5H 6H", "7S", false},
      {"5S", F(1), "5H 6H", "8H", false},     {"9S", F(0), "", "AS", true},
      {"KS", F(2), "KC", "AC", true},         {"AS", F(2), "AC", "KC", false},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.card) + " on [" + d.cards + "], base " + d.base);
    std::vector<std::pair<StackClass*, QString>> piles{{T(3), QStringLiteral("JD ") + QString::fromLatin1(d.card)}};
    if (d.onto == F(0)) {
      piles.push_back({F(0), QStringLiteral("9S 10S JS QS KS")});  // base nine, up to the King
    } else {
      piles.push_back({F(0), QString::fromLatin1(d.base)});
      piles.push_back({d.onto, QString::fromLatin1(d.cards)});
    }
    Place(piles);
    CardClass* card = Top(T(3));
    const int score = Score();
    h.DragCard(card, d.onto);
    EXPECT_EQ(Top(d.taken ? d.onto : T(3)), card);
    EXPECT_EQ(Score() - score, d.taken ? 3 : 0);
    EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
  }
  // Two cards never go up together.
  Place({{F(0), QStringLiteral("5S 6S")}, {T(0), QStringLiteral("8S 7S")}, {C(0), QString()}});
  h.DragCard(FromTop(T(0), 1), F(0));
  h.DragCard(FromTop(T(0), 1), C(0));
  EXPECT_EQ(TableHarness::PileText(T(0)), QStringLiteral("8S 7S"));
  EXPECT_EQ(Moves(), 0);
}

TEST_F(PenguinTest, DoubleClickAndAutomaticPlaySendTopCardsUp) {
  Place({{F(0), QStringLiteral("QS")},
         {F(1), QStringLiteral("QH KH")},
         {F(2), QStringLiteral("QC")},
         {T(0), QStringLiteral("3C QD")},
         {T(1), QStringLiteral("AH")},
         {T(2), QStringLiteral("9S 2H")},
         {C(0), QStringLiteral("KD")},
         {C(1), QStringLiteral("8C")}});
  // The base-rank diamond goes to the empty foundation; a double click on a covered card
  // offers the column's end card.
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(F(3)), QStringLiteral("QD"));
  for (StackClass* p : {C(1), F(0), T(5)}) h.DoubleClick(h.PointOnPile(p));
  EXPECT_EQ(Undos(), 1u);
  // The Ace of hearts after the King, the two after it, the cell's King of diamonds.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(F(1)), QStringLiteral("QH KH AH 2H"));
  EXPECT_EQ(TableHarness::PileText(F(3)), QStringLiteral("QD KD"));
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Undos(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // Nothing to play: no undo step, but the clock runs.
  Deal(21);
  Place({{F(0), QStringLiteral("5S")}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(g->mStarted);
}

TEST_F(PenguinTest, UndoTakesBackEachKindOfMove) {
  Place({{F(0), QStringLiteral("5S")},
         {F(1), QStringLiteral("5H")},
         {T(0), QStringLiteral("8C 7C")},
         {T(1), QStringLiteral("9D 6H")},
         {T(2), QStringLiteral("JD 7H")},
         {T(3), QStringLiteral("8H")}});
  QStringList positions{h.TableText()};
  h.DragCard(Top(T(0)), C(0));  // to a cell
  positions << h.TableText();
  h.DragCard(Top(C(0)), T(3));  // refused: another suit
  ASSERT_EQ(h.TableText(), positions.back());
  h.DragCard(Top(C(0)), T(0));  // from a cell to a column
  positions << h.TableText();
  h.DragCard(Top(T(2)), T(3));  // column to column
  positions << h.TableText();
  h.DragCard(Top(T(1)), F(1));  // to a foundation
  positions << h.TableText();
  h.DoubleClick(h.PointOnPile(T(3)));  // the seven of hearts
  positions << h.TableText();
  h.Table().GameAutoPlay();  // the eight of hearts
  positions << h.TableText();
  ASSERT_EQ(TableHarness::PileText(F(1)), QStringLiteral("5H 6H 7H 8H"));
  ASSERT_EQ(Moves(), 6);
  for (int i = 6; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(h.Game()->mMoves->GetMoves(), i - 1);
  }
}

TEST_F(PenguinTest, AGameLeftMidwayComesBackAsItWas) {
  ExpectSavedGameComesBack(kName, 4242, [](TableHarness& a) {
    auto* game = a.Game<PenguinClass>();
    a.DragCard(Top(game->Tableau()[3]), game->Cells()[0]);
    a.DragCard(Top(game->Tableau()[4]), game->Cells()[1]);
    a.Table().GameAutoPlay();
  });
}

TEST_F(PenguinTest, TheLastCardUpWinsOnce) {
  // Base rank three: every foundation up to its two but the diamonds', a card short.
  ASSERT_TRUE(Arrange(h, {{F(0), SuitFrom(3, "S")},
                          {F(1), SuitFrom(3, "H")},
                          {F(2), SuitFrom(3, "C")},
                          {F(3), SuitFrom(3, "D").chopped(3)},
                          {C(3), QStringLiteral("2D")}})
                  .empty());
  h.Table().GameAutoPlay();
  ExpectWonOnce();
}

}  // namespace
