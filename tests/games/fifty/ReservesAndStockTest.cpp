// The Fifty games played from reserves and a stock dealt to a waste pile (Alhambra, The
// Reserves, Fifty, Gateway): what lifts, what each pile takes, the stock and its
// redeals, double clicks and automatic play, a saved game, and the win.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// Stack IDs of the piles a case names.
struct Ids {
  int reserve1, reserve2, stock, waste;
};

struct Game {
  QString name;
  Ids ids;
  int points;          // a card home
  int perPress;        // cards a press on the stock deals
  int redeals;
  QString refusal;     // said at a press on the spent stock; empty for nothing
};

void PrintTo(const Game& game, std::ostream* os) { *os << game.name.toStdString(); }

const Game kGames[] = {
    {kAlhambra, {8, 9, 16, 17}, 5, 1, 2, QStringLiteral("The stock can only be redealt twice.")},
    {kTheReserves, {8, 9, 12, 13}, 5, 1, 2, QStringLiteral("The stock can only be redealt twice.")},
    {kFifty, {8, 9, 15, 16}, 5, 3, 1, QString()},
    {kGateway, {24, 25, 32, 33}, 5, 1, 1, QStringLiteral("The stock can only be redealt once.")},
};

class ReservesAndStockTest : public FiftyFixture, public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override { Deal(GetParam().name); }
  StackClass* R1() const { return Pile(GetParam().ids.reserve1); }
  StackClass* R2() const { return Pile(GetParam().ids.reserve2); }
  // The first foundation that builds up from the Ace of spades, as dealt.
  StackClass* SpadesUp() const { return Foundation(1); }
};

// A reserve lifts its end card, and only where that card shows; the waste pile its top
// card; the foundations and the stock nothing.
TEST_P(ReservesAndStockTest, OnlyEndCardsLift) {
  Arrange({{R1(), "9H 8C 2S"}, {Waste(), "5C 4D"}});
  EXPECT_EQ(h.Lifted(R1()->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(R1()->mBottomCard->mNextCard), 0);
  EXPECT_EQ(h.Lifted(R1()->mTopCard), 1);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Waste())), 1);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(SpadesUp())), 0);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Stock())), 0);  // a press on the stock deals instead
  EXPECT_EQ(Text(R1()), "9H 8C 2S");
}

// The stock deals onto the waste pile, one move and one undo step a press; the empty
// stock takes the waste pile back face down, first card dealt on top, as an undo step
// but no move, as often as the game allows; then a press at its place only says so.
TEST_P(ReservesAndStockTest, TheStockDealsAndTurnsTheWastePileOver) {
  const Game& g = GetParam();
  const int held = Count(Stock());
  QStringList order;  // the stock from the top down
  for (auto cards = TableHarness::Cards(Stock()); !cards.empty(); cards.pop_back())
    order << TableHarness::CardName(cards.back()).mid(1).chopped(1);
  const QString dealt = h.TableText();
  ClickStock();
  EXPECT_EQ(Count(Waste()), g.perPress);
  EXPECT_EQ(Top(Waste()), order[g.perPress - 1]);
  EXPECT_EQ(Waste()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(held - g.perPress));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h), -52 * (g.name == kGateway ? 3 : 2));
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);

  const int presses = (held + g.perPress - 1) / g.perPress;
  for (int redeal = 1; redeal <= g.redeals; ++redeal) {
    SCOPED_TRACE("redeal " + std::to_string(redeal));
    for (int k = 0; k < presses; ++k) ClickStock();
    ASSERT_TRUE(Stock()->IsEmpty());
    EXPECT_EQ(Count(Waste()), held);
    EXPECT_EQ(h.Window().mStockText, "0");
    const QString dealtOut = h.TableText();
    const int moves = Moves(h);
    const size_t entries = UndoEntries(h);
    ClickStock();
    EXPECT_TRUE(Waste()->IsEmpty());
    EXPECT_EQ(Stock()->GetNumCards(kFaceDown), held);
    EXPECT_EQ(Top(Stock()), "[" + order[0] + "]");
    EXPECT_EQ(Moves(h), moves);
    EXPECT_EQ(UndoEntries(h), entries + 1);
    EXPECT_EQ(game->mExtraData, redeal);
    EXPECT_EQ(game->GetNumRedealsLeft(), g.redeals - redeal);
    EXPECT_EQ(h.Window().mStockText, QString::number(held));
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), redeal < g.redeals ? 17 : 18);
    EXPECT_TRUE(StatusOverStock().contains(QStringLiteral("%1 of %2 redeals left.").arg(g.redeals - redeal).arg(g.redeals)));
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), dealtOut);
    EXPECT_EQ(game->mExtraData, redeal - 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
    ClickStock();
  }
  for (int k = 0; k < presses; ++k) ClickStock();
  // The spent stock shows no picture, yet its whole place answers.
  const QString spent = h.TableText();
  const size_t entries = UndoEntries(h);
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), g.refusal.isEmpty() ? QStringList() : QStringList{g.refusal});
  EXPECT_EQ(h.TableText(), spent);
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(h.Window().mStockText, "0");

  // With the waste pile empty as well a press does nothing.
  Deal(g.name);
  EmptyStock(R2());
  const size_t dialogs = h.Dialogs().size();
  ClickStock();
  EXPECT_EQ(h.Dialogs().size(), dialogs);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(h.Window().mStockText, "0");
}

