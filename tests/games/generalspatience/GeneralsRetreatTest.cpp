/*
 * Plays General's Retreat with its three waste piles through simulated clicks and drags, checking
 * the stock, the single redeal, tableau building, the filling of spaces and automatic play. Each
 * test starts from the same deal and then lays its own position over it, so only the cards it
 * names matter. Results are read back as pile texts, counters and messages. Laying a position
 * moves cards only: score, move count and redeals used carry over from what came before.
 */
#include <gtest/gtest.h>

#include "tests/games/generalspatience/GeneralsPatienceTestSupport.h"

using namespace gp_test;

namespace {

// Deal 7, its base card laid: 5D on the first foundation.
class GeneralsRetreatTest : public FamilyTest {
 protected:
  void SetUp() override { Deal(QStringLiteral("General’s Retreat"), 7); }
  QString Wastes() const { return Text(W(1)) + "|" + Text(W(2)) + "|" + Text(W(3)); }
  // The stock holds exactly these cards, bottom first; the other cards lie out of play.
  void LayStock(std::vector<std::pair<StackClass*, QString>> piles, const QString& stock) {
    // Callers must not name the first foundation or the stock themselves, as both are added here.
    // With 5D on it, the first foundation also gets none of the leftover cards.
    piles.emplace_back(F(1), "5D");
    piles.emplace_back(S(), stock);
    LayAllBut(piles);
  }
};

TEST_F(GeneralsRetreatTest, TheStockDealsOneCardOntoEachWastePile) {
  // The rightmost card is the stock's top, so 4C, 3S and 3H go out in that order and 3C 3D stay.
  LayStock({{W(1), "2C"}}, "[3C] [3D] [3H] [3S] [4C]");
  ClickStock();
  EXPECT_EQ(Wastes(), "2C 4C|3S|3H");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(h.Window().mStockText, "2");
  ClickStock();  // two left: the third waste pile gets none
  EXPECT_EQ(Wastes(), "2C 4C 3D|3S 3C|3H");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(UndoSteps(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Wastes(), "2C 4C|3S|3H");
}

// The empty stock gathers the waste piles, the first pile's bottom card on top, once;
// then it deals only onto empty waste piles.
TEST_F(GeneralsRetreatTest, TheRedealGathersTheWastePilesOnceThenFillsOnlyEmptyOnes) {
  LayStock({{W(1), "2C 3C"}, {W(2), "2D 3D"}, {W(3), "2H 3H"}}, "");
  const QString before = h.TableText();
  ClickStock();
  EXPECT_EQ(Wastes(), "||");
  EXPECT_EQ(Text(S()), "[3H] [2H] [3D] [2D] [3C] [2C]");
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 18);
  EXPECT_EQ(Help(S()), "Stock: Deals 1 card to each waste pile. 0 of 1 redeals left.");
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 17);
  // Redeals once more after the undo, because the rest of the test needs the redeal used up.
  ClickStock();

  ClickStock();
  EXPECT_EQ(Wastes(), "2C|3C|2D");
  LayStock({{W(1), "2C"}, {W(3), "2D"}}, "[3D] [2H] [3H]");
  const int moves = Moves();
  ClickStock();  // only the second is empty
  EXPECT_EQ(Wastes(), "2C|3H|2D");
  EXPECT_EQ(Moves(), moves + 1);
  const size_t steps = UndoSteps();
  // Cleared so that the check below proves a refused press still writes the count.
  h.Window().mStockText.clear();
  ClickStock();
  EXPECT_EQ(Said(), QStringList{"Play a waste card first."});
  EXPECT_EQ(h.Dialogs().back().explanation,
            "The waste piles can hold only 1 card at a time after the redeal. If the waste cards cannot be played, "
            "the stock is blocked.");
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Moves(), moves + 1);
  EXPECT_EQ(h.Window().mStockText, "2");

  LayStock({{W(2), "2C"}}, "");
  h.Click(QPoint(S()->mPosX, S()->mPosY));
  EXPECT_EQ(Said(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.Dialogs().back().explanation, "");
  LayStock({}, "");
  h.Click(QPoint(S()->mPosX, S()->mPosY));
  EXPECT_EQ(Said(), QStringList{});
}

TEST_F(GeneralsRetreatTest, TableauBuildsUpOrDownInAlternatingColour) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"8S", "7H", true}, {"8S", "9H", true}, {"8S", "7C", false}, {"8S", "8H", false},
               {"KH", "QS", true}, {"KH", "AS", true}, {"AS", "KH", true},  {"AS", "2D", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    for (StackClass* from : {T(2), W(3), R()}) {
      Lay({{F(1), "5D"}, {T(1), c.top}, {from, c.moving}});
      const int moves = Moves();
      // A reserve card is refused even where rank and colour fit, so `taken` speaks for the
      // tableau and waste cards only.
      EXPECT_EQ(Moves(from, T(1)), c.taken && from != R());
      EXPECT_EQ(Moves(), moves + (c.taken && from != R() ? 1 : 0));
    }
  }
}

// A space is filled from the first waste pile that holds a card, else from the stock.
TEST_F(GeneralsRetreatTest, SpacesFillFromTheFirstWastePileHoldingACard) {
  // The first waste pile is empty, so 10C comes from the second and JC stays. The tableau move
  // scores nothing; the foundation card further down adds 4, from -104 to -100.
  Lay({{F(1), "5D"}, {T(1), "8S"}, {T(2), "7H"}, {W(2), "9C 10C"}, {W(3), "JC"}});
  EXPECT_TRUE(Moves(T(2), T(1)));
  EXPECT_EQ(Text(T(2)), "10C");
  EXPECT_EQ(Score(), -104);
  Lay({{F(1), "5D 6D"}, {T(1), "8S"}, {T(2), "7D"}});
  CardClass* next = S()->mTopCard;
  EXPECT_TRUE(Moves(T(2), F(1)));
  EXPECT_EQ(T(2)->mTopCard, next);
  EXPECT_EQ(Score(), -100);
}

TEST_F(GeneralsRetreatTest, AutomaticPlayTakesTheReserveThenEachWastePileThenTheTableau) {
  // 8D fits only after 6D and 7D have left the waste piles, so play has to come back to the
  // reserve. Five cards at 4 points each make the 20.
  Lay({{F(1), "5D"}, {R(), "KS 8D"}, {W(1), "6D"}, {W(2), "5H"}, {W(3), "7D"}, {T(1), "6H"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "5D 6D 7D 8D");
  EXPECT_EQ(Text(F(2)), "5H 6H");
  EXPECT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(Score(), -104 + 20);
  h.DoubleClick(h.PointOnPile(R()));  // the King fits nowhere
  EXPECT_EQ(UndoSteps(), 1u);
}

}  // namespace
