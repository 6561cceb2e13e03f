#include "games/fan/IntelligenceClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(IntelligenceClass, "Intelligence")

IntelligenceClass::IntelligenceClass()
    : FanGame(QStringLiteral("Intelligence"), {.foundations = 8,
                                               .build = rules::kUpOrDownInSuit,
                                               .redeals = 2,
                                               .redealColumn = 9.5,
                                               .stockColumn = 8.5}) {
  Declare({.role = PileRole::Stock,
           .help = QStringLiteral("Stock: Automatically fills empty tableau spaces with new fans.")});
}

void IntelligenceClass::InitialDeal() {
  ClearPiles();
  DealFans(false);
  play::DealRest(Stock());
  ShowStatus();
}

void IntelligenceClass::DealRedeal() {
  DealFans(true);
  ShowStatus();
}

// Three cards on each fan, from the deck or flown from the stock; an Ace met goes to the
// first empty foundation instead, neither scored nor a move.
void IntelligenceClass::DealFans(bool fromStock) {
  for (StackClass* fan : Tableau())
    for (int dealt = 0; dealt < 3;) {
      CardClass* card = fromStock ? Stock()->mTopCard : gTable->mDeck->DrawCard();
      if (!card) break;
      StackClass* foundation = card->mRank == 1 ? rules::FirstEmpty(Foundations()) : nullptr;
      StackClass* onto = foundation ? foundation : fan;
      if (fromStock) {
        gTable->MoveCardToStackAnimated(card, onto, kFaceUp);
        YieldToFramework();
      } else {
        card->mFace = kFaceUp;
        onto->AddCard(card);
      }
      if (!foundation) ++dealt;
    }
}

// The last empty fan takes the stock's next three cards while it has them: while the
// stock lasts no other fan can be empty.
void IntelligenceClass::AfterMove(StackClass* /*from*/, StackClass* /*to*/) {
  StackClass* target = nullptr;
  for (StackClass* fan : Tableau())
    if (fan->IsEmpty()) target = fan;
  if (target)
    for (int k = 0; k < 3; ++k) gTable->MoveCardToStackAnimated(Stock()->mTopCard, target, kFaceUp);
  ShowStatus();
  gTable->FlipBuffer();
}
