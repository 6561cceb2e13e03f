// The seven games played through the table on fixed deals: what a press lifts, what each
// pile takes, double click and automatic play, the score, saving and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "engine/GameTimerClass.h"
#include "tests/games/beleagueredcastle/CastleTestSupport.h"

using arrange::Count;
using arrange::UpFromAce;

namespace {

// Lays chosen positions over a dealt table, acts on them with mouse gestures and table commands,
// and checks pile texts, moves, score and undo entries. The parameterised tests run once for each
// entry of castle::kGames on the fixture's table, while the other tests build a new table for each
// game, drop or win they try, so no state carries over between them. Where a test checks points
// itself, it reads the score after arranging and compares differences, because a new game does not
// start at zero.
constexpr int32_t kDeal = 1618;

// Returns the entry of castle::kGames itself, not a copy. The name must match exactly, since a
// name that is not found yields the first entry.
const castle::GameCase& CaseOf(const QString& name) {
  for (const castle::GameCase& c : castle::kGames)
    if (c.name == name) return c;
  return castle::kGames[0];
}

// The member c is bound to the parameter while the fixture is built, before SetUp runs, so Start
// can already use its name. If Start fails, the fatal assertion keeps the test body from running.
class CastleRulesTest : public castle::CastleTest, public ::testing::TestWithParam<castle::GameCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(c.name, kDeal)); }
  // Compares the id, which has no spaces, and not the name shown to the player:
  // "StreetsAndAlleys", not "Streets and Alleys".
  bool Is(const char* id) const { return QLatin1String(c.id) == QLatin1String(id); }
  const castle::GameCase& c = GetParam();
};

TEST_P(CastleRulesTest, OnlyATableauPilesTopCardLifts) {
  // The 9D fits on the 10D under all seven rules, being one lower and of the same suit, so an
  // unchanged table shows that the covered card was not lifted, not that the drop was refused.
  Arrange({{Pile(1), "9D 5C"}, {Pile(2), "10D"}, {Foundation(1), "AS"}});
  const QString before = h.TableText();
  h.DragTo(h.PointOnCard(Pile(1)->mBottomCard), h.PointOnPile(Pile(2)));
  h.DragTo(h.PointOnPile(Foundation(1)), h.PointOnPile(Pile(2)));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
}

// A left pile long enough to run over the foundation column still gives up its top card
// where it lies over a foundation.
TEST_P(CastleRulesTest, ALongFanLiftsItsTopCardWhereItCoversAFoundation) {
  StackClass* foundation = Foundation(1);
  StackClass* fan = nullptr;
  StackClass* target = nullptr;
  // Picks the two tableau piles level with foundation 1: the one to its left becomes the long fan,
  // the one to its right receives the card.
  for (StackClass* pile : game->Tableau()) {
    if (pile->mPosY != foundation->mPosY) continue;
    (pile->mPosX < foundation->mPosX ? fan : target) = pile;
  }
  ASSERT_TRUE(fan && target);
  const int width = Pile(1)->mBottomCard->mWidth;
  const int step = RoundPx(0.19 * width);
  // Hearts are left out because the 7H and 8H are placed separately below.
  QStringList cards;
  for (const char* suit : {"C", "D", "S"})
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
      cards << QString::fromLatin1(rank) + QString::fromLatin1(suit);
  const int point = foundation->mPosX + 3;
  // Finds the smallest n that brings the top card's right edge past the press point. With a fan at
  // x 240, a foundation at 380, cards 40 wide and a step of 8, the point is 383: 12 steps end at
  // 376, 13 at 384, so n is 13.
  int n = 1;
  while (fan->mPosX + n * step + width <= point) ++n;  // n cards below the top card
  Arrange({{fan, cards.mid(0, n).join(QLatin1Char(' ')) + QStringLiteral(" 7H")}, {target, "8H"}});
  // Checks the geometry first, so that a wrong fan step fails here and is not mistaken for a
  // refused move.
  ASSERT_TRUE(fan->mTopCard->IsPointInside(point, foundation->mPosY + 3));
  h.DragTo(QPoint(point, foundation->mPosY + 3), h.PointOnPile(target));
  EXPECT_EQ(TableHarness::PileText(target), "8H 7H");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
}

