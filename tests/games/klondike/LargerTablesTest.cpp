// Gargantua, Harp, Somerset, Steps and Triangle, game by game: the deal, the piles and
// their texts, the layout, scoring, undo and restart, saving, and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "storage/Stat.h"
#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::Count;

const char* const kAlternate = "Tableau: Builds downward in alternating color.";
const char* const kOneRedeal = "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.";

struct Game {
  const char* name;
  int decks;
  int columns;
  int deepest;     // the most cards dealt to one column
  bool allFaceUp;  // else only each column's top card
  int stock;       // cards dealt to the stock; -1: the game has none
  int points;      // per card played to a foundation
  int cardSize;    // default
  int tableauKind;
  const char* tableauHelp;
  const char* stockHelp;  // as the status line shows it before any redeal
  const char* lastCard;   // the deck's last card, on top of the stock or of the last column
  const char* buildsOn;   // a card the columns take on a 9S
  bool foundationTopsPlay;
};

const Game kGames[] = {
    {"Gargantua", 2, 9, 9, false, 59, 3, 1, 13, kAlternate, kOneRedeal, "KH", "8H", false},
    {"Harp", 2, 9, 9, false, 59, 4, 1, 13, kAlternate, "Stock: Deals 1 card to the waste pile. Redeals allowed.", "KH",
     "8H", false},
    {"Somerset", 1, 10, 8, true, -1, 4, 1, 0, kAlternate, nullptr, "KD", "8H", true},
    {"Steps", 2, 7, 7, false, 76, 4, 2, 0, kAlternate, kOneRedeal, "KH", "8H", false},
    {"Triangle", 2, 8, 8, true, 68, 4, 2, 0, "Tableau: Builds downward in suit.", kOneRedeal, "KH", "8S", false},
};

QString Name(const Game& g) { return QString::fromUtf8(g.name); }
std::string TestName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }

class LargerTablesTest : public ::testing::TestWithParam<Game> {
 protected:
  void Deal(int32_t deal = 1) {
    ASSERT_TRUE(h.NewGame(Name(GetParam()), deal));
    ASSERT_EQ(h.Game()->mName, Name(GetParam()));
  }
  bool HasStock() const { return GetParam().stock >= 0; }
  // Columns 1 to 4 hold 9S, a card that fits on it, AD and 9D; every club, the spades and
  // hearts below the listed ones are home, the rest in the stock (or the last column).
  void ArrangeMoves() {
    t.Arrange({{t.Tableau(1), QStringLiteral("9S")},
               {t.Tableau(2), QString::fromUtf8(GetParam().buildsOn)},
               {t.Tableau(3), QStringLiteral("AD")},
               {t.Tableau(4), QStringLiteral("9D")}});
  }
  TableHarness h;
  klondike_test::Table t{h};
};

TEST_P(LargerTablesTest, DealsTheColumnsAndTheRestToTheStock) {
  const Game& g = GetParam();
  Deal();
  EXPECT_EQ(h.Table().mCardSize, g.cardSize);
  ASSERT_EQ(static_cast<int>(t.Foundations().size()), 4 * g.decks);
  ASSERT_EQ(static_cast<int>(t.Game()->Tableau().size()), g.columns);
  int dealt = 0;
  for (int n = 1; n <= g.columns; ++n) {
    const int cards = std::min(n, g.deepest);
    dealt += cards;
    EXPECT_EQ(Count(t.Tableau(n)), cards) << n;
    EXPECT_EQ(t.Tableau(n)->GetNumCards(kFaceUp), g.allFaceUp ? cards : 1) << n;
    EXPECT_EQ(t.Tableau(n)->mTopCard->mFace, kFaceUp);
  }
  for (StackClass* f : t.Foundations()) EXPECT_TRUE(f->IsEmpty());
  // The first card drawn lies alone in the first column, the last one on top of the rest.
  EXPECT_EQ(TableHarness::PileText(t.Tableau(1)), QStringLiteral("10C"));
  if (HasStock()) {
    EXPECT_EQ(Count(t.Stock()), g.stock);
    EXPECT_EQ(t.Stock()->GetNumCards(kFaceDown), g.stock);
    EXPECT_EQ(dealt + g.stock, 52 * g.decks);
    EXPECT_TRUE(t.Waste()->IsEmpty());
    EXPECT_EQ(TableHarness::CardName(t.Stock()->mTopCard), QStringLiteral("[%1]").arg(g.lastCard));
    EXPECT_EQ(h.Window().mStockText, QString::number(g.stock));
  } else {
    EXPECT_EQ(t.Stock(), nullptr);
    EXPECT_EQ(t.Waste(), nullptr);
    EXPECT_EQ(dealt, 52);
    EXPECT_EQ(TableHarness::CardName(t.Game()->Tableau().back()->mTopCard), QString::fromUtf8(g.lastCard));
    EXPECT_TRUE(h.Window().mStockText.isEmpty());
  }
  EXPECT_EQ(h.Game()->mExtraData, 0);
  EXPECT_FALSE(h.Window().mUndoEnabled);

  klondike_test::ExpectDealFollowsItsNumber(h, Name(GetParam()));
}

