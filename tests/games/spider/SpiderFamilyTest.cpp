// What every game of the spider family does the same way, played through the table on
// fixed deals: the deal, the stock, scoring, automatic play, saving and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "catalogue/GameDetailsClass.h"
#include "engine/GameTimerClass.h"
#include "tests/games/spider/SpiderTestSupport.h"

using namespace spidertest;

namespace {

// Runs one set of parameterized tests over the table of games from Games(), each test reading its
// expected numbers from the GameCase it is given. A test builds its own TableHarness, starts the
// game by name and a fixed deal number, then presses, drags or undoes through the harness and
// compares the piles, score, moves and undo list with the case. Whole positions are compared as
// table text, taken before an action and again after it. The order matters wherever undo is used,
// since undo rebuilds the piles and pile or card pointers taken earlier must not be used after it.
constexpr int32_t kDeal = 1234;

class SpiderFamilyTest : public ::testing::TestWithParam<GameCase> {
 protected:
  const GameCase& c = GetParam();
};

// Spider One Suit is singled out because "regardless of suit" says nothing when one suit is in
// play; the other games in the table share the longer text.
QString TableauHelp(const QString& game) {
  return game == QStringLiteral("Spider One Suit")
             ? QStringLiteral("Tableau: Builds downward.")
             : QStringLiteral("Tableau: Builds downward regardless of suit or color.");
}
// The space at the end of the prefix matters: it matches "Spider One Suit" and "Spider Two Suits",
// but neither "Spider" nor "Spiderette", which get the in-suit wording.
QString WasteHelp(const QString& game) {
  return game.startsWith(QStringLiteral("Spider "))
             ? QStringLiteral("Waste: Holds discarded sequences from Kings down to Aces.")
             : QStringLiteral("Waste: Holds discarded in-suit sequences from Kings down to Aces.");
}

TEST_P(SpiderFamilyTest, DealsItsLayout) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->mName, c.name);
  const auto& tableau = game->Tableau();
  ASSERT_EQ(tableau.size(), c.dealt.size());
  for (size_t k = 0; k < tableau.size(); ++k) {
    EXPECT_EQ(tableau[k]->GetNumCards(kAllFaces), c.dealt[k]) << k;
    // One face-up card in the pile, together with the next check that the top card is face up,
    // means that every card below the top lies face down.
    EXPECT_EQ(tableau[k]->GetNumCards(kFaceUp), 1) << k;
    EXPECT_EQ(tableau[k]->mTopCard->mFace, kFaceUp) << k;
  }
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), c.stock);
  EXPECT_EQ(game->Stock()->GetNumCards(kAllFaces), c.stock);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
  EXPECT_EQ(game->mScore->GetScore(), c.startScore);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));

  // Piles in creation order: tableau, stock, waste, holder.
  const int n = static_cast<int>(tableau.size());
  // The stock and the waste add two to the tableau, and the holder one more where cards are set
  // aside: ten tableau piles with a holder make 13.
  ASSERT_EQ(static_cast<int>(h.Table().mStacks.size()), n + 2 + (c.setAside ? 1 : 0));
  for (int k = 0; k < n; ++k) EXPECT_EQ(tableau[static_cast<size_t>(k)]->mStackID, k);
  EXPECT_EQ(game->Stock()->mStackID, n);
  EXPECT_EQ(game->Waste()->mStackID, n + 1);

  // The cards in play: 104 (52 in the one-pack games), every suit and rank in play
  // equally often; the holder has every card of the other suits.
  std::map<std::pair<int, int>, int> inPlay;
  std::set<int> suitsInPlay;
  for (StackClass* pile : tableau)
    for (CardClass* card : TableHarness::Cards(pile)) ++inPlay[{card->mSuit, card->mRank}];
  for (CardClass* card : TableHarness::Cards(game->Stock())) ++inPlay[{card->mSuit, card->mRank}];
  // Comparing each count with the first proves the counts equal, but a card that is absent
  // altogether has no entry and would go unnoticed here. The size check after the loop catches
  // that: four suits must give 52 entries, one suit 13.
  for (const auto& [key, count] : inPlay) {
    suitsInPlay.insert(key.first);
    EXPECT_EQ(count, inPlay.begin()->second);
  }
  EXPECT_EQ(static_cast<int>(inPlay.size()), 13 * static_cast<int>(suitsInPlay.size()));
  if (c.setAside) {
    ASSERT_NE(game->Holder(), nullptr);
    EXPECT_EQ(game->Holder()->mStackID, n + 2);
    const auto setAside = TableHarness::Cards(game->Holder());
    EXPECT_EQ(static_cast<int>(setAside.size()), c.setAside);
    for (CardClass* card : setAside) {
      // Sharing no suit with the cards in play shows that the holder keeps out whole suits, not
      // just surplus copies of some cards.
      EXPECT_EQ(suitsInPlay.count(card->mSuit), 0u);
      EXPECT_EQ(card->mFace, kFaceDown);
    }
    // The holder is parked far outside the table, so its cards stay out of view and out of reach
    // of the pointer.
    EXPECT_EQ(game->Holder()->mPosX, -10000);
    EXPECT_EQ(game->Holder()->mPosY, -10000);
  } else {
    EXPECT_EQ(game->Holder(), nullptr);
  }
  EXPECT_EQ(static_cast<int>(suitsInPlay.size()), c.name == QStringLiteral("Spider One Suit")    ? 1
                                                  : c.name == QStringLiteral("Spider Two Suits") ? 2
                                                                                                 : 4);

  // The same deal number deals the same cards.
  const QString dealt = h.TableText();
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_P(SpiderFamilyTest, HelpTextsFollowThePointer) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  h.Move(h.PointOnPile(game->Tableau().back()));
  EXPECT_EQ(h.Window().mStackText, TableauHelp(c.name));
  h.Move(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Stock: Deals 1 card to the end of each tableau column."));
  h.Move(h.PointOnPile(game->Waste()));
  EXPECT_EQ(h.Window().mStackText, WasteHelp(c.name));
}

