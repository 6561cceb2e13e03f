#include "games/yukon/RussianRevolverClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(RussianRevolverClass, "Russian Revolver")

RussianRevolverClass::RussianRevolverClass()
    : YukonFamilyGame(QStringLiteral("Russian Revolver"), 6, kTableauHelpInSuit) {}

void RussianRevolverClass::CreateOtherPiles() {
  stock = gTable->CreateStack(PlaceholderKind::Redeal);
  stock->mHelpText =
      QStringLiteral("Redeal: Click to shuffle and redeal the tableau columns. <REDEAL_TEXT> of 6 redeals left.");
}

bool RussianRevolverClass::ColumnTakes(const CardClass* top, const CardClass* moving) const {
  return rules::DownInSuit(top, moving);
}

void RussianRevolverClass::SetStackPositions() {
  const int left = LeftMargin(6);
  PlaceRows(left, {0, 1, 2, 3});
  stock->mPosX = left + 5 * gTable->GetCardWidth();  // over the sixth column
  stock->mPosY = 5;
}

// Two face-up cards on the first column; three face down under seven face up on each other.
void RussianRevolverClass::InitialDeal() {
  ClearAllPiles();
  play::DealFaceUp(tableau1, 2);
  for (size_t k = 1; k < mTableau.size(); ++k) {
    for (int n = 0; n < 3; ++n) mTableau[k]->AddCard(gTable->mDeck->DrawCard());
    play::DealFaceUp(mTableau[k], 7);
  }
}

void RussianRevolverClass::MouseDown(int x, int y) {
  if (StackClass* column = rules::PileAt(mTableau, x, y))
    MouseDownTableau(x, y, column);
  else if (stock->IsPointInside(x, y))
    MouseDownStock(x, y, stock);
}

void RussianRevolverClass::MouseDownStock(int /*x*/, int /*y*/, StackClass* pile) {
  play::RedealPiles(*this, pile, stock, mTableau, kRedeals, QStringLiteral("The tableaus can only be redealt 6 times."),
                    [this] { DealAgain(); });
}

// The shape of the deal, but dealt to the columns in turn: two face-up cards on the
// first column, then one card to each other column while cards last, the first three
// of a column face down; every top card ends face up.
void RussianRevolverClass::DealAgain() {
  for (int k = 0; k < 2 && stock->mTopCard; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, tableau1, kFaceUp);
  while (stock->mTopCard) {
    for (size_t k = 1; k < mTableau.size() && stock->mTopCard; ++k) {
      StackClass* column = mTableau[k];
      gTable->MoveCardToStackAnimated(stock->mTopCard, column,
                                      column->GetNumCards(kAllFaces) < 3 ? kFaceDown : kFaceUp);
    }
    YieldToFramework();
  }
  for (StackClass* column : mTableau)
    if (column->mTopCard) column->mTopCard->mFace = kFaceUp;
}

void RussianRevolverClass::SetDataAfterRestore() { play::HideUsedUpRedealButton(*this, stock, kRedeals); }

int32_t RussianRevolverClass::GetNumRedealsLeft() { return kRedeals - mExtraData; }