// Stack IDs follow the creation order saved games rely on: foundations, columns, stock,
// waste pile.
TEST_P(LargerTablesTest, PilesKeepTheirIdsPlaceholdersAndHelpTexts) {
  const Game& g = GetParam();
  Deal();
  const int foundations = 4 * g.decks;
  for (int n = 1; n <= foundations; ++n) EXPECT_EQ(t.Foundation(n)->mStackID, n - 1);
  for (int n = 1; n <= g.columns; ++n) EXPECT_EQ(t.Tableau(n)->mStackID, foundations + n - 1);
  const int piles = foundations + g.columns + (HasStock() ? 2 : 0);
  if (HasStock()) {
    EXPECT_EQ(t.Stock()->mStackID, piles - 2);
    EXPECT_EQ(t.Waste()->mStackID, piles - 1);
  }
  EXPECT_NE(h.Pile(piles - 1), nullptr);
  EXPECT_EQ(h.Pile(piles), nullptr);

  std::vector<klondike_test::PileLooks> expected = {
      {t.Foundation(1), 1, "Foundation: Builds upward in suit."},
      {t.Foundation(foundations), 1, "Foundation: Builds upward in suit."},
      {t.Tableau(g.columns), g.tableauKind, g.tableauHelp},
  };
  if (HasStock()) {
    expected.push_back({t.Stock(), 17, g.stockHelp});
    expected.push_back({t.Waste(), 14, "Waste: Holds cards dealt from stock."});
  }
  for (const klondike_test::PileLooks& e : expected) e.Check(h);
}

TEST_P(LargerTablesTest, ScoresEachCardPlayedToAFoundation) {
  const Game& g = GetParam();
  Deal();
  EXPECT_EQ(h.Window().mScoreText, QString::number(-52 * g.decks));
  // Every card home but the hearts.
  t.Arrange({{t.Tableau(2), QStringLiteral("AH")}});
  const int start = t.Score();
  h.DoubleClick(h.PointOnCard(t.Tableau(2)->mTopCard));
  EXPECT_EQ(TableHarness::PileText(t.Foundation(3)), QStringLiteral("AH"));  // the first empty foundation
  EXPECT_EQ(t.Score() - start, g.points);
  EXPECT_EQ(h.Window().mScoreText, QString::number(-52 * g.decks + g.points));
  EXPECT_EQ(t.Moves(), 1);
  if (HasStock()) {
    h.Click(h.PointOnPile(t.Stock()));  // dealing scores nothing
    EXPECT_EQ(t.Moves(), 2);
    EXPECT_EQ(t.Score() - start, g.points);
  }
  // Where a foundation card may come back into play, its points go with it.
  h.DragCard(t.Foundation(3)->mTopCard, t.Tableau(2));
  EXPECT_EQ(t.Tableau(2)->IsEmpty(), !g.foundationTopsPlay);
  EXPECT_EQ(t.Score() - start, g.foundationTopsPlay ? 0 : g.points);
}

