#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "games/grandduchess/GrandDuchessGame.h"
#include "tests/harness/GameTable.h"

namespace {

const QString kGrandDuchess = QStringLiteral("Grand Duchess");
const QString kParisienne = QStringLiteral("Parisienne");
const QString kAceMessage = QStringLiteral("An Ace of this suit has already been played on the left side.");
const QString kKingMessage = QStringLiteral("A King of this suit has already been played on the right side.");
const QString kRedealRefusal = QStringLiteral("The stock can only be redealt three times.");

// Thirteen cards of a suit, Ace up to King ("S"), or King down to Ace.
QString Up(const char* suit) {
  QStringList cards;
  for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
    cards << QString::fromLatin1(rank) + QString::fromLatin1(suit);
  return cards.join(' ');
}
QString Down(const char* suit) {
  QStringList cards = Up(suit).split(' ');
  std::reverse(cards.begin(), cards.end());
  return cards.join(' ');
}
// The first `count` cards of a foundation's text.
QString First(const QString& cards, int count) { return cards.section(' ', 0, count - 1); }

using game_test::Count;
using game_test::Text;

// Foundations 1-4 on the left, 5-8 on the right, in creation order as the rules number
// them; the waste piles 0 to 33.
class GrandDuchessTest : public ::testing::Test, public game_test::GameTable {
 protected:
  void Deal(const QString& name, int number = 7) {
    GameTable::Deal(name, number);
    h.NewMessages();
  }
  StackClass* W(int i) const {
    return dynamic_cast<GrandDuchessGame*>(game)->Wastes()[static_cast<size_t>(i)];
  }
  // Lay with the stock empty: the rest lie face down on the last waste pile, out of play.
  // Waste cards named are face up, as once the stock has run out.
  void LayOut(const std::vector<std::pair<StackClass*, QString>>& piles) { TableHarness::Arrange(piles, W(33)); }
};

// --- The deal and the piles

struct DealCase {
  QString name;
  const char* foundations;  // each foundation, '|' between
  const char* columns;
  const char* waste;  // piles 0 and 1
  int stock;
};

// Deal 7 draws 7C 9D 5H 9C KC 5C JH 6C ...; Parisienne first takes out the copies of its
// eight base cards nearest the top (KC among them), then deals the rest in that order.
const DealCase kDeals[] = {
    {kGrandDuchess, "|||||||", "7C|9D|5H|9C", "[KC]|[5C]", 98},
    {kParisienne, "AS|AH|AC|AD|KS|KH|KC|KD", "7C|9D|5H|9C", "[5C]|[JH]", 90},
};

class DealTest : public GrandDuchessTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, DealsColumnsTwoWasteCardsAndTheStock) {
  const DealCase& c = GetParam();
  Deal(c.name);
  QStringList foundations, columns;
  for (int k = 1; k <= 8; ++k) foundations << Text(F(k));
  for (int k = 1; k <= 4; ++k) columns << Text(T(k));
  EXPECT_EQ(foundations.join('|'), c.foundations);
  EXPECT_EQ(columns.join('|'), c.columns);
  EXPECT_EQ(Text(W(0)) + '|' + Text(W(1)), c.waste);
  for (int i = 2; i < 34; ++i) EXPECT_TRUE(W(i)->IsEmpty()) << i;
  EXPECT_EQ(Stock()->GetNumCards(kFaceDown), c.stock);
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Score(), -104);
  EXPECT_EQ(game->mExtraData, 0);

  // Stack IDs: foundations 0-7, columns 8-11, waste piles 12-45, stock 46.
  ASSERT_EQ(h.Table().mStacks.size(), 47u);
  EXPECT_EQ(F(1)->mStackID, 0);
  EXPECT_EQ(F(8)->mStackID, 7);
  EXPECT_EQ(T(1)->mStackID, 8);
  EXPECT_EQ(W(0)->mStackID, 12);
  EXPECT_EQ(W(33)->mStackID, 45);
  EXPECT_EQ(Stock()->mStackID, 46);

  EXPECT_EQ(TableHarness::PlaceholderShown(F(1)), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(F(8)), 13);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(1)), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(W(33)), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  EXPECT_EQ(F(1)->mHelpText, "Foundation: Builds upward in suit.");
  EXPECT_EQ(F(5)->mHelpText, "Foundation: Builds downward in suit.");
  EXPECT_EQ(HelpOver(T(1)), "Tableau: End card available for play.");
  EXPECT_EQ(HelpOver(W(0)), "Waste: Any face-up card is available for play when stock is empty.");
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the end of each column and 2 cards to waste. 3 of 3 redeals left.");
}

