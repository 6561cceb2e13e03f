// What every registered game owes the table, checked for each game the factory knows (a
// game that lands later is covered the day it registers): the deal puts down the whole
// deck once and repeats by deal number; rebuilding the piles keeps their IDs; saving and
// reloading, undo and restart bring positions back; and a long seeded random play of
// presses, drags, clicks and commands never breaks a pile's links.
//
// The random play's seed and length can be changed for a longer hunt:
//   DECKLANE_CONTRACT_SEED=7 DECKLANE_CONTRACT_ACTIONS=5000 test_games_common
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "catalogue/GameDetailsClass.h"
#include "engine/GameFactory.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

std::string Str(const QString& text) { return text.toStdString(); }
std::string Name(const CardClass* card) { return Str(TableHarness::CardName(card)); }
std::string Name(int rank, int suit) {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return std::string(ranks[rank - 1]) + "CDHS"[suit - 1];
}

// Test names from display names: letters and digits only, the index added when two
// names would read the same.
std::string TestName(const ::testing::TestParamInfo<QString>& info) {
  auto clean = [](const QString& name) {
    std::string s;
    for (const QChar c : name)
      if (c.isLetterOrNumber() && c.unicode() < 128) s += static_cast<char>(c.unicode());
    return s.empty() ? std::string("Game") : s;
  };
  const std::string own = clean(info.param);
  const QStringList all = RegisteredGameNames();
  const auto same = std::count_if(all.begin(), all.end(), [&](const QString& n) { return clean(n) == own; });
  return same > 1 ? own + "_" + std::to_string(info.index) : own;
}

// ---------------------------------------------------------------------------------------
// The table's own consistency

// What is wrong with the table, or the empty text: the deck holds decks x 52 cards, each
// rank and suit `decks` times; there are `piles` piles (when not 0), each at the index of
// its ID; every pile's chain from its bottom card ends at its top card, each card on it
// naming that pile, its ID and its place; every card lies on exactly one pile, face up or
// down, at the table's card size; and nothing is lifted.
std::string TableProblems(const TableClass& table, int decks, size_t piles) {
  std::ostringstream out;
  int reported = 0;
  auto problem = [&]() -> std::ostream& {
    ++reported;
    return out << (reported > 1 ? "; " : "");
  };
  const DeckClass* deck = table.mDeck.get();
  if (!deck) return "no deck on the table";
  const int n = deck->Count();
  if (n != 52 * decks) problem() << "the deck holds " << n << " cards, not " << 52 * decks;

  std::unordered_map<const CardClass*, int> timesLaid;
  timesLaid.reserve(static_cast<size_t>(n));
  std::array<int, 52> copies{};
  for (int k = 0; k < n; ++k) {
    const CardClass* card = deck->Card(k);
    timesLaid[card] = 0;
    if (card->mRank < 1 || card->mRank > 13 || card->mSuit < 1 || card->mSuit > 4)
      problem() << "a card of rank " << card->mRank << " and suit " << card->mSuit;
    else
      ++copies[static_cast<size_t>((card->mSuit - 1) * 13 + card->mRank - 1)];
  }
  for (int k = 0; k < 52; ++k)
    if (copies[static_cast<size_t>(k)] != decks)
      problem() << "the deck holds " << copies[static_cast<size_t>(k)] << " of " << Name(k % 13 + 1, k / 13 + 1);

  if (piles != 0 && table.mStacks.size() != piles) problem() << table.mStacks.size() << " piles, not " << piles;
  const int width = table.GetCardWidth(), height = table.GetCardHeight();
  for (size_t i = 0; i < table.mStacks.size() && reported < 8; ++i) {
    const StackClass* pile = table.mStacks[i].get();
    const int id = static_cast<int>(i);
    if (!pile) {
      problem() << "pile " << id << " is missing";
      continue;
    }
    if (pile->mStackID != id) problem() << "pile " << id << " has ID " << pile->mStackID;
    const CardClass* last = nullptr;
    int order = 0;
    for (const CardClass* c = pile->mBottomCard; c; c = c->mNextCard, ++order) {
      if (order >= n) {
        problem() << "pile " << id << ": the chain of cards does not end";
        break;
      }
      auto it = timesLaid.find(c);
      if (it == timesLaid.end()) {
        problem() << "pile " << id << " links a card that is not the deck's";
        break;
      }
      if (++it->second == 2) problem() << Name(c) << " lies twice (again on pile " << id << ")";
      if (c->GetStack() != pile) problem() << Name(c) << " on pile " << id << " names another pile";
      if (c->mStackID != id) problem() << Name(c) << " on pile " << id << " has stack ID " << c->mStackID;
      if (c->mStackOrder != order)
        problem() << Name(c) << " lies " << order << " on pile " << id << " but has order " << c->mStackOrder;
      if (c->mFace != kFaceUp && c->mFace != kFaceDown) problem() << Name(c) << " has face " << c->mFace;
      if (c->mWidth != width || c->mHeight != height)
        problem() << Name(c) << " is " << c->mWidth << "x" << c->mHeight << ", the table's cards " << width << "x"
                  << height;
      last = c;
    }
    if (pile->mTopCard != last)
      problem() << "pile " << id << ": the top card is " << (pile->mTopCard ? Name(pile->mTopCard) : "none")
                << ", the chain ends at " << (last ? Name(last) : "none");
  }
  for (int k = 0; k < n && reported < 8; ++k)
    if (timesLaid[deck->Card(k)] == 0) problem() << Name(deck->Card(k)) << " lies on no pile";
  if (table.mDragStack) problem() << "cards are still lifted";
  return out.str();
}

