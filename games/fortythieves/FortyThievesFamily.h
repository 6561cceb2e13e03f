#pragma once
#include <QString>
#include <array>
#include <vector>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the two-deck Forty Thieves games share: eight foundations built up in suit from
// the Ace, a row of tableau columns under them, a stock that deals to a waste pile and
// never redeals, and the ways cards are pressed, dropped, double-clicked and played
// automatically. The games differ in their columns, deal, lift and build rules, which
// they give through the setup and the hooks below.
class FortyThievesFamilyGame : public GameClass {
 public:
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  virtual void Cheat(int x, int y);

  // Created in the order foundation1..8, tableau1..N, stock, wastepile, which fixes the
  // stack IDs saved games record. Games with eight columns leave tableau9/10 null.
  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* foundation5 = nullptr;
  StackClass* foundation6 = nullptr;
  StackClass* foundation7 = nullptr;
  StackClass* foundation8 = nullptr;
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* tableau8 = nullptr;
  StackClass* tableau9 = nullptr;
  StackClass* tableau10 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;

  std::array<StackClass*, 8> Foundations() const {
    return {foundation1, foundation2, foundation3, foundation4, foundation5, foundation6, foundation7, foundation8};
  }
  // The columns in play, left to right.
  std::vector<StackClass*> Tableaux() const;

  static const QString kFoundationHelp;
  static const QString kStockHelp;
  static const QString kWasteHelp;

 protected:
  struct Setup {
    int columns = 10;
    QString tableauHelp;
    double tableauFaceDownY = 0.0;
    bool tableauAutoFlip = true;
    bool fanWaste = false;
    QString stockHelp = kStockHelp;
    // The deal: cards per column, the lowest `dealtFaceDown` of them left face down.
    int dealt = 4;
    int dealtFaceDown = 0;
  };
  FortyThievesFamilyGame(QString name, Setup setup);

  bool CheckCardForAutoPlay(CardClass* card) override;

  virtual void MouseDownTableau(int x, int y, StackClass* pile);
  virtual void MouseDownStock(int x, int y, StackClass* pile);
  virtual void MouseDownWastepile(int x, int y, StackClass* pile);
  // Only a game whose foundation cards may be taken back does anything here.
  virtual void MouseDownFoundation(int x, int y, StackClass* pile);
  virtual bool MouseUpTableau(int x, int y, StackClass* pile);
  virtual bool MouseUpFoundation(int x, int y, StackClass* pile);

  // Whether a press on this card of a column lifts it with the cards lying on it.
  virtual bool CanLift(const StackClass* pile, const CardClass* card) const;
  // Whether the column takes `moving` (with any cards lying on it) as its new top.
  virtual bool ColumnTakes(const StackClass* pile, const CardClass* moving) const = 0;

  // Empties every pile; a deal starts from here.
  void ClearPiles();
  // Every card left in the deck face down onto the stock, the last drawn on top.
  void DealRestToStock();
  void ShowStockCount();
  bool IsFoundation(const StackClass* pile) const;

 private:
  Setup mSetup;
};
