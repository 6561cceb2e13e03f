#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "games/capricieuse/CapricieuseGame.h"
#include "tests/harness/GameTable.h"

namespace {

const QString kCapricieuse = QStringLiteral("Capricieuse");
const QString kNationale = QStringLiteral("Nationale");
const QString kRedealRefusal = QStringLiteral("The tableau columns can only be redealt twice.");

// A suit's thirteen cards from the Ace up ("S"), or from the King down; `count` of them.
QString Suit(const char* suit, bool up, int count = 13) {
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList cards;
  for (int k = 0; k < count; ++k) cards << QString::fromLatin1(kRanks[up ? k : 12 - k]) + QString::fromLatin1(suit);
  return cards.join(' ');
}

using game_test::Count;
using game_test::Text;

// Foundations 1-4 build up, 5-8 down, as the rules number them.
class CapricieuseTest : public ::testing::Test, public game_test::GameTable {
 protected:
  void Deal(const QString& name, int number = 7) {
    GameTable::Deal(name, number);
    h.NewMessages();
  }
  StackClass* Button() const { return dynamic_cast<CapricieuseGame*>(game)->RedealButton(); }

  // The named piles get their cards, the base cards on every foundation not named; the
  // rest go face down under the base card of the last foundation not named, out of play
  // (a position with every other card home is then won).
  void LayOut(std::vector<std::pair<StackClass*, QString>> piles) {
    static const char* const kBases[] = {"AS", "AH", "AC", "AD", "KS", "KH", "KC", "KD"};
    StackClass* dump = nullptr;
    for (int k = 1; k <= 8; ++k)
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == F(k); })) {
        piles.emplace_back(F(k), QString::fromLatin1(kBases[k - 1]));
        dump = F(k);
      }
    if (!dump) {
      EXPECT_TRUE(TableHarness::Arrange(piles).empty());
      return h.Table().Draw(true);
    }
    CardClass* base = nullptr;
    for (CardClass* card : TableHarness::Arrange(piles)) {
      if (!base) base = dump->mTopCard;
      TableHarness::PutOn(dump, card, kFaceDown);
    }
    if (base) TableHarness::PutOn(dump, base, kFaceUp);
    h.Table().Draw(true);
  }
  int PointsACard() const { return game->mName == kCapricieuse ? 3 : 4; }
};

// --- The deal

// Deal 7. Capricieuse deals round the columns, a card that goes to a foundation leaving
// the column's turn to the next; Nationale gives each column eight cards in turn and
// plays only the card just dealt.
TEST_F(CapricieuseTest, DealsBaseCardsThenTheColumnsPlayingWhatFits) {
  struct Case {
    QString name;
    const char* foundations;
    const char* firstColumns;  // columns 1 to 3
    int piles;
  } cases[] = {
      {kCapricieuse, "AS 2S 3S 4S 5S|AH 2H 3H|AC 2C|AD 2D 3D 4D|KS QS JS 10S|KH QH JH 10H|KC QC JC 10C 9C|KD QD JD",
       "7C 5D 6C AD 10H 10S AS|9D JS 9H QH 8D 8S 4C|5H 9S 5D 7S 6S 2C", 21},
      {kNationale, "AS 2S 3S 4S 5S|AH 2H 3H|AC 2C|AD 2D 3D 4D|KS QS JS 10S|KH QH JH 10H|KC QC JC 10C 9C|KD QD JD",
       "7C 9D 5H 9C 5C JH 6C 9S|7D 3D 10D 10C 5D JS 9S|8H 4S 8C 7D 8D", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Deal(c.name);
    QStringList foundations, columns;
    for (int k = 1; k <= 8; ++k) foundations << Text(F(k));
    for (int k = 1; k <= 3; ++k) columns << Text(T(k));
    EXPECT_EQ(foundations.join('|'), c.foundations);
    EXPECT_EQ(columns.join('|'), c.firstColumns);
    ASSERT_EQ(h.Table().mStacks.size(), static_cast<size_t>(c.piles));
    // Nothing dealt counts: no move, no score, no stock count.
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Score(), -104);
    EXPECT_EQ(h.Window().mStockText, "");
    int inColumns = 0;
    for (StackClass* column : game->Tableau()) {
      inColumns += Count(column);
      EXPECT_EQ(column->GetNumCards(kFaceDown), 0);
    }
    int home = 0;
    for (StackClass* f : game->Foundations()) home += Count(f);
    EXPECT_EQ(inColumns + home, 104);
    if (c.name == kCapricieuse) {
      // The columns left after the plays were dealt in turn: the first (74 mod 12) hold one more.
      for (int k = 1; k <= 12; ++k) EXPECT_EQ(Count(T(k)), k <= inColumns % 12 ? 7 : 6) << k;
    }
    const QString dealt = h.TableText();
    Deal(c.name);
    EXPECT_EQ(h.TableText(), dealt);
  }
}

