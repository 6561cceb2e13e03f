// The spider games that build in suit or deal everything at once: Creepy Crawly and
// Scorpion (a short stock for the first piles only), Mrs. Mop, Simple Simon and Curds and
// Whey (no stock), played through the table on fixed deals.
#include <gtest/gtest.h>

#include "catalogue/GameDetailsClass.h"
#include "tests/games/spider/SpiderTestSupport.h"

using namespace spidertest;

namespace {

// The tests deal this one numbered game, so expected positions repeat from run to run.
constexpr int32_t kDeal = 2;

// One row of expected values for a freshly dealt game. The counts in faceDown are part of those in
// dealt, not extra cards: a Scorpion pile with 7 and 3 holds seven cards, three of them face down.
// Both lists need one entry per tableau pile.
struct DealCase {
  const char* game;
  std::vector<int> dealt, faceDown;  // per tableau pile
  int stock;                         // cards in the stock, -1 for none
  bool waste;
  int placeholder;  // an empty tableau pile's picture
  const char* tableauHelp;
  const char* stockHelp;
  int startScore;
};

// Each row starts a game on a new harness, compares piles, help texts and score with the row, then
// deals the same number again to show that the layout depends on the number alone.
TEST(SpiderVariantsTest, DealsItsLayout) {
  const DealCase cases[] = {
      {"Creepy Crawly", std::vector<int>(8, 6), std::vector<int>(8, 1), 4, true, 13, "Tableau: Builds downward in suit.",
       "Stock: Deals 1 card to each of the first 4 tableau columns.", -52},
      {"Scorpion", std::vector<int>(7, 7), {3, 3, 3, 3, 0, 0, 0}, 3, true, 13, "Tableau: Builds downward in suit.",
       "Stock: Deals 1 card to each of the first 3 tableau columns.", -52},
      {"Mrs. Mop", std::vector<int>(13, 8), std::vector<int>(13, 0), -1, true, 0,
       "Tableau: Builds downward regardless of suit or color.", "", -104},
      {"Simple Simon", {8, 8, 8, 7, 6, 5, 4, 3, 2, 1}, std::vector<int>(10, 0), -1, true, 0,
       "Tableau: Builds downward regardless of suit or color.", "", -52},
      {"Curds and Whey", std::vector<int>(13, 4), std::vector<int>(13, 0), -1, false, 13,
       "Tableau: Builds in same rank or downward in suit.", "", -52},
  };
  for (const DealCase& dc : cases) {
    SCOPED_TRACE(dc.game);
    TableHarness h;
    // Text planted before the deal means a game with no stock must clear the field; an empty field
    // at the end could otherwise prove nothing.
    h.Window().mStockText = QStringLiteral("left over");
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(dc.game), kDeal));
    auto* game = h.Game<SpiderGame>();
    ASSERT_NE(game, nullptr);
    const auto& tableau = game->Tableau();
    // This has to stop the test on a mismatch, because the loop below indexes the row's lists by
    // tableau position.
    ASSERT_EQ(tableau.size(), dc.dealt.size());
    int cards = 0;
    for (size_t k = 0; k < tableau.size(); ++k) {
      EXPECT_EQ(tableau[k]->GetNumCards(kAllFaces), dc.dealt[k]) << k;
      EXPECT_EQ(tableau[k]->GetNumCards(kFaceDown), dc.faceDown[k]) << k;
      EXPECT_EQ(tableau[k]->mTopCard->mFace, kFaceUp) << k;
      EXPECT_EQ(TableHarness::PlaceholderShown(tableau[k]), dc.placeholder) << k;
      cards += dc.dealt[k];
    }
    // The -1 of a game with no stock counts as 0 here. Creepy Crawly adds up to 8 * 6 + 4 = 52
    // cards, Mrs. Mop to 13 * 8 + 0 = 104.
    EXPECT_EQ(cards + std::max(dc.stock, 0), h.Table().mDeck->Count());