// A pile whose first card lies on the table shows every card whole: nothing reaches past
// the table's right or bottom edge, unless the fan along that edge is already squeezed to
// its floor of 2 pixels (or does not fan that way at all).
std::string CardsOffTheTable(TableClass& table) {
  const int width = table.Width(), height = table.Height();
  std::ostringstream out;
  for (const auto& pile : table.mStacks) {
    const CardClass* first = pile ? pile->mBottomCard : nullptr;
    if (!first || first->mPosX < 0 || first->mPosY < 0 || first->mPosX >= width || first->mPosY >= height) continue;
    int right = 0, bottom = 0;
    bool floorX = true, floorY = true;
    for (const CardClass* c = first; c; c = c->mNextCard) {
      right = std::max(right, c->mPosX + c->mWidth);
      bottom = std::max(bottom, c->mPosY + c->mHeight);
      if (const CardClass* next = c->mNextCard) {
        if (std::abs(next->mPosX - c->mPosX) > 2) floorX = false;
        if (std::abs(next->mPosY - c->mPosY) > 2) floorY = false;
      }
    }
    if (right > width && !floorX)
      out << "pile " << pile->mStackID << " reaches " << right - width << " px past the right edge; ";
    if (bottom > height && !floorY)
      out << "pile " << pile->mStackID << " reaches " << bottom - height << " px past the bottom edge; ";
  }
  return out.str();
}

// Every card's place, comparable whatever order the deck holds its cards in.
using Place = std::tuple<int, int, int, int, int>;  // pile, order, suit, rank, face
std::vector<Place> Position(const UndoDeckClass& deck) {
  std::vector<Place> places;
  for (const UndoCardClass& c : deck.mUndoDeck)
    places.emplace_back(c.mStackID, c.mStackOrder, c.mSuit, c.mRank, c.mFace);
  std::sort(places.begin(), places.end());
  return places;
}

// What a game shows the player about its state, beyond the cards.
struct Counters {
  int score = 0, moves = 0, extraData = 0, redealsLeft = 0;
  size_t undo = 0;
  bool operator==(const Counters&) const = default;
};
Counters Read(GameClass* game) {
  return {game->mScore->GetScore(), game->mMoves->GetMoves(), game->mExtraData, game->GetNumRedealsLeft(),
          game->mUndo.size()};
}
std::ostream& operator<<(std::ostream& os, const Counters& c) {
  return os << "score " << c.score << ", moves " << c.moves << ", extra " << c.extraData << ", redeals left "
            << c.redealsLeft << ", undo " << c.undo;
}

// ---------------------------------------------------------------------------------------
// The test: one table per game, three stages on it.

uint32_t EnvNumber(const char* name, uint32_t fallback) {
  bool ok = false;
  const uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? value : fallback;
}

