#pragma once
#include <array>

#include "games/golf/GolfFamily.h"

// Striptease: four tableau piles on their Queens, each with one face-down card under
// eleven face-up ones; end cards are dragged onto four waste piles that build up or down
// by one rank whatever the suit (King next to Ace and, the Queens being out of play, to
// Jack). When every pile is down to its face-down card, the four turn up together.
class StripteaseClass : public GolfFamilyGame {
 public:
  StripteaseClass() : GolfFamilyGame(QStringLiteral("Striptease")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;

  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* waste2 = nullptr;
  StackClass* waste1 = nullptr;
  StackClass* waste4 = nullptr;
  StackClass* waste3 = nullptr;

 protected:
  bool CheckCardForAutoPlay(CardClass* card) override;
  void MouseDownTableau(int x, int y, StackClass* pile);
  bool MouseUpWaste(int x, int y, StackClass* pile);

 private:
  std::array<StackClass*, 4> Tableau() const { return {tableau1, tableau2, tableau3, tableau4}; }
  std::array<StackClass*, 4> Wastes() const { return {waste1, waste2, waste3, waste4}; }
  static bool IsCardPlayableOnWaste(const CardClass* card, const StackClass* pile);
  void CheckForStrip();
};
