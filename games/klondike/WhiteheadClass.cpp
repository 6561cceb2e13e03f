/*
 * Sets up Whitehead and tightens lifting, since its columns build more freely than they move.
 */
#include "games/klondike/WhiteheadClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WhiteheadClass, "Whitehead")

WhiteheadClass::WhiteheadClass()
    : KlondikeGame(QStringLiteral("Whitehead"),
                   {.build = rules::kDownSameColor, .kingsFillSpaces = false, .everyCardFaceUp = true}) {}

bool WhiteheadClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return KlondikeGame::CanLift(pile, card);
  // A heart 7 on a diamond 8 builds, but the 8 cannot lift with it.
  return rules::IsRunDownInSuit(card);
}
