#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Readable names for parameterised cases.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Helpers for the Fifty family's tests: laying out a position directly where a deal
// would take long to reach it, and reading the table. The moves under test are played
// through the harness's presses, drags, releases and double clicks.
namespace fiftyt {

inline const QString kAlhambra = QStringLiteral("Alhambra");
inline const QString kBoxKite = QStringLiteral("Box Kite");
inline const QString kBritishSquare = QStringLiteral("British Square");
inline const QString kFifty = QStringLiteral("Fifty");
inline const QString kGateway = QStringLiteral("Gateway");
inline const QString kLouis = QStringLiteral("Louis");
inline const QString kStHelena = QStringLiteral("St. Helena");
inline const QString kTheReserves = QStringLiteral("The Reserves");
inline const QString kWashingtonsFavorite = QStringLiteral("Washington’s Favorite");
inline const QString kWheatsheaf = QStringLiteral("Wheatsheaf");

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline QString Top(const StackClass* pile) { return TableHarness::CardName(pile ? pile->mTopCard : nullptr); }
inline int Score(const TableHarness& h) { return h.Game()->mScore->GetScore(); }
inline int Moves(const TableHarness& h) { return h.Game()->mMoves->GetMoves(); }
inline size_t UndoEntries(const TableHarness& h) { return h.Game()->mUndo.size(); }

// A suit's cards from one rank to another, either way: Sequence('S', 1, 4) is "AS 2S 3S 4S".
inline QString Sequence(char suit, int from, int to) {
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList cards;
  for (int r = from;; r += from <= to ? 1 : -1) {
    cards << QString::fromLatin1(ranks[r]) + QLatin1Char(suit);
    if (r == to) break;
  }
  return cards.join(' ');
}

// Test names from the games' names: letters and digits.
template <class Param>
std::string GameName(const ::testing::TestParamInfo<Param>& info) {
  std::string id;
  for (QChar ch : info.param.name)
    if (ch.isLetterOrNumber() && ch.unicode() < 128) id += static_cast<char>(ch.unicode());
  return id;
}

// Plays `play` on a deal of the game, saves it and loads it on a new table, where the
// position, the move count and the redeal count must be as they were; `check` looks
// further there.
using OnTable = std::function<void(TableHarness&, PatienceGame&)>;
inline void ExpectSavedGameComesBack(const QString& name, int deal, const OnTable& play, const OnTable& check = {}) {
  QTemporaryDir prefs;
  QString position;
  int moves = 0, redeals = 0;
  {
    TableHarness first(700, 500, prefs.path());
    ASSERT_TRUE(first.NewGame(name, deal));
    play(first, *first.Game<PatienceGame>());
    position = first.TableText();
    moves = Moves(first);
    redeals = first.Game()->mExtraData;
    first.Table().SaveGame();
  }
  TableHarness again(700, 500, prefs.path());
  again.Prefs().SetShowGameLoadedMessage(false);
  ASSERT_TRUE(again.NewGame(name, deal + 1));
  EXPECT_EQ(again.TableText(), position);
  EXPECT_EQ(Moves(again), moves);
  EXPECT_EQ(again.Game()->mExtraData, redeals);
  if (check) check(again, *again.Game<PatienceGame>());
}

// The table's games on a harness: a fresh deal, piles by stack ID, and positions laid
// out over the deal's foundations.
class FiftyFixture : public ::testing::Test {
 public:
  void Deal(const QString& name, int number = 1) {
    if (h.Game()) h.Game()->mStarted = false;  // no question about the game in progress
    ASSERT_TRUE(h.NewGame(name, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* Pile(int id) const { return h.Pile(id); }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  StackClass* Tableau(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Reserve(int n) const { return game->Reserves()[static_cast<size_t>(n - 1)]; }
  StackClass* Stock() const { return game->Stock(); }
  StackClass* Waste() const { return game->Waste(); }

  // Lays out a position: the foundations keep the cards the deal gave them unless
  // `piles` name them, the named piles get their cards, and every other card goes face
  // down onto `rest` (the stock when none is given). Then redraws.
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest = nullptr) {
    std::vector<std::pair<StackClass*, QString>> all;
    for (StackClass* f : game->Foundations())
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == f; }))
        all.emplace_back(f, Text(f));
    all.insert(all.end(), piles.begin(), piles.end());
    TableHarness::Arrange(all, rest ? rest : Stock());
  }
  // The dealt foundations one card short of their ends: those started by an Ace up to
  // the Queen of its suit, those started by a King down to the 2. Read from a fresh
  // deal; the Aces and Kings left over are the tests' to place.
  std::vector<std::pair<StackClass*, QString>> OneShortOfHome() const {
    std::vector<std::pair<StackClass*, QString>> piles;
    for (StackClass* f : game->Foundations()) {
      const CardClass* base = f->mBottomCard;
      const char suit = "CDHS"[base->mSuit - 1];
      piles.emplace_back(f, base->mRank == 1 ? Sequence(suit, 1, 12) : Sequence(suit, 13, 2));
    }
    return piles;
  }
  // The stock's cards onto `to` face down, out of the way.
  void EmptyStock(StackClass* to) {
    while (CardClass* card = Stock()->mTopCard) {
      Stock()->RemoveCard(card);
      card->mFace = kFaceDown;
      to->AddCard(card);
    }
    gTable->Draw(true);
  }
  // Where a press reaches the stock: its top card, or the place of an empty one.
  QPoint StockPoint() {
    const StackClass* stock = Stock();
    if (stock->mTopCard) return h.PointOnPile(stock);
    return {stock->mPosX + h.Table().GetCardWidth() / 2, stock->mPosY + h.Table().GetCardHeight() / 2};
  }
  void ClickStock() { h.Click(StockPoint()); }
  // The status line with the pointer over the stock.
  QString StatusOverStock() {
    h.Move(QPoint(1, 1));
    h.Move(Stock()->mTopCard ? h.PointOnPile(Stock()) : QPoint(Stock()->mPosX, Stock()->mPosY));
    return h.Window().mStackText;
  }

