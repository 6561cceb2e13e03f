// The move rules of the Busy Aces games, a table of cases per rule, each played through
// the table on deal 1 of its game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/games/busyaces/BusyAcesTestSupport.h"

using namespace busyaces_test;

namespace {

const QString kFillFromWaste = QStringLiteral("Empty tableau spaces can be filled only from the waste pile.");
const QString kFillFromWastePiles = QStringLiteral("Empty tableau spaces can be filled only from the waste piles.");
const char* const kFortunesFavor = "Fortune’s Favor";

using Piles = std::vector<std::pair<StackClass*, QString>>;

class BusyAcesRulesTest : public ::testing::Test, public FamilyTest {
 protected:
  // One card dragged from the end of the second tableau pile (over a JC that stays) or
  // from the waste pile onto a pile, the `also` piles laid out too: taken or not, it is
  // one move and one undo step or none, and undo brings the position back.
  void ExpectDrop(const char* name, StackClass* (FamilyTest::*target)(int) const, int n, const QString& onTarget,
                  const char* card, bool fromWaste, bool taken, int points = 0, const char* firstFoundation = nullptr) {
    SCOPED_TRACE(std::string(name) + ": " + card + " onto [" + onTarget.toStdString() + "]");
    Deal(QString::fromUtf8(name));
    StackClass* to = (this->*target)(n);
    StackClass* from = fromWaste ? Waste() : T(2);
    Piles piles = {{to, onTarget}, {from, QStringLiteral("JC ") + card}};
    if (firstFoundation) piles.push_back({F(1), firstFoundation});
    Lay(piles);
    const QString position = h.TableText();
    const int score = Score();
    EXPECT_EQ(Drags(from, to), taken);
    EXPECT_EQ(Moves(), taken ? 1 : 0);
    EXPECT_EQ(Undos(), taken ? 1u : 0u);
    EXPECT_EQ(Score() - score, taken ? points : 0);
    EXPECT_TRUE(h.Dialogs().empty());
    if (taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
  // Lays out a position in which every tableau pile not listed holds a card that goes
  // nowhere in these tests: high cards where foundations build up, low ones where they
  // build down.
  void Filled(Piles piles, const QString& stockTop = {}, bool low = false) {
    static const char* high[] = {"QC", "QD", "QS", "JC", "JD", "JS", "10C", "10D", "10S", "9C", "9D", "9S"};
    static const char* lows[] = {"3C", "3D", "3S", "4C", "4D", "4S", "5C", "5D", "5S", "6C", "6D", "6S"};
    for (size_t k = 0; k < game->Tableau().size(); ++k) {
      StackClass* pile = game->Tableau()[k];
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == pile; }))
        piles.push_back({pile, QString::fromLatin1(low ? lows[k] : high[k])});
    }
    Lay(piles, stockTop);
  }
};

TEST_F(BusyAcesRulesTest, TableauPilesBuildByTheirGamesRule) {
  struct Case {
    const char* game;
    const char* top;
    const char* card;
    bool taken;
  } cases[] = {
      {"Busy Aces", "9S", "8S", true},   {"Busy Aces", "2S", "AS", true},   {"Busy Aces", "9S", "8C", false},
      {"Busy Aces", "9S", "7S", false},  {"Busy Aces", "AS", "KS", false},  {"Busy Aces", "8S", "9S", false},
      {"Congress", "10H", "9D", true},   {"Congress", "10H", "9H", true},   {"Congress", "10H", "9S", true},
      {"Congress", "KS", "QD", true},    {"Congress", "JS", "9S", false},   {"Congress", "AS", "KS", false},
      {"Courtyard", "2S", "AS", true},   {"Courtyard", "9D", "8D", true},   {"Courtyard", "9D", "8H", false},
      {"Courtyard", "10D", "8D", false}, {"Courtyard", "AD", "KD", false},
      {"Deuces", "AS", "KS", true},      {"Deuces", "9C", "8C", true},      {"Deuces", "AS", "KH", false},
      {"Deuces", "9C", "8S", false},     {"Deuces", "KC", "AC", false},
      {kFortunesFavor, "7H", "6H", true}, {kFortunesFavor, "7H", "6D", false}, {kFortunesFavor, "8H", "6H", false},
      {kFortunesFavor, "AH", "KH", false},
      {"Simplicity", "AD", "KS", true},  {"Simplicity", "KS", "QH", true},  {"Simplicity", "2D", "AS", true},
      {"Simplicity", "KS", "QS", false}, {"Simplicity", "KS", "JH", false}, {"Simplicity", "QH", "KS", false},
      {"Square", "AS", "KS", true},      {"Square", "2S", "AS", true},      {"Square", "AS", "KH", false},
      {"Square", "9C", "7C", false},
      {"The Spark", "6H", "7H", true},   {"The Spark", "QH", "KH", true},   {"The Spark", "6H", "7D", false},
      {"The Spark", "6H", "8H", false},  {"The Spark", "KH", "AH", false},  {"The Spark", "7H", "6H", false},
  };
  for (const Case& c : cases)
    ExpectDrop(c.game, &FamilyTest::T, 1, QString::fromLatin1(c.top), c.card, false, c.taken);
  // The waste card plays by the same rule.
  ExpectDrop("Busy Aces", &FamilyTest::T, 1, "9S", "8S", true, true);
  ExpectDrop("Deuces", &FamilyTest::T, 1, "AS", "KS", true, true);
}

