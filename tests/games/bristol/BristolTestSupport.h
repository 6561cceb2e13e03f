#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameScoreClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace bristol_test {

// A table with one game of the family dealt on it; Deal starts another without asking.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* name) : mName(QString::fromUtf8(name)) {}
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  StackClass* R(int k) const { return game->Reserves()[static_cast<size_t>(k)]; }
  StackClass* W(int k) const { return game->PilesOf(PileRole::Waste)[static_cast<size_t>(k)]; }
  StackClass* Stock() const { return game->Stock(); }
  static QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t UndoSteps() const { return game->mUndo.size(); }
  int Wins() { return h.Database().GetStats(mName).mWins; }

  // The whole table laid out anew: the named piles, every other card face down on the
  // stock under the stock's own named cards; the stock's top card turned up where the
  // game plays it open.
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles, bool openStock = false) {
    const std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    const std::vector<CardClass*> named = TableHarness::Cards(Stock());
    for (CardClass* card : rest) TableHarness::PutOn(Stock(), card, kFaceDown);
    for (CardClass* card : named) TableHarness::PutOn(Stock(), card, card->mFace);
    if (openStock && Stock()->mTopCard) Stock()->mTopCard->mFace = kFaceUp;
    h.Table().Draw(true);
  }
  // Drags `card` (with what lies on it) onto `to`; whether it landed there.
  bool Lands(CardClass* card, StackClass* to) {
    h.DragCard(card, to);
    return card && card->GetStack() == to;
  }
  bool LandsTop(StackClass* from, StackClass* to) { return Lands(from->mTopCard, to); }
  void DoubleClick(const StackClass* pile) { h.DoubleClick(h.PointOnPile(pile)); }
  QString HelpShown(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }
  void SaveAndRestore() {
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
  }
  // The eight foundations of two packs full, two of each suit (clubs, diamonds, hearts,
  // spades), each from the base rank `ranks` begins with, the last card of the last one
  // left out.
  std::vector<std::pair<StackClass*, QString>> HomeButOne(const QStringList& ranks) const {
    std::vector<std::pair<StackClass*, QString>> piles;
    const char* suits[] = {"C", "C", "D", "D", "H", "H", "S", "S"};
    for (int k = 0; k < 8; ++k) {
      QStringList cards;
      for (const QString& rank : ranks) cards << rank + QString::fromLatin1(suits[k]);
      if (k == 7) cards.removeLast();
      piles.emplace_back(F(k), cards.join(QLatin1Char(' ')));
    }
    return piles;
  }
  // Every pile's top-left corner, by stack ID.
  QString Corners() const { return h.PileCorners(); }

  QString mName;
  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace bristol_test