INSTANTIATE_TEST_SUITE_P(Games, DealTest, ::testing::ValuesIn(kDeals));

// Positions for the harness's small cards (40 x 54).
TEST_F(GrandDuchessTest, PilesLieOnAGridEightCardsWide) {
  Deal(kGrandDuchess);
  h.Table().ChangeCardSize(1);
  struct Case {
    int width;
    StackClass* pile;
    int x, y;
  } cases[] = {
      // (700 - 8 x 40) / 2 = 190; rows 1.1 card heights apart.
      {700, F(1), 190, 64},   {700, F(4), 190, 242},  {700, F(5), 470, 64},  {700, F(8), 470, 242},
      {700, T(1), 270, 64},   {700, T(4), 390, 64},   {700, W(0), 190, 5},   {700, W(1), 197, 5},
      {700, W(33), 427, 5},  // 190 + 33 x 0.18 x 40, short of the stock
      {700, Stock(), 470, 5},     {320, F(1), 5, 64},     {320, Stock(), 285, 5},  // a narrow table keeps 5 pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pile " + std::to_string(c.pile->mStackID) + " at " + std::to_string(c.width));
    h.Table().Event_Resize(c.width, 500);
    game->SetStackPositions();
    EXPECT_EQ(c.pile->mPosX, c.x);
    EXPECT_EQ(c.pile->mPosY, c.y);
  }
}

// At the catalogue's small cards both games lie whole on the table, the rules sidebar
// open or closed.
TEST_F(GrandDuchessTest, LiesOnTheTable) {
  for (const QString& name : {kGrandDuchess, kParisienne}) {
    SCOPED_TRACE(name.toStdString());
    ExpectLiesOnTheTable(name, true);
  }
}

// --- The stock

// Each press deals to the four columns and two waste piles as one move; the press that
// empties the stock turns the waste up; the empty stock gathers everything back three
// times; the last pass deals to the columns only.
TEST_F(GrandDuchessTest, TheStockDealsFourPassesWithThreeRedeals) {
  Deal(kGrandDuchess);
  for (int k = 0; k < 16; ++k) ClickStock();
  EXPECT_EQ(Count(Stock()), 2);
  EXPECT_EQ(Moves(), 16);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(W(i)->GetNumCards(kFaceDown), 1) << i;
  const QString t3 = Text(T(3)), t4 = Text(T(4));
  ClickStock();
  EXPECT_EQ(Count(T(1)), 18);
  EXPECT_EQ(Count(T(2)), 18);
  EXPECT_EQ(Text(T(3)), t3);
  EXPECT_EQ(Text(T(4)), t4);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(W(i)->GetNumCards(kFaceUp), 1) << i;
  EXPECT_EQ(Moves(), 17);
  EXPECT_EQ(Score(), -104);
  EXPECT_EQ(h.Window().mStockText, "0");

  for (int redeal = 1; redeal <= 3; ++redeal) {
    SCOPED_TRACE("redeal " + std::to_string(redeal));
    ASSERT_TRUE(Stock()->IsEmpty());
    const int moves = Moves();
    const size_t steps = Undos();
    const QString bottomOfLast = TableHarness::CardName(T(4)->mBottomCard).remove('[').remove(']');
    ClickStock();
    EXPECT_EQ(Count(Stock()), 104);  // no card has gone home
    EXPECT_EQ(Stock()->GetNumCards(kFaceUp), 0);
    EXPECT_EQ(game->mExtraData, redeal);
    EXPECT_EQ(game->GetNumRedealsLeft(), 3 - redeal);
    EXPECT_EQ(HelpOver(Stock()), QStringLiteral("Stock: Deals 1 card to the end of each column and 2 cards to waste. "
                                        "%1 of 3 redeals left.")
                             .arg(3 - redeal));
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Undos(), steps + 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), redeal < 3 ? 17 : 18);
    // The first press of the pass gives the first column the last column's bottom card.
    ClickStock();
    EXPECT_EQ(TableHarness::CardName(T(1)->mTopCard), bottomOfLast);
    EXPECT_EQ(Count(W(0)) + Count(W(1)), redeal < 3 ? 2 : 0);
    while (!Stock()->IsEmpty()) ClickStock();
    for (int i = 0; i < 34; ++i) EXPECT_TRUE(W(i)->IsEmpty() || W(i)->mTopCard->mFace == kFaceUp);
  }
  // The fourth pass left the waste alone; the empty stock now only says why.
  for (int i = 0; i < 34; ++i) EXPECT_TRUE(W(i)->IsEmpty()) << i;
  const QString position = h.TableText();
  const size_t steps = Undos();
  ClickStock();
  EXPECT_EQ(h.NewMessages(), QStringList{kRedealRefusal});
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), steps);
  EXPECT_EQ(game->mExtraData, 3);
}

