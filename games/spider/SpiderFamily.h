#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the spider games share: tableau piles that fan down and turn their new top card
// up, a stock that deals one card onto every tableau pile, and a waste pile that takes
// only complete King-to-Ace runs of one suit. The games differ in their piles, deal,
// layout and lift rule, which they give through the hooks below; each names its piles
// in fields of its own (tableau1 ...), bound in its Initialize.
class SpiderFamilyGame : public GameClass {
 public:
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  // Nothing is ever played automatically; only the clock starts.
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetDataAfterRestore() override;
  virtual void Cheat(int x, int y);

  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;

  // The tableau piles left to right, and the holder of the cards set aside (null in
  // games that play with every card of their deck).
  const std::vector<StackClass*>& Tableaux() const { return mTableau; }
  StackClass* Holder() const { return mHolder; }

  static const QString kTableauHelp;
  static const QString kTableauHelpOneSuit;
  static const QString kStockHelp;
  static const QString kWasteHelp;
  static const QString kWasteHelpAnySuit;
  static const QString kEmptyTableauMessage;

 protected:
  struct Piles {
    int tableauCount = 10;
    QString tableauHelp = kTableauHelp;
    QString wasteHelp = kWasteHelp;
    bool holder = false;
  };
  SpiderFamilyGame(QString name, Piles piles);

  // Created in this order, which fixes the stack IDs that saved games record: the
  // tableau piles, the stock, the waste pile, then the holder.
  std::vector<StackClass*> mTableau;
  StackClass* mHolder = nullptr;

  virtual void MouseDownTableau(int x, int y, StackClass* pile);
  virtual void MouseDownStock(int x, int y, StackClass* pile);
  virtual bool MouseUpTableau(int x, int y, StackClass* pile);
  virtual bool MouseUpWastepile(int x, int y, StackClass* pile);

  // Whether the face-up card and the cards lying on it may be lifted together.
  virtual bool IsLiftableRun(const CardClass* card) const;
  // How many cards the deal lays on tableau pile `index` (0 = leftmost).
  virtual int DealCount(int index) const = 0;

  // Points the game's own pile fields at the tableau piles, left to right.
  void BindTableau(std::initializer_list<StackClass**> fields);
  void ClearPiles();
  // The deal proper: tableau piles one after another, each top card turned up, the
  // rest face down on the stock; then the stock count.
  void DealTableauAndStock();
  // Takes `copies` of every card of each suit, Ace to King, out of the deck onto the
  // holder, so the deal sees only the suits in play.
  void SetAside(std::initializer_list<int> suits, int copies);
  // A row of tableau piles centred in a block `blockCards` card widths wide, the stock
  // `stockColumn` card widths from its left edge, the waste pile `wasteDrop` card heights
  // below the stock; the holder off the table.
  void PlaceRow(double blockCards, double stockColumn, double wasteDrop);
  void ShowStockCount();

 private:
  bool IsTableau(const StackClass* pile) const;
  Piles mPiles;
};
