#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <QStringList>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameTimerClass.h"
#include "engine/TableClass.h"
#include "storage/Stat.h"
#include "tests/harness/TableHarness.h"

// Positions and checks shared by the fan, Yukon, Beleaguered Castle and Baker's Dozen
// tests (positions are laid out with TableHarness::Arrange).
namespace arrange {

// A whole suit from the Ace up to `last`, "AS 2S ... `last`S".
inline QString UpFromAce(QChar suit, int last = 13) {
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int r = 1; r <= last; ++r) names << QString::fromLatin1(ranks[r]) + suit;
  return names.join(QLatin1Char(' '));
}

inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// The order in which a deal number's shuffle gives out the cards.
inline QStringList DrawOrder(int decks, int32_t deal) {
  DeckClass deck(decks, 1);
  deck.Shuffle(deal);
  QStringList names;
  while (CardClass* card = deck.DrawCard()) {
    card->mFace = kFaceUp;  // named without the brackets of a face-down card
    names << TableHarness::CardName(card);
  }
  return names;
}

// A new deal as the player first sees it: the game's name and rules text, each pile by
// stack ID holding its text of `piles` (bottom card first), the deck dealt out, and no
// move, nothing to undo and the clock not running.
inline void ExpectFreshDeal(TableHarness& h, const QString& name, const std::vector<QStringList>& piles) {
  GameClass* game = h.Game();
  EXPECT_EQ(game->mName, name);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  ASSERT_EQ(h.Table().mStacks.size(), piles.size());
  for (size_t id = 0; id < piles.size(); ++id)
    EXPECT_EQ(TableHarness::PileText(h.Pile(static_cast<int>(id))), piles[id].join(QLatin1Char(' '))) << id;
  EXPECT_LT(h.Table().mDeck->mTopCardIndex, 0);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_FALSE(game->mTimer->IsRunning());
}

// Double click and automatic play sending top cards up: `foundation` holds the Ace of
// spades and the first three of `piles` hold "9D 2S", "3S" and "8C 4S" (every other card
// face down on `rest`). A double click on a covered card sends its pile's top card; one
// where nothing goes up changes nothing; one automatic run plays the chain, from the
// first pile again after each card. Each action that moves cards is one undo entry and
// earns `points` a card; the clock runs; two undos bring the position back.
inline void ExpectTopCardsSentUp(TableHarness& h, StackClass* foundation, const std::vector<StackClass*>& piles,
                                 StackClass* rest, int points) {
  GameClass* game = h.Game();
  TableHarness::Arrange({{foundation, "AS"}, {piles[0], "9D 2S"}, {piles[1], "3S"}, {piles[2], "8C 4S"}}, rest);
  const QString arranged = h.TableText();
  const int score = game->mScore->GetScore();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* foundation;  // afterwards
    int moves;
    size_t undo;
  };
  const Step steps[] = {
      {"a double click on a covered card sends the pile's top card",
       [&] { h.DoubleClick(h.PointOnCard(piles[0]->mBottomCard)); }, "AS 2S", 1, 1},
      {"a double click where no card goes up",
       [&] {
         h.DoubleClick(h.PointOnPile(piles[0]));
         h.DoubleClick(h.PointOnPile(foundation));
       },
       "AS 2S", 1, 1},
      {"one automatic run plays the chain, from the first pile again after each card",
       [&] { h.Table().GameAutoPlay(); }, "AS 2S 3S 4S", 3, 2},
      {"automatic play with nothing to play", [&] { h.Table().GameAutoPlay(); }, "AS 2S 3S 4S", 3, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(TableHarness::PileText(foundation), step.foundation);
    EXPECT_EQ(game->mMoves->GetMoves(), step.moves);
    EXPECT_EQ(game->mScore->GetScore() - score, step.moves * points);
    EXPECT_EQ(game->mUndo.size(), step.undo);
  }
  EXPECT_TRUE(game->mTimer->IsRunning());
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);
  EXPECT_EQ(game->mScore->GetScore(), score);
}

