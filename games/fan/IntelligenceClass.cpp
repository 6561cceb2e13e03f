#include "games/fan/IntelligenceClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(IntelligenceClass, "Intelligence")

IntelligenceClass::IntelligenceClass()
    : FanFamilyGame(QStringLiteral("Intelligence"),
                    {8, kFoundationHelpInSuit, QStringLiteral("Tableau: Builds upward or downward in suit."), PlaceholderKind::None,
                     {0, 1, 2, 3, 4, 5, 6, 7}, 8.5, 9.5}) {}

void IntelligenceClass::Initialize() {
  FanFamilyGame::Initialize();
  foundation5 = mFoundations[4];
  foundation6 = mFoundations[5];
  foundation7 = mFoundations[6];
  foundation8 = mFoundations[7];
}

void IntelligenceClass::CreateOtherPiles() {
  redealSpace = gTable->CreateStack(PlaceholderKind::Redeal);
  redealSpace->mHelpText = kRedealHelp;
  stock = gTable->CreateStack(PlaceholderKind::None);
  stock->mHelpText = QStringLiteral("Stock: Automatically fills empty tableau spaces with new fans.");
  mStock = stock;
  mRedealPile = redealSpace;
}

bool IntelligenceClass::FanTakes(const CardClass* top, const CardClass* moving) const {
  return rules::DownInSuit(top, moving) || rules::UpInSuit(top, moving);  // false on an empty fan
}

bool IntelligenceClass::FoundationTakes(const CardClass* top, const CardClass* card) const {
  return rules::UpInSuit(top, card);
}

// --- Deal

void IntelligenceClass::InitialDealIntoFan(StackClass* fan) {
  for (int dealt = 0; dealt < 3;) {
    CardClass* card = gTable->mDeck->DrawCard();
    if (!card) return;
    card->mFace = kFaceUp;
    StackClass* foundation = card->mRank == 1 ? FirstEmptyFoundation() : nullptr;
    if (foundation) {
      foundation->AddCard(card);
    } else {
      fan->AddCard(card);
      ++dealt;
    }
  }
}

void IntelligenceClass::InitialDeal() {
  ClearAllPiles();
  for (StackClass* fan : mFans) InitialDealIntoFan(fan);
  play::DealRest(stock);
  play::ShowStockCount(stock);
  mExtraData = 0;
}

// --- Redeal and refill

void IntelligenceClass::RedealIntoFan(StackClass* fan) {
  for (int dealt = 0; dealt < 3 && stock->mTopCard;) {
    CardClass* card = stock->mTopCard;
    StackClass* foundation = card->mRank == 1 ? FirstEmptyFoundation() : nullptr;
    if (foundation) {
      gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);  // not scored, no move
    } else {
      gTable->MoveCardToStackAnimated(card, fan, kFaceUp);
      ++dealt;
    }
    YieldToFramework();
  }
}

void IntelligenceClass::DealRedeal() {
  for (StackClass* fan : mFans) RedealIntoFan(fan);
  play::ShowStockCount(stock);
}

void IntelligenceClass::CheckForTableauSpaces() {
  StackClass* target = nullptr;
  for (StackClass* fan : mFans)
    if (fan->IsEmpty()) target = fan;
  if (target)
    for (int k = 0; k < 3; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, target, kFaceUp);
  play::ShowStockCount(stock);
  gTable->FlipBuffer();
}

void IntelligenceClass::SetDataAfterRestore() {
  play::ShowStockCount(stock);
  FanFamilyGame::SetDataAfterRestore();
}
