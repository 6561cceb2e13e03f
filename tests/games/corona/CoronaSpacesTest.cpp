// Emptied columns: Corona, Quadrangle and Triple Line fill them at once from the waste
// pile or the stock, inside the move that emptied them; Limited leaves them to the
// player, who may put any card there.
#include <gtest/gtest.h>

#include "tests/games/corona/CoronaTestSupport.h"

using namespace corona;

namespace {

class RefillTest : public FamilyTest {
 protected:
  // A copy of the card from the stock onto its top.
  void PutOnStock(const QString& name) {
    for (CardClass* card : TableHarness::Cards(game->Stock()))
      if (TableHarness::CardName(card) == QStringLiteral("[%1]").arg(name)) {
        TableHarness::PutOn(game->Stock(), card, kFaceDown);
        break;
      }
    gTable->Draw(true);
  }
};

// Whatever empties the column (a drop home, a drop on another column, a double click,
// automatic play), the waste pile's top card takes its place face up, or the stock's
// when the waste pile is empty; one move, one undo step, no points for the fill.
TEST_P(RefillTest, AnEmptiedColumnTakesTheNextCardAtOnce) {
  enum class By { DropHome, DropOnColumn, DoubleClick, AutoPlay };
  for (By by : {By::DropHome, By::DropOnColumn, By::DoubleClick, By::AutoPlay}) {
    for (const char* waste : {"9H 7D", ""}) {
      SCOPED_TRACE(std::string(waste) + ", by " + std::to_string(static_cast<int>(by)));
      Deal(1);
      ArrangeQuiet({{T(4), "5S"},
                    {T(6), by == By::DropOnColumn ? "9C 6S" : "9C"},
                    {F(0), "AS 2S 3S 4S"},
                    {game->Waste(), QString::fromLatin1(waste)}});
      PutOnStock("8D");  // no foundation takes it
      const QString position = h.TableText();
      CardClass* next = *waste ? game->Waste()->mTopCard : game->Stock()->mTopCard;
      const int stock = Count(game->Stock());
      switch (by) {
        case By::DropHome: h.DragCard(T(4)->mTopCard, F(0)); break;
        case By::DropOnColumn: h.DragCard(T(4)->mTopCard, T(6)); break;
        case By::DoubleClick: h.DoubleClick(h.PointOnPile(T(4))); break;
        case By::AutoPlay: h.Table().GameAutoPlay(); break;
      }
      EXPECT_EQ(T(4)->mBottomCard, next);
      EXPECT_EQ(Count(T(4)), 1);
      EXPECT_EQ(next->mFace, kFaceUp);
      EXPECT_EQ(Count(game->Stock()), *waste ? stock : stock - 1);
      EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(Score(h), by == By::DropOnColumn ? -104 : -104 + Points(GetParam()));
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    }
  }
}

// With the stock and the waste pile used up an emptied column stays empty for good: it
// shows nothing, and a card let go over its place goes back, or to another column under
// it that takes it.
TEST_P(RefillTest, WithNothingLeftAnEmptiedColumnStaysEmpty) {
  ArrangeQuiet({{T(3), "5D"}, {T(4), "5S"}, {T(5), "9H 4D"}, {F(0), "AS 2S 3S 4S"}});
  EmptyStock(*game);
  h.DoubleClick(h.PointOnPile(T(4)));
  ASSERT_TRUE(T(4)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(T(4)->GetRectangle().mWidth, 0);

  h.DragCard(T(5)->mTopCard, T(4));
  EXPECT_TRUE(T(4)->IsEmpty());
  EXPECT_EQ(Text(T(5)), "9H 4D");
  EXPECT_EQ(UndoEntries(h), 1u);
  // Mostly over the empty place and a little over the column beyond, which takes it.
  const QPoint from = h.PointOnCard(T(5)->mTopCard);
  h.DragTo(from, from - QPoint(h.Table().GetCardWidth() * 5 / 4, 0));
  EXPECT_EQ(Text(T(3)), "5D 4D");
  EXPECT_EQ(Moves(h), 2);
}

INSTANTIATE_TEST_SUITE_P(Games, RefillTest, ::testing::Values(kCorona, kQuadrangle, kTripleLine), TestName);

// Limited: an emptied column shows a blank place and waits; it takes any card, from a
// column or from the waste pile, as one move.
TEST(LimitedSpacesTest, AnEmptyColumnTakesAnyCard) {
  struct Case {
    const char* card;
    bool fromWaste;
  };
  for (const Case& c : {Case{"KD", false}, Case{"2H", true}, Case{"7C", false}}) {
    SCOPED_TRACE(c.card);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kLimited, 1));
    auto* game = h.Game<Game>();
    StackClass* from = c.fromWaste ? game->Waste() : game->Tableau()[0];
    std::vector<std::pair<StackClass*, QString>> piles = {{game->Tableau()[4], "5S"},
                                                          {game->Foundations()[0], "AS 2S 3S 4S"},
                                                          {from, QStringLiteral("9C ") + QString::fromLatin1(c.card)}};
    if (!c.fromWaste) piles.emplace_back(game->Waste(), "8H");
    Arrange(*game, piles);
    h.DoubleClick(h.PointOnPile(game->Tableau()[4]));
    StackClass* space = game->Tableau()[4];
    ASSERT_TRUE(space->IsEmpty());
    EXPECT_EQ(TableHarness::PlaceholderShown(space), 0);
    EXPECT_EQ(Count(game->Waste()), c.fromWaste ? 2 : 1);
    const QString position = h.TableText();
    CardClass* card = from->mTopCard;
    h.DragCard(card, space);
    EXPECT_EQ(Text(space), QString::fromLatin1(c.card));
    EXPECT_EQ(Moves(h), 2);
    EXPECT_EQ(UndoEntries(h), 2u);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
  // A column's only card goes to another empty column.
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kLimited, 1));
  auto* game = h.Game<Game>();
  Arrange(*game, {{game->Tableau()[2], "QD"}});
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[3]);
  EXPECT_EQ(Text(game->Tableau()[3]), "QD");
  EXPECT_TRUE(game->Tableau()[2]->IsEmpty());
}

}  // namespace
