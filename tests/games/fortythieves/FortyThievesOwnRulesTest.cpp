// The rules that set single games apart: Blockade's stock that fills empty columns,
// Club's right-hand columns kept out of the left ones, and Deauville's face-down end
// cards. Played through the table's presses, drags, releases and double clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

// The stock's top `count` cards, the one dealt first first.
std::vector<CardClass*> NextFromStock(const StackClass* stock, int count) {
  std::vector<CardClass*> next;
  for (CardClass* c = stock->mTopCard; c && static_cast<int>(next.size()) < count; c = stock->GetPreviousCard(c))
    next.push_back(c);
  return next;
}

// From the deal, every press gives each of the twelve columns a card, face up, as one move
// and one undo step, until the last eight cards go to the first eight columns.
TEST(BlockadeStockTest, DealsACardToEveryColumnWhileNoneIsEmpty) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kBlockade, 31));
  auto* game = h.Game<Game>();
  const QPoint stock = h.PointOnPile(game->Stock());
  const QString dealt = h.TableText();
  const int score = Score(h);
  for (int press = 1; press <= 8; ++press) {
    SCOPED_TRACE(press);
    const std::vector<CardClass*> next = NextFromStock(game->Stock(), 12);
    h.Click(stock);
    for (size_t k = 0; k < 12; ++k) {
      const bool dealtHere = k < next.size();
      EXPECT_EQ(Count(game->Tableau()[k]), dealtHere ? press + 1 : press);
      if (dealtHere) {
        EXPECT_EQ(game->Tableau()[k]->mTopCard, next[k]);
      }
    }
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceUp), 0);
    EXPECT_EQ(game->Tableau()[0]->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(h.Window().mStockText, QString::number(std::max(0, 92 - 12 * press)));
    EXPECT_EQ(Moves(h), press);
    EXPECT_EQ(UndoEntries(h), static_cast<size_t>(press));
  }
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(Score(h), score);

  // The empty stock does nothing; undo takes the deals back one by one.
  h.Click(stock);
  EXPECT_EQ(Moves(h), 8);
  EXPECT_EQ(UndoEntries(h), 8u);
  EXPECT_TRUE(h.Dialogs().empty());
  for (int press = 8; press > 0; --press) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("92"));
}

struct FillCase {
  std::vector<int> empty;   // columns left empty, from 0
  int stock;                // cards in the stock
  std::vector<int> filled;  // columns that receive a card
};

// While a column is empty a press only fills the empty columns, one card each, left to
// right while the stock lasts; with none empty it deals to every column it can.
TEST(BlockadeStockTest, FillsTheEmptyColumnsFirst) {
  const FillCase cases[] = {
      {{2, 6}, 10, {2, 6}},
      {{1, 4, 8}, 1, {1}},
      {{}, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{}, 14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5, {0, 1, 2, 3, 4}},
      {{11}, 3, {11}},
  };
  for (const FillCase& fc : cases) {
    SCOPED_TRACE(testing::PrintToString(fc.empty) + " with " + std::to_string(fc.stock));
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kBlockade, 7));
    auto* game = h.Game<Game>();
    const auto& columns = game->Tableau();
    const QStringList pictures = QStringLiteral("KS KH KD KC QS QH QD QC JS JH JD JC").split(' ');
    std::vector<std::pair<StackClass*, QString>> piles;
    for (size_t k = 0; k < columns.size(); ++k)
      if (std::find(fc.empty.begin(), fc.empty.end(), static_cast<int>(k)) == fc.empty.end())
        piles.emplace_back(columns[k], pictures[static_cast<qsizetype>(k)]);
    // The stock gets `stock` of the other cards; the rest wait on a foundation.
    std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    for (CardClass* card : rest) {
      card->mFace = Count(game->Stock()) < fc.stock ? kFaceDown : kFaceUp;
      (card->mFace == kFaceDown ? game->Stock() : game->Foundations()[0])->AddCard(card);
    }
    gTable->Draw(true);
    const QString position = h.TableText();
    const std::vector<CardClass*> next = NextFromStock(game->Stock(), fc.stock);

    h.Click(h.PointOnPile(game->Stock()));
    for (size_t k = 0; k < columns.size(); ++k) {
      const auto at = std::find(fc.filled.begin(), fc.filled.end(), static_cast<int>(k));
      const bool wasEmpty = std::find(fc.empty.begin(), fc.empty.end(), static_cast<int>(k)) != fc.empty.end();
      EXPECT_EQ(Count(columns[k]), (wasEmpty ? 0 : 1) + (at != fc.filled.end() ? 1 : 0)) << "column " << k;
      if (at != fc.filled.end()) {
        ASSERT_EQ(columns[k]->mTopCard, next[static_cast<size_t>(at - fc.filled.begin())]) << "column " << k;
        EXPECT_EQ(columns[k]->mTopCard->mFace, kFaceUp);
      }
    }
    EXPECT_EQ(h.Window().mStockText, QString::number(fc.stock - static_cast<int>(fc.filled.size())));
    EXPECT_EQ(Moves(h), 1);
    EXPECT_EQ(UndoEntries(h), 1u);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
}

