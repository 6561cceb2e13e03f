/*
 * Gives the shared Klondike play a table of eight foundations and nine columns with redeals, and
 * narrows what a column gives up.
 */
#include "games/klondike/HarpClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(HarpClass, "Harp")

HarpClass::HarpClass()
    : KlondikeGame(QStringLiteral("Harp"),
                   {.foundations = 8,
                    .columns = 9,
                    .stockHelp = "Stock: Deals 1 card to the waste pile. Redeals allowed.",
                    .redeals = true,
                    .width = 10,
                    .stockColumn = 9,
                    .wasteColumn = 9,
                    .wasteRow = 1.1}) {}

// Whatever lies on a King goes with it; nothing else moves but the end card.
bool HarpClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return KlondikeGame::CanLift(pile, card);
  // The face test comes first, so a face-down King stays put. With King, Queen, Jack face up, the
  // King lifts all three, the Jack lifts alone and the Queen is refused.
  return card->mFace == kFaceUp && (card == pile->mTopCard || card->mRank == 13);
}