TEST_F(BusyAcesRulesTest, FoundationsBuildFromTheirStartToThirteenCards) {
  const QString spadesFromAce = Sequence("S", 1, 12), spadesFromTwo = Sequence("S", 2, 12);
  const QString spadesFromKing = Sequence("S", 13, 12, -1);
  struct Case {
    const char* game;
    QString foundation;
    const char* card;
    bool taken;
    int points;
    const char* first = nullptr;  // the first foundation's cards, where they matter
  } cases[] = {
      {"Busy Aces", "", "AS", true, 4},
      {"Busy Aces", "", "2S", false, 0},
      {"Busy Aces", "AS", "2S", true, 4},
      {"Busy Aces", "AS", "2H", false, 0},
      {"Busy Aces", "AS 2S", "4S", false, 0},
      {"Busy Aces", "AS 2S", "AS", false, 0},
      {"Busy Aces", spadesFromAce, "KS", true, 4},
      {"Busy Aces", spadesFromAce + " KS", "AS", false, 0},
      {"Congress", "", "AH", true, 5},
      {"Congress", "AH", "2H", true, 5},
      {"Congress", "AH", "2D", false, 0},
      {"Courtyard", "", "AC", true, 4},
      {"Courtyard", "AC 2C", "3C", true, 4},
      {"Courtyard", "AC 2C", "3D", false, 0},
      {"Deuces", "2S", "3S", true, 4},
      {"Deuces", "2S", "3H", false, 0},
      {"Deuces", spadesFromTwo, "AS", true, 4},
      {"Deuces", spadesFromTwo + " AS", "2S", false, 0},  // complete at thirteen
      {"Deuces", "", "2D", true, 4},
      {"Deuces", "", "3D", false, 0},
      {kFortunesFavor, "AS", "2S", true, 3},
      {kFortunesFavor, "AS", "3S", false, 0},
      {kFortunesFavor, "AS", "2H", false, 0},
      {kFortunesFavor, spadesFromAce, "KS", true, 3},
      // Simplicity's foundations start from the rank of the first one's first card.
      {"Simplicity", "", "9H", true, 3, "9C"},
      {"Simplicity", "", "10H", false, 0, "9C"},
      {"Simplicity", Sequence("H", 9, 5), "AH", true, 3, "9C"},
      {"Simplicity", Sequence("H", 9, 12), "8H", true, 3, "9C"},
      {"Simplicity", "9H", "10D", false, 0, "9C"},
      {"Square", "", "2D", true, 4},
      {"Square", "", "3D", false, 0},
      {"Square", "2S", "3S", true, 4},
      {"Square", "2S", "3H", false, 0},
      {"Square", spadesFromTwo, "AS", true, 4},
      {"Square", spadesFromTwo + " AS", "2S", false, 0},  // complete at thirteen: no fourteenth card
      {"The Spark", "", "KH", true, 5},
      {"The Spark", "", "QH", false, 0},
      {"The Spark", "KS", "QS", true, 5},
      {"The Spark", "KS", "QH", false, 0},
      {"The Spark", spadesFromKing, "AS", true, 5},
      {"The Spark", spadesFromKing + " AS", "KS", false, 0},
  };
  for (const Case& c : cases)
    ExpectDrop(c.game, &FamilyTest::F, 2, c.foundation, c.card, false, c.taken, c.points, c.first);
  ExpectDrop("Busy Aces", &FamilyTest::F, 2, "AS", "2S", true, true, 4);
}

