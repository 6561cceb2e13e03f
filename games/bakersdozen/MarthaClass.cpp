/*
 * Gives BakersDozenGame the setup for Martha, 12 x 4 cards and 4 Aces, and narrows what an emptied
 * column accepts. FillsSpace holds the rule itself, while Drop steps in earlier to tell the player
 * why a run was turned away.
 */
#include "games/bakersdozen/MarthaClass.h"

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(MarthaClass, "Martha")

MarthaClass::MarthaClass()
    : BakersDozenGame(QStringLiteral("Martha"), {.columnDeal = std::vector<int>(12, 4),
                                                 .build = rules::kDownAlternate,
                                                 .liftsRun = rules::DownAlternate,
                                                 .spacesFill = true,
                                                 .alternateFaceDown = true,
                                                 .fan = {.upY = 0.26, .downY = 0.15},
                                                 .acesDealt = 4,
                                                 .minLeft = 5,
                                                 .foundationColumn = 4}) {}

// The count is tested first, so a run of two or more fails whatever the base rule would say.
bool MarthaClass::FillsSpace(const StackClass* pile, const CardClass* moving, int count) const {
  return count == 1 && BakersDozenGame::FillsSpace(pile, moving, count);
}

// A run let go over an empty column ends the drop there, with the reason, even where
// another pile would have taken it.
bool MarthaClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // The null test must come first, as the drag is read straight after it. A run put back on the
  // column it came from is no refusal, even though that column may now be empty.
  if (!drag || pile == drag->mStackFrom || !Is(pile, PileRole::Tableau) || !pile->IsEmpty() ||
      drag->GetNumCards(kAllFaces) < 2)
    return BakersDozenGame::Drop(pile);
  play::RefuseDrop(QStringLiteral("Only single, uncovered cards can be played into empty tableau spaces."));
  return true;
}
