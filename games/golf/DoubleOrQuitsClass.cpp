/*
 * Plays cards onto a single foundation by pressing them: Press tests the top card of a reserve or
 * the waste pile with Takes, which asks Doubles, and passes a fitting card to PlayCard. AfterMove
 * then fills the reserve left empty from the waste pile or the stock. mExtraData holds the redeals
 * used, and both the count shown and the stock's redeal button follow from it.
 */
#include "games/golf/DoubleOrQuitsClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(DoubleOrQuitsClass, "Double or Quits")

namespace {
constexpr int kKing = 13;
constexpr int kRedeals = 2;

// Ranks wrap by taking off 13: a 6 takes a Queen (12), a Queen takes a Jack (24 - 13 = 11) and a 7
// takes an Ace (14 - 13 = 1). Kings are refused first, since 26 - 13 = 13 would let a King go on a
// King. A missing top card also refuses, so an empty foundation takes nothing.
bool Doubles(const CardClass* top, const CardClass* moving) {
  if (!top || !moving || top->mRank == kKing || moving->mRank == kKing) return false;
  const int doubled = 2 * top->mRank;
  return moving->mRank == (doubled > kKing ? doubled - kKing : doubled);
}
constexpr rules::Build kDoubling{Doubles, "Builds upward in doubling rank sequence."};
}  // namespace

DoubleOrQuitsClass::DoubleOrQuitsClass() : GolfGame(QStringLiteral("Double or Quits")) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Reserve,
           .count = 7,
           .help = QStringLiteral("Reserve: Card available for play into foundation.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left.")});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
  Declare({.role = PileRole::Foundation, .placeholder = PlaceholderKind::Blank, .help = kDoubling.Help("Foundation")});
}

int32_t DoubleOrQuitsClass::GetNumRedealsLeft() { return kRedeals - mExtraData; }

// Column 3 is the middle of seven, so the stock and waste pile at 2.5 and 3.5 sit evenly on either
// side below the foundation.
void DoubleOrQuitsClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(7);
  grid.PlaceRow(Reserves(), 0, 0);
  grid.Place(Foundations()[0], 3, 1.1);
  grid.Place(Stock(), 2.5, 2.2);
  grid.Place(Waste(), 3.5, 2.2);
}

void DoubleOrQuitsClass::InitialDeal() {
  ClearPiles();
  // A copy, so that adding the foundation leaves the game's own list of reserves alone.
  std::vector<StackClass*> piles = Reserves();
  piles.push_back(Foundations()[0]);
  // No reserve and not the foundation starts with a King: Kings met go to the stock.
  for (StackClass* pile : piles) {
    CardClass* card = gTable->mDeck->DrawCard();
    while (card && card->mRank == kKing) {
      Stock()->AddCard(card);
      card = gTable->mDeck->DrawCard();
    }
    if (!card) break;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
  play::DealRest(Stock());
  ShowStatus();
}

void DoubleOrQuitsClass::SetDataAfterRestore() {
  GolfGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, Stock(), kRedeals);
}

bool DoubleOrQuitsClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  return Is(pile, PileRole::Foundation) && count == 1 && kDoubling(pile->mTopCard, moving);
}

void DoubleOrQuitsClass::Press(StackClass* pile, int, int) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  if (!Is(pile, PileRole::Reserve) && !Is(pile, PileRole::Waste)) return;
  StackClass* foundation = Foundations()[0];
  if (CardClass* card = pile->mTopCard; card && Takes(foundation, card, 1)) PlayCard(card, foundation);
}

// The played card's place is taken by the top card of the waste pile, else of the stock,
// inside the same move (and undo entry).
void DoubleOrQuitsClass::AfterMove(StackClass*, StackClass*) {
  // Chosen after the card has left, so a waste pile just emptied by the play passes the refill on
  // to the stock.
  StackClass* source = Waste()->IsEmpty() ? Stock() : Waste();
  const auto& reserves = Reserves();
  // One reserve at most is filled per move; after a waste card is played with the reserves full,
  // nothing is dealt.
  for (auto it = reserves.rbegin(); it != reserves.rend(); ++it) {
    if (!(*it)->IsEmpty()) continue;
    gTable->MoveCardToStackAnimated(source->mTopCard, *it, kFaceUp);
    break;
  }
  ShowStatus();
  gTable->FlipBuffer();
}

// A redeal is no move; the stock deals its cards again in the same order.
void DoubleOrQuitsClass::PressStock(StackClass* stock) {
  // Only an empty stock with waste cards to turn over is handled here; dealing, and the case where
  // both are empty, stay with GolfGame.
  if (!stock->IsEmpty() || Waste()->IsEmpty()) return GolfGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), kRedeals, QStringLiteral("The stock can only be redealt twice."));
  gTable->FlipBuffer();
  ShowStatus();
}

// Twelve ranks in four suits make 48, the Kings being left out; the card dealt to the foundation
// at the start counts too.
bool DoubleOrQuitsClass::IsWon() const { return Foundations()[0]->GetNumCards(kAllFaces) >= 48; }
