#pragma once
#include <QString>
#include <span>
#include <vector>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the golf games share: piles cleared by playing their end cards one at a time onto
// a building pile (a golf hole, a waste pile, the black hole), a card at a time on the
// press of the mouse, and piles that deal their top card onto it whatever its rank.
namespace golf {

// --- Piles, created through the table in the caller's order.
StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText);
// A column that fans straight down (face-up offset 0.26 of the card height).
StackClass* CreateColumn(const QString& helpText, double faceDownOffset, bool autoFlip);

// --- Layout: a block `widthInCards` card widths wide, centred, never left of 5 pixels;
// piles `column` card widths right of its left edge and `row` card heights below the top
// margin of 5 pixels.
int LeftMargin(double widthInCards);
void Place(StackClass* pile, int left, double column, double row);

// --- Deal.
void ClearPiles(std::span<StackClass* const> piles);
// `count` cards from the deck onto the pile, each turned face up once it lies there.
void DealFaceUp(StackClass* pile, int count);
// `count` cards from the deck onto the pile as drawn, face down.
void DealFaceDown(StackClass* pile, int count);
// Every card left in the deck onto the pile, face down, the last one drawn on top.
void DealRest(StackClass* pile);
// The card of that rank and suit, taken out of the deck and laid face up on the pile.
void DealNamedCard(StackClass* pile, int rank, int suit);

// --- Rules. `top` is the card on the building pile; false when either card is missing.
// One rank above or below, King and Ace neighbours.
bool IsNeighbour(const CardClass* top, const CardClass* card);
// One rank above or below, Aces low and Kings high.
bool IsNeighbourNoWrap(const CardClass* top, const CardClass* card);

// The pile's top card when it lies under the point; null for a covered card or none.
CardClass* EndCardAt(const StackClass* pile, int x, int y);
bool Contains(std::span<StackClass* const> piles, const StackClass* pile);

}  // namespace golf

// The base of the golf games. Nothing is ever played automatically: automatic play only
// starts the clock and tests for the win.
class GolfFamilyGame : public GameClass {
 public:
  void AutoPlay() override;
  virtual void Cheat(int x, int y);

 protected:
  using GameClass::GameClass;

  // The card goes face up onto the building pile as one scored move; then the win test.
  void PlayCard(CardClass* card, StackClass* target);
  // The pile's top card goes face up onto `to` as one move that scores nothing; false
  // (and nothing happens) when the pile is empty.
  bool DealTopCard(StackClass* from, StackClass* to);
};

// Games whose columns of face-up cards are played onto one or more holes by rank, with
// piles beside them that deal onto a hole (a stock or mulligans). The columns are the
// game's fairway; the game is won when it is empty, unless the game says otherwise.
class FairwayGame : public GolfFamilyGame {
 public:
  void MouseDown(int x, int y) override;
  void CheckForWin() override;

  const std::vector<StackClass*>& Fairway() const { return mFairway; }

 protected:
  using GolfFamilyGame::GolfFamilyGame;

  // Whether the game is won (by default: the fairway is empty).
  virtual bool IsCleared() const;
  // A press on a fairway pile: the card pressed, when the game plays it.
  virtual CardClass* PressedCard(const StackClass* pile, int x, int y) const;
  // Whether the card may go onto the hole (by default one rank either side, wrapping).
  virtual bool FitsHole(const CardClass* card, const StackClass* hole) const;
  virtual void MouseDownTableau(int x, int y, StackClass* pile);
  // A press on one of mDealers; deals its top card onto its hole.
  virtual void MouseDownDealer(int x, int y, StackClass* pile);
  // The hole a dealer deals onto: the hole of the same place in mHoles, else the first.
  StackClass* HoleFor(const StackClass* dealer) const;

  // Filled by the game's Initialize, in the order the game tests them.
  std::vector<StackClass*> mFairway;
  std::vector<StackClass*> mHoles;    // the first that takes a card gets it
  std::vector<StackClass*> mDealers;  // tested after the fairway
};

// Golf, Mini Golf and Provisional: seven columns of five face-up cards over a stock and
// a golf hole; the stock turns one card onto the hole whatever its rank, never redealt.
class GolfCourseGame : public FairwayGame {
 public:
  void InitialDeal() override;
  void Initialize() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;

 protected:
  GolfCourseGame(QString name, QString columnHelp);

  void MouseDownDealer(int x, int y, StackClass* pile) override;
  // Piles the game adds after the hole: created, then placed in the second row.
  virtual void CreateMorePiles() {}
  virtual void PlaceMorePiles(int /*left*/, double /*row*/) {}

 private:
  QString mColumnHelp;
};