    // Piles in creation order: tableau, stock, waste.
    const int n = static_cast<int>(tableau.size());
    for (int k = 0; k < n; ++k) EXPECT_EQ(tableau[static_cast<size_t>(k)]->mStackID, k);
    // The next expected ID, moved on only by piles the game has, so it ends as the pile count.
    // Creepy Crawly has tableau 0 to 7, stock 8 and waste 9, which makes 10; Mrs. Mop has no
    // stock, so its waste is 13 and the count 14.
    int id = n;
    if (dc.stock >= 0) {
      ASSERT_NE(game->Stock(), nullptr);
      EXPECT_EQ(game->Stock()->mStackID, id++);
      EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), dc.stock);
      EXPECT_EQ(h.Window().mStockText, QString::number(dc.stock));
      // Moving the pointer over a pile puts that pile's help into mStackText, so each move must
      // come right before its check; the next move overwrites the text.
      h.Move(h.PointOnPile(game->Stock()));
      EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(dc.stockHelp));
    } else {
      EXPECT_EQ(game->Stock(), nullptr);
      EXPECT_EQ(h.Window().mStockText, QString());  // the last game's count is gone
    }
    if (dc.waste) {
      ASSERT_NE(game->Waste(), nullptr);
      EXPECT_EQ(game->Waste()->mStackID, id++);
      EXPECT_TRUE(game->Waste()->IsEmpty());
      EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
      h.Move(h.PointOnPile(game->Waste()));
      EXPECT_EQ(h.Window().mStackText, QStringLiteral("Waste: Holds discarded in-suit sequences from Kings down to Aces."));
    } else {
      EXPECT_EQ(game->Waste(), nullptr);
    }
    EXPECT_EQ(static_cast<int>(h.Table().mStacks.size()), id);
    h.Move(h.PointOnCard(tableau[0]->mTopCard));
    EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(dc.tableauHelp));
    EXPECT_EQ(game->mScore->GetScore(), dc.startScore);
    EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));

    const QString dealt = h.TableText();
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(dc.game), kDeal));
    EXPECT_EQ(h.TableText(), dealt);
  }
}

// A face-down top card turns up when pressed, as no move; one under other cards stays.
TEST(SpiderVariantsTest, PressTurnsUpAFaceDownTopCardAsNoMove) {
  for (const char* name : {"Creepy Crawly", "Scorpion", "Black Widow"}) {
    SCOPED_TRACE(name);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<SpiderGame>();
    // Brackets mark face-down cards, bottom first, so both cards start hidden. The cards not named
    // go to the stock, which all three of these games have.
    TableHarness::Arrange({{game->Tableau()[1], "[5D] [9C]"}}, game->Stock());
    const int score = game->mScore->GetScore();
    // The covered 5D is pressed first, while the 9C above it is still face down, to show that
    // neither card turns.
    h.Click(h.PointOnCard(game->Tableau()[1]->mBottomCard));
    EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), QStringLiteral("[5D] [9C]"));
    h.Click(h.PointOnPile(game->Tableau()[1]));
    EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), QStringLiteral("[5D] 9C"));
    EXPECT_TRUE(game->mUndo.empty());
    EXPECT_EQ(game->mMoves->GetMoves(), 0);
    EXPECT_EQ(game->mScore->GetScore(), score);
  }
}

