// What Bouquet, Brigade and Stonewall share, played through the table on fixed deal
// numbers: the deal and the layout, presses on the reserve fan, the moves the tableau
// and the foundations allow, double clicks, automatic play, saving and restoring, and
// the win.
#include <gtest/gtest.h>

#include "tests/games/bouquet/BouquetTestSupport.h"
#include "tests/games/fan/ArrangeCards.h"

using namespace bouquet;

namespace {

// The whole pack: the tableau pile after pile, then the reserves in order (Brigade takes
// the four Aces out for its foundations first). Stonewall's piles lie down and up in turn.
TEST_P(FamilyTest, DealsThePackToTheTableauAndTheReserves) {
  const QString name = GetParam();
  const bool brigade = name == kBrigade;
  const bool stonewall = name == kStonewall;
  const int columns = brigade ? 7 : 6;
  const int reserves = brigade ? 13 : 16;
  const int dealt = brigade ? 5 : 6;
  ASSERT_EQ(h.Table().mStacks.size(), static_cast<size_t>(4 + columns + reserves));
  const char* aces[] = {"AS", "AH", "AC", "AD"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(F(k)->mStackID, k);
    EXPECT_EQ(Text(F(k)), brigade ? aces[k] : "");
    EXPECT_EQ(F(k)->mHelpText, "Foundation: Builds upward in suit.");
    EXPECT_EQ(F(k)->mFullNumCards, 13);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 1);
  }
  QStringList order = arrange::DrawOrder(1, 1);
  if (brigade)
    for (const char* ace : aces) order.removeOne(QString::fromLatin1(ace));
  QStringList seen;
  for (int k = 0; k < columns; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(T(k)->mStackID, 4 + k);
    EXPECT_EQ(Count(T(k)), dealt);
    EXPECT_EQ(T(k)->GetNumCards(kFaceDown), stonewall ? 3 : 0);
    EXPECT_EQ(T(k)->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(T(k)->mHelpText, stonewall ? "Tableau: Builds downward in alternating color."
                                         : "Tableau: Builds downward regardless of suit or color.");
    EXPECT_DOUBLE_EQ(T(k)->mFaceUpDisplaceY, 0.26);
    EXPECT_DOUBLE_EQ(T(k)->mFaceDownDisplaceY, stonewall ? 0.15 : 0.0);
    EXPECT_EQ(T(k)->mAutoFlip, stonewall);
    EXPECT_EQ(TableHarness::PlaceholderShown(T(k)), 0);
    for (const CardClass* card : TableHarness::Cards(T(k))) {
      EXPECT_EQ(card->mFace, stonewall && (card->mStackOrder % 2 == 0) ? kFaceDown : kFaceUp);
      seen << TableHarness::CardName(card).remove('[').remove(']');
    }
  }
  for (int k = 0; k < reserves; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(R(k)->mStackID, 4 + columns + k);
    ASSERT_EQ(Count(R(k)), 1);
    EXPECT_EQ(R(k)->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(R(k)->mHelpText, "Reserve: Any card is available for play.");
    EXPECT_EQ(TableHarness::PlaceholderShown(R(k)), 18);
    seen << Text(R(k));
  }
  EXPECT_EQ(seen.join(' '), order.join(' '));
  EXPECT_EQ(Score(), -52);
  EXPECT_EQ(UndoEntries(), 0u);
}

// Nine card widths centred: two foundations at each end of the top row, the reserves
// between them from 2.5 card widths in (a fifth of a card width apart, a quarter in
// Brigade), the tableau a tenth of a card height below (from 1.5 card widths in, 1 in
// Brigade). A narrow table keeps the left edge 5 pixels in.
TEST_P(FamilyTest, LaysNineCardWidthsWithTheReserveFanBetweenTheFoundations) {
  const bool brigade = GetParam() == kBrigade;
  const struct {
    int width, size;
    int left, tableauY, firstColumn;
    int reserve2, reserve8, lastReserve;
  } bouquetCases[] = {{700, 2, 98, 88, 182, 249, 316, 406},  // 98 + 2.7 x 56 = 249.2
                      {701, 3, 31, 110, 137, 222, 307, 421},  // (701 - 639) / 2 = 31; 31 + 1.5 x 71 = 137.5
                      {600, 3, 5, 110, 111, 196, 281, 395}},
    brigadeCases[] = {{700, 2, 98, 88, 154, 252, 336, 406},
                      {701, 3, 31, 110, 102, 226, 332, 421},  // 31 + 2.75 x 71 = 226.25
                      {600, 3, 5, 110, 76, 200, 306, 395}};
  for (const auto& c : brigade ? brigadeCases : bouquetCases) {
    SCOPED_TRACE(std::to_string(c.width) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    const int cw = h.Table().GetCardWidth();
    const int columns[] = {0, 1, 7, 8};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(QPoint(F(k)->mPosX, F(k)->mPosY), QPoint(c.left + columns[k] * cw, 5));
    for (size_t k = 0; k < game->Tableau().size(); ++k)
      EXPECT_EQ(QPoint(T(int(k))->mPosX, T(int(k))->mPosY), QPoint(c.firstColumn + int(k) * cw, c.tableauY));
    EXPECT_EQ(R(0)->mPosX, c.left + int(2.5 * cw));
    EXPECT_EQ(R(1)->mPosX, c.reserve2);
    EXPECT_EQ(R(7)->mPosX, c.reserve8);
    EXPECT_EQ(game->Reserves().back()->mPosX, c.lastReserve);
    for (const StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->mPosY, 5);
  }
}

// A press on the fan takes the card of the uppermost reserve under the point: a covered
// reserve's card where its strip shows, and further along the strip that an emptied
// reserve leaves. A press on a foundation, an empty reserve's corner or a covered
// tableau card takes nothing.
TEST_P(FamilyTest, APressTakesTheCardThatShows) {
  const int midY = 5 + h.Table().GetCardHeight() / 2;
  auto pressed = [&](int x) {
    h.Press(QPoint(x, midY));
    h.Drag(QPoint(x, midY + 3));
    const CardClass* card = h.Table().mDragStack ? h.Table().mDragStack->mBottomCard : nullptr;
    h.Release(QPoint(x, midY + 3));
    return card;
  };
  EXPECT_EQ(pressed(R(4)->mPosX + 1), R(4)->mTopCard);
  EXPECT_EQ(pressed(R(5)->mPosX - 1), R(4)->mTopCard);
  EXPECT_EQ(pressed(R(5)->mPosX), R(5)->mTopCard);
  EXPECT_EQ(pressed(game->Reserves().back()->mPosX + h.Table().GetCardWidth() / 2), game->Reserves().back()->mTopCard);
  EXPECT_EQ(pressed(F(1)->mPosX + 3), nullptr);

  // Once reserve 6 is empty, the card of reserve 5 shows on up to reserve 7.
  TableHarness::PutOn(F(0), R(5)->mTopCard, kFaceUp);
  TableHarness::PutOn(F(0), R(0)->mTopCard, kFaceUp);
  gTable->Draw(true);
  EXPECT_EQ(pressed(R(6)->mPosX - 1), R(4)->mTopCard);
  EXPECT_EQ(pressed(R(6)->mPosX), R(6)->mTopCard);
  h.Press(QPoint(R(0)->mPosX, R(0)->mPosY));
  h.Drag(QPoint(R(0)->mPosX, R(0)->mPosY + 3));
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  h.Release(QPoint(R(0)->mPosX, R(0)->mPosY + 3));

  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(0))[1]), 0);
  EXPECT_EQ(UndoEntries(), 0u);
}

