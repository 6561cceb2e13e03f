// Royal Parade and Virginia Reel, through the table: the deal, the foundation rows by
// threes, the exchange of two misplaced bases, the discard pile, the stock, double
// click, automatic play, the score, saved games and the win.
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/GameTimerClass.h"
#include "games/royalparade/RoyalParadeGame.h"
#include "tests/harness/TableHarness.h"

namespace {

using Piles = std::vector<std::pair<StackClass*, QString>>;

QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }

class RoyalParadeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { Deal(7); }
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(GetParam()), number));
    game = h.Game<RoyalParadeGame>();
    ASSERT_NE(game, nullptr);
  }
  bool Virginia() const { return std::string(GetParam()) == "Virginia Reel"; }

  StackClass* F(int base, int column) const { return game->Row(base)[static_cast<size_t>(column)]; }
  StackClass* R(int k) const { return game->Reserves()[static_cast<size_t>(k)]; }
  // A pile by name: "F2.0" is column 0 of the row based on 2, "R3" reserve 3, "D" the
  // discard pile.
  StackClass* At(const char* name) const {
    const std::string s(name);
    if (s == "D") return game->Discard();
    if (s[0] == 'R') return R(s[1] - '0');
    return F(s[1] - '0', s[3] - '0');
  }
  // Lays out the piles, every other card face down in the stock.
  void Lay(const Piles& piles) { TableHarness::Arrange(piles, game->Stock()); }
  // Lays out the piles with the stock empty: every other card goes to the discard pile,
  // which the win test does not look at.
  void LayWithoutStock(const Piles& piles) {
    for (CardClass* card : TableHarness::Arrange(piles)) TableHarness::PutOn(game->Discard(), card, kFaceUp);
    gTable->Draw(true);
  }
  // Every foundation holds a card that builds nothing: no space is empty.
  Piles FullRows() const {
    Piles piles;
    const char* suits = "CDHS";
    for (size_t k = 0; k < game->Foundations().size(); ++k)
      piles.emplace_back(game->Foundations()[k], QStringLiteral("%1%2").arg(5 + k % 6).arg(QChar(suits[k / 6])));
    return piles;
  }

  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t Undos() const { return game->mUndo.size(); }
  QPoint Corner(const StackClass* pile) const { return {pile->mPosX, pile->mPosY}; }

  TableHarness h{780, 560};
  RoyalParadeGame* game = nullptr;
};

TEST_P(RoyalParadeTest, DealsACardToEveryFoundationAndReserveAndTheRestToTheStock) {
  for (int number : {1, 7, 123456}) {
    SCOPED_TRACE(number);
    Deal(number);
    ASSERT_EQ(h.Table().mStacks.size(), 34u);
    for (StackClass* pile : game->Foundations()) {
      ASSERT_EQ(pile->GetNumCards(kAllFaces), 1);
      EXPECT_EQ(pile->mTopCard->mFace, kFaceUp);
    }
    for (StackClass* pile : game->Reserves()) EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 72);
    EXPECT_TRUE(game->Discard()->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, "72");
    if (Virginia()) {
      EXPECT_EQ(Text(F(2, 0)), "2S");
      EXPECT_EQ(Text(F(3, 0)), "3D");
      EXPECT_EQ(Text(F(4, 0)), "4C");
    }
  }
}

// Stack IDs run column by column through the three rows, then the reserves, the stock
// and the discard pile; the block is 9.5 cards wide and centred.
TEST_P(RoyalParadeTest, CreatesThePilesColumnByColumnAndLaysThemOut) {
  EXPECT_EQ(F(2, 0)->mStackID, 0);
  EXPECT_EQ(F(3, 0)->mStackID, 1);
  EXPECT_EQ(F(2, 1)->mStackID, 3);
  EXPECT_EQ(F(4, 7)->mStackID, 23);
  EXPECT_EQ(R(0)->mStackID, 24);
  EXPECT_EQ(game->Stock()->mStackID, 32);
  EXPECT_EQ(game->Discard()->mStackID, 33);
  // Small cards, 40 x 54, on a table 780 wide: left edge (780 - 380) / 2.
  EXPECT_EQ(Corner(F(2, 0)), QPoint(200, 5));
  EXPECT_EQ(Corner(F(3, 7)), QPoint(480, 64));
  EXPECT_EQ(Corner(F(4, 3)), QPoint(320, 123));
  EXPECT_EQ(Corner(R(7)), QPoint(480, 194));
  EXPECT_EQ(Corner(game->Stock()), QPoint(540, 194));
  EXPECT_EQ(Corner(game->Discard()), QPoint(540, 123));

  EXPECT_EQ(TableHarness::PlaceholderShown(F(2, 5)), 2);
  EXPECT_EQ(TableHarness::PlaceholderShown(F(4, 5)), 4);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 1);
  EXPECT_EQ(F(3, 2)->mHelpText,
            "Foundation: Builds upward in suit by threes: 3-6-9-Q. Top card available for play.");
  EXPECT_EQ(R(2)->mHelpText, "Reserve: Top card available for play.");
  EXPECT_EQ(game->Discard()->mHelpText, "Discard: Holds discarded Aces.");
  EXPECT_EQ(game->Stock()->mHelpText,
            Virginia() ? "Stock: Deals 1 card to each reserve pile. Empty foundation spaces must be filled first."
                       : "Stock: Deals 1 card to each reserve pile.");
}

