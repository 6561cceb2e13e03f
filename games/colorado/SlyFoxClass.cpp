#include "games/colorado/SlyFoxClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"

DECKLANE_REGISTER_GAME(SlyFoxClass, "Sly Fox")

namespace {
constexpr double kReserveStep = 0.342;  // card widths from one reserve to the next
}

SlyFoxClass::SlyFoxClass()
    : ColoradoGame(QStringLiteral("Sly Fox"),
                   {.startCards = kAcesAndKings,
                    .tableauHelp = QStringLiteral("Tableau: Builds from reserve regardless of rank, suit, or color."),
                    .feeders = {PileRole::Reserve},
                    .stock = StockUse::Own}) {
  Declare({.role = PileRole::Reserve,
           .count = 20,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Reserve: Any card is available for play.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Stock: Click to deal 20 cards to the reserve. Reserve must be empty first.")});
}

void SlyFoxClass::SetStackPositions() {
  const CardGrid grid = PlaceInColumns(9, 1.25, 6.5);
  const auto& reserves = Reserves();
  for (size_t k = 0; k < reserves.size(); ++k) grid.Place(reserves[k], kReserveStep * static_cast<double>(k), 4.25);
  grid.Place(Stock(), 7.75, 4.25);
}

// One move and one undo step for the whole deal; the last deal fills the first reserves.
void SlyFoxClass::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  if (!rules::AreEmpty(Reserves())) {
    gTable->ShowMessage(QStringLiteral("The reserve must be empty before cards can be dealt from the stock."),
                        QString());
    return;
  }
  DealToEach(stock, Reserves());
}

// Each reserve is drawn over the one before it, so the uppermost shows where they overlap.
StackClass* SlyFoxClass::PileAt(int x, int y) const {
  const auto& reserves = Reserves();
  for (auto it = reserves.rbegin(); it != reserves.rend(); ++it)
    if (!(*it)->IsEmpty() && (*it)->IsPointInside(x, y)) return *it;
  return ColoradoGame::PileAt(x, y);
}

// A reserve card that cannot go home lets a partly covered one under the point try.
std::vector<StackClass*> SlyFoxClass::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles = ColoradoGame::DoubleClickPiles(x, y);
  std::erase_if(piles, [this](StackClass* pile) { return Is(pile, PileRole::Reserve); });
  if (!piles.empty()) return piles;
  const auto& reserves = Reserves();
  for (auto it = reserves.rbegin(); it != reserves.rend(); ++it)
    if ((*it)->IsPointInside(x, y) && rules::IsPlayableTopCard((*it)->mTopCard) && FoundationFor((*it)->mTopCard))
      return {*it};
  return {};
}

void SlyFoxClass::BeforeFlightHome(CardClass* card) {
  StackClass* from = card ? card->GetStack() : nullptr;
  if (!Is(from, PileRole::Reserve)) return;
  for (StackClass* reserve : Reserves()) reserve->Erase();
  from->RemoveCard(card);
  for (StackClass* reserve : Reserves()) reserve->Draw();
}
