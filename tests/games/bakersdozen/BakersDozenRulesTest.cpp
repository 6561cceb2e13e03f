// The family's games played through the table on fixed deals: what a press lifts, what each
// pile takes, double click and automatic play, the score, saving and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

using arrange::Count;
using arrange::UpFromAce;

namespace {

constexpr int32_t kDeal = 2024;

class BakersRulesTest : public bakers::BakersTest, public ::testing::TestWithParam<bakers::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  const bakers::GameCase& c = GetParam();
};

TEST_P(BakersRulesTest, APressNeverLiftsFromAFoundation) {
  Arrange({{Foundation(1), "AS 2S"}, {Column(1), "9D"}});
  EXPECT_EQ(LiftedAt(h.PointOnPile(Foundation(1))), 0);
  h.DragTo(h.PointOnPile(Foundation(1)), h.PointOnPile(Column(1)));
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "AS 2S");
  EXPECT_TRUE(game->mUndo.empty());
}

// Where two columns touch, a press on their shared edge belongs to the lower-numbered one.
TEST_P(BakersRulesTest, APressOnTheEdgeOfTwoColumnsGoesToTheFirst) {
  Arrange({{Column(1), "9D"}, {Column(2), "5C"}});
  ASSERT_EQ(Column(2)->mPosX, Column(1)->mPosX + Column(1)->mTopCard->mWidth);
  const QPoint edge(Column(2)->mPosX, h.PointOnPile(Column(2)).y());
  h.Press(edge);
  h.Drag(edge + QPoint(0, 2));
  ASSERT_TRUE(h.Table().mDragStack);
  EXPECT_EQ(TableHarness::CardName(h.Table().mDragStack->mBottomCard), "9D");
  h.Release(edge + QPoint(0, 2));
}

TEST_P(BakersRulesTest, DoubleClickAndAutoPlaySendTopCardsUp) {
  if (c.kingsDealt) GTEST_SKIP() << "built down from the Kings: RoyalFamilyTest";
  arrange::ExpectTopCardsSentUp(h, Foundation(1), {Column(1), Column(2), Column(3)}, bakers::Rest(game), c.points);
}

TEST_P(BakersRulesTest, ASavedGameComesBackAsItWasLeft) {
  QTemporaryDir prefs;
  const QString other = c.name == QLatin1String("Cruel") ? QStringLiteral("Martha") : QStringLiteral("Cruel");
  const QString moving =
      c.tableauHelp.contains(QLatin1String("alternating")) ? QStringLiteral("7C") : QStringLiteral("7H");
  const arrange::Saved saved = arrange::PlayAndLeave(prefs.path(), c.name, kDeal, other, [&](TableHarness& t) {
    auto* g = t.Game<BakersDozenGame>();
    // With a redeal the other cards wait on a foundation: no more than 48 cards fit the
    // columns.
    TableHarness::Arrange({{g->Tableau()[0], "8H"}, {g->Tableau()[1], moving}},
                          g->Stock() ? g->Foundations().back() : bakers::Rest(g));
    t.DragCard(g->Tableau()[1]->mTopCard, g->Tableau()[0]);
    if (StackClass* redeal = g->Stock()) t.Click(t.PointOnPile(redeal));
  });
  EXPECT_EQ(saved.moves, c.redeal ? 2 : 1);
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, c.name, kDeal, saved);
  auto* g = again.Game<BakersDozenGame>();
  if (c.redeal) again.Table().GameUndo();
  again.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(g->Tableau()[1]), moving);
}

INSTANTIATE_TEST_SUITE_P(Games, BakersRulesTest, ::testing::ValuesIn(bakers::kGames), bakers::CaseName);

