#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "tests/harness/TableHarness.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Position building for the Canfield family's tests: cards are moved between piles
// directly, so a test can reach a position the deal would take long to give.
namespace canfield_test {

// The card of that rank and suit; `copy` picks among the decks.
inline CardClass* FindCard(TableHarness& h, int rank, int suit, int copy = 0) {
  DeckClass& deck = *h.Table().mDeck;
  for (int i = 0; i < deck.Count(); ++i) {
    CardClass* card = deck.Card(i);
    if (card->mRank == rank && card->mSuit == suit && copy-- == 0) return card;
  }
  return nullptr;
}

// Moves this one card (not those lying on it) onto the pile with the given face.
inline void PutOn(StackClass* pile, CardClass* card, int face = kFaceUp) { TableHarness::PutOn(pile, card, face); }

// Puts the named cards on the pile in order ("[KC]" face down), leaving every other card
// where it lies (TableHarness::Arrange lays out the whole table). Each name takes the first
// copy not already on the pile, preferring one not in `kept` (with two decks, a card put
// once is then not taken again); the cards put are added to `kept`.
inline void Arrange(TableHarness& h, StackClass* pile, const QString& names, std::set<const CardClass*>* kept = nullptr) {
  for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    int rank = 0, suit = 0, face = kFaceUp;
    if (!TableHarness::ParseCard(name, rank, suit, face)) continue;
    CardClass* card = nullptr;
    for (bool anyCopy : {false, true}) {
      for (int copy = 0; (card = FindCard(h, rank, suit, copy)); ++copy)
        if (card->GetStack() != pile && (anyCopy || !kept || !kept->count(card))) break;
      if (card) break;
    }
    if (!card) continue;
    PutOn(pile, card, face);
    if (kept) kept->insert(card);
  }
}

// Moves every card of the piles onto `dump`, face down.
inline void Clear(std::initializer_list<StackClass*> piles, StackClass* dump) {
  for (StackClass* pile : piles)
    while (CardClass* top = pile->mTopCard) PutOn(dump, top, kFaceDown);
}

inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// A table with one game of the family dealt on it; Deal starts another without asking.
template <class Game>
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* name) : mName(QString::fromUtf8(name)) {}
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    mKept.clear();
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<Game>();
    ASSERT_NE(game, nullptr);
  }
  // Puts the named cards on the pile; with two decks a card put once is not taken again.
  void Put(StackClass* pile, const char* names) { Arrange(h, pile, QString::fromLatin1(names), &mKept); }
  // Cards of the pile that later Puts must leave where they are.
  void Keep(const StackClass* pile) {
    for (const CardClass* c : TableHarness::Cards(pile)) mKept.insert(c);
  }
  // Every tableau pile emptied onto the stock, then the first two given t1 and t2 and the
  // others one card each of `fillers` (cards that fit nowhere).
  void SetTableau(const char* t1, const char* t2, std::initializer_list<const char*> fillers) {
    for (StackClass* pile : game->Tableau()) Clear({pile}, game->Stock());
    Put(game->Tableau()[0], t1);
    Put(game->Tableau()[1], t2);
    size_t k = 2;
    for (const char* filler : fillers) Put(game->Tableau()[k++], filler);
  }
  // Drags the top card of `from` onto `to`; whether `to` took it.
  bool MovesTopCard(StackClass* from, StackClass* to) {
    CardClass* moving = from->mTopCard;
    h.DragCard(moving, to);
    return moving && to->mTopCard == moving;
  }
  // The stock's cards laid on the waste pile as they are, without a move.
  void DealStockOut() {
    while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  }
  static QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
  // Whether a press on the card and a small drag lift it (the lowest card lifted), put back.
  const CardClass* Lifted(const CardClass* card) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    h.Drag(at + QPoint(2, 2));
    const CardClass* bottom = h.Table().mDragStack ? h.Table().mDragStack->mBottomCard : nullptr;
    h.Release(at + QPoint(2, 2));
    return bottom;
  }
  int Stats() { return h.Database().GetStats(mName).mWins; }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* Reserve() const { return game->Reserves()[0]; }
  // The whole table laid out anew: the named piles, every other card face down on the stock.
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles) { TableHarness::Arrange(piles, game->Stock()); }
  // The stock dealt out by presses, as a player would.
  void PressStockUntilEmpty() {
    while (!game->Stock()->IsEmpty()) h.Click(h.PointOnPile(game->Stock()));
  }
  // The game saved and brought back as it was (TableHarness::ExpectSavedGameRestores).
  void SaveAndRestore() {
    h.ExpectSavedGameRestores();
    game = h.Game<Game>();
  }
  // The status line's text for the pile under the pointer.
  QString HelpShown(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }

  QString mName;
  std::set<const CardClass*> mKept;
  TableHarness h;
  Game* game = nullptr;
};

}  // namespace canfield_test
