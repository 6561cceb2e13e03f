#include "games/freecell/FreeCellFamily.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"

namespace freecells {

StackClass* CreatePile(int placeholderKind, const QString& helpText, int fullCount) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mHelpText = helpText;
  pile->mFullNumCards = fullCount;
  return pile;
}

StackClass* CreateColumn(int placeholderKind, const QString& helpText) {
  StackClass* pile = gTable->CreateStack(placeholderKind);
  pile->mFaceUpDisplaceY = 0.26;
  pile->mFaceDownDisplaceY = 0.07;
  pile->mHelpText = helpText;
  pile->mAutoFlip = true;
  return pile;
}

int LeftMargin(int columns, int floor) {
  const int left = Px((gTable->Width() - columns * gTable->GetCardWidth()) / 2.0);
  return left < floor ? floor : left;
}

void PlaceCellsOverColumns(std::span<StackClass* const> foundations, std::span<StackClass* const> reserves,
                           std::span<StackClass* const> tableaus) {
  const int cw = gTable->GetCardWidth();
  const int ch = gTable->GetCardHeight();
  const int left = LeftMargin(9, 5);
  const int top = 5;
  for (size_t k = 0; k < foundations.size(); ++k) {
    foundations[k]->mPosX = left + static_cast<int>(k) * cw;
    foundations[k]->mPosY = top;
  }
  for (size_t k = 0; k < reserves.size(); ++k) {
    reserves[k]->mPosX = left + static_cast<int>(k + 5) * cw;
    reserves[k]->mPosY = top;
  }
  for (size_t k = 0; k < tableaus.size(); ++k) {
    tableaus[k]->mPosX = Px(left + (static_cast<double>(k) + 0.5) * cw);
    tableaus[k]->mPosY = Px(top + 1.1 * ch);
  }
}

void EmptyPiles(std::span<StackClass* const> piles) {
  for (StackClass* p : piles) {
    p->mBottomCard = nullptr;
    p->mTopCard = nullptr;
  }
}

void DealFaceUp(StackClass* pile, int count) {
  for (int i = 0; i < count; ++i) {
    CardClass* card = gTable->mDeck->DrawCard();
    pile->AddCard(card);
    if (card) card->mFace = kFaceUp;
  }
}

}  // namespace freecells