TEST_P(SpiderFamilyTest, StockDealsOneCardOntoEveryPileAndUndoTakesItBack) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  const auto& tableau = game->Tableau();
  const QString dealt = h.TableText();
  // The names are read before the press, because the press takes cards off the stock.
  const QStringList stock = Names(game->Stock());

  h.Click(h.PointOnPile(game->Stock()));
  for (size_t k = 0; k < tableau.size(); ++k) {
    EXPECT_EQ(tableau[k]->GetNumCards(kAllFaces), c.dealt[k] + 1) << k;
    // The stock is dealt from its top, which is the end of the list: pile 0 gets the last name,
    // pile 1 the one before it, and so on.
    EXPECT_EQ(TableHarness::CardName(tableau[k]->mTopCard), stock[stock.size() - 1 - static_cast<int>(k)]) << k;
  }
  const int left = c.stock - static_cast<int>(tableau.size());
  EXPECT_EQ(game->Stock()->GetNumCards(kAllFaces), left);
  EXPECT_EQ(h.Window().mStockText, QString::number(left));
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);

  // The whole round is one undo step, so a single undo must return a card from every pile. The
  // checks that follow use the table text and ask the game for its holder again, because the old
  // piles are gone.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_EQ(game->mScore->GetScore(), c.startScore);
  if (c.setAside) {
    EXPECT_EQ(game->Holder()->GetNumCards(kAllFaces), c.setAside);
  }
}

TEST_P(SpiderFamilyTest, StockRunsOutAndThenIgnoresPresses) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  const int piles = static_cast<int>(game->Tableau().size());
  int expected = c.stock;
  for (int deal = 1; deal <= c.stockDeals; ++deal) {
    int before = 0;
    for (StackClass* pile : game->Tableau()) before += pile->GetNumCards(kAllFaces);
    // A round deals one card per pile until the stock runs out, so the last one may be short: with
    // 3 cards left and seven piles, only 3 are dealt.
    const int dealtNow = std::min(expected, piles);
    h.Click(h.PointOnPile(game->Stock()));
    expected -= dealtNow;
    int after = 0;
    for (StackClass* pile : game->Tableau()) after += pile->GetNumCards(kAllFaces);
    EXPECT_EQ(after - before, dealtNow) << deal;
    EXPECT_EQ(h.Window().mStockText, QString::number(expected)) << deal;
  }
  ASSERT_EQ(expected, 0);
  // The short last deal of the one-pack games reaches the first three piles only.
  if (c.stock % piles) {
    // Pile index 3 is the first one the short round misses, so it has gained only the full rounds.
    // With 24 cards over seven piles that is 24 / 7 = 3 cards, while the 3 left over go to piles 0
    // to 2.
    EXPECT_EQ(game->Tableau()[3]->GetNumCards(kAllFaces), c.dealt[3] + c.stock / piles);
  }

  const QString empty = h.TableText();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.TableText(), empty);
  EXPECT_EQ(game->mMoves->GetMoves(), c.stockDeals);
  EXPECT_TRUE(h.Dialogs().empty());

  h.Table().GameUndo();
  // Undo returns only what the last round dealt: the remainder if that round was short, otherwise
  // one card per pile. A stock of 24 over seven piles shows 3 again, a stock of 50 over ten shows
  // 10.
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock % piles ? c.stock % piles : piles));
}