// Each row lays a run over a 2C, checks how many cards a press lifts, and drops them on the waste
// pile. Accepted and refused rows both end at the starting position, the accepted ones by way of
// an undo.
TEST(SpiderVariantsTest, TheWastePileTakesOnlyAWholeSuitKingToAce) {
  const QString spades = KingToAce('S');
  // The rows below keep bare pointers from constData(), so these byte arrays must stay alive and
  // unchanged until the loop is done.
  const QByteArray suit = spades.toLatin1();
  // Both ends of section() are included, so fields 0 to 11 are the twelve cards from King to 2,
  // with the Ace missing.
  const QByteArray twelve = spades.section(' ', 0, 11).toLatin1();
  const QByteArray fromQueen = spades.section(' ', 1).toLatin1();  // twelve cards ending in the Ace
  const QByteArray fourteen = (spades + QStringLiteral(" KH")).toLatin1();
  // The ranks run unbroken from King to Ace and only the Queen is of another suit, so a refusal
  // can come from the suit alone.
  const QByteArray mixed = QStringLiteral("KS QH JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS").toLatin1();
  const struct {
    const char* game;
    const char* run;  // on tableau1 over a 2C, dragged from its second card
    int lifted;       // the cards a press on that card lifts
    bool taken;
  } cases[] = {
      {"Creepy Crawly", suit.constData(), 13, true},  {"Creepy Crawly", mixed.constData(), 13, false},
      {"Creepy Crawly", fourteen.constData(), 14, false},
      {"Scorpion", suit.constData(), 13, true},       {"Scorpion", twelve.constData(), 12, false},
      {"Mrs. Mop", suit.constData(), 13, true},       {"Mrs. Mop", twelve.constData(), 12, false},
      {"Simple Simon", suit.constData(), 13, true},   {"Simple Simon", fromQueen.constData(), 12, false},
  };
  for (const auto& dc : cases) {
    SCOPED_TRACE(std::string(dc.game) + ": " + dc.run);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(dc.game), kDeal));
    auto* game = h.Game<SpiderGame>();
    TableHarness::Arrange({{game->Tableau()[0], QStringLiteral("2C ") + QString::fromLatin1(dc.run)}}, Spare(game));
    const QString position = h.TableText();
    const int score = game->mScore->GetScore();
    // Cards() lists a pile bottom first, so index 1 is the first card of the run, just above the
    // 2C.
    CardClass* bottom = TableHarness::Cards(game->Tableau()[0])[1];
    // Checking the lift first shows that a later refusal comes from the waste pile and not from a
    // run that could not be picked up.
    ASSERT_EQ(h.Lifted(bottom), dc.lifted);

    h.DragCard(bottom, game->Waste());
    if (dc.taken) {
      EXPECT_EQ(game->Waste()->GetNumCards(kAllFaces), 13);
      EXPECT_EQ(game->Waste()->mTopCard->mRank, 1);
      EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), QStringLiteral("2C"));
      // Discarding a suit counts as a move but earns no points.
      EXPECT_EQ(game->mScore->GetScore(), score);
      EXPECT_EQ(game->mMoves->GetMoves(), 1);
      EXPECT_FALSE(game->mWon);
      // Nothing comes back off the waste pile.
      EXPECT_EQ(h.Lifted(game->Waste()->mTopCard), 0);
      // The undo brings an accepted row back to its start, so the two checks below hold for both
      // kinds of row.
      h.Table().GameUndo();
    }
    EXPECT_EQ(h.TableText(), position);
    EXPECT_TRUE(game->mUndo.empty());
  }
}

// Creepy Crawly and Scorpion share one layout here; fed is the number of piles the stock reaches
// and also the number of cards laid in it.
TEST(SpiderVariantsTest, TheShortStockDealsOnceOntoTheFirstPilesEmptyOnesToo) {
  const struct {
    const char* game;
    int fed;
    int points;
  } cases[] = {{"Creepy Crawly", 4, 4}, {"Scorpion", 3, 5}};
  for (const auto& sc : cases) {
    SCOPED_TRACE(sc.game);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(sc.game), kDeal));
    auto* game = h.Game<SpiderGame>();
    const auto& t = game->Tableau();
    // The stock's top card goes to the first pile: 7S onto 8S scores, AD lands in the
    // empty second pile, 10H on 9S does not score; 4D onto 5D scores.
    const QString stock = sc.fed == 4 ? QStringLiteral("4D 10H AD 7S") : QStringLiteral("10H AD 7S");
    // The text runs from bottom to top, so the last name, 7S, is dealt first. The 4D at the bottom
    // goes to the fourth pile, which Scorpion's three-card stock does not reach.
    std::vector<std::pair<StackClass*, QString>> layout = {
        {t[0], "[QC] 8S"}, {t[1], ""}, {t[2], "9S"}, {t[3], "5D"}, {t[4], "KC"}, {game->Stock(), stock}};
    // The unnamed cards go to the waste pile and not to the stock, which must hold exactly the
    // cards listed so that one press empties it.
    TableHarness::Arrange(layout, game->Waste());
    const QString before = h.TableText();
    const int score = game->mScore->GetScore();

    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(TableHarness::PileText(t[0]), QStringLiteral("[QC] 8S 7S"));
    EXPECT_EQ(TableHarness::PileText(t[1]), QStringLiteral("AD"));
    EXPECT_EQ(TableHarness::PileText(t[2]), QStringLiteral("9S 10H"));
    EXPECT_EQ(TableHarness::PileText(t[3]), sc.fed == 4 ? QStringLiteral("5D 4D") : QStringLiteral("5D"));
    EXPECT_EQ(TableHarness::PileText(t[4]), QStringLiteral("KC"));
    EXPECT_TRUE(game->Stock()->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
    // Creepy Crawly scores two cards, 7S and 4D, for 2 * 4 = 8 points. Scorpion scores only the
    // 7S, for 1 * 5 = 5.
    EXPECT_EQ(game->mScore->GetScore() - score, (sc.fed == 4 ? 2 : 1) * sc.points);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);
    EXPECT_EQ(game->mUndo.size(), 1u);
    EXPECT_FALSE(game->mWon);
    EXPECT_TRUE(h.Dialogs().empty());

    // The empty stock does nothing.
    const QString dealt = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    // The second press aims at the pile's own corner, so the empty place is tried at two points.
    h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
    EXPECT_EQ(h.TableText(), dealt);
    EXPECT_EQ(game->mUndo.size(), 1u);
    EXPECT_TRUE(h.Dialogs().empty());

    // The whole deal is a single undo entry, so one undo returns every card, the stock count and
    // the score.
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(h.Window().mStockText, QString::number(sc.fed));
    EXPECT_EQ(game->mScore->GetScore(), score);
  }
}

