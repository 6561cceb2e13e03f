#pragma once
#include <vector>

#include "games/golf/GolfGame.h"

// Games whose columns of face-up cards (the fairway) are played onto one or more golf
// holes by rank. Mulligans (reserves) deal their top card onto a hole whatever its rank;
// a cell parks an end card that fits no hole. Won when the fairway and cells are empty.
class FairwayGame : public GolfGame {
 public:
  // In creation order, which is the order a press tries them in.
  const std::vector<StackClass*>& Holes() const { return PilesOf(PileRole::Waste); }

 protected:
  FairwayGame(QString name, rules::Build hole = golf::kUpOrDownAnySuitCircular);

  // A row of `count` fairway columns: face-up cards fanned down.
  static PileRow Fairway(int count, QString help);
  // `count` golf holes building by the game's rule.
  PileRow GolfHoles(int count) const;
  static const QString kMulliganHelp;

  // A press on a column or cell plays its end card onto the first hole that takes it,
  // else into the first cell that takes it; a press on a mulligan deals.
  void Press(StackClass* pile, int x, int y) override;
  // The card a press on a column or cell plays: the end card, when it is the one pressed.
  virtual CardClass* PressedCard(StackClass* pile, int x, int y) const;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;

  const rules::Build mHole;

 private:
  // The hole a mulligan deals onto: the hole of its own place, else the first.
  StackClass* HoleFor(const StackClass* mulligan) const;
};
