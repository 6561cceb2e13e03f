// Windmill: the hub built up regardless of suit to 52 cards, four foundations built down
// from Kings whose cards may move on, single-card sails refilled from the waste pile or
// the stock, and no two drops in a row to the hub from one foundation.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

const QString kTwiceInARow = QStringLiteral("You cannot move 2 cards in a row to the hub from the same foundation.");

class WindmillTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Windmill")); }
  StackClass* Hub() const { return Pile(12); }
  // Every sail holds a card that goes nowhere in these tests, unless given.
  void Sails(std::vector<std::pair<StackClass*, QString>> piles, const QString& stockTop = {}) {
    const char* fillers[] = {"10C", "10D", "JC", "JD", "10C", "10D", "JC", "JD"};
    for (int n = 1; n <= 8; ++n)
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == T(n); }))
        piles.push_back({T(n), QString::fromLatin1(fillers[n - 1])});
    Lay(piles, stockTop);
  }
};

// The hub takes the next card up in any suit, an Ace after a King, while it holds fewer
// than 52; a foundation takes a King when empty, then the next card down in any suit.
TEST_F(WindmillTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 5, "AS", "2D", false, true, 5},
               {&Table::F, 5, "QC KH", "AS", true, true, 5},
               {&Table::F, 5, "AS", "3D", false, false, 0},
               {&Table::F, 1, "", "KD", false, true, 5},
               {&Table::F, 1, "", "QD", true, false, 0},
               {&Table::F, 1, "8C", "7H", true, true, 5},
               {&Table::F, 1, "8C", "9H", false, false, 0},
               {&Table::F, 1, "2C AC", "KH", false, false, 0},
               {&Table::T, 1, "", "7H", false, true, 0},
               {&Table::T, 1, "4C", "7H", true, false, 0}},
              8);
  // The hub's 52nd card ends it: four runs from the Ace to the King.
  const QString run = SuitRun("S", 1, 13);
  Sails({{Hub(), run + ' ' + run + ' ' + SuitRun("H", 1, 13) + ' ' + SuitRun("H", 1, 13)}, {T(1), "AD"}});
  ASSERT_EQ(Count(Hub()), 52);
  EXPECT_FALSE(Drags(T(1), Hub()));
  EXPECT_EQ(h.Lifted(Hub()->mTopCard), 0);
}

// A foundation's top card lifts and may go to the hub, to another foundation or to an
// empty sail, but not back onto its own foundation; from foundation to foundation the
// score stays as it was, to a sail it gives its points back.
TEST_F(WindmillTest, FoundationCardsMoveOn) {
  Sails({{F(1), "KC QD 9D 8C"}, {F(2), "9H"}, {Hub(), "AS 2S 3S 4S 5S 6S"}, {T(3), ""}});
  EmptyStockUnder(T(1));
  const int score = Score();
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(Drags(F(1), F(2)));
    EXPECT_TRUE(Drags(F(2), F(1)));
  }
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 4);
  EXPECT_TRUE(Drags(F(1), T(3)));
  EXPECT_EQ(Score(), score - 5);

  // Let go over its own foundation, the card goes back: no move, no undo step.
  Sails({{F(1), "KC QD"}});
  const size_t undos = Undos();
  const QPoint on = h.PointOnCard(F(1)->mTopCard);
  h.DragTo(on, on + QPoint(2, 2));
  EXPECT_EQ(Text(F(1)), "KC QD");
  EXPECT_EQ(Undos(), undos);
}

