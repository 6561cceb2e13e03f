#include "games/freecell/BuffaloBillClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/FreeCells.h"
#include "games/common/Rules.h"
#include "games/freecell/FreeCellFamily.h"

DECKLANE_REGISTER_GAME(BuffaloBillClass, "Buffalo Bill")

BuffaloBillClass::BuffaloBillClass() : GameClass(QStringLiteral("Buffalo Bill")) {}

void BuffaloBillClass::Initialize() {
  gTable->InitializeStacks();
  for (StackClass** f : {&foundation1, &foundation2, &foundation3, &foundation4})
    *f = freecells::CreatePile(PlaceholderKind::Ace, freecells::kFoundationUpHelp, 13);
  for (StackClass** f : {&foundation5, &foundation6, &foundation7, &foundation8})
    *f = freecells::CreatePile(PlaceholderKind::King, QStringLiteral("Foundation: Builds downward in suit."), 13);
  for (StackClass*& t : tableau) {
    // Never built on: an emptied pile shows nothing.
    t = freecells::CreatePile(PlaceholderKind::None, QStringLiteral("Tableau: End cards available for play."));
    t->mFaceUpDisplaceY = 0.26;
  }
  for (StackClass** r : {&reserve1, &reserve2, &reserve3, &reserve4, &reserve5, &reserve6, &reserve7, &reserve8})
    *r = freecells::CreatePile(PlaceholderKind::LetterR, freecells::kReserveHelp);
  SetStackPositions();
}

void BuffaloBillClass::SetStackPositions() {
  // A grid thirteen cards wide: the two foundation rows with a gap between the sides,
  // the cells half a card in, then two rows of thirteen piles.
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = freecells::LeftMargin(13, 0);
  const auto leftSide = LeftFoundations();
  const auto rightSide = RightFoundations();
  for (int k = 0; k < 4; ++k) {
    leftSide[k]->mPosX = left + (k + 2) * cw;
    leftSide[k]->mPosY = 5;
  }
  for (int k = 0; k < 4; ++k) {
    rightSide[k]->mPosX = left + (k + 7) * cw;
    rightSide[k]->mPosY = 5;
  }
  const auto reserves = Reserves();
  for (int k = 0; k < 8; ++k) {
    reserves[k]->mPosX = Px(left + (k + 1 + 1.5) * cw);
    reserves[k]->mPosY = Px(5 + 1.1 * ch);
  }
  for (int i = 0; i < 13; ++i) {
    tableau[i]->mPosX = left + i * cw;
    tableau[i]->mPosY = Px(5 + 2.2 * ch);
  }
  for (int i = 0; i < 13; ++i) {
    tableau[13 + i]->mPosX = left + i * cw;
    tableau[13 + i]->mPosY = 5 + 4 * ch;
  }
}

void BuffaloBillClass::InitialDeal() {
  freecells::EmptyPiles(LeftFoundations());
  freecells::EmptyPiles(RightFoundations());
  freecells::EmptyPiles(Reserves());
  freecells::EmptyPiles(tableau);
  for (StackClass* t : tableau)
    for (int i = 0; i < 4; ++i) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (card) card->mFace = kFaceUp;
      t->AddCard(card);
    }
}

void BuffaloBillClass::MouseDown(int x, int y) {
  // Every pile under the point: on the pixel column two neighbours share, the later one wins.
  for (StackClass* t : tableau)
    if (t->IsPointInside(x, y)) MouseDownTableau(x, y, t);
  for (StackClass* r : Reserves())
    if (r->IsPointInside(x, y)) return MouseDownReserve(x, y, r);
}

void BuffaloBillClass::MouseDownTableau(int x, int y, StackClass* pile) {
  if (!pile || pile->IsEmpty()) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && card == pile->mTopCard) gTable->SelectCard(card);
}

void BuffaloBillClass::MouseDownReserve(int /*x*/, int /*y*/, StackClass* pile) { play::PressTopCard(pile); }

void BuffaloBillClass::MouseUp(int x, int y) {
  const auto leftSide = LeftFoundations();
  const auto rightSide = RightFoundations();
  const auto reserves = Reserves();
  // Nothing is ever put on a tableau pile.
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (rules::IsOneOf(pile, leftSide) || rules::IsOneOf(pile, rightSide))
      return MouseUpFoundation(x, y, pile);
    if (rules::IsOneOf(pile, reserves)) return MouseUpReserve(x, y, pile);
    return false;
  });
}