struct PlaceCase {
  const char* pile;
  const char* below;
  const char* card;
  bool taken;
};

// A card from a reserve onto a foundation: the row's base on an empty pile, then three
// up in suit while the pile's bottom card is the base, up to four cards.
TEST_P(RoyalParadeTest, FoundationsBuildUpInSuitByThreesFromTheirRowsBase) {
  const PlaceCase cases[] = {
      {"F2.3", "", "2C", true},          {"F2.3", "", "AS", false},         {"F2.3", "", "3H", false},
      {"F4.0", "", "4D", true},          {"F4.0", "", "2D", false},         {"F2.1", "2H", "5H", true},
      {"F2.1", "2H", "5D", false},       {"F2.1", "2H", "3H", false},       {"F2.1", "2H", "8H", false},
      {"F2.6", "2S 5S 8S", "JS", true},  {"F2.6", "2S 5S 8S JS", "JS", false},
      {"F4.7", "4C 7C 10C", "KC", true}, {"F4.7", "4C 7C 10C", "KD", false},
      {"F3.2", "3D 6D", "9H", false},    {"F3.2", "3D 6D", "8D", false},    {"F3.2", "3D 6D", "9D", true},
      {"F3.4", "7C", "10C", false},      {"F3.4", "7C", "3C", false},       {"D", "", "AH", true},
      {"D", "AS", "2S", false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.pile + " [" + c.below + "]");
    Deal(7);
    Lay({{At(c.pile), QString::fromUtf8(c.below)}, {R(4), QString::fromUtf8(c.card)}});
    h.DragCard(R(4)->mTopCard, At(c.pile));
    EXPECT_EQ(TableHarness::CardName(At(c.pile)->mTopCard) == c.card && R(4)->IsEmpty(), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(Undos(), c.taken ? 1u : 0u);
  }
}

struct ExchangeCase {
  const char* from;
  const char* card;
  const char* target;
  const char* top;
  bool exchanged;
};

// Two bases each in the other's row change places when either is dropped on the other;
// suits and columns do not matter, and nothing else swaps.
TEST_P(RoyalParadeTest, TwoMisplacedBasesChangePlacesInOneMove) {
  const ExchangeCase cases[] = {
      {"F3.1", "2C", "F2.4", "3H", true},  {"F2.4", "3H", "F3.1", "2C", true},  {"F4.0", "2D", "F2.2", "4S", true},
      {"F2.5", "4H", "F4.6", "2S", true},  {"F2.0", "3S", "F3.0", "2S", true},  {"F3.0", "2D", "F2.2", "4S", false},
      {"R0", "2H", "F2.1", "3C", false},   {"F4.0", "3S", "F2.1", "2D", false}, {"F3.0", "AC", "F2.1", "3D", false},
      {"F3.0", "5C", "F2.1", "3D", false},
  };
  for (const ExchangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " from " + c.from + " on " + c.top + " in " + c.target);
    Deal(7);
    Lay({{At(c.from), QString::fromUtf8(c.card)}, {At(c.target), QString::fromUtf8(c.top)}});
    const QString before = h.TableText();
    const int score = Score();
    h.DragCard(At(c.from)->mTopCard, At(c.target));
    if (c.exchanged) {
      EXPECT_EQ(Text(At(c.target)), c.card);
      EXPECT_EQ(Text(At(c.from)), c.top);
      EXPECT_EQ(At(c.from)->mTopCard->mFace, kFaceUp);
      EXPECT_EQ(Moves(), 1);
      EXPECT_EQ(Score(), score);
      h.Table().GameUndo();
    }
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(Undos(), 0u);
  }
}

