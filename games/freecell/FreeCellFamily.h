#pragma once
#include <QString>
#include <span>

class StackClass;

// Piles, layout and deal steps that the free-cell games share. Each game still derives
// from GameClass and keeps its piles in fields of its own; these work on what it passes.
namespace freecells {

inline const QString kFoundationUpHelp = QStringLiteral("Foundation: Builds upward in suit.");
inline const QString kReserveHelp = QStringLiteral("Reserve: Can hold 1 card.");

// A pile made through the table: its empty picture, help text and full count.
StackClass* CreatePile(int placeholderKind, const QString& helpText, int fullCount = 0);
// A column fanned downward (0.26 of a card over a face-up card, 0.07 over a face-down
// one) that turns up a face-down card left on top.
StackClass* CreateColumn(int placeholderKind, const QString& helpText);

// Half the width the table has beyond `columns` card widths, never below `floor`.
int LeftMargin(int columns, int floor);

// Free Cell's table: foundations and cells in a row nine cards wide with a gap of one
// card between them; the columns a tenth of a card lower, shifted half a card right.
void PlaceCellsOverColumns(std::span<StackClass* const> foundations, std::span<StackClass* const> reserves,
                           std::span<StackClass* const> tableaus);

// Forgets every card of these piles (the deck's shuffle has already let them go).
void EmptyPiles(std::span<StackClass* const> piles);
// Draws `count` cards onto the pile, turning each face up once it lies there.
void DealFaceUp(StackClass* pile, int count);

}  // namespace freecells
