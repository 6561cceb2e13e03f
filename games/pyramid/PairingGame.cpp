/*
 * Deals and lays out the pairing games from their setup values, and carries out a pair when a
 * dragged card is dropped. Drop checks both cards against the pair rule, then discard::Pair moves
 * and scores them and calls AfterMove before the win test.
 */
#include "games/pyramid/PairingGame.h"

#include <algorithm>
#include <span>

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/pyramid/Discard.h"

// The setup is moved into mSetup, so the body reads the member; the parameter's contents are gone
// by then.
PairingGame::PairingGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.dealt.size()),
           .help = mSetup.tableauHelp.isEmpty() ? mSetup.pairs.Help("Tableau") : mSetup.tableauHelp,
           .fan = mSetup.tableauFan,
           .autoFlip = mSetup.tableauAutoFlip});
}

PileRow PairingGame::DiscardRow() {
  return {.role = PileRole::Foundation,
          .placeholder = PlaceholderKind::Cross,
          .help = QStringLiteral("Discard: Holds discarded cards.")};
}

void PairingGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(mSetup.width);
  const std::span<StackClass* const> tableau(Tableau());
  // A span must not be asked for more piles than it has. With five piles and firstRow 5, as in
  // Baroness, the second row is simply empty.
  const size_t first = std::min(mSetup.firstRow, tableau.size());
  grid.PlaceRow(tableau.first(first), 0, 0);
  grid.PlaceRow(tableau.subspan(first), 0, mSetup.secondRow);
  grid.Place(Discard(), mSetup.discardColumn, mSetup.discardRow);
}

void PairingGame::InitialDeal() {
  ClearPiles();
  const auto& tableau = Tableau();
  for (size_t i = 0; i < tableau.size() && i < mSetup.dealt.size(); ++i) play::DealFaceUp(tableau[i], mSetup.dealt[i]);
  // The stock comes after the tableau because it takes whatever the piles left; games without a
  // stock skip this.
  if (StackClass* stock = Stock()) play::DealRest(stock);
  ShowStatus();
}

bool PairingGame::IsPairPile(const StackClass* pile) const {
  return Is(pile, PileRole::Tableau) || Is(pile, PileRole::Reserve);
}

// The pile the card was lifted from never pairs with it: the card that lay under it
// is no partner. The next pile overlapped is asked then.
bool PairingGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || !IsPairPile(pile) || pile->IsEmpty() || pile == drag->mStackFrom ||
      !mSetup.pairs(pile->mTopCard, drag->mBottomCard))
    return false;
  // Kept from before the move, since AfterMove still needs the source pile once the dragged card
  // has left.
  StackClass* from = drag->mStackFrom;
  discard::Pair(*this, pile, Discard(), [&] { AfterMove(from, pile); });
  return true;
}
