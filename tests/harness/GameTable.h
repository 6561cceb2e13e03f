#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// One game on the harness's table for the tests of a family built on PatienceGame: piles
// by role, a position laid out from text, and the moves under test played through the
// table's presses, drags and double clicks.
namespace game_test {

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// `count` cards of one suit ("S", "H", ...) from rank `from`, each a rank higher (or
// lower, with step -1; two higher, with step 2) than the one before, King and Ace next to
// each other: "9S 10S".
inline QString Sequence(const char* suit, int from, int count, int step = 1) {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int k = 0, rank = from; k < count; ++k, rank = ((rank - 1 + step) % 13 + 13) % 13 + 1)
    names << QString::fromLatin1(ranks[rank - 1]) + QString::fromLatin1(suit);
  return names.join(QLatin1Char(' '));
}

// A test name from a display name: its letters and digits.
inline std::string TestName(const char* name) {
  std::string id;
  for (const char* c = name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) id += *c;
  return id;
}

// A row of a game's pile table as the rules give it: `count` piles alike.
struct PileSpec {
  int count;
  const char* help;
  int placeholder;  // PlaceholderKind as a number
  int full;         // full count, 0 for none
  double fanY = 0;  // face-up fan downward
};
// A card the deal takes out of the deck by name, onto the pile with that stack ID.
struct NamedCard {
  int pile;
  int rank;
  int suit;
};

class GameTable;
// A card dragged onto a pile: its pile by role and number (T or F, from 1), what lies on
// it, and whether the drop is taken, for how many points.
struct DropCase {
  StackClass* (GameTable::*pile)(int) const;
  int n;
  const char* onIt;
  const char* card;
  bool fromWaste;  // or from the top of a tableau pile
  bool taken;
  int points;
};

