/*
 * Runs a family of games from one setup, which chooses the deal, the build, what lifts and how
 * foundations start. A press asks CanLift, and a drop asks Takes, which leaves column questions to
 * PatienceGame and the Builds and FillsSpace hooks. The base rank is never stored but read from
 * the first foundation's bottom card, so that card must be dealt or restored before anything asks
 * for it.
 */
#include "games/agnessorel/AgnesSorelGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

namespace {
const QString kBreaksSequence = QStringLiteral(
    "Downward sequences in the same color must be moved together within the tableau, they cannot be broken apart.");
}  // namespace

AgnesSorelGame::AgnesSorelGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  PileRow foundations = FoundationRow(mSetup.foundations, mSetup.home == Home::FromAce ? rules::kUpInSuit
                                                                                       : rules::kUpInSuitCircular);
  // Ace to King twice over is 2 x 13 = 26 cards.
  if (mSetup.home == Home::OnePerSuit) foundations.fullCount = 26;
  Declare(foundations);
  if (mSetup.reserves > 0)
    Declare({.role = PileRole::Reserve,
             .count = mSetup.reserves,
             .placeholder = PlaceholderKind::None,
             .help = QStringLiteral("Reserve: Card available for play.")});
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.dealt.size()),
           .placeholder = mSetup.tableauEmpty,
           .help = mSetup.tableauHelp.isEmpty() ? mSetup.build.Help("Tableau") : mSetup.tableauHelp,
           .fan = mSetup.tableauFan,
           .autoFlip = mSetup.autoFlip});
  Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = texts::kStockToEachColumn});
}

void AgnesSorelGame::SetStackPositions() {
  if (Foundations().size() == 4) {
    const CardGrid grid = CardGrid::Centred(7);
    grid.PlaceRow(Foundations(), 0, 0);
    grid.Place(Stock(), 6, 0);
    grid.PlaceRow(Tableau(), 0, 1.1);
    return;
  }
  // Eight piles end at 8, so the stock at 8.5 leaves a gap of half a card.
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), 8.5, 0);
}

void AgnesSorelGame::InitialDeal() {
  ClearPiles();
  play::DealColumns(Tableau(), mSetup.dealt, mSetup.dealtFaceDown);
  if (mSetup.home == Home::FromBaseRank) {
    // This card sets the base rank, so it must lie here before BaseRank is read on the next line.
    // The stock takes whatever is left, so it is dealt last.
    play::DealFaceUp(Foundations().front(), 1);
    play::ShowRankWhenEmpty(Foundations(), BaseRank());
  }
  play::DealRest(Stock());
  ShowStatus();
}

void AgnesSorelGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  // The rank shown on empty foundations comes from the restored cards, so it is set again after
  // the base class has run.
  if (mSetup.home == Home::FromBaseRank) play::ShowRankWhenEmpty(Foundations(), BaseRank());
}

int AgnesSorelGame::BaseRank() const { return rules::BottomRank(Foundations().front()); }

// A card leads when the cards on it follow the build and it does not itself follow the card
// beneath. With red 9, 8, 7 at a column's end, the 9 leads, but the 8 does not because it
// continues the 9.
bool AgnesSorelGame::IsSequenceLead(const StackClass* pile, const CardClass* card) const {
  if (!rules::IsRun(card, mSetup.build)) return false;
  return !mSetup.build(pile->GetPreviousCard(card), card);
}

bool AgnesSorelGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  if (!card) return false;
  switch (mSetup.lift) {
    // The top card lifts even from inside a sequence so that it can reach a foundation; Drop stops
    // it from going to another column.
    case Lift::SequenceLead: return card == pile->mTopCard || IsSequenceLead(pile, card);
    case Lift::Run: return card->mFace == kFaceUp && rules::IsRun(card, mSetup.build);
    case Lift::AnyCard: return true;
  }
  return false;
}

bool AgnesSorelGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || mSetup.home == Home::FromAce) return PatienceGame::Takes(pile, moving, count);
  if (count != 1 || !moving) return false;
  if (mSetup.home == Home::FromBaseRank)
    return rules::FoundationTakesFrom(pile, moving, BaseRank(), rules::kUpInSuitCircular);
  // One foundation a suit: its first Ace begins it, its second follows the King.
  if (!pile->IsEmpty()) return rules::FoundationTakesFrom(pile, moving, 1, rules::kUpInSuitCircular);
  if (moving->mRank != 1) return false;
  // With two packs, a suit's second Ace must not begin another foundation; it waits for the King
  // of the first.
  for (const StackClass* f : Foundations())
    if (moving->IsSameSuitAs(f->mBottomCard)) return false;
  return true;
}

bool AgnesSorelGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool AgnesSorelGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return rules::SpaceTakes(mSetup.space, moving);
}

void AgnesSorelGame::Press(StackClass* pile, int x, int y) {
  // Turning up an end card uses up the press, so the same press does not also lift it.
  if (mSetup.dealtFaceDown && Is(pile, PileRole::Tableau) && play::TurnUpEndCard(pile, x, y)) return;
  PatienceGame::Press(pile, x, y);
}

void AgnesSorelGame::PressStock(StackClass* stock) { DealToEach(stock, Tableau()); }

// Where a sequence lifts only whole, its top card alone may go to a foundation but not
// onto another column: that drop is refused with the reason, and no other pile is tried.
bool AgnesSorelGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // Only a drop the column would otherwise accept goes on to the sequence test; the rest take the
  // ordinary path.
  if (mSetup.lift != Lift::SequenceLead || !drag || !Is(pile, PileRole::Tableau) || pile == drag->mStackFrom ||
      !Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return PatienceGame::Drop(pile);
  const StackClass* from = drag->mStackFrom;
  // The dragged cards have left their column, so its top card is the one they lay on. Dragging a
  // red 8 off a red 9 onto another red 9 is refused here.
  if (from && mSetup.build(from->mTopCard, drag->mBottomCard)) {
    play::RefuseDrop(kBreaksSequence);
    return true;
  }
  return PatienceGame::Drop(pile);
}

std::vector<StackClass*> AgnesSorelGame::PlayPiles() const {
  std::vector<StackClass*> piles = Tableau();
  piles.insert(piles.end(), Reserves().begin(), Reserves().end());
  return piles;
}
