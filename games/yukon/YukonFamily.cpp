/*
 * Creates the foundations and columns of a Yukon-type game and turns mouse events into moves
 * between them. Initialize fills two pile lists that layout, hit tests and the win check read, so
 * it has to run first. A press selects a card with those lying on it, and the release offers them
 * to the overlapped piles, where the tableau or foundation handler checks the rule before anything
 * changes. Double clicks and AutoPlay share CheckCardForAutoPlay. Derived games supply the column
 * rule through ColumnTakes and may add a further pile.
 */
#include "games/yukon/YukonFamily.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/FoundationMoves.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

const QString YukonFamilyGame::kTableauHelpInSuit = QStringLiteral("Tableau: Builds downward in suit.");

namespace {
// Member pointers let Initialize fill the named fields and the lists in one loop; the order here
// is the order of creation.
StackClass* YukonFamilyGame::*const kFoundationFields[] = {&YukonFamilyGame::foundation1, &YukonFamilyGame::foundation2,
                                                           &YukonFamilyGame::foundation3, &YukonFamilyGame::foundation4};
StackClass* YukonFamilyGame::*const kTableauFields[] = {
    &YukonFamilyGame::tableau1, &YukonFamilyGame::tableau2, &YukonFamilyGame::tableau3, &YukonFamilyGame::tableau4,
    &YukonFamilyGame::tableau5, &YukonFamilyGame::tableau6, &YukonFamilyGame::tableau7};
}  // namespace

YukonFamilyGame::YukonFamilyGame(QString name, int columns, QString tableauHelp)
    : GameClass(std::move(name)), mColumns(columns), mTableauHelp(std::move(tableauHelp)) {}

void YukonFamilyGame::Initialize() {
  gTable->InitializeStacks();
  mFoundations.clear();
  for (StackClass* YukonFamilyGame::*field : kFoundationFields) {
    StackClass* pile = gTable->CreateStack(PlaceholderKind::Ace);
    pile->mHelpText = QStringLiteral("Foundation: Builds upward in suit.");
    pile->mFullNumCards = 13;
    mFoundations.push_back(this->*field = pile);
  }
  mTableau.clear();
  // Runs over all seven fields even in a six-column game, so that tableau7 is set to null while
  // mTableau holds just six piles.
  for (int k = 0; k < 7; ++k) {
    StackClass* pile = nullptr;
    if (k < mColumns) {
      pile = gTable->CreateStack(PlaceholderKind::King);
      pile->mFaceUpDisplaceY = 0.26;
      pile->mFaceDownDisplaceY = 0.07;
      pile->mHelpText = mTableauHelp;
      pile->mAutoFlip = true;
      mTableau.push_back(pile);
    }
    this->*kTableauFields[k] = pile;
  }
  // Every pile has to exist before SetStackPositions places it.
  CreateOtherPiles();
  SetStackPositions();
}

// On a table 797 wide with cards 71 wide, seven columns take 497, and half the remaining 300 goes
// to Px; a result under 5 becomes 5.
int YukonFamilyGame::LeftMargin(double blockCards) const {
  const int left = Px((gTable->Width() - blockCards * gTable->GetCardWidth()) / 2.0);
  return left < 5 ? 5 : left;
}

void YukonFamilyGame::PlaceRows(int left, const double (&foundationColumns)[4]) {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  for (size_t k = 0; k < mFoundations.size(); ++k) {
    mFoundations[k]->mPosX = Px(left + foundationColumns[k] * cw);
    mFoundations[k]->mPosY = 5;
  }
  const int columnsY = Px(5 + 1.1 * ch);
  for (size_t k = 0; k < mTableau.size(); ++k) {
    mTableau[k]->mPosX = left + static_cast<int>(k) * cw;
    mTableau[k]->mPosY = columnsY;
  }
}

void YukonFamilyGame::ClearAllPiles() {
  play::ClearPiles(mFoundations);
  play::ClearPiles(mTableau);
  if (StackClass* other = OtherPileToEmpty()) other->mBottomCard = other->mTopCard = nullptr;
}

// --- Presses

bool YukonFamilyGame::IsTableau(const StackClass* pile) const { return rules::IsOneOf(pile, mTableau); }
bool YukonFamilyGame::IsFoundation(const StackClass* pile) const { return rules::IsOneOf(pile, mFoundations); }

// Foundations are not looked at, so a press there lifts nothing.
void YukonFamilyGame::MouseDown(int x, int y) {
  if (StackClass* column = rules::PileAt(mTableau, x, y)) MouseDownTableau(x, y, column);
}

void YukonFamilyGame::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return;
  if (card->mFace == kFaceUp)
    gTable->SelectCard(card);  // lifted with every card lying on it, in whatever order
  else if (card == pile->mTopCard && PressTurnsTopCard())
    card->mFace = kFaceUp;  // no move: the redraw after the release shows it
}

// --- Releases

void YukonFamilyGame::MouseUp(int x, int y) {
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (IsTableau(pile)) return MouseUpTableau(x, y, pile);
    if (IsFoundation(pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

bool YukonFamilyGame::MouseUpTableau(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  // Dropping cards back on their own column is refused, so it costs no move and saves no undo
  // step.
  if (!pile || !drag || pile == drag->mStackFrom) return false;
  const CardClass* moving = drag->mBottomCard;
  // Only the lowest dragged card is tested: an empty column refuses a Queen (12) but takes a King
  // (13) whatever lies on it.
  if (pile->IsEmpty() ? moving->mRank != 13 : !ColumnTakes(pile->mTopCard, moving)) return false;
  // Saved before the cards move, so undo returns to the position before the drop.
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  return true;
}

bool YukonFamilyGame::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  if (!rules::FoundationTakesUpFromAce(pile, drag->mBottomCard)) return false;
  // Read before the move, since afterwards the pile holds at least the new card.
  const bool wasEmpty = pile->IsEmpty();
  play::PutDraggedOnFoundation(*this, pile);
  if (!wasEmpty) CheckForWin();  // an Ace never finishes the game
  return true;
}

// --- Moves to the foundations

bool YukonFamilyGame::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  StackClass* foundation = rules::FoundationForCard(mFoundations, card);
  if (!foundation) return false;
  play::SendToFoundation(*this, card, foundation);
  gTable->FlipBuffer();
  return true;
}

void YukonFamilyGame::AutoPlay() {
  freecells::AutoPlayInPasses(*this, mTableau, [this](CardClass* card) { return CheckCardForAutoPlay(card); });
}

// The first column under the point offers its top card, wherever the click fell on it.
void YukonFamilyGame::MouseDoubleClick(int x, int y) {
  freecells::DoubleClickFirstHit(*this, mTableau, x, y, [this](CardClass* card) { return CheckCardForAutoPlay(card); });
}

void YukonFamilyGame::CheckForWin() {
  // The win is judged by what is left rather than by counting foundation cards; a game without a
  // further pile gets null here and goes straight to the columns.
  if (StackClass* other = OtherPileToEmpty(); other && !other->IsEmpty()) return;
  if (!rules::AreEmpty(mTableau)) return;
  mWon = true;
  gTable->ShowWin();
}
