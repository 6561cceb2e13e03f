/*
 * Turns one press into one move, with no target to choose. A mulligan's top card goes to the hole
 * HoleFor picks; a column or cell card is found by PressedCard and offered through Takes to the
 * holes, then to the cells. Games can override PressedCard to change which card a press means.
 */
#include "games/golf/FairwayGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"

const QString FairwayGame::kMulliganHelp = QStringLiteral("Mulligan: Deals a card into golf hole at any time.");

FairwayGame::FairwayGame(QString name, rules::Build hole) : GolfGame(std::move(name)), mHole(hole) {}

PileRow FairwayGame::Fairway(int count, QString help) {
  return {.role = PileRole::Tableau, .count = count, .help = std::move(help), .fan = kFanDown, .autoFlip = true};
}

PileRow FairwayGame::GolfHoles(int count) const {
  return {.role = PileRole::Waste, .count = count, .placeholder = PlaceholderKind::Cross, .help = mHole.Help("Golf Hole")};
}

void FairwayGame::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  if (Is(pile, PileRole::Reserve)) {
    if (pile->IsEmpty()) return;
    // Moved without asking Takes, which is what lets a mulligan ignore rank.
    MoveCard(pile->mTopCard, HoleFor(pile));
    gTable->FlipBuffer();
    return;
  }
  if (!Is(pile, PileRole::Tableau) && !Is(pile, PileRole::Cell)) return;
  CardClass* card = PressedCard(pile, x, y);
  if (!card) return;
  for (StackClass* hole : Holes())
    if (Takes(hole, card, 1)) return PlayCard(card, hole);
  // Parking a card scores nothing and cannot win.
  for (StackClass* cell : Cells())
    if (Takes(cell, card, 1)) return MoveCard(card, cell);
}

CardClass* FairwayGame::PressedCard(StackClass* pile, int x, int y) const {
  CardClass* card = pile->GetCardFromPoint(x, y);
  return CanLift(pile, card) ? card : nullptr;
}

bool FairwayGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  // Holes are the waste piles, judged by mHole against their top card; other piles follow
  // GolfGame's rule.
  if (Is(pile, PileRole::Waste)) return count == 1 && mHole(pile->mTopCard, moving);
  return GolfGame::Takes(pile, moving, count);
}

StackClass* FairwayGame::HoleFor(const StackClass* mulligan) const {
  const auto& mulligans = Reserves();
  const auto at = static_cast<size_t>(std::find(mulligans.begin(), mulligans.end(), mulligan) - mulligans.begin());
  // With two holes, the mulligan at place 1 deals onto hole 1, while one at place 2 would fall
  // back to hole 0.
  return at < Holes().size() ? Holes()[at] : Holes().front();
}
