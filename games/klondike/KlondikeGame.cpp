/*
 * Runs the Klondike games from one Setup value: the constructor declares the piles it asks for,
 * and the deal, the layout and the rule overrides read the same mSetup afterwards. A derived game
 * therefore supplies mostly data and overrides a rule only where a flag cannot express it. The
 * redeals used are kept in mExtraData, which the deal sets to zero and GetNumRedealsLeft subtracts
 * from the limit.
 */
#include "games/klondike/KlondikeGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

KlondikeGame::KlondikeGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(setup.foundations));
  Declare({.role = PileRole::Tableau,
           .count = setup.columns,
           .placeholder = setup.kingsFillSpaces ? PlaceholderKind::King : PlaceholderKind::Blank,
           .help = setup.build.Help("Tableau"),
           .fan = setup.tableauFan,
           .autoFlip = setup.tableauAutoFlip});
  if (!setup.hasStock) return;
  Declare({.role = PileRole::Stock,
           .placeholder = setup.redeals ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = setup.stockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
}

void KlondikeGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(mSetup.width);
  grid.PlaceRow(Foundations(), mSetup.foundationColumn, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), mSetup.stockColumn, mSetup.stockRow);
  // A pile a game lays over its waste pile stands on it.
  for (StackClass* waste : PilesOf(PileRole::Waste)) grid.Place(waste, mSetup.wasteColumn, mSetup.wasteRow);
}

void KlondikeGame::InitialDeal() {
  ClearPiles();
  int cards = 0;
  for (StackClass* column : Tableau()) {
    ++cards;
    // With deepestColumn 8 and ten columns the counts run 1 to 8, then 8 and 8; at 0 the fifth
    // column simply takes 5.
    const int dealt = mSetup.deepestColumn > 0 ? std::min(cards, mSetup.deepestColumn) : cards;
    const int faceUp = mSetup.everyCardFaceUp ? dealt : 1;
    // The face-down cards go first so that the face-up one ends on top: a column of 5 gets 4 down,
    // then 1 up.
    play::DealFaceDown(column, dealt - faceUp);
    play::DealFaceUp(column, faceUp);
  }
  if (Stock()) play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void KlondikeGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  // The picture follows from the redeal count, so a restored game has to work it out again.
  if (mSetup.redealLimit > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redealLimit);
}

int32_t KlondikeGame::GetNumRedealsLeft() {
  // Unlimited redeals also give 0, so 0 alone does not mean that the stock is finished.
  return mSetup.redealLimit > 0 ? std::max(0, mSetup.redealLimit - mExtraData) : 0;
}

bool KlondikeGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Tableau)) return card->mFace == kFaceUp;
  if (Is(pile, PileRole::Foundation)) return mSetup.foundationTopsPlay && card == pile->mTopCard;
  return PatienceGame::CanLift(pile, card);
}

bool KlondikeGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool KlondikeGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return !mSetup.kingsFillSpaces || moving->mRank == 13;
}

// Turning the card up is no move and no undo step; the release redraws it.
void KlondikeGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  // The CanLift test leaves a face-down end card to the normal press in a game whose override lets
  // it lift.
  if (card && card == pile->mTopCard && card->mFace == kFaceDown && !CanLift(pile, card)) {
    card->mFace = kFaceUp;
    return;
  }
  PatienceGame::Press(pile, x, y);
}

// The empty stock takes the waste pile back, to deal it again in the same order: an
// undo step but no move.
void KlondikeGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty() || !mSetup.redeals) return PatienceGame::PressStock(stock);
  // A limit of 0 in the setup means unlimited, which TurnWasteOver is given as -1.
  play::TurnWasteOver(*this, stock, Waste(), mSetup.redealLimit > 0 ? mSetup.redealLimit : -1, mSetup.redealRefusal);
  gTable->FlipBuffer();
  ShowStatus();
}