TEST_P(CastleRulesTest, DoubleClickAndAutoPlaySendTopCardsUp) {
  // The spades are spread so that each one matters in turn: the 2S must leave before the 3S fits,
  // and the 4S needs the 3S.
  Arrange({{Foundation(1), "AS"}, {Pile(1), "9D 2S"}, {Pile(2), "3S"}, {Pile(3), "KD 4S"}});
  const QString arranged = h.TableText();
  const int score = game->mScore->GetScore();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* foundation;  // foundation 1 afterwards
    int moves;
    size_t undo;  // each step that moves cards leaves one undo entry
  };
  // The steps run in order on one table, so moves and undo are running totals. The double click on
  // 2S gives 1 and 1; the automatic run adds 3S and 4S, making 3 moves but only 2 undo entries;
  // the steps that move nothing leave both as they were.
  const Step steps[] = {
      {"a double click on a covered card sends the pile's top card",
       [&] { h.DoubleClick(h.PointOnCard(Pile(1)->mBottomCard)); }, "AS 2S", 1, 1},
      {"a double click where no card goes up",
       [&] {
         h.DoubleClick(h.PointOnPile(Pile(1)));
         h.DoubleClick(h.PointOnPile(Foundation(1)));
       },
       "AS 2S", 1, 1},
      {"one automatic run plays the chain, from the first pile again after each card",
       [&] { h.Table().GameAutoPlay(); }, "AS 2S 3S 4S", 3, 2},
      {"automatic play with nothing to play", [&] { h.Table().GameAutoPlay(); }, "AS 2S 3S 4S", 3, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(TableHarness::PileText(Foundation(1)), step.foundation);
    EXPECT_EQ(game->mMoves->GetMoves(), step.moves);
    // Each move in this test puts one card on a foundation, so the gain is the move count times
    // the points for one card.
    EXPECT_EQ(game->mScore->GetScore() - score, step.moves * c.points);
    EXPECT_EQ(game->mUndo.size(), step.undo);
  }
  EXPECT_TRUE(game->mTimer->IsRunning());
  // Two undos are enough for three cards: the first takes back 4S and 3S together, the second
  // takes back 2S.
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), arranged);
  EXPECT_EQ(game->mScore->GetScore(), score);
}

TEST_P(CastleRulesTest, ASavedGameComesBackAsItWasLeft) {
  QTemporaryDir prefs;
  // The second game must differ from the one under test, so Kings is paired with Fortress and the
  // others with Kings.
  const QString other = Is("Kings") ? QStringLiteral("Fortress") : QStringLiteral("Kings");
  const arrange::Saved saved = arrange::PlayAndLeave(prefs.path(), c.name, kDeal, other, [](TableHarness& t) {
    auto* g = t.Game<BeleagueredCastleGame>();
    // A 7H dropped on an 8H is legal in all seven games, so one position serves every parameter.
    TableHarness::Arrange({{g->Tableau()[0], "8H"}, {g->Tableau()[1], "7H"}}, castle::Rest(g));
    t.DragCard(g->Tableau()[1]->mTopCard, g->Tableau()[0]);
    if (StackClass* stock = g->Stock()) t.Click(t.PointOnPile(stock));
  });
  // Diplomat is the game here with a stock, and the click on it counts as a second move.
  EXPECT_EQ(saved.moves, Is("Diplomat") ? 2 : 1);
  // The new table is given the same preferences folder, which is how it finds the game that was
  // left.
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, c.name, kDeal, saved);
  auto* g = again.Game<BeleagueredCastleGame>();
  // Undo runs backwards, so the stock click has to be taken back before the drag. The 7H returning
  // to pile 2 shows that the undo history was saved along with the position.
  if (g->Stock()) again.Table().GameUndo();
  again.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(g->Tableau()[1]), "7H");
}

INSTANTIATE_TEST_SUITE_P(Games, CastleRulesTest, ::testing::ValuesIn(castle::kGames), castle::CaseName);

// Where the foundations start empty, an Ace is worth the same whichever way it goes up;
// automatic play sends Aces to the first empty foundations in turn.
TEST(CastleScoreTest, AnAceScoresTheSameHoweverItGoesUp) {
  for (const castle::GameCase& c : castle::kGames) {
    // Games that start with their Aces on the foundations have no Ace left to play.
    if (c.acesStart) continue;
    SCOPED_TRACE(c.id);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    auto* game = h.Game<BeleagueredCastleGame>();
    const auto& piles = game->Tableau();
    const auto& f = game->Foundations();
    TableHarness::Arrange({{piles[1], "AD"}, {piles[2], "AH"}, {piles[6], "AC"}}, castle::Rest(game));
    const int score = game->mScore->GetScore();
    // The AD is let go over the third foundation. Chessboard puts it on the first instead, and the
    // Aces played automatically then follow in pile order, AH before AC; elsewhere it stays on the
    // third and they fill the first two.
    h.DragCard(piles[1]->mTopCard, f[2]);
    EXPECT_EQ(game->mScore->GetScore() - score, c.points);
    h.Table().GameAutoPlay();
    EXPECT_EQ(game->mScore->GetScore() - score, 3 * c.points);
    EXPECT_EQ(game->mMoves->GetMoves(), 3);
    // Chessboard's first card up always starts foundation1.
    const bool chessboard = c.name == QLatin1String("Chessboard");
    EXPECT_EQ(TableHarness::PileText(f[0]), chessboard ? "AD" : "AH");
    EXPECT_EQ(TableHarness::PileText(f[1]), chessboard ? "AH" : "AC");
    EXPECT_EQ(TableHarness::PileText(f[2]), chessboard ? "AC" : "AD");
  }
}