// Automatic play offers the reserves' end cards in order, then the waste pile's top
// card, starting over at the first reserve after every card; one undo step for all.
TEST_P(ReservesAndStockTest, AutomaticPlayTakesTheReservesInOrderThenTheWastePile) {
  Arrange({{R1(), "9H 3S"}, {R2(), "2S"}, {Waste(), "4S"}});
  game->mStarted = false;
  const int score = Score(h);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(SpadesUp()), "AS 2S 3S 4S");
  EXPECT_EQ(Text(R1()), "9H");
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h) - score, 3 * GetParam().points);
  EXPECT_TRUE(game->mStarted);
  // Nothing left to play: no undo step, though the clock runs.
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(R1()), "9H 3S");
  EXPECT_EQ(Text(Waste()), "4S");
}

// A double click anywhere on a reserve's fan plays its end card; on a card that goes
// nowhere, a foundation or the stock it leaves no undo step.
TEST_P(ReservesAndStockTest, ADoubleClickPlaysTheEndCardHome) {
  Arrange({{R1(), "9H 8C 2S"}, {R2(), "7D"}, {Waste(), "5C"}});
  h.DoubleClick(h.PointOnCard(R1()->mBottomCard));
  EXPECT_EQ(Top(SpadesUp()), "2S");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  for (StackClass* pile : {R2(), Waste(), SpadesUp()}) h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Moves(h), 1);
}

// Where two reserves touch, a double click plays the end card of the first only.
TEST_P(ReservesAndStockTest, ADoubleClickWhereTwoReservesMeetPlaysOneCard) {
  Arrange({{R1(), "2S"}, {R2(), "3S"}});
  h.DoubleClick(QPoint(R2()->mPosX, R2()->mPosY + 10));
  EXPECT_EQ(Text(SpadesUp()), "AS 2S");
  EXPECT_EQ(Text(R2()), "3S");
  EXPECT_EQ(Moves(h), 1);
}

// The waste pile's top card let go over the waste pile again goes back as no move.
TEST_P(ReservesAndStockTest, TheWastePilesCardPutBackIsNoMove) {
  Arrange({{Waste(), "5S 4S"}});
  const QString position = h.TableText();
  const QPoint p = h.PointOnPile(Waste());
  h.DragTo(p, p + QPoint(3, 5));
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
}

TEST_P(ReservesAndStockTest, ASavedGameComesBackAsItWas) {
  const Game& g = GetParam();
  ExpectSavedGameComesBack(
      g.name, 1234,
      [&g](TableHarness& t, PatienceGame& played) {
        StackClass* stock = played.Stock();
        const int presses = (Count(stock) + g.perPress - 1) / g.perPress;
        for (int k = 0; k <= presses; ++k) t.Click(t.PointOnPile(stock));  // dealt out and turned over
        t.Click(t.PointOnPile(stock));
        ASSERT_EQ(played.mExtraData, 1);
        t.Table().GameAutoPlay();
      },
      [&g](TableHarness& t, PatienceGame& restored) {
        EXPECT_EQ(restored.GetNumRedealsLeft(), g.redeals - 1);
        EXPECT_EQ(t.Window().mStockText, QString::number(Count(restored.Stock())));
        EXPECT_EQ(TableHarness::PlaceholderShown(restored.Stock()), g.redeals == 1 ? 18 : 17);
      });
}

INSTANTIATE_TEST_SUITE_P(Games, ReservesAndStockTest, ::testing::ValuesIn(kGames), GameName<Game>);

class ReservesAndStockRulesTest : public FiftyFixture {};

