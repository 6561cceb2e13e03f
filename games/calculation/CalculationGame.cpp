/*
 * Runs a family of patience games from one Setup: the constructor turns it into piles, InitialDeal
 * fills them, and the rule methods read it again for each question about a card. A press on the
 * stock selects its top card if CanLift agrees, and Takes judges where a card may go. DealStock
 * has to come last in a deal, because it puts the rest of the deck on the stock. In games with a
 * redeal, mExtraData counts the redeals used, and the button, the status and the refusal of a
 * second one go by it.
 */
#include "games/calculation/CalculationGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

const QString CalculationGame::kTableauHelp =
    QStringLiteral("Tableau: Builds from stock regardless of rank, suit, or color.");
const QString CalculationGame::kWasteHelp =
    QStringLiteral("Waste: Builds from stock regardless of rank, suit, or color.");
const QString CalculationGame::kStockHelp = QStringLiteral("Stock: Top card available for play.");
const QString CalculationGame::kStockToWasteHelp =
    QStringLiteral("Stock: Top card available for play onto wastepiles. No redeals.");

const std::vector<CalculationGame::NamedCard> CalculationGame::kEightAces = {
    {1, calc::kSpades}, {1, calc::kSpades}, {1, calc::kHearts},   {1, calc::kHearts},
    {1, calc::kClubs},  {1, calc::kClubs},  {1, calc::kDiamonds}, {1, calc::kDiamonds}};

// Overwrites the holding count, picture and help and the whole layout, so a caller's values for
// these are lost. The holding role is left as given, Tableau by default, although the help speaks
// of waste piles.
CalculationGame::Setup CalculationGame::WithReserve(Setup setup) {
  setup.holding = 5;
  setup.holdingEmpty = PlaceholderKind::Cross;
  setup.holdingHelp = kWasteHelp;
  setup.layout = {.width = 8, .stock = {7, kSecondRow}, .reserve = {5.5, kSecondRow}};
  return setup;
}

CalculationGame::CalculationGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record.
  for (size_t k = 0; k < mSetup.foundations.size(); ++k) {
    const FoundationKind& kind = mSetup.foundations[k];
    Declare({.role = PileRole::Foundation,
             .count = kind.count,
             .placeholder = kind.empty,
             .help = kind.help.isEmpty() ? kind.build.Help("Foundation") : kind.help,
             .fullCount = kind.fullCount});
    // One entry per foundation, giving the index of its kind: two kinds with a count of 2 give 0,
    // 0, 1, 1. KindOf depends on this matching the order in which the piles are declared.
    mFoundationKind.insert(mFoundationKind.end(), static_cast<size_t>(kind.count), k);
  }
  const PileRow stock{.role = PileRole::Stock,
                      .placeholder = mSetup.redeal ? PlaceholderKind::Redeal : PlaceholderKind::None,
                      .help = mSetup.stockHelp,
                      .autoFlip = !mSetup.stockFaceUp};
  if (mSetup.stockFirst) Declare(stock);
  mHoldingGroup = Declare({.role = mSetup.holdingRole,
                           .count = mSetup.holding,
                           .placeholder = mSetup.holdingEmpty,
                           .help = mSetup.holdingHelp,
                           .fan = mSetup.holdingFan});
  if (!mSetup.stockFirst) Declare(stock);
  // Without this pile Reserve() returns null, and InitialDeal skips the reserve.
  if (mSetup.reserve > 0) Declare({.role = PileRole::Reserve, .help = mSetup.reserveHelp});
}

// --- Deal and layout

void CalculationGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // Stops at the shorter list, so one given card for eight foundations leaves seven of them empty.
  for (size_t k = 0; k < mSetup.given.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], mSetup.given[k].rank, mSetup.given[k].suit);
  if (StackClass* reserve = Reserve()) {
    // The pile is counted afresh on each pass, so an Ace put back uses up no place in the reserve.
    // An empty deck ends the loop early.
    while (reserve->GetNumCards(kAllFaces) < mSetup.reserve) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (!card) break;
      if (mSetup.reserveWithoutAces && card->mRank == 1) {
        gTable->mDeck->PutCardRandomIntoDeck(card);
        continue;
      }
      reserve->AddCard(card);
      card->mFace = kFaceUp;
    }
  }
  DealStock();
}

void CalculationGame::DealStock() {
  StackClass* stock = Stock();
  play::DealRest(stock);
  // The setup flag is part of the loop condition: when it is false no card is visited, and only
  // the top card is turned up below.
  for (CardClass* c = stock->mBottomCard; c && mSetup.stockFaceUp; c = c->mNextCard) c->mFace = kFaceUp;
  if (stock->mTopCard) stock->mTopCard->mFace = kFaceUp;
  ShowStatus();
}

