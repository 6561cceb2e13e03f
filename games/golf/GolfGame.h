#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The golf games' usual build: one rank either way whatever the suit, King and Ace
// neighbours.
namespace golf {

using rules::UpOrDownAnySuitCircular;
inline constexpr const char* kUpOrDownAnySuitWords = rules::kUpOrDownAnySuit.words;
inline constexpr rules::Build kUpOrDownAnySuitCircular = rules::kUpOrDownAnySuitCircular;

}  // namespace golf

// The base of the golf games: cards are played one at a time, mostly by a press, onto a
// pile that builds by rank (a golf hole, a waste pile, the black hole, a foundation);
// each card played there scores. Nothing is ever played automatically.
class GolfGame : public PatienceGame {
 public:
 protected:
  // `footRank`: each column is dealt on a card of this rank (every one of them in the
  // deck), which never moves; 0 for none.
  explicit GolfGame(QString name, int footRank = 0);

  // Where the waste pile and the stock meet, a press goes to the waste pile.
  StackClass* PileAt(int x, int y) const override;
  // Nothing goes home by itself: automatic play only starts the clock and tests for the
  // win, and a double click is only its two presses.
  std::vector<StackClass*> PlayPiles() const override { return {}; }
  std::vector<StackClass*> AutoPlayPiles() const override { return {}; }
  // A card of the foot rank never lifts.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  // Every column down to its foot card (or empty), and every cell empty.
  bool IsWon() const override;

  // The card goes face up onto `to` as one move that scores nothing.
  void MoveCard(CardClass* card, StackClass* to);
  // The card goes face up onto the pile it builds on: one move that scores; then the win test.
  void PlayCard(CardClass* card, StackClass* to);
  // Each column on a card of the foot rank named out of the deck (spades, hearts, clubs,
  // diamonds in turn), then one card face down and `faceUp` face up.
  void DealOnFeet(int faceUp);

 private:
  int mFootRank;
};