// Busy Aces, Fortune’s Favor and The Spark fill an empty tableau pile with waste cards only
// and say so when a tableau card is let go there; Simplicity's take any card; the games
// that refill their spaces themselves take nothing there from the player and say nothing.
TEST_F(BusyAcesRulesTest, EmptyTableauPilesTakeWhatTheirGameAllows) {
  struct Case {
    const char* game;
    bool fromWaste;
    bool taken;
    QString says;
  } cases[] = {
      {"Busy Aces", true, true, {}},          {"Busy Aces", false, false, kFillFromWaste},
      {kFortunesFavor, true, true, {}},       {kFortunesFavor, false, false, kFillFromWaste},
      {"The Spark", true, true, {}},          {"The Spark", false, false, kFillFromWastePiles},
      {"Simplicity", true, true, {}},         {"Simplicity", false, true, {}},
      {"Congress", true, false, {}},          {"Congress", false, false, {}},
      {"Courtyard", true, false, {}},         {"Courtyard", false, false, {}},
      {"Deuces", true, false, {}},            {"Deuces", false, false, {}},
      {"Square", true, false, {}},            {"Square", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + (c.fromWaste ? " from the waste pile" : " from the tableau"));
    Deal(QString::fromUtf8(c.game));
    const qsizetype said = h.DialogMessages().size();
    StackClass* from = c.fromWaste ? Waste() : T(2);
    Lay({{T(1), ""}, {T(2), "QH KS"}, {T(3), "5D"}, {Waste(), "4C KC"}});
    const QString position = h.TableText();
    EXPECT_EQ(Drags(from, T(1)), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(h.DialogMessages().mid(said), c.says.isEmpty() ? QStringList{} : QStringList{c.says});
    if (!c.taken) {
      EXPECT_EQ(h.TableText(), position);
    }
  }
}

// The refusal ends the drop: a foundation under the card, overlapped less, is not asked.
TEST_F(BusyAcesRulesTest, TheRefusalOfASpaceEndsTheDrop) {
  Deal("Busy Aces");
  Lay({{T(1), ""}, {T(2), "QH 2S"}, {F(1), "AS"}});
  CardClass* card = T(2)->mTopCard;
  const QPoint grab = h.PointOnCard(card);
  // The card lands on the empty pile, its top edge over the foundation above.
  const QPoint landing(T(1)->mPosX, T(1)->mPosY - 30);
  h.DragTo(grab, grab + landing - QPoint(card->mPosX, card->mPosY));
  EXPECT_EQ(Text(T(2)), "QH 2S");
  EXPECT_EQ(Text(F(1)), "AS");
  EXPECT_EQ(h.DialogMessages(), QStringList{kFillFromWaste});

  // Let go over its own pile, emptied by the lift, the card goes back without a word.
  Lay({{T(1), "2S"}});
  const QPoint onIt = h.PointOnCard(T(1)->mTopCard);
  h.DragTo(onIt, onIt - QPoint(3, 3));
  EXPECT_EQ(Text(T(1)), "2S");
  EXPECT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(Moves(), 0);
}

// A tableau pile a move empties takes the top card of the waste pile at once, or of the
// stock while the waste pile is empty, inside the same move and undo step; with both
// empty it stays empty.
TEST_F(BusyAcesRulesTest, RefillingGamesFillASpaceInsideTheMove) {
  struct Refill {
    const char* game;
    const char* home;  // on the first foundation
    const char* next;  // the card that goes on it
  } games[] = {{"Congress", "AH", "2H"}, {"Courtyard", "AH", "2H"}, {"Deuces", "2H", "3H"}, {"Square", "2H", "3H"}};
  for (const Refill& g : games) {
    SCOPED_TRACE(g.game);
    Deal(QString::fromUtf8(g.game));
    Filled({{T(1), "10D"}, {T(3), "9D"}, {Waste(), "KH QC"}, {F(1), g.home}});
    const QString position = h.TableText();
    ASSERT_TRUE(Drags(T(3), T(1)));
    EXPECT_EQ(Text(T(3)), "QC");
    EXPECT_EQ(Text(Waste()), "KH");
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Undos(), 1u);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);

    // A card gone home by a drag, a double click or automatic play leaves a space too; with
    // the waste pile empty, the stock's top card fills it face up.
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(way);
      Filled({{T(3), g.next}, {F(1), g.home}}, "KC");
      CardClass* stockTop = Stock()->mTopCard;
      const int stock = Count(Stock());
      const size_t undos = Undos();
      if (way == 0) {
        EXPECT_TRUE(Drags(T(3), F(1)));
      }
      if (way == 1) DoubleClick(T(3));
      if (way == 2) h.Table().GameAutoPlay();
      EXPECT_EQ(Text(F(1)), QStringLiteral("%1 %2").arg(g.home, g.next));
      EXPECT_EQ(T(3)->mTopCard, stockTop);
      EXPECT_EQ(stockTop->mFace, kFaceUp);
      EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
      EXPECT_EQ(Undos(), undos + 1);
    }

    // With several spaces the last one fills; with nothing left to fill from, none does.
    Filled({{T(1), "10D"}, {T(2), ""}, {T(3), "9D"}, {T(5), ""}, {Waste(), "KH QC"}});
    ASSERT_TRUE(Drags(T(3), T(1)));
    EXPECT_EQ(Text(T(5)), "QC");
    EXPECT_TRUE(T(2)->IsEmpty() && T(3)->IsEmpty());
    Filled({{T(1), "10D"}, {T(3), "9D"}});
    while (CardClass* card = Stock()->mTopCard) {
      Stock()->RemoveCard(card);
      F(8)->AddCard(card);  // out of the way
    }
    ASSERT_TRUE(Drags(T(3), T(1)));
    EXPECT_TRUE(T(3)->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, "0");
  }
}

