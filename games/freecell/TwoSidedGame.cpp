#include "games/freecell/TwoSidedGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

TwoSidedGame::TwoSidedGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(setup) {
  mLeft = Declare(FoundationRow(4));
  mRight = Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King));
  // Never built on: an emptied pile shows nothing.
  Declare({.role = PileRole::Tableau,
           .count = mSetup.columns,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Tableau: End cards available for play."),
           .fan = {.upY = 0.26}});
  Declare(FreeCellGame::CellRow(8));
}

void TwoSidedGame::InitialDeal() {
  ClearPiles();
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 4);
  for (int k = 0; k < mSetup.cellsDealt; ++k) play::DealFaceUp(Cells().at(static_cast<size_t>(k)), 1);
}

// On the pixel column two neighbours share, the later pile's end card is the one pressed.
StackClass* TwoSidedGame::PileAt(int x, int y) const {
  const auto& tableau = Tableau();
  for (auto it = tableau.rbegin(); it != tableau.rend(); ++it)
    if ((*it)->IsPointInside(x, y) && (*it)->mTopCard && (*it)->GetCardFromPoint(x, y) == (*it)->mTopCard) return *it;
  return PatienceGame::PileAt(x, y);
}

bool TwoSidedGame::OnLeft(const StackClass* pile) const { return rules::IsOneOf(pile, LeftFoundations()); }

bool TwoSidedGame::SuitFounded(bool left, const CardClass* card) const {
  for (const StackClass* f : left ? LeftFoundations() : RightFoundations())
    if (card->IsSameSuitAs(f->mBottomCard)) return true;
  return false;
}

bool TwoSidedGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return PatienceGame::Takes(pile, moving, count);
  if (count != 1) return false;
  const bool left = OnLeft(pile);
  if (pile->IsEmpty()) return moving->mRank == (left ? 1 : 13) && !SuitFounded(left, moving);
  return left ? rules::UpInSuit(pile->mTopCard, moving) : rules::DownInSuit(pile->mTopCard, moving);
}

bool TwoSidedGame::TakesBack(const StackClass* pile) const {
  return Is(pile, PileRole::Cell) ? mSetup.cellTakesBack : PatienceGame::TakesBack(pile);
}

// Each suit founds one pile on each side; the second Ace or King is told where to go.
bool TwoSidedGame::Drop(StackClass* pile) {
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
void TwoSidedGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (Is(to, PileRole::Foundation)) to->Draw();
}

// A King founds the right side while its suit has no pile there.
StackClass* TwoSidedGame::FoundationFor(const CardClass* card) const {
  if (card && card->mRank == 13)
    for (StackClass* f : RightFoundations())
      if (Takes(f, card, 1)) return f;
  return PatienceGame::FoundationFor(card);
}

// Every tableau pile under the point offers its top card (two neighbours share a pixel
// column); then the first cell.
std::vector<StackClass*> TwoSidedGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : Tableau())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  if (StackClass* cell = rules::PileAt(Cells(), x, y)) piles.push_back(cell);
  return piles;
}
