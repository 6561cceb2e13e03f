// Stonewall's tableau: dealt face down and face up in turn, built down in alternating
// colour, face-up runs moving as one, face-down cards turning up once uncovered.
#include <gtest/gtest.h>

#include "tests/games/bouquet/BouquetTestSupport.h"

using namespace bouquet;

namespace {

class StonewallTest : public FamilyTest {};

// A face-up card lifts with the cards on it when each lies one rank lower in the other
// colour and every one but the top card is face up.
TEST_P(StonewallTest, FaceUpRunsInAlternatingColourLift) {
  // Deal 1's first pile reads [10C] 8S [AC] 8D [10H] 4H: only its top card lifts.
  const std::vector<CardClass*> dealt = TableHarness::Cards(T(0));
  EXPECT_EQ(h.Lifted(dealt[5]), 1);
  EXPECT_EQ(h.Lifted(dealt[3]), 0);
  EXPECT_EQ(h.Lifted(dealt[1]), 0);

  Arrange({{T(0), "9H 8S 7D"}, {T(1), "10H 9D"}, {T(2), "[5C] 9S 8H [7C] 6D"}});
  const struct {
    int pile, card, lifted;
  } cases[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {1, 0, 0}, {1, 1, 1}, {2, 1, 0}, {2, 2, 0}, {2, 4, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pile) + ", card " + std::to_string(c.card));
    EXPECT_EQ(h.Lifted(TableHarness::Cards(T(c.pile))[static_cast<size_t>(c.card)]), c.lifted);
  }
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(UndoEntries(), 0u);
}

// A press on a face-down top card turns it up: no move, no undo step, no points. A card
// a move uncovers turns up inside that move, and its undo turns it down again.
TEST_P(StonewallTest, FaceDownCardsTurnUp) {
  Arrange({{T(0), "9H [8S]"}, {T(1), "[5C] 9C 8D"}, {T(2), "10D"}, {F(0), "AS"}, {T(3), "[4H] 2S"}});
  h.Click(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(T(0)), "9H 8S");
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(UndoEntries(), 0u);
  EXPECT_EQ(Score(), -52);

  const QString before = h.TableText();
  h.DragCard(TableHarness::Cards(T(1))[1], T(2));
  EXPECT_EQ(Text(T(2)), "10D 9C 8D");
  EXPECT_EQ(Text(T(1)), "5C");
  EXPECT_EQ(Moves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  h.DoubleClick(h.PointOnPile(T(3)));
  EXPECT_EQ(Text(F(0)), "AS 2S");
  EXPECT_EQ(Text(T(3)), "4H");
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(3)), "[4H] 2S");
  EXPECT_EQ(Text(T(0)), "9H 8S");  // the card turned by a press stays up
}

// A card or run goes on the card one rank higher in the other colour, or on an empty
// pile; a run never goes on a foundation.
TEST_P(StonewallTest, RunsBuildDownInAlternatingColour) {
  const struct {
    const char* target;
    bool foundation;
    bool taken;
  } cases[] = {{"9H", false, true},  {"9D", false, true},  {"9C", false, false}, {"10H", false, false},
               {"", false, true},    {"7S", true, false},  {"AS 2S 3S 4S 5S 6S 7S", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("onto [") + c.target + "]");
    Deal(1);
    StackClass* target = c.foundation ? F(2) : T(3);
    Arrange({{T(0), "KC 8S 7H"}, {target, QString::fromLatin1(c.target)}});
    const QString position = h.TableText();
    h.DragCard(TableHarness::Cards(T(0))[1], target);
    EXPECT_EQ(Text(T(0)), c.taken ? "KC" : "KC 8S 7H");
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    if (c.taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
}

INSTANTIATE_TEST_SUITE_P(Game, StonewallTest, ::testing::Values(kStonewall), TestName);

}  // namespace
