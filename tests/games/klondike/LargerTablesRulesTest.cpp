// How Triangle keeps runs off longer columns, how Somerset takes cards back from its
// foundations, and where automatic play and double clicks send cards in Gargantua, Harp,
// Somerset, Steps and Triangle. (What they lift and drop is in the family's press and
// drop tables.)
#include <gtest/gtest.h>

#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::CardOn;
using klondike_test::Count;

QString Names(const StackClass* pile) { return TableHarness::PileText(pile); }

// A column refuses cards from a column that held fewer cards than it before the lift;
// cards from the waste pile and equal lengths are let through.
TEST(TriangleLengthTest, CardsFromAColumnGoOnlyOntoColumnsNoLonger) {
  struct Case {
    const char* source;  // column 1, or the waste pile when `fromWaste`
    const char* target;  // column 4
    const char* lifted;
    bool fromWaste;
    const char* after;  // column 4 afterwards; null: refused with the message
  };
  const Case cases[] = {
      {"QH JC 8S 7S 6S", "KD QD JD 10D 4H 9S", "8S", false, nullptr},  // 5 cards against 6
      {"QH JC 8S 7S 6S", "KD QD JD 4H 9S", "8S", false, "KD QD JD 4H 9S 8S 7S 6S"},  // 5 against 5
      {"QH JC 8S 7S 6S", "KD 9S", "8S", false, "KD 9S 8S 7S 6S"},
      {"JC 8S", "KD QD JD 10D 4H 3C 9S", "8S", true, "KD QD JD 10D 4H 3C 9S 8S"},  // from the waste pile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " onto " + c.target);
    TableHarness h;
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QStringLiteral("Triangle"), 1));
    StackClass* source = c.fromWaste ? t.Waste() : t.Tableau(1);
    t.Arrange({{source, QString::fromUtf8(c.source)}, {t.Tableau(4), QString::fromUtf8(c.target)}});
    const QString before = h.TableText();
    h.DragCard(CardOn(source, QString::fromUtf8(c.lifted)), t.Tableau(4));
    if (c.after) {
      EXPECT_EQ(Names(t.Tableau(4)), QString::fromUtf8(c.after));
      EXPECT_EQ(t.Moves(), 1);
      EXPECT_EQ(t.UndoEntries(), 1u);
      EXPECT_TRUE(h.Dialogs().empty());
    } else {
      EXPECT_EQ(h.TableText(), before);
      EXPECT_EQ(t.Moves(), 0);
      EXPECT_EQ(t.UndoEntries(), 0u);
      ASSERT_EQ(h.DialogMessages(), QStringList{QStringLiteral("Move not allowed.")});
      EXPECT_EQ(h.Dialogs().front().explanation, QStringLiteral("Tableau cards cannot be moved to a longer column."));
    }
  }
}

// The refusal ends the drop: a foundation the card overlaps less is not asked.
TEST(TriangleLengthTest, RefusalEndsTheDrop) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Triangle"), 1));
  t.Arrange({{t.Tableau(1), QStringLiteral("7S")},
             {t.Tableau(4), QStringLiteral("9S 8S")},
             {t.Foundation(4), QStringLiteral("AS 2S 3S 4S 5S 6S")}});
  const QString before = h.TableText();
  CardClass* card = t.Tableau(1)->mTopCard;
  const int ch = h.Table().GetCardHeight();
  // The card's top edge 0.7 card heights down: 0.3 of it over the foundation, 0.6 over
  // the column below it.
  const QPoint target(t.Tableau(4)->mPosX, t.Foundation(4)->mPosY + ch * 7 / 10);
  const QPoint from = h.PointOnCard(card);
  h.DragTo(from, from + target - QPoint(card->mPosX, card->mPosY));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("Move not allowed.")});
  EXPECT_EQ(t.Moves(), 0);

  // Over the foundation most, the card goes home.
  h.DragCard(card, t.Foundation(4));
  EXPECT_EQ(Count(t.Foundation(4)), 7);
}

