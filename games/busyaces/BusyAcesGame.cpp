#include "games/busyaces/BusyAcesGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

BusyAcesGame::BusyAcesGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  Declare(FoundationRow(mSetup.foundations, mSetup.foundationBuild,
                        mSetup.startRank ? PlaceholderForRank(mSetup.startRank) : PlaceholderKind::Ace));
  Declare({.role = PileRole::Tableau,
           .count = mSetup.tableau,
           .placeholder = mSetup.tableauEmpty,
           .help = mSetup.build.Help("Tableau"),
           .autoFlip = true});
  QString stockHelp = mSetup.stockHelp;
  if (stockHelp.isEmpty())
    stockHelp = mSetup.redeals
                    ? QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of %1 redeals left.")
                          .arg(mSetup.redeals)
                    : texts::kStockNoRedeals;
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = stockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
}

void BusyAcesGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  for (size_t k = 0; k < mSetup.startCards.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], mSetup.startRank, mSetup.startCards[k]);
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  if (mSetup.dealsBaseCard) play::DealFaceUp(foundations.front(), 1);
  ShowBaseRank();
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void BusyAcesGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  ShowBaseRank();
  if (mSetup.redeals) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

void BusyAcesGame::SetStackPositions() {
  if (mSetup.layout == Layout::Rows) {
    const CardGrid grid = CardGrid::Centred(mSetup.width);
    grid.PlaceRow(Foundations(), 0, 0);
    const rules::Piles tableau = Tableau();
    const size_t half = tableau.size() / 2;
    grid.PlaceRow(tableau.first(half), mSetup.tableauColumn, 1.1);
    grid.PlaceRow(tableau.subspan(half), mSetup.tableauColumn, 2.1);
    grid.Place(Waste(), mSetup.waste.column, mSetup.waste.row);
    grid.Place(Stock(), mSetup.stock.column, mSetup.stock.row);
    return;
  }
  // Four tableau piles along the top, the others in two walls that reach down to the
  // fourth row, the foundations in two rows of four inside, the stock and waste pile
  // outside the right wall.
  const CardGrid grid = CardGrid::Centred(8.5);
  const rules::Piles foundations = Foundations();
  const rules::Piles tableau = Tableau();
  const rules::Piles walls = tableau.subspan(4);
  const size_t wall = walls.size() / 2;
  grid.PlaceRow(tableau.first(4), 1.5, 0);
  grid.PlaceRow(foundations.first(4), 1.5, 1.5);
  grid.PlaceRow(foundations.subspan(4), 1.5, 2.5);
  grid.PlaceColumn(walls.first(wall), 0, static_cast<double>(4 - wall));
  grid.PlaceColumn(walls.subspan(wall), 6, static_cast<double>(4 - wall));
  grid.Place(Stock(), 7.5, 1);
  grid.Place(Waste(), 7.5, 2);
}

// --- Foundations

int BusyAcesGame::StartRank() const {
  return mSetup.startRank ? mSetup.startRank : rules::BottomRank(Foundations().front());
}

// A fixed start rank shows from the declaration on.
void BusyAcesGame::ShowBaseRank() {
  if (!mSetup.startRank) play::ShowRankWhenEmpty(Foundations(), StartRank());
}

bool BusyAcesGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && rules::FoundationTakesFrom(pile, moving, StartRank(), mSetup.foundationBuild);
}

// --- The tableau

// Asked during a drop: the pile the card was lifted from decides.
bool BusyAcesGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  if (mSetup.spaces != Spaces::FromWaste) return mSetup.spaces == Spaces::Any;
  const DragStackClass* drag = play::DraggedCards();
  return drag && Is(drag->mStackFrom, PileRole::Waste);
}

// A tableau card let go over an empty tableau pile is refused there with the reason, and
// no other pile under it is asked.
bool BusyAcesGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  const bool refused = mSetup.spaces == Spaces::FromWaste && drag && pile != drag->mStackFrom &&
                       Is(pile, PileRole::Tableau) && pile->IsEmpty() && !FillsSpace(pile, drag->mBottomCard, 1);
  if (!refused) return PatienceGame::Drop(pile);
  play::RefuseDrop(mSetup.spaceRefusal);
  return true;
}

// The empty stock takes the waste pile back while a redeal is left: an undo step but no move.
void BusyAcesGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty() || !mSetup.redeals) return PatienceGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals, texts::kRedealOnce);
  gTable->FlipBuffer();
  ShowStatus();
}

// Every move takes one card off one pile, so at most one tableau pile waits; it is
// filled inside the move that emptied it.
void BusyAcesGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (mSetup.spaces == Spaces::Refilled) RefillLastSpace(to);
}