struct ScoreCase {
  const char* from;
  const char* cards;
  const char* to;
  const char* below;
  int points;
};

// A drop onto a foundation scores a card from a reserve, and a card dealt alone onto a
// foundation unless it lands as its new row's base; an Ace dropped on the discard pile
// scores nothing.
TEST_P(RoyalParadeTest, DropsScoreCardsFromReservesAndDealtCardsLeavingTheirSpaces) {
  const ScoreCase cases[] = {
      {"R0", "5H", "F2.0", "2H", 4},   {"F2.0", "2H 5H", "F2.1", "2H", 0}, {"F3.0", "5H", "F2.1", "2H", 4},
      {"F3.0", "2H", "F2.1", "", 0},   {"R0", "AH", "D", "", 0},           {"F2.0", "AH", "D", "", 0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(std::string(c.cards) + " from " + c.from + " to " + c.to);
    Deal(7);
    Lay({{At(c.from), QString::fromUtf8(c.cards)}, {At(c.to), QString::fromUtf8(c.below)}});
    const int score = Score();
    CardClass* card = At(c.from)->mTopCard;
    h.DragCard(card, At(c.to));
    ASSERT_EQ(At(c.to)->mTopCard, card);
    EXPECT_EQ(Score() - score, c.points);
    EXPECT_EQ(Moves(), 1);
  }
}

// A built card put back on its own foundation is a move with its own undo step.
TEST_P(RoyalParadeTest, ACardPutBackOnItsFoundationCountsAsAMove) {
  Lay({{F(2, 0), "2S 5S"}});
  h.DragCard(F(2, 0)->mTopCard, F(2, 0));
  EXPECT_EQ(Text(F(2, 0)), "2S 5S");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
}

// The press goes to the right-hand pile where two meet, unless that one is empty; the
// discard pile and the stock give no card.
TEST_P(RoyalParadeTest, APressOnTheLineBetweenTwoPilesLiftsTheRightHandCard) {
  auto lifted = [&](QPoint p) {
    h.Press(p);
    h.Drag(p + QPoint(0, 2));
    const QString name = gTable->mDragStack ? TableHarness::CardName(gTable->mDragStack->mBottomCard) : QString();
    h.Release(p + QPoint(0, 2));
    return name;
  };
  Lay({{F(2, 0), "5H"}, {F(2, 1), "8C"}, {game->Discard(), "AS"}});
  const QPoint line(F(2, 1)->mPosX, F(2, 1)->mPosY + 20);
  EXPECT_EQ(lifted(line), "8C");
  Lay({{F(2, 0), "5H"}, {game->Discard(), "AS"}});
  EXPECT_EQ(lifted(line), "5H");
  EXPECT_EQ(lifted(h.PointOnPile(game->Discard())), "");
  EXPECT_EQ(Text(F(2, 0)), "5H");
  EXPECT_EQ(Moves(), 0);
}

// Each press deals the stock's top cards onto the reserves, reserve 0 first, as one move
// and one undo step; the tenth press finds the stock empty and does nothing.
TEST_P(RoyalParadeTest, TheStockDealsOneCardToEachReserve) {
  const QString dealt = h.TableText();
  const int score = Score();
  CardClass* top = game->Stock()->mTopCard;
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(R(0)->mTopCard, top);
  for (StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->GetNumCards(kFaceUp), 2);
  EXPECT_EQ(h.Window().mStockText, "64");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), score);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, "72");

  for (int k = 0; k < 9; ++k) h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStockText, "0");
  for (StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->GetNumCards(kFaceUp), 10);
  // An empty foundation space does not matter once the stock is empty.
  LayWithoutStock({{R(0), "5H"}});
  const size_t undos = Undos();
  const int moves = Moves();
  h.NewMessages();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(Undos(), undos);
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(Text(R(0)), "5H");
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

