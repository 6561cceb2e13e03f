// Lifting runs, dropping them on tableau piles and discarding them, and the layouts, each
// a table of positions played through the table's presses, drags and releases.
#include <gtest/gtest.h>

#include "cards/DragStackClass.h"
#include "tests/games/spider/SpiderTestSupport.h"

using namespace spidertest;

namespace {

struct LiftCase {
  const char* game;
  const char* pile;
  std::vector<int> lifted;  // per card of the pile, bottom first
};

TEST(SpiderRulesTest, RunsLiftByTheGamesRule) {
  const LiftCase cases[] = {
      {"Spider", "[KD] 9S 8H 7H", {0, 0, 2, 1}},
      {"Spider", "[KD] [QC] 5S", {0, 0, 1}},
      {"Spider", "10S 9S 8S 7S", {4, 3, 2, 1}},
      {"Spider", "9S 7S", {0, 1}},
      {"Spider Two Suits", "8S 7H", {0, 1}},
      {"Spider One Suit", "[KS] 9S 8S 7S", {0, 3, 2, 1}},
      {"Spiderette", "4D 3D 2D AD", {4, 3, 2, 1}},
      {"Will o\u2019 the Wisp", "4D 3H 2D", {0, 0, 1}},
      {"Tarantula", "9H 8D 7H", {3, 2, 1}},
      {"Tarantula", "9H 8C 7H", {0, 0, 1}},
      {"Tarantula", "9H 7H", {0, 1}},
      {"Tarantula", "[2C] 6S 5C 4S", {0, 3, 2, 1}},
      {"Black Widow", "[KD] 9S 8H 7C", {0, 3, 2, 1}},
      {"Black Widow", "[KD] 9S 7S 6S", {0, 0, 2, 1}},
      {"Creepy Crawly", "[KD] 9S 3H 7C", {0, 3, 2, 1}},  // any face-up card, whatever lies on it
      {"Scorpion", "[KD] [2C] [5H] 9S 3H", {0, 0, 0, 2, 1}},
      {"Mrs. Mop", "10S 9S 8S", {3, 2, 1}},
      {"Mrs. Mop", "9S 8S 7H", {0, 0, 1}},
      {"Simple Simon", "9S 8H 7H", {0, 2, 1}},
      {"Simple Simon", "KC QC JC", {3, 2, 1}},
  };
  for (const LiftCase& lc : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(QString::fromUtf8(lc.game), QString::fromLatin1(lc.pile)).toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(lc.game), 1));
    auto* game = h.Game<SpiderGame>();
    StackClass* pile = game->Tableau()[2];
    TableHarness::Arrange({{pile, QString::fromLatin1(lc.pile)}}, Spare(game));
    const QString position = h.TableText();
    const auto cards = TableHarness::Cards(pile);
    ASSERT_EQ(cards.size(), lc.lifted.size());
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(h.Lifted(cards[i]), lc.lifted[i]) << "card " << i;
    // Nothing was taken anywhere: no move, no undo step.
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(game->mMoves->GetMoves(), 0);
    EXPECT_TRUE(game->mUndo.empty());
  }
}

TEST(SpiderRulesTest, PressTurnsUpAFaceDownTopCardAsNoMove) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QStringLiteral("Spider"), 1));
  auto* game = h.Game<SpiderGame>();
  TableHarness::Arrange({{game->Tableau()[0], "[5D] [9C]"}}, game->Stock());
  h.Click(h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), QStringLiteral("[5D] 9C"));
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  // The covered card stays down; a press on the waste pile or the bare table does nothing.
  h.Click(h.PointOnCard(game->Tableau()[0]->mBottomCard));
  h.Click(h.PointOnPile(game->Waste()));
  h.Click(QPoint(h.Table().Width() - 2, h.Table().Height() - 2));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), QStringLiteral("[5D] 9C"));
  EXPECT_TRUE(game->mUndo.empty());
}

struct DropCase {
  const char* origin;  // tableau1; the run from `from` up is dragged
  int from;
  const char* target;  // tableau2
  bool taken;
  int score;  // in cards
  const char* game = "Spider";
};

