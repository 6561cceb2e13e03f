#include "games/yukon/RussianRevolverClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(RussianRevolverClass, "Russian Revolver")

namespace {
constexpr int kColumns = 6;
}

RussianRevolverClass::RussianRevolverClass()
    : YukonGame(QStringLiteral("Russian Revolver"), {.columns = kColumns,
                                                     .build = rules::kDownInSuit,
                                                     .foundationColumn = 0,
                                                     .pressTurnsTopCard = false}) {
  mRedealButton = Declare({.placeholder = PlaceholderKind::Redeal,
                           .help = QStringLiteral("Redeal: Click to shuffle and redeal the tableau columns. "
                                                  "<REDEAL_TEXT> of 6 redeals left.")});
}

void RussianRevolverClass::SetStackPositions() {
  YukonGame::SetStackPositions();
  CardGrid::Centred(kColumns).Place(RedealButton(), kColumns - 1, 0);  // over the last column
}

// Two face-up cards on the first column; three face down under seven face up on each other.
void RussianRevolverClass::InitialDeal() {
  ClearPiles();
  const auto& columns = Tableau();
  play::DealFaceUp(columns[0], 2);
  for (size_t k = 1; k < columns.size(); ++k) {
    play::DealFaceDown(columns[k], 3);
    play::DealFaceUp(columns[k], 7);
  }
}

void RussianRevolverClass::Press(StackClass* pile, int x, int y) {
  if (!pile || pile != RedealButton()) return YukonGame::Press(pile, x, y);
  play::RedealPiles(*this, pile, pile, Tableau(), kRedeals, QStringLiteral("The tableaus can only be redealt 6 times."),
                    [this] { DealAgain(); });
}

// The shape of the deal, but dealt to the columns in turn: two face-up cards on the
// first column, then one card to each other column while cards last, the first three
// of a column face down; every top card ends face up.
void RussianRevolverClass::DealAgain() {
  StackClass* stock = RedealButton();
  const auto& columns = Tableau();
  for (int k = 0; k < 2 && stock->mTopCard; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, columns[0], kFaceUp);
  while (stock->mTopCard) {
    for (size_t k = 1; k < columns.size() && stock->mTopCard; ++k) {
      StackClass* column = columns[k];
      gTable->MoveCardToStackAnimated(stock->mTopCard, column,
                                      column->GetNumCards(kAllFaces) < 3 ? kFaceDown : kFaceUp);
    }
    YieldToFramework();
  }
  for (StackClass* column : columns)
    if (column->mTopCard) column->mTopCard->mFace = kFaceUp;
}

void RussianRevolverClass::SetDataAfterRestore() {
  YukonGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), kRedeals);
}

int32_t RussianRevolverClass::GetNumRedealsLeft() { return kRedeals - mExtraData; }