TEST(SpiderVariantsTest, NothingPlaysAutomaticallyAndADoubleClickDoesNothing) {
  for (const char* name : {"Creepy Crawly", "Scorpion", "Mrs. Mop", "Simple Simon", "Curds and Whey"}) {
    SCOPED_TRACE(name);
    TableHarness h;
    // The preference is set before the deal, so automatic play would already have its chance when
    // the game starts.
    h.Prefs().SetAlwaysAutoPlay(true);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<SpiderGame>();
    EXPECT_FALSE(h.Window().mAutoPlayEnabled);
    const QString dealt = h.TableText();
    for (const auto& pile : h.Table().mStacks) {
      // A press on the stock deals cards, which would change the position this test expects to
      // stay put.
      if (pile.get() == game->Stock()) continue;
      h.DoubleClick(h.PointOnPile(pile.get()));
      h.RightClick(h.PointOnPile(pile.get()));
    }
    // The text in dealt was taken before the clicks, so this check also covers them: any card they
    // moved or undo entry they left would fail it.
    ExpectAutoPlayOnlyStartsTheClock(h, dealt);
  }
}

TEST(SpiderVariantsTest, ASavedGameComesBackAsItWasLeft) {
  for (const char* name : {"Creepy Crawly", "Scorpion", "Mrs. Mop", "Simple Simon", "Curds and Whey"}) {
    SCOPED_TRACE(name);
    TableHarness h;
    h.Prefs().SetShowGameLoadedMessage(false);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<SpiderGame>();
    const auto& t = game->Tableau();
    // The 7S and 6S follow the 8S in rank and suit, so the drag is legal both where piles build in
    // suit and where suit does not matter.
    TableHarness::Arrange({{t[0], "KD 7S 6S"}, {t[1], "8S"}, {t[2], "KH QH"}}, Spare(game));
    const QString arranged = h.TableText();
    h.DragCard(TableHarness::Cards(t[0])[1], t[1]);
    ASSERT_EQ(TableHarness::PileText(t[1]), QStringLiteral("8S 7S 6S"));
    // Games with a stock also save a deal, so their undo list holds a second kind of entry besides
    // the drag.
    if (game->Stock()) h.Click(h.PointOnPile(game->Stock()));
    const QString position = h.TableText();
    const int score = game->mScore->GetScore();
    const int moves = game->mMoves->GetMoves();
    const size_t undo = game->mUndo.size();
    const QString stock = h.Window().mStockText;

    h.Table().SaveGame();
    // The position is already saved, so the game on the table is marked as not started before
    // another is asked for.
    game->mStarted = false;
    // The saved game takes precedence over the number asked for: 99 is passed, yet kDeal must come
    // back. The game pointer is then fetched again, so the checks read the loaded game.
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), 99));
    game = h.Game<SpiderGame>();
    EXPECT_EQ(game->mGameNumber, kDeal);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(game->mScore->GetScore(), score);
    EXPECT_EQ(game->mMoves->GetMoves(), moves);
    EXPECT_EQ(game->mUndo.size(), undo);
    EXPECT_EQ(h.Window().mStockText, stock);

    // Undo goes back past the save to the arranged position.
    for (size_t k = 0; k < undo; ++k) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), arranged);
  }
}

