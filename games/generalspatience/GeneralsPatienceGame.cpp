#include "games/generalspatience/GeneralsPatienceGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

const QString GeneralsPatienceGame::kReserveHelp = QStringLiteral("Reserve: Top card available for play.");
const QString GeneralsPatienceGame::kReserveToFoundationsHelp =
    QStringLiteral("Reserve: Top card available for play onto foundations.");

namespace {

constexpr int kOpeningTableau = 3;  // tableau piles dealt before the base card is chosen

const QString kComplete = QStringLiteral("This foundation has 13 cards and is complete.");
const QString kCompleteWhy = QStringLiteral("Play this card into an empty foundation space instead.");

}  // namespace

GeneralsPatienceGame::GeneralsPatienceGame(QString name, Setup setup)
    : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  const QString stockHelp =
      QStringLiteral("Stock: Deals 1 card to %1. ")
          .arg(mSetup.wastes > 1 ? QStringLiteral("each waste pile") : QStringLiteral("the waste pile")) +
      (mSetup.redeals == 0 ? QStringLiteral("No redeals.")
                           : QStringLiteral("<REDEAL_TEXT> of %1 redeals left.").arg(mSetup.redeals));
  Declare(FoundationRow(8, mSetup.foundationBuild, PlaceholderKind::Blank));
  Declare({.role = PileRole::Tableau,
           .count = mSetup.tableau,
           .placeholder = PlaceholderKind::None,
           .help = mSetup.build.Help("Tableau"),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Reserve,
           .count = mSetup.reserves,
           .placeholder = mSetup.reservePlaceholder,
           .help = mSetup.reserveHelp,
           .fan = mSetup.reserveFan});
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals == 0 ? PlaceholderKind::None : PlaceholderKind::Redeal,
           .help = stockHelp});
  Declare({.role = PileRole::Waste, .count = mSetup.wastes, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
}

// --- The deal

void GeneralsPatienceGame::InitialDeal() {
  ClearPiles();
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, mSetup.reserveDealt);
  if (mSetup.playerPicksBase) {
    for (int k = 0; k < kOpeningTableau; ++k) play::DealFaceUp(Tableau()[static_cast<size_t>(k)], 1);
  } else {
    play::DealFaceUp(Foundations().front(), 1);
    ShowBaseRank();
    for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  }
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

// The rest of the tableau once the base card lies on the first foundation: the opening
// pile it left gets a card, and every later pile one more, empty or not. The opening
// cannot be undone.
void GeneralsPatienceGame::FinishDeal() {
  gTable->Draw(true);
  StackClass* stock = Stock();
  for (size_t k = 0; k < Tableau().size(); ++k) {
    StackClass* pile = Tableau()[k];
    if (k >= kOpeningTableau || pile->IsEmpty()) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  }
  UndoClear();
  ShowStatus();
}

// After an undo, a restart or a load the first foundation tells the phase: a position
// from before the base card keeps the blank foundations and goes on waiting for it.
void GeneralsPatienceGame::SetDataAfterRestore() {
  ShowStatus();
  ShowBaseRank();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

int32_t GeneralsPatienceGame::GetNumRedealsLeft() { return std::max(0, mSetup.redeals - mExtraData); }

// Nine (or eight) columns edge to edge; the foundations half a column in over them (over
// eight columns, straight over them); on the top row the reserve, then the waste piles
// and the stock ending a column short of the right.
void GeneralsPatienceGame::SetStackPositions() {
  const double in = (static_cast<double>(Tableau().size()) - 8) / 2;
  const CardGrid grid = CardGrid::Centred(static_cast<double>(Tableau().size()));
  grid.Place(Reserves().front(), in, 0);
  grid.PlaceRow(Wastes(), in + 7 - static_cast<double>(Wastes().size()), 0);
  grid.Place(Stock(), in + 7, 0);
  grid.PlaceRow(Foundations(), in, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}

// --- The base rank

int GeneralsPatienceGame::BaseRank() const { return rules::BottomRank(Foundations().front()); }

bool GeneralsPatienceGame::WaitsForBaseCard() const { return mSetup.playerPicksBase && BaseRank() == 0; }

void GeneralsPatienceGame::ShowBaseRank() { play::ShowRankWhenEmpty(Foundations(), BaseRank()); }

void GeneralsPatienceGame::WarnFirstMove() {
  gTable->ShowMessage(QStringLiteral("Move one of the 3 tableau cards onto a foundation space."),
                      QStringLiteral("This will set the rank of all foundations. Initial deal will continue after "
                                     "card is moved."));
}

// --- Rules

bool GeneralsPatienceGame::FitsFoundation(const StackClass* pile, const CardClass* card) const {
  if (WaitsForBaseCard())
    return pile == Foundations().front() && pile->IsEmpty() && !Is(play::SourceOf(card), PileRole::Reserve);
  return rules::FitsFromBase(pile, card, BaseRank(), mSetup.foundationBuild);
}

// Reserve cards go only to the foundations.
bool GeneralsPatienceGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving || count != 1) return false;
  if (Is(pile, PileRole::Foundation)) return FitsFoundation(pile, moving) && pile->GetNumCards(kAllFaces) < 13;
  if (Is(pile, PileRole::Tableau) && Is(play::SourceOf(moving), PileRole::Reserve)) return false;
  return PatienceGame::Takes(pile, moving, count);
}

bool GeneralsPatienceGame::Builds(const CardClass* top, const CardClass* moving) const {
  return mSetup.build(top, moving);
}

// Only the game fills a tableau space.
bool GeneralsPatienceGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return false;
}