// The harness keeps its preferences database in a folder; each write syncs it to disk,
// which costs more than the play itself, so the folder goes to memory-backed storage
// where the system has it.
std::unique_ptr<QTemporaryDir> PrefsFolder() {
  const QFileInfo shm(QStringLiteral("/dev/shm"));
  if (shm.isDir() && shm.isWritable()) {
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/decklane-contract-XXXXXX"));
    if (folder->isValid()) return folder;
  }
  return std::make_unique<QTemporaryDir>();
}

class GameContractTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mFolder->isValid());
    h = std::make_unique<TableHarness>(700, 500, mFolder->path());
    // Nobody looks at the screen here: the table draws into its buffer and stops there.
    h->Table().SetScreen(nullptr);
  }
  void TearDown() override { h.reset(); }

  QString Game() const { return GetParam(); }
  void Deal();
  void RoundTrips();

  std::unique_ptr<QTemporaryDir> mFolder = PrefsFolder();
  std::unique_ptr<TableHarness> h;
  int mDecks = 0;
  size_t mPiles = 0;
};

// 1. The deal puts down decks x 52 cards, each once, and the deal number fixes it.
void GameContractTest::Deal() {
  ASSERT_TRUE(h->NewGame(Game(), 1));
  mDecks = h->Game()->mGameDetails ? h->Game()->mGameDetails->mNumDecks : 0;
  ASSERT_GE(mDecks, 1) << "the catalogue gives no decks";
  mPiles = h->Table().mStacks.size();
  ASSERT_GT(mPiles, 0u);
  EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "") << "deal 1";
  const QString first = h->TableText();  // on a new table
  for (int32_t deal : {999999999, 1}) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    ASSERT_TRUE(h->NewGame(Game(), deal));
    EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "");
    EXPECT_EQ(h->Game()->mGameNumber, deal);
    EXPECT_FALSE(h->Game()->mWon);
    if (deal == 1)
      EXPECT_EQ(h->TableText(), first) << "deal 1 again, after others";
    else
      EXPECT_NE(h->TableText(), first) << "the deal number shuffles";
  }
}