  // One card dragged from the top of one pile onto another, both by stack ID, on a new
  // deal 1 of the game whose other piles are empty but for the foundations' deal.
  struct Drop {
    int from;
    const char* fromCards;
    int to;
    const char* toCards;
    bool taken;
  };
  // A card taken is one move and one undo step, earns `points` onto a foundation (and
  // loses them off one to another pile), and undo brings the position back; a card
  // refused leaves no trace. The cards no pile names lie on pile `restId` (the stock
  // when -1).
  void ExpectDrops(const QString& name, int points, const std::vector<Drop>& cases, int restId = -1) {
    for (const Drop& c : cases) {
      SCOPED_TRACE(std::string(c.fromCards) + " from pile " + std::to_string(c.from) + " onto [" + c.toCards +
                   "] of pile " + std::to_string(c.to));
      Deal(name);
      StackClass* from = Pile(c.from);
      StackClass* to = Pile(c.to);
      Arrange({{from, QString::fromLatin1(c.fromCards)}, {to, QString::fromLatin1(c.toCards)}},
              restId < 0 ? nullptr : Pile(restId));
      CardClass* card = from->mTopCard;
      ASSERT_NE(card, nullptr);
      const QString position = h.TableText();
      const int score = Score(h);
      h.DragCard(card, to);
      EXPECT_EQ(card->GetStack(), c.taken ? to : from);
      EXPECT_EQ(Moves(h), c.taken ? 1 : 0);
      EXPECT_EQ(UndoEntries(h), c.taken ? 1u : 0u);
      const bool toHome = game->Is(to, PileRole::Foundation), fromHome = game->Is(from, PileRole::Foundation);
      const int earned = toHome && !fromHome ? points : fromHome && !toHome ? -points : 0;
      EXPECT_EQ(Score(h) - score, c.taken ? earned : 0);
      if (c.taken) h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    }
  }

  // The last cards of an arranged game go home: the first by a drag, the next by a
  // double click on `clicked`, the rest by automatic play. The win is shown and counted
  // once, and each of the `cards` earns `points`.
  void ExpectWinOnce(CardClass* dragged, StackClass* to, StackClass* clicked, int cards, int points) {
    const int score = Score(h);
    const size_t dialogs = h.Dialogs().size();
    h.DragCard(dragged, to);
    EXPECT_EQ(Moves(h), 1);
    h.DoubleClick(h.PointOnPile(clicked));
    EXPECT_EQ(Moves(h), 2);
    EXPECT_FALSE(game->mWon);
    h.Table().GameAutoPlay();
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(game->mStats.mWins, 1);
    EXPECT_EQ(h.DialogMessages().mid(static_cast<int>(dialogs)), QStringList{"You won " + game->mName + "!"});
    h.Table().GameAutoPlay();
    EXPECT_EQ(game->mStats.mWins, 1);
    EXPECT_EQ(h.Dialogs().size(), dialogs + 1);
    EXPECT_EQ(Moves(h), cards);
    EXPECT_EQ(Score(h) - score, cards * points);
  }

  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace fiftyt
