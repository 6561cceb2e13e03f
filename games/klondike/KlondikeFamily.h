#pragma once
#include <QString>
#include <array>
#include <span>

class CardClass;
class GameClass;
class StackClass;

// What the games of the Klondike family share: the piles, the layout of seven columns
// under a top row, the deal of 1 to 7 cards per tableau pile, and the ways a drop or an
// automatic move lands. Each game still derives straight from GameClass and keeps its
// piles in fields of its own; these helpers work on the piles it passes in.
namespace klondike {

using FoundationPiles = std::array<StackClass*, 4>;
using TableauPiles = std::array<StackClass*, 7>;

inline const QString kFoundationHelp = QStringLiteral("Foundation: Builds upward in suit.");
inline const QString kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");

// --- Piles, created through the table in the caller's order.
// A foundation: the Ace picture when empty, the full-stack marker at 13 cards.
StackClass* CreateFoundation();
// A tableau pile fanned downward, turning up a face-down card left on top.
StackClass* CreateTableau(int placeholderKind, const QString& helpText);
StackClass* CreatePile(int placeholderKind, const QString& helpText);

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
// Selects any face-up card of the pile for dragging with the cards above it; a
// face-down top card is turned up instead (no move, no undo step: the release redraws).
void PressTableauAnyFaceUp(StackClass* pile, int x, int y);
// Selects the pile's top card, if any.
void PressTopCard(StackClass* pile);
// One card from the stock face up onto the waste pile, as one move; false when the stock is empty.
bool DealOneCard(GameClass& game, StackClass* stock, StackClass* wastepile);

// --- Drops.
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
// CheckCardForAutoPlay of the family: a face-up top card goes to its foundation.
bool SendToFoundation(GameClass& game, const FoundationPiles& foundations, CardClass* card);
// The animated move of a card onto a foundation, counted and scored.
void PlayToFoundation(GameClass& game, CardClass* card, StackClass* foundation);

}  // namespace klondike
