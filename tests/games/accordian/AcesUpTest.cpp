#include <gtest/gtest.h>

#include <string>

#include "cards/DeckClass.h"
#include "games/accordian/AcesUpClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using pyramid_test::Count;
using pyramid_test::Text;

namespace {

class AcesUpTest : public pyramid_test::GameTest<AcesUpClass> {
 protected:
  AcesUpTest() : GameTest("Aces Up") {}
  void SetUp() override { Deal(1); }
  StackClass* Column(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  // The four columns from text ("5H 2C": bottom first; "" empty), the stock's cards
  // bottom first; every other card face down on the waste pile.
  void Columns(const char* c1, const char* c2, const char* c3, const char* c4, const char* stock = "") {
    TableHarness::Arrange({{Column(1), QString::fromLatin1(c1)},
                           {Column(2), QString::fromLatin1(c2)},
                           {Column(3), QString::fromLatin1(c3)},
                           {Column(4), QString::fromLatin1(c4)},
                           {game->Stock(), QString::fromLatin1(stock)}},
                          game->Waste());
  }
};

TEST_F(AcesUpTest, DealsOneCardToEachColumnAndTheRestToTheStock) {
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  ASSERT_EQ(h.Table().mStacks.size(), 6u);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    StackClass* column = Column(n);
    EXPECT_EQ(column->mStackID, n - 1);
    const CardClass* drawn = deck.DrawCard();
    ASSERT_EQ(Count(column), 1);
    EXPECT_EQ(column->mTopCard->mRank * 10 + column->mTopCard->mSuit, drawn->mRank * 10 + drawn->mSuit);
    EXPECT_EQ(column->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(TableHarness::PlaceholderShown(column), 0);
    EXPECT_EQ(column->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(column->mHelpText,
              "Tableau: Click to discard end cards with same suit and lower rank than another end card.");
  }
  EXPECT_EQ(game->Stock()->mStackID, 4);
  EXPECT_EQ(Count(game->Stock()), 48);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 48);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Deals 1 card to the end of each tableau column.");
  EXPECT_EQ(game->Waste()->mStackID, 5);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(game->Waste()->mHelpText, "Waste: Holds discarded cards.");
  EXPECT_EQ(h.Window().mStockText, "48");
  EXPECT_EQ(Score(), -52);
}

// Seven card widths, centred: the waste pile, half a card, four columns, half a card,
// the stock.
TEST_F(AcesUpTest, LaysOneRowSevenCardsWide) {
  struct Case {
    int width;
    int pile;  // stack ID
    int x;
  };
  for (const Case& c : {Case{700, 5, 101}, Case{700, 0, 207}, Case{700, 1, 278}, Case{700, 3, 420},
                        Case{700, 4, 527}, Case{300, 5, 5}, Case{300, 0, 111}}) {
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(3);
    EXPECT_EQ(QPoint(h.Pile(c.pile)->mPosX, h.Pile(c.pile)->mPosY), QPoint(c.x, 5)) << c.pile << " at " << c.width;
  }
}

// An end card goes to the waste pile when another column ends in a higher card of its
// suit, Aces high; otherwise, while a column is empty, it is picked up.
TEST_F(AcesUpTest, APressDiscardsAnEndCardBelowAnotherOfItsSuit) {
  struct Case {
    const char* c1;
    const char* c2;
    const char* c3;
    const char* c4;
    int pressed;
    const char* result;  // "discard", "lift" or "nothing"
  };
  for (const Case& c : {Case{"9H", "5H", "2C", "3D", 2, "discard"}, Case{"9H", "5H", "2C", "3D", 1, "nothing"},
                        Case{"AC", "KC", "2D", "3D", 2, "discard"}, Case{"AC", "KC", "2D", "3D", 1, "nothing"},
                        Case{"7C", "9C", "2D", "3H", 1, "discard"}, Case{"7C", "9C", "2D", "3H", 2, "nothing"},
                        Case{"AH", "AS", "2D", "KD", 1, "nothing"},  // Aces never go
                        Case{"7C", "9D", "", "3H", 1, "lift"}, Case{"5H", "9H", "", "3C", 1, "discard"},
                        Case{"5H 2C", "9H", "", "3C", 1, "nothing"}}) {  // covered
    SCOPED_TRACE(std::string(c.c1) + "/" + c.c2 + "/" + c.c3 + "/" + c.c4 + ", press on " + std::to_string(c.pressed));
    Deal(1);
    Columns(c.c1, c.c2, c.c3, c.c4);
    const QString before = h.TableText();
    CardClass* pressed = TableHarness::Cards(Column(c.pressed)).front();
    const QPoint at = h.PointOnCard(pressed);
    h.Press(at);
    h.Drag(at + QPoint(0, 3));
    EXPECT_EQ(h.Table().mDragStack != nullptr, std::string(c.result) == "lift");
    h.Release(at + QPoint(0, 3));
    if (std::string(c.result) == "discard") {
      EXPECT_EQ(game->Waste()->mTopCard, pressed);
      EXPECT_EQ(Moves(), 1);
      EXPECT_EQ(Score(), -52 + 5);
      ASSERT_EQ(game->mUndo.size(), 1u);
      h.Table().GameUndo();
    } else {
      EXPECT_TRUE(game->mUndo.empty());
    }
    EXPECT_EQ(h.TableText(), before);
  }
}

// Only an empty column other than its own takes a dragged card, as a move that scores nothing.
TEST_F(AcesUpTest, ACardThatCannotGoMovesIntoAnEmptyColumn) {
  struct Case {
    const char* target;
    bool taken;
  };
  for (const Case& c : {Case{"t3", true}, Case{"t2", false}, Case{"t1", false}, Case{"stock", false},
                        Case{"waste", false}}) {
    SCOPED_TRACE(c.target);
    Deal(1);
    Columns("AC 7C", "9D", "", "3H", "[2S]");
    const std::string t = c.target;
    StackClass* target = t == "stock" ? game->Stock() : t == "waste" ? game->Waste() : Column(t[1] - '0');
    const QString before = h.TableText();
    h.DragCard(Column(1)->mTopCard, target);
    if (c.taken) {
      EXPECT_EQ(Text(Column(3)), "7C");
      EXPECT_EQ(Moves(), 1);
      EXPECT_EQ(Score(), -52);
      h.Table().GameUndo();
    } else {
      EXPECT_TRUE(game->mUndo.empty());
    }
    EXPECT_EQ(h.TableText(), before);
  }
}

TEST_F(AcesUpTest, TheStockDealsOneCardToEachColumn) {
  Columns("9H", "", "2C", "3D", "[4S] [5S] [6S] [7S] [8S] [9S] [10S] [JS]");
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(Column(1)), "9H JS");
  EXPECT_EQ(Text(Column(2)), "10S");  // an empty column too
  EXPECT_EQ(Text(Column(4)), "3D 8S");
  EXPECT_EQ(h.Window().mStockText, "4");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStockText, "0");
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, "4");
  EXPECT_EQ(Text(Column(3)), "2C 9S");
}

