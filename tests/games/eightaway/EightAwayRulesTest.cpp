// The ten games played through the table on fixed deals: what a press lifts, what each
// pile takes, the stock, double click and automatic play, the score, saving and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>

#include "engine/GameTimerClass.h"
#include "tests/games/eightaway/EightAwayTestSupport.h"

namespace {

using eightaway::Count;
using eightaway::PileOf;
using eightaway::RestPile;

constexpr int32_t kDeal = 2718;

// One drop: the top card of `source` dragged onto `target`, the other piles as listed.
struct Drop {
  const char* game;
  std::vector<std::pair<const char*, const char*>> piles;  // code, cards
  const char* source;
  const char* target;
  bool stockUsedUp;
  bool taken;
};

const Drop kDrops[] = {
    // Down in suit, runs too; a King alone builds; foundations in suit, Ace to Queen.
    {"Eight Away", {{"R1", "KS QS 9H"}, {"R2", "KC 8H"}}, "R2", "R1", true, true},
    {"Eight Away", {{"R1", "KS QS 9H"}, {"R2", "KC 8D"}}, "R2", "R1", true, false},
    {"Eight Away", {{"R1", "KS"}, {"R2", "KC QS"}}, "R2", "R1", true, true},
    {"Eight Away", {{"R1", "KS"}, {"R2", "KC QH"}}, "R2", "R1", true, false},
    {"Eight Away", {{"R2", "KC AH"}}, "R2", "F1", true, true},
    {"Eight Away", {{"R2", "KC 2H"}}, "R2", "F1", true, false},
    {"Eight Away", {{"F1", "AH"}, {"R2", "KC 2H"}}, "R2", "F1", true, true},
    {"Eight Away", {{"F1", "AH"}, {"R2", "KC 2S"}}, "R2", "F1", true, false},
    {"Eight Away", {{"F1", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"}, {"R2", "KC KH"}}, "R2", "F1", true, false},
    {"Eight Away", {{"R2", "KC 5C"}}, "R2", "C1", true, true},
    {"Eight Away", {{"C1", "9D"}, {"R2", "KC 5C"}}, "R2", "C1", true, false},
    // Down in alternating colour, one card at a time.
    {"Royal Patience", {{"R1", "KS QH"}, {"R2", "KC JS"}}, "R2", "R1", true, true},
    {"Royal Patience", {{"R1", "KS QH"}, {"R2", "KC JH"}}, "R2", "R1", true, false},
    {"Royal Patience", {{"R1", "KS"}, {"R2", "KC QH"}}, "R2", "R1", true, true},
    {"Royal Patience", {{"R1", "KS"}, {"R2", "KC QS"}}, "R2", "R1", true, false},
    {"Royal Patience", {{"F1", "AS"}, {"R2", "KC 2S"}}, "R2", "F1", true, true},
    {"Royal Patience", {{"F1", "AS"}, {"R2", "KC 2C"}}, "R2", "F1", true, false},
    {"Royal Patience", {{"C1", "9D"}, {"R2", "KC 5C"}}, "R2", "C1", true, false},
    // The row takes nothing while the stock lasts; then down in any suit, anything on a
    // lone King. Foundations in any suit, Ace to Queen.
    {"Faerie Queen", {{"R1", "KS 9H"}, {"R2", "KC 8H"}}, "R2", "R1", false, false},
    {"Faerie Queen", {{"R1", "KS 9H"}, {"R2", "KC 8H"}}, "R2", "R1", true, true},
    {"Faerie Queen", {{"R1", "KS 9H"}, {"R2", "KC 7C"}}, "R2", "R1", true, false},
    {"Faerie Queen", {{"R1", "KS"}, {"R2", "KC 2C"}}, "R2", "R1", true, true},
    {"Faerie Queen", {{"R1", "KS"}, {"R2", "KC 2C"}}, "R2", "R1", false, false},
    {"Faerie Queen", {{"R2", "KC AC"}}, "R2", "F1", false, true},
    {"Faerie Queen", {{"R2", "KC 2C"}}, "R2", "F1", false, false},
    {"Faerie Queen", {{"F1", "AS 2D"}, {"R2", "KC 3H"}}, "R2", "F1", false, true},
    {"Faerie Queen", {{"F1", "AS 2D 3H 4C 5S 6D 7H 8C 9S 10D JH QC"}, {"R2", "KC KH"}}, "R2", "F1", false, false},
    // Anything on a lone Queen once the stock is used up; left foundations up from the Six
    // to the Jack, right ones down from the Five to the King.
    {"Intrigue", {{"R1", "QS"}, {"R2", "QC 7H"}}, "R2", "R1", false, false},
    {"Intrigue", {{"R1", "QS"}, {"R2", "QC 7H"}}, "R2", "R1", true, true},
    {"Intrigue", {{"R1", "QS 9D"}, {"R2", "QC 8H"}}, "R2", "R1", true, false},
    {"Intrigue", {{"R2", "QC 6H"}}, "R2", "F1", false, true},
    {"Intrigue", {{"R2", "QC 5H"}}, "R2", "F1", false, false},
    {"Intrigue", {{"F1", "6S"}, {"R2", "QC 7D"}}, "R2", "F1", false, true},
    {"Intrigue", {{"F1", "6S 7D 8C 9H 10S JD"}, {"R2", "QC QH"}}, "R2", "F1", false, false},
    {"Intrigue", {{"R2", "QC 5H"}}, "R2", "F9", false, true},
    {"Intrigue", {{"R2", "QC 6H"}}, "R2", "F9", false, false},
    {"Intrigue", {{"F9", "5S 4D 3C 2H AS"}, {"R2", "QC KD"}}, "R2", "F9", false, true},
    {"Intrigue", {{"F9", "5S 4D 3C 2H AS KD"}, {"R2", "QC QH"}}, "R2", "F9", false, false},
    // A new foundation only while the row shows more Queens than its group has begun.
    {"Laggard Lady", {{"R1", "QS"}, {"R2", "QC 6H"}, {"F1", "6S"}}, "R2", "F3", false, true},
    {"Laggard Lady", {{"R1", "QS"}, {"R2", "QC 6H"}, {"F1", "6S"}, {"F2", "6D"}}, "R2", "F3", false, false},
    {"Laggard Lady", {{"R1", "QS"}, {"R2", "QC 5H"}, {"F1", "6S"}, {"F2", "6D"}, {"F9", "5S"}}, "R2", "F10", false, true},
    {"Laggard Lady", {{"R1", "QS"}, {"R2", "QC 5H"}, {"F9", "5S"}, {"F10", "5D"}}, "R2", "F11", false, false},
    {"Laggard Lady", {{"R1", "QS"}, {"R2", "QC 7H"}}, "R2", "R1", true, true},
    // A pile of fewer than four cards takes anything once the stock is used up; the Queen
    // Row one Queen each, scored like a card home.
    {"King and Queen", {{"R1", "KS 5D 9C"}, {"R2", "KC 8H"}}, "R2", "R1", true, true},
    {"King and Queen", {{"R1", "KS 5D 9C 2H"}, {"R2", "KC 8H"}}, "R2", "R1", true, false},
    {"King and Queen", {{"R1", "KS"}, {"R2", "KC 8H"}}, "R2", "R1", false, false},
    {"King and Queen", {{"F1", "AS"}, {"R2", "KC 2H"}}, "R2", "F1", false, true},
    {"King and Queen", {{"F1", "AS 2H 3C 4D 5S 6H 7C 8D 9S 10H JC"}, {"R2", "KC QH"}}, "R2", "F1", false, false},
    {"King and Queen", {{"R2", "KC QH"}}, "R2", "Q1", false, true},
    {"King and Queen", {{"Q1", "QS"}, {"R2", "KC QH"}}, "R2", "Q1", false, false},
    {"King and Queen", {{"R2", "KC JH"}}, "R2", "Q1", false, false},
    // Only a lone King takes a card, once the stock is used up.
    {"Salic Law", {{"R1", "KS"}, {"R2", "KC 8H"}}, "R2", "R1", true, true},
    {"Salic Law", {{"R1", "KS 5D"}, {"R2", "KC 8H"}}, "R2", "R1", true, false},
    {"Salic Law", {{"R1", "KS"}, {"R2", "KC 8H"}}, "R2", "R1", false, false},
    {"Salic Law", {{"R2", "KC QH"}}, "R2", "Q1", false, true},
    {"Salic Law", {{"F1", "AD"}, {"R2", "KC 2D"}}, "R2", "F1", false, true},
    // Up or down in alternating colour, nothing on a lone King; foundations up in
    // alternating colour; the Queen Row from a Queen down in alternating colour.
    {"Picture Gallery", {{"R1", "KS 9H"}, {"R2", "KC 8C"}}, "R2", "R1", true, true},
    {"Picture Gallery", {{"R1", "KS 9H"}, {"R2", "KC 10C"}}, "R2", "R1", true, true},
    {"Picture Gallery", {{"R1", "KS 9H"}, {"R2", "KC 8D"}}, "R2", "R1", true, false},
    {"Picture Gallery", {{"R1", "KS"}, {"R2", "KC QH"}}, "R2", "R1", true, false},
    {"Picture Gallery", {{"F1", "AH"}, {"R2", "KC 2C"}}, "R2", "F1", true, true},
    {"Picture Gallery", {{"F1", "AH"}, {"R2", "KC 2D"}}, "R2", "F1", true, false},
    {"Picture Gallery", {{"R2", "KC QD"}}, "R2", "Q1", true, true},
    {"Picture Gallery", {{"R2", "KC JD"}}, "R2", "Q1", true, false},
    {"Picture Gallery", {{"Q1", "QD"}, {"R2", "KC JC"}}, "R2", "Q1", true, true},
    {"Picture Gallery", {{"Q1", "QD"}, {"R2", "KC JH"}}, "R2", "Q1", true, false},
    {"Picture Gallery", {{"Q1", "QD"}, {"R2", "KC 10C"}}, "R2", "Q1", true, false},
    // An empty pile takes any card, no pile builds; foundations up in any suit, the Ace
    // on the King.
    {"Xerxes", {{"R2", "KH"}}, "R2", "R1", true, true},
    {"Xerxes", {{"R1", "10C"}, {"R2", "KH"}}, "R2", "R1", true, false},
    {"Xerxes", {{"F1", "9S"}, {"R2", "10D"}}, "R2", "F1", true, true},
    {"Xerxes", {{"F1", "9S"}, {"R2", "JD"}}, "R2", "F1", true, false},
    {"Xerxes", {{"F1", "9S 10D JC QH KS"}, {"R2", "AH"}}, "R2", "F1", true, true},
    {"Zingara", {{"F1", "7S"}, {"R2", "8D"}}, "R2", "F1", true, true},
    {"Zingara", {{"F1", "7S 8D 9C 10H JS QD KC"}, {"R2", "AH"}}, "R2", "F1", true, true},
    {"Zingara", {{"R1", "8C"}, {"R2", "KH"}}, "R2", "R1", true, false},
};

// Taken, the drop is one move and one undo step, scored on a foundation (or a Queen
// pile that is home); one undo takes it back. Refused, nothing changes.
TEST(EightAwayDropTest, EachPileTakesWhatItsRulesAllow) {
  for (const Drop& d : kDrops) {
    std::string what = std::string(d.game) + ": " + d.source + " onto " + d.target + (d.stockUsedUp ? "" : " (stock left)");
    for (const auto& [code, cards] : d.piles) what += std::string(" ") + code + "=" + cards;
    SCOPED_TRACE(what);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(d.game), kDeal));
    auto* game = h.Game<EightAwayGame>();
    std::vector<std::pair<StackClass*, QString>> piles;
    for (const auto& [code, cards] : d.piles) piles.push_back({PileOf(game, code), QString::fromLatin1(cards)});
    TableHarness::Arrange(piles, RestPile(h, game, !d.stockUsedUp));
    StackClass* source = PileOf(game, d.source);
    StackClass* target = PileOf(game, d.target);
    const QString before = h.TableText();
    const int score = game->mScore->GetScore();
    CardClass* moving = source->mTopCard;
    h.DragCard(moving, target);
    EXPECT_EQ(moving->GetStack(), d.taken ? target : source);
    EXPECT_EQ(game->mMoves->GetMoves(), d.taken ? 1 : 0);
    EXPECT_EQ(game->mUndo.size(), d.taken ? 1u : 0u);
    const bool home = game->RoleOf(target) == PileRole::Foundation;
    EXPECT_EQ(game->mScore->GetScore() - score, d.taken && home ? eightaway::CaseOf(d.game).points : 0);
    if (d.taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mScore->GetScore(), score);
  }
}

// What a press lifts: the end card of a pile that holds more than its starting card (in
// Eight Away a run down in suit); a Queen Row pile's top card above its Queen; a reserve's
// card; in Xerxes and Zingara any end card.
struct Lift {
  const char* game;
  std::vector<std::pair<const char*, const char*>> piles;
  const char* source;
  int depth;  // the card pressed, from the bottom
  const char* target;
  bool lifted;
};

TEST(EightAwayLiftTest, OnlyTheRulesCardsLift) {
  const Lift lifts[] = {
      {"Eight Away", {{"R1", "KS QS JS"}, {"R2", "KS"}}, "R1", 1, "R2", true},
      {"Eight Away", {{"R1", "KS QS JH"}, {"R2", "KS"}}, "R1", 1, "R2", false},
      {"Eight Away", {{"R1", "KS"}}, "R1", 0, "C1", false},
      {"Eight Away", {{"C1", "5C"}, {"R1", "KS 6C"}}, "C1", 0, "C2", true},
      {"Royal Patience", {{"R1", "KS QH JS"}, {"R2", "KC"}}, "R1", 1, "R2", false},
      {"Royal Patience", {{"R1", "KS"}}, "R1", 0, "C1", false},
      {"Faerie Queen", {{"R1", "KS"}, {"R2", "KC"}}, "R1", 0, "R2", false},
      {"Picture Gallery", {{"Q1", "QD JC"}}, "Q1", 0, "Q2", false},
      {"Picture Gallery", {{"Q1", "QD JC"}, {"R1", "KS 10D"}}, "Q1", 1, "R1", true},
      {"Picture Gallery", {{"Q1", "QD"}}, "Q1", 0, "Q2", false},
      {"Xerxes", {{"R1", "10C"}}, "R1", 0, "R2", true},
      {"Zingara", {{"R1", "10C KD"}}, "R1", 0, "R2", false},
  };
  for (const Lift& l : lifts) {
    SCOPED_TRACE(std::string(l.game) + " " + l.source + " card " + std::to_string(l.depth));
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(l.game), kDeal));
    auto* game = h.Game<EightAwayGame>();
    std::vector<std::pair<StackClass*, QString>> piles;
    for (const auto& [code, cards] : l.piles) piles.push_back({PileOf(game, code), QString::fromLatin1(cards)});
    TableHarness::Arrange(piles, RestPile(h, game, false));
    StackClass* source = PileOf(game, l.source);
    CardClass* card = TableHarness::Cards(source)[static_cast<size_t>(l.depth)];
    h.DragCard(card, PileOf(game, l.target));
    EXPECT_EQ(card->GetStack(), l.lifted ? PileOf(game, l.target) : source);
    EXPECT_EQ(game->mMoves->GetMoves(), l.lifted ? 1 : 0);
  }
}

