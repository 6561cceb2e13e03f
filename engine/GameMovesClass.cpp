/*
 * Counts moves and shows each change in the play window at once; constructing a counter already
 * puts 0 there.
 */
#include "engine/GameMovesClass.h"

#include <QString>

#include "engine/PlayWindowInterface.h"

GameMovesClass::GameMovesClass() { UpdateDisplay(); }

void GameMovesClass::UpdateDisplay() {
  if (gPlayWindow) gPlayWindow->SetMovesText(QString::number(mNumMoves));
}

void GameMovesClass::AddMove() {
  ++mNumMoves;
  UpdateDisplay();
}

void GameMovesClass::SetMoves(int32_t moves) {
  mNumMoves = moves;
  UpdateDisplay();
}
