#include "games/spider/SpiderGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

const QString SpiderGame::kWasteHelp =
    QStringLiteral("Waste: Holds discarded in-suit sequences from Kings down to Aces.");
const QString SpiderGame::kWasteHelpAnySuit =
    QStringLiteral("Waste: Holds discarded sequences from Kings down to Aces.");

namespace {
const QString kStockHelp = QStringLiteral("Stock: Deals 1 card to the end of each tableau column.");
const QString kEmptyTableauMessage =
    QStringLiteral("Empty tableau spaces must be filled before cards can be dealt from the stock.");
constexpr int kOffTable = -10000;
}  // namespace

SpiderGame::SpiderGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.dealt.size()),
           .placeholder = PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = kFanDown,
           .autoFlip = true});
  Declare({.role = PileRole::Stock, .help = kStockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
  if (!mSetup.setAside.empty()) Declare({.role = PileRole::Other});  // the holder
}

void SpiderGame::SetStackPositions() {
  const double stockColumn = static_cast<double>(Tableau().size()) + mSetup.stockGap;
  const CardGrid grid = CardGrid::Centred(stockColumn + 1);
  grid.PlaceRow(Tableau(), 0, 0);
  grid.Place(Stock(), stockColumn, 0);
  grid.Place(Waste(), stockColumn, mSetup.wasteDrop);
  if (StackClass* holder = Holder()) holder->mPosX = holder->mPosY = kOffTable;
}

void SpiderGame::InitialDeal() {
  ClearPiles();
  DeckClass& deck = *gTable->mDeck;
  StackClass* holder = Holder();
  for (int suit : mSetup.setAside)
    for (int rank = 1; rank <= 13; ++rank)
      for (int copy = 0; copy < deck.mNumCardDecks; ++copy) holder->AddCard(deck.DrawCard(rank, suit));
  for (size_t k = 0; k < Tableau().size(); ++k) {
    play::DealFaceDown(Tableau()[k], mSetup.dealt[k] - 1);
    play::DealFaceUp(Tableau()[k], 1);
  }
  play::DealRest(Stock());
  ShowStatus();
  if (holder) {
    // The score was charged for every card of the deck; only the cards in play count.
    mScore->AddToScore(deck.Count());
    mScore->SubtractFromScore(deck.Count() - holder->GetNumCards(kAllFaces));
  }
}

// --- Rules

// Only runs on tableau piles lift: a discarded suit stays on the waste pile.
bool SpiderGame::CanLift(const StackClass* pile, const CardClass* card) const {
  return Is(pile, PileRole::Tableau) && card->mFace == kFaceUp && mSetup.liftsRun(card);
}

// The waste pile takes a whole suit from the King down to the Ace, and nothing less.
bool SpiderGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Waste)) return PatienceGame::Takes(pile, moving, count);
  return count == 13 && moving && moving->mRank == 13 && rules::IsRunDownInSuit(moving);
}

bool SpiderGame::IsWon() const { return Stock()->IsEmpty() && rules::AreEmpty(Tableau()); }

// --- Moves

// A face-down top card turns up when pressed, as no move; it shows at the table's redraw
// after the release.
void SpiderGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  if (card && card == pile->mTopCard && card->mFace == kFaceDown)
    card->mFace = kFaceUp;
  else
    PatienceGame::Press(pile, x, y);
}

// One card onto every tableau pile, as one move, each scoring when it lands on its suit
// one rank higher; refused while a tableau pile is empty.
void SpiderGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  if (rules::FirstEmpty(Tableau())) return gTable->ShowMessage(kEmptyTableauMessage, QString());
  UndoSave();
  for (StackClass* pile : Tableau()) {
    CardClass* card = stock->mTopCard;  // none left: the remaining piles get nothing
    if (rules::DownInSuit(pile->mTopCard, card)) mScore->AddCard();
    gTable->MoveCardToStackAnimated(card, pile, kFaceUp);
  }
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

// A run dropped on a tableau pile scores its suit links: the one it makes with the
// pile's top card earns a card's points, the one it breaks with the card it leaves
// behind costs them. That card is looked at before the move may turn it up; the score
// follows the move, which cannot win the game as the pile it lands on is not empty.
bool SpiderGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !Is(pile, PileRole::Tableau)) return PatienceGame::Drop(pile);
  const CardClass* moving = drag->mBottomCard;
  const CardClass* left = drag->mStackFrom ? drag->mStackFrom->mTopCard : nullptr;
  const bool made = rules::DownInSuit(pile->mTopCard, moving);
  const bool broken = left && left->mFace == kFaceUp && rules::DownInSuit(left, moving);
  if (!PatienceGame::Drop(pile)) return false;
  if (made) mScore->AddCard();
  if (broken) mScore->SubtractCard();
  return true;
}
