/*
 * Describes Somerset as a Setup for KlondikeGame and narrows what a column gives up.
 */
#include "games/klondike/SomersetClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SomersetClass, "Somerset")

SomersetClass::SomersetClass()
    : KlondikeGame(QStringLiteral("Somerset"),
                   {.columns = 10,
                    .deepestColumn = 8,
                    .kingsFillSpaces = false,
                    .tableauFan = {.upY = 0.26},
                    .tableauAutoFlip = false,
                    .hasStock = false,
                    .foundationTopsPlay = true,
                    .everyCardFaceUp = true,
                    // The foundations over the middle four columns.
                    .width = 10,
                    .foundationColumn = 3}) {}

bool SomersetClass::CanLift(const StackClass* pile, const CardClass* card) const {
  // Foundations go to the base rule, where foundationTopsPlay lets their top card lift.
  if (!Is(pile, PileRole::Tableau)) return KlondikeGame::CanLift(pile, card);
  // With the cards dealt face up, the base rule would lift whole blocks; this test keeps moves to
  // one card.
  return card == pile->mTopCard;
}
