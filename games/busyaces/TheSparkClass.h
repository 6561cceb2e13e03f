#pragma once
#include <vector>

#include "games/busyaces/BusyAcesGame.h"

// The Spark: eight foundations begun by Kings build down in suit; twelve tableau piles of
// one card build up in suit, and only a waste card may fill an empty one. The stock deals
// three cards at a time, alternately, to two waste heaps: a fan over each waste pile holds
// the latest deal, and only its top card plays (the waste pile's top card once the fan is
// empty). mExtraData is the heap the next deal goes to: 1 the first, any other the second.
class TheSparkClass : public BusyAcesGame {
 public:
  TheSparkClass();

  void InitialDeal() override;
  void SetStackPositions() override;

  StackClass* WastePile(int heap) const { return heap == 0 ? Waste() : Group(mSecondWaste).front(); }
  StackClass* Fan(int heap) const { return Group(mFans)[static_cast<size_t>(heap)]; }

 protected:
  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  std::vector<StackClass*> PlayPiles() const override;
  void BeforeFlightHome(CardClass* card) override;

 private:
  int mSecondWaste = 0;
  int mFans = 0;
};
