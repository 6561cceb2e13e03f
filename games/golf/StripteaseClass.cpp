/*
 * Plays four Queen-footed columns onto four waste piles, which are declared as foundations so that
 * the inherited foundation handling serves them. Takes judges a card for a waste pile, and
 * FoundationFor first asks CanLift, which holds the Queens back. AfterMove watches the column
 * sizes and turns the last hidden cards up together.
 */
#include "games/golf/StripteaseClass.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(StripteaseClass, "Striptease")

namespace {
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

// With the Queens out of play, King and Jack are neighbours too.
bool UpOrDownPastQueens(const CardClass* top, const CardClass* moving) {
  if (golf::UpOrDownAnySuitCircular(top, moving)) return true;
  return top && moving &&
         ((moving->mRank == kKing && top->mRank == kJack) || (moving->mRank == kJack && top->mRank == kKing));
}
constexpr rules::Build kWaste{UpOrDownPastQueens, golf::kUpOrDownAnySuitWords};
}  // namespace

StripteaseClass::StripteaseClass() : GolfGame(QStringLiteral("Striptease"), kQueen) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = 4,
           .help = QStringLiteral("Tableau: End cards available for play onto waste piles."),
           .fan = {.upY = 0.26, .downY = 0.15}});
  Declare({.role = PileRole::Foundation,
           .count = 4,
           .placeholder = PlaceholderKind::Cross,
           .help = kWaste.Help("Waste")});
}

void StripteaseClass::SetStackPositions() {
  // Four columns fill 0 to 4, half a card is left free, and two waste piles fill 4.5 to 6.5.
  const CardGrid grid = CardGrid::Centred(6.5);
  grid.PlaceRow(Tableau(), 0, 0);
  // The waste piles two by two, left to right and top row first.
  const auto& wastes = Foundations();
  // Pile 3, for example, goes to column 4.5 + 1 and row 1.
  for (size_t k = 0; k < wastes.size(); ++k) grid.Place(wastes[k], 4.5 + k % 2, k / 2);
}

void StripteaseClass::InitialDeal() {
  ClearPiles();
  // A Queen, one card face down and eleven face up make 13 per column, 52 in all.
  DealOnFeet(11);
}

bool StripteaseClass::Takes(const StackClass* pile, const CardClass* moving, int) const {
  // An empty waste pile takes any rank, so it is tested before the build rule.
  return Is(pile, PileRole::Foundation) && (pile->IsEmpty() || kWaste(pile->mTopCard, moving));
}

StackClass* StripteaseClass::FoundationFor(const CardClass* card) const {
  return CanLift(card->GetStack(), card) ? GolfGame::FoundationFor(card) : nullptr;
}

void StripteaseClass::AfterMove(StackClass*, StackClass*) {
  const auto& tableau = Tableau();
  if (!std::all_of(tableau.begin(), tableau.end(), [](StackClass* p) { return p->GetNumCards(kAllFaces) == 2; }))
    return;
  // The four turn together, so the first stands for all; if it is face up, nothing is left to do.
  if (tableau.front()->mTopCard->mFace != kFaceDown) return;
  for (StackClass* pile : tableau) pile->mTopCard->mFace = kFaceUp;
  // Setting mFace draws nothing by itself.
  gTable->Draw(true);
}
