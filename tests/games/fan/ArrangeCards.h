#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <QStringList>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "storage/Stat.h"
#include "tests/harness/TableHarness.h"

// Positions and checks shared by the fan, Yukon and Beleaguered Castle tests (positions
// are laid out with TableHarness::Arrange).
namespace arrange {

// A whole suit from the Ace up to `last`, "AS 2S ... `last`S".
inline QString UpFromAce(QChar suit, int last = 13) {
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int r = 1; r <= last; ++r) names << QString::fromLatin1(ranks[r]) + suit;
  return names.join(QLatin1Char(' '));
}

inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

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
