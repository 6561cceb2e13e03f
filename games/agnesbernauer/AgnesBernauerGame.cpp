/*
 * Deals and judges moves for a family of games that differ mainly in the Setup they pass to the
 * constructor. InitialDeal fills the piles by that Setup, and CanLift, Takes, Builds and
 * FillsSpace answer from it what may be picked up and where it may go, leaving other cases to
 * PatienceGame. The base rank is not stored: it is read from the first foundation's bottom card,
 * so that card must be in place before the rank is shown or used.
 */
#include "games/agnesbernauer/AgnesBernauerGame.h"

#include <utility>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"

const QString AgnesBernauerGame::kReserveAnyCardHelp = QStringLiteral("Reserve: Any card is available for play.");

AgnesBernauerGame::AgnesBernauerGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  PileRow foundations = FoundationRow(mSetup.foundations, mSetup.baseRank ? rules::kUpInSuitCircular : rules::kUpInSuit);
  foundations.fullCount = mSetup.foundationFull;
  Declare(foundations);
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.dealt.size()),
           .placeholder = mSetup.tableauEmpty,
           .help = mSetup.build.Help("Tableau"),
           .fan = {.upY = 0.26, .downY = mSetup.autoFlip ? 0.07 : 0},
           .autoFlip = mSetup.autoFlip});
}

void AgnesBernauerGame::InitialDeal() {
  ClearPiles();
  // The Aces must be taken out before the columns are dealt, or some of them could end up in the
  // columns.
  if (mSetup.acesFirst) play::DealRankInSuitOrder(Foundations(), 1);
  play::DealColumns(Tableau(), mSetup.dealt, mSetup.dealtFaceDown);
  if (mSetup.baseRank) {
    // The base card comes after the columns, and ShowBaseRank needs it on the foundation to read
    // the rank.
    play::DealFaceUp(Foundations().front(), 1);
    ShowBaseRank();
  }
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, mSetup.reserveDealt);
  // A game may declare no stock, as King Albert does, and then nothing is left to deal to.
  if (Stock()) play::DealRest(Stock());
  ShowStatus();
}

void AgnesBernauerGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  // The rank labels depend on the first foundation's card, so they are set again once the base
  // class has done its part of the restore. Without a base rank the call does nothing.
  ShowBaseRank();
}

int AgnesBernauerGame::BaseRank() const { return mSetup.baseRank ? rules::BottomRank(Foundations().front()) : 0; }

// Empty foundations show the base rank, empty columns the one rank they take.
void AgnesBernauerGame::ShowBaseRank() {
  const int base = BaseRank();
  if (base == 0) return;
  play::ShowRankWhenEmpty(Foundations(), base);
  // A base of 8 makes empty columns show 7; a base of 1 wraps round to 13, the King.
  play::ShowRankWhenEmpty(Tableau(), base == 1 ? 13 : base - 1);
}

bool AgnesBernauerGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  if (!card || card->mFace != kFaceUp) return false;
  switch (mSetup.lift) {
    case Lift::TopCard: return card == pile->mTopCard;
    case Lift::Run: return rules::IsRun(card, mSetup.build);
    case Lift::AnyFaceUp: return true;
  }
  return false;
}

// With a base rank a foundation starts with that rank in any suit and builds on past the
// King; otherwise from the Ace.
bool AgnesBernauerGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!mSetup.baseRank || !Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && rules::FoundationTakesFrom(pile, moving, BaseRank(), rules::kUpInSuitCircular);
}

bool AgnesBernauerGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

// With a base rank an empty column takes the rank below it, King below Ace.
bool AgnesBernauerGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  // The count is ignored, so a whole lifted run may fill the space if its leading card fits.
  if (!mSetup.baseRank) return rules::SpaceTakes(mSetup.space, moving);
  const CardClass* base = Foundations().front()->mBottomCard;
  return base && base->IsConsecutiveHigherThan(moving);
}

void AgnesBernauerGame::Press(StackClass* pile, int x, int y) {
  // Turning up a face-down end card uses up the press, so the same press does not also lift the
  // card.
  if (mSetup.dealtFaceDown && Is(pile, PileRole::Tableau) && play::TurnUpEndCard(pile, x, y)) return;
  PatienceGame::Press(pile, x, y);
}

// The reserves change places among themselves, last first; every other pile keeps its own.
std::vector<StackClass*> AgnesBernauerGame::PressOrder(std::vector<StackClass*> piles) const {
  if (!mSetup.reservesPressedDownward) return piles;
  std::vector<size_t> reserves;
  for (size_t k = 0; k < piles.size(); ++k)
    if (Is(piles[k], PileRole::Reserve)) reserves.push_back(k);
  // Swaps from both ends towards the middle: reserves at 8, 9 and 10 exchange 8 with 10 and leave
  // 9. Here j is one past the last entry, and testing i + 1 < j avoids the unsigned wraparound
  // that j - 1 would give on an empty list.
  for (size_t i = 0, j = reserves.size(); i + 1 < j; ++i, --j)
    std::swap(piles[reserves[i]], piles[reserves[j - 1]]);
  return piles;
}

bool AgnesBernauerGame::DropOnKingSpace(StackClass* space, const QString& holdsOne, const QString& onlyKings) {
  const DragStackClass* drag = play::DraggedCards();
  if (!space || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (!space->IsEmpty()) {
    play::RefuseDrop(holdsOne);
    // True even though the card was refused: it ends the drop, so the player gets the reason and
    // the card is not offered to another pile.
    return true;
  }
  if (drag->mBottomCard->mRank != 13) {
    play::RefuseDrop(onlyKings);
    return true;
  }
  CommitDrop(space);
  return true;
}
