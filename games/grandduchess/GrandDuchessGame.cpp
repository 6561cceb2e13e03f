#include "games/grandduchess/GrandDuchessGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

namespace {
constexpr int kRedeals = 3;
constexpr int kWastePiles = 34;
constexpr int kWasteDealt = 2;  // cards a stock press deals to the waste
}  // namespace

GrandDuchessGame::GrandDuchessGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(setup) {
  const int left = Declare(FoundationRow(4));
  mSides.SetGroups(left, Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King)));
  Declare({.role = PileRole::Tableau,
           .count = 4,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Tableau: End card available for play."),
           .fan = {.upY = 0.26}});
  Declare({.role = PileRole::Waste,
           .count = kWastePiles,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Waste: Any face-up card is available for play when stock is empty.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::Redeal,
           .help = QStringLiteral("Stock: Deals 1 card to the end of each column and 2 cards to waste. "
                                  "<REDEAL_TEXT> of 3 redeals left.")});
}

// --- The deal, the stock and the redeals

void GrandDuchessGame::InitialDeal() {
  ClearPiles();
  if (mSetup.dealsBaseCards) {
    play::DealRankInSuitOrder(LeftFoundations(), 1);
    play::DealRankInSuitOrder(RightFoundations(), 13);
  }
  for (StackClass* column : Tableau()) play::DealFaceUp(column, 1);
  for (int k = 0; k < kWasteDealt; ++k) play::DealFaceDown(Wastes()[static_cast<size_t>(k)], 1);
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void GrandDuchessGame::PressStock(StackClass* stock) {
  if (!stock->IsEmpty()) {
    DealToColumnsAndWaste(stock);
  } else if (mExtraData >= kRedeals) {
    gTable->ShowMessage(QStringLiteral("The stock can only be redealt three times."), QString());
  } else {
    GatherIntoStock(stock);
  }
  gTable->FlipBuffer();
  ShowStatus();
}

// One card face up to the end of each column, then (but in the last pass) two face down
// to the first empty waste piles; the press that empties the stock turns the waste up.
// One move, however many cards it deals.
void GrandDuchessGame::DealToColumnsAndWaste(StackClass* stock) {
  UndoSave();
  for (StackClass* column : Tableau()) gTable->MoveCardToStackAnimated(stock->mTopCard, column, kFaceUp);
  if (!mSetup.countsDealLast) mMoves->AddMove();
  if (mExtraData < kRedeals)
    for (int k = 0; k < kWasteDealt && stock->mTopCard; ++k)
      if (StackClass* waste = rules::FirstEmpty(Wastes()))
        gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceDown);
  if (stock->IsEmpty())
    for (StackClass* waste : Wastes())
      if (waste->mTopCard) {
        waste->mTopCard->mFace = kFaceUp;
        waste->Draw();
      }
  if (mSetup.countsDealLast) mMoves->AddMove();
}

// The waste piles in order, then the columns, back onto the stock face down, so that the
// next press gives the first column the bottom card of the last one: an undo step but no
// move. The last redeal takes the stock's picture away.
void GrandDuchessGame::GatherIntoStock(StackClass* stock) {
  UndoSave();
  for (StackClass* waste : Wastes()) gTable->RedealStackToStack(waste, stock, kFaceDown);
  for (StackClass* column : Tableau()) gTable->RedealStackToStack(column, stock, kFaceDown);
  ++mExtraData;
  play::HideUsedUpRedealButton(*this, stock, kRedeals);
}

void GrandDuchessGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, Stock(), kRedeals);
}

int32_t GrandDuchessGame::GetNumRedealsLeft() { return kRedeals - mExtraData; }

// Eight columns wide: the left side in the first column, the right side under the stock
// in the last, the columns edge to edge between them; the waste row along the top, each
// pile 0.18 card widths right of the one before.
void GrandDuchessGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceColumn(LeftFoundations(), 0, 1.1, 1.1);
  grid.PlaceColumn(RightFoundations(), 7, 1.1, 1.1);
  grid.PlaceRow(Tableau(), 2, 1.1);
  grid.PlaceRow(Wastes(), 0, 0, 0.18);
  grid.Place(Stock(), 7, 0);
}

// --- Presses

// The stock, a column, or of the overlapping waste piles the one shown on top at the
// point among those whose card is face up. Foundation cards never leave.
StackClass* GrandDuchessGame::PileAt(int x, int y) const {
  if (Stock()->IsPointInside(x, y)) return Stock();
  if (StackClass* column = rules::PileAt(Tableau(), x, y)) return column;
  const auto& wastes = Wastes();
  for (auto it = wastes.rbegin(); it != wastes.rend(); ++it)
    if ((*it)->mTopCard && (*it)->mTopCard->mFace == kFaceUp && (*it)->IsPointInside(x, y)) return *it;
  return nullptr;
}

// --- The two sides

bool GrandDuchessGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSides.Takes(pile, moving);
}

// Each suit founds one pile on each side; the second Ace or King is told where to go.
bool GrandDuchessGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  QString message, explanation;
  if (drag && drag->GetNumCards(kAllFaces) == 1 &&
      mSides.RefusesSecondFirstCard(pile, drag->mBottomCard, &message, &explanation)) {
    gTable->ShowMessage(message, explanation);
    return true;
  }
  return PatienceGame::Drop(pile);
}

// A King founds the right side while its suit has no pile there.
StackClass* GrandDuchessGame::FoundationFor(const CardClass* card) const { return mSides.FoundationFor(card); }

// Lifting the dragged picture off the buffer erased the card just dropped: drawn again
// before the win test.
void GrandDuchessGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (Is(to, PileRole::Foundation)) to->Draw();
}

// --- Cards sent home

// A waste card leaves the row before it flies: the row is drawn again without it, so the
// neighbours it overlapped show whole (the flight erases only its own, empty, pile).
void GrandDuchessGame::BeforeFlightHome(CardClass* card) {
  if (Is(card->GetStack(), PileRole::Waste)) play::TakeOutOfRow(Wastes(), card);
}

// The columns; the waste piles once the stock is empty.
std::vector<StackClass*> GrandDuchessGame::PlayPiles() const {
  std::vector<StackClass*> piles = Tableau();
  if (Stock()->IsEmpty()) piles.insert(piles.end(), Wastes().begin(), Wastes().end());
  return piles;
}

// Every play pile under the point offers its top card: two columns share an edge, and
// the waste piles overlap, covered ones too.
std::vector<StackClass*> GrandDuchessGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : PlayPiles())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  return piles;
}
