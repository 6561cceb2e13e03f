#include "cards/UndoDeckClass.h"

#include "cards/CardClass.h"
#include "cards/CardTableContext.h"
#include "cards/DragStackClass.h"

void UndoDeckClass::AddCard(const CardClass* card) {
  if (!card) return;
  UndoCardClass rec;
  rec.mSuit = card->mSuit;
  rec.mRank = card->mRank;
  rec.mFace = card->mFace;
  rec.mStackID = card->mStackID;
  rec.mStackOrder = card->mStackOrder;
  if (card->mStackID == -1) {
    // A dragged card goes back on its origin, above the cards still lying there.
    DragStackClass* drag = gCardTable ? gCardTable->GetDragStack() : nullptr;
    if (drag && drag->mStackFrom) {
      rec.mStackID = drag->mStackFrom->mStackID;
      rec.mStackOrder = drag->mStackFrom->GetNumCards(kAllFaces) + card->mStackOrder;
    }
  }
  mUndoDeck.push_back(rec);
}
