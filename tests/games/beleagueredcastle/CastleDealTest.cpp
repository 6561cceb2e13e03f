// The seven games' deals and layouts on fixed deal numbers: which card of the shuffle
// lands where (read from the shuffle itself), what the deal plays to the foundations,
// the stack IDs and help texts, and where the piles stand.
#include <gtest/gtest.h>

#include <map>

#include "engine/GameTimerClass.h"
#include "tests/games/beleagueredcastle/CastleTestSupport.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 2718;

int RankOf(const QString& name) {
  int rank = 0, suit = 0, face = 0;
  TableHarness::ParseCard(name, rank, suit, face);
  return rank;
}

// Takes the first card of that name out of the order.
QString TakeOut(QStringList& order, const QString& name) {
  const auto at = order.indexOf(name);
  if (at >= 0) order.removeAt(at);
  return name;
}

const QString kAces[] = {QStringLiteral("AS"), QStringLiteral("AH"), QStringLiteral("AC"), QStringLiteral("AD")};

// What each pile should hold after the deal, by stack ID, bottom card first.
std::vector<QStringList> ExpectedDeal(const castle::GameCase& c, int32_t deal) {
  const QString id = QString::fromLatin1(c.id);
  QStringList order = castle::DrawOrder(c.decks, deal);
  const int stockAndWaste = id == QLatin1String("Diplomat") ? 2 : 0;
  std::vector<QStringList> piles(static_cast<size_t>(c.foundations + c.columns + stockAndWaste));
  auto foundation = [&](int k) -> QStringList& { return piles[static_cast<size_t>(k)]; };
  auto column = [&](int k) -> QStringList& { return piles[static_cast<size_t>(c.foundations + k)]; };
  if (c.acesStart)
    for (int k = 0; k < c.foundations; ++k) foundation(k) << TakeOut(order, kAces[k % 4]);
  auto split = [&](std::initializer_list<int> counts) {
    int k = 0;
    for (int n : counts) {
      column(k++) << order.mid(0, n);
      order.remove(0, n);
    }
  };
  if (id == QLatin1String("BeleagueredCastle")) {
    split({6, 6, 6, 6, 6, 6, 6, 6});
  } else if (id == QLatin1String("StreetsAndAlleys")) {
    split({7, 7, 7, 7, 6, 6, 6, 6});
  } else if (id == QLatin1String("Chessboard") || id == QLatin1String("Fortress")) {
    split({6, 6, 5, 5, 5, 5, 5, 5, 5, 5});
  } else if (id == QLatin1String("Diplomat")) {
    split({4, 4, 4, 4, 4, 4, 4, 4});
    for (const QString& card : order) piles[16] << QLatin1Char('[') + card + QLatin1Char(']');
  } else if (id == QLatin1String("Citadel")) {
    // Six offers to each pile in turn; an offer that is next on its suit's foundation goes there.
    for (int k = 0; k < 48; ++k) {
      const QString card = order[k];
      QStringList* home = nullptr;
      for (int f = 0; f < 4; ++f)
        if (foundation(f).last().back() == card.back() && RankOf(foundation(f).last()) + 1 == RankOf(card))
          home = &foundation(f);
      (home ? *home : column(k / 6)) << card;
    }
  } else if (id == QLatin1String("Kings")) {
    // Round the piles one card at a time; a card one above either foundation of its row
    // goes there, the first of the two first.
    for (int k = 0; k < 96; ++k) {
      const QString card = order[k];
      const int n = k % 8;
      QStringList* onto = &column(n);
      for (int f : {n % 4, n % 4 + 4})
        if (RankOf(foundation(f).last()) + 1 == RankOf(card)) {
          onto = &foundation(f);
          break;
        }
      *onto << card;
    }
  }
  return piles;
}

class CastleDealTest : public castle::CastleTest, public ::testing::TestWithParam<castle::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  const castle::GameCase& c = GetParam();
};

TEST_P(CastleDealTest, DealsTheShuffledCardsPileByPile) {
  EXPECT_EQ(game->mName, c.name);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  const std::vector<QStringList> expected = ExpectedDeal(c, kDeal);
  ASSERT_EQ(h.Table().mStacks.size(), expected.size());
  for (size_t id = 0; id < expected.size(); ++id)
    EXPECT_EQ(TableHarness::PileText(h.Pile(static_cast<int>(id))), expected[id].join(QLatin1Char(' '))) << id;
  EXPECT_LT(h.Table().mDeck->mTopCardIndex, 0);

  // Foundations first, then the tableau piles (then Diplomat's stock and waste pile).
  for (int k = 1; k <= c.foundations; ++k) EXPECT_EQ(Foundation(k)->mStackID, k - 1);
  for (int n = 1; n <= c.columns; ++n) EXPECT_EQ(Pile(n)->mStackID, c.foundations + n - 1);

  // The deal itself is no move, scores nothing and leaves nothing to undo.
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_FALSE(game->mTimer->IsRunning());
}