// Each kind of move is undone in one step, score, moves and stock count with it.
TEST_P(LargerTablesTest, UndoTakesBackEachKindOfMove) {
  struct Kind {
    const char* what;
    std::function<void()> play;
    bool applies;
  };
  const Game& g = GetParam();
  const Kind kinds[] = {
      {"stock", [&] { h.Click(h.PointOnPile(t.Stock())); }, HasStock()},
      {"tableau drop", [&] { h.DragCard(t.Tableau(2)->mTopCard, t.Tableau(1)); }, true},
      {"foundation drop", [&] { h.DragCard(t.Tableau(3)->mTopCard, t.Foundation(2)); }, true},
      {"double click", [&] { h.DoubleClick(h.PointOnPile(t.Tableau(3))); }, true},
      {"auto play", [&] { h.Table().GameAutoPlay(); }, true},
      {"foundation card back", [&] { h.DragCard(t.Foundation(4)->mTopCard, t.Tableau(4)); }, g.foundationTopsPlay},
  };
  for (const Kind& kind : kinds) {
    if (!kind.applies) continue;
    Deal();
    ArrangeMoves();
    t.ExpectUndoneInOneStep(kind.play, kind.what);
  }
}

TEST_P(LargerTablesTest, RestartReturnsToTheDeal) {
  Deal();
  const QString dealt = h.TableText();
  const QString stockText = h.Window().mStockText;
  if (HasStock())
    for (int k = 0; k < 3; ++k) h.Click(h.PointOnPile(t.Stock()));
  h.DoubleClick(h.PointOnPile(t.Tableau(1)));  // the 10C stays: nothing is home yet
  h.DragCard(t.Tableau(2)->mTopCard, t.Tableau(GetParam().columns));
  h.Table().GameAutoPlay();
  h.Table().GameRestart();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, stockText);
  EXPECT_EQ(t.Moves(), 0);
}