// Curds and Whey is left out because it has no waste pile to discard to.
TEST(SpiderVariantsTest, DiscardingTheLastSuitWinsOnce) {
  for (const char* name : {"Creepy Crawly", "Scorpion", "Mrs. Mop", "Simple Simon"}) {
    SCOPED_TRACE(name);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<SpiderGame>();
    // Every card but these thirteen hearts is already on the waste pile, so the one drag completes
    // it: 39 + 13 = 52, or 91 + 13 = 104 for Mrs. Mop.
    TableHarness::Arrange({{game->Tableau()[2], KingToAce('H')}}, game->Waste());
    const int score = game->mScore->GetScore();

    h.DragCard(game->Tableau()[2]->mBottomCard, game->Waste());
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(game->mScore->GetScore(), score);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);
    EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won ") + QString::fromUtf8(name) + QLatin1Char('!')});
    EXPECT_EQ(h.Finder().mTab, 1);

    // A press, Auto Play and a new game all follow the win, and none of them may record a second
    // result; one more entry would raise mTotal to 2.
    h.Click(h.PointOnPile(game->Waste()));
    h.Table().GameAutoPlay();
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), 0));
    const StatClass stats = h.Database().GetStats(QString::fromUtf8(name));
    EXPECT_EQ(stats.mWins, 1);
    EXPECT_EQ(stats.mTotal, 1);
  }
}

// A move between tableau piles never wins, even when it leaves every other pile empty.
TEST(SpiderVariantsTest, AMoveBetweenPilesNeverWins) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QStringLiteral("Simple Simon"), kDeal));
  auto* game = h.Game<SpiderGame>();
  // The other 50 cards go to the waste pile, so after the drag the second tableau pile is the only
  // one left with cards.
  TableHarness::Arrange({{game->Tableau()[0], "AS"}, {game->Tableau()[1], "2H"}}, game->Waste());
  h.DragCard(game->Tableau()[0]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), QStringLiteral("2H AS"));
  EXPECT_FALSE(game->mWon);
}

// Corners are listed as tableau, stock, waste. Creepy Crawly at 700 and size 2 has eight columns
// 56 apart from 84, ending at 532; the stock stands half a card further on at 560 and ends at 616,
// leaving 84 on the right as well. The waste lies at 5 + 76 + 38 = 119. Layouts wider than the
// table keep their spacing and run past its edge.
TEST(SpiderVariantsTest, LayoutsPlaceEveryPileByStackID) {
  // Harness cards: size 1 is 40x54, 2 is 56x76, 3 is 71x96.
  const struct {
    const char* game;
    int width, cardSize;
    const char* corners;
  } cases[] = {
      {"Creepy Crawly", 700, 2, "84,5 140,5 196,5 252,5 308,5 364,5 420,5 476,5 560,5 560,119"},
      {"Creepy Crawly", 400, 2, "5,5 61,5 117,5 173,5 229,5 285,5 341,5 397,5 481,5 481,119"},
      {"Scorpion", 700, 2, "112,5 168,5 224,5 280,5 336,5 392,5 448,5 532,5 532,119"},
      {"Scorpion", 700, 3, "48,5 119,5 190,5 261,5 332,5 403,5 474,5 580,5 580,149"},
      {"Mrs. Mop", 700, 1,
       "90,64 130,64 170,64 210,64 250,64 290,64 330,64 370,64 410,64 450,64 490,64 530,64 570,64 330,5"},
      {"Mrs. Mop", 500, 1, "0,64 40,64 80,64 120,64 160,64 200,64 240,64 280,64 320,64 360,64 400,64 440,64 480,64 240,5"},
      {"Simple Simon", 700, 1, "130,5 170,5 210,5 250,5 290,5 330,5 370,5 410,5 450,5 490,5 530,5"},
      {"Simple Simon", 400, 1, "5,5 45,5 85,5 125,5 165,5 205,5 245,5 285,5 325,5 365,5 405,5"},
      {"Curds and Whey", 700, 1, "90,5 130,5 170,5 210,5 250,5 290,5 330,5 370,5 410,5 450,5 490,5 530,5 570,5"},
      {"Curds and Whey", 521, 1, "0,5 40,5 80,5 120,5 160,5 200,5 240,5 280,5 320,5 360,5 400,5 440,5 480,5"},
      {"Curds and Whey", 500, 1, "0,5 40,5 80,5 120,5 160,5 200,5 240,5 280,5 320,5 360,5 400,5 440,5 480,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " on " + std::to_string(c.width) + ", size " + std::to_string(c.cardSize));
    TableHarness h(c.width, 600);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), kDeal));
    // The size changes after the deal, so the corners read below are those of a table laid out
    // again with its cards in place.
    h.Table().ChangeCardSize(c.cardSize);
    QStringList corners;
    for (const auto& pile : h.Table().mStacks) corners << QStringLiteral("%1,%2").arg(pile->mPosX).arg(pile->mPosY);
    EXPECT_EQ(corners.join(QLatin1Char(' ')).toStdString(), c.corners);
  }
}

}  // namespace
