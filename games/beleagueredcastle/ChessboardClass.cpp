/*
 * Runs Chessboard, whose base rank is chosen in play and kept nowhere but in foundation1's bottom
 * card. Takes, Drop, AfterMove and AutoPlayPiles all ask that card, so the first card up has to
 * land on foundation1. The deal, 2 x 6 + 8 x 5, uses all 52 cards and leaves the foundations
 * empty.
 */
#include "games/beleagueredcastle/ChessboardClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(ChessboardClass, "Chessboard")

ChessboardClass::ChessboardClass()
    : BeleagueredCastleGame(QStringLiteral("Chessboard"), {.columnDeal = {6, 6, 5, 5, 5, 5, 5, 5, 5, 5},
                                                           .build = rules::kUpOrDownInSuitCircular,
                                                           .foundationBuild = rules::kUpInSuitCircular,
                                                           .foundationPlaceholder = PlaceholderKind::Blank}) {}

const CardClass* ChessboardClass::BaseCard() const { return Foundations().front()->mBottomCard; }

// An empty foundation takes any card while no base rank is set, then a card of that rank.
bool ChessboardClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !pile->IsEmpty()) return BeleagueredCastleGame::Takes(pile, moving, count);
  // With a 9 as base, the three other foundations open only with a 9, and each runs on through
  // King and Ace to the 8.
  const CardClass* base = BaseCard();
  return moving && count == 1 && (!base || moving->mRank == base->mRank);
}

// The first card up always starts foundation1, whichever empty foundation it was let go on.
bool ChessboardClass::Drop(StackClass* pile) {
  // Without this, a first card on another foundation would leave BaseCard null and the base rank
  // unset.
  if (Is(pile, PileRole::Foundation) && !BaseCard()) pile = Foundations().front();
  return BeleagueredCastleGame::Drop(pile);
}

void ChessboardClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  StackClass* first = Foundations().front();
  // Bottom and top are the same card just when the base has been laid; later cards on foundation1
  // leave the rank as it is.
  if (to != first || first->mBottomCard != first->mTopCard) return;
  ShowBaseRank();
  gTable->Draw(true);
}

std::vector<StackClass*> ChessboardClass::AutoPlayPiles() const {
  // Automatic play gets no piles to draw from before then, so it cannot choose the base rank for
  // the player.
  return BaseCard() ? BeleagueredCastleGame::AutoPlayPiles() : std::vector<StackClass*>{};
}

void ChessboardClass::ShowBaseRank() { play::ShowRankWhenEmpty(Foundations(), rules::BottomRank(Foundations().front())); }

void ChessboardClass::SetDataAfterRestore() {
  // The rank shown is worked out again from foundation1's bottom card, once the base class has
  // done its part.
  BeleagueredCastleGame::SetDataAfterRestore();
  ShowBaseRank();
}