TEST_F(CapricieuseTest, PilesTheirTextsAndPlaces) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    EXPECT_EQ(F(1)->mStackID, 0);
    EXPECT_EQ(F(5)->mStackID, 4);
    EXPECT_EQ(T(1)->mStackID, 8);
    EXPECT_EQ(T(12)->mStackID, 19);
    EXPECT_EQ(F(4)->mHelpText, "Foundation: Builds upward in suit.");
    EXPECT_EQ(F(5)->mHelpText, "Foundation: Builds downward in suit.");
    EXPECT_EQ(T(1)->mHelpText, "Tableau: Builds upward or downward in suit.");
    EXPECT_EQ(TableHarness::PlaceholderShown(T(1)), 0);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(1)), 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(5)), 13);
    // Twelve columns of the harness's small cards (40 wide) on a table 700 wide: left 110.
    h.Table().ChangeCardSize(1);
    h.Table().Event_Resize(700, 500);
    game->SetStackPositions();
    const int in = name == kCapricieuse ? 0 : 20;  // Nationale's foundations half a card further right
    EXPECT_EQ(T(1)->mPosX, 110);
    EXPECT_EQ(T(12)->mPosX, 550);
    EXPECT_EQ(T(12)->mPosY, 64);
    EXPECT_EQ(F(1)->mPosX, 150 + in);
    EXPECT_EQ(F(4)->mPosX, 270 + in);
    EXPECT_EQ(F(5)->mPosX, 350 + in);
    EXPECT_EQ(F(8)->mPosX, 470 + in);
    EXPECT_EQ(F(8)->mPosY, 5);
    h.Table().Event_Resize(480, 500);  // narrower than twelve cards and ten pixels
    game->SetStackPositions();
    EXPECT_EQ(T(1)->mPosX, 5);
  }
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);  // Nationale
  Deal(kCapricieuse);
  h.Table().Event_Resize(700, 500);
  EXPECT_EQ(Button()->mStackID, 20);
  EXPECT_EQ(Button()->mPosX, 550);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  h.Move(h.PointOnPile(Button()));
  EXPECT_EQ(h.Window().mStackText, "Redeal: Click to redeal the tableau columns. 2 of 2 redeals left.");
}

// At the catalogue's small cards both games lie whole on the table, the rules sidebar
// open or closed.
TEST_F(CapricieuseTest, LiesOnTheTable) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    ExpectLiesOnTheTable(name, true);
  }
}

// --- Moves

// A column takes the end card of another column one rank up or down in its suit, any card
// when empty; Nationale's columns turn the corner between King and Ace.
TEST_F(CapricieuseTest, ColumnsBuildUpOrDownInSuit) {
  struct Case {
    const char* onIt;
    const char* card;
    bool capricieuse, nationale;
  } cases[] = {{"8S", "7S", true, true},    {"6S", "7S", true, true},    {"7S", "7S", false, false},
               {"8H", "7S", false, false},  {"5S", "7S", false, false},  {"AS", "KS", false, true},
               {"KS", "AS", false, true},   {"KH", "AS", false, false},  {"", "QD", true, true}};
  for (const QString& name : {kCapricieuse, kNationale}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name.toStdString() + ": " + c.card + " on [" + c.onIt + "]");
      Deal(name);
      LayOut({{T(1), QString::fromLatin1(c.card)}, {T(2), QString::fromLatin1(c.onIt)}});
      const bool taken = name == kCapricieuse ? c.capricieuse : c.nationale;
      const int score = Score();
      EXPECT_EQ(Drags(T(1), T(2)), taken);
      EXPECT_EQ(Moves(), taken ? 1 : 0);
      EXPECT_EQ(Undos(), taken ? 1u : 0u);
      EXPECT_EQ(Score(), score);
    }
  }
}