bool BuffaloBillClass::SuitFounded(const std::array<StackClass*, 4>& side, const CardClass* card) {
  for (const StackClass* f : side)
    if (card->IsSameSuitAs(f->mBottomCard)) return true;
  return false;
}

bool BuffaloBillClass::MouseUpFoundation(int /*x*/, int /*y*/, StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!pile || !drag || drag->GetNumCards(kAllFaces) > 1) return false;
  CardClass* card = drag->mBottomCard;
  const auto leftSide = LeftFoundations();
  const auto rightSide = RightFoundations();
  const bool onLeft = rules::IsOneOf(pile, leftSide);
  const bool wasEmpty = pile->IsEmpty();
  if (wasEmpty) {
    // Each suit founds one pile on each side; the second Ace or King is told where to go.
    if (onLeft && card->mRank == 1 && SuitFounded(leftSide, card)) {
      gTable->ShowMessage(QStringLiteral("An Ace of this suit has already been played on the left side."),
                          QStringLiteral("This Ace must be played on the right side."));
      return true;
    }
    if (!onLeft && card->mRank == 13 && SuitFounded(rightSide, card)) {
      gTable->ShowMessage(QStringLiteral("A King of this suit has already been played on the right side."),
                          QStringLiteral("This King must be played on the left side."));
      return true;
    }
    if (card->mRank != (onLeft ? 1 : 13)) return false;
  } else if (onLeft ? !rules::UpInSuit(pile->mTopCard, card) : !rules::DownInSuit(pile->mTopCard, card)) {
    return false;
  }
  UndoSave();
  gTable->MoveSelectedCardTo(pile);
  mMoves->AddMove();
  mScore->AddCard();
  pile->Draw();
  if (!wasEmpty) CheckForWin();
  return true;
}

bool BuffaloBillClass::MouseUpReserve(int /*x*/, int /*y*/, StackClass* pile) {
  return freecells::DropOnCell(*this, pile, {}, true);
}

bool BuffaloBillClass::CheckCardForAutoPlay(CardClass* card) {
  if (!rules::IsPlayableTopCard(card)) return false;
  const auto leftSide = LeftFoundations();
  const auto rightSide = RightFoundations();
  auto firstOn = [card](const std::array<StackClass*, 4>& side, auto fits) -> StackClass* {
    for (StackClass* f : side)
      if (fits(f->mTopCard, card)) return f;
    return nullptr;
  };
  StackClass* target = nullptr;
  if (card->mRank == 1) {
    // The first Ace of a suit always founds a left pile; the second goes on the right's 2.
    target = SuitFounded(leftSide, card) ? firstOn(rightSide, rules::DownInSuit) : rules::FirstEmpty(leftSide);
  } else if (card->mRank == 13) {
    target = SuitFounded(rightSide, card) ? firstOn(leftSide, rules::UpInSuit) : rules::FirstEmpty(rightSide);
  } else {
    target = firstOn(leftSide, rules::UpInSuit);
    if (!target) target = firstOn(rightSide, rules::DownInSuit);
  }
  return freecells::PlayUp(*this, card, target);
}

void BuffaloBillClass::MouseDoubleClick(int x, int y) {
  UndoSave();
  bool moved = false;
  // Every tableau pile under the point offers its top card; then the first cell.
  for (StackClass* t : tableau)
    if (t->IsPointInside(x, y) && CheckCardForAutoPlay(t->mTopCard)) moved = true;
  for (StackClass* r : Reserves())
    if (r->IsPointInside(x, y)) {
      if (CheckCardForAutoPlay(r->mTopCard)) moved = true;
      break;
    }
  if (!moved) UndoCancel();
  CheckForWin();
}

void BuffaloBillClass::AutoPlay() {
  std::array<StackClass*, 34> piles{};
  std::copy(tableau.begin(), tableau.end(), piles.begin());
  const auto reserves = Reserves();
  std::copy(reserves.begin(), reserves.end(), piles.begin() + 26);
  freecells::AutoPlayInPasses(*this, piles, [this](CardClass* c) { return CheckCardForAutoPlay(c); });
}

void BuffaloBillClass::CheckForWin() {
  for (StackClass* f : {foundation1, foundation2, foundation3, foundation4, foundation5, foundation6, foundation7,
                        foundation8})
    if (f->GetNumCards(kAllFaces) != 13) return;
  mWon = true;
  gTable->ShowWin();
}
