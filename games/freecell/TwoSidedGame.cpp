#include "games/freecell/TwoSidedGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellGame.h"

TwoSidedGame::TwoSidedGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(setup) {
  const int left = Declare(FoundationRow(4));
  mSides.SetGroups(left, Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King)));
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

bool TwoSidedGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation) || !moving) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSides.Takes(pile, moving);
}

bool TwoSidedGame::TakesBack(const StackClass* pile) const {
  return Is(pile, PileRole::Cell) ? mSetup.cellTakesBack : PatienceGame::TakesBack(pile);
}

// Each suit founds one pile on each side; the second Ace or King is told where to go.
bool TwoSidedGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  QString message, explanation;
  if (drag && drag->GetNumCards(kAllFaces) == 1 &&
      mSides.RefusesSecondFirstCard(pile, drag->mBottomCard, &message, &explanation)) {
    gTable->ShowMessage(message, explanation);
    return true;
  }
  return PatienceGame::Drop(pile);
}

// Lifting the dragged picture off the buffer erased the card just dropped: drawn again
// before the win test.
void TwoSidedGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (Is(to, PileRole::Foundation)) to->Draw();
}

// A King founds the right side while its suit has no pile there.
StackClass* TwoSidedGame::FoundationFor(const CardClass* card) const { return mSides.FoundationFor(card); }

// Every tableau pile under the point offers its top card (two neighbours share a pixel
// column); then the first cell.
std::vector<StackClass*> TwoSidedGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : Tableau())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  if (StackClass* cell = rules::PileAt(Cells(), x, y)) piles.push_back(cell);
  return piles;
}