// One card dragged from pile 2 onto pile 1 ('P') or foundation 1 ('F') holding `onPile`.
struct Drop {
  char onto;
  // Bottom card first, so the last card named is the one the moving card must fit.
  const char* onPile;
  const char* moving;
  bool taken;
};
struct GameDrops {
  // Looked up through CaseOf, so it must be spelled exactly as the name in castle::kGames.
  const char* game;
  std::vector<Drop> drops;
};
// Many refusals differ from an accepted drop in one respect, so a failure points at one rule.
// Fortress takes 6H on 7H, but not 6D, where only the suit is wrong, nor 9H, where only the rank
// is.
const GameDrops kDrops[] = {
    // Down regardless of suit, nothing on an Ace; an empty pile takes any card.
    {"Beleaguered Castle",
     {{'P', "8D", "7H", true}, {'P', "8H", "7H", true}, {'P', "9C", "7H", false}, {'P', "7C", "7H", false},
      {'P', "6C", "7H", false}, {'P', "", "KS", true}, {'P', "AC", "KD", false}, {'F', "AS", "2S", true},
      {'F', "AS", "2H", false}, {'F', "AS", "3S", false}}},
    {"Citadel",
     {{'P', "8S", "7D", true}, {'P', "9S", "7D", false}, {'F', "AH 2H 3H 4H", "5H", true},
      {'F', "AH 2H 3H 4H", "6H", false}, {'F', "AH 2H 3H 4H", "5D", false}}},
    {"Streets and Alleys",
     {{'P', "8C", "7H", true}, {'P', "AC", "2H", false}, {'P', "", "QD", true}, {'F', "", "AH", true},
      {'F', "", "2H", false}, {'F', "AC 2C 3C 4C 5C", "6C", true}, {'F', "AC 2C 3C 4C 5C", "7C", false},
      {'F', "AC 2C 3C 4C 5C", "6S", false}}},
    // Up or down in suit, King and Ace no neighbours.
    {"Fortress",
     {{'P', "7H", "6H", true}, {'P', "7H", "8H", true}, {'P', "7H", "6D", false}, {'P', "7H", "9H", false},
      {'P', "KS", "AS", false}, {'P', "AS", "KS", false}, {'P', "", "QD", true}, {'F', "", "AS", true},
      {'F', "", "2S", false}, {'F', "AS", "2S", true}}},
    // Up or down in suit, King and Ace neighbours; foundations from the base rank on.
    {"Chessboard",
     {{'P', "KS", "AS", true}, {'P', "AS", "KS", true}, {'P', "7H", "6H", true}, {'P', "7H", "8H", true},
      {'P', "7H", "8D", false}, {'P', "7H", "5H", false}, {'P', "", "9C", true}, {'F', "7H", "8H", true},
      {'F', "7H", "6H", false}, {'F', "7H", "8C", false}, {'F', "QH KH", "AH", true}, {'F', "QH KH", "AS", false}}},
    // Up or down regardless of suit; foundations up regardless of suit.
    {"Kings",
     {{'P', "6S", "7H", true}, {'P', "8D", "7H", true}, {'P', "5C", "7H", false}, {'P', "7C", "7H", false},
      {'P', "9D", "7H", false}, {'P', "QC", "KH", true}, {'P', "KC", "AH", false}, {'P', "AC", "KH", false},
      {'P', "", "5S", true}, {'F', "AS 2D 3C 4H", "5S", true}, {'F', "AS 2D 3C 4H", "5H", true},
      {'F', "AS 2D 3C 4H", "6H", false}, {'F', "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AH", false}}},
    // Down regardless of suit; foundations from any Ace up in suit.
    {"Diplomat",
     {{'P', "8D", "7H", true}, {'P', "2C", "AH", true}, {'P', "AC", "2H", false}, {'P', "", "5D", true},
      {'F', "", "AH", true}, {'F', "", "2H", false}, {'F', "AC 2C 3C 4C 5C", "6C", true},
      {'F', "AC 2C 3C 4C 5C", "6D", false}}},
};

