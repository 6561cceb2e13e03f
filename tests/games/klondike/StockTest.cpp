// The stock and the waste pile: one card at a time with no redeal (Klondike, Thumb and
// Pouch, Whitehead), endless redeals (Klondike Deal 1, Harp), three at a time into a fan
// over the waste pile with endless redeals (Klondike Deal 3).
#include <gtest/gtest.h>

#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::Card;
using klondike_test::Count;

QString Names(const StackClass* pile) { return TableHarness::PileText(pile); }

class StockTest : public ::testing::Test {
 protected:
  void Deal(const char* game, int32_t deal = 1) { ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), deal)); }
  void PressStock() { h.Click(h.PointOnPile(t.Stock())); }
  TableHarness h;
  klondike_test::Table t{h};
};

TEST(StockNoRedealTest, OneCardAtATimeAndNoRedeal) {
  for (const char* game : {"Klondike", "Thumb and Pouch", "Whitehead"}) {
    TableHarness h;
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    auto PressStock = [&] { h.Click(h.PointOnPile(t.Stock())); };
    PressStock();
    EXPECT_EQ(Names(t.Waste()), QStringLiteral("KD")) << game;  // the 52nd card drawn
    for (int n = 2; n <= 24; ++n) {
      PressStock();
      ASSERT_EQ(Count(t.Waste()), n) << game;
      EXPECT_EQ(h.Window().mStockText, QString::number(24 - n));
      EXPECT_EQ(t.Moves(), n);
      EXPECT_EQ(t.UndoEntries(), size_t(n));
    }
    EXPECT_EQ(t.Waste()->GetNumCards(kFaceUp), 24);
    EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 18);
    PressStock();
    EXPECT_EQ(Count(t.Waste()), 24) << game;
    EXPECT_EQ(t.Moves(), 24);
    EXPECT_EQ(t.UndoEntries(), 24u);
    EXPECT_TRUE(h.Dialogs().empty());
    // The waste pile's top card is the one in play.
    EXPECT_EQ(t.Lift(t.Waste()->mTopCard), 1);
  }
}

// Klondike Deal 1 and Harp turn the waste pile over as often as the player likes, with
// no message and the redeal picture kept.
TEST_F(StockTest, EndlessRedealsTurnTheWasteOverAsOftenAsAsked) {
  const std::pair<const char*, int> games[] = {{"Klondike Deal 1", 24}, {"Harp", 59}};
  for (const auto& [game, cards] : games) {
    SCOPED_TRACE(game);
    Deal(game);
    const size_t dialogs = h.Dialogs().size();
    for (int n = 0; n < cards; ++n) PressStock();
    const QString waste = Names(t.Waste());
    for (int pass = 1; pass <= 10; ++pass) {
      PressStock();  // the redeal
      ASSERT_EQ(t.Stock()->GetNumCards(kFaceDown), cards) << pass;
      EXPECT_TRUE(t.Waste()->IsEmpty());
      EXPECT_EQ(h.Window().mStockText, QString::number(cards));
      EXPECT_EQ(t.Moves(), cards * pass);  // a redeal is no move
      EXPECT_EQ(t.UndoEntries(), size_t((cards + 1) * pass));
      EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 17);
      for (int n = 0; n < cards; ++n) PressStock();
      EXPECT_EQ(Names(t.Waste()), waste);  // dealt again in the same order
    }
    EXPECT_EQ(h.Dialogs().size(), dialogs);
    EXPECT_EQ(h.Game()->mExtraData, 0);
    EXPECT_EQ(h.Game()->GetNumRedealsLeft(), 0);
    h.Move(h.PointOnPile(t.Stock()));
    EXPECT_EQ(h.Window().mStackText, QStringLiteral("Stock: Deals 1 card to the waste pile. Redeals allowed."));
    PressStock();
    h.Table().GameUndo();
    EXPECT_EQ(Names(t.Waste()), waste);
    EXPECT_TRUE(t.Stock()->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  }
}

// The two presses of a double click on the empty stock turn the waste over and deal one
// card; the double click itself then moves nothing.
TEST_F(StockTest, DoubleClickOnTheStockIsTwoPresses) {
  Deal("Klondike Deal 1");
  for (int n = 0; n < 24; ++n) PressStock();
  h.DoubleClick(h.PointOnPile(t.Stock()));
  EXPECT_EQ(Names(t.Waste()), QStringLiteral("KD"));
  EXPECT_EQ(Count(t.Stock()), 23);
  EXPECT_EQ(t.UndoEntries(), 26u);

  Deal("Klondike Deal 3");
  h.DoubleClick(h.PointOnPile(t.Stock()));
  EXPECT_EQ(Count(t.Stock()), 18);
  EXPECT_EQ(t.Moves(), 2);
  EXPECT_EQ(t.UndoEntries(), 2u);
}