// One card dragged onto a pile: `card` lies on a 9C at the end of the first column, or
// alone on the third reserve, and goes to the fourth column or the third foundation,
// which holds `target`. Stonewall builds its tableau in alternating colour.
TEST_P(FamilyTest, TheTableauBuildsDownAndTheFoundationsUpInSuit) {
  const struct {
    const char* card;
    bool fromReserve;
    const char* target;
    bool foundation;
    bool taken;
    bool takenInStonewall;
  } cases[] = {{"7H", false, "8S", false, true, true},    {"7D", true, "8C", false, true, true},
               {"7H", false, "8H", false, true, false},   {"7C", true, "8S", false, true, false},
               {"6H", false, "8S", false, false, false},  {"8H", false, "7S", false, false, false},
               {"2C", false, "AD", false, false, false},  {"KH", false, "", false, true, true},
               {"QD", true, "", false, true, true},       {"AS", false, "", true, true, true},
               {"AH", true, "", true, true, true},        {"2S", false, "", true, false, false},
               {"2H", true, "AH", true, true, true},      {"2H", false, "AS", true, false, false},
               {"3H", false, "AH", true, false, false}};
  const QString name = GetParam();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.card) + (c.fromReserve ? " from a reserve" : "") + " onto [" + c.target + "]");
    Deal(1);
    StackClass* origin = c.fromReserve ? R(2) : T(0);
    StackClass* target = c.foundation ? F(2) : T(3);
    Arrange({{origin, (c.fromReserve ? QString() : QStringLiteral("9C ")) + QString::fromLatin1(c.card)},
             {target, QString::fromLatin1(c.target)}});
    const bool taken = name == kStonewall ? c.takenInStonewall : c.taken;
    const QString position = h.TableText();
    CardClass* card = origin->mTopCard;
    h.DragCard(card, target);
    EXPECT_EQ(card->GetStack(), taken ? target : origin);
    EXPECT_EQ(Moves(), taken ? 1 : 0);
    EXPECT_EQ(UndoEntries(), taken ? 1u : 0u);
    EXPECT_EQ(Score(), taken && c.foundation ? -52 + Points(name) : -52);
    if (taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
}