TEST_P(SpiderFamilyTest, StockIsRefusedWhileATableauPileIsEmpty) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  // Moving the bottom card takes the whole pile with it and leaves an empty space. It is done on
  // the piles directly, not by a drag, so no move or undo step is recorded and the zero checks
  // below concern the stock press alone.
  game->Waste()->AddCard(game->Tableau().back()->mBottomCard);
  const QString position = h.TableText();
  const int score = game->mScore->GetScore();

  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(
      h.DialogMessages(),
      QStringList{QStringLiteral("Empty tableau spaces must be filled before cards can be dealt from the stock.")});
  EXPECT_TRUE(h.Dialogs().back().explanation.isEmpty());
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_P(SpiderFamilyTest, StockDealScoresCardsLandingOnTheirSuitOneRankHigher) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  const auto& tableau = game->Tableau();
  // Pile top, dealt card: scores on 8S, 5C and 2D only.
  const std::vector<std::pair<QString, QString>> pairs = {{"[QC] 8S", "7S"}, {"8H", "7C"}, {"5C", "4C"},  {"AC", "KC"},
                                                          {"2D", "AD"},      {"KH", "QS"}, {"9S", "10S"}, {"3H", "10C"},
                                                          {"4H", "JC"},      {"6H", "2C"}};
  std::vector<std::pair<StackClass*, QString>> layout;
  QStringList stock;
  // Only as many pairs are used as there are piles. The three that score stand at indexes 0, 2 and
  // 4, so games with fewer than ten piles still meet all of them.
  for (size_t k = 0; k < tableau.size(); ++k) {
    layout.push_back({tableau[k], pairs[k].first});
    // Prepending reverses the order, so that the card meant for pile 0 ends up on top of the stock
    // and is dealt first.
    stock.prepend(pairs[k].second);
  }
  layout.push_back({game->Stock(), stock.join(' ')});
  TableHarness::Arrange(layout, game->Waste());
  const int score = game->mScore->GetScore();

  h.Click(h.PointOnPile(game->Stock()));
  // The other pairs fail for different reasons: 7C on 8H is the wrong suit, 10S on 9S runs upward,
  // and KC on AC shows that ranks do not wrap around.
  EXPECT_EQ(game->mScore->GetScore() - score, 3 * c.points);
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(TableHarness::PileText(tableau[0]), QStringLiteral("[QC] 8S 7S"));
}