// Undoing a redeal gives it back, and the stock's picture with the last one.
TEST_F(GrandDuchessTest, UndoingARedealGivesItBack) {
  Deal(kGrandDuchess);
  for (int redeal = 0; redeal < 3; ++redeal) {
    while (!Stock()->IsEmpty()) ClickStock();
    ClickStock();
  }
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  const QString before = h.TableText();
  while (!Stock()->IsEmpty()) ClickStock();
  h.Table().GameUndo();
  EXPECT_NE(h.TableText(), before);
  while (h.TableText() != before && !game->mUndo.empty()) h.Table().GameUndo();
  ASSERT_EQ(h.TableText(), before);
  h.Table().GameUndo();  // the third redeal
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_TRUE(Stock()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  EXPECT_EQ(h.Window().mStockText, "0");
}

// Parisienne's 90 cards fill waste piles 0 to 31 in fifteen presses.
TEST_F(GrandDuchessTest, ParisiennesFirstPassLeavesTheLastTwoWastePilesEmpty) {
  Deal(kParisienne);
  for (int k = 0; k < 15; ++k) ClickStock();
  EXPECT_TRUE(Stock()->IsEmpty());
  EXPECT_EQ(Moves(), 15);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(W(i)->GetNumCards(kFaceUp), 1) << i;
  EXPECT_TRUE(W(32)->IsEmpty());
  EXPECT_TRUE(W(33)->IsEmpty());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Count(T(k)), 16);
}

// --- Waste cards

TEST_F(GrandDuchessTest, WasteCardsPlayOnlyOnceTheStockIsEmpty) {
  for (const QString& name : {kGrandDuchess, kParisienne}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    // Face down while the stock holds cards: nothing lifts, nothing plays.
    Lay({{F(1), "AS"}, {W(0), "[2S]"}, {W(1), "[3S]"}, {T(1), "9D"}});
    EXPECT_EQ(h.Lifted(W(1)->mTopCard), 0);
    h.DoubleClick(h.PointOnPile(W(1)));
    h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), "AS");
    EXPECT_EQ(Undos(), 0u);
    // Face up once it is empty: a press lifts the card shown at the point, the uppermost
    // of the overlapping piles there.
    LayOut({{F(1), "AS"}, {W(0), "2S"}, {W(1), "3S"}, {W(2), "4S"}, {T(1), "9D"}});
    const QPoint onFirst(W(0)->mPosX + 2, W(0)->mPosY + 10);  // on pile 0's visible strip
    const QPoint underSecond(W(1)->mPosX + 2, W(1)->mPosY + 10);  // piles 0 and 1 hold it
    for (auto [at, name] : {std::pair{onFirst, "2S"}, std::pair{underSecond, "3S"}}) {
      h.Press(at);
      h.Drag(at + QPoint(0, 3));
      ASSERT_TRUE(h.Table().mDragStack);
      EXPECT_EQ(TableHarness::CardName(h.Table().mDragStack->mBottomCard), name);
      h.Release(at + QPoint(0, 3));
    }
    h.DragTo(onFirst, h.PointOnPile(F(1)) + QPoint(0, 8));
    EXPECT_EQ(Text(F(1)), "AS 2S");
  }
}

// A double click on the waste row offers every card under the pointer in order, covered
// ones too; the cards it plays are one undo step. The row is drawn whole afterwards.
TEST_F(GrandDuchessTest, ADoubleClickOnTheWasteRowPlaysEveryCardThere) {
  Deal(kGrandDuchess);
  LayOut({{F(1), "AS"}, {F(5), "KH QH"}, {W(3), "JH"}, {W(4), "2S"}, {W(5), "3S"}, {W(6), "9D"}, {T(1), "9C"}});
  const QPoint at(W(5)->mPosX + 2, W(5)->mPosY + 10);  // piles 0 to 5 hold it
  h.DoubleClick(at);
  EXPECT_EQ(Text(F(1)), "AS 2S 3S");
  EXPECT_EQ(Text(F(5)), "KH QH JH");
  EXPECT_EQ(Text(W(6)), "9D");
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Score(), -104 + 15);
  EXPECT_EQ(Undos(), 1u);
  const QImage shown = h.Screen().copy();
  h.Table().Draw(true);
  EXPECT_TRUE(shown == h.Screen()) << "the waste row shows a gap where a card left";
  h.Table().GameUndo();
  EXPECT_EQ(Text(W(3)) + Text(W(4)) + Text(W(5)), "JH2S3S");
  EXPECT_EQ(Moves(), 0);
}

