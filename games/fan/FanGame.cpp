#include "games/fan/FanGame.h"

#include <span>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

FanGame::FanGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record; a game's own
  // piles follow.
  Declare(FoundationRow(setup.foundations, setup.foundationBuild));
  Declare({.role = PileRole::Tableau,
           .count = 18,
           .placeholder = setup.fanPlaceholder,
           .help = setup.build.Help("Tableau"),
           .fan = {.upX = 0.17}});
  if (setup.redeals)
    mRedealButton = Declare({.placeholder = PlaceholderKind::Redeal,
                             .help = QStringLiteral(
                                 "Redeal: Click to shuffle and redeal the fans. <REDEAL_TEXT> of 2 redeals left.")});
}

StackClass* FanGame::RedealButton() const {
  if (mRedealButton < 0 || Group(mRedealButton).empty()) return nullptr;
  return Group(mRedealButton).front();
}

StackClass* FanGame::RedealInto() const { return Stock() ? Stock() : RedealButton(); }

// Fans 1-15 fill three rows of five columns 2.5 card widths apart; 16-18 sit under the
// middle three columns.
void FanGame::SetStackPositions() {
  // Each row its own constant: 3 x 1.1 is not 3.3 in doubles.
  constexpr double kRows[] = {1.1, 2.2, 3.3, 4.4};
  const CardGrid grid = CardGrid::Centred(12.5);
  grid.PlaceRow(Foundations(), mSetup.foundationColumn, 0);
  const std::span<StackClass* const> fans = Tableau();
  for (size_t row = 0; row < 3; ++row) grid.PlaceRow(fans.subspan(5 * row, 5), 0, kRows[row], 2.5);
  grid.PlaceRow(fans.subspan(15), 2.5, kRows[3], 2.5);
  grid.Place(RedealButton(), mSetup.redealColumn, 0);
  grid.Place(Stock(), mSetup.stockColumn, 0);
}

void FanGame::InitialDeal() {
  ClearPiles();
  for (StackClass* fan : Tableau()) play::DealFaceUp(fan, 3);  // the last fan gets what is left
}

bool FanGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !pile->mTopCard) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSetup.foundationBuild(pile->mTopCard, moving);
}

bool FanGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool FanGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return false;
}

void FanGame::Press(StackClass* pile, int x, int y) {
  if (!pile || pile != RedealButton()) return PatienceGame::Press(pile, x, y);
  play::RedealPiles(*this, pile, RedealInto(), Tableau(), kRedeals, QStringLiteral("The fans can only be redealt twice."),
                    [this] { DealRedeal(); });
}

void FanGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), kRedeals);
}

int32_t FanGame::GetNumRedealsLeft() { return RedealButton() ? kRedeals - mExtraData : 0; }