TEST_F(StockTest, EmptyStockAndWasteChangeNothing) {
  for (const char* game : {"Klondike Deal 1", "Klondike Deal 3"}) {
    Deal(game);
    // Every card home but the hearts from the 5 up, which wait in the tableau.
    t.Arrange({{t.Tableau(1), QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H")}});
    ASSERT_TRUE(t.Stock()->IsEmpty());
    PressStock();
    EXPECT_EQ(t.UndoEntries(), 0u) << game;
    EXPECT_EQ(t.Moves(), 0);
    EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
    EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 17);
  }
}

TEST_F(StockTest, KlondikeDeal3DealsThreeIntoTheFan) {
  Deal("Klondike Deal 3");
  PressStock();
  EXPECT_EQ(Names(t.Fan()), QStringLiteral("KD 7C JC"));
  EXPECT_TRUE(t.Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("21"));
  EXPECT_EQ(t.Moves(), 1);
  PressStock();
  EXPECT_EQ(Names(t.Waste()), QStringLiteral("KD 7C JC"));  // the fan laid on the waste, top card last
  EXPECT_EQ(Count(t.Fan()), 3);
  for (int n = 3; n <= 8; ++n) PressStock();
  EXPECT_TRUE(t.Stock()->IsEmpty());
  EXPECT_EQ(Count(t.Waste()), 21);
  EXPECT_EQ(t.Moves(), 8);
  // The redeal gathers waste pile and fan, and the next pass deals the same cards.
  PressStock();
  EXPECT_EQ(t.Stock()->GetNumCards(kFaceDown), 24);
  EXPECT_TRUE(t.Waste()->IsEmpty());
  EXPECT_TRUE(t.Fan()->IsEmpty());
  EXPECT_EQ(t.Moves(), 8);
  EXPECT_EQ(t.UndoEntries(), 9u);
  PressStock();
  EXPECT_EQ(Names(t.Fan()), QStringLiteral("KD 7C JC"));
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Count(t.Waste()), 21);
  EXPECT_EQ(Count(t.Fan()), 3);
}

TEST_F(StockTest, KlondikeDeal3WithFewCardsLeft) {
  Deal("Klondike Deal 3");
  t.Arrange({{t.Stock(), QStringLiteral("[KH] [QH]")}, {t.Waste(), QStringLiteral("JH")}});
  PressStock();
  EXPECT_EQ(Names(t.Fan()), QStringLiteral("QH KH"));
  EXPECT_EQ(t.Moves(), 1);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  // With stock and waste pile empty, the cards in the fan stay until played.
  t.Arrange({{t.Fan(), QStringLiteral("QH KH")}, {t.Tableau(1), QStringLiteral("JH")}});
  PressStock();
  EXPECT_EQ(Names(t.Fan()), QStringLiteral("QH KH"));
  EXPECT_EQ(t.UndoEntries(), 1u);
}

// Only the fan's top card is in play, and the waste pile's top card only once the fan is empty.
TEST_F(StockTest, KlondikeDeal3PlaysTheFanTopCardOnly) {
  Deal("Klondike Deal 3");
  t.Arrange({{t.Waste(), QStringLiteral("9C 5S")},
             {t.Fan(), QStringLiteral("9D KH AH")},
             {t.Tableau(6), QStringLiteral("10S")},
             {t.Tableau(7), QStringLiteral("6D")}});
  EXPECT_EQ(t.Lift(Card(QStringLiteral("KH"))), 0);
  EXPECT_EQ(t.Lift(Card(QStringLiteral("9D"))), 0);
  h.DoubleClick(h.PointOnCard(Card(QStringLiteral("KH"))));  // offers the fan's top card
  EXPECT_EQ(Names(t.Foundation(3)), QStringLiteral("AH"));
  h.DragCard(Card(QStringLiteral("KH")), t.Tableau(5));
  EXPECT_EQ(Names(t.Tableau(5)), QStringLiteral("KH"));
  // A press on the waste pile's place lands on the fan's 9D, which the 6D refuses.
  h.DragCard(Card(QStringLiteral("5S")), t.Tableau(7));
  EXPECT_EQ(Names(t.Tableau(7)), QStringLiteral("6D"));
  EXPECT_EQ(Names(t.Waste()), QStringLiteral("9C 5S"));
  h.DragCard(Card(QStringLiteral("9D")), t.Tableau(6));
  EXPECT_TRUE(t.Fan()->IsEmpty());
  h.DragCard(Card(QStringLiteral("5S")), t.Tableau(7));
  EXPECT_EQ(Names(t.Tableau(7)), QStringLiteral("6D 5S"));
  EXPECT_EQ(Names(t.Waste()), QStringLiteral("9C"));
  // Nothing is dropped on the stock, the waste pile or the fan.
  for (StackClass* pile : {t.Waste(), t.Fan(), t.Stock()}) {
    h.DragCard(Card(QStringLiteral("KH")), pile);
    EXPECT_EQ(Names(t.Tableau(5)), QStringLiteral("KH"));
  }
}

}  // namespace
