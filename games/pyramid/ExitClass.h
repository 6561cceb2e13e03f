#pragma once
#include "games/pyramid/PairingGame.h"

// Exit: the whole pack face up on ten piles of five and one of two. Two top cards leave
// together when their ranks total 11, when they are a King and a Queen of different
// suits, or when both are Jacks. A pile dealt with exactly three Jacks gives one to the
// two-card pile in exchange for that pile's bottom card.
class ExitClass : public PairingGame {
 public:
  ExitClass();

  void InitialDeal() override;

 private:
  // The second Jack from the bottom trades places with the last pile's bottom card.
  void BreakUpThreeJacks(StackClass* pile);
};
