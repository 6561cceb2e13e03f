#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Position building for the Pyramid family's tests: cards are moved between piles
// directly, then the moves under test are played through the table.
namespace pyramid_test {

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// Moves this one card (not those lying on it) onto the pile with the given face.
inline void PutOn(StackClass* pile, CardClass* card, int face = kFaceUp) { TableHarness::PutOn(pile, card, face); }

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
  // The first copy of the named card that no Put of this deal placed, and its face.
  CardClass* Find(const QString& name, int& face) {
    int rank = 0, suit = 0;
    if (!TableHarness::ParseCard(name, rank, suit, face)) return nullptr;
    DeckClass& deck = *h.Table().mDeck;
    for (int i = 0; i < deck.Count(); ++i) {
      CardClass* card = deck.Card(i);
      if (card->mRank == rank && card->mSuit == suit && !mPlaced.count(card)) return card;
    }
    return nullptr;
  }
  void Put(StackClass* pile, const char* names) {
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int face = kFaceUp;
      CardClass* card = Find(name, face);
      ASSERT_NE(card, nullptr) << name.toStdString();
      PutOn(pile, card, face);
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
  // Tableau pile n, counted from 1, or null.
  StackClass* TableauPile(int n) const {
    const auto& tableau = game->Tableau();
    return n >= 1 && n <= static_cast<int>(tableau.size()) ? tableau[static_cast<size_t>(n - 1)] : nullptr;
  }
  // A point on the upper edge of the pile's card, which no pile of a lower row hides.
  static QPoint UpperEdge(const StackClass* pile) { return QPoint(pile->mPosX + 10, pile->mPosY + 2); }
  int Wins() { return h.Database().GetStats(mName).mWins; }
  // Automatic play only starts the clock; a double click and a contextual click at each
  // point move nothing.
  void ExpectNothingMovesByItself(std::initializer_list<QPoint> points) {
    h.Prefs().SetAlwaysAutoPlay(true);
    const QString before = h.TableText();
    game->mStarted = false;
    h.Table().GameAutoPlay();
    EXPECT_TRUE(game->mStarted);
    for (const QPoint at : points) {
      h.DoubleClick(at);
      h.RightClick(at);
    }
    EXPECT_EQ(h.TableText(), before);
    EXPECT_TRUE(game->mUndo.empty());
    EXPECT_EQ(Moves(), 0);
  }
  // What `play` leaves is saved, and comes back in place of a new deal as it was: the
  // cards, the stock text, the score, the moves and the undo steps.
  void ExpectSavedGameRestores(const std::function<void()>& play) {
    h.Prefs().SetShowGameLoadedMessage(false);
    play();
    ASSERT_FALSE(game->mUndo.empty());
    const QString position = h.TableText();
    const QString stock = h.Window().mStockText;
    const int score = Score(), moves = Moves();
    const size_t steps = game->mUndo.size();
    h.Table().SaveGame();
    h.Window().mStockText.clear();
    Deal(9);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(h.Window().mStockText, stock);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(game->mUndo.size(), steps);
  }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }

  QString mName;
  std::set<const CardClass*> mPlaced;
  TableHarness h;
  Game* game = nullptr;
};

// The games with a discard pile: piles named "t23" (tableau23), "w1", "w2" (waste
// piles), "h1", "h2" (holders), "r3" (reserve3), "stock", "discard", "builder", where
// the game has them.
template <class Game>
class PairsTest : public GameTest<Game> {
 protected:
  using GameTest<Game>::GameTest;
  using GameTest<Game>::game;
  using GameTest<Game>::h;

