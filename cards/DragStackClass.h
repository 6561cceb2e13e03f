#pragma once
#include "cards/StackClass.h"
#include "platform/Picture.h"

// The run the player is moving: fanned downward by 0.26 of the card height, never
// squeezed, with the background saved under it. Stack ID -1, placeholder kind 18 (set by
// the table). Letting it go draws nothing: call RestoreBuffer first.
class DragStackClass : public StackClass {
 public:
  DragStackClass();
  ~DragStackClass() override;

  // Records the card's pile as mStackFrom, takes the card and those above it, and lays
  // them out at full offsets from (mPosX, mPosY).
  void AddCard(CardClass* card) override;
  // Restore the old background, save the new one, draw the run.
  void Draw() override;
  void SetPosition(int x, int y);
  void SetPositionFromGrabPosition(int x, int y);
  // A save-under buffer the size of the laid-out run.
  void CreateBuffer();
  void SetBuffer();
  void RestoreBuffer();
  // Flies the run back (no flight when it lies where it was lifted) and puts it on
  // mStackFrom. Nothing when there is no origin.
  void ReturnToStack();

  StackClass* mStackFrom = nullptr;  // cleared if that pile goes away
  PicturePtr mBuffer;
  int32_t mBufferPosX = 0;
  int32_t mBufferPosY = 0;
  int32_t mGrabPosX = 0;
  int32_t mGrabPosY = 0;

 protected:
  void ForgetStack(StackClass* gone) override;
};
