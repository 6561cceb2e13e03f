#include "games/pyramid/FifteensClass.h"

#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/pyramid/Discard.h"

DECKLANE_REGISTER_GAME(FifteensClass, "Fifteens")

namespace {

constexpr int kFifteen = 15;
constexpr int kTen = 10;  // Tens and court cards leave in fours, never by the builder

int Total(const StackClass* pile) {
  int total = 0;
  for (const CardClass* c = pile->mBottomCard; c; c = c->mNextCard) total += c->mRank;
  return total;
}

}  // namespace

FifteensClass::FifteensClass()
    : PairingGame(QStringLiteral("Fifteens"),
                  {.dealt = std::vector<int>(16, 1),
                   .tableauHelp = QStringLiteral("Tableau: Move to builder space to create combinations. "
                                                 "Remove four K, Q, J, or 10 at once."),
                   .tableauFan = kSquared,
                   .width = 9.5,
                   .firstRow = 8,
                   .secondRow = 1,
                   .discardColumn = 7,
                   .discardRow = 2.5}) {
  // Created in this order, after the tableau, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Stock,
           .help = QStringLiteral("Stock: Automatically deals cards to empty tableau spaces.")});
  Declare(DiscardRow());
  mBuilderRow = Declare({.role = PileRole::Other,
                         .placeholder = PlaceholderKind::Blank,
                         .help = QStringLiteral("Builder: Build combinations that total 15."),
                         .fan = {.upY = 0.26}});
}

void FifteensClass::SetStackPositions() {
  PairingGame::SetStackPositions();
  const CardGrid grid = CardGrid::Centred(9.5);
  grid.Place(Stock(), 6, 2.5);
  grid.Place(Builder(), 8.5, 0);
}

bool FifteensClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (pile != Builder() || !moving || count != 1 || moving->mRank >= kTen) return false;
  return Total(pile) + moving->mRank <= kFifteen;
}

void FifteensClass::Press(StackClass* pile, int /*x*/, int /*y*/) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->mTopCard : nullptr;
  if (!card) return;
  if (card->mRank >= kTen) return DiscardFour(pile);
  if (!Takes(Builder(), card, 1)) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(card, Builder(), kFaceUp);
  mMoves->AddMove();
  DiscardFifteen();
}

// Part of the move that completed the combination: it leaves top card first, each card
// scored, and then every empty pile is filled.
void FifteensClass::DiscardFifteen() {
  StackClass* builder = Builder();
  if (Total(builder) != kFifteen) return;
  while (CardClass* card = builder->mTopCard) {
    gTable->MoveCardToStackAnimated(card, Discard(), kFaceUp);
    mScore->AddCard();
  }
  Refill(Tableau());
  CheckForWin();
}

// The pressed card leaves first, then the others in pile order; only their four piles are
// filled, the pressed one first. One undo step, but no move.
void FifteensClass::DiscardFour(StackClass* pressed) {
  std::vector<StackClass*> four{pressed};
  for (StackClass* pile : Tableau())
    if (pile != pressed && pile->mTopCard && pile->mTopCard->mRank == pressed->mTopCard->mRank) four.push_back(pile);
  if (four.size() != 4) return;
  UndoSave();
  for (StackClass* pile : four) {
    discard::TopCard(pile, Discard());
    mScore->AddCard();
  }
  Refill(four);
  CheckForWin();
}

void FifteensClass::Refill(const std::vector<StackClass*>& piles) {
  StackClass* stock = Stock();
  for (StackClass* pile : piles)
    if (pile->IsEmpty() && !stock->IsEmpty()) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  ShowStatus();
  gTable->FlipBuffer();
}
