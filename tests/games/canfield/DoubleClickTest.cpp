// What the family's texts say a double click does: it sends a pile's top card home
// whichever of its cards was clicked, except where a press between a tableau pile's end
// card and its bottom card brings a message: that ends the click, and nothing is sent.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "cards/StackClass.h"
#include "games/canfield/CanfieldGame.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kEndCardOnly = QStringLiteral("You must move the entire column or just the end card.");

TEST(CanfieldFamilyDoubleClickTest, APilesTopCardGoesHomeWhicheverCardIsClicked) {
  const struct Case {
    const char* game;
    bool saysEndCardOnly;
    const char* base;  // the first foundation's cards; the three of spades goes on them
  } cases[] = {{"American Toad", true, "2S"},  {"Canfield", true, "2S"},
               {"Chameleon", false, "2S"},     {"Duchess", false, "2S"},
               {"Gate", false, "AS 2S"},       {"Rainbow", true, "2S"},
               {"Seven Devils", false, "AS 2S"}, {"Storehouse", true, "2S"},
               {"Superior Canfield", false, "2S"}, {"The Plot", false, "2S"},
               {"Variegated Canfield", true, "AS 2S"}};
  const char* const fillers[] = {"5C", "6C", "7C", "8C", "9C", "10C", "5D", "6D", "7D", "8D", "9D", "10D"};
  enum Clicked { kMiddle, kBottom, kCoveredReserveCard };
  const char* const clickedNames[] = {"a tableau pile's middle card", "its bottom card", "a covered reserve card"};
  for (const Case& c : cases)
    for (Clicked clicked : {kMiddle, kBottom, kCoveredReserveCard}) {
      SCOPED_TRACE(std::string(c.game) + ", " + clickedNames[clicked]);
      TableHarness h;
      ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
      auto* game = h.Game<CanfieldGame>();
      StackClass* home = game->Foundations().front();
      StackClass* pile = clicked == kCoveredReserveCard ? game->Reserves().front() : game->Tableau().front();
      std::vector<std::pair<StackClass*, QString>> piles = {{home, QString::fromLatin1(c.base)},
                                                            {pile, QStringLiteral("KD QC 3S")}};
      size_t filler = 0;
      for (StackClass* t : game->Tableau())
        if (t != pile) piles.push_back({t, QString::fromLatin1(fillers[filler++])});
      TableHarness::Arrange(piles, game->Stock());
      CardClass* top = pile->mTopCard;
      const QString before = h.TableText();

      h.DoubleClick(h.PointOnCard(clicked == kMiddle ? pile->mBottomCard->mNextCard : pile->mBottomCard));
      if (clicked == kMiddle && c.saysEndCardOnly) {
        EXPECT_EQ(h.TableText(), before);
        EXPECT_TRUE(h.DialogMessages().contains(kEndCardOnly));
      } else {
        EXPECT_EQ(home->mTopCard, top);
        EXPECT_TRUE(h.DialogMessages().isEmpty());
      }
    }
}

}  // namespace