TEST_P(SpiderFamilyTest, DoubleClickDealsTwiceAndAContextualClickNotAtAll) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  const int piles = static_cast<int>(game->Tableau().size());
  h.DoubleClick(h.PointOnPile(game->Stock()));
  // Both presses of a double click count, each as a full round with its own move and undo step.
  EXPECT_EQ(game->Stock()->GetNumCards(kAllFaces), c.stock - 2 * piles);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);

  const QString position = h.TableText();
  h.RightClick(h.PointOnPile(game->Stock()));
  h.RightClick(h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

TEST_P(SpiderFamilyTest, AutomaticPlayOnlyStartsTheClock) {
  TableHarness h;
  // The preference is set before the game starts, so the game is dealt with automatic play already
  // switched on.
  h.Prefs().SetAlwaysAutoPlay(true);
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  EXPECT_FALSE(h.Window().mAutoPlayEnabled);
  const QString dealt = h.TableText();
  h.Click(h.PointOnPile(game->Tableau()[0]));
  ExpectAutoPlayOnlyStartsTheClock(h, dealt);
}

// A top card that one of the other piles takes, or null.
std::pair<CardClass*, StackClass*> FindDrop(const std::vector<StackClass*>& tableau) {
  // Tries top cards only and returns the first match in pile order, so a fixed deal gives the same
  // drop on every run. Empty piles are skipped by the null checks on both tops.
  for (StackClass* from : tableau)
    for (StackClass* to : tableau)
      if (from != to && from->mTopCard && to->mTopCard && to->mTopCard->IsKingHigherThan(from->mTopCard))
        return {from->mTopCard, to};
  return {nullptr, nullptr};
}

TEST_P(SpiderFamilyTest, ASavedGameComesBackAsItWasLeft) {
  // Declared outside the block so that it outlives the first harness: the second one opens the
  // same directory and finds the saved game there.
  QTemporaryDir prefs;
  QString dealt, position;
  int32_t score = 0, moves = 0;
  size_t undo = 0;
  {
    TableHarness h(700, 500, prefs.path());
    h.Prefs().SetSaveGames(0);  // always save
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    auto* game = h.Game<SpiderGame>();
    dealt = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    const auto [card, pile] = FindDrop(game->Tableau());
    ASSERT_NE(card, nullptr) << "no drop in this deal";
    h.DragCard(card, pile);
    ASSERT_EQ(card->GetStack(), pile);
    position = h.TableText();
    score = game->mScore->GetScore();
    moves = game->mMoves->GetMoves();
    undo = game->mUndo.size();
    ASSERT_EQ(undo, 2u);
    // Starting another game is what leaves this one and saves it. It has to be a different game,
    // hence Tarantula when Spider itself is being tested.
    h.NewGame(c.name == QStringLiteral("Spider") ? QStringLiteral("Tarantula") : QStringLiteral("Spider"), 1);
  }
  TableHarness h(700, 500, prefs.path());
  // Deal 99 is asked for, but the saved game must come back instead, which the check for kDeal
  // proves.
  ASSERT_TRUE(h.NewGame(c.name, 99));
  auto* game = h.Game<SpiderGame>();
  EXPECT_EQ(game->mGameNumber, kDeal);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(game->mUndo.size(), undo);
  EXPECT_EQ(h.Window().mStockText, QString::number(game->Stock()->GetNumCards(kAllFaces)));
  if (c.setAside) {
    EXPECT_EQ(game->Holder()->GetNumCards(kAllFaces), c.setAside);
  }

  // Undo goes back past the save to the deal, set-aside cards included.
  h.Table().GameUndo();
  // The first undo takes back the drop, this one the stock deal.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
}

TEST_P(SpiderFamilyTest, DiscardingTheLastRunWinsOnce) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  auto* game = h.Game<SpiderGame>();
  // Everything but the run has to lie outside the tableau and the stock, or discarding it would
  // not end the game. With a holder the waste finishes with just these 13 cards, so the win cannot
  // depend on how many cards were discarded.
  StackClass* rest = game->Holder() ? game->Holder() : game->Waste();
  TableHarness::Arrange({{game->Tableau()[1], KingToAce('S')}}, rest);
  const int score = game->mScore->GetScore();

  // Dragging the bottom card lifts the whole run from King to Ace.
  h.DragCard(game->Tableau()[1]->mBottomCard, game->Waste());
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->Waste()->mTopCard->mRank, 1);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  ASSERT_FALSE(h.Dialogs().empty());
  EXPECT_EQ(h.Dialogs().back().message, QStringLiteral("You won ") + c.name + QStringLiteral("!"));
  EXPECT_EQ(h.Finder().mTab, 1);

  // Presses after the win must not count it again; the new game then leaves the finished one, and
  // the statistics must still show one win in one game.
  h.Click(h.PointOnPile(game->Waste()));
  h.DoubleClick(h.PointOnPile(game->Waste()));
  ASSERT_TRUE(h.NewGame(c.name, 0));
  const StatClass stats = h.Database().GetStats(c.name);
  EXPECT_EQ(stats.mWins, 1);
  EXPECT_EQ(stats.mTotal, 1);
}

// Each test above runs once for every entry of Games(). CaseName supplies the test name suffix, as
// game names contain spaces, which gtest does not allow there.
INSTANTIATE_TEST_SUITE_P(Games, SpiderFamilyTest, ::testing::ValuesIn(Games()), CaseName);

}  // namespace