// A reserve's card let go on its own reserve goes back as a move; a row card let go on
// its own pile goes back at no cost, except in Laggard Lady, where a Queen left alone
// takes it as a move once the stock is used up.
TEST(EightAwayDropTest, ACardLetGoOnItsOwnPile) {
  struct Case {
    const char* game;
    const char* code;
    const char* cards;
    int moves;
  };
  const Case cases[] = {
      {"Royal Patience", "C1", "5C", 1},
      {"Intrigue", "R2", "QC 7H", 0},
      {"Laggard Lady", "R2", "QC 7H", 1},
      {"Xerxes", "R2", "JC", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.game);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(k.game), kDeal));
    auto* game = h.Game<EightAwayGame>();
    StackClass* pile = PileOf(game, k.code);
    TableHarness::Arrange({{pile, QString::fromLatin1(k.cards)}, {game->Tableau()[0], k.game[0] == 'X' ? "" : "QS"}},
                          RestPile(h, game, false));
    const QString before = h.TableText();
    const QPoint p = h.PointOnCard(pile->mTopCard);
    h.DragTo(p, p + QPoint(0, 3));
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mMoves->GetMoves(), k.moves);
    EXPECT_EQ(game->mUndo.size(), static_cast<size_t>(k.moves));
  }
}

// --- The stock

