/*
 * Creates, deals and plays the piles that the reserve games have in common, in two layers. The
 * free functions keep no state and work on the piles they are handed; ReserveGameClass gets its
 * piles from the virtual lists of the derived game and passes them on. The base rank is not stored
 * but read from the first foundation's bottom card whenever it is needed, so that foundation has
 * to receive its card before the others can start.
 */
#include "games/canfield/CanfieldFamily.h"

#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/AutoPlay.h"
#include "games/common/Rules.h"
#include "games/common/Play.h"

namespace canfield {

StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  return pile;
}

StackClass* CreateTableauPile(const QString& helpText) {
  StackClass* pile = CreatePile(PlaceholderKind::Blank, helpText);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = 0.07;
  pile->mAutoFlip = true;
  return pile;
}

StackClass* CreateFoundation(PlaceholderKind placeholderKind) {
  StackClass* pile = CreatePile(placeholderKind, kFoundationHelp);
  pile->mFullNumCards = 13;
  return pile;
}

int LeftMargin(double widthInCards) {
  // Seven columns of 80 pixels on a table 1000 wide start at (1000 - 560) / 2 = 220; on a table
  // 500 wide the result is -30, which is raised to 5.
  const int left = Px((gTable->Width() - widthInCards * gTable->GetCardWidth()) / 2.0);
  return left < 5 ? 5 : left;
}

int RowY(double rows) { return Px(5 + rows * gTable->GetCardHeight()); }

int ColumnX(int left, double columns) { return Px(left + columns * gTable->GetCardWidth()); }

void ClearPiles(std::span<StackClass* const> piles) {
  // Only the pile's two end pointers are reset; the cards and the links between them are left as
  // they were.
  for (StackClass* pile : piles) pile->mBottomCard = pile->mTopCard = nullptr;
}

void DealFaceUp(StackClass* pile, int count) {
  for (int i = 0; i < count; ++i) {
    CardClass* card = gTable->mDeck->DrawCard();
    // A deck that runs out ends the deal early and leaves the pile short.
    if (!card) return;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
}

void DealFaceDown(StackClass* pile, int count) {
  // The face is not set here, so the cards lie as the deck hands them out.
  for (int i = 0; i < count; ++i)
    if (CardClass* card = gTable->mDeck->DrawCard()) pile->AddCard(card);
}

void DealRestToStock(StackClass* stock) {
  while (CardClass* card = gTable->mDeck->DrawCard()) stock->AddCard(card);
}

int BaseRank(const StackClass* firstFoundation) {
  // Ranks run from 1 to 13, so 0 matches no card and can stand for a base not yet dealt.
  return firstFoundation && firstFoundation->mBottomCard ? firstFoundation->mBottomCard->mRank : 0;
}

void SetBaseRankPlaceholders(std::span<StackClass* const> foundations) {
  if (foundations.empty()) return;
  const int base = BaseRank(foundations.front());
  if (base == 0) return;
  for (StackClass* pile : foundations) gTable->SetStackPlaceholder(pile, PlaceholderForRank(base));
}

bool FoundationTakes(const StackClass* foundation, const CardClass* card, int baseRank) {
  if (!foundation || !card) return false;
  if (foundation->IsEmpty()) return card->mRank == baseRank;
  // With base 9 a pile runs from 9 up to King, then Ace up to 8. That makes 13 cards, and the full
  // test then stops a second 9 from following the 8.
  return rules::UpInSuitCircular(foundation->mTopCard, card) && !foundation->IsFull();
}

StackClass* BaseRankTarget(std::span<StackClass* const> foundations, const CardClass* card, int baseRank) {
  if (!card) return nullptr;
  if (card->mRank == baseRank) {
    for (size_t i = 1; i < foundations.size(); ++i)
      if (foundations[i]->IsEmpty()) return foundations[i];
    // A base-rank card can only start a foundation, so it does not go on to the search by suit.
    return nullptr;
  }
  // With two decks a suit may have two foundations: if hearts stand at 5 and at 9, a ten of hearts
  // passes the first and goes to the second.
  for (StackClass* pile : foundations)
    if (card->IsSameSuitAs(pile->mBottomCard) && card->IsConsecutiveHigherThan(pile->mTopCard) && !pile->IsFull())
      return pile;
  return nullptr;
}

CardClass* EndCardAt(StackClass* pile, int x, int y, const QString& middleMessage) {
  if (!pile) return nullptr;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (!card) return nullptr;
  // In a pile of one card both tests match the same card.
  if (card == pile->mTopCard || card == pile->mBottomCard) return card;
  if (!middleMessage.isEmpty()) gTable->ShowMessage(middleMessage, QString());
  return nullptr;
}

void PressEndCardOrTurnUp(StackClass* pile, int x, int y) {
  CardClass* card = EndCardAt(pile, x, y, kEndCardOnly);
  if (!card) return;
  if (card->mFace == kFaceUp)
    gTable->SelectCard(card);
  else if (card == pile->mTopCard)
    card->mFace = kFaceUp;
}

void RefuseSpaceOutsideWaste(DragStackClass& /*drag*/) { gTable->ShowMessage(kFillFromWaste, QString()); }

void PressTopCardAt(StackClass* pile, int x, int y) {
  if (!pile) return;
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && card == pile->mTopCard) gTable->SelectCard(card);
}

