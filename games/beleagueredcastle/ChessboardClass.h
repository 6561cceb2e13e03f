#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Chessboard: ten piles built up or down in suit, King and Ace neighbours. The first card
// played up, whatever its rank, starts foundation1 and fixes the base rank from which
// every foundation builds up in suit, turning the corner from King to Ace.
class ChessboardClass : public BeleagueredCastleGame {
 public:
  ChessboardClass();

  void SetDataAfterRestore() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  // Nothing until the player has chosen the base rank.
  std::vector<StackClass*> AutoPlayPiles() const override;

 private:
  // foundation1's bottom card, whose rank is the base rank; null until it is set.
  const CardClass* BaseCard() const;
  // The empty foundations show the base rank once it is set.
  void ShowBaseRank();
};