// Double clicks and automatic play take the columns' end cards, never the stock's; a
// double click on the stock is two presses that each deal.
TEST(BlockadePlayTest, ColumnsGoHomeAndTheStockOnlyDeals) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kBlockade, 12));
  auto* game = h.Game<Game>();
  const auto& columns = game->Tableau();
  Arrange(*game, {{columns[0], "3S"}, {columns[1], "9H"}, {columns[2], "5D"}, {columns[3], "6D"},
                  {columns[4], "KC 2S"}, {columns[5], "7D"}, {columns[6], "8D"}, {columns[7], "9D"},
                  {columns[8], "QD AS"}, {columns[9], "10D"}, {columns[10], "JD"}, {columns[11], "4C"}});
  const QString position = h.TableText();

  // A double click on a column whose end card cannot go up changes nothing, also over a
  // covered card; over a covered card it offers the end card.
  h.DoubleClick(h.PointOnCard(columns[1]->mTopCard));
  h.DoubleClick(h.PointOnCard(columns[4]->mBottomCard));
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 0u);
  h.DoubleClick(h.PointOnCard(columns[8]->mBottomCard));
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AS"));
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();

  // Automatic play: the Ace from the ninth column first, then the Two and Three.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AS 2S 3S"));
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(Score(h), -104 + 9);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  const int stock = Count(game->Stock());
  h.DoubleClick(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Count(game->Stock()), stock - 24);
  EXPECT_EQ(UndoEntries(h), 2u);
  EXPECT_EQ(Moves(h), 2);
}

enum class Outcome { Placed, Told, Refused };

struct GroupCase {
  const char* id;
  int from;  // a column, or -1 for the waste pile
  const char* fromCards;
  int to;
  const char* toCards;
  Outcome outcome;
};

// Columns 9 to 11 (8 to 10 here) keep their cards out of columns 1 to 8: a drop there that
// the rules would take is answered with the reason and taken back, with no move; one the
// rules refuse anyway is refused silently. Everything else follows the colour rule.
TEST(ClubGroupsTest, TheRightColumnsKeepTheirCardsOutOfTheLeftOnes) {
  const GroupCase cases[] = {
      {"right to fitting left", 9, "6H", 2, "7S", Outcome::Told},
      {"right to empty left", 9, "6H", 2, "", Outcome::Told},
      {"right to wrong colour left", 9, "6H", 2, "7H", Outcome::Refused},
      {"right to wrong rank left", 9, "6H", 2, "8S", Outcome::Refused},
      {"right to right", 9, "6H", 10, "7S", Outcome::Placed},
      {"right to empty right", 8, "6H", 10, "", Outcome::Placed},
      {"left to right", 0, "6H", 8, "7C", Outcome::Placed},
      {"left to left", 0, "6H", 7, "7C", Outcome::Placed},
      {"waste to left", -1, "6H", 2, "7S", Outcome::Placed},
      {"waste to empty left", -1, "6H", 2, "", Outcome::Placed},
  };
  for (const GroupCase& gc : cases) {
    SCOPED_TRACE(gc.id);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kClub, 3));
    auto* game = h.Game<Game>();
    StackClass* from = gc.from < 0 ? game->Waste() : game->Tableau()[static_cast<size_t>(gc.from)];
    StackClass* to = game->Tableau()[static_cast<size_t>(gc.to)];
    // A column's card lies on a face-down card, which the move turns up.
    const QString fromCards = (gc.from < 0 ? QString() : QStringLiteral("[9C] ")) + QString::fromLatin1(gc.fromCards);
    Arrange(*game, {{from, fromCards}, {to, QString::fromLatin1(gc.toCards)}});
    const QString position = h.TableText();
    CardClass* card = from->mTopCard;

    h.DragCard(card, to);
    if (gc.outcome == Outcome::Placed) {
      EXPECT_EQ(to->mTopCard, card);
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      if (gc.from >= 0) {
        EXPECT_EQ(Text(from), QStringLiteral("9C"));  // uncovered, turned up
      }
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
      EXPECT_TRUE(h.Dialogs().empty());
      continue;
    }
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Moves(h), 0);
    EXPECT_EQ(UndoEntries(h), 0u);
    if (gc.outcome == Outcome::Refused) {
      EXPECT_TRUE(h.Dialogs().empty());
    } else {
      ASSERT_EQ(h.Dialogs().size(), 1u);
      EXPECT_EQ(h.Dialogs()[0].message, QStringLiteral("Move not allowed."));
      EXPECT_EQ(h.Dialogs()[0].explanation,
                QStringLiteral("Cards from the 3 right columns cannot be moved to the 8 left columns."));
    }
  }
}

