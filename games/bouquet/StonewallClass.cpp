#include "games/bouquet/StonewallClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(StonewallClass, "Stonewall")

StonewallClass::StonewallClass()
    : BouquetGame(QStringLiteral("Stonewall"), {.build = rules::kDownAlternate,
                                                .tableauFan = {.upY = 0.26, .downY = 0.15},
                                                .autoFlip = true,
                                                .alternateFaces = true}) {}

// A face-up card lifts with the cards on it when they run down in alternating colour,
// each of them face up but the end card.
bool StonewallClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return BouquetGame::CanLift(pile, card);
  return card && card->mFace == kFaceUp && rules::IsRun(card, [](const CardClass* lower, const CardClass* upper) {
           return lower->mFace == kFaceUp && rules::DownAlternate(lower, upper);
         });
}

// A face-down end card turns up at a press, as no move and no undo step.
void StonewallClass::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Tableau) && play::TurnUpEndCard(pile, x, y)) return;
  BouquetGame::Press(pile, x, y);
}