TEST_P(CastleDealTest, ShowsEachPilesRuleInTheStatusLine) {
  h.Move(h.PointOnCard(Pile(1)->mBottomCard));
  EXPECT_EQ(h.Window().mStackText, c.tableauHelp);
  h.Move(h.PointOnPile(Foundation(c.foundations)));
  EXPECT_EQ(h.Window().mStackText, c.foundationHelp);
  // Empty foundations show the Ace, but for Chessboard's, which start blank.
  const int empty = c.id[0] == 'C' && c.id[1] == 'h' ? 0 : 1;
  EXPECT_EQ(TableHarness::PlaceholderShown(Foundation(1)), empty);
  EXPECT_EQ(TableHarness::PlaceholderShown(Pile(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, CastleDealTest, ::testing::ValuesIn(castle::kGames), castle::CaseName);

TEST(CastleDealTest, CitadelAndKingsPlayCardsUpWhileDealing) {
  // Only the card being dealt is tested: a card dealt before the one below it stays down.
  for (const QString name : {QStringLiteral("Citadel"), QStringLiteral("Kings")}) {
    SCOPED_TRACE(name.toStdString());
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<BeleagueredCastleGame>();
    int up = 0, shortPiles = 0;
    for (StackClass* f : game->Foundations()) up += Count(f) - 1;
    for (StackClass* pile : game->Tableau()) shortPiles += Count(pile) < (name == QLatin1String("Kings") ? 12 : 6);
    EXPECT_GT(up, 1);
    EXPECT_GT(shortPiles, 0);
    // Cards the deal plays up earn nothing: a new game stands at 52 points less per pack.
    EXPECT_EQ(game->mScore->GetScore(), -52 * static_cast<int>(game->Foundations().size()) / 4);
  }
}

// Positions at the default card size on a table 800 wide: small cards are 40 x 54,
// medium ones 56 x 76.
struct LayoutCase {
  const char* game;
  int left, foundations, right;  // x of the left column, the first foundation column, the right column
  std::vector<int> rows;         // y of each row of tableau piles
  int foundationStep;            // x from the first foundation column to the second
};

TEST(CastleLayoutTest, CentresTheBlockAroundTheFoundations) {
  const LayoutCase cases[] = {
      {"Beleaguered Castle", 176, 372, 456, {5, 88, 172, 255}, 0},
      {"Streets and Alleys", 176, 372, 456, {5, 88, 172, 255}, 0},
      {"Citadel", 176, 372, 456, {5, 88, 172, 255}, 0},
      {"Chessboard", 240, 380, 440, {5, 64, 123, 183, 242}, 0},
      {"Fortress", 240, 380, 440, {5, 64, 123, 183, 242}, 0},
      {"Diplomat", 210, 350, 450, {5, 64, 123, 183}, 40},
      {"Kings", 140, 360, 460, {5, 64, 123, 183}, 40},
  };
  for (const LayoutCase& l : cases) {
    SCOPED_TRACE(l.game);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(l.game), kDeal));
    auto* game = h.Game<BeleagueredCastleGame>();
    const auto& piles = game->Tableau();
    const size_t rows = l.rows.size();
    const bool kings = l.game[0] == 'K';
    for (size_t k = 0; k < piles.size(); ++k) {
      // Kings fills the left column first; the others alternate left and right.
      const bool right = kings ? k >= rows : k % 2 == 1;
      EXPECT_EQ(piles[k]->mPosX, right ? l.right : l.left) << k;
      EXPECT_EQ(piles[k]->mPosY, l.rows[kings ? k % rows : k / 2]) << k;
    }
    // The foundations stand level with the last four rows.
    const auto& foundations = game->Foundations();
    for (size_t k = 0; k < foundations.size(); ++k) {
      EXPECT_EQ(foundations[k]->mPosX, l.foundations + static_cast<int>(k / 4) * l.foundationStep) << k;
      EXPECT_EQ(foundations[k]->mPosY, l.rows[rows - 4 + k % 4]) << k;
    }
    if (game->Stock()) {
      EXPECT_EQ(game->Stock()->mPosX, 350);
      EXPECT_EQ(game->Waste()->mPosX, 390);
      EXPECT_EQ(game->Stock()->mPosY, 253);
      EXPECT_EQ(game->Waste()->mPosY, 253);
    }
  }
}

TEST(CastleLayoutTest, ATableTooNarrowKeepsTheMarginAndTheSpacing) {
  TableHarness h(500, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Kings"), kDeal));
  auto* game = h.Game<BeleagueredCastleGame>();
  EXPECT_EQ(game->Tableau()[0]->mPosX, 5);
  EXPECT_EQ(game->Foundations()[0]->mPosX, 225);
  EXPECT_EQ(game->Foundations()[4]->mPosX, 265);
  EXPECT_EQ(game->Tableau()[4]->mPosX, 325);
}

}  // namespace