// A double click and automatic play send top cards home: a start card to the first empty
// foundation, any other card to the first foundation that takes it; automatic play starts
// again from the first tableau pile after each card, and all it moves is one undo step.
TEST_F(BusyAcesRulesTest, DoubleClicksAndAutomaticPlaySendCardsHome) {
  struct Home {
    const char* game;
    int start, step;  // a foundation's first rank, and the next one's
    int points;
    int decks;
  } games[] = {{"Busy Aces", 1, 1, 4, 2}, {"Congress", 1, 1, 5, 2},  {"Courtyard", 1, 1, 4, 2},
               {"Deuces", 2, 1, 4, 2},    {kFortunesFavor, 1, 1, 3, 1}, {"Simplicity", 1, 1, 3, 1},
               {"Square", 2, 1, 4, 2},    {"The Spark", 13, -1, 5, 2}};
  for (const Home& g : games) {
    SCOPED_TRACE(g.game);
    Deal(QString::fromUtf8(g.game));
    const bool low = g.step < 0;
    // The k-th card of a suit's foundation, from 0.
    auto nth = [&](const char* suit, int k) { return Sequence(suit, g.start, k + 1, g.step).section(' ', k, k); };
    Filled({{F(1), nth("S", 0)}, {F(3), nth("H", 0)}, {T(4), nth("C", 0)}, {T(6), nth("H", 1)}, {Waste(), ""}}, {},
           low);
    const int score = Score();
    DoubleClick(T(4));
    EXPECT_EQ(Text(F(2)), nth("C", 0));
    DoubleClick(T(1));  // a filler no foundation takes
    EXPECT_EQ(Undos(), 1u);
    DoubleClick(T(6));
    EXPECT_EQ(Text(F(3)), Sequence("H", g.start, 2, g.step));
    EXPECT_EQ(Undos(), 2u);
    EXPECT_EQ(Score() - score, 2 * g.points);

    // Two foundations of a suit that both take the card: the first of them.
    if (g.decks == 2) {
      const QString two = Sequence("S", g.start, 2, g.step);
      Filled({{F(2), two}, {F(6), two}, {Waste(), nth("S", 2)}}, {}, low);
      DoubleClick(Waste());
      EXPECT_EQ(Count(F(2)), 3);
      EXPECT_EQ(Count(F(6)), 2);
    }

    // The card on the fifth pile can go first; the one on the second only after it.
    Filled({{F(1), nth("S", 0)}, {T(2), nth("S", 2)}, {T(5), nth("S", 1)}, {Waste(), low ? "2D 2C" : "KD KH"}}, {},
           low);
    const QString position = h.TableText();
    const int moves = Moves();
    const size_t undos = Undos();
    h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), Sequence("S", g.start, 3, g.step));
    EXPECT_EQ(Moves(), moves + 2);
    EXPECT_EQ(Undos(), undos + 1);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);

    // Nothing to send home: no undo step, but the clock runs.
    Filled({}, {}, low);
    game->mStarted = false;
    h.Table().GameAutoPlay();
    EXPECT_EQ(Undos(), undos);
    EXPECT_TRUE(game->mStarted);
  }
}

// Automatic play goes on with the card that fills a space when it can go home too.
TEST_F(BusyAcesRulesTest, AutomaticPlayPlaysTheCardThatFilledASpace) {
  Deal("Courtyard");
  Filled({{F(1), "AH"}, {T(5), "2H"}, {Waste(), "9C 4H 3H"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AH 2H 3H 4H");
  EXPECT_EQ(Text(T(5)), "9C");
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Undos(), 1u);
}

}  // namespace
