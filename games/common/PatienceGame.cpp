/*
 * Builds a card game's piles from declared rows and turns presses, drops, double clicks and
 * automatic play into moves. Rows must be declared before Initialize, which fills the pile lists
 * that the lookups by role, group and stack ID read afterwards. Cards then travel by two main
 * paths, CommitDrop for dragged cards and PlayHome for flights to a foundation, and both report to
 * ScoreMove and then AfterMove. CommitDrop handles its own undo entry and win test, while PlayHome
 * leaves both to its callers. Stock deals take an undo entry and count a move but go through
 * neither hook.
 */
#include "games/common/PatienceGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

PatienceGame::PatienceGame(QString name) : GameClass(std::move(name)) {}

// mGroups grows in step with mRows, so the index returned serves both: the first call gives 0, the
// second 1. The group stays empty until Initialize creates its piles.
int PatienceGame::Declare(PileRow row) {
  mRows.push_back(std::move(row));
  mGroups.emplace_back();
  return static_cast<int>(mRows.size()) - 1;
}

// `build` supplies only the help text and is not kept, so a game with another build must also
// override Takes. Fan and autoFlip keep their defaults: squared piles, no turning up.
PileRow PatienceGame::FoundationRow(int count, const rules::Build& build, PlaceholderKind empty) {
  return {.role = PileRole::Foundation,
          .count = count,
          .placeholder = empty,
          .help = build.Help("Foundation"),
          .fullCount = 13};
}

// Runs again at every undo, restart and load: the same piles in the same order.
void PatienceGame::Initialize() {
  gTable->InitializeStacks();
  // The lists are emptied but mRows stays, since it is the source they are rebuilt from; without
  // this a second run would append to the old pointers.
  mAll.clear();
  mRoles.clear();
  for (auto& list : mByRole) list.clear();
  for (size_t d = 0; d < mRows.size(); ++d) {
    const PileRow& row = mRows[d];
    mGroups[d].clear();
    for (int k = 0; k < row.count; ++k) {
      StackClass* pile = gTable->CreateStack(row.placeholder);
      pile->mHelpText = row.help;
      pile->mFaceUpDisplaceX = row.fan.upX;
      pile->mFaceUpDisplaceY = row.fan.upY;
      pile->mFaceDownDisplaceX = row.fan.downX;
      pile->mFaceDownDisplaceY = row.fan.downY;
      pile->mAutoFlip = row.autoFlip;
      pile->mFullNumCards = row.fullCount;
      // mAll and mRoles must grow together and in creation order, because RoleOf and Is use a
      // pile's stack ID as the index into both.
      mAll.push_back(pile);
      mRoles.push_back(row.role);
      mByRole[static_cast<size_t>(row.role)].push_back(pile);
      mGroups[d].push_back(pile);
    }
  }
  SetStackPositions();
}

StackClass* PatienceGame::First(PileRole role) const {
  const auto& piles = PilesOf(role);
  return piles.empty() ? nullptr : piles.front();
}

PileRole PatienceGame::RoleOf(const StackClass* pile) const {
  if (!pile || pile->mStackID < 0 || pile->mStackID >= static_cast<int>(mAll.size())) return PileRole::Other;
  const auto id = static_cast<size_t>(pile->mStackID);
  // The pointer comparison rejects a pile from elsewhere whose ID happens to fall within range.
  return mAll[id] == pile ? mRoles[id] : PileRole::Other;
}

// Not the same as comparing RoleOf: for a null or foreign pile RoleOf answers Other, while this
// answers false even when asked about Other.
bool PatienceGame::Is(const StackClass* pile, PileRole role) const {
  if (!pile || pile->mStackID < 0 || pile->mStackID >= static_cast<int>(mAll.size())) return false;
  const auto id = static_cast<size_t>(pile->mStackID);
  return mAll[id] == pile && mRoles[id] == role;
}

void PatienceGame::ClearPiles() { play::ClearPiles(mAll); }

void PatienceGame::RefillLastSpace(StackClass* to) {
  if (to) to->Draw();
  play::FillLastSpace(Tableau(), Waste(), Stock());
  ShowStatus();
  gTable->FlipBuffer();
}

