#pragma once
#include <QString>
#include <vector>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the Yukon games share: four foundations built up in suit from the Ace and a row of
// columns from which any face-up card moves with every card lying on it; an empty column
// takes a King with whatever lies on it. The games give their column rule, deal and
// layout; Russian Revolver adds a redeal button.
class YukonFamilyGame : public GameClass {
 public:
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;

  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;  // null in games of six columns

  const std::vector<StackClass*>& Foundations() const { return mFoundations; }
  const std::vector<StackClass*>& Tableaux() const { return mTableau; }

  static const QString kTableauHelpInSuit;

 protected:
  YukonFamilyGame(QString name, int columns, QString tableauHelp);

  virtual void MouseDownTableau(int x, int y, StackClass* pile);
  virtual bool MouseUpTableau(int x, int y, StackClass* pile);
  virtual bool MouseUpFoundation(int x, int y, StackClass* pile);

  // Whether `moving` (with what lies on it) may go on a column whose top card is `top`.
  virtual bool ColumnTakes(const CardClass* top, const CardClass* moving) const = 0;
  // Whether a press on a face-down top card turns it over.
  virtual bool PressTurnsTopCard() const { return true; }
  // Piles created after the columns (their order fixes the stack IDs).
  virtual void CreateOtherPiles() {}
  // Piles that must be empty, besides the columns, for the game to be won.
  virtual StackClass* OtherPileToEmpty() const { return nullptr; }

  // The columns side by side from `left` and y = 5 + 1.1 card heights; the foundations
  // at y = 5 from `left` plus the given card widths. Returns the left margin that
  // centres `blockCards` card widths on the table (never under 5).
  int LeftMargin(double blockCards) const;
  void PlaceRows(int left, const double (&foundationColumns)[4]);
  // Empties every pile of the game.
  void ClearAllPiles();

  std::vector<StackClass*> mFoundations;
  std::vector<StackClass*> mTableau;

 private:
  bool IsTableau(const StackClass* pile) const;
  bool IsFoundation(const StackClass* pile) const;
  int mColumns;
  QString mTableauHelp;
};