class EightAwayStockTest : public eightaway::EightAwayTest, public ::testing::TestWithParam<eightaway::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  QString Starter(const char* suit) const { return QString(c.starter == 13 ? "K" : "Q") + QLatin1String(suit); }
  const eightaway::GameCase& c = GetParam();
};

// A starting card begins the next empty pile, any other card goes onto the pile begun
// last; each deal is a move and an undo step that scores nothing; the empty stock does
// nothing.
TEST_P(EightAwayStockTest, TheStockFeedsTheRowOneCardAtATime) {
  // The stock's cards bottom first, face down; the rest out of the way on a foundation.
  const QString stock = QStringLiteral("[7C] [%1] [5H] [9S]").arg(Starter("D"));
  TableHarness::Arrange({{Row(1), Starter("S")}, {game->Stock(), stock}}, game->Foundations().back());
  const int score = Score();
  const QPoint at = h.PointOnPile(game->Stock());
  const char* expected[][2] = {{"9S", ""}, {"9S 5H", ""}, {"9S 5H", "D"}, {"9S 5H", "D 7C"}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    h.Click(at);
    EXPECT_EQ(TableHarness::PileText(Row(1)), Starter("S") + " " + expected[k][0]);
    const QString second = QString::fromLatin1(expected[k][1]);
    EXPECT_EQ(TableHarness::PileText(Row(2)), second.isEmpty() ? QString() : Starter("") + second);
    EXPECT_EQ(h.Window().mStockText, QString::number(3 - k));
    EXPECT_EQ(Moves(), k + 1);
    EXPECT_EQ(game->mUndo.size(), static_cast<size_t>(k + 1));
  }
  EXPECT_EQ(Score(), score);
  h.Click(at);
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(game->mUndo.size(), 4u);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(game->Stock()), "[7C]");
  EXPECT_EQ(h.Window().mStockText, "1");
  EXPECT_EQ(TableHarness::PileText(Row(2)), Starter("D"));
}

