/*
 * Configures a two-deck Canfield variant and replaces its drop handling with stricter rules. Two
 * facts steer play: the base rank, and whether the first foundation is complete, which is read
 * from its card count on each call. Takes applies the foundation order silently, while Drop
 * applies it with a message and also judges tableau moves itself before committing them. Automatic
 * play goes through the piles in an order set here.
 */
#include "games/canfield/ThePlotClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(ThePlotClass, "The Plot")

ThePlotClass::ThePlotClass()
    : CanfieldGame(QStringLiteral("The Plot"),
                   {.foundations = 8,
                    .foundationPlaceholder = PlaceholderKind::Blank,
                    .foundationBuild = rules::kUpAnySuitCircular,
                    .tableau = 12,
                    .build = rules::kDownAnySuitCircular,
                    .tableauFan = kSquared,
                    .reservePlaceholder = PlaceholderKind::None,
                    .reserveHelp = QStringLiteral("Reserve: Top card available for play onto foundations."),
                    .reserveFan = kSquared,
                    .feeds = false}) {}

// Two columns of four foundations with the tableau, three rows of four, between them and
// the reserve above it; the waste pile and the stock right of the second column.
void ThePlotClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9.5);
  const auto& foundations = Foundations();
  const auto& tableau = Tableau();
  // The first four go down column 0 and the rest down column 6: k = 5 lands in column 6, row 1.
  for (size_t k = 0; k < foundations.size(); ++k) grid.Place(foundations[k], k < 4 ? 0 : 6, static_cast<double>(k % 4));
  // Integer division picks the row: k = 6 gives column 3.5, row 2.
  for (size_t k = 0; k < tableau.size(); ++k) grid.Place(tableau[k], 1.5 + k % 4, static_cast<double>(1 + k / 4));
  grid.Place(Reserves().front(), 3, 0);
  grid.Place(Waste(), 7.5, 1.5);
  grid.Place(Stock(), 8.5, 1.5);
}

// The null check matters because Drop passes the top card of a pile that may be empty.
bool ThePlotClass::IsBaseRank(const CardClass* card) const { return card && card->mRank == BaseRank(); }

// Thirteen cards are one full round of ranks, whichever rank the pile began with.
bool ThePlotClass::FirstIsComplete() const { return Foundations().front()->GetNumCards(kAllFaces) >= 13; }

// No other foundation takes a card before the first is complete.
bool ThePlotClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (Is(pile, PileRole::Foundation) && pile != Foundations().front() && !FirstIsComplete()) return false;
  return CanfieldGame::Takes(pile, moving, count);
}

// The rules of the foundation order and of the base rank are told to the player; the
// first that applies ends the drop.
bool ThePlotClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag) return false;
  if (Is(pile, PileRole::Foundation)) {
    // A full foundation refuses without a message, ahead of the order rule below.
    if (pile->IsFull()) return false;
    if (pile == Foundations().front() || FirstIsComplete()) return CanfieldGame::Drop(pile);
    gTable->ShowMessage(QStringLiteral("No other foundation piles may be built on until the first pile is completed."),
                        QString());
    return true;
  }
  const CardClass* card = drag->mBottomCard;
  const StackClass* from = drag->mStackFrom;
  if (!Is(pile, PileRole::Tableau) || Is(from, PileRole::Reserve)) return false;
  const auto refuse = [this](const QString& reason) {
    play::RefuseDrop(reason);
    return true;
  };
  // This comes before the build test, which would otherwise let such a card through: with base
  // rank 7, a 7 is refused on an 8, and the next check refuses a 6 on a 7.
  if (IsBaseRank(card) && !pile->IsEmpty())
    return refuse(QStringLiteral("Cards that match the first foundation rank cannot be built onto other cards."));
  if (IsBaseRank(pile->mTopCard))
    return refuse(QStringLiteral("Cards that match the first foundation rank cannot be built on."));
  if (pile->IsEmpty()) {
    // While the first foundation holds, say, five cards, a card of another rank stops here; one of
    // the base rank goes on to the source checks.
    if (!IsBaseRank(card) && !FirstIsComplete())
      return refuse(QStringLiteral("Only cards that match the first foundation rank may be played into empty "
                                   "spaces while the first foundation is incomplete."));
    // A card returned to the space it just left is no move, so it must be caught before the
    // waste-pile message.
    if (pile == from) return false;
    if (!Is(from, PileRole::Waste)) return refuse(texts::kFillFromWaste);
  } else if (!Builds(pile->mTopCard, card)) {
    return false;
  }
  CommitDrop(pile);
  return true;
}

std::vector<StackClass*> ThePlotClass::AutoPlayPiles() const {
  // Reserve first, then tableau, with the waste pile last.
  std::vector<StackClass*> piles = Reserves();
  piles.insert(piles.end(), Tableau().begin(), Tableau().end());
  piles.push_back(Waste());
  return piles;
}
