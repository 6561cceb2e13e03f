// Automatic play to the foundations, and the foundation cards that Klondike Deal 1 and
// Klondike Deal 3 let the player take back.
#include <gtest/gtest.h>

#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::Card;

QString Names(const StackClass* pile) { return TableHarness::PileText(pile); }

// An Ace on tableau 3 and its Two on the waste pile: the Ace goes in the first pass, the
// Two in the second, and one undo takes both back. The stock is never played from.
TEST(AutoPlayTest, PassesUntilNothingMovesWithOneUndoStep) {
  for (const char* game : {"Klondike", "Klondike Deal 1", "Thumb and Pouch", "Whitehead"}) {
    TableHarness h;
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    // Clubs home to the Ace, spades all home, diamonds and hearts waiting.
    t.Arrange({{t.Tableau(3), QStringLiteral("[3C] AH")}, {t.Waste(), QStringLiteral("2H")},
               {t.Stock(), QStringLiteral("[AD] [2C]")}});
    const QString before = h.TableText();
    const int stock = klondike_test::Count(t.Stock());
    h.Table().GameAutoPlay();
    EXPECT_EQ(Names(t.Foundation(2)), QStringLiteral("AH 2H")) << game;  // the leftmost empty foundation
    EXPECT_EQ(Names(t.Tableau(3)), QStringLiteral("3C"));
    EXPECT_EQ(klondike_test::Count(t.Stock()), stock);
    EXPECT_EQ(t.Moves(), 2);
    EXPECT_EQ(t.UndoEntries(), 1u);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before) << game;
  }
}

TEST(AutoPlayTest, NothingToPlayStillStartsTheClock) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Klondike"), 1));
  t.Arrange({{t.Tableau(1), QStringLiteral("[4H] 5H")}});
  ASSERT_FALSE(h.Game()->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(h.Game()->mStarted);
  EXPECT_EQ(t.UndoEntries(), 0u);
}

// In Klondike Deal 3 automatic play takes the fan's top cards while they fit and then
// goes on with the waste pile's.
TEST(AutoPlayTest, FanThenWastePile) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Klondike Deal 3"), 1));
  t.Arrange({{t.Waste(), QStringLiteral("5S 9S 4H 3H")}, {t.Fan(), QStringLiteral("2H AH")}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Names(t.Foundation(3)), QStringLiteral("AH 2H 3H 4H"));
  EXPECT_EQ(Names(t.Waste()), QStringLiteral("5S 9S"));
  EXPECT_EQ(t.UndoEntries(), 1u);
}

// The fan's last card lies over the waste pile's top card; once it has flown home the
// waste pile's card shows in its place without waiting for a redraw of the table.
TEST(AutoPlayTest, EmptiedFanShowsTheWastePile) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Klondike Deal 3"), 1));
  t.Arrange({{t.Waste(), QStringLiteral("5S 9S")}, {t.Fan(), QStringLiteral("AH")}});
  const QPoint spot(t.Waste()->mPosX + 5, t.Waste()->mPosY + 5);  // on the card's corner mark
  const QColor ace = h.Screen().pixelColor(spot);
  h.Table().GameAutoPlay();
  ASSERT_TRUE(t.Fan()->IsEmpty());
  ASSERT_EQ(Names(t.Waste()), QStringLiteral("5S 9S"));
  const QColor shown = h.Screen().pixelColor(spot);
  EXPECT_NE(shown, ace);
  EXPECT_EQ(shown, t.Waste()->mTopCard->mPicture->Image().pixelColor(5, 5));
}

TEST(AutoPlayTest, KlondikeDeal3IsWonOnlyWithAnEmptyFan) {
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QStringLiteral("Klondike Deal 3"), 1));
  t.Arrange({{t.Fan(), QStringLiteral("KH QH")}});
  h.DoubleClick(h.PointOnPile(t.Fan()));
  EXPECT_FALSE(h.Game()->mWon);
  EXPECT_EQ(Names(t.Fan()), QStringLiteral("KH"));
  h.DoubleClick(h.PointOnPile(t.Fan()));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Klondike Deal 3!")});
}

// Foundation cards: never lifted in Klondike; in the two deal variants taken back to the
// tableau at a cost, put back for free, moved between foundations without score.
struct TakeBack {
  const char* game;
  int points;  // 0: foundation cards stay where they are
};

class TakeBackTest : public ::testing::TestWithParam<TakeBack> {};

TEST_P(TakeBackTest, FoundationCards) {
  const TakeBack& c = GetParam();
  TableHarness h;
  klondike_test::Table t{h};
  ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
  // Clubs home to the 9, hearts to the Ace, diamonds waiting face down.
  t.Arrange({{t.Tableau(2), QStringLiteral("10H")}, {t.Tableau(5), QStringLiteral("[10C] [2H] [AD]")}});
  const QString before = h.TableText();
  const int score = t.Score();
  if (c.points == 0) {
    EXPECT_EQ(t.Lift(Card(QStringLiteral("9C"))), 0);
    h.DragCard(Card(QStringLiteral("9C")), t.Tableau(2));
    EXPECT_EQ(h.TableText(), before);
    return;
  }
  h.DragCard(Card(QStringLiteral("9C")), t.Tableau(2));
  EXPECT_EQ(Names(t.Tableau(2)), QStringLiteral("10H 9C"));
  EXPECT_EQ(t.Score(), score - c.points);
  EXPECT_EQ(t.Moves(), 1);
  h.DragCard(Card(QStringLiteral("9C")), t.Foundation(1));
  EXPECT_EQ(t.Score(), score);
  EXPECT_EQ(t.Moves(), 2);
  ASSERT_EQ(t.UndoEntries(), 2u);

  // Back onto its own foundation: nothing to undo, no move, no score.
  const QPoint p = h.PointOnCard(Card(QStringLiteral("9C")));
  h.Press(p);
  h.Drag(p + QPoint(30, 30));
  h.Drag(p + QPoint(2, 2));
  h.Release(p + QPoint(2, 2));
  EXPECT_EQ(Names(t.Foundation(1)).right(5), QStringLiteral("8C 9C"));
  EXPECT_EQ(t.Moves(), 2);
  EXPECT_EQ(t.UndoEntries(), 2u);

  // An Ace moved to another, empty foundation counts as a move but scores nothing.
  h.DragCard(Card(QStringLiteral("AH")), t.Foundation(2));
  EXPECT_EQ(Names(t.Foundation(2)), QStringLiteral("AH"));
  EXPECT_TRUE(t.Foundation(3)->IsEmpty());
  EXPECT_EQ(t.Score(), score);
  EXPECT_EQ(t.Moves(), 3);
  EXPECT_EQ(t.UndoEntries(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Family, TakeBackTest,
                         ::testing::Values(TakeBack{"Klondike", 0}, TakeBack{"Klondike Deal 1", 3},
                                           TakeBack{"Klondike Deal 3", 4}, TakeBack{"Thumb and Pouch", 0},
                                           TakeBack{"Whitehead", 0}));

}  // namespace
