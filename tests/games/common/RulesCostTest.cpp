// Every game's rules text says what a game costs, and the deal starts the score at minus
// that figure: a player who reads "A game costs 52 points" sees -52 on the status line.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "catalogue/GameCatalogue.h"
#include "engine/GameClass.h"
#include "engine/GameScoreClass.h"
#include "tests/harness/TableHarness.h"

namespace {

TEST(RulesCostTest, EveryTextNamesWhatAGameCostsAndTheDealStartsThere) {
  static const QRegularExpression kCost(QStringLiteral("\\bA game costs (\\d+) points?\\b"));
  TableHarness h;
  for (const QString& name : GameCatalogue::AllNames()) {
    SCOPED_TRACE(name.toStdString());
    for (const int32_t deal : {1234, 987654}) {
      ASSERT_TRUE(h.NewGame(name, deal));
      const int32_t score = h.Game()->mScore->GetScore();
      const QString shown = h.Window().mRulesText;
      QStringList figures;
      for (auto it = kCost.globalMatch(shown); it.hasNext();) figures << it.next().captured(1);
      if (figures.size() != 1) {
        ADD_FAILURE() << "the text names " << figures.size() << " costs; the deal starts at " << score;
        break;
      }
      EXPECT_EQ(-figures[0].toInt(), score) << "deal " << deal;
    }
  }
}

}  // namespace