// A press on the card at `index` (from the bottom) of column 1, laid out as `column`.
struct Lift {
  const char* game;
  const char* column;
  int index;
  int lifted;  // cards lifted, 0 for none
};
const Lift kLifts[] = {
    // The top card alone.
    {"Baker’s Dozen", "9D 5C", 0, 0},
    {"Baker’s Dozen", "9D 5C", 1, 1},
    {"Castles in Spain", "10C 9H", 0, 0},
    {"Bisley", "7H 6H", 0, 0},
    {"Cruel", "7H 6H", 0, 0},
    {"Good Measure", "8S 7D", 0, 0},
    {"Good Measure", "8S 7D", 1, 1},
    // Any run down one rank at a time, whatever the suits; a dealt King on an Ace runs on.
    {"Canister", "9C 8D 7S", 0, 3},
    {"Canister", "9C 8D 7S", 1, 2},
    {"Canister", "9C 8D 6S", 0, 0},
    {"Canister", "9C 8D 6S", 1, 0},
    {"Canister", "9C 8D 6S", 2, 1},
    {"Canister", "3D 2C AH KS QD", 0, 5},
    {"Canister", "3D 2C AH QS", 0, 0},
    // A face-up run down in alternating colours; nothing from a face-down card or over one.
    {"Martha", "[5C] 9S 8H 7C", 1, 3},
    {"Martha", "[5C] 9S 8H 7C", 0, 0},
    {"Martha", "9S 8C 7H", 0, 0},
    {"Martha", "9S 6H", 0, 0},
    {"Martha", "9S [8H] 7C", 0, 0},
    {"Martha", "9S [8H] 7C", 2, 1},
    // A run down in suit.
    {"Perseverance", "9H 8H 7H", 0, 3},
    {"Perseverance", "9H 8H 7H", 1, 2},
    {"Perseverance", "9H 8H 7S", 0, 0},
    {"Perseverance", "9H 8H 7S", 2, 1},
    {"Perseverance", "9H 7H", 0, 0},
    {"Perseverance", "9H 8C 7H", 0, 0},
    // The top card alone, whatever lies under it.
    {"Royal Family", "8C 7H", 0, 0},
    {"Royal Family", "8C 7H", 1, 1},
    {"Spanish Patience", "9D 8C", 0, 0},
    {"Spanish Patience", "9D 8C", 1, 1},
    {"The Indefatigable", "8H 7H", 0, 0},
    {"The Indefatigable", "8H 7H", 1, 1},
};

TEST(BakersLiftTest, APressLiftsWhatTheGameAllows) {
  for (const Lift& l : kLifts) {
    SCOPED_TRACE(std::string(l.game) + ": " + l.column + " at " + std::to_string(l.index));
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(l.game), kDeal));
    auto* game = h.Game<BakersDozenGame>();
    StackClass* column = game->Tableau()[0];
    TableHarness::Arrange({{column, QString::fromUtf8(l.column)}}, bakers::Rest(game));
    const QString before = h.TableText();
    const QPoint p = h.PointOnCard(TableHarness::Cards(column)[static_cast<size_t>(l.index)]);
    h.Press(p);
    h.Drag(p + QPoint(0, 2));
    const DragStackClass* drag = h.Table().mDragStack.get();
    EXPECT_EQ(drag ? drag->GetNumCards(kAllFaces) : 0, l.lifted);
    h.Release(p + QPoint(0, 2));
    EXPECT_EQ(h.TableText(), before);
    EXPECT_TRUE(game->mUndo.empty());
  }
}

