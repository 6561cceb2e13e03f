#include "games/klondike/KlondikeGame.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

KlondikeGame::KlondikeGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(4));
  Declare({.role = PileRole::Tableau,
           .count = 7,
           .placeholder = setup.kingsFillSpaces ? PlaceholderKind::King : PlaceholderKind::Blank,
           .help = setup.build.Help("Tableau"),
           .fan = kFanDown,
           .autoFlip = true});
  Declare({.role = PileRole::Stock,
           .placeholder = setup.redeals ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = QString::fromUtf8(setup.stockHelp)});
  Declare({.role = PileRole::Waste,
           .placeholder = PlaceholderKind::Cross,
           .help = QString::fromUtf8(kWasteHelp)});
}

void KlondikeGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 6, 0);
  // A pile a game lays over its waste pile stands on it.
  for (StackClass* waste : PilesOf(PileRole::Waste)) grid.Place(waste, mSetup.wasteColumn, 0);
}

void KlondikeGame::InitialDeal() {
  ClearPiles();
  int cards = 0;
  for (StackClass* column : Tableau()) {
    ++cards;
    const int faceUp = mSetup.everyCardFaceUp ? cards : 1;
    play::DealFaceDown(column, cards - faceUp);
    play::DealFaceUp(column, faceUp);
  }
  play::DealRest(Stock());
  ShowStatus();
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
  if (card && card == pile->mTopCard && card->mFace == kFaceDown && !CanLift(pile, card)) {
    card->mFace = kFaceUp;
    return;
  }
  PatienceGame::Press(pile, x, y);
}

void KlondikeGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty() || !mSetup.redeals) return PatienceGame::PressStock(stock);
  StackClass* waste = Waste();
  if (!waste->IsEmpty()) {
    UndoSave();
    gTable->RedealStackToStack(waste, stock, kFaceDown);
  }
  gTable->FlipBuffer();
  ShowStatus();
}
