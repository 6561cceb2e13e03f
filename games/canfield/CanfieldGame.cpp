#include "games/canfield/CanfieldGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/WasteFan.h"

const QString CanfieldGame::kEndCardOnly = QStringLiteral("You must move the entire column or just the end card.");
const QString CanfieldGame::kRedealTwice = QStringLiteral("The stock can only be redealt twice.");
const QString CanfieldGame::kReserveHelp = QStringLiteral("Reserve: Top card available for play.");
const QString CanfieldGame::kReserveNoBuildingHelp =
    QStringLiteral("Reserve: No building. Top card available for play.");

CanfieldGame::CanfieldGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  QString stockHelp = mSetup.stockHelp;
  if (stockHelp.isEmpty()) {
    QString redeals = QStringLiteral("<REDEAL_TEXT> of %1 redeals left.").arg(mSetup.redeals);
    if (mSetup.redeals == 0) redeals = QStringLiteral("No redeals.");
    if (mSetup.redeals == kUnlimited) redeals = QStringLiteral("Redeals allowed.");
    stockHelp = QStringLiteral("Stock: Deals %1 to the waste pile. ")
                    .arg(mSetup.dealsThree ? QStringLiteral("3 cards") : QStringLiteral("1 card")) +
                redeals;
  }
  Declare(FoundationRow(mSetup.foundations, mSetup.foundationBuild, mSetup.foundationPlaceholder));
  Declare({.role = PileRole::Tableau,
           .count = mSetup.tableau,
           .placeholder = PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = mSetup.tableauFan,
           .autoFlip = true});
  Declare({.role = PileRole::Reserve,
           .count = mSetup.reserves,
           .placeholder = mSetup.reservePlaceholder,
           .help = mSetup.reserveHelp,
           .fan = mSetup.reserveFan,
           .autoFlip = mSetup.reserveAutoFlip});
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals == 0 ? PlaceholderKind::None : PlaceholderKind::Redeal,
           .help = stockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
  if (mSetup.dealsThree) mFan = Declare({.role = PileRole::Waste, .help = texts::kWasteHelp, .fan = kFanRight});
}

void CanfieldGame::InitialDeal() {
  ClearPiles();
  for (size_t k = 0; k < mSetup.baseSuits.size() && k < Foundations().size(); ++k)
    play::DealNamedCard(Foundations()[k], mSetup.baseRank, mSetup.baseSuits[k]);
  for (StackClass* reserve : Reserves()) {
    play::DealFaceDown(reserve, mSetup.reserveFaceDown);
    play::DealFaceUp(reserve, mSetup.reserveDealt - mSetup.reserveFaceDown);
  }
  for (size_t k = 0; k < Tableau().size(); ++k) {
    const int dealt = mSetup.tableauDealt.empty() ? 1 : mSetup.tableauDealt[k];
    play::DealFaceDown(Tableau()[k], dealt - 1);
    play::DealFaceUp(Tableau()[k], 1);
  }
  if (mSetup.dealsBaseCard) play::DealFaceUp(Foundations().front(), 1);
  ShowBaseRank();
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void CanfieldGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Fan(), 4.5, 0);
  grid.Place(Stock(), 6, 0);
  grid.Place(Reserves().front(), 6, 1.1);
}

void CanfieldGame::SetDataAfterRestore() {
  ShowStatus();
  ShowBaseRank();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

int32_t CanfieldGame::GetNumRedealsLeft() { return std::max(0, mSetup.redeals - mExtraData); }

// --- Foundations from the base rank

int CanfieldGame::BaseRank() const {
  if (mSetup.baseRank) return mSetup.baseRank;
  return rules::BottomRank(Foundations().front());
}

void CanfieldGame::ShowBaseRank() { play::ShowRankWhenEmpty(Foundations(), BaseRank()); }

void CanfieldGame::PlaceBesideTheStock(double tableauColumn) const {
  const CardGrid grid = CardGrid::Centred(6.5);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Tableau(), tableauColumn, 1.1);
  grid.Place(Waste(), 4.5, 0);
  grid.Place(Stock(), 5.5, 0);
  grid.Place(Reserves().front(), 5.5, 1.1);
}

