#pragma once
#include <QString>
#include <array>
#include <span>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What the games of the Klondike family share: the piles, the layout of seven columns
// under a top row, the deal of 1 to 7 cards per tableau pile, and the ways a press, a
// drop or an automatic move lands. KlondikeGameClass below plays them on its piles.
namespace klondike {

using FoundationPiles = std::array<StackClass*, 4>;
using TableauPiles = std::array<StackClass*, 7>;

inline const QString kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit.");
inline const QString kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");

// --- Piles, created through the table in the caller's order.
// A foundation: the Ace picture when empty, the full-stack marker at 13 cards.
StackClass* CreateFoundation();
// A tableau pile fanned downward, turning up a face-down card left on top.
StackClass* CreateTableau(PlaceholderKind placeholderKind, const QString& helpText);
StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText);

// --- Layout.
// The left edge of seven card columns centred on the table, never left of 5 pixels.
int LeftMargin();
// Foundations over columns 1 to 4, the stock over column 7 and the waste pile over
// `wasteColumn` (counted from 0, may be fractional), all at y = 5; the tableau a tenth
// of a card height below the top row.
void PlacePiles(const FoundationPiles& foundations, const TableauPiles& tableau, StackClass* stock,
                StackClass* wastepile, double wasteColumn);

// --- Deal.
// Empties the piles, deals 1 to 7 cards onto the tableau piles one pile after another
// (the last card of each face up, or every card with `everyCardFaceUp`) and puts the rest
// of the deck face down on the stock, the last card drawn on top.
void Deal(std::span<StackClass* const> piles, const TableauPiles& tableau, StackClass* stock, bool everyCardFaceUp);

// --- Presses.
// Selects the end card alone or the whole face-up run; a press between them is refused
// with a message.
void PressTableauEndOrRun(StackClass* pile, int x, int y);
// Selects a card with a run in its own suit above it (or the top card alone).
void PressTableauRunInSuit(StackClass* pile, int x, int y);
// Selects any face-up card of the pile for dragging with the cards above it; a
// face-down top card is turned up instead (no move, no undo step: the release redraws).
void PressTableauAnyFaceUp(StackClass* pile, int x, int y);
// Selects the pile's top card, if any.
void PressTopCard(StackClass* pile);
// One card from the stock face up onto the waste pile, as one move; false when the stock is empty.
bool DealOneCard(GameClass& game, StackClass* stock, StackClass* wastepile);

// --- Drops.
// A King (or a run headed by one) on an empty pile, otherwise one rank lower in the other colour.
bool DownAlternateKingOnEmpty(const CardClass* top, const CardClass* moving);
// Cards dropped on a tableau pile: refused on the pile they came from and wherever
// `fits(top, moving)` fails (top is null for an empty pile). Taken as one move; a card
// taken off a foundation gives its points back.
bool DropOnTableau(GameClass& game, StackClass* pile, const FoundationPiles& foundations,
                   bool (*fits)(const CardClass* top, const CardClass* moving));
// One card dropped on a foundation built up in suit from the Ace. A card put back on the
// foundation it came from costs nothing; one moved between foundations counts as a move
// but does not score. Tests for the win unless the foundation was empty.
bool DropOnFoundation(GameClass& game, StackClass* pile, const FoundationPiles& foundations);

// --- Automatic moves.
// The top cards of the tableau piles, left to right, then `last`: what automatic play offers.
std::array<CardClass*, 8> AutoPlayCandidates(const TableauPiles& tableau, CardClass* last);
// The animated move of a card onto a foundation, counted and scored.
void PlayToFoundation(GameClass& game, CardClass* card, StackClass* foundation);

}  // namespace klondike

// The games of the Klondike family. Each game gives its rules and, where its stock or
// waste pile differ, overrides the hooks; the piles, presses, drops, double clicks,
// automatic play and the win test are these.
class KlondikeGameClass : public GameClass {
 public:
  void Initialize() override;
  void SetStackPositions() override;
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void AutoPlay() override;
  void CheckForWin() override;
  void SetDataAfterRestore() override;

  // Created in this order, which fixes their stack IDs (0 to 12) in saved games.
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
  StackClass* tableau7 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;

  klondike::FoundationPiles Foundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  klondike::TableauPiles Tableaux() const {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7};
  }

 protected:
  struct Rules {
    PlaceholderKind tableauPlaceholder = PlaceholderKind::King;
    QString tableauHelp;
    // What a press on a tableau pile lifts.
    void (*pressTableau)(StackClass* pile, int x, int y) = nullptr;
    // Whether cards fit on a tableau pile's top card (null for an empty pile).
    bool (*fits)(const CardClass* top, const CardClass* moving) = nullptr;
    PlaceholderKind stockPlaceholder = PlaceholderKind::None;
    QString stockHelp;
    // An empty stock takes the waste pile back, as often as the player likes.
    bool redeals = false;
    // A foundation's top card may be lifted back into play.
    bool foundationTopsPlay = false;
    bool everyCardFaceUp = false;
    // The waste pile's column in the top row, counted from 0.
    double wasteColumn = 5;
  };

  KlondikeGameClass(const QString& name, Rules rules);

  // Piles a game adds after the waste pile, before the layout is placed.
  virtual void CreateMorePiles() {}
  // One card to the waste pile; on an empty stock, the redeal the rules allow (no move
  // counted, no score).
  virtual void PressStock();
  // A press on none of the other piles: the waste pile's top card.
  virtual void PressWaste(int x, int y);
  // The pile whose top card the stock's deals offer to play.
  virtual StackClass* WasteInPlay() const { return wastepile; }
  // Just before a card flies to its foundation.
  virtual void BeforeFlightHome(CardClass* /*card*/) {}

 private:
  Rules mRules;
};
