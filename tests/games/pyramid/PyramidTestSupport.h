#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <set>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/PlaceholderClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "tests/harness/TableHarness.h"

// Position building for the Pyramid family's tests: cards are moved between piles
// directly, then the moves under test are played through the table.
namespace pyramid_test {

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }
inline int PlaceholderKind(const StackClass* pile) { return pile->mPlaceholder ? pile->mPlaceholder->mPlaceholder : -1; }

// Moves this one card (not those lying on it) onto the pile with the given face.
inline void PutOn(StackClass* pile, CardClass* card, int face = kFaceUp) {
  StackClass* from = card->GetStack();
  CardClass* above = card->mNextCard;
  if (from) from->RemoveCard(card);
  card->mNextCard = nullptr;
  if (from && above) from->AddCard(above);
  card->mFace = face;
  pile->AddCard(card);
}

// A table with one game dealt on it. Put() takes the named cards ("QH 10S", "[KC]" face
// down) from wherever they lie, never a card an earlier Put of the same deal placed.
template <class Game>
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* name, int width = 700, int height = 500)
      : mName(QString::fromUtf8(name)), h(width, height) {}

  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    mPlaced.clear();
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<Game>();
    ASSERT_NE(game, nullptr);
  }
  CardClass* Find(QString name) {
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    DeckClass& deck = *h.Table().mDeck;
    for (int i = 0; i < deck.Count(); ++i) {
      CardClass* card = deck.Card(i);
      QString n = TableHarness::CardName(card);
      n.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
      if (n == name && !mPlaced.count(card)) return card;
    }
    return nullptr;
  }
  void Put(StackClass* pile, const char* names) {
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      CardClass* card = Find(name);
      ASSERT_NE(card, nullptr) << name.toStdString();
      PutOn(pile, card, name.startsWith(QLatin1Char('[')) ? kFaceDown : kFaceUp);
      mPlaced.insert(card);
    }
  }
  // Every card of the piles onto `dump`, face down.
  void Clear(std::initializer_list<StackClass*> piles, StackClass* dump) {
    for (StackClass* pile : piles)
      while (CardClass* top = pile->mTopCard) PutOn(dump, top, kFaceDown);
  }
  // Every card but those of `kept` onto the pile, face up.
  void PutAllBut(StackClass* pile, std::initializer_list<const StackClass*> kept) {
    DeckClass& deck = *h.Table().mDeck;
    for (int i = 0; i < deck.Count(); ++i) {
      CardClass* card = deck.Card(i);
      bool keep = false;
      for (const StackClass* k : kept) keep = keep || card->GetStack() == k;
      if (!keep && card->GetStack() != pile) PutOn(pile, card, kFaceUp);
    }
  }
  // A point on the upper edge of the pile's card, which no pile of a lower row hides.
  static QPoint UpperEdge(const StackClass* pile) { return QPoint(pile->mPosX + 10, pile->mPosY + 2); }
  int Wins() { return h.Database().GetStats(mName).mWins; }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }

  QString mName;
  std::set<const CardClass*> mPlaced;
  TableHarness h;
  Game* game = nullptr;
};

// Pyramid and Ziggurat: piles named "t23" (tableau23), "w1", "w2", "stock", "discard".
template <class Game>
class ThirteensTest : public GameTest<Game> {
 protected:
  using GameTest<Game>::GameTest;
  using GameTest<Game>::game;
  using GameTest<Game>::h;

  StackClass* P(const QString& name) const {
    if (name.startsWith(QLatin1Char('t'))) return game->Tableau(name.mid(1).toInt());
    if (name == QLatin1String("w1")) return game->wastepile1;
    if (name == QLatin1String("w2")) return game->wastepile2;
    if (name == QLatin1String("stock")) return game->stock;
    if (name == QLatin1String("discard")) return game->discard;
    return nullptr;
  }
  // "t3= t22=JH w2=8D 5C": each pile named with '=' is emptied onto the stock, then gets
  // the cards that follow it.
  void Arrange(const char* spec) {
    StackClass* pile = nullptr;
    for (const QString& token : QString::fromLatin1(spec).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      QString card = token;
      if (const qsizetype eq = token.indexOf(QLatin1Char('=')); eq >= 0) {
        pile = P(token.left(eq));
        ASSERT_NE(pile, nullptr) << token.toStdString();
        this->Clear({pile}, game->stock);
        card = token.mid(eq + 1);
      }
      if (!card.isEmpty()) this->Put(pile, card.toLatin1().constData());
    }
  }
  // Drags the card so that its top left corner is released at `at`, by way of a point
  // beside its start, so that a card dropped back on its own pile is dragged too.
  void DropAt(CardClass* card, QPoint at) {
    const QPoint from = h.PointOnCard(card);
    const QPoint to = from + at - QPoint(card->mPosX, card->mPosY);
    h.Press(from);
    h.Drag(from + QPoint(0, 20));
    h.Drag(to);
    h.Release(to);
  }
  // Drags the pile's top card onto the other pile's place.
  void DragOnto(const char* from, const char* to) {
    DropAt(P(QString::fromLatin1(from))->mTopCard, Corner(P(QString::fromLatin1(to))));
  }
  static QPoint Corner(const StackClass* pile) { return QPoint(pile->mPosX, pile->mPosY); }
};

}  // namespace pyramid_test
