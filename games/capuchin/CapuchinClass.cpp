#include "games/capuchin/CapuchinClass.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(CapuchinClass, "Capuchin")

namespace {
constexpr int kRedeals = 8;  // one for each column
constexpr int kDealt = 12;   // cards a column is dealt
}  // namespace

const QString CapuchinClass::kRedealsUsedUp = QStringLiteral("Each tableau column can be redealt only once.");

CapuchinClass::CapuchinClass() : CapuchinGame(QStringLiteral("Capuchin")) {
  Declare(FoundationRow(kColumns, rules::kUpAnySuitCircular, PlaceholderKind::None));
  Declare({.role = PileRole::Tableau,
           .count = kColumns,
           .help = QStringLiteral("Tableau: End card available for play."),
           .fan = {.upY = 0.26}});
  mRedealGroup = Declare({.placeholder = PlaceholderKind::Redeal,
                          .help = QStringLiteral("Redeal: Click to redeal the next column. <REDEAL_TEXT> of 8 redeals left.")});
}

// One card of any rank starts each foundation; then twelve rounds across the columns.
void CapuchinClass::InitialDeal() {
  ClearPiles();
  play::DealRoundsFaceUp(Foundations(), 1);
  play::DealRoundsFaceUp(Tableau(), kDealt);
  mExtraData = 0;
}

void CapuchinClass::SetStackPositions() {
  const CardGrid grid = Grid();
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, kRow);
  grid.Place(RedealPile(), kBeside, kRow);
}

// mExtraData counts the redeals made. A stored count out of range (a damaged saved game)
// would pick a column that does not exist: it is brought back into range here.
void CapuchinClass::SetDataAfterRestore() {
  mExtraData = std::clamp(mExtraData, 0, kRedeals);
  play::HideUsedUpRedealButton(*this, RedealPile(), kRedeals);
  CapuchinGame::SetDataAfterRestore();
}

int32_t CapuchinClass::GetNumRedealsLeft() { return kRedeals - std::clamp(mExtraData, 0, kRedeals); }

// Only the foundations take cards, and nothing starts an empty one.
bool CapuchinClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  return Is(pile, PileRole::Foundation) && count == 1 && BuildsUp(pile, moving, 0);
}

void CapuchinClass::Press(StackClass* pile, int x, int y) {
  if (pile == RedealPile()) return RedealNextColumn();
  CapuchinGame::Press(pile, x, y);
}

// The next column in turn (an empty one too) goes onto the redeal pile and is dealt out
// again from its bottom card, one card to each column in turn from the first.
void CapuchinClass::RedealNextColumn() {
  StackClass* pile = RedealPile();
  StackClass* column[] = {Tableau()[static_cast<size_t>(std::clamp(mExtraData, 0, kRedeals - 1))]};
  play::RedealPilesInOrder(*this, pile, pile, column, kRedeals, kRedealsUsedUp, [&] {
    while (pile->mTopCard)
      for (StackClass* to : Tableau()) gTable->MoveCardToStackAnimated(pile->mTopCard, to, kFaceUp);
  });
}