// Foundations build on their base cards, up or down in suit, and never turn the corner.
TEST_F(CapricieuseTest, FoundationsBuildUpOrDownFromTheirBaseCards) {
  struct Case {
    int target;
    const char* onIt;
    const char* card;
    bool taken;
  } cases[] = {{1, "AS", "2S", true},
               {1, "AS", "2H", false},
               {1, "AS", "KS", false},
               {1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AS", false},
               {5, "KS", "QS", true},
               {5, "KS", "JS", false},
               {5, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS", true},
               {5, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS", "KS", false}};
  for (const QString& name : {kCapricieuse, kNationale}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name.toStdString() + ": " + c.card + " onto foundation " + std::to_string(c.target));
      Deal(name);
      LayOut({{F(c.target), QString::fromLatin1(c.onIt)}, {T(1), QString::fromLatin1(c.card)}});
      const int score = Score();
      EXPECT_EQ(Drags(T(1), F(c.target)), c.taken);
      EXPECT_EQ(Score(), score + (c.taken ? PointsACard() : 0));
      EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    }
  }
}

// Only a column's end card lifts; foundation cards never do. A card let go over its own
// column is refused there and offered to the next pile it overlaps.
TEST_F(CapricieuseTest, EndCardsMoveAndTryTheNextPileWhenTheirOwnRefuses) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    LayOut({{T(1), "9C 7S"}, {T(2), "8S"}, {T(3), "QD"}});
    EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
    EXPECT_EQ(h.Lifted(F(1)->mTopCard), 0);
    EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
    // Mostly over its own column, partly over the next one, which takes it.
    const QPoint from = h.PointOnCard(T(1)->mTopCard);
    h.DragTo(from, from + QPoint(T(2)->mPosX - T(1)->mPosX - 12, 0));
    EXPECT_EQ(Text(T(2)), "8S 7S");
    EXPECT_EQ(Moves(), 1);
    // Its only card let go over its own, now empty, column goes back.
    PutBack(T(3));
    EXPECT_EQ(Text(T(3)), "QD");
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Undos(), 1u);
  }
}

// A double click on a column sends its end card to the first foundation that takes it,
// the upward one when both of its suit do; automatic play does that for every column,
// starting again from the first after each card, as one undo step.
TEST_F(CapricieuseTest, DoubleClicksAndAutomaticPlaySendEndCardsHome) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    LayOut({{F(1), "AS 2S 3S 4S 5S 6S"}, {F(5), "KS QS JS 10S 9S 8S"}, {T(1), "9D 7S"}, {T(2), "4H"}});
    h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
    EXPECT_EQ(Text(F(1)), "AS 2S 3S 4S 5S 6S 7S");
    EXPECT_EQ(Undos(), 1u);
    EXPECT_EQ(Score(), -104 + PointsACard());
    h.DoubleClick(h.PointOnPile(T(2)));
    h.DoubleClick(h.PointOnPile(F(2)));
    EXPECT_EQ(Undos(), 1u);

    LayOut({{F(1), "AS 2S 3S 4S 5S"}, {F(5), "KS QS JS 10S 9S 8S 7S"}, {T(3), "7S 6S"}, {T(7), "6S"}, {T(9), "9H"}});
    const QString before = h.TableText();
    const int moves = Moves();
    h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), "AS 2S 3S 4S 5S 6S 7S");
    EXPECT_EQ(Text(F(5)), "KS QS JS 10S 9S 8S 7S 6S");
    EXPECT_TRUE(T(3)->IsEmpty());
    EXPECT_TRUE(T(7)->IsEmpty());
    EXPECT_EQ(Moves(), moves + 3);
    EXPECT_EQ(Undos(), 2u);
    EXPECT_EQ(Text(T(9)), "9H");
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    h.Table().GameAutoPlay();
    const size_t steps = Undos();
    h.Table().GameAutoPlay();  // nothing left to play
    EXPECT_EQ(Undos(), steps);
  }
}

