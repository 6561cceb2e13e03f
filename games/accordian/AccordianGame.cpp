/*
 * Runs the row games on piles addressed by their index in the row. The constructor declares the
 * piles the setup asks for, and the layout turns each index into a line and column. A drop goes
 * through MayCover, which only reads, then Cover, which changes the table and relies on that test
 * having passed. A stock press and a cover each save for undo before a card moves.
 */
#include "games/accordian/AccordianGame.h"

#include <algorithm>
#include <array>

#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/CloseUp.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

const QString AccordianGame::kStockHelp =
    QStringLiteral("Stock: Deals 1 card to the end of the tableau row. No redeals.");

AccordianGame::AccordianGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare({.role = PileRole::Tableau, .count = mSetup.places, .help = mSetup.placeHelp});
  if (mSetup.stock) Declare({.role = PileRole::Stock, .help = kStockHelp});
  mOutOfPlay = Declare({.role = PileRole::Other});
  // The discard pile is the games' one foundation: nothing lifts from it.
  if (mSetup.discard)
    mDiscard = Declare({.role = PileRole::Foundation,
                        .placeholder = PlaceholderKind::Cross,
                        .help = QStringLiteral("Discard: Holds discarded cards.")});
}

// Lines 1.1 card heights apart, columns touching.
void AccordianGame::SetStackPositions() {
  static constexpr std::array<double, 5> kLineTops{0, 1.1, 2.2, 3.3, 4.4};
  const CardGrid grid = CardGrid::Centred(12);
  const auto& places = Places();
  for (size_t i = 0; i < places.size(); ++i) {
    const size_t cell = i + static_cast<size_t>(mSetup.firstCell);
    const size_t line = std::min(cell / static_cast<size_t>(mSetup.lineLength), kLineTops.size() - 1);
    grid.Place(places[i], mSetup.firstColumn + static_cast<double>(cell % static_cast<size_t>(mSetup.lineLength)),
               kLineTops[line]);
  }
  if (StackClass* discard = Discard()) grid.Place(discard, 0, 0);
  grid.Place(Stock(), Discard() ? 1 : 0, 0);
  OutOfPlay()->mPosX = -10000;
  OutOfPlay()->mPosY = -10000;
}

StackClass* AccordianGame::PlaceAt(int index) const {
  return index >= 0 && index < static_cast<int>(Places().size()) ? Places()[static_cast<size_t>(index)] : nullptr;
}

int AccordianGame::IndexOf(const StackClass* pile) const {
  const auto it = std::find(Places().begin(), Places().end(), pile);
  return it == Places().end() ? -1 : static_cast<int>(it - Places().begin());
}

void AccordianGame::PressStock(StackClass* stock) {
  // The row has no gaps, so its first empty place is just past the last card; a full row makes the
  // press do nothing.
  StackClass* end = rules::FirstEmpty(Places());
  if (!stock || stock->IsEmpty() || !end) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, end, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

bool AccordianGame::MayCover(const StackClass* pile, std::initializer_list<int> steps) const {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || !pile || pile->IsEmpty()) return false;
  const int from = IndexOf(drag->mStackFrom);
  const int to = IndexOf(pile);
  // From place 7 to place 4 the step is -3. An index of -1 must be refused first, or it would
  // count as a position just before the row.
  if (from < 0 || to < 0 || std::find(steps.begin(), steps.end(), to - from) == steps.end()) return false;
  return accordian::SameSuitOrRank(pile->mTopCard, drag->mBottomCard);
}

void AccordianGame::Cover(StackClass* pile) {
  UndoSave();
  // The covered card goes before the dragged one lands, since PutOutOfPlay also takes whatever
  // lies on the card.
  PutOutOfPlay(pile->mTopCard);
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  mScore->AddCard();
  pile->Draw();
  // The place the card came from is now empty; closing it keeps index distances equal to real
  // neighbours.
  CloseUp();
  CheckForWin();
}

void AccordianGame::PutOutOfPlay(CardClass* card) { OutOfPlay()->AddCard(card); }

void AccordianGame::CloseUp() { play::CloseUp(Places()); }
