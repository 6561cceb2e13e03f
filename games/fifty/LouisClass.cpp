#include "games/fifty/LouisClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(LouisClass, "Louis")

LouisClass::LouisClass()
    : FiftyGame(QStringLiteral("Louis"),
                {.homes = KingsThenAces(),
                 .tableau = 12,
                 .tableauDealt = 1,
                 .build = rules::kUpOrDownInSuit,
                 .tableauEmpty = PlaceholderKind::Blank,
                 .fillsSpaces = true,
                 .stock = true,
                 .stockHelp = QStringLiteral("Stock: Click to deal into tableau piles or to redeal the tableau piles. "
                                             "<REDEAL_TEXT> of 2 redeals left."),
                 .showsStockCount = false,
                 .redeals = 2,
                 .redealRefusal = kRedealTableauTwice}) {}

void LouisClass::SetStackPositions() { PlaceRing(8.5); }

bool LouisClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (Is(pile, PileRole::Tableau) && !Stock()->IsEmpty()) return false;
  return FiftyGame::Takes(pile, moving, count);
}

// A stock with cards deals them all round the tableau, as one move; the empty stock
// gathers the tableau and deals one round.
void LouisClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return RedealTableau(stock, false);
  UndoSave();
  DealRound(stock, Tableau());
  mMoves->AddMove();
  gTable->FlipBuffer();
}

// While the stock lasts, each empty pile, the lowest first, takes its top card at once.
void LouisClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  StackClass* stock = Stock();
  if (stock->IsEmpty()) return;
  to->Draw();  // over what the dragged card left
  while (StackClass* space = rules::FirstEmpty(Tableau())) {
    if (stock->IsEmpty()) break;
    gTable->MoveCardToStackAnimated(stock->mTopCard, space, kFaceUp);
  }
  gTable->FlipBuffer();
}