// A reserve never takes a card, even where the dragged card overlaps it most: the pile
// under it with the next largest overlap is asked. A card let go over its own pile goes
// back.
TEST_P(FamilyTest, ReservesTakeNoCards) {
  Arrange({{F(1), "AS"}, {R(0), "KD"}, {T(0), "9C 2S"}, {T(2), "9D"}});
  CardClass* two = T(0)->mTopCard;
  const int cw = h.Table().GetCardWidth();
  // Left edge 0.9 card widths into the second foundation: 0.1 over it, 0.4 over reserve 1.
  const QPoint shift(F(1)->mPosX + cw * 9 / 10 - two->mPosX, F(1)->mPosY - two->mPosY);
  h.DragTo(h.PointOnCard(two), h.PointOnCard(two) + shift);
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_EQ(Text(R(0)), "KD");

  h.DragCard(T(2)->mTopCard, R(0));
  EXPECT_EQ(Text(T(2)), "9D");
  h.DragTo(h.PointOnPile(T(2)), h.PointOnPile(T(2)) + QPoint(0, 6));
  EXPECT_EQ(Text(T(2)), "9D");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(UndoEntries(), 1u);
}

// A double click plays the card of the uppermost reserve under the pointer, and the fan
// is painted again without it; on a tableau pile, wherever it falls, the top card. An
// Ace goes to the first empty foundation, any other card to the first foundation of its
// suit it follows on. Elsewhere nothing moves and no undo step stays.
TEST_P(FamilyTest, DoubleClicksPlayTheCardHome) {
  Arrange({{F(0), ""}, {F(1), ""}, {F(2), "AH"}, {F(3), ""},
           {R(3), "9S"}, {R(4), "2H"}, {R(5), "QC"}, {R(6), "JD"},
           {T(1), "10S AD"}, {T(2), "9C 8D"}});
  const int cw = h.Table().GetCardWidth();
  const QPoint strip(R(4)->mPosX + 1, 10);  // reserve 5's own strip, left of its mark
  const QRgb coveredMark = h.Screen().pixel(R(3)->mPosX + 3, 10);
  ASSERT_NE(h.Screen().pixel(strip), coveredMark);
  h.DoubleClick(QPoint(R(4)->mPosX + cw / 10, 5 + h.Table().GetCardHeight() / 2));
  EXPECT_EQ(Text(F(2)), "AH 2H");
  EXPECT_TRUE(R(4)->IsEmpty());
  EXPECT_EQ(h.Screen().pixel(strip), coveredMark);  // reserve 4's card shows on
  h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
  EXPECT_EQ(Text(F(0)), "AD");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(UndoEntries(), 2u);
  EXPECT_EQ(Score(), -52 + 2 * Points(GetParam()));

  const QString position = h.TableText();
  for (const QPoint p : {h.PointOnPile(F(2)), h.PointOnPile(T(2)), h.PointOnPile(R(5)), QPoint(5, 499)})
    h.DoubleClick(p);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(UndoEntries(), 2u);
}