void CalculationGame::SetStackPositions() {
  const Layout& layout = mSetup.layout;
  const CardGrid grid = CardGrid::Centred(layout.width);
  grid.PlaceRow(Foundations(), layout.foundations, 0);
  grid.PlaceRow(Holding(), layout.holding, kSecondRow);
  grid.Place(Stock(), layout.stock.column, layout.stock.row);
  grid.Place(Reserve(), layout.reserve.column, layout.reserve.row);
}

void CalculationGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  // Comes after the base's restore, so that a game whose redeal was already used does not show the
  // redeal picture again.
  if (mSetup.redeal) play::HideUsedUpRedealButton(*this, Stock(), 1);
}

int32_t CalculationGame::GetNumRedealsLeft() { return mSetup.redeal ? 1 - mExtraData : 0; }

// --- Rules

const CalculationGame::FoundationKind* CalculationGame::KindOf(const StackClass* pile) const {
  // The position in Foundations() is also the index into mFoundationKind. Null means that the pile
  // is no foundation, and Takes then goes on to the holding piles.
  const auto& foundations = Foundations();
  for (size_t k = 0; k < foundations.size(); ++k)
    if (foundations[k] == pile) return &mSetup.foundations[mFoundationKind[k]];
  return nullptr;
}

bool CalculationGame::CanLift(const StackClass* pile, const CardClass* card) const {
  // Tests the face as well as the position, so a stock card lying face down cannot be lifted even
  // when it is on top.
  if (Is(pile, PileRole::Stock)) return card && card == pile->mTopCard && card->mFace == kFaceUp;
  return PatienceGame::CanLift(pile, card);
}

bool CalculationGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  if (const FoundationKind* kind = KindOf(pile)) {
    // A full foundation is complete: a build that wraps past the King would run it on.
    if (count != 1 || (pile->mFullNumCards > 0 && pile->GetNumCards(kAllFaces) >= pile->mFullNumCards)) return false;
    // The placeholder's numeric value serves as the rank, so a foundation's picture must be one
    // whose value equals a card rank. The build is asked only when there is a top card to compare
    // with.
    return pile->IsEmpty() ? moving->mRank == static_cast<int>(kind->empty) : kind->build(pile->mTopCard, moving);
  }
  if (rules::IsOneOf(pile, Holding())) {
    // The source of a card in hand is known only from the drag, and the bottom card ties that drag
    // to the card being asked about. Cards from elsewhere, or a question asked with no drag, are
    // left to the base rules.
    const DragStackClass* drag = play::DraggedCards();
    if (drag && drag->mBottomCard == moving && drag->mStackFrom == Stock()) return count == 1;
  }
  return PatienceGame::Takes(pile, moving, count);
}

// Cards dragged from the stock do not depend on this answer, since Takes accepts them before it
// turns to the base.
bool CalculationGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return false;
}

void CalculationGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) {
    if (mSetup.redeal) Redeal(stock);
    return;
  }
  // CanLift is virtual, so a game that overrides it to hold up play stops the stock here too.
  if (CanLift(stock, stock->mTopCard)) gTable->SelectCard(stock->mTopCard);
}

// Counts no move. Once used, the empty stock shows no picture and so has no area but
// its corner, where a press only says so.
void CalculationGame::Redeal(StackClass* stock) {
  // With nothing to gather, the press costs neither an undo step nor the redeal.
  if (rules::AreEmpty(Holding())) return;
  if (mExtraData >= 1) {
    gTable->ShowMessage(texts::kRedealOnce, QString());
    return;
  }
  // Saved before the first card moves, so the undo step holds the piles as they stood.
  UndoSave();
  for (StackClass* pile : Holding()) gTable->RedealStackToStack(pile, stock, kFaceUp);
  // Raised before the button and the status are refreshed, so GetNumRedealsLeft already gives 0 by
  // then.
  ++mExtraData;
  play::HideUsedUpRedealButton(*this, stock, 1);
  gTable->FlipBuffer();
  ShowStatus();
}

std::vector<StackClass*> CalculationGame::PlayPiles() const {
  std::vector<StackClass*> piles(Reserves().begin(), Reserves().end());
  piles.insert(piles.end(), Holding().begin(), Holding().end());
  if (StackClass* stock = Stock()) piles.push_back(stock);
  return piles;
}

void CalculationGame::AfterMove(StackClass* /*from*/, StackClass* /*to*/) { ShowStatus(); }