// Once all eight piles are begun, every card goes onto the last.
TEST_P(EightAwayStockTest, WithEveryPileBegunTheStockFeedsTheLastPile) {
  std::vector<std::pair<StackClass*, QString>> piles;
  const char* suits[] = {"S", "S", "H", "H", "C", "C", "D", "D"};
  for (int k = 1; k <= 8; ++k) piles.push_back({Row(k), Starter(suits[k - 1])});
  piles.push_back({game->Stock(), "[4C]"});
  TableHarness::Arrange(piles, game->Foundations().back());
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(TableHarness::PileText(Row(8)), Starter("D") + " 4C");
}

// The card dealt last can complete the game: the win comes with it.
TEST_P(EightAwayStockTest, TheLastCardDealtCanWin) {
  std::vector<std::pair<StackClass*, QString>> piles;
  const char* suits[] = {"S", "S", "H", "H", "C", "C", "D", "D"};
  for (int k = 1; k <= 7; ++k) piles.push_back({Row(k), Starter(suits[k - 1])});
  piles.push_back({game->Stock(), "[" + Starter("D") + "]"});
  const auto& f = game->Foundations();
  QStringList texts;
  if (c.starter == 12) {
    for (int k = 0; k < 8; ++k) piles.push_back({f[k], QStringLiteral("6%1 7%1 8%1 9%1 10%1 J%1").arg(suits[k])});
    for (int k = 0; k < 8; ++k) piles.push_back({f[8 + k], QStringLiteral("5%1 4%1 3%1 2%1 A%1 K%1").arg(suits[k])});
  } else {
    const int last = c.queens ? 11 : 12;
    for (int k = 0; k < 8; ++k) piles.push_back({f[k], arrange::UpFromAce(QLatin1Char(suits[k][0]), last)});
    for (size_t k = 0; k < game->QueenPiles().size(); ++k) piles.push_back({game->QueenPiles()[k], QStringLiteral("Q") + suits[k]});
  }
  TableHarness::Arrange(piles, nullptr);
  EXPECT_FALSE(game->mWon);
  h.Click(h.PointOnPile(game->Stock()));
  arrange::ExpectWonOnce(h, c.name, h.PointOnPile(Row(8)));
}

