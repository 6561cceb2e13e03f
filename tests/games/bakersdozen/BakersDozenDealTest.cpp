// The family's deals and layouts on fixed deal numbers: which card of the shuffle
// lands where (read from the shuffle itself), the Kings that sink, the stack IDs, help
// texts and pictures, and where the piles stand.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "cards/Layout.h"
#include "catalogue/GameDetailsClass.h"
#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 5150;

const QString kAces[] = {QStringLiteral("AS"), QStringLiteral("AH"), QStringLiteral("AC"), QStringLiteral("AD")};
const QString kKings[] = {QStringLiteral("KS"), QStringLiteral("KH"), QStringLiteral("KC"), QStringLiteral("KD")};

// A column as dealt: its cards in the order drawn, face down and up in turn from the
// bottom where the game deals so, each King sunk to the bottom under the Kings before it.
QStringList Column(const bakers::GameCase& c, const QStringList& drawn) {
  QStringList kings, others;
  for (int k = 0; k < drawn.size(); ++k) {
    const QString card = c.alternateFaceDown && k % 2 == 0 ? QLatin1Char('[') + drawn[k] + QLatin1Char(']') : drawn[k];
    if (c.kingsSink && drawn[k].startsWith(QLatin1Char('K')))
      kings.prepend(card);
    else
      others << card;
  }
  return kings + others;
}

// What each pile should hold after the deal, by stack ID, bottom card first.
std::vector<QStringList> ExpectedDeal(const bakers::GameCase& c, int32_t deal) {
  QStringList order = arrange::DrawOrder(1, deal);
  std::vector<QStringList> piles(c.kingFoundations ? 8 : 4);
  for (int k = 0; k < c.acesDealt; ++k) {
    order.removeOne(kAces[k]);
    piles[static_cast<size_t>(k)] << kAces[k];
  }
  for (int k = 0; c.kingsDealt && k < 4; ++k) {
    order.removeOne(kKings[k]);
    piles[static_cast<size_t>(k)] << kKings[k];
  }
  for (int n : c.columnDeal) {
    piles.push_back(Column(c, order.mid(0, n)));
    order.remove(0, n);
  }
  if (c.redeal) piles.emplace_back();
  return piles;
}

class BakersDealTest : public bakers::BakersTest, public ::testing::TestWithParam<bakers::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  const bakers::GameCase& c = GetParam();
};

TEST_P(BakersDealTest, DealsTheShuffledCardsColumnByColumn) {
  // No move, no score, nothing to undo: the deal is not play.
  arrange::ExpectFreshDeal(h, c.name, ExpectedDeal(c, kDeal));
  if (HasFatalFailure()) return;

  // Foundations first, then the columns (then the redeal pile).
  const int foundations = c.kingFoundations ? 8 : 4;
  ASSERT_EQ(static_cast<int>(game->Foundations().size()), foundations);
  for (int k = 1; k <= foundations; ++k) EXPECT_EQ(Foundation(k)->mStackID, k - 1);
  for (int n = 1; n <= static_cast<int>(c.columnDeal.size()); ++n) EXPECT_EQ(Column(n)->mStackID, foundations + n - 1);
  if (c.redeal) {
    EXPECT_EQ(game->Stock()->mStackID, foundations + static_cast<int>(c.columnDeal.size()));
  }
}

TEST_P(BakersDealTest, ShowsEachPilesRuleAndPicture) {
  h.Move(h.PointOnCard(Column(1)->mBottomCard));
  EXPECT_EQ(h.Window().mStackText, c.tableauHelp);
  h.Move(h.PointOnPile(Foundation(4)));
  EXPECT_EQ(h.Window().mStackText, c.kingsDealt ? QStringLiteral("Foundation: Builds downward in suit.")
                                                : QStringLiteral("Foundation: Builds upward in suit."));
  EXPECT_EQ(TableHarness::PlaceholderShown(Foundation(4)), c.kingsDealt ? 13 : 1);
  // An emptied column shows a blank where it takes cards, else nothing at all.
  EXPECT_EQ(TableHarness::PlaceholderShown(Column(1)), c.spacesFill ? 0 : 18);
  // Bisley's two foundations to a suit are never full; the others show the marker at 13.
  EXPECT_EQ(Foundation(1)->mFullNumCards, c.kingFoundations ? 0 : 13);
  if (c.kingFoundations) {
    h.Move(h.PointOnPile(Foundation(5)));
    EXPECT_EQ(h.Window().mStackText, QStringLiteral("Foundation: Builds downward in suit."));
    EXPECT_EQ(TableHarness::PlaceholderShown(Foundation(5)), 13);
  }
  if (c.redeal) {
    h.Move(h.PointOnPile(game->Stock()));
    EXPECT_EQ(h.Window().mStackText, QStringLiteral("Redeal: Click to redeal the tableau columns. ") +
                                         (c.redealLimit ? QStringLiteral("1 of 1 redeals left.")
                                                        : QStringLiteral("Unlimited redeals.")));
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  }
  EXPECT_EQ(game->GetNumRedealsLeft(), c.redealLimit);
}

