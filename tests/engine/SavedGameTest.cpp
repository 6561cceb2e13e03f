/*
 * Checks how a game in progress is turned into bytes, stored and resumed. The first group works on
 * blocks alone: SortedBlock builds a valid one, EncodeSavedGame flattens it, and DecodeSavedGame
 * must return an equal block or refuse the bytes, given the expected deck count and number of
 * piles. The second group plays Harness Patience on a table whose database lies in a temporary
 * directory, then starts the game again to see whether the save is resumed or refused. Several of
 * these tests clear mStarted first, so that leaving the current game does not interfere with the
 * stored one.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sqlite3.h>
#include <functional>
#include <random>

#include "tests/support/PrefsDatabaseTesting.h"
#include "engine/SavedGameBlock.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kPatience = QString::fromLatin1(HarnessPatience::kName);
const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);

// Builds a valid block on four piles, one suit to a pile. A card's fields are face, rank, pile,
// order in the pile and suit. Further decks continue the order: the ace of the second deck gets 1
// * 13 + 1 - 1 = 13, right above the first deck's king at 12, so no two cards share a place.
SavedGameBlock SortedBlock(int decks, int undoEntries) {
  SavedGameBlock b;
  b.score = -52;
  b.elapsedSeconds = 95;
  b.moves = 3;
  b.usedUndo = true;
  b.extraData = 7;
  for (int d = 0; d < decks; ++d)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        b.cards.push_back({2, rank, suit - 1, static_cast<int32_t>(d * 13 + rank - 1), suit});
  // Each undo entry repeats the full card list, so the block grows by a whole deck per entry. The
  // differing numbers let a comparison notice entries that were swapped.
  for (int u = 0; u < undoEntries; ++u) b.undo.push_back({b.cards, -52 + u, u, u});
  return b;
}

TEST(SavedGameBlockTest, LayoutAndSizes) {
  const QByteArray one = EncodeSavedGame(SortedBlock(1, 0));
  // 22 bytes of header, 52 cards of 20 bytes and a 4-byte undo count: 22 + 1040 + 4 = 1066.
  // Numbers are stored with the high byte first.
  ASSERT_EQ(one.size(), 1066);
  EXPECT_EQ(one.left(4), QByteArray::fromHex("FFFFFFCC"));  // -52
  // The two flags take one byte each, so the fields after them start at 14 and are not aligned to
  // four bytes.
  EXPECT_EQ(one.mid(12, 2), QByteArray::fromHex("0001"));   // won, used undo
  EXPECT_EQ(one.mid(14, 4), QByteArray::fromHex("00000007"));
  EXPECT_EQ(one.mid(18, 4), QByteArray::fromHex("00000034"));  // 52 cards
  EXPECT_EQ(one.right(4), QByteArray::fromHex("00000000"));
  // The first card, five 4-byte numbers: face 2, rank 1, pile 0, order 0, suit 1.
  EXPECT_EQ(one.mid(22, 20), QByteArray::fromHex("0000000200000001000000000000000000000001"));
  // Two decks take 104 * 20 = 2080 bytes of cards. Each undo record adds three numbers to that,
  // 2092 bytes, so 22 + 2080 + 4 + 3 * 2092 = 8382.
  EXPECT_EQ(EncodeSavedGame(SortedBlock(2, 3)).size(), 8382);
  EXPECT_EQ(EncodeSavedGame(SortedBlock(1, 1)).size(), 1066 + 1052);
}

TEST(SavedGameBlockTest, RoundTrip) {
  for (int decks : {1, 2, 8}) {
    const SavedGameBlock b = SortedBlock(decks, 2);
    SavedGameBlock read;
    ASSERT_TRUE(DecodeSavedGame(EncodeSavedGame(b), {decks, 4}, read));
    EXPECT_EQ(read, b);
  }
}

// Every damage the reader can meet in a stored block, on a valid one-deck block.
TEST(SavedGameBlockTest, RefusesDamagedBlocks) {
  const QByteArray good = EncodeSavedGame(SortedBlock(1, 1));
  const SavedGameLimits limits{1, 4};
  // Overwrites one 4-byte number. The block is taken by value, so the valid one stays intact for
  // the next case.
  auto put = [](QByteArray b, int at, const char* hex) { return b.replace(at, 4, QByteArray::fromHex(hex)); };
  // Offsets of the first card and of the undo count, 22 + 1040 = 1062. The first undo record's
  // cards start four bytes later, at 1066.
  const int card0 = 22, undoCount = 22 + 20 * 52;
  struct Case {
    const char* what;
    QByteArray data;
  };
  // Most cases change a single thing and keep the length right, so the refusal has to come from
  // checking that value. Limits are tried at their edge: with four piles the ids run from 0 to 3,
  // so 4 is the first bad one.
  const Case cases[] = {
      {"empty", QByteArray()},
      {"header only", good.left(22)},
      {"truncated", good.left(good.size() - 1)},
      {"one byte more", good + QByteArray(1, '\0')},
      {"one undo record more than the count", good + good.mid(undoCount + 4, 1052)},
      {"51 cards", put(good, 18, "00000033")},
      {"negative card count", put(good, 18, "FFFFFFFF")},
      {"104 cards for one deck", put(good, 18, "00000068")},
      {"undo count too large", put(good, undoCount, "7FFFFFFF")},
      {"negative undo count", put(good, undoCount, "FFFFFFFF")},
      {"face 3", put(good, card0, "00000003")},
      {"rank 0", put(good, card0 + 4, "00000000")},
      {"rank 14", put(good, card0 + 4, "0000000E")},
      {"stack -1", put(good, card0 + 8, "FFFFFFFF")},
      {"stack 4 of 4", put(good, card0 + 8, "00000004")},
      {"order -1", put(good, card0 + 12, "FFFFFFFF")},
      {"suit 5", put(good, card0 + 16, "00000005")},
      {"duplicate card", QByteArray(good).replace(card0, 20, good.mid(card0 + 20, 20))},
      {"duplicate in undo", QByteArray(good).replace(undoCount + 4, 20, good.mid(undoCount + 24, 20))},
      {"won flag 2", QByteArray(good).replace(12, 1, QByteArray(1, 2))},
      {"negative time", put(good, 4, "FFFFFFF0")},
      {"negative moves", put(good, 8, "FFFFFFF0")},
      {"garbage", QByteArray(1066, '\x5A')},
  };
  for (const Case& c : cases) {
    SavedGameBlock read;
    EXPECT_FALSE(DecodeSavedGame(c.data, limits, read)) << c.what;
  }
  SavedGameBlock read;
  // The control: the undamaged block passes under the same limits, so the refusals above are due
  // to the damage.
  EXPECT_TRUE(DecodeSavedGame(good, limits, read));
  EXPECT_FALSE(DecodeSavedGame(good, {2, 4}, read)) << "two decks expected";
}

// Random damage never reads out of range (the sanitizer build watches), and whatever the
// reader accepts is a block it would write itself.
TEST(SavedGameBlockTest, FuzzedBlocks) {
  const QByteArray seeds[] = {EncodeSavedGame(SortedBlock(1, 0)), EncodeSavedGame(SortedBlock(1, 2))};
  // A fixed seed makes a failing run repeatable.
  std::mt19937 rng(4242);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    QByteArray data = seeds[i % 2];
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // An earlier edit may have cut the data to nothing. The lower bound of 1 avoids a remainder
      // by zero and gives position 0, where an insertion is still valid.
      const auto at = static_cast<int>(rng() % static_cast<unsigned>(std::max<qsizetype>(data.size(), 1)));
      switch (rng() % 4) {
        case 0: if (!data.isEmpty()) data[at] = static_cast<char>(rng()); break;
        case 1: data.truncate(at); break;
        case 2: data.insert(at, static_cast<char>(rng())); break;
        case 3: if (!data.isEmpty()) data[at] = static_cast<char>(data[at] ^ (1 << (rng() % 8))); break;
      }
    }
    SavedGameBlock read;
    if (DecodeSavedGame(data, {1, 4}, read)) {
      ++accepted;
      // Encoding again must give the same bytes, so the reader may not accept a value and quietly
      // normalise it.
      EXPECT_EQ(EncodeSavedGame(read), data);
    }
  }
  EXPECT_LT(accepted, 3000);
}

// --- Through the table and the real database.

class SavedGameTableTest : public ::testing::Test {
 protected:
  // Outlives the harnesses inside a test, so a second harness finds the database the first one
  // wrote.
  QTemporaryDir prefs;
};

TEST_F(SavedGameTableTest, SaveQuitAndLoad) {
  QString position;
  int32_t score = 0, moves = 0;
  size_t undo = 0;
  {
    // The inner scope destroys this harness before the next one opens the same directory, which
    // stands for quitting the program.
    TableHarness h(700, 500, prefs.path());
    h.Prefs().SetSaveGames(0);  // always save
    ASSERT_TRUE(h.NewGame(kPatience, 1));
    auto* game = h.Game<HarnessPatience>();
    h.DragCard(game->tableau[1]->mTopCard, game->foundation[0]);
    h.Click(h.PointOnPile(game->stock));
    h.DragCard(game->tableau[2]->mTopCard, game->tableau[5]);
    h.TickTimer(42);
    position = h.TableText();
    score = game->mScore->GetScore();
    moves = game->mMoves->GetMoves();
    undo = game->mUndo.size();
    // One snapshot for each of the three moves: the ace of clubs to a foundation, a card from the
    // stock, the four of hearts onto the five of spades.
    ASSERT_EQ(undo, 3u);
    h.NewGame(kSorted, 0);  // another game: the one in progress is saved silently
    EXPECT_TRUE(h.Dialogs().empty());
  }
  TableHarness h(700, 500, prefs.path());
  ASSERT_TRUE(h.NewGame(kPatience, 5));  // a saved game wins over the deal number
  auto* game = h.Game<HarnessPatience>();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(game->mTimer->mElapsedSeconds, 42);
  EXPECT_EQ(game->mUndo.size(), undo);
  EXPECT_EQ(game->mGameNumber, 1);
  EXPECT_TRUE(game->mWinnable);
  EXPECT_TRUE(game->mStarted);
  EXPECT_TRUE(game->mTimer->IsRunning());
  EXPECT_TRUE(h.Window().mUndoEnabled);
  EXPECT_EQ(h.Window().mTitle, QStringLiteral("Harness Patience - Deal #1"));
  EXPECT_EQ(h.Window().mScoreText, QString::number(score));
  EXPECT_EQ(h.Window().mTimerText, QStringLiteral("0:42"));
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.Dialogs()[0].message, QStringLiteral("Loaded a winnable saved game of Harness Patience."));
  EXPECT_TRUE(h.Dialogs()[0].explanation.startsWith(QStringLiteral("Last played on ")));
  EXPECT_EQ(h.Dialogs()[0].actionCaption, QStringLiteral("Play"));
  // The undo list goes back past the save.
  for (size_t i = 0; i < undo; ++i) h.Table().GameUndo();
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_EQ(TableHarness::PileText(game->tableau[1]), QStringLiteral("[8S] AC"));
  // Resumed, it is the game in play: what the file holds of it from now on is the game as
  // played, not a second copy to resume.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    // Pending writes are finished before each look, since the database may still be behind the
    // game.
    PrefsDatabaseTesting::FinishWriting(h.Database());
    return h.Database().GameLeftInPlay() == kPatience;
  }));
  QByteArray block;
  QDateTime at;
  qint32 deal = 0;
  bool winnable = false;
  EXPECT_FALSE(h.Database().GetSaveGame(kPatience, block, at, deal, winnable, PrefsDatabaseClass::AfterRead::Leave));
}

TEST_F(SavedGameTableTest, CardsBeingDraggedAreSavedOnTheirPile) {
  TableHarness h(700, 500, prefs.path());
  ASSERT_TRUE(h.NewGame(kPatience, 1));
  auto* game = h.Game<HarnessPatience>();
  const QString dealt = h.TableText();
  const QPoint ace = h.PointOnCard(game->tableau[1]->mTopCard);
  h.Press(ace);
  h.Drag(ace + QPoint(30, 40));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  // Saved while the ace is in the drag stack, which is not one of the piles a block can name. The
  // reload below must show it back on its tableau pile, as dealt.
  h.Table().SaveGame();
  h.Release(ace);
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Table().mCurrentGame->mStarted = false;  // leave without settling
  ASSERT_TRUE(h.NewGame(kPatience, 3));
  EXPECT_EQ(h.Game()->mGameNumber, 1);
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_TRUE(h.Dialogs().empty());
}

// A damaged saved game is refused whole: the player is told and gets a fresh deal.
TEST_F(SavedGameTableTest, ADamagedSaveDealsAfresh) {
  TableHarness h(700, 500, prefs.path());
  ASSERT_TRUE(h.NewGame(kPatience, 1));
  h.Click(h.PointOnPile(h.Game<HarnessPatience>()->stock));
  h.Table().SaveGame();
  QByteArray good;
  QDateTime at;
  qint32 deal = 0;
  bool winnable = false;
  ASSERT_TRUE(h.Database().GetSaveGame(kPatience, good, at, deal, winnable));
  const int card0 = 22;
  const std::pair<const char*, std::function<QByteArray()>> cases[] = {
      {"truncated", [&] { return good.left(500); }},
      {"stack id 12 of 12", [&] { return QByteArray(good).replace(card0 + 8, 4, QByteArray::fromHex("0000000C")); }},
      {"rank 14", [&] { return QByteArray(good).replace(card0 + 4, 4, QByteArray::fromHex("0000000E")); }},
      {"duplicate", [&] { return QByteArray(good).replace(card0, 20, good.mid(card0 + 20, 20)); }},
      {"garbage", [&] { return QByteArray(700, '\xA5'); }},
  };
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    h.Game()->mStarted = false;
    // Stored as deal 1 while 77 is asked for below, so the deal number tells a resumed game from a
    // fresh one.
    h.Database().SetSaveGame(kPatience, data(), 1, true);
    const size_t dialogs = h.Dialogs().size();
    ASSERT_TRUE(h.NewGame(kPatience, 77));
    ASSERT_EQ(h.Dialogs().size(), dialogs + 1);
    EXPECT_EQ(h.Dialogs().back().message, QStringLiteral("The saved game of Harness Patience could not be restored."));
    EXPECT_EQ(h.Game()->mGameNumber, 77);
    // A fresh deal puts 1 + 2 + 3 + 4 + 5 + 6 = 21 cards on the tableau and leaves 52 - 21 = 31.
    // The stock click before the save had left 30.
    EXPECT_EQ(h.Game<HarnessPatience>()->stock->GetNumCards(kAllFaces), 31);
    QByteArray left;
    // The refused save is gone as well, so it cannot be reported again at the next start.
    EXPECT_FALSE(h.Database().GetSaveGame(kPatience, left, at, deal, winnable));
  }
}

// Stored text that is not even Base64 is as lost as a block that fails to decode, and
// the player is told so in the same words.
TEST_F(SavedGameTableTest, AStoredTextThatIsNotBase64IsReportedLikeAnyDamage) {
  TableHarness h(700, 500, prefs.path());
  sqlite3* db = nullptr;
  // A separate connection writes the row directly, because SetSaveGame takes the raw block and
  // offers no way to store such text.
  ASSERT_EQ(sqlite3_open(h.Database().FilePath().toUtf8().constData(), &db), SQLITE_OK);
  const int rc = sqlite3_exec(
      db, "INSERT INTO SaveGame VALUES ('Harness Patience', '2026-01-01 00:00:00', '@@not base64@@', 5, 0)", nullptr,
      nullptr, nullptr);
  // Closed before the result is asserted, since a failing ASSERT returns from the test at once and
  // would leave the connection open.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK);
  ASSERT_TRUE(h.NewGame(kPatience, 77));
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.Dialogs().back().message, QStringLiteral("The saved game of Harness Patience could not be restored."));
  EXPECT_EQ(h.Game()->mGameNumber, 77);
  QByteArray left;
  QDateTime at;
  qint32 deal = 0;
  bool winnable = false;
  EXPECT_FALSE(h.Database().GetSaveGame(kPatience, left, at, deal, winnable));
}

}  // namespace
