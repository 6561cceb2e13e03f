#include "games/colonel/ColonelGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

namespace {
constexpr int kColumns = 12;
constexpr double kRows[] = {1.3, 2.4, 3.5};  // in card heights below the foundations' top

const QString kBlockedHelp =
    QStringLiteral("Tableau: Builds downward in suit. Blocked if the pile beneath is not empty.");
}  // namespace

ColonelGame::ColonelGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(setup) {
  Declare(FoundationRow(8));
  // An emptied pile below the top row shows nothing and so covers no area: it never takes
  // a card again.
  Declare({.role = PileRole::Tableau, .count = kColumns, .placeholder = PlaceholderKind::Blank, .help = kBlockedHelp});
  Declare({.role = PileRole::Tableau, .count = kColumns, .placeholder = PlaceholderKind::None, .help = kBlockedHelp});
  Declare({.role = PileRole::Tableau,
           .count = kColumns,
           .placeholder = PlaceholderKind::None,
           .help = rules::kDownInSuit.Help("Tableau")});
  Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = texts::kStockNoRedeals});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteTopCardHelp});
}

void ColonelGame::InitialDeal() {
  ClearPiles();
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  play::DealRest(Stock());
  ShowStatus();
}

// The foundations along the top with the waste pile and the stock at the right end, the
// three rows of twelve under them.
void ColonelGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(kColumns);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.Place(Waste(), 10, 0);
  grid.Place(Stock(), 11, 0);
  for (size_t k = 0; k < Tableau().size(); ++k)
    grid.Place(Tableau()[k], static_cast<double>(k % kColumns), kRows[k / kColumns]);
}

// --- The grid

int ColonelGame::Row(const StackClass* pile) const {
  const std::vector<StackClass*>& tableau = Tableau();
  const auto at = std::find(tableau.begin(), tableau.end(), pile);
  return at == tableau.end() ? -1 : static_cast<int>(at - tableau.begin()) / kColumns;
}

bool ColonelGame::IsExposed(const StackClass* pile) const {
  const std::vector<StackClass*>& tableau = Tableau();
  const auto at = std::find(tableau.begin(), tableau.end(), pile);
  if (at == tableau.end()) return false;
  const auto below = static_cast<size_t>(at - tableau.begin()) + kColumns;
  return below >= tableau.size() || tableau[below]->IsEmpty();
}

// --- Rules

bool ColonelGame::CanLift(const StackClass* pile, const CardClass* card) const {
  return PatienceGame::CanLift(pile, card) && (!Is(pile, PileRole::Tableau) || IsExposed(pile));
}

// An exposed pile takes one rank down in suit, or any card when empty in the top row;
// a tableau card goes only up the rows (or along its own where the game allows it).
bool ColonelGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::Takes(pile, moving, count);
  if (!moving || !IsExposed(pile)) return false;
  const int from = Row(play::SourceOf(moving));
  const int to = Row(pile);
  if (from >= 0 && (mSetup.buildsAlongRows ? from < to : from <= to)) return false;
  return pile->IsEmpty() ? to == 0 : rules::DownInSuit(pile->mTopCard, moving);
}

// A covered pile's card has no way home.
StackClass* ColonelGame::FoundationFor(const CardClass* card) const {
  const StackClass* pile = card ? card->GetStack() : nullptr;
  if (Is(pile, PileRole::Tableau) && !IsExposed(pile)) return nullptr;
  return PatienceGame::FoundationFor(card);
}
