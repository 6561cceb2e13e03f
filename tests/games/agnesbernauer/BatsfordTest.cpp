// Batsford through the table: the staircase deal, face-up cards lifted with what lies on
// them, the three reserve spaces for Kings and their messages, the stock, playing home,
// undo, saving and the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Batsford");
const QString kOnlyKings = QStringLiteral("Reserve spaces can only hold Kings.");
const QString kOneKing = QStringLiteral("Reserve spaces can hold only one King.");

class BatsfordTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 21); }
};

TEST_F(BatsfordTest, DealsAStaircaseWithOnlyTheTopCardsFaceUp) {
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(Count(T(k)), static_cast<int>(k + 1));
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(T(k)->mTopCard->mFace, kFaceUp);
  }
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 49);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("49"));
  for (StackClass* pile : game->Foundations()) EXPECT_TRUE(pile->IsEmpty());
  for (StackClass* pile : game->Reserves()) EXPECT_TRUE(pile->IsEmpty());
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(R(0)->mStackID, 18);
  EXPECT_EQ(R(2)->mStackID, 20);
  EXPECT_EQ(game->Stock()->mStackID, 21);
  EXPECT_EQ(game->Waste()->mStackID, 22);
  EXPECT_EQ(TableHarness::PlaceholderShown(R(1)), 13);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
}

// On a table 1000 pixels wide with small cards (40 x 54): the block of 11.5 card widths
// starts at 270; the reserves stand in the stock's column from the tableau row down.
TEST_F(BatsfordTest, LaysOutFoundationsWasteStockAndReservesBesideTheColumns) {
  EXPECT_EQ(F(0)->mPosX, 270);
  EXPECT_EQ(F(7)->mPosX, 550);
  EXPECT_EQ(F(7)->mPosY, 5);
  EXPECT_EQ(game->Waste()->mPosX, 630);
  EXPECT_EQ(game->Stock()->mPosX, 690);
  EXPECT_EQ(T(9)->mPosX, 630);
  EXPECT_EQ(T(9)->mPosY, 64);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(R(k)->mPosX, 690);
  EXPECT_EQ(R(0)->mPosY, 64);
  EXPECT_EQ(R(1)->mPosY, 123);
  EXPECT_EQ(R(2)->mPosY, 183);
}

// A face-down end card turns up at a press, as no move; any face-up card lifts with the
// cards on it, in order or not.
TEST_F(BatsfordTest, PressesTurnEndCardsAndLiftAnyFaceUpCard) {
  Arrange({{T(0), QStringLiteral("[5C] [6D]")}, {T(1), QStringLiteral("[5C] 9S 3H 7D")}});
  h.Click(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(T(0)->mBottomCard->mFace, kFaceDown);
  h.Click(h.PointOnPile(T(0)));
  EXPECT_EQ(T(0)->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(1))[1]), 3);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
}

TEST_F(BatsfordTest, ColumnsAndFoundations) {
  ExpectDrops(T(0), T(1),
              {{"7H", "8S", true},
               {"7S", "8S", false},
               {"7H 3C", "8C", true},
               {"KH", "AS", false},
               {"KH QS", "", true},
               {"QH", "", false}});
  ExpectDrops(T(0), F(2), {{"AH", "", true}, {"2H", "", false}, {"2H", "AH", true}, {"2D", "AH", false}, {"2H 4S", "AH", false}});
}

// A reserve space takes one King; a Queen or a second King there is refused with the
// reason, a King with a card on it silently.
TEST_F(BatsfordTest, ReserveSpacesHoldOneKingEach) {
  ExpectDrops(T(0), R(0), {{"KH", "", true}, {"KH 2C", "", false}});
  EXPECT_TRUE(h.Dialogs().empty());
  const struct {
    const char* moving;
    const char* space;
    const QString& message;
  } refusals[] = {{"QH", "", kOnlyKings}, {"KH", "KC", kOneKing}, {"5D", "KC", kOneKing}};
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.moving);
    Arrange({{T(0), QString::fromLatin1(c.moving)}, {T(1), QStringLiteral("KS")}, {R(1), QString::fromLatin1(c.space)}});
    const QString before = h.TableText();
    const size_t entries = UndoEntries(h);
    h.DragCard(T(0)->mTopCard, R(1));
    EXPECT_EQ(h.NewMessages(), QStringList{c.message});
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(UndoEntries(h), entries);
  }
  // Its King goes back to a column, or onto another space; put back on its own space, it
  // still counts a move.
  Arrange({{R(0), QStringLiteral("KD")}, {T(3), QStringLiteral("QC")}});
  const int moves = Moves(h);
  const size_t entries = UndoEntries(h);
  const QPoint space = h.PointOnPile(R(0));
  h.DragTo(space, space + QPoint(4, 4));
  EXPECT_EQ(Text(R(0)), QStringLiteral("KD"));
  EXPECT_EQ(Moves(h), moves + 1);
  EXPECT_EQ(UndoEntries(h), entries + 1);
  h.DragCard(R(0)->mTopCard, R(2));
  h.DragCard(T(3)->mTopCard, T(4));
  EXPECT_EQ(Text(R(2)), QStringLiteral("KD"));
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

// One card a press onto the waste pile, no redeal.
TEST_F(BatsfordTest, TheStockDealsOneCardAtATimeOnce) {
  const QString dealt = h.TableText();
  CardClass* top = game->Stock()->mTopCard;
  ClickStock();
  EXPECT_EQ(game->Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("48"));
  EXPECT_EQ(Moves(h), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("49"));
  for (int k = 0; k < 49; ++k) ClickStock();
  EXPECT_EQ(Count(game->Waste()), 49);
  ClickStock();
  EXPECT_EQ(Count(game->Waste()), 49);
  EXPECT_EQ(UndoEntries(h), 49u);
  EXPECT_TRUE(h.Dialogs().empty());
}

// Aces go to the first empty foundation, other cards to the first of their suit that
// fits; a King never goes to a reserve space by itself.
TEST_F(BatsfordTest, DoubleClicksAndAutomaticPlay) {
  Arrange({{F(0), QStringLiteral("AS")},
           {F(4), QStringLiteral("AS")},
           {T(0), QStringLiteral("KH 2S")},
           {T(5), QStringLiteral("AH")},
           {game->Waste(), QStringLiteral("2S")},
           {R(1), QStringLiteral("KC")},
           {T(9), QStringLiteral("AD")}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS 2S"));
  h.DoubleClick(h.PointOnPile(R(1)));
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH"));
  EXPECT_EQ(Text(F(2)), QStringLiteral("AD"));
  EXPECT_EQ(Text(F(4)), QStringLiteral("AS 2S"));
  EXPECT_EQ(Text(T(0)), QStringLiteral("KH"));
  EXPECT_EQ(Text(R(1)), QStringLiteral("KC"));
  EXPECT_EQ(Score(h), score + 20);
  EXPECT_EQ(UndoEntries(h), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(5)), QStringLiteral("AH"));
  EXPECT_EQ(Score(h), score + 5);
  ClickStock();
  SaveAndRestore();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Waste()), QStringLiteral("2S"));
}

TEST_F(BatsfordTest, TheLastCardsHomeWinOnce) {
  ArrangeHome({{T(2), QStringLiteral("KS")}, {R(0), QStringLiteral("KS")}});
  EXPECT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(T(2)->mTopCard, F(0));
  EXPECT_FALSE(h.Game()->mWon);
  h.DoubleClick(h.PointOnPile(R(0)));
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Batsford!")});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
