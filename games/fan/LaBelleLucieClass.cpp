#include "games/fan/LaBelleLucieClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(LaBelleLucieClass, "La Belle Lucie")

LaBelleLucieClass::LaBelleLucieClass()
    : FanGame(QStringLiteral("La Belle Lucie"),
              {.foundationColumn = 2.5, .build = rules::kDownInSuit, .redeals = true, .redealColumn = 7.5}) {}

// Three cards to each fan while cards last, the last fan taking what is left; only the
// third card of a fan flies, the first two are laid straight down.
void LaBelleLucieClass::DealRedeal() {
  StackClass* stock = RedealInto();
  StackClass* last = Tableau().back();
  for (StackClass* fan : Tableau()) {
    if (fan == last) break;
    for (int k = 0; k < 2 && stock->mTopCard; ++k) {
      CardClass* card = stock->mTopCard;
      fan->AddCard(card);
      card->mFace = kFaceUp;
    }
    gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
  }
  gTable->MoveCardToStackAnimated(stock->mTopCard, last, kFaceUp);
}