// Somerset's foundation cards come back into play: taken back at a cost, put back with
// their points, and even put back on their own foundation as a move of its own.
TEST(SomersetTakeBackTest, FoundationCardsComeBack) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Somerset"), 1));
  // Clubs home to the 9, hearts to the Ace, diamonds to the 7; no spade home.
  t.Arrange({{t.Tableau(2), QStringLiteral("10H")},
             {t.Tableau(5), QStringLiteral("10C 2H 8D")},
             {t.Tableau(6), QStringLiteral("AS")}});
  const int score = t.Score();
  CardClass* nine = t.Foundation(1)->mTopCard;
  ASSERT_EQ(TableHarness::CardName(nine), QStringLiteral("9C"));

  // Onto a column that refuses it, it returns unchanged.
  h.DragCard(nine, t.Tableau(5));
  EXPECT_EQ(t.Foundation(1)->mTopCard, nine);
  EXPECT_EQ(t.Moves(), 0);

  h.DragCard(nine, t.Tableau(2));
  EXPECT_EQ(Names(t.Tableau(2)), QStringLiteral("10H 9C"));
  EXPECT_EQ(t.Score(), score - 4);
  EXPECT_EQ(t.Moves(), 1);
  h.DragCard(nine, t.Foundation(1));
  EXPECT_EQ(t.Score(), score);
  EXPECT_EQ(t.Moves(), 2);
  ASSERT_EQ(t.UndoEntries(), 2u);

  // Back onto its own foundation: a move and an undo step, no score.
  const QPoint p = h.PointOnCard(nine);
  h.Press(p);
  h.Drag(p + QPoint(30, 30));
  h.Drag(p + QPoint(2, 2));
  h.Release(p + QPoint(2, 2));
  EXPECT_EQ(t.Foundation(1)->mTopCard, nine);
  EXPECT_EQ(t.Score(), score);
  EXPECT_EQ(t.Moves(), 3);
  EXPECT_EQ(t.UndoEntries(), 3u);

  // An Ace moved to another, empty foundation: a move but no score.
  h.DragCard(t.Foundation(3)->mTopCard, t.Foundation(4));
  EXPECT_EQ(Names(t.Foundation(4)), QStringLiteral("AH"));
  EXPECT_TRUE(t.Foundation(3)->IsEmpty());
  EXPECT_EQ(t.Score(), score);
  EXPECT_EQ(t.Moves(), 4);
  h.Table().GameUndo();
  EXPECT_EQ(Names(t.Foundation(3)), QStringLiteral("AH"));
  EXPECT_TRUE(t.Foundation(4)->IsEmpty());
  EXPECT_EQ(t.Moves(), 3);
}

// Automatic play: each pass offers the columns' top cards in order and then the waste
// pile's, and ends at the first that goes home; an Ace goes to the first empty
// foundation, any other card to the first foundation of its suit that takes it. The
// stock is never played from, and the whole play is one undo step.
TEST(LargerTablesAutoPlayTest, PassesInOrderWithOneUndoStep) {
  for (const char* game : {"Gargantua", "Harp", "Somerset", "Steps", "Triangle"}) {
    SCOPED_TRACE(game);
    TableHarness h;
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    // Two foundations of clubs ready for a Two where there are two packs.
    const bool twoPacks = t.Foundations().size() == 8;
    std::vector<std::pair<StackClass*, QString>> piles = {{t.Tableau(1), QStringLiteral("2C")},
                                                          {t.Tableau(3), QStringLiteral("AH")},
                                                          {t.Foundation(1), QStringLiteral("AC")}};
    StackClass* last = t.Waste() ? t.Waste() : t.Tableau(9);  // offered after the columns before it
    piles.push_back({last, QStringLiteral("2H")});
    for (StackClass* f : t.Foundations()) {
      if (f == t.Foundation(1)) continue;
      piles.push_back({f, twoPacks && f == t.Foundation(5) ? QStringLiteral("AC") : QString()});
    }
    t.Arrange(piles);
    const QString stock = t.Stock() ? Names(t.Stock()) : QString();
    const QString before = h.TableText();
    h.Table().GameAutoPlay();
    EXPECT_EQ(Names(t.Foundation(1)), QStringLiteral("AC 2C"));
    EXPECT_EQ(Names(t.Foundation(2)), QStringLiteral("AH 2H"));
    if (twoPacks) {
      EXPECT_EQ(Names(t.Foundation(5)), QStringLiteral("AC"));
    }
    if (t.Stock()) {
      EXPECT_EQ(Names(t.Stock()), stock);
    }
    EXPECT_EQ(t.Moves(), 3);
    EXPECT_EQ(t.UndoEntries(), 1u);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
  }
}

// A double click sends the top card of the pile it lands on home, one card; on the stock
// it is two presses, each dealing a card.
TEST(LargerTablesAutoPlayTest, DoubleClickSendsOneCardHome) {
  for (const char* game : {"Gargantua", "Harp", "Somerset", "Steps", "Triangle"}) {
    SCOPED_TRACE(game);
    TableHarness h;
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    // Every card home but the diamonds.
    t.Arrange({{t.Tableau(2), QStringLiteral("2D AD")}});
    h.DoubleClick(h.PointOnCard(t.Tableau(2)->mBottomCard));
    EXPECT_EQ(Names(t.Foundation(2)), QStringLiteral("AD"));
    EXPECT_EQ(Names(t.Tableau(2)), QStringLiteral("2D"));
    EXPECT_EQ(t.UndoEntries(), 1u);
    if (!t.Stock()) continue;
    const int stock = Count(t.Stock());
    h.DoubleClick(h.PointOnPile(t.Stock()));
    EXPECT_EQ(Count(t.Stock()), stock - 2);
    EXPECT_EQ(t.UndoEntries(), 3u);
  }
}

}  // namespace