// --- Capricieuse's redeal pile

// A press gathers the columns, the first first and each from its end card, and deals them
// back round the columns from the first: taking the columns from the last to the first,
// each from its bottom card up, card i lands on column (i mod 12) + 1. One move, no score.
TEST_F(CapricieuseTest, TheRedealPileDealsTheColumnsAgainTwice) {
  Deal(kCapricieuse);
  LayOut({{T(1), "9C 8C 7C 6C 5C 4C"}, {T(12), "KH QH JH 10H 9H 8H 7H 6H"}});
  const int score = Score();
  h.Click(h.PointOnPile(Button()));
  const char* expected[] = {"KH 5C", "QH 4C", "JH", "10H", "9H", "8H", "7H", "6H", "9C", "8C", "7C", "6C"};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Text(T(k)), expected[k - 1]) << k;
  EXPECT_TRUE(Button()->IsEmpty());
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  h.Move(h.PointOnPile(Button()));
  EXPECT_EQ(h.Window().mStackText, "Redeal: Click to redeal the tableau columns. 1 of 2 redeals left.");

  // The second takes the picture away; the pile then answers only at its corner, with
  // the reason, and adds nothing.
  const QPoint spot = h.PointOnPile(Button());
  h.Click(spot);
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 18);
  const QString position = h.TableText();
  h.Click(spot);
  EXPECT_EQ(h.NewMessages(), QStringList{});
  h.Click(QPoint(Button()->mPosX, Button()->mPosY));
  EXPECT_EQ(h.NewMessages(), QStringList{kRedealRefusal});
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 2);

  // Undo gives the redeal back, and its picture.
  h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Text(T(k)), expected[k - 1]) << k;
}

// Every press redeals at once: the two presses of a double click use both redeals.
TEST_F(CapricieuseTest, EachPressOfTheRedealPileRedeals) {
  Deal(kCapricieuse);
  h.DoubleClick(h.PointOnPile(Button()));
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(Moves(), 2);
  int cards = 0;
  for (StackClass* column : game->Tableau()) cards += Count(column);
  EXPECT_EQ(cards, 74);  // deal 7 played 22 cards while dealing
}

// --- Saving and the win

TEST_F(CapricieuseTest, ASavedGameComesBackAsItWas) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    h.Table().GameAutoPlay();
    if (Button()) h.Click(h.PointOnPile(Button()));
    h.DragCard(T(1)->mTopCard, T(2));
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
    if (Button()) {
      h.Click(h.PointOnPile(Button()));
      h.ExpectSavedGameRestores();
      game = h.Game<PatienceGame>();
      EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 18);
      EXPECT_EQ(game->GetNumRedealsLeft(), 0);
    }
  }
}

// Automatic play that sends the last two cards home reports the win once, after its
// passes; the table then takes no more play.
TEST_F(CapricieuseTest, AutomaticPlayWinsOnce) {
  for (const QString& name : {kCapricieuse, kNationale}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    LayOut({{F(1), Suit("S", true)}, {F(2), Suit("H", true)}, {F(3), Suit("C", true)}, {F(4), Suit("D", true)},
         {F(5), Suit("S", false)}, {F(6), Suit("H", false)}, {F(7), Suit("C", false)}, {F(8), Suit("D", false, 11)},
         {T(2), "AD"}, {T(9), "2D"}});
    h.Table().GameAutoPlay();
    EXPECT_EQ(Count(F(8)), 13);
    ASSERT_TRUE(game->mWon);
    EXPECT_EQ(h.NewMessages(), QStringList{"You won " + name + "!"});
    EXPECT_EQ(Wins(), 1);
    const int moves = Moves();
    h.DoubleClick(h.PointOnPile(T(2)));
    h.Click(h.PointOnPile(F(8)));
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Wins(), 1);
    EXPECT_TRUE(h.NewMessages().isEmpty());
  }
}

}  // namespace
