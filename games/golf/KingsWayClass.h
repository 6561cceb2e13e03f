#pragma once
#include <array>

#include "games/golf/GolfFamily.h"

// King’s Way: two decks; eight columns on their Kings are played onto one waste pile one
// rank above or below in the other colour. Aces on the waste pile can be put aside into
// a reserve and brought back onto a Two; the one redeal returns as many of the lowest
// waste cards to the stock as there are Aces in reserve, and the others leave play.
class KingsWayClass : public GolfFamilyGame {
 public:
  KingsWayClass() : GolfFamilyGame(QStringLiteral("King’s Way")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void CheckForWin() override;
  void Initialize() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return 1 - mExtraData; }

  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;
  StackClass* tableau8 = nullptr;
  StackClass* reserve1 = nullptr;
  StackClass* reserve2 = nullptr;
  StackClass* reserve3 = nullptr;
  StackClass* reserve4 = nullptr;
  StackClass* reserve5 = nullptr;
  StackClass* reserve6 = nullptr;
  StackClass* reserve7 = nullptr;
  StackClass* reserve8 = nullptr;
  // The waste cards the redeal leaves out of play, off the table.
  StackClass* invisibleHolder = nullptr;

 protected:
  void MouseDownTableau(int x, int y, StackClass* pile);
  void MouseDownStock(int x, int y, StackClass* pile);
  void MouseDownReserve(int x, int y, StackClass* pile);
  void MouseDownWastepile(int x, int y, StackClass* pile);

 private:
  std::array<StackClass*, 8> Tableau() const {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  std::array<StackClass*, 8> Reserves() const {
    return {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, reserve8};
  }
  void Redeal();
};