TEST(SpiderRulesTest, TableauPilesTakeRunsOneRankLowerAndScoreSuits) {
  const DropCase cases[] = {
      {"[KD] 8S 7S", 2, "8S", true, 0},                                     // suit link broken and made again
      {"[KD] 8S 7S", 2, "8H", true, -1},                                    // suit link broken
      {"[KD] 8S 7S", 2, "", true, -1},   {"[KD] 9H 7S", 2, "8S", true, 1},  // suit link made
      {"[KD] 7S", 1, "8S", true, 1},  // lay on a face-down card: turns up, no cost
      {"[8S] 7S", 1, "8H", true, 0},  // the face-down eight of its suit costs nothing
      {"[KD] 7C", 1, "8H", true, 0},     {"[KD] 6S 5S 4S", 1, "7D", true, 0},  // any length
      {"[2C] KH QH", 1, "", true, 0},                                          // a King only onto an empty pile
      {"[2C] KH", 1, "AS", false, 0},    {"[2C] 7S", 1, "9S", false, 0},
      {"[2C] 7S", 1, "6S", false, 0},    {"[2C] 7S", 1, "7H", false, 0},
      {"[KD] 9H 8C 7C", 1, "10S", true, 0, "Black Widow"},  // a run of mixed suits
      {"[KD] 8S 7S", 2, "8H", true, -1, "Black Widow"},
      {"[2C] 7S", 1, "9S", false, 0, "Black Widow"},
      // In suit only, whatever lies on the card; a King alone fills a space.
      {"[KD] 7S 3H", 1, "8S", true, 1, "Creepy Crawly"},
      {"[2C] 7S", 1, "8H", false, 0, "Creepy Crawly"},
      {"[2C] 7S", 1, "9S", false, 0, "Creepy Crawly"},
      {"[2C] KH 3C", 1, "", true, 0, "Creepy Crawly"},
      {"[2C] QH", 1, "", false, 0, "Creepy Crawly"},
      {"[2C] KH", 1, "AH", false, 0, "Creepy Crawly"},
      {"[KD] 7S 3H", 1, "8S", true, 1, "Scorpion"},
      {"[2C] 7S", 1, "8C", false, 0, "Scorpion"},
      {"[2C] KH", 1, "", true, 0, "Scorpion"},
      {"[2C] 9D", 1, "", false, 0, "Scorpion"},
      // Any suit one rank higher, any run into a space.
      {"KD 8S 7S", 2, "8H", true, -1, "Mrs. Mop"},
      {"KD 8S 7S", 2, "8S", true, 0, "Mrs. Mop"},
      {"KD 8S 7S", 2, "", true, -1, "Mrs. Mop"},
      {"KD 7S", 1, "8S", true, 1, "Mrs. Mop"},
      {"KD 6C 5C 4C", 1, "7H", true, 0, "Mrs. Mop"},
      {"2C 9D", 1, "", true, 0, "Mrs. Mop"},
      {"2C 7S", 1, "9S", false, 0, "Mrs. Mop"},
      {"2C KS", 1, "AS", false, 0, "Mrs. Mop"},
      {"KD 8S 7S", 2, "8H", true, -1, "Simple Simon"},
      {"KD 7S", 1, "8S", true, 1, "Simple Simon"},
      {"KD 5H", 1, "", true, 0, "Simple Simon"},
      {"2C 7S", 1, "7H", false, 0, "Simple Simon"},
  };
  for (const DropCase& dc : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2 -> %3")
                     .arg(QString::fromUtf8(dc.game), QString::fromLatin1(dc.origin), QString::fromLatin1(dc.target))
                     .toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(dc.game), 1));
    auto* game = h.Game<SpiderGame>();
    StackClass* origin = game->Tableau()[0];
    StackClass* target = game->Tableau()[1];
    TableHarness::Arrange({{origin, QString::fromLatin1(dc.origin)}, {target, QString::fromLatin1(dc.target)}},
                          Spare(game));
    const QString position = h.TableText();
    const int score = game->mScore->GetScore();
    CardClass* run = TableHarness::Cards(origin)[static_cast<size_t>(dc.from)];
    const int runLength = origin->GetNumCards(kAllFaces) - dc.from;

    h.DragCard(run, target);
    if (dc.taken) {
      EXPECT_EQ(run->GetStack(), target);
      EXPECT_EQ(target->mTopCard, TableHarness::Cards(target).back());
      EXPECT_EQ(static_cast<int>(TableHarness::Cards(target).size()), runLength + (dc.target[0] ? 1 : 0));
      EXPECT_EQ(origin->mTopCard->mFace, kFaceUp);
      EXPECT_EQ(game->mScore->GetScore() - score, dc.score * Points(game->mName));
      EXPECT_EQ(game->mMoves->GetMoves(), 1);
      ASSERT_EQ(game->mUndo.size(), 1u);
      // Undo puts the run back, the card under it face down again where it was.
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(game->mScore->GetScore(), score);
      EXPECT_EQ(game->mMoves->GetMoves(), 0);
    } else {
      EXPECT_EQ(h.TableText(), position);
      EXPECT_EQ(game->mMoves->GetMoves(), 0);
      EXPECT_TRUE(game->mUndo.empty());
    }
  }
}

