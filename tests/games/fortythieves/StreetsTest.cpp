// Streets: ten columns built down in alternating colour, any card into an empty column,
// foundations up in suit, one pass through the stock; played through the table.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "games/fortythieves/StreetsClass.h"
#include "tests/games/fortythieves/OneCardDrops.h"

using namespace ftt;

namespace {

// Runs one two-deck game through the table as a player would: real clicks, drags, undo and
// automatic play go in, and pile contents, score, move count, undo entries, window text and
// dialogs are checked afterwards. The fixture deals game 1 before each test and keeps a pointer to
// it, which another deal replaces. Tests of particular positions first overwrite that deal with a
// prepared layout. The saved-game test builds harnesses of its own over a shared preferences
// directory.
const QString kStreets = QStringLiteral("Streets");

class StreetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(1); }
  // Returns void because the ASSERT macros need it. A failure during SetUp makes gtest skip the
  // test body.
  void Deal(int number) {
    ASSERT_TRUE(h.NewGame(kStreets, number));
    // Fetched again on each deal, so that game refers to the one just started and not to its
    // predecessor.
    game = h.Game<StreetsClass>();
    ASSERT_NE(game, nullptr);
  }
  // n counts from 1, as the tests' text does; 0 would wrap to a huge index in the cast.
  StackClass* Column(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }

  TableHarness h;
  StreetsClass* game = nullptr;
};

TEST_F(StreetsTest, DealsFourFaceUpCardsToEachOfTenColumns) {
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Foundation(k)->mStackID, k - 1);
    EXPECT_TRUE(Foundation(k)->IsEmpty());
    EXPECT_EQ(Foundation(k)->mHelpText, "Foundation: Builds upward in suit.");
    EXPECT_EQ(TableHarness::PlaceholderShown(Foundation(k)), 1);
  }
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // Stack numbers run on from the eight foundations (0 to 7), so column 1 is 8 and column 10 is
    // 17; the stock and waste follow with 18 and 19.
    EXPECT_EQ(Column(k)->mStackID, 7 + k);
    EXPECT_EQ(Column(k)->GetNumCards(kFaceUp), 4);
    EXPECT_EQ(Count(Column(k)), 4);
    EXPECT_EQ(Column(k)->mHelpText, "Tableau: Builds downward in alternating color.");
    EXPECT_EQ(TableHarness::PlaceholderShown(Column(k)), 0);
  }
  // Dealt from the deck's top: the columns one after another, then the stock.
  auto id = [](const CardClass* card) { return card->mRank * 10 + card->mSuit; };
  // Cards are compared by rank and suit, since the reference deck below holds different card
  // objects.
  std::vector<int> dealt, drawn;
  for (int k = 1; k <= 10; ++k)
    for (const CardClass* card : TableHarness::Cards(Column(k))) dealt.push_back(id(card));
  for (const CardClass* card : TableHarness::Cards(game->Stock())) dealt.push_back(id(card));
  // A second deck, shuffled with the same number as the dealt game, gives the expected order
  // independently of the table.
  DeckClass deck(2, 1);
  deck.Shuffle(1);
  while (const CardClass* card = deck.DrawCard()) drawn.push_back(id(card));
  EXPECT_EQ(dealt, drawn);
  EXPECT_EQ(game->Stock()->mStackID, 18);
  EXPECT_EQ(game->Waste()->mStackID, 19);
  // Two decks less ten columns of four: 104 - 40 = 64.
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 64);
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Deals 1 card to the waste pile. No redeals.");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(h.Window().mStockText, "64");
  EXPECT_EQ(Score(h), -104);
}

TEST_F(StreetsTest, CentresElevenAndAHalfCardWidths) {
  const struct {
    int width, size;
    int left, tableauY, stockX;
  } cases[] = {{700, 1, 120, 64, 540},  // (700 - 460) / 2 = 120
               {700, 2, 28, 88, 616},   // (700 - 644) / 2 = 28
               {600, 2, 5, 88, 593}};   // too narrow: 5 in
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    // Read after the size change, because every expected x is a multiple of it: 40 at size 1, 56
    // at size 2.
    const int cw = h.Table().GetCardWidth();
    // Foundation k starts one card width in, so the eight stand over columns 2 to 9.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(QPoint(Foundation(k)->mPosX, Foundation(k)->mPosY), QPoint(c.left + k * cw, 5));
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(QPoint(Column(k)->mPosX, Column(k)->mPosY), QPoint(c.left + (k - 1) * cw, c.tableauY));
    // The stock leaves half a card's gap after column 10: 120 + 10.5 x 40 = 540. The waste lies
    // below it, level with the columns.
    EXPECT_EQ(QPoint(game->Stock()->mPosX, game->Stock()->mPosY), QPoint(c.stockX, 5));
    EXPECT_EQ(QPoint(game->Waste()->mPosX, game->Waste()->mPosY), QPoint(c.stockX, c.tableauY));
  }
}

