#pragma once
#include <QString>
#include <vector>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the fan games share: eighteen fans of face-up cards spread sideways in four rows
// under a row of foundations, of which only the top card moves, one card at a time; the
// deal of three cards to a fan; double click, automatic play and the win test; and the
// two redeals that gather the fans, shuffle them and deal them out again. The games give
// their building rules, extra piles and layout columns through the hooks below.
class FanFamilyGame : public GameClass {
 public:
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* fan1 = nullptr;
  StackClass* fan2 = nullptr;
  StackClass* fan3 = nullptr;
  StackClass* fan4 = nullptr;
  StackClass* fan5 = nullptr;
  StackClass* fan6 = nullptr;
  StackClass* fan7 = nullptr;
  StackClass* fan8 = nullptr;
  StackClass* fan9 = nullptr;
  StackClass* fan10 = nullptr;
  StackClass* fan11 = nullptr;
  StackClass* fan12 = nullptr;
  StackClass* fan13 = nullptr;
  StackClass* fan14 = nullptr;
  StackClass* fan15 = nullptr;
  StackClass* fan16 = nullptr;
  StackClass* fan17 = nullptr;
  StackClass* fan18 = nullptr;

  const std::vector<StackClass*>& Fans() const { return mFans; }
  const std::vector<StackClass*>& Foundations() const { return mFoundations; }

  static constexpr int kFanCount = 18;
  static constexpr int kRedeals = 2;
  static const QString kFoundationHelpInSuit;
  static const QString kRedealHelp;
  static const QString kRedealLimitMessage;

 protected:
  struct Piles {
    int foundations = 4;
    QString foundationHelp;
    QString fanHelp;
    PlaceholderKind fanPlaceholder = PlaceholderKind::None;  // 18: an empty fan has no picture and no area
    std::vector<double> foundationColumns;  // card widths from the left margin
    double stockColumn = 0;
    double redealColumn = 0;
  };
  FanFamilyGame(QString name, Piles piles);

  virtual void MouseDownFan(int x, int y, StackClass* pile);
  virtual void MouseDownRedeal(int x, int y, StackClass* pile);
  virtual bool MouseUpFan(int x, int y, StackClass* pile);
  virtual bool MouseUpFoundation(int x, int y, StackClass* pile);

  // Piles created after the fans (their order fixes the stack IDs); they set mStock and
  // mRedealPile where the game has them.
  virtual void CreateOtherPiles() {}
  // Whether `moving` may go on a fan whose top card is `top` (null: the fan is empty).
  virtual bool FanTakes(const CardClass* top, const CardClass* moving) const = 0;
  // Whether `card` goes on a foundation whose top card is `top` (never null).
  virtual bool FoundationTakes(const CardClass* top, const CardClass* card) const = 0;
  // Runs after every move that may have emptied a fan.
  virtual void AfterFanMove() {}
  // Deals the shuffled cards of mStock back onto the fans.
  virtual void DealRedeal() {}

  // Forgets every pile's cards (the deck has just been shuffled).
  void ClearAllPiles();
  StackClass* FirstEmptyFoundation() const;

  std::vector<StackClass*> mFoundations;
  std::vector<StackClass*> mFans;
  StackClass* mStock = nullptr;       // where a redeal gathers the fans
  StackClass* mRedealPile = nullptr;  // pressed to redeal; null in games without redeals

 private:
  bool IsFan(const StackClass* pile) const;
  bool IsFoundation(const StackClass* pile) const;
  StackClass* FoundationFor(const CardClass* card) const;
  Piles mPiles;
};