// Automatic play offers the tableau's top cards from the first pile, then the reserves'
// cards from the first reserve, moves the first that goes home and starts again: the
// card a move uncovers is tried before any other pile. One undo step for all.
TEST_P(FamilyTest, AutomaticPlayRestartsAtTheFirstPile) {
  Arrange({{F(0), "AS"}, {F(1), "AH"}, {F(2), "AC"}, {F(3), "AD"},
           {T(0), "9D 3S 2S"}, {R(0), "2H"}, {R(2), "4S"}, {T(1), "9C 3H"}});
  const QString position = h.TableText();
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S");
  EXPECT_EQ(Text(F(1)), "AH 2H 3H");
  EXPECT_TRUE(R(0)->IsEmpty());
  EXPECT_TRUE(R(2)->IsEmpty());
  EXPECT_EQ(Moves(), 5);
  EXPECT_EQ(Score(), -52 + 5 * Points(GetParam()));
  EXPECT_EQ(UndoEntries(), 1u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  // Nothing to play: no undo step, but the clock runs.
  Arrange({{F(0), "AS"}, {R(0), "3S"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(), 0u);
  EXPECT_TRUE(game->mStarted);
}

// Saved in mid-game, the game comes back as it was left, and undo goes on from there.
TEST_P(FamilyTest, ASavedGameComesBackAsItWasLeft) {
  Deal(1234);
  Arrange({{T(0), "9C 8D"}, {T(1), "9S"}, {F(0), "AS"}, {R(3), "2S"}, {R(4), "QS"}});
  h.DragCard(T(0)->mTopCard, T(1));
  h.DoubleClick(QPoint(R(3)->mPosX + 2, R(3)->mPosY + 20));  // where the 2S shows
  ASSERT_EQ(Moves(), 2);
  const QString position = h.TableText();
  h.ExpectSavedGameRestores();
  game = h.Game<BouquetGame>();
  EXPECT_EQ(Text(T(1)), "9S 8D");
  EXPECT_EQ(Text(F(0)), "AS 2S");
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(0)), "AS");
  EXPECT_EQ(Text(R(3)), "2S");
  EXPECT_EQ(Moves(), 1);
}

// The last Kings go home by a drag, a double click and automatic play after a release;
// the win is reported and counted once.
TEST_P(FamilyTest, TheLastCardHomeWinsOnce) {
  Arrange({{T(0), "KS"}, {T(1), "KH"}, {R(0), "KC"}, {R(5), "KD"}});
  for (int k = 0; k < 4; ++k) ASSERT_EQ(Count(F(k)), 12);
  h.DragCard(T(0)->mTopCard, F(0));
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(Count(F(1)), 13);
  EXPECT_FALSE(game->mWon);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(R(0)->mTopCard, F(2));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Count(F(3)), 13);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won %1!").arg(GetParam())});
  EXPECT_EQ(Score(), -52 + 4 * Points(GetParam()));
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyTest, ::testing::Values(kBouquet, kBrigade, kStonewall), TestName);

}  // namespace
