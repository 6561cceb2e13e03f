#include "games/spider/SpiderGame.h"

#include <algorithm>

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
           .placeholder = mSetup.kingsFillSpaces ? PlaceholderKind::King : PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = mSetup.fan,
           .autoFlip = mSetup.autoFlip});
  if (mSetup.hasStock)
    Declare({.role = PileRole::Stock,
             .help = mSetup.stockFeeds == 0
                         ? kStockHelp
                         : QStringLiteral("Stock: Deals 1 card to each of the first %1 tableau columns.")
                               .arg(mSetup.stockFeeds)});
  if (mSetup.hasWaste)
    Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
  if (!mSetup.setAside.empty()) Declare({.role = PileRole::Other});  // the holder
}

void SpiderGame::SetStackPositions() {
  const double piles = static_cast<double>(Tableau().size());
  const double stockColumn = piles + mSetup.stockGap;
  const CardGrid grid = CardGrid::Centred(Stock() || Waste() ? stockColumn + 1 : piles, mSetup.minLeft);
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
    const int down = mSetup.dealtFaceDown.empty() ? mSetup.dealt[k] - 1 : mSetup.dealtFaceDown[k];
    play::DealFaceDown(Tableau()[k], down);
    play::DealFaceUp(Tableau()[k], mSetup.dealt[k] - down);
  }
  if (Stock()) play::DealRest(Stock());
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

bool SpiderGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return !mSetup.kingsFillSpaces || (moving && moving->mRank == 13);
}

bool SpiderGame::IsWon() const { return (!Stock() || Stock()->IsEmpty()) && rules::AreEmpty(Tableau()); }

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

// One card onto every tableau pile (or onto the first few), as one move, each scoring
// when it lands on its suit one rank higher; a deal onto every pile is refused while one
// of them is empty.
void SpiderGame::PressStock(StackClass* stock) {
  if (stock->IsEmpty()) return;
  const bool everyPile = mSetup.stockFeeds == 0;
  if (everyPile && rules::FirstEmpty(Tableau())) return gTable->ShowMessage(kEmptyTableauMessage, QString());
  UndoSave();
  const size_t fed = everyPile ? Tableau().size() : std::min(Tableau().size(), static_cast<size_t>(mSetup.stockFeeds));
  for (size_t k = 0; k < fed; ++k) {
    StackClass* pile = Tableau()[k];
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
// is kept inside the move, before the win test (a drop can finish the game).
bool SpiderGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !Is(pile, PileRole::Tableau)) return PatienceGame::Drop(pile);
  const CardClass* moving = drag->mBottomCard;
  const CardClass* left = drag->mStackFrom ? drag->mStackFrom->mTopCard : nullptr;
  mLinks = {.made = rules::DownInSuit(pile->mTopCard, moving),
            .broken = left && left->mFace == kFaceUp && rules::DownInSuit(left, moving)};
  const bool taken = PatienceGame::Drop(pile);
  mLinks = {};
  return taken;
}

void SpiderGame::AfterMove(StackClass* /*from*/, StackClass* /*to*/) {
  if (mLinks.made) mScore->AddCard();
  if (mLinks.broken) mScore->SubtractCard();
  mLinks = {};
}