TEST(CastleDropTest, EachGameTakesWhatItsRulesAllow) {
  for (const GameDrops& g : kDrops) {
    const castle::GameCase& c = CaseOf(QString::fromUtf8(g.game));
    for (const Drop& d : g.drops) {
      SCOPED_TRACE(std::string(g.game) + (d.onto == 'F' ? " foundation " : " pile ") + d.onPile + " <- " + d.moving);
      // A new table for each drop keeps the moves, score and undo entries of one drop out of the
      // next one's checks.
      TableHarness h(800, 500);
      ASSERT_TRUE(h.NewGame(c.name, kDeal));
      auto* game = h.Game<BeleagueredCastleGame>();
      StackClass* target = d.onto == 'F' ? game->Foundations()[0] : game->Tableau()[0];
      TableHarness::Arrange({{target, d.onPile}, {game->Tableau()[1], d.moving}}, castle::Rest(game));
      arrange::ExpectDrop(h, game->Tableau()[1], target, d.taken, c.points, d.onto == 'F');
    }
  }
}

TEST(CastleDropTest, ACardLetGoOnItsOwnPileGoesBack) {
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Streets and Alleys"), kDeal));
  auto* game = h.Game<BeleagueredCastleGame>();
  TableHarness::Arrange({{game->Tableau()[0], "9C 8D"}}, castle::Rest(game));
  const QString before = h.TableText();
  const QPoint p = h.PointOnPile(game->Tableau()[0]);
  // A shift of 3 by 2 pixels leaves the card over its own pile. The 8D would fit on the 9C by
  // rank, so a drop wrongly taken as a move would leave the cards unchanged and show up only in
  // the move count or the undo list.
  h.DragTo(p, p + QPoint(3, 2));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
}

// Of two foundations that take a card, the one numbered lower gets it.
TEST(CastleDropTest, KingsSendsACardToTheFirstFoundationThatTakesIt) {
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Kings"), kDeal));
  auto* game = h.Game<BeleagueredCastleGame>();
  const auto& f = game->Foundations();
  // Kings ignores suit on its foundations, so the 5D fits on both the 4D and the 4S and only the
  // order decides. Once the second foundation has reached five, the 5C can go only to the sixth.
  TableHarness::Arrange({{f[1], "AH 2C 3C 4D"}, {f[5], "AH 2S 3S 4S"}, {game->Tableau()[2], "5D"}, {game->Tableau()[3], "5C"}},
                        castle::Rest(game));
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(TableHarness::PileText(f[1]), "AH 2C 3C 4D 5D");
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(f[5]), "AH 2S 3S 4S 5C");
}

// Every foundation full but the last card, the King of spades, which lies alone on pile 1
// (on Diplomat's waste pile) and goes up to the foundation numbered `onto`.
struct WinCase {
  const char* game;
  std::vector<QString> foundations;
  // Counted from 1, so the lookup in the game's array subtracts one.
  size_t onto;
  arrange::Finish how;
};

TEST(CastleWinTest, TheLastCardUpWinsOnce) {
  const QString c = UpFromAce(QLatin1Char('C')), d = UpFromAce(QLatin1Char('D')), hs = UpFromAce(QLatin1Char('H'));
  // The limit of 12 stops the run at the Queen, leaving room for the King; without a limit the
  // suit is complete.
  const QString s = UpFromAce(QLatin1Char('S'), 12), all = UpFromAce(QLatin1Char('S'));
  // Kings and Diplomat have eight foundations, so a complete spade run stands beside the short one
  // and the last King has a single place to go. Beleaguered Castle and Citadel list the suits in
  // the order in which their Aces are dealt.
  const WinCase cases[] = {
      {"Beleaguered Castle", {s, hs, c, d}, 1, arrange::Finish::Drag},
      {"Citadel", {s, hs, c, d}, 1, arrange::Finish::DoubleClick},
      {"Streets and Alleys", {c, d, hs, s}, 4, arrange::Finish::AutoPlay},
      {"Fortress", {c, d, hs, s}, 4, arrange::Finish::Drag},
      {"Chessboard", {c, d, hs, s}, 4, arrange::Finish::DoubleClick},
      {"Kings", {all, hs, c, d, s, hs, c, d}, 5, arrange::Finish::AutoPlay},
      {"Diplomat", {c, c, d, d, hs, hs, all, s}, 8, arrange::Finish::DoubleClick},
  };
  for (const WinCase& w : cases) {
    SCOPED_TRACE(w.game);
    const QString name = QString::fromUtf8(w.game);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<BeleagueredCastleGame>();
    StackClass* onto = game->Foundations()[w.onto - 1];
    // Waste() is null in games without a waste pile, and the King then lies on the first tableau
    // pile.
    arrange::PlayLastCardUp(h, game->Foundations(), w.foundations, game->Waste() ? game->Waste() : game->Tableau()[0],
                            QStringLiteral("KS"), onto, w.how);
    EXPECT_EQ(Count(onto), 13);
    arrange::ExpectWonOnce(h, name, h.PointOnPile(onto));
  }
}

}  // namespace