// The reason ends the drop: a foundation under the same card, which would take it, is not
// tried.
TEST(ClubGroupsTest, TheReasonEndsTheDrop) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kClub, 3));
  auto* game = h.Game<Game>();
  StackClass* right = game->Tableau()[8];
  StackClass* left = game->Tableau()[7];
  StackClass* foundation = game->Foundations()[7];
  Arrange(*game, {{right, "AH"}, {left, ""}});
  const QString position = h.TableText();
  CardClass* ace = right->mTopCard;
  // Mostly over the empty left column, partly over the foundation above it.
  const QPoint target(left->mPosX, left->mPosY - ace->mHeight * 3 / 10);
  const QPoint grab = h.PointOnCard(ace);
  ASSERT_LT(target.y(), foundation->mPosY + ace->mHeight);
  h.DragTo(grab, grab + target - QPoint(ace->mPosX, ace->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("Move not allowed.")});
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 0u);

  // Let go over the foundation alone, the Ace goes up.
  h.DragCard(ace, foundation);
  EXPECT_EQ(Text(foundation), QStringLiteral("AH"));
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

// Deauville's columns keep a face-down end card down: a press turns it up as an undo step
// of its own (no move), a card may lie on it meanwhile, and automatic play passes it by.
// Unlike Emporer, foundation cards stay where they are.
TEST(DeauvilleTest, FaceDownEndCardsWaitForAPress) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kDeauville, 17));
  auto* game = h.Game<Game>();
  const auto& columns = game->Tableau();  // the piles are made anew at every undo
  Arrange(*game, {{columns[0], "[9S] [4D]"}, {columns[1], "[KC] 6H"}, {columns[2], "[2S] [2H]"},
                  {game->Foundations()[0], "AH"}, {game->Foundations()[1], "AS"}});
  const QString position = h.TableText();

  // Nothing plays while the Two of hearts lies face down.
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 0u);
  // A covered face-down card stays down at a press; a contextual click turns nothing.
  h.Click(h.PointOnCard(columns[0]->mBottomCard));
  h.RightClick(h.PointOnCard(columns[0]->mTopCard));
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(h), 0u);

  h.Click(h.PointOnCard(columns[0]->mTopCard));
  EXPECT_EQ(Text(columns[0]), QStringLiteral("[9S] 4D"));
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Moves(h), 0);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  // The Six of hearts lies on the face-down Four, then leaves it face down again.
  h.DragCard(columns[1]->mTopCard, columns[0]);
  EXPECT_EQ(Text(columns[0]), QStringLiteral("[9S] [4D] 6H"));
  EXPECT_EQ(Text(columns[1]), QStringLiteral("[KC]"));
  h.DragCard(columns[0]->mTopCard, columns[5]);
  EXPECT_EQ(Text(columns[0]), QStringLiteral("[9S] [4D]"));
  EXPECT_EQ(Moves(h), 2);

  // Once turned, the Two goes up at the next automatic play, the Two under it stays down.
  h.Click(h.PointOnPile(columns[2]));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), QStringLiteral("AH 2H"));
  EXPECT_EQ(Text(columns[2]), QStringLiteral("[2S]"));
  // Foundation cards do not lift.
  EXPECT_EQ(h.Lifted(game->Foundations()[0]->mTopCard), 0);
}

}  // namespace