TEST_F(StreetsTest, ColumnsAlternateColoursAndFoundationsFollowSuit) {
  // In each row the last flag is the expected outcome and the one before it picks a foundation as
  // target. 7H on 8D fails on colour, 6S on 8H on rank.
  ExpectOneCardDrops(h, kStreets, 4,
                        {{"7S", false, "8H", false, true},  {"7C", true, "8D", false, true},
                         {"7H", false, "8D", false, false}, {"6S", false, "8H", false, false},
                         {"2H", false, "AS", false, false},  // nothing on an Ace
                         {"KH", false, "", false, true},    {"5D", true, "", false, true},
                         {"AH", false, "", true, true},     {"2H", false, "", true, false},
                         {"5H", false, "AH 2H 3H 4H", true, true}, {"5H", true, "AD 2D 3D 4D", true, false},
                         {"6H", false, "AH 2H 3H 4H", true, false}});
}

TEST_F(StreetsTest, TheStockIsDealtOnce) {
  const QString dealt = h.TableText();
  CardClass* top = game->Stock()->mTopCard;
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "63");
  EXPECT_EQ(Moves(h), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  // The undo above put the first card back, so all 64 are dealt here.
  for (int i = 0; i < 64; ++i) h.Click(h.PointOnPile(game->Stock()));
  const QString dealtOut = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.TableText(), dealtOut);
  // One entry per dealt card: the undone deal left none behind, and the click on the empty stock
  // added none.
  EXPECT_EQ(UndoEntries(h), 64u);
  EXPECT_TRUE(h.Dialogs().empty());
}

// An Ace goes to the first empty foundation, another card to the first foundation of its
// suit that takes it; automatic play restarts at the first column after each card.
TEST_F(StreetsTest, DoubleClicksAndAutomaticPlay) {
  // Two foundations hold hearts up to the two, so the three could go on either; the test expects
  // the earlier one.
  Arrange(*game, {{Foundation(1), "AS 2S"},
                  {Foundation(3), "AH 2H"},
                  {Foundation(6), "AH 2H"},
                  {Column(4), "9C AS"},
                  {Column(5), "9D 3H"}});
  h.DoubleClick(h.PointOnPile(Column(4)));
  EXPECT_EQ(Text(Foundation(2)), "AS");
  h.DoubleClick(h.PointOnPile(Column(5)));
  EXPECT_EQ(Text(Foundation(3)), "AH 2H 3H");
  EXPECT_EQ(Count(Foundation(6)), 2);
  // Two cards went up at four points each.
  EXPECT_EQ(Score(h), -104 + 8);
  const size_t entries = UndoEntries(h);
  // Neither click may play anything: the nine of diamonds has no foundation to go on, and a
  // foundation's own card stays put.
  h.DoubleClick(h.PointOnPile(Column(5)));
  h.DoubleClick(h.PointOnPile(Foundation(3)));
  EXPECT_EQ(UndoEntries(h), entries);

  // A new deal clears the moves and undo entries made above, so the counts below belong to
  // automatic play alone.
  Deal(1);
  // The 3S in column 1 must wait for the 2S from column 2; the 4S follows from the waste. That
  // makes three moves but a single undo entry.
  Arrange(*game, {{Foundation(1), "AS"}, {Column(1), "3S"}, {Column(2), "9D 2S"}, {game->Waste(), "4S"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Foundation(1)), "AS 2S 3S 4S");
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 1u);
}

TEST_F(StreetsTest, ASavedGameComesBackAsItWasLeft) {
  // Declared outside the block so that the directory outlives the first harness and the second can
  // read from it.
  QTemporaryDir prefs;
  QString position;
  {
    TableHarness first(700, 500, prefs.path());
    ASSERT_TRUE(first.NewGame(kStreets, 77));
    auto* played = first.Game<StreetsClass>();
    for (int i = 0; i < 5; ++i) first.Click(first.PointOnPile(played->Stock()));
    first.DragCard(played->Waste()->mTopCard, played->Tableau()[0]);  // any card may be tried
    // Taken after the drag, so the test holds whether or not column 1 accepted the card.
    position = first.TableText();
    first.Table().SaveGame();
  }
  TableHarness again(700, 500, prefs.path());
  again.Prefs().SetShowGameLoadedMessage(false);
  // Asks for deal 5, yet the saved deal 77 must come back in its place.
  ASSERT_TRUE(again.NewGame(kStreets, 5));
  EXPECT_EQ(again.Game()->mGameNumber, 77);
  EXPECT_EQ(again.TableText(), position);
  EXPECT_EQ(again.Window().mStockText, "59");
  // Restarting returns the five dealt cards to the stock: 59 becomes 64.
  again.Table().GameRestart();
  EXPECT_EQ(again.Window().mStockText, "64");
}

TEST_F(StreetsTest, TheLastCardHomeWinsOnce) {
  // The final argument sends the other 102 cards home, leaving two Kings to play.
  Arrange(*game, {{Column(3), "KD"}, {game->Waste(), "KS"}}, true);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(Column(3)->mTopCard, Foundation(8));
  // 103 cards up is not yet a win.
  EXPECT_FALSE(game->mWon);
  h.DoubleClick(h.PointOnPile(game->Waste()));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Streets!")});
  // Automatic play on a finished game must not count the win a second time.
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mStats.mWins, 1);
}

}  // namespace