std::vector<eightaway::GameCase> StockGames() {
  std::vector<eightaway::GameCase> games;
  for (const eightaway::GameCase& c : eightaway::kGames)
    if (c.stock) games.push_back(c);
  return games;
}
INSTANTIATE_TEST_SUITE_P(Games, EightAwayStockTest, ::testing::ValuesIn(StockGames()), eightaway::CaseName);

// --- Double click and automatic play

struct Home {
  const char* game;
  std::vector<std::pair<const char*, const char*>> piles;
  const char* clicked;       // the pile whose bottom card is double-clicked
  const char* afterClick;    // foundation 1 afterwards
  const char* afterAuto;     // foundation 1 after automatic play
  int autoMoves;             // cards automatic play moves
  const char* untouched;     // a pile automatic play leaves alone, and its cards
  const char* untouchedCards;
};

const Home kHomes[] = {
    {"Eight Away", {{"F1", "AS"}, {"R2", "KC 2S"}, {"R3", "KD 4S 3S"}, {"C1", "5S"}, {"R4", "KH 7S"}}, "R2", "AS 2S",
     "AS 2S 3S 4S 5S", 3, "R4", "KH 7S"},
    {"Royal Patience", {{"F1", "AS"}, {"R2", "KC 2S"}, {"R3", "KD 4S 3S"}, {"C1", "5S"}}, "R2", "AS 2S", "AS 2S 3S 4S 5S",
     3, "R1", ""},
    {"Faerie Queen", {{"F1", "AS"}, {"R2", "KC 2H"}, {"R3", "KD 4C 3D"}, {"R4", "KH 6C"}}, "R2", "AS 2H", "AS 2H 3D 4C",
     2, "R4", "KH 6C"},
    {"Intrigue", {{"F1", "6S"}, {"R2", "QC 7H"}, {"R3", "QD 9C 8D"}, {"R4", "QH 5C"}}, "R2", "6S 7H", "6S 7H 8D 9C", 3,
     "F10", ""},
    // Four Queens out and four left foundations begun: no fifth.
    {"Laggard Lady",
     {{"R1", "QS"}, {"F1", "6S"}, {"F2", "6D"}, {"F3", "6C"}, {"F4", "6D"}, {"R2", "QC 7H"}, {"R3", "QD 9C 8D"},
      {"R4", "QH 6H"}},
     "R2", "6S 7H", "6S 7H 8D 9C", 2, "R4", "QH 6H"},
    {"King and Queen", {{"F1", "AS"}, {"R2", "KC 2H"}, {"R3", "KD 4C 3D QH"}}, "R2", "AS 2H", "AS 2H 3D 4C", 3, "R3", "KD"},
    {"Salic Law", {{"F1", "AS"}, {"R2", "KC 2H"}, {"R3", "KD 4C 3D QH"}}, "R2", "AS 2H", "AS 2H 3D 4C", 3, "R3", "KD"},
    {"Picture Gallery", {{"F1", "AS"}, {"R2", "KC 2H"}, {"R3", "KD 4D 3C"}, {"Q1", "QH 5C"}}, "R2", "AS 2H",
     "AS 2H 3C 4D", 2, "Q1", "QH 5C"},
    {"Xerxes", {{"F1", "9S"}, {"R2", "10H"}, {"R3", "QC JD"}}, "R2", "9S 10H", "9S 10H JD QC", 2, "R4", ""},
    {"Zingara", {{"F1", "7S"}, {"R2", "8H"}, {"R3", "10C 9D"}}, "R2", "7S 8H", "7S 8H 9D 10C", 2, "R4", ""},
};