// Plays the first action (in a fixed order of clicks, commands and drags) that changes
// the table and leaves an undo step, and checks that undoing brings back the position
// and counters before it and that playing it again gives the same position. False when
// none is found. `start`, when given, gets the position and counters before the move.
bool PlayOneUndoableMove(TableHarness& h, int decks, size_t piles, std::set<std::string>& tried,
                         std::pair<QString, Counters>* start = nullptr) {
  // Likeliest first: clicks on face-down piles (a stock); other clicks, double clicks and
  // automatic play; drags onto an empty pile, a card a rank away or a card to pair with,
  // top cards before face-up cards under them; the other drags. A bounded search: some
  // games offer few moves. Every click is tried, and then this many drags, so that a
  // table of many piles still gets to its drags and a deal of many cards that never lift
  // (eight foundations on their Aces) still gets to the one that does.
  constexpr size_t kMostDrags = 120;
  std::array<std::vector<std::pair<std::string, std::function<void()>>>, 6> tiers;
  auto& stacks = h.Table().mStacks;
  for (size_t i = 0; i < stacks.size(); ++i) {
    const int from = static_cast<int>(i);
    const CardClass* top = stacks[i]->mTopCard;
    tiers[top && top->mFace == kFaceDown ? 0 : 1].emplace_back("click pile " + std::to_string(from),
                                                               [&h, from] { h.Click(h.PointOnPile(h.Pile(from))); });
  }
  for (size_t i = 0; i < stacks.size(); ++i) {
    const int from = static_cast<int>(i);
    if (stacks[i]->mTopCard)
      tiers[1].emplace_back("double click pile " + std::to_string(from),
                            [&h, from] { h.DoubleClick(h.PointOnPile(h.Pile(from))); });
  }
  tiers[1].emplace_back("automatic play", [&h] { h.Table().GameAutoPlay(); });
  for (size_t i = 0; i < stacks.size(); ++i) {
    const std::vector<CardClass*> cards = TableHarness::Cards(stacks[i].get());
    for (size_t k = 0; k < cards.size(); ++k) {
      const CardClass* card = cards[k];
      if (card != stacks[i]->mTopCard && card->mFace != kFaceUp) continue;
      for (size_t j = 0; j < stacks.size(); ++j) {
        const CardClass* onto = stacks[j]->mTopCard;
        if (i == j) continue;
        const int from = static_cast<int>(i), to = static_cast<int>(j), depth = static_cast<int>(k);
        // A rank away builds; ranks that total 11, 13 or 14, or the same rank, make a pair in
        // the pairing games. An empty pile that shows no picture is one the player cannot drop
        // on by sight (Fission has 28 of them), so it waits with the unlikely drags.
        const int total = onto ? onto->mRank + card->mRank : 0;
        const int shown = TableHarness::PlaceholderShown(stacks[j].get());
        const bool visibleSpace = shown >= 0 && shown != static_cast<int>(PlaceholderKind::None);
        const bool likely = (!onto && visibleSpace) ||
                            (onto && (std::abs(onto->mRank - card->mRank) == 1 || total == 11 || total == 13 ||
                                      total == 14 || onto->mRank == card->mRank));
        tiers[(likely ? 2 : 4) + (card == stacks[i]->mTopCard ? 0 : 1)].emplace_back(
            "drag card " + std::to_string(depth) + " of pile " + std::to_string(from) + " to pile " +
                std::to_string(to),
            [&h, from, to, depth] {
              const std::vector<CardClass*> now = TableHarness::Cards(h.Pile(from));
              if (static_cast<size_t>(depth) < now.size()) h.DragCard(now[static_cast<size_t>(depth)], h.Pile(to));
            });
      }
    }
  }

  const size_t mostTries = tiers[0].size() + tiers[1].size() + kMostDrags;
  for (auto& tier : tiers)
    for (auto& [what, play] : tier) {
      if (tried.size() >= mostTries) return false;
      if (!tried.insert(what).second) continue;  // each tried once, moved or not
      const QString before = h.TableText();
      const Counters counters = Read(h.Game());
      play();
      EXPECT_EQ(TableProblems(h.Table(), decks, piles), "") << what;
      const Counters played = Read(h.Game());
      if (played.undo <= counters.undo) continue;  // nothing moved, or a card turned up
      SCOPED_TRACE(what);
      const QString after = h.TableText();
      // The cards may lie as they did only after a move the player made and sees counted
      // (a redeal that deals every column back as it lay).
      if (after == before) {
        EXPECT_GT(played.moves, counters.moves) << "an undo step for a move that changed nothing";
      }
      while (h.Game()->mUndo.size() > counters.undo) h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), before) << "undo";
      EXPECT_EQ(Read(h.Game()), counters) << "undo";
      EXPECT_EQ(TableProblems(h.Table(), decks, piles), "") << "undo";
      play();
      EXPECT_EQ(h.TableText(), after) << "the same move again";
      EXPECT_EQ(Read(h.Game()), played) << "the same move again";
      if (start) *start = {before, counters};
      return true;
    }
  return false;
}