// Virginia Reel deals from the stock only while every foundation space holds a card;
// Royal Parade deals whatever the foundations hold.
TEST_P(RoyalParadeTest, VirginiaReelDealsOnlyOntoFullFoundationRows) {
  Lay({{F(2, 0), "2S"}});
  h.NewMessages();
  h.Click(h.PointOnPile(game->Stock()));
  if (Virginia()) {
    EXPECT_EQ(h.NewMessages(), QStringList{RoyalParadeGame::kFillSpacesFirst});
    EXPECT_EQ(h.Dialogs().back().explanation, RoyalParadeGame::kFillSpacesFirstWhy);
    EXPECT_TRUE(rules::AreEmpty(game->Reserves()));
    EXPECT_EQ(Undos(), 0u);
    EXPECT_EQ(Moves(), 0);
    Lay(FullRows());
    h.Click(h.PointOnPile(game->Stock()));
  }
  EXPECT_TRUE(h.NewMessages().isEmpty());
  for (StackClass* reserve : game->Reserves()) EXPECT_EQ(reserve->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(Moves(), 1);
}

// A double click plays the top card to the last foundation that takes it, an Ace to the
// discard pile; from a reserve it scores. Nothing playable leaves no undo step.
TEST_P(RoyalParadeTest, ADoubleClickPlaysTheTopCardHome) {
  struct Case {
    const char* from;
    const char* card;
    const char* to;  // null: stays
    int points;
  };
  const Case cases[] = {
      {"R3", "AH", "D", 4}, {"F3.2", "AD", "D", 0}, {"R0", "2C", "F2.7", 4}, {"F2.3", "2C", "F2.7", 0},
      {"F2.7", "2C", "F2.6", 0}, {"R0", "9C", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " from " + c.from);
    Deal(7);
    Lay({{At(c.from), QString::fromUtf8(c.card)}});
    const int score = Score();
    h.DoubleClick(h.PointOnPile(At(c.from)));
    if (c.to) {
      EXPECT_EQ(Text(At(c.to)), c.card);
      EXPECT_TRUE(At(c.from)->IsEmpty());
    } else {
      EXPECT_EQ(Text(At(c.from)), c.card);
    }
    EXPECT_EQ(Moves(), c.to ? 1 : 0);
    EXPECT_EQ(Undos(), c.to ? 1u : 0u);
    EXPECT_EQ(Score() - score, c.points);
  }
}

// On the line where two piles meet a double click tries both; one undo takes both back.
TEST_P(RoyalParadeTest, ADoubleClickOnTheLineBetweenTwoPilesPlaysBoth) {
  Lay({{F(2, 0), "AH"}, {F(2, 1), "AS"}});
  const QString before = h.TableText();
  h.DoubleClick(QPoint(F(2, 1)->mPosX, F(2, 1)->mPosY + 20));
  EXPECT_EQ(Text(game->Discard()), "AH AS");
  EXPECT_EQ(Moves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

// Automatic play takes the lowest playable reserve and starts again from reserve 0; it
// never moves foundation cards. One undo takes all of it back.
TEST_P(RoyalParadeTest, AutomaticPlayEmptiesTheReservesInOrder) {
  Lay({{F(2, 0), "2H"}, {F(3, 1), "3D"}, {F(2, 2), "AS"}, {R(0), "8H"}, {R(2), "5H"}, {R(5), "6D"}, {R(6), "AC"}});
  const QString before = h.TableText();
  const int score = Score();
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(2, 0)), "2H 5H 8H");
  EXPECT_EQ(Text(F(3, 1)), "3D 6D");
  EXPECT_EQ(Text(game->Discard()), "AC");
  EXPECT_EQ(Text(F(2, 2)), "AS");
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Score() - score, 16);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  Lay({{R(0), "9C"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(game->mStarted);
}

TEST_P(RoyalParadeTest, ASavedGameComesBackInMidPlay) {
  h.Click(h.PointOnPile(game->Stock()));
  Lay({{F(3, 1), "2C"}, {F(2, 4), "3H"}, {R(1), "6H"}, {R(2), "KS"}});
  h.DragCard(F(3, 1)->mTopCard, F(2, 4));
  h.DragCard(R(1)->mTopCard, F(3, 1));
  ASSERT_EQ(Text(F(3, 1)), "3H 6H");
  h.ExpectSavedGameRestores();
}

// The game is won once the stock and every reserve are empty, whatever the foundations
// hold; with automatic play after every release the win still counts once.
TEST_P(RoyalParadeTest, EmptyingTheStockAndTheReservesWinsOnce) {
  Lay({{F(2, 0), "2S 5S 8S"}});
  h.Table().GameAutoPlay();
  EXPECT_FALSE(game->mWon);

  h.Prefs().SetAlwaysAutoPlay(true);
  LayWithoutStock({{F(2, 0), "2S 5S 8S"}, {R(3), "JS"}});
  h.DragCard(R(3)->mTopCard, F(2, 0));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.Database().GetStats(QString::fromUtf8(GetParam())).mWins, 1);
}

INSTANTIATE_TEST_SUITE_P(Games, RoyalParadeTest, ::testing::Values("Royal Parade", "Virginia Reel"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c)
                             if (*c != ' ') name += *c;
                           return name;
                         });

}  // namespace