// A double click sends the clicked pile's end card up; automatic play sends every card
// that can go, starting over from the first pile after each; each is one undo step, none
// when nothing moves; every card home scores.
TEST(EightAwayHomeTest, DoubleClickAndAutoPlaySendEndCardsUp) {
  for (const Home& k : kHomes) {
    SCOPED_TRACE(k.game);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(k.game), kDeal));
    auto* game = h.Game<EightAwayGame>();
    const int points = eightaway::CaseOf(k.game).points;
    std::vector<std::pair<StackClass*, QString>> piles;
    for (const auto& [code, cards] : k.piles) piles.push_back({PileOf(game, code), QString::fromLatin1(cards)});
    TableHarness::Arrange(piles, RestPile(h, game, true));
    const QString arranged = h.TableText();
    const int score = game->mScore->GetScore();
    StackClass* f1 = game->Foundations()[0];
    h.DoubleClick(h.PointOnCard(PileOf(game, k.clicked)->mBottomCard));
    EXPECT_EQ(TableHarness::PileText(f1), k.afterClick);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);
    EXPECT_EQ(game->mUndo.size(), 1u);
    // Nothing to send: no undo step.
    h.DoubleClick(h.PointOnPile(f1));
    EXPECT_EQ(game->mUndo.size(), 1u);
    h.Table().GameAutoPlay();
    EXPECT_EQ(TableHarness::PileText(f1), k.afterAuto);
    EXPECT_EQ(game->mMoves->GetMoves(), 1 + k.autoMoves);
    EXPECT_EQ(game->mScore->GetScore() - score, (1 + k.autoMoves) * points);
    EXPECT_EQ(TableHarness::PileText(PileOf(game, k.untouched)), k.untouchedCards);
    EXPECT_EQ(game->mUndo.size(), 2u);
    h.Table().GameAutoPlay();
    EXPECT_EQ(game->mUndo.size(), 2u);
    EXPECT_TRUE(game->mTimer->IsRunning());
    h.Table().GameUndo();
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), arranged);
    EXPECT_EQ(game->mScore->GetScore(), score);
  }
}