// Two drops in a row to the hub from one foundation: the second is refused with the
// reason and the card goes back. A drop from anywhere else in between lifts the bar; an
// undo brings back the bar as it was; cards that go up by themselves leave it alone.
TEST_F(WindmillTest, NoTwoDropsInARowToTheHubFromOneFoundation) {
  Sails({{Hub(), "AS 2S 3S"}, {F(1), "KC QD 8C 5H 4D"}, {F(3), "KD 6C"}, {T(2), "6H"}});
  EmptyStockUnder(T(1));
  EXPECT_EQ(game->mExtraData, -1);
  EXPECT_TRUE(Drags(F(1), Hub()));
  EXPECT_EQ(game->mExtraData, F(1)->mStackID);
  h.NewMessages();
  EXPECT_FALSE(Drags(F(1), Hub()));
  EXPECT_EQ(h.NewMessages(), QStringList{kTwiceInARow});
  EXPECT_EQ(Text(F(1)), "KC QD 8C 5H");
  EXPECT_EQ(Moves(), 1);

  // An undo takes the bar back with the drop.
  h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, -1);
  EXPECT_TRUE(Drags(F(1), Hub()));

  // A card sent up by a double click leaves the bar; a drop from another foundation
  // lifts it.
  Deal(QStringLiteral("Windmill"));
  Sails({{Hub(), "AS 2S 3S"}, {F(1), "KC QD 9C 8D 7H 4D"}, {F(3), "KD 7C 6C"}, {T(2), "5C"}});
  EmptyStockUnder(T(1));
  EXPECT_TRUE(Drags(F(1), Hub()));
  DoubleClick(T(2));
  EXPECT_EQ(Text(Hub()), "AS 2S 3S 4D 5C");
  EXPECT_EQ(game->mExtraData, F(1)->mStackID);
  EXPECT_TRUE(Drags(F(3), Hub()));
  EXPECT_TRUE(Drags(F(1), Hub()));
  EXPECT_EQ(Text(Hub()), "AS 2S 3S 4D 5C 6C 7H");
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

// A sail emptied by a card going up is filled at once from the waste pile, or the stock
// while the waste pile is empty; once both are used up it waits for the player.
TEST_F(WindmillTest, SailsAreRefilledInsideTheMove) {
  Sails({{Hub(), "AS"}, {T(4), "2H"}, {Waste(), "9C"}}, "8D");
  DoubleClick(T(4));
  EXPECT_EQ(Text(T(4)), "9C");
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  Sails({{Hub(), "AS"}, {T(4), "2H"}}, "8D");
  const int stock = Count(Stock());
  EXPECT_TRUE(Drags(T(4), Hub()));
  EXPECT_EQ(Text(T(4)), "8D");
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Moves(), 1);

  Sails({{Hub(), "AS"}, {T(4), "2H"}});
  EmptyStockUnder(T(1));
  EXPECT_TRUE(Drags(T(4), Hub()));
  EXPECT_TRUE(T(4)->IsEmpty());
  EXPECT_TRUE(Drags(T(5), T(4)));
}

// Automatic play takes the hub first and then the foundations, pass after pass, as one
// undo step; a foundation card is never offered.
TEST_F(WindmillTest, AutomaticPlay) {
  Sails({{Hub(), "AS 2S 3S 4S"}, {T(7), "5D"}, {T(2), "6C"}, {F(1), "KC QD 8C"}}, "2D JH");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Hub()), "AS 2S 3S 4S 5D 6C");
  EXPECT_EQ(Text(F(1)), "KC QD 8C");
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Moves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(Text(Hub()), "AS 2S 3S 4S");
  EXPECT_EQ(Text(T(7)), "5D");
}

TEST_F(WindmillTest, TheLastCardHomeWinsOnce) {
  const QString run = SuitRun("S", 1, 13);
  Lay({{Hub(), run + ' ' + run + ' ' + SuitRun("H", 1, 13) + ' ' + SuitRun("H", 1, 13)},
       {F(1), SuitRun("C", 13, 13, -1)},
       {F(2), SuitRun("C", 13, 13, -1)},
       {F(3), SuitRun("D", 13, 13, -1)},
       {F(4), SuitRun("D", 13, 12, -1)},
       {T(8), "AD"}});
  EXPECT_TRUE(Drags(T(8), F(4)));
  ExpectWonOnce();
}

}  // namespace
