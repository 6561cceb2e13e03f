#include "games/windmill/WindmillGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

const QString WindmillGame::kOneCardHelp = QStringLiteral("Tableau: No building. Holds one card.");

WindmillGame::WindmillGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {}

PileRow WindmillGame::OneCardTableau(int count, const QString& help) {
  return {.role = PileRole::Tableau, .count = count, .placeholder = PlaceholderKind::Blank, .help = help};
}

void WindmillGame::DeclareStockAndWaste() {
  QString stockHelp = mSetup.stockHelp;
  if (stockHelp.isEmpty())
    stockHelp = mSetup.redeals ? QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of %1 redeals left.")
                                     .arg(mSetup.redeals)
                               : texts::kStockNoRedeals;
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = stockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
}

void WindmillGame::InitialDeal() {
  ClearPiles();
  DealStartCards();
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void WindmillGame::SetDataAfterRestore() {
  ShowStatus();
  if (mSetup.redeals) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

void WindmillGame::PlaceWindmill(StackClass* hub) const {
  const CardGrid grid = CardGrid::Centred(7);
  const auto& f = Group(0);  // the four foundations, declared first
  const auto& t = Tableau();
  grid.Place(hub, 2.25, 2.25);
  grid.Place(t[0], 0, 2.25);
  grid.Place(t[1], 1, 2.25);
  grid.Place(t[2], 2.25, 0);
  grid.Place(t[3], 2.25, 1);
  grid.Place(t[4], 3.5, 2.25);
  grid.Place(t[5], 4.5, 2.25);
  grid.Place(t[6], 2.25, 3.5);
  grid.Place(t[7], 2.25, 4.5);
  grid.Place(f[0], 1, 1);
  grid.Place(f[1], 3.5, 1);
  grid.Place(f[2], 1, 3.5);
  grid.Place(f[3], 3.5, 3.5);
  grid.Place(Stock(), 6, 1.75);
  grid.Place(Waste(), 6, 2.75);
}

// --- Rules

// The piles laid aside never give up their cards.
bool WindmillGame::CanLift(const StackClass* pile, const CardClass* card) const {
  return !Is(pile, PileRole::Other) && PatienceGame::CanLift(pile, card);
}

bool WindmillGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (count != 1) return false;
  if (Is(pile, PileRole::Foundation))
    return rules::FoundationTakesFrom(pile, moving, mSetup.startRank, mSetup.foundationBuild);
  return PatienceGame::Takes(pile, moving, count);
}

// Asked during a drop: the pile the card was lifted from decides.
bool WindmillGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  switch (mSetup.spaces) {
    case Spaces::AnyCard: return true;
    case Spaces::WasteCard: {
      const DragStackClass* drag = play::DraggedCards();
      return drag && Is(drag->mStackFrom, PileRole::Waste);
    }
    case Spaces::Nothing: return false;
  }
  return false;
}

// --- The stock

// The empty stock takes the waste pile back while redeals are left: an undo step but no
// move; the games that shuffle it do so with the deal number.
void WindmillGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty() || !mSetup.redeals) return PatienceGame::PressStock(stock);
  const int32_t made = mExtraData;
  play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals,
                      mSetup.redeals == 1 ? texts::kRedealOnce : texts::kRedealTwice);
  if (mSetup.reshuffles && mExtraData != made) stock->Shuffle();
  gTable->FlipBuffer();
  ShowStatus();
}

// --- Spaces

// Every move takes one card off one pile, so at most one tableau pile waits; a game that
// fills it does so inside the move that sent its card home.
void WindmillGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (!Is(to, PileRole::Foundation)) return;
  to->Draw();  // over what the dragged card left
  if (mSetup.refill == Refill::None) return;
  if (mSetup.refill == Refill::StockThenWaste)
    play::FillLastSpace(Tableau(), Stock(), Waste());
  else
    play::FillLastSpace(Tableau(), Waste(), Stock());
  ShowStatus();
  gTable->FlipBuffer();
}

bool WindmillGame::IsWon() const {
  return Stock()->IsEmpty() && Waste()->IsEmpty() && rules::AreEmpty(Tableau());
}