TEST(SpiderRulesTest, TheLargestOverlapIsTriedFirstAndTheOriginRefuses) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QStringLiteral("Spider"), 1));
  auto* game = h.Game<SpiderGame>();
  StackClass* origin = game->Tableau()[4];
  TableHarness::Arrange({{game->Tableau()[3], "8D"}, {origin, "[KC] 7S"}, {game->Tableau()[5], "8H"}}, game->Stock());
  const QPoint seven = h.PointOnCard(origin->mTopCard);
  const int third = origin->mTopCard->mWidth / 3;

  // Mostly over its own pile, partly over the next: the next takes it.
  h.DragTo(seven, seven + QPoint(third, 0));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[5]), QStringLiteral("8H 7S"));

  // Over its own pile only, or over the stock only: it goes back, with nothing recorded.
  h.Table().GameUndo();
  const QString position = h.TableText();
  h.DragTo(seven, seven + QPoint(0, 20));
  h.DragCard(game->Tableau()[4]->mTopCard, game->Stock());  // the undo made new piles
  EXPECT_EQ(h.TableText(), position);
  EXPECT_TRUE(game->mUndo.empty());
}

struct DiscardCase {
  const char* game;
  const char* run;  // on tableau1 over a face-down card, dragged whole
  bool taken;
};

TEST(SpiderRulesTest, TheWastePileTakesOnlyAWholeSuitKingToAce) {
  const QString spades = KingToAce('S'), hearts = KingToAce('H');
  const QByteArray twelve = spades.section(' ', 0, 11).toLatin1();
  const QByteArray mixedRed = QStringLiteral("KH QD JH 10D 9H 8D 7H 6D 5H 4D 3H 2D AH").toLatin1();
  const QByteArray spadesRun = spades.toLatin1(), heartsRun = hearts.toLatin1();
  const DiscardCase cases[] = {
      {"Spider", spadesRun.constData(), true},          {"Spider", twelve.constData(), false},
      {"Spider One Suit", spadesRun.constData(), true}, {"Spider Two Suits", heartsRun.constData(), true},
      {"Spiderette", heartsRun.constData(), true},      {"Tarantula", heartsRun.constData(), true},
      {"Tarantula", mixedRed.constData(), false},  // lifts as one colour, is no suit
      {"Black Widow", spadesRun.constData(), true},
      {"Black Widow", mixedRed.constData(), false},  // lifts as a run of mixed suits, is no suit
  };
  for (const DiscardCase& dc : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(QString::fromUtf8(dc.game), QString::fromLatin1(dc.run)).toStdString());
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(dc.game), 1));
    auto* game = h.Game<SpiderGame>();
    TableHarness::Arrange({{game->Tableau()[0], QStringLiteral("[2C] ") + QString::fromLatin1(dc.run)}}, game->Stock());
    const QString position = h.TableText();
    const int score = game->mScore->GetScore();
    ASSERT_EQ(h.Lifted(TableHarness::Cards(game->Tableau()[0])[1]), game->Tableau()[0]->GetNumCards(kAllFaces) - 1);

    h.DragCard(TableHarness::Cards(game->Tableau()[0])[1], game->Waste());
    if (dc.taken) {
      EXPECT_EQ(game->Waste()->GetNumCards(kAllFaces), 13);
      EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), QStringLiteral("2C"));
      EXPECT_EQ(game->mScore->GetScore(), score);
      EXPECT_EQ(game->mMoves->GetMoves(), 1);
      EXPECT_FALSE(game->mWon);  // the stock still holds cards
      h.Table().GameUndo();
    }
    EXPECT_EQ(h.TableText(), position);
    EXPECT_TRUE(game->mUndo.empty());
  }
}

struct LayoutCase {
  const char* game;
  int width, cardSize;
  int firstX, lastX, stockX, wasteY;
};

