#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "games/common/PatienceGame.h"

// Royal Parade and Virginia Reel: two packs, twenty-four foundations in three rows that
// build up in suit by threes from the bases 2, 3 and 4 (2-5-8-J, 3-6-9-Q, 4-7-10-K), one
// dealt card on each of them and on each of eight reserves, and a stock that deals one
// card to every reserve. A base card dealt into another row swaps places with that row's
// base in one move; Aces go to a discard pile. The game is won once the stock and the
// reserves are empty.
class RoyalParadeGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;

  // The eight foundations of the row whose base is 2, 3 or 4, by column.
  std::array<StackClass*, 8> Row(int base) const;
  // The base of the foundation row the pile belongs to; 0 for any other pile.
  int RowOf(const StackClass* pile) const;
  StackClass* Discard() const { return Group(mDiscardGroup).front(); }

  static const QString kFillSpacesFirst;
  static const QString kFillSpacesFirstWhy;

 protected:
  struct Setup {
    QString stockHelp;
    bool givenBases = false;      // the 2 of spades, 3 of diamonds and 4 of clubs head the rows
    bool dealsOnFullRows = false;  // the stock deals only while no foundation is empty
  };
  RoyalParadeGame(QString name, Setup setup);

  // The top card of a foundation or a reserve lifts, alone.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  // A foundation takes its row's base when empty, then the next card of its suit three
  // ranks up, as long as its bottom card is that base; the discard pile takes Aces.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A card put back on its own foundation is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Foundation); }
  // Where two piles of a row meet, the press goes to the right-hand one unless it is empty.
  StackClass* PileAt(int x, int y) const override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void ScoreMove(const StackClass* from, const StackClass* to) override;
  // Every foundation and reserve under the point, left to right.
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  std::vector<StackClass*> AutoPlayPiles() const override { return Reserves(); }
  // An Ace to the discard pile; any other card to the last foundation that takes it.
  StackClass* FoundationFor(const CardClass* card) const override;
  bool IsWon() const override;

  // Whether the dragged card and the target's top card are the bases of each other's
  // rows, both lying on foundations of different rows.
  bool IsFoundationExchange(const CardClass* card, const StackClass* from, const StackClass* target) const;

 private:
  void Exchange(StackClass* target);

  Setup mSetup;
  int mDiscardGroup = 0;
  // Whether the drop being made scores; empty while no drop is made.
  std::optional<bool> mDropScores;
};
