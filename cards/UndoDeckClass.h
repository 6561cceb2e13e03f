#pragma once
#include <cstdint>
#include <vector>

class CardClass;

// Where one card lies, as an undo snapshot and a saved game record it.
struct UndoCardClass {
  int32_t mSuit = 0;
  int32_t mRank = 0;
  int32_t mFace = 0;
  int32_t mStackOrder = 0;
  int32_t mStackID = 0;
};

class UndoDeckClass {
 public:
  // Appends a record of the card. A card on the dragged stack (stack ID -1) is recorded
  // on the pile it was lifted from, above the cards still there.
  void AddCard(const CardClass* card);

  std::vector<UndoCardClass> mUndoDeck;
};
