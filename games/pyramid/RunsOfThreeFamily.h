#pragma once
#include <QString>
#include <vector>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What Triple Alliance and Triplets share: every card dealt face up to eighteen tableau
// piles in two rows; a press plays a pile's end card onto the builder when it is one rank
// below the builder's top card (any suit, King below Ace), and each run of three goes to
// the discard pile at once. The games differ only in the values of their setup.
class RunsOfThreeGame : public GameClass {
 public:
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  // Nothing is played automatically; only the clock starts.
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  virtual void Cheat(int x, int y);

  // Tableau pile n, 1 to 18.
  StackClass* Tableau(int n) const;
  const std::vector<StackClass*>& Tableaux() const { return mTableau; }

  // Created after the tableau piles in this order, which fixes their stack IDs.
  StackClass* discard = nullptr;
  StackClass* builder = nullptr;

  static constexpr int kTableauPiles = 18;

 protected:
  struct Setup {
    int dealtToFirstSixteen;
    int dealtToLastTwo;
    double secondRow;  // top edge of the second row, in card heights below the margin of 5
    int winningDiscards;
  };
  RunsOfThreeGame(QString name, Setup setup);

  virtual void MouseDownStack(int x, int y, StackClass* pile);
  virtual bool IsCardPlayableOnBuilder(CardClass* card);
  virtual void CheckForBuilderDiscard();

 private:
  Setup mSetup;
  std::vector<StackClass*> mTableau;
};
