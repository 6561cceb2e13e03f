// Bisley's two foundations to a suit through the table: where automatic play and a
// double click send a card, and a King in particular.
#include <gtest/gtest.h>

#include <functional>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

using arrange::UpFromAce;

namespace {

// Lays out each case on a fresh Bisley table twice, finished once by automatic play and once by a
// double click, and expects both to send column 1's card to the same foundation. Cases number
// foundations from 1 but the game's array starts at 0, hence the subtractions of one.
constexpr int32_t kDeal = 1859;

struct Home {
  const char* what;
  std::vector<std::pair<int, QString>> foundations;  // by number, 1-4 upward, 5-8 downward
  QString card;                                      // alone on column 1
  int foundation;                                    // where it goes
};

TEST(BisleyTest, AutomaticPlayAndDoubleClickSendACardWhereItsRulesSay) {
  // In the first case foundation 1 ends at the Queen of spades, so the King would fit there too;
  // foundation 5 holds the King of hearts, which leaves 6 as the first empty downward one.
  const Home cases[] = {
      {"a King goes to the first empty downward foundation, not on its Queen",
       {{1, UpFromAce(QLatin1Char('S'), 12)}, {5, "KH"}},
       "KS",
       6},
      {"a card that fits both foundations of its suit goes up",
       {{1, UpFromAce(QLatin1Char('S'), 6)}, {5, "KS QS JS 10S 9S 8S"}},
       "7S",
       1},
      {"a card that fits only the downward foundation goes down", {{1, "AS"}, {5, "KS QS JS 10S"}}, "9S", 5},
  };
  for (const auto& finish : {std::function<void(TableHarness&)>([](TableHarness& h) { h.Table().GameAutoPlay(); }),
                             std::function<void(TableHarness&)>([](TableHarness& h) {
                               h.DoubleClick(h.PointOnPile(h.Game<BakersDozenGame>()->Tableau()[0]));
                             })}) {
    for (const Home& c : cases) {
      SCOPED_TRACE(c.what);
      TableHarness h(800, 500);
      ASSERT_TRUE(h.NewGame(QStringLiteral("Bisley"), kDeal));
      auto* game = h.Game<BakersDozenGame>();
      std::vector<std::pair<StackClass*, QString>> piles = {{game->Tableau()[0], c.card}};
      for (const auto& [n, text] : c.foundations)
        piles.push_back({game->Foundations()[static_cast<size_t>(n - 1)], text});
      TableHarness::Arrange(piles, bakers::Rest(game));
      finish(h);
      EXPECT_TRUE(game->Tableau()[0]->IsEmpty());
      // Comparing only the end of the text covers both a card added to a run and a King that
      // starts an empty foundation.
      EXPECT_TRUE(TableHarness::PileText(game->Foundations()[static_cast<size_t>(c.foundation - 1)]).endsWith(c.card));
    }
  }
}

}  // namespace