// --- Rule questions

bool PatienceGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!pile || !card || Is(pile, PileRole::Foundation) || Is(pile, PileRole::Stock)) return false;
  return card == pile->mTopCard && card->mFace == kFaceUp;
}

bool PatienceGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  switch (RoleOf(pile)) {
    case PileRole::Foundation: return count == 1 && rules::FoundationTakesUpFromAce(pile, moving);
    // Only FillsSpace hears `count`; a game that limits the length of a run dropped on a filled
    // pile has to override Takes itself.
    case PileRole::Tableau: return pile->IsEmpty() ? FillsSpace(pile, moving, count) : Builds(pile->mTopCard, moving);
    case PileRole::Cell: return count == 1 && pile->IsEmpty();
    default: return false;
  }
}

bool PatienceGame::Builds(const CardClass* /*top*/, const CardClass* /*moving*/) const { return false; }

bool PatienceGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return true;
}

bool PatienceGame::TakesBack(const StackClass* pile) const { return Is(pile, PileRole::Foundation); }

// --- Presses

StackClass* PatienceGame::PileAt(int x, int y) const { return rules::PileAt(PressOrder(mAll), x, y); }

void PatienceGame::MouseDown(int x, int y) {
  if (StackClass* pile = PileAt(x, y)) Press(pile, x, y);
}

// A tableau pile lifts the card pressed; any other pile its top card, wherever pressed.
void PatienceGame::Press(StackClass* pile, int x, int y) {
  if (Is(pile, PileRole::Stock)) return PressStock(pile);
  CardClass* card = Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : pile->mTopCard;
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

void PatienceGame::PressStock(StackClass* stock) {
  StackClass* waste = Waste();
  // Tested before UndoSave, so a press that deals nothing leaves no undo entry.
  if (!stock || stock->IsEmpty() || !waste) return;
  UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

void PatienceGame::DealToEach(StackClass* stock, rules::Piles piles) {
  if (!stock || stock->IsEmpty()) return;
  UndoSave();
  // The stock's top card is read anew for each pile, as every flight uncovers the next one.
  for (StackClass* pile : piles) gTable->MoveCardToStackAnimated(stock->mTopCard, pile, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

// --- Drops

void PatienceGame::MouseUp(int /*x*/, int /*y*/) {
  play::DropOnOverlappedPiles([this](StackClass* pile) { return Drop(pile); });
}

bool PatienceGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag) return false;
  // The pile of origin is asked TakesBack instead of Takes, so the build rules play no part in a
  // put-back. A refusal returns false, which lets the next overlapped pile be tried.
  if (pile == drag->mStackFrom ? !TakesBack(pile) : !Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return false;
  CommitDrop(pile);
  return true;
}

// A move between two foundations, or back onto the same one, meets neither condition and leaves
// the score alone.
void PatienceGame::Score(const StackClass* from, const StackClass* to) {
  const bool fromHome = Is(from, PileRole::Foundation);
  const bool toHome = Is(to, PileRole::Foundation);
  if (toHome && !fromHome) mScore->AddCard();
  if (fromHome && !toHome) mScore->SubtractCard();
}

void PatienceGame::ScoreMove(const StackClass* from, const StackClass* to) { Score(from, to); }

void PatienceGame::CommitDrop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag) return;
  StackClass* from = drag->mStackFrom;
  // A free put-back skips only the undo entry and the move count. The hooks still run, so an
  // AfterMove override must cope with `from` equal to `to`.
  const bool back = pile == from && !CountsPutBack(pile);
  if (!back) UndoSave();
  gTable->MoveSelectedCardTo(pile);
  if (!back) mMoves->AddMove();
  ScoreMove(from, pile);
  // Runs ahead of the win test, so cards the hook moves to a foundation count towards the win.
  AfterMove(from, pile);
  ShowStatus();
  CheckForWin();
}

// --- Cards sent home

void PatienceGame::PlayHome(CardClass* card, StackClass* foundation) {
  BeforeFlightHome(card);
  // Read after the hook, so ScoreMove and AfterMove get the pile the card reports at that point.
  StackClass* from = card->GetStack();
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  mMoves->AddMove();
  ScoreMove(from, foundation);
  AfterMove(from, foundation);
  gTable->FlipBuffer();
}

// Asks the same Takes as a drop, so an override governs both. An Ace goes to the earliest created
// empty foundation.
StackClass* PatienceGame::FoundationFor(const CardClass* card) const {
  for (StackClass* f : Foundations())
    if (Takes(f, card, 1)) return f;
  return nullptr;
}

bool PatienceGame::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* foundation = FoundationFor(card);
  if (!foundation) return false;
  PlayHome(card, foundation);
  return true;
}