// --- Foundations

// A drop on a foundation: the left side up in suit from the Ace, the right down in suit
// from the King; a second Ace on the left or King on the right is told where to go.
TEST_F(GrandDuchessTest, FoundationsTakeTheirSidesCards) {
  struct Case {
    int target;
    const char* onIt;
    const char* elsewhere;  // foundation 2 (left) or 6 (right) when the target is on that side
    const char* card;
    bool taken;
    const char* message;
  } cases[] = {
      {1, "", "", "AS", true, ""},           {1, "", "AS", "AS", false, "Ace"},  // spades founded on the left
      {1, "", "", "KS", false, ""},          {1, "", "", "5S", false, ""},       {1, "5S", "", "6S", true, ""},
      {1, "5S", "", "6H", false, ""},        {1, "5S", "", "4S", false, ""},     {1, "QS", "", "KS", true, ""},
      {5, "", "", "KS", true, ""},           {5, "", "KS", "KS", false, "King"},  // spades founded on the right
      {5, "", "", "AS", false, ""},          {5, "8S", "", "7S", true, ""},      {5, "8S", "", "9S", false, ""},
      {5, "2S", "AS", "AS", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " onto foundation " + std::to_string(c.target) + " [" + c.onIt + "]");
    Deal(kGrandDuchess);
    const int other = c.target <= 4 ? 2 : 6;
    Lay({{F(c.target), c.onIt}, {F(other), c.elsewhere}, {T(1), c.card}});
    const int score = Score();
    EXPECT_EQ(Drags(T(1), F(c.target)), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(Score(), score + (c.taken ? 5 : 0));
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
    const QString said = QString::fromLatin1(c.message);
    EXPECT_EQ(h.NewMessages(), said.isEmpty()       ? QStringList{}
                               : said == "Ace" ? QStringList{kAceMessage}
                                                : QStringList{kKingMessage});
    if (!said.isEmpty()) {
      EXPECT_EQ(h.Dialogs().back().explanation, said == "Ace" ? "This Ace must be played on the right side."
                                                              : "This King must be played on the left side.");
    }
  }
}

// The message settles the drop: an Ace let go over two empty left foundations says it
// once and goes back. Nothing else takes a card: not a column, a waste pile or the stock.
TEST_F(GrandDuchessTest, RefusedDropsGoBack) {
  Deal(kGrandDuchess);
  Lay({{F(1), ""}, {F(2), ""}, {F(3), "AS"}, {T(1), "AS"}, {T(2), ""}});
  const QPoint from = h.PointOnPile(T(1));
  const QPoint between(F(1)->mPosX + 2, (F(1)->mPosY + F(2)->mPosY) / 2 + 30);
  h.DragTo(from, between);
  EXPECT_EQ(h.NewMessages(), QStringList{kAceMessage});
  EXPECT_EQ(Text(T(1)), "AS");
  for (StackClass* target : {T(2), T(3), W(5), Stock()}) {
    EXPECT_FALSE(Drags(T(1), target));
    EXPECT_EQ(Text(T(1)), "AS");
  }
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
  // Only a column's end card lifts.
  Lay({{T(1), "9D 8C"}});
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(F(3)->mTopCard), 0);
}

// --- Automatic play and double clicks

