#pragma once
#include <initializer_list>
#include <string>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

namespace ftt {

// One card dragged onto a pile: `card` lies on a 9C that stays, at the end of the first
// column or on the waste pile, and goes to the fourth column or the third foundation,
// which holds `target`.
struct OneCardDrop {
  const char* card;
  bool fromWaste;
  const char* target;
  bool foundation;
  bool taken;
};

// Each case on a new deal 1 of the game: a card taken is one move and one undo step,
// earns `points` on a foundation and nothing on a column, and undo brings the position
// back; a card refused leaves no trace.
inline void ExpectOneCardDrops(TableHarness& h, const QString& name, int points,
                               std::initializer_list<OneCardDrop> cases) {
  for (const OneCardDrop& c : cases) {
    SCOPED_TRACE(std::string(c.card) + (c.fromWaste ? " from the waste pile" : "") + " onto [" + c.target + "]");
    if (h.Game()) h.Game()->mStarted = false;  // no question about the game in progress
    ASSERT_TRUE(h.NewGame(name, 1));
    auto* game = h.Game<Game>();
    StackClass* target = c.foundation ? game->Foundations()[2] : game->Tableau()[3];
    StackClass* origin = c.fromWaste ? game->Waste() : game->Tableau()[0];
    Arrange(*game, {{origin, QStringLiteral("9C ") + QString::fromLatin1(c.card)},
                    {target, QString::fromLatin1(c.target)}});
    CardClass* card = origin->mTopCard;
    const QString position = h.TableText();
    const int score = Score(h);
    h.DragCard(card, target);
    EXPECT_EQ(card->GetStack(), c.taken ? target : origin);
    EXPECT_EQ(Moves(h), c.taken ? 1 : 0);
    EXPECT_EQ(UndoEntries(h), c.taken ? 1u : 0u);
    EXPECT_EQ(Score(h) - score, c.taken && c.foundation ? points : 0);
    if (c.taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
}

}  // namespace ftt