TEST_F(AcesUpTest, NothingMovesByItselfOrByADoubleClick) {
  Columns("9H", "5C", "2C", "3D");
  ExpectNothingMovesByItself({h.PointOnPile(game->Waste()), h.PointOnPile(Column(1))});
  // A double click is its two clicks: the first discards, the second finds no partner.
  h.DoubleClick(h.PointOnPile(Column(3)));
  EXPECT_EQ(Text(game->Waste()).split(QLatin1Char(' ')).last(), "2C");
  EXPECT_EQ(Moves(), 1);
}

TEST_F(AcesUpTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Columns("9H", "5H", "2C", "3D", "[4S] [5S] [6S] [7S] [8S] [9S] [10S] [JS]");
    h.Click(h.PointOnPile(game->Stock()));
    h.Click(h.PointOnPile(Column(2)));
  });
}

// Won by the discard of the last card but the Aces, or by the move that parts two Aces;
// never while the stock holds cards.
TEST_F(AcesUpTest, FourAcesAloneWithTheStockOutWinOnce) {
  Columns("AH", "AS 5H", "AC", "AD", "[2C] [3C] [4C] [5C]");
  h.Click(h.PointOnPile(Column(2)));
  EXPECT_FALSE(game->mWon);

  Deal(1);
  Columns("AH", "AS 5H", "AC", "AD");
  h.Click(h.PointOnPile(Column(2)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Aces Up!");

  Deal(2);
  Columns("AH AS", "", "AC", "AD");
  h.DragCard(Column(1)->mTopCard, Column(2));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 2);
  h.Click(h.PointOnPile(Column(1)));
  EXPECT_EQ(Wins(), 2);
}

}  // namespace