TEST_F(GrandDuchessTest, AutomaticPlaySendsCardsByTheSideRules) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> foundations;
    const char* card;  // the end card of column 1
    int to;            // the foundation it goes to, 0 for none
  } cases[] = {
      // An Ace founds the left side while its suit has no pile there, even with the right
      // side's pile of its suit down to the 2.
      {"first Ace", {{1, "AS"}, {5, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H"}}, "AH", 2},
      {"second Ace", {{1, "AH"}, {5, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H"}}, "AH", 5},
      {"second Ace too soon", {{1, "AH"}, {5, "KH QH"}}, "AH", 0},
      {"first King", {{1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"}, {5, "KH"}}, "KS", 6},
      {"second King", {{1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"}, {5, "KS"}}, "KS", 1},
      {"both sides fit", {{2, "AC 2C 3C 4C 5C"}, {7, "KC QC JC 10C 9C 8C 7C"}}, "6C", 2},
      {"right side only", {{2, "AC 2C"}, {7, "KC QC JC 10C 9C 8C 7C"}}, "6C", 7},
      {"no Queen on an empty pile", {}, "QC", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(kGrandDuchess);
    std::vector<std::pair<StackClass*, QString>> piles{{T(1), QString::fromLatin1(c.card)}};
    for (const auto& [k, cards] : c.foundations) piles.emplace_back(F(k), QString::fromLatin1(cards));
    Lay(piles);
    h.Table().GameAutoPlay();
    if (c.to)
      EXPECT_EQ(TableHarness::CardName(F(c.to)->mTopCard), c.card);
    else
      EXPECT_EQ(Text(T(1)), c.card);
    EXPECT_EQ(Undos(), c.to ? 1u : 0u);
    EXPECT_TRUE(game->mStarted);
  }
}

// Columns are offered first, then, once the stock is empty, the waste in order; each pass
// starts again from the first column; the whole run is one undo step at 5 points a card.
TEST_F(GrandDuchessTest, AutomaticPlayTakesColumnsBeforeTheWaste) {
  Deal(kGrandDuchess);
  LayOut({{F(1), "AS"}, {W(0), "4S"}, {W(1), "2S"}, {T(2), "5S 3S"}, {T(4), "6S"}});
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AS 2S 3S 4S 5S 6S");
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Score(), -104 + 25);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // While the stock holds cards the waste is not offered.
  Lay({{F(1), "AS"}, {W(0), "2S"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AS");
}

// A double click anywhere on a column offers its end card; on the edge two columns share,
// both offer theirs. Nothing moved leaves no undo step.
TEST_F(GrandDuchessTest, ADoubleClickOnAColumnPlaysItsEndCard) {
  Deal(kGrandDuchess);
  Lay({{F(1), "AS"}, {F(5), "KD"}, {T(1), "9C 2S"}, {T(2), "QD"}, {T(3), "8H"}});
  h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_EQ(Undos(), 1u);
  h.DoubleClick(h.PointOnPile(T(3)));
  EXPECT_EQ(Text(T(3)), "8H");
  EXPECT_EQ(Undos(), 1u);
  Lay({{F(1), "AS"}, {F(5), "KD"}, {T(1), "2S"}, {T(2), "QD"}});
  const int moves = Moves();
  h.DoubleClick(QPoint(T(2)->mPosX, T(2)->mPosY + 10));
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_EQ(Text(F(5)), "KD QD");
  EXPECT_EQ(Moves(), moves + 2);
  EXPECT_EQ(Undos(), 2u);
}

// In Parisienne every second Ace and King goes to the far side, and no drop says a word.
TEST_F(GrandDuchessTest, ParisiennesFoundationsAreNeverEmpty) {
  Deal(kParisienne);
  Lay({{F(1), "AS"}, {F(2), First(Up("H"), 12)}, {F(3), "AC"}, {F(4), "AD"}, {F(5), First(Down("S"), 12)},
       {F(6), "KH"}, {F(7), "KC"}, {F(8), "KD"}, {T(1), "AS"}, {T(2), "KH"}});
  EXPECT_FALSE(Drags(T(1), F(3)));
  EXPECT_FALSE(Drags(T(2), F(7)));
  EXPECT_EQ(h.NewMessages(), QStringList{});
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::CardName(F(5)->mTopCard), "AS");
  EXPECT_EQ(TableHarness::CardName(F(2)->mTopCard), "KH");
}

// --- Saving and the win

TEST_F(GrandDuchessTest, ASavedGameComesBackAsItWas) {
  for (const QString& name : {kGrandDuchess, kParisienne}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    for (int k = 0; k < 5; ++k) ClickStock();
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
    EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
    // With the redeals used up, the restored empty stock shows no picture.
    for (int redeal = 0; redeal < 3; ++redeal) {
      while (!Stock()->IsEmpty()) ClickStock();
      ClickStock();
    }
    while (!Stock()->IsEmpty()) ClickStock();
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
    EXPECT_EQ(game->GetNumRedealsLeft(), 0);
    h.Table().GameUndo();
    EXPECT_EQ(Moves(), game->mMoves->GetMoves());
  }
}

TEST_F(GrandDuchessTest, TheLastCardWinsOnce) {
  for (const QString& name : {kGrandDuchess, kParisienne}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    LayOut({{F(1), Up("S")}, {F(2), Up("H")}, {F(3), Up("C")}, {F(4), Up("D")}, {F(5), Down("S")},
            {F(6), Down("H")}, {F(7), Down("C")}, {F(8), First(Down("D"), 12)}, {W(33), "AD"}});
    EXPECT_TRUE(Drags(W(33), F(8)));
    ExpectWonOnce();
  }
}

}  // namespace