// 2. Rebuilding the piles keeps their IDs and the position; undo takes a move back
// whole; a saved game comes back as it was, undo list included; restart returns to where
// the undo list begins: the deal, or in a game whose opening move completes the deal and
// cannot be undone, the position that move left.
void GameContractTest::RoundTrips() {
  // A patience can be lost from the deal on (no card can move): the round trips take the
  // first deal from this one on that offers a move, left as dealt.
  for (int k = 0; k < 10; ++k) {
    std::set<std::string> probe;
    if (PlayOneUndoableMove(*h, mDecks, mPiles, probe)) {
      while (!h->Game()->mUndo.empty()) h->Table().GameUndo();
      break;
    }
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h->NewGame(Game(), h->Game()->mGameNumber + 1));
  }
  const int32_t deal = h->Game()->mGameNumber;  // as dealt, untouched
  const QString dealt = h->TableText();
  const Counters atDeal = Read(h->Game());

  // The game's Initialize again, then every card back by its recorded pile and place.
  ASSERT_TRUE(h->Table().Restore());
  EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "") << "rebuilt";
  EXPECT_EQ(h->TableText(), dealt) << "rebuilt";

  std::set<std::string> tried;
  int moves = 0;
  std::pair<QString, Counters> start{dealt, atDeal};
  while (moves < 2 && PlayOneUndoableMove(*h, mDecks, mPiles, tried, moves == 0 ? &start : nullptr)) {
    ++moves;
    if (HasFatalFailure()) return;
  }
  ASSERT_GT(moves, 0) << "no click, drag, double click or automatic play moved anything after the deal";
  ASSERT_FALSE(h->Game()->mWon);
  ASSERT_TRUE(h->Table().Restore());
  EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "") << "rebuilt after moves";

  // Saved, then dealt again under another number: the saved game comes back instead.
  const QString played = h->TableText();
  const Counters counters = Read(h->Game());
  h->Table().SaveGame();
  h->Game()->mStarted = false;  // dealt again without counting a loss, which would end the copy
  ASSERT_TRUE(h->NewGame(Game(), deal + 1));
  EXPECT_EQ(h->Game()->mGameNumber, deal) << "the saved game was not loaded";
  EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "") << "reloaded";
  EXPECT_EQ(h->TableText(), played) << "reloaded";
  EXPECT_EQ(Read(h->Game()), counters) << "reloaded";

  h->Table().GameRestart();
  EXPECT_EQ(TableProblems(h->Table(), mDecks, mPiles), "") << "restarted";
  EXPECT_EQ(h->TableText(), start.first) << "restarted";
  EXPECT_EQ(Read(h->Game()), start.second) << "restarted";
}

// 3. Seeded random play: presses, drags, clicks and commands, the table checked after
// each.

// Every action redraws some or all of the table (about a fifth of a millisecond; a
// millisecond under the sanitizers), so the games share a budget of actions and the run
// stays within seconds as games register; no game gets fewer than 150, so each is still
// played a good while with the whole catalogue in. DECKLANE_CONTRACT_ACTIONS sets the
// count per game instead, for a longer hunt.
int ActionsPerGame() {
  constexpr int kBudget = 10000;
  const int games = std::max(1, static_cast<int>(RegisteredGameNames().size()));
  const int share = std::clamp(kBudget / games, 150, 250);
  return static_cast<int>(EnvNumber("DECKLANE_CONTRACT_ACTIONS", static_cast<uint32_t>(share)));
}

// FNV-1a: a seed of its own for each game, the same on every platform.
uint32_t Hash(const QString& text) {
  uint32_t h = 2166136261u;
  for (const QChar c : text) h = (h ^ c.unicode()) * 16777619u;
  return h;
}

