#include <gtest/gtest.h>

#include <functional>

#include "cards/RectClass.h"

#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

// What every game of the family shares at the table: no automatic play beyond the win
// test, a saved game that comes back as it was, and a win counted once.
namespace {

using Piles = std::vector<std::pair<StackClass*, const char*>>;

struct GameCase {
  const char* name;
  // Lays out the position in which every card the game needs played is played.
  std::function<void(TableHarness&)> clear;
  // Makes the game's simplest move.
  std::function<void(TableHarness&)> move;
};

// Piles `first` to `last` (stack IDs) emptied onto the pile with ID `dump`.
void Empty(TableHarness& h, int first, int last, int dump) {
  Piles piles;
  for (int id = first; id <= last; ++id) piles.emplace_back(h.Pile(id), "");
  Lay(h, h.Pile(dump), piles);
}

void ClickPile(TableHarness& h, int id) { h.Click(h.PointOnPile(h.Pile(id))); }

QByteArray Cards(const QStringList& ranks, const QStringList& suits) {
  QStringList names;
  for (const QString& suit : suits)
    for (const QString& rank : ranks) names << rank + suit;
  return names.join(' ').toLatin1();
}

const QStringList kSuits{"C", "D", "H", "S"};

const GameCase kGames[] = {
    {"Golf", [](TableHarness& h) { Empty(h, 0, 6, 7); }, [](TableHarness& h) { ClickPile(h, 7); }},
    {"Mini Golf", [](TableHarness& h) { Empty(h, 0, 6, 7); }, [](TableHarness& h) { ClickPile(h, 7); }},
    {"Provisional", [](TableHarness& h) { Empty(h, 0, 6, 7); }, [](TableHarness& h) { ClickPile(h, 7); }},
    {"King’s Way",
     [](TableHarness& h) {
       const char* kings[] = {"KS", "KH", "KC", "KD", "KS", "KH", "KC", "KD"};
       Piles piles;
       for (int id = 0; id < 8; ++id) piles.emplace_back(h.Pile(id), kings[id]);
       Lay(h, h.Pile(16), piles);
     },
     [](TableHarness& h) { ClickPile(h, 16); }},
    {"Double or Quits",
     [](TableHarness& h) {
       static const QByteArray all = Cards({"A", "2", "4", "8", "3", "6", "Q", "J", "9", "5", "10", "7"}, kSuits);
       Lay(h, h.Pile(7), {{h.Pile(9), all.constData()}});
     },
     [](TableHarness& h) { ClickPile(h, 7); }},
    {"Black Hole",
     [](TableHarness& h) {
       static const QByteArray all =
           Cards({"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}, kSuits);
       Lay(h, h.Pile(0), {{h.Pile(17), all.constData()}});
     },
     [](TableHarness& h) {
       // The first fan whose top card fits; deal 4 has one.
       for (int id = 0; id < 17 && h.Game()->mUndo.empty(); ++id) ClickPile(h, id);
     }},
    {"Ambrose", [](TableHarness& h) { Empty(h, 0, 7, 8); }, [](TableHarness& h) { ClickPile(h, 8); }},
    {"Triple Mulligan", [](TableHarness& h) { Empty(h, 0, 11, 12); }, [](TableHarness& h) { ClickPile(h, 12); }},
    {"Striptease",
     [](TableHarness& h) { Lay(h, h.Pile(4), {{h.Pile(0), "QS"}, {h.Pile(1), "QH"}, {h.Pile(2), "QC"}, {h.Pile(3), "QD"}}); },
     [](TableHarness& h) { h.DragCard(h.Pile(0)->mTopCard, h.Pile(4)); }},
};

class GolfFamilyTableTest : public GolfTest {
 protected:
  QPoint Nowhere() { return {h.Table().Width() - 3, h.Table().Height() - 3}; }
};

TEST_F(GolfFamilyTableTest, AutomaticPlayOnlyTestsForTheWin) {
  h.Prefs().SetAlwaysAutoPlay(true);
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Deal<GameClass>(c.name, 4), nullptr);
    EXPECT_FALSE(h.Window().mAutoPlayEnabled);
    const QString dealt = h.TableText();
    h.Click(Nowhere());
    EXPECT_EQ(h.TableText(), dealt);
    EXPECT_TRUE(Undos() == 0 && Moves() == 0);
    EXPECT_TRUE(h.Game()->mStarted);
    c.clear(h);
    EXPECT_FALSE(h.Game()->mWon);
    h.Click(Nowhere());  // the release calls automatic play, which finds the game won
    EXPECT_TRUE(h.Game()->mWon);
    EXPECT_EQ(Undos(), 0u);
    h.Click(Nowhere());
    EXPECT_EQ(Wins(), 1);
  }
}

TEST_F(GolfFamilyTableTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(c.name);
    h.Window().mStockText.clear();
    ASSERT_NE(Deal<GameClass>(c.name, 4), nullptr);
    c.move(h);
    ASSERT_EQ(Undos(), 1u);
    const QString position = h.TableText();
    const QString stock = h.Window().mStockText;
    const int score = Score();
    h.Table().SaveGame();
    h.Window().mStockText.clear();
    ASSERT_NE(Deal<GameClass>(c.name, 5), nullptr);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(h.Window().mStockText, stock);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Moves(), c.name == std::string("King’s Way") ? 0 : 1);
    h.Table().GameUndo();
    EXPECT_EQ(Undos(), 0u);
    EXPECT_NE(h.TableText(), position);
  }
}

// Every pile of the dealt layout lies on the table, clear of the others, in a table as
// wide as the play window with the rules sidebar closed and open.
TEST_F(GolfFamilyTableTest, DealtLayoutsFitTheTableWithoutOverlaps) {
  for (const int width : {780, 520}) {
    h.Table().Event_Resize(width, 440);
    for (const GameCase& c : kGames) {
      SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(width));
      ASSERT_NE(Deal<GameClass>(c.name, 4), nullptr);
      std::vector<RectClass> areas;
      for (StackClass* pile : AllPiles(h)) {
        if (pile->mPosX < 0) continue;  // kept off the table on purpose
        const RectClass r = pile->GetRectangle();
        EXPECT_GE(r.mPosX, 5);
        EXPECT_LE(r.mPosX + r.mWidth, width);
        for (const RectClass& other : areas) EXPECT_FALSE(r.GetRectOverlap(other).has_value());
        areas.push_back(r);
      }
    }
  }
}

}  // namespace
