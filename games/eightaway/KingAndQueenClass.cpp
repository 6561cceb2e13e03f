/*
 * Registers King and Queen and puts a height limit in place of the row's build rule.
 */
#include "games/eightaway/KingAndQueenClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(KingAndQueenClass, "King and Queen")

KingAndQueenClass::KingAndQueenClass() : EightAwayGame(QStringLiteral("King and Queen"), KingRowBesideQueens(LoneStarter::Builds)) {}

bool KingAndQueenClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Tableau)) return EightAwayGame::Takes(pile, moving, count);
  // Rank and suit play no part: a pile of three takes one more card and is then closed.
  return moving && StockUsedUp() && pile->GetNumCards(kAllFaces) < 4;
}
