#include "games/fan/LaBelleLucieClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(LaBelleLucieClass, "La Belle Lucie")

LaBelleLucieClass::LaBelleLucieClass()
    : FanFamilyGame(QStringLiteral("La Belle Lucie"),
                    {4, kFoundationHelpInSuit, QStringLiteral("Tableau: Builds downward in suit."), PlaceholderKind::None,
                     {2.5, 3.5, 4.5, 5.5}, 7.5, 7.5}) {}

void LaBelleLucieClass::CreateOtherPiles() {
  stock = gTable->CreateStack(PlaceholderKind::Redeal);
  stock->mHelpText = kRedealHelp;
  mStock = mRedealPile = stock;
}

bool LaBelleLucieClass::FanTakes(const CardClass* top, const CardClass* moving) const {
  return rules::DownInSuit(top, moving);  // false on an empty fan
}

bool LaBelleLucieClass::FoundationTakes(const CardClass* top, const CardClass* card) const {
  return rules::UpInSuit(top, card);
}

// Three cards to each fan while cards last, the last fan dealt taking what is left; only
// the third card of a fan flies, the first two are laid straight down.
void LaBelleLucieClass::DealRedeal() {
  for (StackClass* fan : mFans) {
    if (fan == fan18) break;
    for (int k = 0; k < 2 && stock->mTopCard; ++k) {
      CardClass* card = stock->mTopCard;
      fan->AddCard(card);
      card->mFace = kFaceUp;
    }
    gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
  }
  gTable->MoveCardToStackAnimated(stock->mTopCard, fan18, kFaceUp);
}
