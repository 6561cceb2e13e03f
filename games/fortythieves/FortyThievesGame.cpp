#include "games/fortythieves/FortyThievesGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/WasteFan.h"

const QString FortyThievesGame::kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");

FortyThievesGame::FortyThievesGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  QString tableauHelp = setup.build.Help("Tableau");
  if (setup.buildNote) tableauHelp += QLatin1Char(' ') + QString::fromUtf8(setup.buildNote);
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(8));
  Declare({.role = PileRole::Tableau,
           .count = setup.columns,
           .placeholder = PlaceholderKind::Blank,
           .help = tableauHelp,
           .fan = {.upY = 0.26, .downY = setup.tableauFaceDownY},
           .autoFlip = setup.tableauAutoFlip});
  Declare({.role = PileRole::Stock,
           .placeholder = setup.redeals > 0 ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = setup.redeals > 0
                       ? QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of %1 redeals left.")
                             .arg(setup.redeals)
                       : setup.stockHelp});
  Declare({.role = PileRole::Waste,
           .placeholder = PlaceholderKind::Cross,
           .help = QStringLiteral("Waste: Holds cards dealt from stock."),
           .fan = setup.fanWaste ? Fan{.upY = 0.26} : kSquared});
}

void FortyThievesGame::SetStackPositions() {
  const int columns = mSetup.columns;
  const CardGrid grid = CardGrid::Centred(columns + 1.5);
  grid.PlaceRow(Foundations(), (columns - 8) / 2, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), columns + 0.5, 0);
  grid.Place(Waste(), columns + 0.5, 1.1);
}

void FortyThievesGame::InitialDeal() {
  ClearPiles();
  for (StackClass* column : Tableau()) {
    play::DealFaceDown(column, mSetup.dealtFaceDown);
    play::DealFaceUp(column, mSetup.dealt - mSetup.dealtFaceDown);
  }
  play::DealRest(Stock());
  ShowStatus();
}

void FortyThievesGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

int32_t FortyThievesGame::GetNumRedealsLeft() { return mSetup.redeals > 0 ? mSetup.redeals - mExtraData : 0; }

bool FortyThievesGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!mSetup.liftsRuns || !Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  return card && card->mFace == kFaceUp && rules::IsRun(card, mSetup.build);
}

bool FortyThievesGame::Builds(const CardClass* top, const CardClass* moving) const {
  return (mSetup.faceDownTakesAny && top->mFace == kFaceDown) || mSetup.build(top, moving);
}

// Only a face-down end card turns up, and the press lifts nothing.
void FortyThievesGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = mSetup.faceDownTakesAny && Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  if (!card || card != pile->mTopCard || card->mFace != kFaceDown) return PatienceGame::Press(pile, x, y);
  UndoSave();
  card->mFace = kFaceUp;
  pile->Draw();
  gTable->FlipBuffer();
  if (mSetup.turnUpCounts) mMoves->AddMove();
}

// The empty stock takes the waste pile back while redeals are left: an undo step but no move.
void FortyThievesGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty() || mSetup.redeals <= 0) return PatienceGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), nullptr, mSetup.redeals);
  ShowStatus();
}