class RandomPlay {
  // What the player sees of the game beside the cards: the redeals left and the stock
  // count in the status line.
  struct Shown {
    int redealsLeft = 0;
    QString stockText;
    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
      return os << "redeals left " << s.redealsLeft << ", stock text \"" << Str(s.stockText) << "\"";
    }
  };

 public:
  RandomPlay(TableHarness& h, const QString& game, uint32_t seed)
      : h(h), mGame(game), mSeed(seed), mRng(seed ^ Hash(game)) {}

  // Deals and plays `count` actions; stops at the first broken promise.
  void Run(int count) {
    mDeal = static_cast<int32_t>(1 + Below(999999));
    ASSERT_TRUE(h.NewGame(mGame, mDeal));
    mDecks = h.Game()->mGameDetails->mNumDecks;
    mPiles = h.Table().mStacks.size();
    for (mIndex = 0; mIndex < count; ++mIndex) {
      mCurrent.clear();
      const Shown before = Seen();
      const size_t steps = h.Game()->mUndo.size();
      mLowest = steps;
      const qsizetype logged = h.Window().mLog.size();
      mCurrent = Step();
      // The undo button goes off only when the list is empty: a game may empty it itself,
      // and what a step taken after that saw is not known.
      bool emptied = false;
      for (qsizetype k = logged; k < h.Window().mLog.size(); ++k)
        if (h.Window().mLog[k] == QLatin1String("undo:off")) emptied = true;
      if (emptied) mLowest = 0;
      Check(TableProblems(h.Table(), mDecks, mPiles) + CardsOffTheTable(h.Table()));
      if (mFailed) return;
      if (h.Game()->mWon) {
        mDeal = static_cast<int32_t>(1 + Below(999999));
        h.NewGame(mGame, mDeal);
        Check(TableProblems(h.Table(), mDecks, mPiles), "a new deal after the win");
        if (mFailed) return;
      }
      // A single new undo step was taken before this action changed anything the player
      // sees beside the cards; with several, which one saw what is not known.
      const size_t now = h.Game()->mUndo.size();
      const size_t kept = std::min(mLowest, now);
      mShownAt.resize(std::min(mShownAt.size(), kept));
      const bool one = !emptied && kept == steps && now == steps + 1;
      while (mShownAt.size() < now) mShownAt.push_back(one ? std::optional<Shown>(before) : std::nullopt);
      mLast.push_back(mCurrent);
      if (mLast.size() > 12) mLast.pop_front();
    }
  }

 private:
  Shown Seen() { return {h.Game()->GetNumRedealsLeft(), h.Window().mStockText}; }
  uint32_t Below(uint32_t n) { return n ? mRng() % n : 0; }
  bool Chance(int percent) { return Below(100) < static_cast<uint32_t>(percent); }

  StackClass* AnyPile() {
    return h.Table().mStacks.empty() ? nullptr
                                     : h.Table().mStacks[Below(static_cast<uint32_t>(h.Table().mStacks.size()))].get();
  }
  // A card of some pile: mostly a top card or a face-up one, sometimes any.
  CardClass* AnyCard() {
    std::vector<StackClass*> filled;
    for (auto& s : h.Table().mStacks)
      if (s->mBottomCard) filled.push_back(s.get());
    if (filled.empty()) return nullptr;
    const StackClass* pile = filled[Below(static_cast<uint32_t>(filled.size()))];
    const std::vector<CardClass*> cards = TableHarness::Cards(pile);
    std::vector<CardClass*> faceUp;
    for (CardClass* c : cards)
      if (c->mFace == kFaceUp) faceUp.push_back(c);
    const uint32_t kind = Below(10);
    if (kind < 4 || (kind < 8 && faceUp.empty())) return pile->mTopCard;
    if (kind < 8) return faceUp[Below(static_cast<uint32_t>(faceUp.size()))];
    return cards[Below(static_cast<uint32_t>(cards.size()))];
  }
  QPoint AnyPoint() {
    return {static_cast<int>(Below(static_cast<uint32_t>(h.Table().Width()))),
            static_cast<int>(Below(static_cast<uint32_t>(h.Table().Height())))};
  }
  static std::string Pile(const StackClass* s) { return "pile " + std::to_string(s ? s->mStackID : -1); }
  static std::string At(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }
  std::string Card(const CardClass* c) { return c ? Name(c) + " of " + Pile(c->GetStack()) : "no card"; }

  void Check(const std::string& problems, const std::string& about = {}) {
    if (problems.empty()) return;
    mFailed = true;
    std::string earlier;
    for (const std::string& a : mLast) earlier += "\n    " + a;
    ADD_FAILURE() << Str(mGame) << ", seed " << mSeed << ", deal " << mDeal << ", action #" << mIndex << " ("
                  << (mCurrent.empty() ? about : mCurrent + (about.empty() ? "" : ", " + about)) << "): " << problems
                  << "\n  the actions before it:" << earlier;
  }

  // A pile to drop the card on: mostly one where it could plausibly go (empty, or
  // topped by a face-up card a rank away), so that play gets somewhere; else any.
  StackClass* TargetFor(const CardClass* card) {
    std::vector<StackClass*> likely;
    for (auto& s : h.Table().mStacks) {
      const CardClass* top = s->mTopCard;
      if (s.get() != card->GetStack() && (!top || (top->mFace == kFaceUp && std::abs(top->mRank - card->mRank) == 1)))
        likely.push_back(s.get());
    }
    if (!likely.empty() && Chance(70)) return likely[Below(static_cast<uint32_t>(likely.size()))];
    return AnyPile();
  }

  // One action, mostly moves and a few commands; returns what it was.
  std::string Step() {
    const uint32_t roll = Below(1000);
    if (roll < 470) {  // a drag of a card onto a pile, or anywhere
      CardClass* card = AnyCard();
      if (!card) return "drag: no card";
      if (Chance(85)) {
        StackClass* target = TargetFor(card);
        const std::string what = "drag " + Card(card) + " to " + Pile(target);
        h.DragCard(card, target);
        return what;
      }
      const QPoint from = h.PointOnCard(card), to = AnyPoint();
      const std::string what = "drag " + Card(card) + " from " + At(from) + " to " + At(to);
      h.DragTo(from, to);
      return what;
    }
    if (roll < 700) {  // a click on a card or an empty pile
      CardClass* card = Chance(70) ? AnyCard() : nullptr;
      const StackClass* pile = card ? nullptr : AnyPile();
      const QPoint p = card ? h.PointOnCard(card) : h.PointOnPile(pile);
      const std::string what = "click " + (card ? Card(card) : Pile(pile)) + " at " + At(p);
      h.Click(p);
      return what;
    }
    if (roll < 790) {
      CardClass* card = AnyCard();
      const QPoint p = card ? h.PointOnCard(card) : AnyPoint();
      const std::string what = "double click " + Card(card) + " at " + At(p);
      h.DoubleClick(p);
      return what;
    }
    if (roll < 805) {
      CardClass* card = AnyCard();
      const QPoint p = card ? h.PointOnCard(card) : AnyPoint();
      const std::string what = "right click " + Card(card) + " at " + At(p);
      h.RightClick(p);
      return what;
    }
    if (roll < 820) {  // a press let go where it began, maybe with a command (a key) between
      CardClass* card = AnyCard();
      const QPoint p = card ? h.PointOnCard(card) : AnyPoint();
      static const char* const kBetween[] = {"", ", undo", ", automatic play"};
      const uint32_t between = Below(3);
      const std::string what = "lift " + Card(card) + kBetween[between] + " and put it back";
      h.Press(p);
      h.Drag(p + QPoint(6, 9));
      if (between == 1) {
        h.Table().GameUndo();
        mLowest = std::min(mLowest, h.Game()->mUndo.size());
      }
      if (between == 2) h.Table().GameAutoPlay();
      h.Release(p);
      return what;
    }
    if (roll < 827) {
      const QPoint p = AnyPoint();
      h.Move(p);
      return "hover at " + At(p);
    }
    if (roll < 890) {
      h.Table().GameAutoPlay();
      return "automatic play";
    }
    if (roll < 920) return Undo();
    if (roll < 926) return Restart();
    if (roll < 938) {
      const int size = 1 + static_cast<int>(Below(3));
      const QString before = h.TableText();
      h.Table().ChangeCardSize(size);
      Check(h.TableText() == before ? "" : "the position changed", "card size " + std::to_string(size));
      return "card size " + std::to_string(size);
    }
    if (roll < 950) {
      const int width = 520 + static_cast<int>(Below(261)), height = 400 + static_cast<int>(Below(161));
      const QString before = h.TableText();
      h.Table().Event_Resize(width, height);
      Check(h.TableText() == before ? "" : "the position changed", "table resized");
      return "table resized to " + std::to_string(width) + "x" + std::to_string(height);
    }
    if (roll < 962) {
      const QString before = h.TableText();
      const bool rebuilt = h.Table().Restore();
      Check(rebuilt && h.TableText() == before ? "" : "the position changed", "rebuilt");
      return "rebuild the piles";
    }
    if (roll < 972) {
      const bool on = !h.Prefs().GetAlwaysAutoPlay();
      h.Prefs().SetAlwaysAutoPlay(on);
      return on ? "automatic play after every move on" : "automatic play after every move off";
    }
    if (roll < 996) return SaveAndReload();
    mDeal = static_cast<int32_t>(1 + Below(999999));
    h.NewGame(mGame, mDeal);
    return "new deal " + std::to_string(mDeal);
  }

  // Undo puts back the newest snapshot: its cards, score, moves and extra data, and what
  // the player saw before the move.
  std::string Undo() {
    GameClass* game = h.Game();
    if (game->mUndo.empty()) {
      const QString before = h.TableText();
      h.Table().GameUndo();
      Check(h.TableText() == before ? "" : "the position changed", "undo with nothing to undo");
      return "undo (nothing to undo)";
    }
    const UndoSnapshot expected = game->mUndo.back();
    const size_t entries = game->mUndo.size();
    const std::optional<Shown> shown = mShownAt.size() == entries ? mShownAt.back() : std::nullopt;
    h.Table().GameUndo();
    mLowest = std::min(mLowest, h.Game()->mUndo.size());
    ExpectSnapshot(expected, shown, entries - 1, "undo");
    return "undo";
  }

  // Restart puts back the oldest snapshot and empties the undo list.
  std::string Restart() {
    GameClass* game = h.Game();
    if (game->mUndo.empty()) {
      const QString before = h.TableText();
      h.Table().GameRestart();
      Check(h.TableText() == before ? "" : "the position changed", "restart with nothing to undo");
      return "restart (nothing to undo)";
    }
    const UndoSnapshot expected = game->mUndo.front();
    const std::optional<Shown> shown = mShownAt.size() == game->mUndo.size() ? mShownAt.front() : std::nullopt;
    h.Table().GameRestart();
    mLowest = 0;
    ExpectSnapshot(expected, shown, 0, "restart");
    return "restart";
  }

  void ExpectSnapshot(const UndoSnapshot& expected, const std::optional<Shown>& shown, size_t entries,
                      const std::string& about) {
    GameClass* game = h.Game();
    std::ostringstream out;
    if (shown && !(Seen() == *shown)) out << Seen() << " instead of " << *shown << ";";
    if (Position(h.Table().GetUndoDeck()) != Position(expected.deck)) out << "the cards are not where they were";
    if (game->mScore->GetScore() != expected.score)
      out << " score " << game->mScore->GetScore() << " instead of " << expected.score;
    if (game->mMoves->GetMoves() != expected.moves)
      out << " moves " << game->mMoves->GetMoves() << " instead of " << expected.moves;
    if (game->mExtraData != expected.extraData)
      out << " extra data " << game->mExtraData << " instead of " << expected.extraData;
    if (game->mUndo.size() != entries) out << " " << game->mUndo.size() << " undo steps left, not " << entries;
    Check(out.str(), about);
  }

  // Saved, then dealt again: the same game comes back, counters and undo list with it.
  std::string SaveAndReload() {
    const QString before = h.TableText();
    const Counters counters = Read(h.Game());
    const Shown shown = Seen();
    const int32_t deal = h.Game()->mGameNumber;
    h.Table().SaveGame();
    h.Game()->mStarted = false;  // dealt again without counting a loss, which would end the copy
    h.NewGame(mGame, deal + 1);
    std::ostringstream out;
    if (h.Game()->mGameNumber != deal) out << "deal " << h.Game()->mGameNumber << " came back, not " << deal;
    if (h.TableText() != before) out << " the cards are not where they were";
    if (!(Read(h.Game()) == counters)) out << " " << Read(h.Game()) << " instead of " << counters;
    if (!(Seen() == shown)) out << " " << Seen() << " instead of " << shown;
    Check(out.str(), "save and reload");
    return "save and reload";
  }

  TableHarness& h;
  QString mGame;
  uint32_t mSeed;
  std::mt19937 mRng;
  int mDecks = 0;
  size_t mPiles = 0;
  int32_t mDeal = 0;
  int mIndex = 0;
  bool mFailed = false;
  std::string mCurrent;
  std::deque<std::string> mLast;
  // Beside each undo step of the game, what the player saw before the move it undoes;
  // and the fewest steps the game had during the current action.
  std::vector<std::optional<Shown>> mShownAt;
  size_t mLowest = 0;
};

TEST_P(GameContractTest, KeepsTheTableContract) {
  {
    SCOPED_TRACE("the deal");
    Deal();
    if (HasFatalFailure()) return;
  }
  {
    SCOPED_TRACE("rebuild, undo, save and reload, restart");
    RoundTrips();
  }
  RandomPlay play(*h, Game(), EnvNumber("DECKLANE_CONTRACT_SEED", 1));
  play.Run(ActionsPerGame());
}

INSTANTIATE_TEST_SUITE_P(Registered, GameContractTest, ::testing::ValuesIn(RegisteredGameNames()), TestName);

}  // namespace
