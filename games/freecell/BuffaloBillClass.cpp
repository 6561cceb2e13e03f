#include "games/freecell/BuffaloBillClass.h"

#include <span>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

DECKLANE_REGISTER_GAME(BuffaloBillClass, "Buffalo Bill")

BuffaloBillClass::BuffaloBillClass() : PatienceGame(QStringLiteral("Buffalo Bill")) {
  // Created in this order, which fixes the stack IDs saved games record.
  mLeft = Declare(FoundationRow(4));
  mRight = Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King));
  // Never built on: an emptied pile shows nothing.
  Declare({.role = PileRole::Tableau,
           .count = 26,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Tableau: End cards available for play."),
           .fan = {.upY = 0.26}});
  Declare(FreeCellGame::CellRow(8));
}

void BuffaloBillClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(13, 0);
  grid.PlaceRow(LeftFoundations(), 2, 0);
  grid.PlaceRow(RightFoundations(), 7, 0);
  grid.PlaceRow(Cells(), 2.5, 1.1);
  const std::span<StackClass* const> tableau(Tableau());
  grid.PlaceRow(tableau.first(13), 0, 2.2);
  grid.PlaceRow(tableau.subspan(13), 0, 4);
}

void BuffaloBillClass::InitialDeal() {
  ClearPiles();
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 4);
}

// On the pixel column two neighbours share, the later pile's end card is the one pressed.
StackClass* BuffaloBillClass::PileAt(int x, int y) const {
  const auto& tableau = Tableau();
  for (auto it = tableau.rbegin(); it != tableau.rend(); ++it)
    if ((*it)->IsPointInside(x, y) && (*it)->mTopCard && (*it)->GetCardFromPoint(x, y) == (*it)->mTopCard) return *it;
  return PatienceGame::PileAt(x, y);
}

bool BuffaloBillClass::OnLeft(const StackClass* pile) const { return rules::IsOneOf(pile, LeftFoundations()); }

bool BuffaloBillClass::SuitFounded(bool left, const CardClass* card) const {
  for (const StackClass* f : left ? LeftFoundations() : RightFoundations())
    if (card->IsSameSuitAs(f->mBottomCard)) return true;
  return false;
}

bool BuffaloBillClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return PatienceGame::Takes(pile, moving, count);
  if (count != 1) return false;
  const bool left = OnLeft(pile);
  if (pile->IsEmpty()) return moving->mRank == (left ? 1 : 13) && !SuitFounded(left, moving);
  return left ? rules::UpInSuit(pile->mTopCard, moving) : rules::DownInSuit(pile->mTopCard, moving);
}

// Each suit founds one pile on each side; the second Ace or King is told where to go.
bool BuffaloBillClass::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (drag && drag->GetNumCards(kAllFaces) == 1 && Is(pile, PileRole::Foundation) && pile->IsEmpty()) {
    const CardClass* card = drag->mBottomCard;
    const bool left = OnLeft(pile);
    if (left && card->mRank == 1 && SuitFounded(true, card)) {
      gTable->ShowMessage(QStringLiteral("An Ace of this suit has already been played on the left side."),
                          QStringLiteral("This Ace must be played on the right side."));
      return true;
    }
    if (!left && card->mRank == 13 && SuitFounded(false, card)) {
      gTable->ShowMessage(QStringLiteral("A King of this suit has already been played on the right side."),
                          QStringLiteral("This King must be played on the left side."));
      return true;
    }
  }
  return PatienceGame::Drop(pile);
}

// Lifting the dragged picture off the buffer erased the card just dropped: drawn again
// before the win test.
void BuffaloBillClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (Is(to, PileRole::Foundation)) to->Draw();
}

// A King founds the right side while its suit has no pile there.
StackClass* BuffaloBillClass::FoundationFor(const CardClass* card) const {
  if (card && card->mRank == 13)
    for (StackClass* f : RightFoundations())
      if (Takes(f, card, 1)) return f;
  return PatienceGame::FoundationFor(card);
}

// Every tableau pile under the point offers its top card (two neighbours share a pixel
// column); then the first cell.
std::vector<StackClass*> BuffaloBillClass::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : Tableau())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  if (StackClass* cell = rules::PileAt(Cells(), x, y)) piles.push_back(cell);
  return piles;
}