// Eight Away's automatic play sends Queens up too, so a game can end without a drag.
TEST(EightAwayHomeTest, EightAwaySendsAQueenUp) {
  TableHarness h(800, 600);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Eight Away"), kDeal));
  auto* game = h.Game<EightAwayGame>();
  TableHarness::Arrange({{game->Foundations()[3], arrange::UpFromAce(QLatin1Char('H'), 11)}, {game->Cells()[0], "QH"}},
                        game->Tableau().back());
  h.Table().GameAutoPlay();
  EXPECT_EQ(Count(game->Foundations()[3]), 12);
}

// --- Saving

TEST(EightAwaySaveTest, AGameLeftInMidPlayComesBackAsItWasLeft) {
  for (const Home& k : kHomes) {
    SCOPED_TRACE(k.game);
    const QString name = QString::fromLatin1(k.game);
    QTemporaryDir prefs;
    const QString other = QStringLiteral("Klondike");
    const arrange::Saved saved = arrange::PlayAndLeave(prefs.path(), name, kDeal, other, [&k](TableHarness& t) {
      auto* g = t.Game<EightAwayGame>();
      std::vector<std::pair<StackClass*, QString>> piles;
      for (const auto& [code, cards] : k.piles) piles.push_back({PileOf(g, code), QString::fromLatin1(cards)});
      TableHarness::Arrange(piles, RestPile(t, g, true));
      t.DoubleClick(t.PointOnCard(PileOf(g, k.clicked)->mBottomCard));
      if (g->Stock()) t.Click(t.PointOnPile(g->Stock()));
    });
    EXPECT_GE(saved.moves, 1);
    TableHarness again(800, 600, prefs.path());
    arrange::ExpectResumed(again, name, kDeal, saved);
    auto* g = again.Game<EightAwayGame>();
    EXPECT_EQ(TableHarness::PileText(g->Foundations()[0]), k.afterClick);
    if (g->Stock()) {
      EXPECT_EQ(again.Window().mStockText, QString::number(Count(g->Stock())));
    }
  }
}

// --- The win

// A position one card short of the win, every card named; the last card goes up as
// `how` says, the win is announced once and counted once.
struct Win {
  const char* game;
  arrange::Finish how;
};

