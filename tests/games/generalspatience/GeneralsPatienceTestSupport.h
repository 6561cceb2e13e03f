#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A table with one game of the General's Patience family on it, its piles named as the
// rules name them (1-based), and positions laid out from text.
namespace gp_test {

// Thirteen foundation cards from the base rank up, King to Ace going on; the suit of
// each card is `even` at the base rank and every second rank after it, `odd` between.
inline QString Built(int base, char even, char odd) {
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList cards;
  for (int k = 0; k < 13; ++k) cards << QString::fromLatin1(kRanks[(base - 1 + k) % 13]) + QChar(k % 2 ? odd : even);
  return cards.join(QLatin1Char(' '));
}
// The same in one suit.
inline QString Built(int base, char suit) { return Built(base, suit, suit); }
// The cards without the last `short_`.
inline QString Built(const QString& cards13, int short_) {
  QStringList cards = cards13.split(QLatin1Char(' '));
  cards.erase(cards.end() - short_, cards.end());
  return cards.join(QLatin1Char(' '));
}

class FamilyTest : public ::testing::Test {
 protected:
  void Deal(const QString& name, int number) {
    if (h.Game()) h.Game()->mStarted = false;  // leave it without being asked
    ASSERT_TRUE(h.NewGame(name, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
    mName = name;
    mSeen = h.Dialogs().size();
  }

 public:
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k - 1)]; }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k - 1)]; }
  StackClass* R(int k = 1) const { return game->Reserves()[static_cast<size_t>(k - 1)]; }
  StackClass* W(int k = 1) const { return game->PilesOf(PileRole::Waste)[static_cast<size_t>(k - 1)]; }
  StackClass* S() const { return game->Stock(); }

 protected:

  // The named piles get their cards, every other card goes face down on the stock. A
  // tableau pile not named gets one card that fits nowhere in the tests (an empty one is
  // named with no cards).
  void Lay(std::vector<std::pair<StackClass*, QString>> piles) {
    static const char* const kFillers[] = {"JC", "JD", "JH", "JS", "QC", "QD", "QH", "QS", "KC"};
    size_t filler = 0;
    for (StackClass* pile : game->Tableau()) {
      bool named = false;
      for (const auto& [p, text] : piles) named = named || p == pile;
      if (!named) piles.emplace_back(pile, QString::fromLatin1(kFillers[filler++]));
    }
    TableHarness::Arrange(piles, S());
  }
  // The named piles get their cards, and nothing else: the stock and every other pile
  // are empty, the cards left over lie face up on the foundations not named, 13 to a
  // foundation while there are more.
  void LayAllBut(const std::vector<std::pair<StackClass*, QString>>& piles) {
    std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    std::vector<StackClass*> free;
    for (StackClass* f : game->Foundations())
      if (f->IsEmpty()) free.push_back(f);
    ASSERT_FALSE(free.empty());
    for (size_t k = 0; k < rest.size(); ++k) {
      StackClass* f = free[std::min(k / 13, free.size() - 1)];
      rest[k]->mFace = kFaceUp;
      f->AddCard(rest[k]);
    }
    h.Table().Draw(true);
  }

  // Drags the top card of `from` onto `to`; whether `to` took it.
  bool Moves(StackClass* from, StackClass* to) {
    CardClass* moving = from->mTopCard;
    h.DragCard(moving, to);
    return moving && to->mTopCard == moving;
  }
  void ClickStock() { h.Click(h.PointOnPile(S())); }
  static QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
  static int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }
  int Moves() const { return game->mMoves->GetMoves(); }
  int Score() const { return game->mScore->GetScore(); }
  size_t UndoSteps() const { return game->mUndo.size(); }
  // The messages shown since the deal or the last call.
  QStringList Said() {
    QStringList said;
    for (size_t k = mSeen; k < h.Dialogs().size(); ++k) said << h.Dialogs()[k].message;
    mSeen = h.Dialogs().size();
    return said;
  }
  int Wins() { return h.Database().GetStats(mName).mWins; }
  // The help text the status line shows for the pile under the pointer.
  QString Help(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }

  QString mName;
  size_t mSeen = 0;
  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace gp_test
