/*
 * Plays eight King-footed columns onto one waste pile in alternating colours. Press hands the
 * stock to PressStock, which turns a card or calls Redeal; for other piles CanLift and Takes
 * decide, and the card travels by PlayCard if it scores or by MoveCard if it does not. Redeal
 * depends on the reserves, whose Aces set how many waste cards return, and counts itself in
 * mExtraData, from which the redeals left are worked out.
 */
#include "games/golf/KingsWayClass.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(KingsWayClass, "King’s Way")

namespace {
constexpr int kAce = 1;
constexpr int kKing = 13;

constexpr rules::Build kWaste{rules::UpOrDownAlternate, "Builds upward or downward in alternate color."};
}  // namespace

KingsWayClass::KingsWayClass() : GolfGame(QStringLiteral("King’s Way"), kKing) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = 8,
           .help = QStringLiteral("Tableau: End cards available for play onto waste pile."),
           .fan = {.upY = 0.26, .downY = 0.15},
           .autoFlip = true});
  Declare({.role = PileRole::Reserve,
           .count = 8,
           .placeholder = PlaceholderKind::Ace,
           .help = QStringLiteral("Reserve: Holds 1 Ace.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.")});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = kWaste.Help("Waste")});
  Declare({.role = PileRole::Other});
}

void KingsWayClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.PlaceRow(Reserves(), 0, 3.35);
  grid.Place(Stock(), 3, 2.25);
  grid.Place(Waste(), 4, 2.25);
  // Far outside the window, so the pile is neither seen nor pressed.
  OutOfPlay()->mPosX = OutOfPlay()->mPosY = -10000;
}

void KingsWayClass::InitialDeal() {
  ClearPiles();
  // Each column gets its King, one card face down and four face up, 48 cards in all; with one on
  // the waste pile, two decks leave 55 for the stock.
  DealOnFeet(4);
  play::DealFaceUp(Waste(), 1);
  play::DealRest(Stock());
  ShowStatus();
}

void KingsWayClass::SetDataAfterRestore() {
  GolfGame::SetDataAfterRestore();
  // The stock's picture has to match the restored redeal count, not the state before the restore.
  play::HideUsedUpRedealButton(*this, Stock(), 1);
}

bool KingsWayClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  return Is(pile, PileRole::Waste) && count == 1 && kWaste(pile->mTopCard, moving);
}

// A column's end card goes onto the waste pile as a scored move. An Ace on the waste
// pile goes aside into the first empty reserve, and from there back onto a Two; neither
// scores.
void KingsWayClass::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  StackClass* waste = Waste();
  // Columns are fanned, so the card under the pointer is looked up there. Other piles offer their
  // top card, which is null when they are empty and is then refused by CanLift.
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : pile->mTopCard;
  if (!CanLift(pile, card)) return;
  if (pile == waste) {
    StackClass* reserve = rules::FirstEmpty(Reserves());
    // With no empty reserve the Ace simply stays on the waste pile.
    if (card->mRank == kAce && reserve) MoveCard(card, reserve);
  } else if (Takes(waste, card, 1)) {
    if (Is(pile, PileRole::Tableau)) return PlayCard(card, waste);
    // Only a reserve Ace gets here. MoveCard makes no win test, unlike PlayCard, so one follows.
    MoveCard(card, waste);
    CheckForWin();
  }
}

void KingsWayClass::PressStock(StackClass* stock) {
  if (!stock->IsEmpty()) {
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, Waste(), kFaceUp);
  } else if (!Waste()->IsEmpty()) {
    Redeal();
  }
  gTable->FlipBuffer();
  ShowStatus();
}

void KingsWayClass::Redeal() {
  StackClass* outOfPlay = OutOfPlay();
  if (!outOfPlay->IsEmpty()) {
    gTable->ShowMessage(texts::kRedealOnce, QString());
    return;
  }
  const auto& reserves = Reserves();
  const auto aces = std::count_if(reserves.begin(), reserves.end(), [](StackClass* r) { return !r->IsEmpty(); });
  if (aces == 0) {
    gTable->ShowMessage(QStringLiteral("No Aces in reserve."),
                        QStringLiteral("The number of Aces in reserve determine the number of waste pile cards "
                                       "that can be redealt. Since there are no Aces in reserve, no cards can be "
                                       "redealt."));
    return;
  }
  // Saved only after both refusals, so a refused redeal leaves no undo step.
  UndoSave();
  // Turning the waste pile over puts its lowest card on top. With 9, 8, 7, 6 from the bottom up
  // and two Aces in reserve, the 9 and then the 8 go to the stock, and the 7 and 6 stay out of
  // play.
  gTable->RedealStackToStack(Waste(), outOfPlay, kFaceDown);
  // The lowest waste cards, one per Ace in reserve, come back in their old order.
  for (long k = 0; k < aces && outOfPlay->mTopCard; ++k) {
    CardClass* card = outOfPlay->mTopCard;
    outOfPlay->RemoveCard(card);
    Stock()->AddCard(card);
  }
  ++mExtraData;
  // The redeal counts as a move, although turning a card from the stock does not.
  mMoves->AddMove();
  gTable->SetStackPlaceholder(Stock(), PlaceholderKind::None);
}