// The columns side by side one row down, centred, the foundations over them; at the
// game's own card size and on a table too narrow for the columns.
TEST_P(BakersDealTest, PlacesThePilesAtEveryWidth) {
  for (const int width : {800, 300}) {
    SCOPED_TRACE(width);
    TableHarness narrow(width, 500);
    ASSERT_TRUE(narrow.NewGame(c.name, kDeal));
    auto* g = narrow.Game<BakersDozenGame>();
    EXPECT_EQ(narrow.Table().mCardSize, g->mGameDetails->mDefaultCardSize);
    const int cw = narrow.Table().GetCardWidth(), ch = narrow.Table().GetCardHeight();
    const int columns = static_cast<int>(c.columnDeal.size());
    const int left = std::max(c.minLeft, Px((width - columns * cw) / 2.0));
    if (width == 300) {
      EXPECT_EQ(left, c.minLeft);
    }
    const auto& foundations = g->Foundations();
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(foundations[k]->mPosX, Px(left + (c.foundationColumn + static_cast<double>(k)) * cw)) << k;
      EXPECT_EQ(foundations[k]->mPosY, 5);
    }
    for (size_t k = 4; k < foundations.size(); ++k) {  // Bisley's King foundations
      EXPECT_EQ(foundations[k]->mPosX, left + static_cast<int>(k + 3) * cw) << k;
      EXPECT_EQ(foundations[k]->mPosY, 5);
    }
    for (int n = 0; n < columns; ++n) {
      EXPECT_EQ(g->Tableau()[static_cast<size_t>(n)]->mPosX, left + n * cw) << n;
      EXPECT_EQ(g->Tableau()[static_cast<size_t>(n)]->mPosY, Px(5 + 1.1 * ch)) << n;
    }
    if (c.redeal) {
      EXPECT_EQ(g->Stock()->mPosX, left + (columns - 1) * cw);
      EXPECT_EQ(g->Stock()->mPosY, 5);
    }
    // At the game's own size every pile lies on a table of the window's default width.
    if (width == 800) {
      EXPECT_LE(g->Tableau().back()->mPosX + cw, 780);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, BakersDealTest, ::testing::ValuesIn(bakers::kGames), bakers::CaseName);

// Where the deal put two Kings into a column after another card, both lie under it, the
// later King lowest; the same deal number deals the same again.
TEST(BakersDealTest, KingsSinkUnderTheKingsDealtBefore) {
  for (const QString& name : {QStringLiteral("Baker’s Dozen"), QStringLiteral("Good Measure")}) {
    SCOPED_TRACE(name.toStdString());
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<BakersDozenGame>();
    const QString dealt = h.TableText();
    int twoKings = 0;
    for (StackClass* column : game->Tableau()) {
      const std::vector<CardClass*> cards = TableHarness::Cards(column);
      int kings = 0;
      for (const CardClass* card : cards) kings += card->mRank == 13;
      for (int k = 0; k < kings; ++k) EXPECT_EQ(cards[static_cast<size_t>(k)]->mRank, 13);
      twoKings += kings >= 2;
    }
    EXPECT_GT(twoKings, 0) << "the deal has no column with two Kings";
    ASSERT_TRUE(h.NewGame(name, kDeal + 1));
    ASSERT_TRUE(h.NewGame(name, kDeal));
    EXPECT_EQ(h.TableText(), dealt);
  }
}

}  // namespace