// Automatic play and a double click that move nothing leave nothing to undo; a double
// click tries only the top card of the pile it lands on.
TEST_P(LargerTablesTest, NothingToPlayLeavesNoUndoStep) {
  Deal();
  t.Arrange({{t.Tableau(1), QStringLiteral("[4H] 5H")}, {t.Tableau(2), QStringLiteral("AD 6H")}});
  ASSERT_FALSE(h.Game()->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(h.Game()->mStarted);
  h.DoubleClick(h.PointOnCard(t.Tableau(2)->mBottomCard));
  h.DoubleClick(h.PointOnPile(t.Tableau(3)));
  h.DoubleClick(h.PointOnPile(t.Foundation(1)));
  EXPECT_EQ(TableHarness::PileText(t.Tableau(2)), QStringLiteral("AD 6H"));
  EXPECT_EQ(t.UndoEntries(), 0u);
  EXPECT_EQ(t.Moves(), 0);
}

TEST_P(LargerTablesTest, SavedGameComesBackAsItWas) {
  const QString buildsOn = QString::fromUtf8(GetParam().buildsOn);
  klondike_test::ExpectSavedGameComesBack(Name(GetParam()), 77, [&](TableHarness& h, const klondike_test::Table& t) {
    t.Arrange({{t.Tableau(1), QStringLiteral("9S")}, {t.Tableau(2), buildsOn}, {t.Tableau(3), QStringLiteral("AD")}});
    h.DragCard(t.Tableau(2)->mTopCard, t.Tableau(1));
    if (t.Stock()) h.Click(h.PointOnPile(t.Stock()));
    h.Table().GameAutoPlay();
  });
}

// The last card home wins, by a drop, a double click or automatic play; the win is
// announced and counted once. With two packs the other King goes first and wins nothing.
TEST_P(LargerTablesTest, LastCardHomeWinsOnce) {
  const Game& g = GetParam();
  const std::function<void(TableHarness&, klondike_test::Table&)> ways[] = {
      [](TableHarness& h, klondike_test::Table& t) { h.DragCard(t.Tableau(3)->mTopCard, t.Foundation(3)); },
      [](TableHarness& h, klondike_test::Table& t) { h.DoubleClick(h.PointOnPile(t.Tableau(3))); },
      [](TableHarness& h, klondike_test::Table&) { h.Table().GameAutoPlay(); },
  };
  for (const auto& way : ways) {
    TableHarness w;
    klondike_test::Table wt{w};
    ASSERT_TRUE(w.NewGame(Name(g), 5));
    if (g.decks == 2) {
      wt.Arrange({{wt.Tableau(3), QStringLiteral("KH")}, {wt.Tableau(4), QStringLiteral("KH")}});
      w.DragCard(wt.Tableau(4)->mTopCard, wt.Foundation(7));
      ASSERT_EQ(Count(wt.Foundation(7)), 13);
      EXPECT_FALSE(w.Game()->mWon);
    } else {
      wt.Arrange({{wt.Tableau(3), QStringLiteral("KH")}});
    }
    if (wt.Stock()) {
      ASSERT_TRUE(wt.Stock()->IsEmpty());
    }
    way(w, wt);
    EXPECT_TRUE(w.Game()->mWon);
    EXPECT_EQ(Count(wt.Foundation(3)), 13);
    ASSERT_EQ(w.DialogMessages(), QStringList{QStringLiteral("You won ") + Name(g) + QLatin1Char('!')});
    EXPECT_EQ(w.Dialogs().front().explanation, QStringLiteral("Congratulations! This is your first win."));
    EXPECT_EQ(w.Database().GetStats(Name(g)).mWins, 1);
    EXPECT_EQ(w.Database().GetStats(Name(g)).mTotal, 1);
    EXPECT_EQ(w.Finder().mTab, 1);
    // The won table takes no more play.
    w.Table().GameAutoPlay();
    w.Click(w.PointOnPile(wt.Foundation(3)));
    EXPECT_EQ(w.Database().GetStats(Name(g)).mWins, 1);
    EXPECT_EQ(w.Dialogs().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, LargerTablesTest, ::testing::ValuesIn(kGames), TestName);

// Pile places on a 700-pixel table at each game's default size (40 x 54 small and 56 x 76
// medium cards in the harness): a block of card widths centred, the columns 1.1 card
// heights down, Steps' waste pile 2.2.
TEST(LargerTablesLayoutTest, WorkedExamples) {
  struct Spot {
    int x, y;
  };
  struct Case {
    const char* game;
    int left, cardWidth, columnsY;
    int firstFoundationX;
    Spot stock, waste;
  };
  const Case cases[] = {
      {"Gargantua", 150, 40, 64, 150, {510, 5}, {510, 64}},
      {"Harp", 150, 40, 64, 150, {510, 5}, {510, 64}},
      {"Somerset", 150, 40, 64, 270, {}, {}},
      {"Steps", 126, 56, 88, 126, {518, 88}, {518, 172}},
      {"Triangle", 84, 56, 88, 84, {560, 5}, {560, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    TableHarness h(700, 500);
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
    for (size_t n = 0; n < t.Foundations().size(); ++n) {
      EXPECT_EQ(t.Foundations()[n]->mPosX, c.firstFoundationX + static_cast<int>(n) * c.cardWidth);
      EXPECT_EQ(t.Foundations()[n]->mPosY, 5);
    }
    for (size_t n = 0; n < t.Game()->Tableau().size(); ++n) {
      EXPECT_EQ(t.Game()->Tableau()[n]->mPosX, c.left + static_cast<int>(n) * c.cardWidth);
      EXPECT_EQ(t.Game()->Tableau()[n]->mPosY, c.columnsY);
    }
    if (!t.Stock()) continue;
    EXPECT_EQ(t.Stock()->mPosX, c.stock.x);
    EXPECT_EQ(t.Stock()->mPosY, c.stock.y);
    EXPECT_EQ(t.Waste()->mPosX, c.waste.x);
    EXPECT_EQ(t.Waste()->mPosY, c.waste.y);
  }
}

// A table narrower than the block keeps the block's size from a left margin of 5.
TEST(LargerTablesLayoutTest, NarrowTableStartsFivePixelsIn) {
  for (const char* game : {"Gargantua", "Harp", "Somerset", "Steps", "Triangle"}) {
    TableHarness h(300, 500);
    klondike_test::Table t{h};
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    EXPECT_EQ(t.Tableau(1)->mPosX, 5) << game;
    EXPECT_EQ(t.Tableau(2)->mPosX - t.Tableau(1)->mPosX, h.Table().GetCardWidth()) << game;
  }
}

}  // namespace