// The lowest face-up card of column 2 laid out as `moving`, with the cards on it, dragged
// onto column 1 ('C'), foundation 1 ('F') or, in Bisley, King foundation 5 ('K') holding
// `onPile`. Every card that goes up scores, an Ace or King on an empty foundation too.
using arrange::Drop;
using arrange::GameDrops;
const QString kSpadesToQueen = UpFromAce(QLatin1Char('S'), 12);
const GameDrops kDrops[] = {
    // Down regardless of suit, one card; nothing on an Ace; an emptied column stays empty.
    {"Baker’s Dozen",
     {{'C', "7C", "6H", true},
      {'C', "7H", "6H", true},
      {'C', "8C", "6H", false},
      {'C', "5C", "6H", false},
      {'C', "AC", "KD", false},
      {'C', "", "KS", false},
      {'C', "", "5D", false},
      {'F', "", "AH", true},
      {'F', "", "2H", false},
      {'F', "AS", "2S", true},
      {'F', "AS", "2H", false},
      {'F', "AS", "3S", false}}},
    {"Good Measure",
     {{'C', "QD", "JD", true},
      {'C', "QD", "10D", false},
      {'C', "", "KS", false},
      {'F', "", "AC", true},
      {'F', "", "2C", false},
      {'F', "AS", "2S", true},
      {'F', "AH", "2S", false}}},
    // Down in alternating colour, one card; an emptied column takes any card.
    {"Castles in Spain",
     {{'C', "10C", "9H", true},
      {'C', "10H", "9H", false},
      {'C', "JC", "9H", false},
      {'C', "2C", "AH", true},
      {'C', "AC", "KD", false},
      {'C', "", "5D", true},
      {'C', "", "KS", true},
      {'F', "", "AD", true},
      {'F', "", "2D", false},
      {'F', "AH", "2H", true},
      {'F', "AH", "2D", false}}},
    // Down regardless of suit, runs too; an emptied column takes any card or run; a
    // foundation one card at a time.
    {"Canister",
     {{'C', "5C", "4H", true},
      {'C', "5C", "3H", false},
      {'C', "AH", "KS", false},
      {'C', "", "9S", true},
      {'C', "9S", "8D 7C", true},
      {'C', "", "8D 7C", true},
      {'C', "4S", "3D 2C AH KS QD", true},
      {'C', "", "3D 2C AH KS QD", true},
      {'C', "KH", "3D 2C AH KS QD", false},
      {'F', "", "AS", true},
      {'F', "", "2S", false},
      {'F', "AD 2D 3D 4D 5D 6D 7D", "8D 7C", false},
      {'F', "AD 2D 3D 4D 5D 6D 7D", "8D", true},
      {'F', "AD", "2C", false}}},
    // Up or down in suit, no wrap; an emptied column stays empty; Kings start the
    // downward foundations.
    {"Bisley",
     {{'C', "6H", "5H", true},
      {'C', "6H", "7H", true},
      {'C', "6H", "5D", false},
      {'C', "6H", "8H", false},
      {'C', "KH", "AH", false},
      {'C', "AH", "KH", false},
      {'C', "", "KS", false},
      {'F', "AS", "2S", true},
      {'F', "AS", "2H", false},
      {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "KS", true},
      {'K', "", "KD", true},
      {'K', "", "QD", false},
      {'K', "KD", "QD", true},
      {'K', "KD", "JD", false},
      {'K', "KD", "QH", false},
      {'K', "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C", "AC", true}}},
    // Down in suit, one card; an emptied column waits for the redeal.
    {"Cruel",
     {{'C', "7H", "6H", true},
      {'C', "7H", "6D", false},
      {'C', "7H", "5H", false},
      {'C', "2H", "AH", true},
      {'C', "", "5H", false},
      {'C', "", "KS", false},
      {'F', "AS", "2S", true},
      {'F', "AS", "2H", false},
      {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH", false}}},
    // Down in alternating colour, runs too; an emptied column takes a single card.
    {"Martha",
     {{'C', "7C", "6H", true},
      {'C', "7C", "6S", false},
      {'C', "8C", "6H", false},
      {'C', "", "5D", true},
      {'C', "10D", "9S 8H", true},
      {'C', "10S", "9S 8H", false},
      {'F', "AS", "2S", true},
      {'F', "AD 2D", "3D 2S", false},
      {'F', "AD 2D", "3D", true}}},
    // Down in suit, runs too; an emptied column waits for the redeal.
    {"Perseverance",
     {{'C', "8C", "7C", true},
      {'C', "8C", "7C 6C 5C", true},
      {'C', "8C", "7S", false},
      {'C', "8C", "6C", false},
      {'C', "8C", "9C", false},
      {'C', "", "5H", false},
      {'C', "", "KS", false},
      {'F', "AS", "2S", true},
      {'F', "AS", "2H", false},
      {'F', "AS", "3S", false},
      {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "KS", true}}},
    // Up or down in the other colour, one card, no wrap; an emptied column takes any
    // card; the foundations go down in suit from their Kings.
    {"Royal Family",
     {{'C', "8C", "7H", true},
      {'C', "6C", "7H", true},
      {'C', "8D", "7H", false},
      {'C', "9C", "7H", false},
      {'C', "6H", "7D", false},
      {'C', "AC", "KH", false},
      {'C', "KC", "AH", false},
      {'C', "", "5D", true},
      {'C', "", "QS", true},
      {'F', "KH QH JH 10H 9H 8H 7H 6H", "5H", true},
      {'F', "KH QH JH 10H 9H 8H 7H 6H", "5D", false},
      {'F', "KH QH JH 10H 9H 8H 7H 6H", "4H", false},
      {'F', "KH QH JH 10H 9H 8H 7H 6H", "7C", false},
      {'F', "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS", true}}},
    // Down regardless of suit, one card; an emptied column takes any card; the
    // foundations start empty.
    {"Spanish Patience",
     {{'C', "7C", "6H", true},
      {'C', "7H", "6H", true},
      {'C', "8C", "6H", false},
      {'C', "5C", "6H", false},
      {'C', "AC", "KD", false},
      {'C', "AC", "2D", false},
      {'C', "", "KS", true},
      {'C', "", "AH", true},
      {'F', "", "AH", true},
      {'F', "", "2H", false},
      {'F', "AS", "2S", true},
      {'F', "AS", "2H", false},
      {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "KS", true}}},
    // Up or down in suit, one card, no wrap; an emptied column takes any card.
    {"The Indefatigable",
     {{'C', "7H", "6H", true},
      {'C', "7H", "8H", true},
      {'C', "7H", "8D", false},
      {'C', "7H", "9H", false},
      {'C', "KC", "QC", true},
      {'C', "2C", "3C", true},
      {'C', "KH", "AH", false},
      {'C', "", "5D", true},
      {'C', "", "KS", true},
      {'F', "AS 2S 3S 4S 5S", "6S", true},
      {'F', "AS 2S 3S 4S 5S", "6H", false},
      {'F', "AS 2S 3S 4S 5S", "7S", false},
      {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH", false}}},
};

TEST(BakersDropTest, EachGameTakesWhatItsRulesAllow) {
  for (const GameDrops& g : kDrops) {
    const bakers::GameCase& c = bakers::CaseOf(QString::fromUtf8(g.game));
    for (const Drop& d : g.drops) {
      SCOPED_TRACE(std::string(g.game) + " " + d.onto + " " + d.onPile + " <- " + d.moving);
      TableHarness h(800, 500);
      ASSERT_TRUE(h.NewGame(c.name, kDeal));
      auto* game = h.Game<BakersDozenGame>();
      StackClass* target = d.onto == 'C'   ? game->Tableau()[0]
                           : d.onto == 'F' ? game->Foundations()[0]
                                           : game->Foundations()[4];
      TableHarness::Arrange({{target, d.onPile}, {game->Tableau()[1], d.moving}}, bakers::Rest(game));
      arrange::ExpectDrop(h, game->Tableau()[1], target, d.taken, c.points, d.onto != 'C');
    }
  }
}

TEST(BakersDropTest, CardsLetGoOnTheirOwnColumnGoBack) {
  for (const bakers::GameCase& c : bakers::kGames) {
    SCOPED_TRACE(c.id);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    auto* game = h.Game<BakersDozenGame>();
    TableHarness::Arrange({{game->Tableau()[0], "9C 8D"}}, bakers::Rest(game));
    const QString before = h.TableText();
    const QPoint p = h.PointOnPile(game->Tableau()[0]);
    h.DragTo(p, p + QPoint(0, 3));
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mMoves->GetMoves(), 0);
    EXPECT_TRUE(game->mUndo.empty());
  }
}

// Decided for these games: a card is worth the same whichever way it goes up. The first
// card on an empty foundation (an Ace; a King on Bisley's downward ones) scores when
// dragged there as when it is sent by automatic play.
struct FirstCardUp {
  const char* game;
  std::vector<std::pair<int, QString>> foundations;  // laid out first, by number
  QString cards[3];                                  // alone on columns 2, 3 and 7
  int dragOnto;                                      // foundation the first card is dragged to
  QStringList after;                                 // foundations 1.. after automatic play
};

TEST(BakersScoreTest, TheFirstCardOnAFoundationScoresHoweverItGoesUp) {
  const FirstCardUp cases[] = {
      {"Baker’s Dozen", {}, {"AD", "AH", "AC"}, 3, {"AH", "AC", "AD", ""}},
      {"Castles in Spain", {}, {"AD", "AH", "AC"}, 3, {"AH", "AC", "AD", ""}},
      {"Canister", {}, {"AD", "AH", "AC"}, 3, {"AH", "AC", "AD", ""}},
      // The Ace of clubs may start the last foundation while the third is still empty.
      {"Good Measure", {{1, "AS"}, {2, "AH"}}, {"AC", "AD", "2S"}, 4, {"AS 2S", "AH", "AD", "AC"}},
      {"Spanish Patience", {}, {"AD", "AH", "AC"}, 3, {"AH", "AC", "AD", ""}},
      {"Bisley",
       {{1, "AS"}, {2, "AH"}, {3, "AC"}, {4, "AD"}},
       {"KD", "KH", "KC"},
       7,
       {"AS", "AH", "AC", "AD", "KH", "KC", "KD", ""}},
  };
  for (const FirstCardUp& f : cases) {
    SCOPED_TRACE(f.game);
    const bakers::GameCase& c = bakers::CaseOf(QString::fromUtf8(f.game));
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    auto* game = h.Game<BakersDozenGame>();
    const auto& columns = game->Tableau();
    const auto& home = game->Foundations();
    std::vector<std::pair<StackClass*, QString>> piles = {
        {columns[1], f.cards[0]}, {columns[2], f.cards[1]}, {columns[6], f.cards[2]}};
    for (const auto& [n, text] : f.foundations) piles.push_back({home[static_cast<size_t>(n - 1)], text});
    TableHarness::Arrange(piles, bakers::Rest(game));
    const int score = game->mScore->GetScore();
    h.DragCard(columns[1]->mTopCard, home[static_cast<size_t>(f.dragOnto - 1)]);
    EXPECT_EQ(game->mScore->GetScore() - score, c.points);
    h.Table().GameAutoPlay();
    EXPECT_EQ(game->mScore->GetScore() - score, 3 * c.points);
    EXPECT_EQ(game->mMoves->GetMoves(), 3);
    QStringList after;
    for (StackClass* pile : home) after << TableHarness::PileText(pile);
    EXPECT_EQ(after, f.after);
  }
}

// Every foundation full but the last card (the King of spades, or the Ace where the
// foundations go down), which lies alone on column 1 and goes up to the foundation
// numbered `onto`: dragged, double-clicked or played automatically.
using arrange::WinCase;

TEST(BakersWinTest, TheLastCardUpWinsOnce) {
  const QString c = UpFromAce(QLatin1Char('C')), d = UpFromAce(QLatin1Char('D')), hs = UpFromAce(QLatin1Char('H'));
  const auto down = [](QChar suit, int last = 1) {
    QStringList cards = UpFromAce(suit).split(QLatin1Char(' ')).mid(last - 1);
    std::reverse(cards.begin(), cards.end());
    return cards.join(QLatin1Char(' '));
  };
  const WinCase cases[] = {
      {"Baker’s Dozen", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::Drag},
      // A King dropped by hand on an empty downward foundation wins too.
      {"Bisley", {kSpadesToQueen, hs, c, d, "", "", "", ""}, 5, arrange::Finish::Drag},
      {"Canister", {c, d, hs, kSpadesToQueen}, 4, arrange::Finish::DoubleClick},
      {"Castles in Spain", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::AutoPlay},
      {"Cruel", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::Drag},
      {"Good Measure", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::DoubleClick},
      {"Martha", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::AutoPlay},
      {"Perseverance", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::DoubleClick},
      {"Royal Family",
       {down(QLatin1Char('S'), 2), down(QLatin1Char('H')), down(QLatin1Char('C')), down(QLatin1Char('D'))},
       1,
       arrange::Finish::Drag,
       "AS"},
      {"Spanish Patience", {hs, c, d, kSpadesToQueen}, 4, arrange::Finish::Drag},
      {"The Indefatigable", {kSpadesToQueen, hs, c, d}, 1, arrange::Finish::AutoPlay},
  };
  for (const WinCase& w : cases) {
    SCOPED_TRACE(w.game);
    const QString name = QString::fromUtf8(w.game);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<BakersDozenGame>();
    StackClass* onto = game->Foundations()[w.onto - 1];
    const int score = game->mScore->GetScore();
    const QString last = QString::fromLatin1(w.last);
    arrange::PlayLastCardUp(h, game->Foundations(), w.foundations, game->Tableau()[0], last, onto, w.how);
    EXPECT_EQ(TableHarness::PileText(onto).endsWith(last), true);
    EXPECT_EQ(game->mScore->GetScore() - score, bakers::CaseOf(name).points);
    arrange::ExpectWonOnce(h, name, h.PointOnPile(onto));
  }
}

}  // namespace