// An empty foundation takes the base rank in any suit; one with cards the next rank of
// its suit, King to Ace continuing, until it is full.
bool CanfieldGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && rules::FoundationTakesFrom(pile, moving, BaseRank(), mSetup.foundationBuild);
}

// --- The tableau

// A pile lifts its end card alone, or whole by its bottom card.
bool CanfieldGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  return card && card->mFace == kFaceUp &&
         (mSetup.liftsAnyCard || card == pile->mTopCard || card == pile->mBottomCard);
}

bool CanfieldGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

// Asked during a drop: the pile the cards were lifted from decides.
bool CanfieldGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  const DragStackClass* drag = play::DraggedCards();
  const StackClass* from = drag ? drag->mStackFrom : nullptr;
  if (Is(from, PileRole::Reserve)) return !mSetup.feeds;
  return Is(from, PileRole::Waste) && rules::AreEmpty(Reserves());
}

// --- Presses

// The fan lies over the waste pile.
StackClass* CanfieldGame::PileAt(int x, int y) const {
  StackClass* fan = Fan();
  return fan && !fan->IsEmpty() && fan->IsPointInside(x, y) ? fan : PatienceGame::PileAt(x, y);
}

// The card under the point is offered, on every pile: a reserve or a fan lifts its top
// card only where it shows.
void CanfieldGame::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (CanLift(pile, card)) return gTable->SelectCard(card);
  if (!mSetup.saysEndCardOnly || !Is(pile, PileRole::Tableau)) return;
  if (card == pile->mTopCard)
    card->mFace = kFaceUp;  // a face-down end card turns up
  else if (card != pile->mBottomCard)
    gTable->ShowMessage(kEndCardOnly, QString());
}

// The empty stock takes the waste pile back, face down, as long as redeals are left: an
// undo step but no move.
void CanfieldGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty() && mSetup.redeals != 0) {
    play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals, mSetup.redealRefusal, Fan());
    gTable->FlipBuffer();
  } else if (Fan()) {
    play::DealThreeIntoFan(*this, stock, Waste(), Fan());
  } else {
    return PatienceGame::PressStock(stock);
  }
  ShowStatus();
}

// --- Drops

// An empty tableau pile that the cards may not fill ends the drop with the reason,
// the cards painted where they were let go while it shows.
bool CanfieldGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || pile == drag->mStackFrom || !Is(pile, PileRole::Tableau) || !pile->IsEmpty() ||
      FillsSpace(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return PatienceGame::Drop(pile);
  play::RefuseDrop(mSetup.spaceRefusal);
  return true;
}

// A feeding reserve fills each empty tableau pile, in order, with its top card while it
// lasts: part of the move (no undo step, no move of its own).
void CanfieldGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (!mSetup.feeds) return;
  to->Draw();  // over what the dragged cards left
  StackClass* reserve = Reserves().front();
  for (StackClass* pile : Tableau())
    if (pile->IsEmpty() && !reserve->IsEmpty()) gTable->MoveCardToStackAnimated(reserve->mTopCard, pile, kFaceUp);
  gTable->FlipBuffer();
}

// --- The fan

// Only the fan's top card plays while it holds cards; the waste pile's top card after.
std::vector<StackClass*> CanfieldGame::PlayPiles() const {
  std::vector<StackClass*> piles = PatienceGame::PlayPiles();
  if (Fan() && !Fan()->IsEmpty()) std::erase(piles, Waste());
  return piles;
}

// The fan's last card uncovers the waste pile before it flies home.
void CanfieldGame::BeforeFlightHome(CardClass* card) {
  if (Fan()) play::UncoverWasteUnderLastFanCard(card, Fan(), Waste());
}
