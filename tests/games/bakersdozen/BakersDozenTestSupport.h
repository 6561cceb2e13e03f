#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "games/bakersdozen/BakersDozenGame.h"
#include "tests/games/fan/ArrangeCards.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The games of the family, what tells them apart in the tests, and a fixture that
// lays out positions with TableHarness::Arrange.
namespace bakers {

struct GameCase {
  const char* id;
  QString name;
  std::vector<int> columnDeal;  // cards dealt to each column
  int points;                   // one card on a foundation
  int acesDealt;                // onto the first foundations: spades, hearts, clubs, diamonds
  bool kingFoundations;         // four more foundations, down in suit from a King
  bool kingsSink;
  bool alternateFaceDown;
  bool spacesFill;  // an emptied column takes cards (and shows a blank)
  bool redeal;
  int minLeft;
  double foundationColumn;  // in card widths from the left margin
  QString tableauHelp;
  bool kingsDealt = false;  // the only foundations start with the Kings and build down
  int redealLimit = 0;      // 0: unlimited
};

inline const QString kDownAnySuit = QStringLiteral("Tableau: Builds downward regardless of suit or color.");
inline const QString kDownAlternate = QStringLiteral("Tableau: Builds downward in alternating color.");

inline const GameCase kGames[] = {
    {"BakersDozen", QStringLiteral("Baker’s Dozen"), std::vector<int>(13, 4), 3, 0, false, true, false, false, false, 0,
     4.5, kDownAnySuit},
    {"Bisley",
     QStringLiteral("Bisley"),
     {3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3},
     3,
     4,
     true,
     false,
     false,
     false,
     false,
     0,
     2,
     QStringLiteral("Tableau: Builds upward or downward in suit.")},
    {"Canister",
     QStringLiteral("Canister"),
     {7, 7, 7, 7, 6, 6, 6, 6},
     4,
     0,
     false,
     false,
     false,
     true,
     false,
     5,
     2,
     kDownAnySuit},
    {"CastlesInSpain", QStringLiteral("Castles in Spain"), std::vector<int>(13, 4), 3, 0, false, false, false, true,
     false, 0, 4.5, kDownAlternate},
    {"Cruel", QStringLiteral("Cruel"), std::vector<int>(12, 4), 4, 4, false, false, false, false, true, 0, 4,
     QStringLiteral("Tableau: Builds downward in suit.")},
    {"GoodMeasure", QStringLiteral("Good Measure"), std::vector<int>(10, 5), 3, 2, false, true, false, false, false, 5,
     3, kDownAnySuit},
    {"Martha", QStringLiteral("Martha"), std::vector<int>(12, 4), 3, 4, false, false, true, true, false, 5, 4,
     kDownAlternate},
    {"Perseverance", QStringLiteral("Perseverance"), std::vector<int>(12, 4), 3, 4, false, false, false, false, true,
     0, 4, QStringLiteral("Tableau: Builds downward in suit.")},
    {"RoyalFamily", QStringLiteral("Royal Family"), std::vector<int>(12, 4), 3, 0, false, false, false, true, true, 0,
     4, QStringLiteral("Tableau: Builds upward or downward in alternating color."), true, 1},
    {"SpanishPatience", QStringLiteral("Spanish Patience"), std::vector<int>(13, 4), 3, 0, false, false, false, true,
     false, 0, 4.5, kDownAnySuit},
    {"TheIndefatigable", QStringLiteral("The Indefatigable"), std::vector<int>(12, 4), 4, 4, false, false, false, true,
     true, 0, 4, QStringLiteral("Tableau: Builds upward or downward in suit.")},
};
inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.id; }
inline std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return info.param.id; }

inline const GameCase& CaseOf(const QString& name) {
  for (const GameCase& c : kGames)
    if (c.name == name) return c;
  return kGames[0];
}

// Where the cards no test position names go: face down on the last column, out of
// play's way (a face-down top card neither lifts nor goes home).
inline StackClass* Rest(const BakersDozenGame* game) { return game->Tableau().back(); }

// A game of the family on a table 800 x 500, each pile by its number from 1.
class BakersTest {
 protected:
  bool Start(const QString& name, int32_t deal) {
    if (!h.NewGame(name, deal)) return false;
    game = h.Game<BakersDozenGame>();
    return game != nullptr;
  }
  StackClass* Column(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) { TableHarness::Arrange(piles, Rest(game)); }
  // How many cards a press at the point lifts (0 for none); the cards go back.
  int LiftedAt(QPoint p) {
    h.Press(p);
    h.Drag(p + QPoint(0, 2));
    const DragStackClass* drag = h.Table().mDragStack.get();
    const int lifted = drag ? drag->GetNumCards(kAllFaces) : 0;
    h.Release(p + QPoint(0, 2));
    return lifted;
  }

  TableHarness h{800, 500};
  BakersDozenGame* game = nullptr;
};

// A game with a redeal, named by the test's parameter, on a fixed deal. The cards no
// column names wait face down on the last foundation, which a redeal leaves alone.
class RedealTest : public BakersTest, public ::testing::TestWithParam<const char*> {
 protected:
  static constexpr int32_t kDeal = 31337;
  void SetUp() override { ASSERT_TRUE(Start(QString::fromUtf8(GetParam()), kDeal)); }
  void ArrangeColumns(const std::vector<std::pair<StackClass*, QString>>& piles) {
    TableHarness::Arrange(piles, Foundation(4));
  }
  QStringList Columns() const {
    QStringList texts;
    for (StackClass* column : game->Tableau()) texts << TableHarness::PileText(column);
    return texts;
  }
  void Redeal() { h.Click(h.PointOnPile(game->Stock())); }
  // One press on the redeal pile leaves the columns reading `expected` and the pile empty
  // (showing its picture while redeals are left): one move, one undo step, no points.
  // One undo brings the position back.
  void ExpectRedeal(const QStringList& expected) {
    const QString before = h.TableText();
    const int score = game->mScore->GetScore();
    Redeal();
    EXPECT_EQ(Columns(), expected);
    EXPECT_TRUE(game->Stock()->IsEmpty());
    const bool usedUp = CaseOf(game->mName).redealLimit > 0 && game->GetNumRedealsLeft() == 0;
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), usedUp ? 18 : 17);
    EXPECT_EQ(game->mMoves->GetMoves(), 1);
    EXPECT_EQ(game->mUndo.size(), 1u);
    EXPECT_EQ(game->mScore->GetScore(), score);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mMoves->GetMoves(), 0);
    EXPECT_EQ(game->mExtraData, 0);
  }
};
// "Royal Family" -> RoyalFamily.
inline std::string ParamName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  std::erase(name, ' ');
  return name;
}

}  // namespace bakers