// Up and down foundations in suit; a waste pile built up or down in suit, King and Ace
// neighbours, any card when empty; reserves take nothing.
TEST_F(ReservesAndStockRulesTest, AlhambraAndTheReservesBuildTheirFoundationsAndWastePileInSuit) {
  for (const Game& g : {kGames[0], kGames[1]}) {
    SCOPED_TRACE(g.name.toStdString());
    const int r1 = g.ids.reserve1, r2 = g.ids.reserve2, w = g.ids.waste;
    const std::string up = Sequence('S', 1, 6).toStdString(), down = Sequence('S', 13, 8).toStdString();
    const std::string upFull = Sequence('S', 1, 13).toStdString(), downFull = Sequence('S', 13, 1).toStdString();
    ExpectDrops(g.name, g.points,
                {{r1, "9H 7S", 0, up.c_str(), true},         {r1, "9H 8S", 0, up.c_str(), false},
                 {r1, "9H 7H", 0, up.c_str(), false},        {r1, "9H 7S", 4, down.c_str(), true},
                 {r1, "9H 6S", 4, down.c_str(), false},      {r1, "9H 7C", 4, down.c_str(), false},
                 {r1, "AS", 0, upFull.c_str(), false},        {r1, "KS", 4, downFull.c_str(), false},
                 {w, "5C 2S", 0, "AS", true},                 {w, "5C QS", 4, "KS", true},
                 {r1, "9H KS", w, "AS", true},                {r1, "9H 2S", w, "AS", true},
                 {r1, "9H QS", w, "AS", false},               {r1, "9H 2H", w, "AS", false},
                 {r1, "9H AD", w, "KD", true},                {r1, "9H 5D", w, "", true},
                 {r1, "9H 2S", r2, "3S", false},              {r1, "9H 2S", r2, "", false},
                 {w, "5C 2S", r2, "3S", false}});
  }
}

// Fifty's foundations start from any Ace; its waste pile builds up or down in the other
// colour, King and Ace neighbours; an empty reserve takes any one card.
TEST_F(ReservesAndStockRulesTest, FiftyBuildsItsWastePileInTheOtherColourAndFillsEmptyReserves) {
  const std::string up = Sequence('S', 1, 6).toStdString();
  ExpectDrops(kFifty, 5,
              {{8, "9H 7S", 0, up.c_str(), true},  {8, "9H 7H", 0, up.c_str(), false},
               {8, "9H 2H", 0, "AS", false},        {8, "9H AH", 1, "", true},
               {8, "9H 2H", 1, "", false},          {8, "9H KS", 0, Sequence('S', 1, 13).toLatin1().constData(), false},
               {8, "9H KH", 16, "AS", true},        {8, "9H 2D", 16, "AC", true},
               {8, "9H QD", 16, "KS", true},        {8, "9H AD", 16, "KC", true},
               {8, "9H KS", 16, "AC", false},       {8, "9H 3D", 16, "AS", false},
               {8, "9H 8D", 16, "", true},          {8, "9H 8D", 9, "", true},
               {16, "4C 8D", 9, "", true},          {8, "9H 8D", 9, "7C", false}});
  // The card a reserve gives up cannot come straight back: the empty reserve it left
  // is its own.
  Deal(kFifty);
  Arrange({{Reserve(1), "8D"}});
  const QPoint p = h.PointOnPile(Reserve(1));
  h.DragTo(p, p + QPoint(0, 4));
  EXPECT_EQ(Text(Reserve(1)), "8D");
  EXPECT_EQ(Moves(h), 0);
}

// Gateway's foundations only: twelve up from their Aces, twelve down from their Kings.
TEST_F(ReservesAndStockRulesTest, GatewayBuildsOnlyItsFoundations) {
  ExpectDrops(kGateway, 5,
              {{24, "9H 2S", 0, "AS", true},  {24, "9H 2S", 2, "AS", true},  {24, "9H 3S", 0, "AS", false},
               {24, "9H 2H", 0, "AS", false}, {24, "9H QS", 1, "KS", true},  {24, "9H JS", 1, "KS", false},
               {33, "9C QH", 7, "KH", true},
               {24, "9H 2S", 33, "3S", false}, {24, "9H 2S", 33, "", false}, {24, "9H 2S", 25, "", false}});
}

