#include "games/pyramid/BaronessClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/pyramid/Discard.h"
#include "games/pyramid/ThirteensGame.h"

DECKLANE_REGISTER_GAME(BaronessClass, "Baroness")

namespace {
constexpr int kKing = 13;
constexpr int kColumns = 5;
}  // namespace

BaronessClass::BaronessClass()
    : PairingGame(QStringLiteral("Baroness"), {.dealt = std::vector<int>(kColumns, 1),
                                               .pairs = ThirteensGame::kPairs,
                                               .tableauFan = kSquared,
                                               .width = kColumns,
                                               .firstRow = kColumns,
                                               .discardColumn = 0,
                                               .discardRow = 1.1}) {
  // Created in this order, after the tableau, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Stock, .help = QStringLiteral("Stock: Deals 1 card to each tableau pile. No redeals.")});
  Declare({.role = PileRole::Reserve,
           .count = 2,
           .help = QStringLiteral("The last two stock cards are available for play.")});
  Declare(DiscardRow());
}

// The stock and the holders share the second row with the discard pile.
void BaronessClass::SetStackPositions() {
  PairingGame::SetStackPositions();
  const CardGrid grid = CardGrid::Centred(kColumns);
  grid.PlaceRow(Holders(), 2, 1.1);
  grid.Place(Stock(), 4, 1.1);
}

void BaronessClass::Press(StackClass* pile, int x, int y) {
  const CardClass* card = pile->mTopCard;
  if (IsPairPile(pile) && card && card->mRank == kKing) return discard::Alone(*this, pile, Discard());
  PairingGame::Press(pile, x, y);
}

// While five cards are left, one onto every tableau pile, empty or not; then the last
// two onto the holders.
void BaronessClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  UndoSave();
  const auto& targets = stock->GetNumCards(kAllFaces) >= kColumns ? Tableau() : Holders();
  for (StackClass* pile : targets) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}