TEST(EightAwayWinTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "S", "H", "H", "C", "C", "D", "D"};
  const Win wins[] = {
      {"Eight Away", arrange::Finish::AutoPlay},
      {"Royal Patience", arrange::Finish::DoubleClick},
      {"Faerie Queen", arrange::Finish::Drag},
      {"Intrigue", arrange::Finish::AutoPlay},
      {"Laggard Lady", arrange::Finish::DoubleClick},
      {"King and Queen", arrange::Finish::Drag},
      {"Salic Law", arrange::Finish::AutoPlay},
      {"Picture Gallery", arrange::Finish::DoubleClick},
      {"Xerxes", arrange::Finish::Drag},
      {"Zingara", arrange::Finish::AutoPlay},
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(w.game);
    const QString name = QString::fromLatin1(w.game);
    const eightaway::GameCase& c = eightaway::CaseOf(name);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<EightAwayGame>();
    const auto& f = game->Foundations();
    std::vector<QString> homes;
    const bool kings = c.starter == 13;
    for (int k = 0; k < 8; ++k) {
      const QString s = QString::fromLatin1(suits[k]);
      if (c.starter == 12) homes.push_back(QStringLiteral("6%1 7%1 8%1 9%1 10%1 J%1").arg(s));
      else if (c.starter == 9) homes.push_back(QStringLiteral("9%1 10%1 J%1 Q%1 K%1 A%1").arg(s));
      else if (c.starter == 7) homes.push_back(QStringLiteral("7%1 8%1 9%1 10%1 J%1 Q%1 K%1 A%1").arg(s));
      else if (name == QLatin1String("Picture Gallery")) {
        const QString other = QString::fromLatin1(k < 2 ? "H" : k < 4 ? "S" : k < 6 ? "D" : "C");
        QStringList cards;
        const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J"};
        for (int r = 0; r < 11; ++r) cards << QString::fromLatin1(ranks[r]) + (r % 2 ? other : s);
        homes.push_back(cards.join(' '));
      } else {
        homes.push_back(arrange::UpFromAce(s[0], c.queens ? 11 : 12));
      }
    }
    if (c.starter == 12)
      for (int k = 0; k < 8; ++k) homes.push_back(QStringLiteral("5%1 4%1 3%1 2%1 A%1 K%1").arg(suits[k]));
    // The last card: off its foundation (or Queen pile), onto the first pile of the row.
    StackClass* onto = f[0];
    QString lastCard;
    std::vector<std::pair<StackClass*, QString>> piles;
    if (name == QLatin1String("Salic Law")) {
      onto = game->QueenPiles()[0];
      lastCard = "QS";
    } else {
      lastCard = homes[0].section(' ', -1);
      homes[0] = homes[0].section(' ', 0, -2);
    }
    for (size_t k = 0; k < homes.size(); ++k) piles.push_back({f[k], homes[k]});
    for (size_t k = 0; k < game->QueenPiles().size(); ++k)
      if (game->QueenPiles()[k] != onto) piles.push_back({game->QueenPiles()[k], QStringLiteral("Q") + suits[k]});
    StackClass* from = game->Tableau()[0];
    if (c.starter >= 12) {
      for (int k = 0; k < 8; ++k)
        piles.push_back({game->Tableau()[static_cast<size_t>(k)],
                         QString(kings ? "K" : "Q") + suits[k] + (k == 0 ? " " + lastCard : QString())});
    } else {
      piles.push_back({from, lastCard});
    }
    if (name == QLatin1String("Picture Gallery")) {
      // The last card waits on a Queen: the Queen Row gives it up to a double click.
      from = game->QueenPiles()[1];
      piles.erase(std::remove_if(piles.begin(), piles.end(), [&](const auto& p) { return p.first == from || p.first == game->Tableau()[0]; }),
                  piles.end());
      piles.push_back({from, "QS " + lastCard});
      piles.push_back({game->Tableau()[0], "KS"});
    }
    StackClass* rest = RestPile(h, game, false);
    TableHarness::Arrange(piles, game->RoleOf(rest) == PileRole::Other ? rest : nullptr);
    int named = 0;
    for (const auto& pile : h.Table().mStacks) named += Count(pile.get());
    ASSERT_EQ(named, 104) << "every card named";
    EXPECT_FALSE(game->mWon);
    switch (w.how) {
      case arrange::Finish::Drag: h.DragCard(from->mTopCard, onto); break;
      case arrange::Finish::DoubleClick: h.DoubleClick(h.PointOnPile(from)); break;
      case arrange::Finish::AutoPlay: h.Table().GameAutoPlay(); break;
    }
    EXPECT_EQ(Count(onto), onto == f[0] ? static_cast<int>(onto->mFullNumCards) : 1);
    arrange::ExpectWonOnce(h, name, h.PointOnPile(from));
  }
}

}  // namespace