// A card that fits several foundations goes home by double click and automatic play to
// the first that builds up from an Ace; by a drag the player chooses.
TEST_F(ReservesAndStockRulesTest, ACardForSeveralFoundationsGoesToTheFirstBuildingUp) {
  for (const Game& g : {kGames[0], kGames[1]}) {
    SCOPED_TRACE(g.name.toStdString());
    Deal(g.name);
    Arrange({{Foundation(1), Sequence('S', 1, 6)}, {Foundation(5), Sequence('S', 13, 8)}, {Pile(g.ids.reserve1), "7S"}});
    h.DoubleClick(h.PointOnPile(Pile(g.ids.reserve1)));
    EXPECT_EQ(Top(Foundation(1)), "7S");
  }
  // Gateway: hearts in columns 3 to 5 (stack IDs 6 to 11).
  Deal(kGateway);
  Arrange({{Pile(8), Sequence('H', 1, 4)}, {Pile(7), Sequence('H', 13, 6)}, {Pile(24), "5H"}});
  h.DoubleClick(h.PointOnPile(Pile(24)));
  EXPECT_EQ(Top(Pile(8)), "5H");
  Deal(kGateway);
  Arrange({{Pile(6), Sequence('H', 1, 4)}, {Pile(10), Sequence('H', 1, 4)}, {Pile(7), Sequence('H', 13, 6)}, {Pile(24), "5H"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Top(Pile(6)), "5H");
  Deal(kGateway);
  Arrange({{Pile(8), Sequence('H', 1, 4)}, {Pile(7), Sequence('H', 13, 6)}, {Pile(24), "5H"}});
  h.DragCard(Pile(24)->mTopCard, Pile(7));
  EXPECT_EQ(Top(Pile(7)), "5H");
}

// Every card but the last few home: the last go up by a drag, a double click and
// automatic play, and the win is shown and counted once.
TEST_F(ReservesAndStockRulesTest, TheLastCardsHomeWinOnce) {
  struct Win {
    QString name;
    std::function<std::vector<std::pair<StackClass*, QString>>(FiftyFixture&)> layout;
    int dragTo;   // the stack ID the first reserve's end card is dragged to
    int clicked;  // the stack ID double-clicked next
    int cards;
  };
  const char suits[] = {'S', 'H', 'C', 'D'};
  // The up foundations to the Queen, the down ones to the 2, an Ace and a King of each
  // suit on a reserve, the King on top.
  auto sideBySide = [&suits](FiftyFixture& f) {
    auto piles = f.OneShortOfHome();
    for (size_t k = 0; k < 4; ++k)
      piles.emplace_back(f.game->Reserves()[k], QStringLiteral("A%1 K%1").arg(QLatin1Char(suits[k])));
    return piles;
  };
  const Win wins[] = {
      {kAlhambra, sideBySide, 0, 8, 8},
      {kTheReserves, sideBySide, 0, 8, 8},
      // Every foundation to its Queen, the Kings on seven reserves and the waste pile.
      {kFifty,
       [&suits](FiftyFixture& f) {
         std::vector<std::pair<StackClass*, QString>> piles;
         for (size_t k = 0; k < 8; ++k) {
           piles.emplace_back(f.game->Foundations()[k], Sequence(suits[k % 4], 1, 12));
           piles.emplace_back(k < 7 ? f.game->Reserves()[k] : f.game->Waste(),
                              QStringLiteral("K%1").arg(QLatin1Char(suits[k % 4])));
         }
         return piles;
       },
       0, 16, 8},
      // Three up foundations of each suit to the 10, the Kings alone on the down ones;
      // the Jacks and Queens three to a reserve, a Queen on top of the first.
      {kGateway,
       [&suits](FiftyFixture& f) {
         std::vector<std::pair<StackClass*, QString>> piles;
         QStringList left;
         for (int i = 0; i < 12; ++i) {
           const char suit = suits[i / 3];
           piles.emplace_back(f.h.Pile(2 * i), Sequence(suit, 1, 10));
           piles.emplace_back(f.h.Pile(2 * i + 1), QStringLiteral("K%1").arg(QLatin1Char(suit)));
           left << QStringLiteral("Q%1").arg(QLatin1Char(suit)) << QStringLiteral("J%1").arg(QLatin1Char(suit));
         }
         for (size_t r = 0; r < 8; ++r)
           piles.emplace_back(f.game->Reserves()[r], left.mid(static_cast<int>(r) * 3, 3).join(' '));
         return piles;
       },
       1, 24, 24},
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(w.name.toStdString());
    Deal(w.name);
    Arrange(w.layout(*this));
    ASSERT_TRUE(Stock()->IsEmpty());
    ExpectWinOnce(game->Reserves().front()->mTopCard, Pile(w.dragTo), Pile(w.clicked), w.cards, 5);
  }
}

}  // namespace