  StackClass* P(const QString& name) const {
    if (name.startsWith(QLatin1Char('t'))) return this->TableauPile(name.mid(1).toInt());
    if (name.startsWith(QLatin1Char('r'))) {
      const int n = name.mid(1).toInt();
      const auto& reserves = game->Reserves();
      return n >= 1 && n <= static_cast<int>(reserves.size()) ? reserves[static_cast<size_t>(n - 1)] : nullptr;
    }
    if constexpr (requires { game->Wastes(); }) {
      if (name == QLatin1String("w1")) return game->Wastes()[0];
      if (name == QLatin1String("w2")) return game->Wastes()[1];
    }
    if constexpr (requires { game->Holders(); }) {
      if (name == QLatin1String("h1")) return game->Holders()[0];
      if (name == QLatin1String("h2")) return game->Holders()[1];
    }
    if constexpr (requires { game->Builder(); }) {
      if (name == QLatin1String("builder")) return game->Builder();
    }
    if (name == QLatin1String("stock")) return game->Stock();
    if (name == QLatin1String("discard")) return game->Discard();
    return nullptr;
  }
  // Where cleared cards go: the stock, else the last tableau pile, which such a game's
  // tests then leave alone.
  StackClass* Spare() const { return game->Stock() ? game->Stock() : game->Tableau().back(); }
  // "t3= t22=JH w2=8D 5C": each pile named with '=' is emptied onto the spare pile, then
  // gets the cards that follow it.
  void Arrange(const char* layout) {
    StackClass* pile = nullptr;
    for (const QString& token : QString::fromLatin1(layout).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      QString card = token;
      if (const qsizetype eq = token.indexOf(QLatin1Char('=')); eq >= 0) {
        pile = P(token.left(eq));
        ASSERT_NE(pile, nullptr) << token.toStdString();
        this->Clear({pile}, Spare());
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

  // --- Procedures both games are tested by, each over a table of cases.
  struct Placed {
    int size, width;
    const char* pile;
    int x, y;
  };
  void ExpectLayout(std::initializer_list<Placed> cases) {
    for (const Placed& c : cases) {
      SCOPED_TRACE(std::string(c.pile) + " at size " + std::to_string(c.size) + ", width " + std::to_string(c.width));
      h.Table().Event_Resize(c.width, 500);
      h.Table().ChangeCardSize(c.size);
      EXPECT_EQ(Corner(P(QString::fromLatin1(c.pile))), QPoint(c.x, c.y));
    }
  }
  // A press on `pile`: a free King goes to the discard pile alone, as one move and one
  // snapshot that earn nothing ("discard"); another free card is picked up ("lift");
  // anything else does nothing. Undo takes the King back.
  struct Pressed {
    const char* arrange;
    const char* pile;
    const char* result;  // "discard", "lift" or "nothing"
  };
  void ExpectPresses(int deal, std::initializer_list<Pressed> cases) {
    for (const Pressed& c : cases) {
      SCOPED_TRACE(std::string(c.arrange) + ", press on " + c.pile);
      this->Deal(deal);
      Arrange(c.arrange);
      StackClass* pile = P(QString::fromLatin1(c.pile));
      CardClass* top = pile->mTopCard;
      const int discarded = Count(game->Discard());
      const int score = this->Score();
      const QString before = h.TableText();
      const QPoint at = top ? this->UpperEdge(pile) : h.PointOnPile(pile);
      h.Press(at);
      h.Drag(at - QPoint(2, 2));  // up and left, clear of every partner
      const bool lifted = h.Table().mDragStack && h.Table().mDragStack->mBottomCard == top;
      h.Release(at - QPoint(2, 2));
      const std::string result = c.result;
      EXPECT_EQ(lifted, result == "lift");
      if (result == "discard") {
        EXPECT_EQ(game->Discard()->mTopCard, top);
        EXPECT_EQ(Count(game->Discard()), discarded + 1);
        EXPECT_EQ(this->Moves(), 1);
        EXPECT_EQ(game->mUndo.size(), 1u);
        EXPECT_EQ(this->Score(), score);  // a King alone earns nothing
        h.Table().GameUndo();
      }
      EXPECT_EQ(h.TableText(), before);
    }
  }
  // A pair is one move and one snapshot, earns `pairScore` points, and lays the dragged
  // card on the discard pile first; undo puts both back. A refused drop leaves no trace.
  struct Drop {
    const char* arrange;
    const char* from;
    const char* to;
    bool paired;
  };
  void ExpectPairs(int deal, int pairScore, std::initializer_list<Drop> cases) {
    for (const Drop& c : cases) {
      SCOPED_TRACE(std::string(c.arrange) + ": " + c.from + " onto " + c.to);
      this->Deal(deal);
      Arrange(c.arrange);
      CardClass* moving = P(QString::fromLatin1(c.from))->mTopCard;
      const QString before = h.TableText();
      const int discarded = Count(game->Discard());
      const int score = this->Score();
      DragOnto(c.from, c.to);
      if (c.paired) {
        ASSERT_EQ(Count(game->Discard()), discarded + 2);
        EXPECT_EQ(TableHarness::Cards(game->Discard())[static_cast<size_t>(discarded)], moving);
        EXPECT_EQ(this->Moves(), 1);
        EXPECT_EQ(this->Score(), score + pairScore);
        EXPECT_EQ(game->mUndo.size(), 1u);
        h.Table().GameUndo();
        EXPECT_EQ(this->Score(), score);
      } else {
        EXPECT_TRUE(game->mUndo.empty());
      }
      EXPECT_EQ(h.TableText(), before);
    }
  }
  // The card of `from` released two thirds over `over` and one third over the pile to its
  // right; `discarded` is what the discard pile then holds.
  struct Overlap {
    const char* arrange;
    const char* from;
    const char* over;
    const char* discarded;
  };
  void ExpectOverlapDrops(int deal, std::initializer_list<Overlap> cases) {
    for (const Overlap& c : cases) {
      SCOPED_TRACE(c.arrange);
      this->Deal(deal);
      Arrange(c.arrange);
      const int third = h.Table().GetCardWidth() / 3;
      DropAt(P(QString::fromLatin1(c.from))->mTopCard, Corner(P(QString::fromLatin1(c.over))) + QPoint(third, 0));
      EXPECT_EQ(Text(game->Discard()), QString::fromLatin1(c.discarded));
    }
  }
  // Every other card discarded, the last removal (a drag of `from` onto `to`, or a press
  // on `from` when `to` is empty) wins, and the win is counted once.
  struct LastRemoval {
    const char* arrange;
    const char* from;
    const char* to;
  };
  void ExpectWinsOnce(int deal, std::initializer_list<LastRemoval> cases) {
    for (const LastRemoval& c : cases) {
      SCOPED_TRACE(c.arrange);
      this->Deal(deal);
      Arrange(c.arrange);
      StackClass* from = P(QString::fromLatin1(c.from));
      StackClass* to = P(QString::fromLatin1(c.to));
      this->PutAllBut(game->Discard(), {from, to});
      ASSERT_EQ(Count(game->Discard()), h.Table().mDeck->Count() - (to ? 2 : 1));
      const int wins = this->Wins();
      if (to)
        DragOnto(c.from, c.to);
      else
        h.Click(h.PointOnPile(from));
      EXPECT_TRUE(game->mWon);
      EXPECT_EQ(this->Wins(), wins + 1);
      EXPECT_EQ(h.DialogMessages().last(), QStringLiteral("You won ") + this->mName + QStringLiteral("!"));
      h.Click(h.PointOnPile(Spare()));
      EXPECT_EQ(this->Wins(), wins + 1);
    }
  }
};

}  // namespace pyramid_test