TEST(SpiderRulesTest, LayoutsCentreTheirBlockAndKeepFivePixels) {
  // Harness cards: size 1 is 40x54, 2 is 56x76, 3 is 71x96.
  const LayoutCase cases[] = {
      {"Spider", 1000, 3, 91, 730, 836, 149},  // half-pixel stock column truncated
      {"Spider", 700, 3, 5, 644, 750, 149},    // too narrow: left margin 5
      {"Spider", 700, 1, 120, 480, 540, 86},
      {"Spider One Suit", 700, 1, 120, 480, 540, 86},
      {"Spider Two Suits", 700, 1, 120, 480, 540, 86},
      {"Tarantula", 700, 1, 130, 490, 530, 64},
      {"Spiderette", 700, 2, 126, 462, 518, 88},
      {"Spiderette", 450, 2, 5, 341, 397, 88},
      {"Will o\u2019 the Wisp", 500, 2, 26, 362, 418, 88},
      {"Black Widow", 700, 1, 130, 490, 530, 64},
      {"Black Widow", 400, 1, 5, 365, 405, 64},
  };
  for (const LayoutCase& lc : cases) {
    SCOPED_TRACE(QStringLiteral("%1 at %2, size %3")
                     .arg(QString::fromUtf8(lc.game))
                     .arg(lc.width)
                     .arg(lc.cardSize)
                     .toStdString());
    TableHarness h(lc.width, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(lc.game), 1));
    h.Table().ChangeCardSize(lc.cardSize);
    auto* game = h.Game<SpiderGame>();
    const int cw = h.Table().GetCardWidth();
    for (size_t k = 0; k < game->Tableau().size(); ++k) {
      EXPECT_EQ(game->Tableau()[k]->mPosX, lc.firstX + static_cast<int>(k) * cw);
      EXPECT_EQ(game->Tableau()[k]->mPosY, 5);
      EXPECT_EQ(game->Tableau()[k]->mBottomCard->mPosX, game->Tableau()[k]->mPosX);
    }
    EXPECT_EQ(game->Tableau().back()->mPosX, lc.lastX);
    EXPECT_EQ(game->Stock()->mPosX, lc.stockX);
    EXPECT_EQ(game->Stock()->mPosY, 5);
    EXPECT_EQ(game->Waste()->mPosX, lc.stockX);
    EXPECT_EQ(game->Waste()->mPosY, lc.wasteY);
    if (game->Holder()) {
      EXPECT_EQ(game->Holder()->mPosX, -10000);
    }
  }
}

TEST(SpiderRulesTest, AWiderTableMovesThePilesAtTheNextPaint) {
  TableHarness h(700, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Spider One Suit"), 1));
  auto* game = h.Game<SpiderGame>();
  h.Table().Event_Resize(900, 500);
  EXPECT_EQ(game->Tableau()[0]->mPosX, 220);
  EXPECT_EQ(game->Tableau()[0]->mBottomCard->mPosX, 220);
  EXPECT_EQ(game->Holder()->mPosX, -10000);
  EXPECT_EQ(game->Holder()->mPosY, -10000);
}

}  // namespace

namespace {

// The table's piles in creation order, as the game's accessors must give them.
void ExpectPilesOfTheTable(TableHarness& h) {
  auto* game = h.Game<SpiderGame>();
  ASSERT_NE(game, nullptr);
  const auto& stacks = h.Table().mStacks;
  const size_t n = game->Tableau().size();
  ASSERT_EQ(stacks.size(), n + (game->Holder() ? 3 : 2));
  for (size_t k = 0; k < n; ++k) EXPECT_EQ(game->Tableau()[k], stacks[k].get()) << k;
  EXPECT_EQ(game->Stock(), stacks[n].get());
  EXPECT_EQ(game->Waste(), stacks[n + 1].get());
  if (game->Holder()) {
    EXPECT_EQ(game->Holder(), stacks[n + 2].get());
  }
}

// The piles are made anew at every undo: the accessors must follow.
TEST(SpiderRulesTest, NamedPilesFollowEveryRebuild) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QStringLiteral("Spider One Suit"), 1));
  h.Click(h.PointOnPile(h.Game<SpiderGame>()->Stock()));
  h.Table().GameUndo();
  ExpectPilesOfTheTable(h);
  EXPECT_NE(h.Game<SpiderGame>()->Holder(), nullptr);

  ASSERT_TRUE(h.NewGame(QStringLiteral("Will o\u2019 the Wisp"), 1));
  h.Click(h.PointOnPile(h.Game<SpiderGame>()->Stock()));
  h.Table().GameUndo();
  ExpectPilesOfTheTable(h);
}

}  // namespace