// Follows creation order across roles: cells declared before the tableau are offered before it.
std::vector<StackClass*> PatienceGame::PlayPiles() const {
  std::vector<StackClass*> piles;
  for (size_t k = 0; k < mAll.size(); ++k)
    if (mRoles[k] == PileRole::Tableau || mRoles[k] == PileRole::Cell || mRoles[k] == PileRole::Reserve ||
        mRoles[k] == PileRole::Waste)
      piles.push_back(mAll[k]);
  return piles;
}

std::vector<StackClass*> PatienceGame::DoubleClickPiles(int x, int y) const {
  StackClass* pile = rules::PileAt(PressOrder(PlayPiles()), x, y);
  return pile ? std::vector<StackClass*>{pile} : std::vector<StackClass*>{};
}

std::vector<StackClass*> PatienceGame::AutoPlayPiles() const { return PlayPiles(); }

// `saved` belongs to the caller and spans its calls: if three cards go home, the first call saves
// and the other two find it true, so one undo brings back all three though three moves were
// counted.
bool PatienceGame::SendHome(CardClass* card, bool& saved) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* foundation = FoundationFor(card);
  if (!foundation) return false;
  // One undo entry for all a double click or automatic play moves, none when nothing moves.
  if (!saved) UndoSave();
  saved = true;
  PlayHome(card, foundation);
  return true;
}

void PatienceGame::PressHome(StackClass* pile) {
  if (!pile || !pile->mTopCard) return;
  bool saved = false;
  SendHome(pile->mTopCard, saved);
  CheckForWin();
}

// The piles under the point offer their top cards, wherever the click fell on them.
void PatienceGame::MouseDoubleClick(int x, int y) {
  bool saved = false;
  // NoWayHome is reached only when nothing flew, so a card just uncovered by a successful flight
  // is not reported; the second test leaves out empty piles and face-down cards.
  for (StackClass* pile : DoubleClickPiles(x, y))
    if (!SendHome(pile->mTopCard, saved) && rules::IsPlayableTopCard(pile->mTopCard)) NoWayHome(pile->mTopCard);
  CheckForWin();
}

// Each pass offers the top cards in order and ends at the first that goes home.
void PatienceGame::AutoPlay() {
  if (!MayAutoPlay()) return Start();
  bool saved = false;
  for (bool moved = true; moved;) {
    moved = false;
    // The list is fetched again on each pass, so an override may answer by the current state. With
    // a Two on the first pile and its Ace on the second, pass one sends the Ace, pass two the Two,
    // and the first pass that moves nothing ends the loop.
    for (StackClass* pile : AutoPlayPiles())
      if (SendHome(pile->mTopCard, saved)) {
        moved = true;
        break;
      }
    YieldToFramework();
  }
  Start();
  CheckForWin();
}

// --- The end of the game

bool PatienceGame::IsWon() const {
  // Only totals are compared; suit and order are left to the rules that let the cards on.
  int home = 0;
  for (const StackClass* f : Foundations()) home += f->GetNumCards(kAllFaces);
  return gTable && gTable->mDeck && home == gTable->mDeck->Count();
}

void PatienceGame::CheckForWin() {
  if (!IsWon()) return;
  mWon = true;
  gTable->ShowWin();
}

void PatienceGame::ShowStatus() {
  if (StackClass* stock = Stock()) play::ShowStockCount(stock);
}

void PatienceGame::SetDataAfterRestore() { ShowStatus(); }
