#include "games/fortythieves/RedAndBlackClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(RedAndBlackClass, "Red and Black")

const QString RedAndBlackClass::kRedealOnce = QStringLiteral("The stock can only be redealt once.");

RedAndBlackClass::RedAndBlackClass()
    : FortyThievesGame(QStringLiteral("Red and Black"),
                       {.columns = 8,
                        .build = rules::kDownAlternate,
                        .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. "
                                                    "<REDEAL_TEXT> of 1 redeals left."),
                        .aces = {4, 3, 1, 2, 4, 3, 1, 2},  // spades, hearts, clubs, diamonds, twice
                        .dealt = 1,
                        .foundationBuild = rules::kUpAlternate,
                        .tableauEmpty = PlaceholderKind::None,
                        .stockEmpty = PlaceholderKind::Redeal}) {}

void RedAndBlackClass::SetDataAfterRestore() {
  FortyThievesGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, Stock(), kRedeals);
}

void RedAndBlackClass::PressStock(StackClass* stock) {
  if (!stock->IsEmpty()) return FortyThievesGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), kRedeals, kRedealOnce);
  gTable->FlipBuffer();
  ShowStatus();
}

// At most one column is empty after a move; should there be more, the rightmost fills.
void RedAndBlackClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  to->Draw();  // over what the dragged card left
  play::FillLastSpace(Tableau(), Waste(), Stock());
  ShowStatus();
  gTable->FlipBuffer();
}