class GameTable {
 public:
  // Deals a new game; the game in progress is dropped without a question.
  void Deal(const QString& name, int number = 1) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(name, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* Pile(int id) const { return h.Pile(id); }
  StackClass* T(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* F(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  StackClass* Stock() const { return game->Stock(); }
  StackClass* Waste() const { return game->Waste(); }

  // Lays out a position: the listed piles get their cards (bottom first, "[KC]" face
  // down), every other pile is emptied and the cards no pile names go face down onto the
  // stock.
  // `stockTop` names the stock's top cards, bottom first.
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles, const QString& stockTop = {}) {
    std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    std::vector<CardClass*> top;
    for (const QString& name : stockTop.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int rank = 0, suit = 0, face = 0;
      ASSERT_TRUE(TableHarness::ParseCard(name, rank, suit, face));
      auto it = std::find_if(rest.begin(), rest.end(), [&](const CardClass* c) { return c && c->mRank == rank && c->mSuit == suit; });
      ASSERT_NE(it, rest.end()) << name.toStdString();
      top.push_back(*it);
      *it = nullptr;
    }
    rest.insert(rest.end(), top.begin(), top.end());
    for (CardClass* card : rest)
      if (card) {
        card->mFace = kFaceDown;
        Stock()->AddCard(card);
      }
    gTable->Draw(true);
  }
  // Lays out a position as Lay does, every tableau pile not listed holding one card of
  // `fillers` in turn, cards that go nowhere in the test.
  void LayFilled(std::vector<std::pair<StackClass*, QString>> piles, const QStringList& fillers,
                 const QString& stockTop = {}) {
    size_t next = 0;
    for (StackClass* pile : game->Tableau())
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == pile; }))
        piles.push_back({pile, fillers.at(static_cast<qsizetype>(next++ % static_cast<size_t>(fillers.size())))});
    Lay(piles, stockTop);
  }
  // Empties the stock: its cards go face up under the pile's top card, out of play.
  void EmptyStockUnder(StackClass* pile) {
    CardClass* top = pile->mTopCard;
    while (Stock()->mTopCard) TableHarness::PutOn(pile, Stock()->mTopCard, kFaceUp);
    if (top) TableHarness::PutOn(pile, top, kFaceUp);
    gTable->Draw(true);
  }

  // Drags the top card of `from` onto `to`; whether `to` took it.
  bool Drags(StackClass* from, StackClass* to) {
    CardClass* card = from->mTopCard;
    h.DragCard(card, to);
    return card && to->mTopCard == card;
  }
  // Lifts the pile's top card, carries it away and lets it go where it was.
  void PutBack(const StackClass* pile) {
    const QPoint at = h.PointOnPile(pile);
    h.Press(at);
    h.Drag(at + QPoint(30, 30));
    h.Drag(at);
    h.Release(at);
  }
  // A press on the stock: on its top card, or on its corner once it is empty (a stock
  // with no picture has no other point).
  void ClickStock() {
    const StackClass* stock = Stock();
    h.Click(stock->IsEmpty() ? QPoint(stock->mPosX, stock->mPosY) : h.PointOnPile(stock));
  }
  void DoubleClick(const StackClass* pile) { h.DoubleClick(h.PointOnPile(pile)); }
  // The status line's pile part with the pointer over the pile.
  QString HelpOver(const StackClass* pile) {
    h.Move(QPoint(1, 499));
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }

  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  int Score() const { return h.Game()->mScore->GetScore(); }
  size_t Undos() const { return h.Game()->mUndo.size(); }
  int Wins() { return h.Database().GetStats(h.Game()->mName).mWins; }

  // The game has just been won, once: the congratulation shown and the win counted; the
  // table then passes the game nothing more.
  void ExpectWonOnce() {
    EXPECT_TRUE(h.Game()->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(h.NewMessages().filter(QStringLiteral("You won ")).size(), 1);
    const QString position = h.TableText();
    h.Table().GameAutoPlay();
    ClickStock();
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Wins(), 1);
  }

  // Every pile, in stack-ID order, is what the rows say: help text, empty picture, full
  // count and fan; and there are no other piles.
  void ExpectPiles(const std::vector<PileSpec>& rows) {
    const auto& stacks = h.Table().mStacks;
    size_t id = 0;
    for (const PileSpec& row : rows)
      for (int k = 0; k < row.count; ++k, ++id) {
        SCOPED_TRACE("pile " + std::to_string(id));
        ASSERT_LT(id, stacks.size());
        const StackClass* pile = stacks[id].get();
        EXPECT_EQ(pile->mStackID, static_cast<int>(id));
        EXPECT_EQ(pile->mHelpText, QString::fromUtf8(row.help));
        EXPECT_EQ(TableHarness::PlaceholderShown(pile), row.placeholder);
        EXPECT_EQ(pile->mFullNumCards, row.full);
        EXPECT_EQ(pile->mFaceUpDisplaceY, row.fanY);
      }
    EXPECT_EQ(stacks.size(), id);
  }

  // At the catalogue's card size every pile lies whole on the table of a new play window
  // (780 pixels wide), and beside the open rules sidebar (520) when the game says so.
  static void ExpectLiesOnTheTable(const QString& name, bool besideTheSidebar) {
    EXPECT_TRUE(LiesWholeOnATable(name, 780)) << "sidebar closed";
    EXPECT_EQ(LiesWholeOnATable(name, 520), besideTheSidebar) << "sidebar open";
  }
  // At the catalogue's card size every pile of the game lies on a table `width` pixels
  // wide and as high as the play window's, at least 5 pixels from its top and left
  // edges; whether it lies there whole.
  static bool LiesWholeOnATable(const QString& name, int width) {
    TableHarness table(width, 490);
    if (!table.NewGame(name, 1)) return false;
    const int cw = table.Table().GetCardWidth(), ch = table.Table().GetCardHeight();
    bool whole = true;
    for (const auto& pile : table.Table().mStacks) {
      EXPECT_GE(pile->mPosX, 5) << "pile " << pile->mStackID;
      EXPECT_GE(pile->mPosY, 5) << "pile " << pile->mStackID;
      // The pile's cards as they lie (a fan reaches further than one card).
      const RectClass r = pile->GetRectangle();
      whole = whole && pile->mPosX + cw <= width && pile->mPosY + ch <= 490 && r.mPosX + r.mWidth <= width &&
              r.mPosY + r.mHeight <= 490;
    }
    return whole;
  }

  // A new deal: every tableau pile holds one card, the stock `stock` cards (its count in
  // the status line), and nothing is counted yet.
  void ExpectFreshDeal(int stock, int decks) {
    for (const StackClass* pile : game->Tableau()) EXPECT_EQ(Count(pile), 1);
    EXPECT_EQ(Count(Stock()), stock);
    EXPECT_EQ(h.Window().mStockText, QString::number(stock));
    EXPECT_EQ(Score(), -52 * decks);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Undos(), 0u);
  }
  // Saved and asked for again, the game comes back as it was, the stock's count in the
  // status line too.
  void ExpectSavedGameComesBack() {
    const QString stock = h.Window().mStockText;
    h.Window().mStockText.clear();
    h.ExpectSavedGameRestores();
    EXPECT_EQ(h.Window().mStockText, stock);
  }

  // With the stock empty and cards on the waste pile, the empty stock takes the waste
  // pile back `redeals` times, face down in the order first dealt, each an undo step but
  // no move, the last taking the stock's redeal picture away (its help text, `stockHelp`
  // with the redeals left for %1, following); a press after that only says `refusal`,
  // and undoing back over the last redeal brings it and the picture back.
  void ExpectRedeals(int redeals, const QString& refusal, const QString& stockHelp) {
    const QString waste = Text(Waste());
    QStringList stock;
    for (const QString& card : waste.split(QLatin1Char(' '))) stock.prepend(QLatin1Char('[') + card + QLatin1Char(']'));
    const int cards = Count(Waste());
    ASSERT_TRUE(Stock()->IsEmpty());
    ASSERT_GT(cards, 0);
    for (int redeal = 1; redeal <= redeals; ++redeal) {
      SCOPED_TRACE("redeal " + std::to_string(redeal));
      const int moves = Moves();
      const size_t undos = Undos();
      ClickStock();
      EXPECT_EQ(Text(Stock()), stock.join(QLatin1Char(' ')));
      EXPECT_TRUE(Waste()->IsEmpty());
      EXPECT_EQ(h.Window().mStockText, QString::number(cards));
      EXPECT_EQ(Moves(), moves);
      EXPECT_EQ(Undos(), undos + 1);
      EXPECT_EQ(game->GetNumRedealsLeft(), redeals - redeal);
      EXPECT_EQ(HelpOver(Stock()), stockHelp.contains(QLatin1String("%1")) ? stockHelp.arg(redeals - redeal) : stockHelp);
      for (int k = 0; k < cards; ++k) ClickStock();
      EXPECT_EQ(Text(Waste()), waste);
      EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), redeal == redeals ? 18 : 17);
    }
    const QString position = h.TableText();
    const size_t undos = Undos();
    h.NewMessages();
    ClickStock();
    EXPECT_EQ(h.NewMessages(), QStringList{refusal});
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Undos(), undos);
    for (int k = 0; k <= cards; ++k) h.Table().GameUndo();
    EXPECT_EQ(game->GetNumRedealsLeft(), 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
    EXPECT_EQ(Text(Waste()), waste);
  }

  // Every pile's cards by name, faces left out.
  QStringList DealtNames() {
    QStringList names;
    for (const auto& pile : h.Table().mStacks) names << Text(pile.get()).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return names;
  }
  // The same as a deck of `decks` packs shuffled by the deal number deals it: the named
  // cards, then what `first` takes, then one card to each tableau pile, the rest to the
  // stock.
  QStringList DealFromDeck(int decks, int number, const std::vector<NamedCard>& named,
                           const std::function<void(DeckClass&, std::vector<QStringList>&)>& first = {}) {
    DeckClass deck(decks, 1);
    deck.Shuffle(number);
    std::vector<QStringList> piles(h.Table().mStacks.size());
    auto name = [](const CardClass* card) {
      CardClass copy(card->mRank, card->mSuit, 1);
      copy.mFace = kFaceUp;
      return TableHarness::CardName(&copy);
    };
    for (const NamedCard& n : named) piles[static_cast<size_t>(n.pile)] << name(deck.DrawCard(n.rank, n.suit));
    if (first) first(deck, piles);
    for (const StackClass* pile : game->Tableau()) piles[static_cast<size_t>(pile->mStackID)] << name(deck.DrawCard());
    while (CardClass* card = deck.DrawCard()) piles[static_cast<size_t>(Stock()->mStackID)] << name(card);
    QStringList texts;
    for (const QStringList& pile : piles) texts << pile.join(QLatin1Char(' '));
    return texts;
  }

  // Drags `card`, the top card of `from`, onto `to` holding `onIt`, the piles of
  // `others` (by stack ID: an undo makes the piles anew) laid out as given and every
  // other card in the stock: whether it is taken, as one move and one undo step with
  // `points`, or refused with nothing changed; an undo brings the position back.
  void ExpectDrop(StackClass* from, const char* card, StackClass* to, const char* onIt, bool taken, int points,
                  const std::vector<std::pair<int, QString>>& others = {}) {
    std::vector<std::pair<StackClass*, QString>> piles;
    for (const auto& [id, cards] : others) piles.push_back({Pile(id), cards});
    piles.push_back({to, QString::fromLatin1(onIt)});
    piles.push_back({from, QString::fromLatin1(card)});
    Lay(piles);
    const QString position = h.TableText();
    const int score = Score(), moves = Moves();
    const size_t undos = Undos();
    EXPECT_EQ(Drags(from, to), taken);
    EXPECT_EQ(Moves() - moves, taken ? 1 : 0);
    EXPECT_EQ(Undos() - undos, taken ? 1u : 0u);
    EXPECT_EQ(Score() - score, taken ? points : 0);
    if (taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
  // Each case through ExpectDrop, the card from the waste pile or the top of tableau
  // pile `tableauFrom`.
  void ExpectDrops(const std::vector<DropCase>& cases, int tableauFrom,
                   const std::vector<std::pair<int, QString>>& others = {}) {
    for (const DropCase& c : cases) {
      SCOPED_TRACE(std::string(c.card) + " onto [" + c.onIt + "]" + (c.fromWaste ? " from the waste pile" : ""));
      ExpectDrop(c.fromWaste ? Waste() : T(tableauFrom), c.card, (this->*c.pile)(c.n), c.onIt, c.taken, c.points,
                 others);
    }
  }

  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace game_test