void PressTopCard(StackClass* pile) {
  if (pile && pile->mTopCard) gTable->SelectCard(pile->mTopCard);
}

// Takes no undo snapshot and does not test for a win; both are left to the callers.
void MoveToFoundation(GameClass& game, CardClass* card, StackClass* foundation) {
  gTable->MoveCardToStackAnimated(card, foundation, kFaceUp);
  game.mMoves->AddMove();
  game.mScore->AddCard();
}

// The reserve must not be null. With one card left in it and spaces at the second and fifth piles,
// the second gets the card and the fifth stays open.
void RefillFromReserve(std::span<StackClass* const> tableau, StackClass* reserve) {
  for (StackClass* pile : tableau)
    if (pile->IsEmpty() && !reserve->IsEmpty()) gTable->MoveCardToStackAnimated(reserve->mTopCard, pile, kFaceUp);
  gTable->FlipBuffer();
}

bool Contains(std::span<StackClass* const> piles, const StackClass* pile) {
  if (!pile) return false;
  for (const StackClass* p : piles)
    if (p == pile) return true;
  return false;
}

// An empty list counts as all empty.
bool AllEmpty(std::span<StackClass* const> piles) {
  for (const StackClass* pile : piles)
    if (!pile->IsEmpty()) return false;
  return true;
}

}  // namespace canfield

using namespace canfield;

void ReserveGameClass::MouseUp(int x, int y) {
  const PileList tableau = Tableau();
  const PileList foundations = Foundations();
  // A pile in neither list, such as the stock or the reserve, answers false and takes no drop.
  play::DropOnOverlappedPiles([&](StackClass* pile) {
    if (Contains(tableau, pile)) return MouseUpTableau(x, y, pile);
    if (Contains(foundations, pile)) return MouseUpFoundation(x, y, pile);
    return false;
  });
}

void ReserveGameClass::MouseDoubleClick(int x, int y) {
  StackClass* pile = rules::PileAt(PlayPiles(), x, y);
  play::OfferCardForAutoPlay(*this, pile ? pile->mTopCard : nullptr);
  // PlayUp does not look for a win itself, so the test is made here after the card has had its
  // chance to move.
  CheckForWin();
}

void ReserveGameClass::AutoPlay() {
  play::RunAutoPlayPasses(*this, [this] {
    std::vector<CardClass*> cards;
    // The top cards are read each time the lambda runs, because a played card uncovers another; an
    // empty pile adds a null entry.
    for (StackClass* pile : PlayPiles()) cards.push_back(pile->mTopCard);
    return cards;
  });
  Start();
  CheckForWin();
}

bool ReserveGameClass::DropOnFoundation(StackClass* pile) {
  return DropOnFoundation(pile, [this](const StackClass* foundation, const CardClass* card) {
    return FoundationTakes(foundation, card, BaseRank(Foundations().front()));
  });
}

StackClass* ReserveGameClass::BaseRankFoundationFor(const CardClass* card) const {
  const PileList foundations = Foundations();
  return BaseRankTarget(foundations, card, BaseRank(foundations.front()));
}

// The refill comes last because the card may have left a tableau pile empty. Callers may pass a
// null foundation, which moves nothing.
bool ReserveGameClass::PlayUp(CardClass* card, StackClass* foundation) {
  if (!foundation) return false;
  MoveToFoundation(*this, card, foundation);
  gTable->FlipBuffer();
  CheckForTableauSpaces();
  return true;
}

void ReserveGameClass::TurnStockCard(StackClass* stock, StackClass* waste, bool redealOnce) {
  if (!stock->IsEmpty()) {
    UndoSave();
    gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
    mMoves->AddMove();
  } else if (!redealOnce) {
    return;
  } else if (!waste->IsEmpty()) {
    if (mExtraData >= 1) {
      gTable->ShowMessage(kRedealOnce, QString());
    } else {
      UndoSave();
      gTable->RedealStackToStack(waste, stock, kFaceDown);
      ++mExtraData;
      ShowRedealUsed(stock);
    }
  }
  gTable->FlipBuffer();
  play::ShowStockCount(stock);
}

void ReserveGameClass::CheckForTableauSpaces() {
  // A game without a feeding reserve keeps its spaces open.
  if (StackClass* reserve = FeedingReserve()) RefillFromReserve(Tableau(), reserve);
}

// A reserve has to be dealt before this call, since it leaves the deck empty. The base card goes
// down before the placeholders are set, because they take their rank from it.
void ReserveGameClass::DealTableauAndStock(StackClass* stock, bool baseCard) {
  for (StackClass* pile : Tableau()) DealFaceUp(pile, 1);
  if (baseCard) {
    DealFaceUp(Foundations().front(), 1);
    SetFoundationPlaceholders();
  }
  DealRestToStock(stock);
  play::ShowStockCount(stock);
}

void ReserveGameClass::SetFoundationPlaceholders() { SetBaseRankPlaceholders(Foundations()); }

void ReserveGameClass::ShowRedealUsed(StackClass* stock) {
  // The test reads only mExtraData, so it serves right after a redeal and again when a saved game
  // is restored.
  if (mExtraData >= 1) gTable->SetStackPlaceholder(stock, PlaceholderKind::None);
}

void ReserveGameClass::DrawBeforeRefill(StackClass* pile) {
  // Without a feeding reserve no refill follows, so the extra draw is skipped.
  if (FeedingReserve()) pile->Draw();
}
