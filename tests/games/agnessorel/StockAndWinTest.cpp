// What the Agnes Sorel games share, played through the table: the stock deals one card
// face up to the end of every column as one move, never redealt, and the last card home
// wins once.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

struct Game {
  const char* name;
  int stock;    // cards in the stock after the deal
  int columns;
};
void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

std::string TestName(const ::testing::TestParamInfo<Game>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

const Game kGames[] = {{"Agnes Sorel", 23, 7}, {"Easthaven", 31, 7},     {"Carlton", 68, 8}, {"Giant", 96, 8},
                       {"Cone", 88, 7},        {"Milligan Harp", 68, 8}, {"Old Carlton", 68, 8}};

class FamilyTest : public GameTest, public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override { Deal(QString::fromLatin1(GetParam().name), 41); }
};

// Each press deals the stock's next cards onto the columns in order, the last press as
// far as the cards go; one move and one undo step each, no score; the empty stock then
// does nothing. Undo brings the cards and the count back.
TEST_P(FamilyTest, TheStockDealsOneCardToEveryColumn) {
  const Game g = GetParam();
  ASSERT_EQ(static_cast<int>(game->Tableau().size()), g.columns);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), g.stock);
  EXPECT_EQ(h.Window().mStockText, QString::number(g.stock));
  EXPECT_EQ(game->Stock()->mHelpText, QStringLiteral("Stock: Deals 1 card to the end of each tableau column."));
  const QString dealt = h.TableText();
  const int score = Score(h);
  int left = g.stock;
  int presses = 0;
  while (left > 0) {
    SCOPED_TRACE(presses);
    std::vector<CardClass*> next;
    for (CardClass* c = game->Stock()->mTopCard; c && next.size() < game->Tableau().size(); c = game->Stock()->GetPreviousCard(c))
      next.push_back(c);
    ClickStock();
    ++presses;
    for (size_t k = 0; k < next.size(); ++k) {
      EXPECT_EQ(T(k)->mTopCard, next[k]);
      EXPECT_EQ(next[k]->mFace, kFaceUp);
    }
    left -= static_cast<int>(next.size());
    if (game->Reserves().empty() || left != 4) EXPECT_EQ(h.Window().mStockText, QString::number(left));
    EXPECT_EQ(Moves(h), presses);
    EXPECT_EQ(UndoEntries(h), static_cast<size_t>(presses));
    if (!game->Reserves().empty() && left == 4) left = 0;  // the reserves take the last four
  }
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  ClickStock();
  EXPECT_EQ(UndoEntries(h), static_cast<size_t>(presses));
  EXPECT_EQ(Score(h), score);
  EXPECT_TRUE(h.Dialogs().empty());
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  for (int k = 0; k < presses; ++k) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(g.stock));
}

// With every other card home, the last Kings go up by a drop and by automatic play; the
// win is counted once.
using FromAceTest = FamilyTest;

TEST_P(FromAceTest, TheLastCardsHomeWinOnce) {
  ArrangeHome({{T(0), QStringLiteral("KS")}, {T(1), QStringLiteral("KH")}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  StackClass* spades = nullptr;
  for (StackClass* f : game->Foundations())
    if (Count(f) == 12 && f->mBottomCard->mSuit == 4) spades = f;
  ASSERT_NE(spades, nullptr);
  const int score = Score(h);
  h.DragCard(T(0)->mTopCard, spades);
  EXPECT_FALSE(h.Game()->mWon);
  EXPECT_GT(Score(h), score);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won ") + QString::fromLatin1(GetParam().name) + QLatin1Char('!')});
  EXPECT_EQ(Wins(), 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Wins(), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyTest, ::testing::ValuesIn(kGames), TestName);
// The games whose foundations build from the Ace, each suit on one or two of them.
INSTANTIATE_TEST_SUITE_P(Games, FromAceTest, ::testing::Values(kGames[1], kGames[2], kGames[3], kGames[5], kGames[6]), TestName);

}  // namespace