// --- Presses

// A fanned pile lifts its top card only where that card shows; the waste pile anywhere.
void GeneralsPatienceGame::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  if (Is(pile, PileRole::Reserve) && WaitsForBaseCard()) return WarnFirstMove();
  CardClass* card = Is(pile, PileRole::Waste) ? pile->mTopCard : pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

// One card onto each waste pile as one move; after a redeal only onto the empty ones,
// and none while every waste pile holds a card. The empty stock takes the waste piles
// back face down, the first pile's cards on top, so they come again in the same order:
// an undo step but no move.
void GeneralsPatienceGame::PressStock(StackClass* stock) {
  if (WaitsForBaseCard()) return WarnFirstMove();
  const std::vector<StackClass*>& wastes = Wastes();
  if (!stock->IsEmpty()) {
    std::vector<StackClass*> onto;
    for (StackClass* waste : wastes)
      if (mExtraData == 0 || waste->IsEmpty()) onto.push_back(waste);
    if (onto.empty()) {
      const bool one = wastes.size() == 1;
      gTable->ShowMessage(one ? QStringLiteral("Play the waste card first.") : QStringLiteral("Play a waste card first."),
                          one ? QStringLiteral("The waste pile can hold only 1 card at a time after the redeal. If "
                                               "the waste card cannot be played, the stock is blocked.")
                              : QStringLiteral("The waste piles can hold only 1 card at a time after the redeal. If "
                                               "the waste cards cannot be played, the stock is blocked."));
    } else {
      UndoSave();
      for (StackClass* waste : onto) gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
      mMoves->AddMove();
    }
  } else if (mSetup.redeals > 0 && !rules::AreEmpty(wastes)) {
    if (mExtraData >= mSetup.redeals) {
      gTable->ShowMessage(texts::kRedealOnce, QString());
    } else {
      UndoSave();
      for (auto it = wastes.rbegin(); it != wastes.rend(); ++it) gTable->RedealStackToStack(*it, stock, kFaceDown);
      ++mExtraData;
      play::HideUsedUpRedealButton(*this, stock, mSetup.redeals);
    }
  }
  gTable->FlipBuffer();
  ShowStatus();
}

// --- Drops

bool GeneralsPatienceGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || !Is(pile, PileRole::Foundation) || drag->GetNumCards(kAllFaces) != 1) return PatienceGame::Drop(pile);
  // The base card goes to the first foundation, whichever space it was dropped on.
  if (WaitsForBaseCard() && pile->IsEmpty()) {
    CommitDrop(Foundations().front());
    return true;
  }
  // A card that would fit but for the foundation being complete ends the drop with the
  // reason.
  if (pile->GetNumCards(kAllFaces) >= 13 && FitsFoundation(pile, drag->mBottomCard)) {
    play::RefuseDrop(kComplete, kCompleteWhy);
    return true;
  }
  return PatienceGame::Drop(pile);
}

// Inside every move: the base card, when this move laid it, fixes the foundations' rank
// and completes the deal; then a tableau space is filled.
void GeneralsPatienceGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (to) to->Draw();  // over what the dragged card left
  StackClass* first = Foundations().front();
  if (mSetup.playerPicksBase && to == first && first->GetNumCards(kAllFaces) == 1) {
    ShowBaseRank();
    FinishDeal();
  }
  FillSpace();
}

// The highest-numbered empty tableau pile gets the top card of the first waste pile
// holding one, else of the stock; one pile per move.
void GeneralsPatienceGame::FillSpace() {
  StackClass* space = nullptr;
  for (StackClass* pile : Tableau())
    if (pile->IsEmpty()) space = pile;
  if (space) {
    StackClass* stock = Stock();
    StackClass* source = stock;
    for (StackClass* waste : Wastes())
      if (!waste->IsEmpty()) {
        source = waste;
        break;
      }
    if (source == stock && stock->GetNumCards(kAllFaces) == 1) {
      // Its last card leaves: nothing is left to redeal.
      gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
      stock->Draw();
    }
    gTable->MoveCardToStackAnimated(source->mTopCard, space, kFaceUp);
  }
  ShowStatus();
  gTable->FlipBuffer();
}

// --- Cards sent home

// Reserve first, then the waste piles, then the tableau.
std::vector<StackClass*> GeneralsPatienceGame::PlayPiles() const {
  std::vector<StackClass*> piles(Reserves().begin(), Reserves().end());
  piles.insert(piles.end(), Wastes().begin(), Wastes().end());
  piles.insert(piles.end(), Tableau().begin(), Tableau().end());
  return piles;
}

void GeneralsPatienceGame::NoWayHome(CardClass* card) {
  if (WaitsForBaseCard() && Is(card->GetStack(), PileRole::Reserve)) WarnFirstMove();
}

bool GeneralsPatienceGame::MayAutoPlay() {
  if (!WaitsForBaseCard()) return true;
  WarnFirstMove();
  return false;
}
