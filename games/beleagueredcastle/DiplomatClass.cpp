/*
 * Adds a stock, a waste pile and a single redeal to the Beleaguered Castle layout. The piles take
 * 8 x 4 = 32 of the 104 cards and the other 72 form the stock. mExtraData counts the redeals used,
 * and the number left is derived from it.
 */
#include "games/beleagueredcastle/DiplomatClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(DiplomatClass, "Diplomat")

DiplomatClass::DiplomatClass()
    : BeleagueredCastleGame(QStringLiteral("Diplomat"), {.columnDeal = std::vector<int>(8, 4),
                                                         .build = rules::kDownAnySuit,
                                                         .foundations = 8,
                                                         .width = 9.5,
                                                         .rightColumn = 6}) {
  // Declared after the base constructor's piles, so the stock and waste take the stack IDs that
  // follow theirs; changing the order would break saved games.
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.")});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
}

void DiplomatClass::InitialDeal() {
  BeleagueredCastleGame::InitialDeal();
  // Must follow the base deal, since it empties the deck into the stock.
  play::DealRest(Stock());
  // A new deal starts with its redeal unused: 1 - 0 = 1 left.
  mExtraData = 0;
  ShowStatus();
}

// The empty stock takes the waste pile back once: an undo step but no move.
void DiplomatClass::PressStock(StackClass* stock) {
  if (!stock->IsEmpty()) return BeleagueredCastleGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), kRedeals, texts::kRedealOnce);
  gTable->FlipBuffer();
  ShowStatus();
}

void DiplomatClass::SetDataAfterRestore() {
  BeleagueredCastleGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, Stock(), kRedeals);
}

int32_t DiplomatClass::GetNumRedealsLeft() { return kRedeals - mExtraData; }