// One drop rule case: the lowest face-up card of `origin`, with the cards on it, dragged
// onto `target`. Taken, it is one move (scoring `points` on a foundation) that one undo
// takes back (`whenTaken` looks at the position before that); refused, nothing changes.
inline void ExpectDrop(TableHarness& h, StackClass* origin, StackClass* target, bool taken, int points,
                       bool onFoundation, const std::function<void()>& whenTaken = {}) {
  GameClass* game = h.Game();
  const QString before = h.TableText();
  const int score = game->mScore->GetScore();
  CardClass* moving = origin->mTopCard;
  for (CardClass* c = origin->mBottomCard; c; c = c->mNextCard)
    if (c->mFace == kFaceUp) {
      moving = c;
      break;
    }
  h.DragCard(moving, target);
  EXPECT_EQ(moving->GetStack(), taken ? target : origin);
  EXPECT_EQ(game->mMoves->GetMoves(), taken ? 1 : 0);
  EXPECT_EQ(game->mUndo.size(), taken ? 1u : 0u);
  EXPECT_EQ(game->mScore->GetScore() - score, taken && onFoundation ? points : 0);
  if (!taken) {
    EXPECT_EQ(h.TableText(), before);
    return;
  }
  if (whenTaken) whenTaken();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mScore->GetScore(), score);
}

// One case of a game's table of drop rules: the card laid out as `moving` (with the cards
// on it) dragged onto a pile holding `onPile`; `onto` names that pile in the test's own
// letters. Whether the pile takes it.
struct Drop {
  char onto;
  const char* onPile;
  const char* moving;
  bool taken;
};
struct GameDrops {
  const char* game;
  std::vector<Drop> drops;
};

// What a game left in mid-play shows when it is started again in a new session.
struct Saved {
  QString position;
  int moves = 0;
  int extra = 0;
};

// Plays `name` (deal `deal`) with `play` in a session whose games are always saved, then
// leaves it for `other`; returns the position it was left in.
inline Saved PlayAndLeave(const QString& prefs, const QString& name, int32_t deal, const QString& other,
                          const std::function<void(TableHarness&)>& play) {
  TableHarness h(800, 600, prefs);
  h.Prefs().SetSaveGames(0);
  Saved saved;
  if (!h.NewGame(name, deal)) return saved;
  play(h);
  saved = {h.TableText(), h.Game()->mMoves->GetMoves(), h.Game()->mExtraData};
  h.NewGame(other, 1);
  return saved;
}

// Starting the game again with another deal number brings the saved game back.
inline void ExpectResumed(TableHarness& h, const QString& name, int32_t deal, const Saved& saved) {
  ASSERT_TRUE(h.NewGame(name, deal + 1));
  EXPECT_EQ(h.Game()->mGameNumber, deal);
  EXPECT_EQ(h.TableText(), saved.position);
  EXPECT_EQ(h.Game()->mMoves->GetMoves(), saved.moves);
  EXPECT_EQ(h.Game()->mExtraData, saved.extra);
}

// How the last card of a game goes up.
enum class Finish { Drag, DoubleClick, AutoPlay };

// One case of a game's table of wins: the foundations' texts, by number, and how the last
// card goes up onto the foundation numbered `onto`.
struct WinCase {
  const char* game;
  std::vector<QString> foundations;
  size_t onto;
  Finish how;
  const char* last = "KS";  // the last card, where a game's tests name it
};

// A position one card short of the win: each foundation holds its text of `texts`, `last` lies
// alone on `from`, and no card is left over. The card then goes up to `onto` as `how` says.
inline void PlayLastCardUp(TableHarness& h, const std::vector<StackClass*>& foundations, const std::vector<QString>& texts,
                           StackClass* from, const QString& last, StackClass* onto, Finish how) {
  std::vector<std::pair<StackClass*, QString>> piles;
  for (size_t k = 0; k < texts.size() && k < foundations.size(); ++k) piles.push_back({foundations[k], texts[k]});
  piles.push_back({from, last});
  TableHarness::Arrange(piles, nullptr);
  switch (how) {
    case Finish::Drag: h.DragCard(from->mTopCard, onto); break;
    case Finish::DoubleClick: h.DoubleClick(h.PointOnPile(from)); break;
    case Finish::AutoPlay: h.Table().GameAutoPlay(); break;
  }
}

// The game has just been won: congratulated once, deaf to further clicks at `p` and to
// automatic play, and counted as one game won in its statistics.
inline void ExpectWonOnce(TableHarness& h, const QString& name, QPoint p) {
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won ") + name + QStringLiteral("!")});
  h.DoubleClick(p);
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.DialogMessages().size(), 1);
  ASSERT_TRUE(h.NewGame(name, 0));
  const StatClass stats = h.Database().GetStats(name);
  EXPECT_EQ(stats.mWins, 1);
  EXPECT_EQ(stats.mTotal, 1);
}

}  // namespace arrange
