#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

// The saved-game block: a big-endian byte sequence with no header.
//   score, elapsed seconds, moves (Int32), won, used undo (byte), extra data, N (Int32),
//   N card records, U (Int32), U undo records.
// A card record is five Int32: face, rank, stack ID, stack order, suit. An undo record is
// N card records, then score, extra data and moves.
struct SavedCardRecord {
  int32_t face = 0;
  int32_t rank = 0;
  int32_t stackID = 0;
  int32_t stackOrder = 0;
  int32_t suit = 0;
  bool operator==(const SavedCardRecord&) const = default;
};

struct SavedUndoRecord {
  std::vector<SavedCardRecord> cards;
  int32_t score = 0;
  int32_t extraData = 0;
  int32_t moves = 0;
  bool operator==(const SavedUndoRecord&) const = default;
};

struct SavedGameBlock {
  int32_t score = 0;
  int32_t elapsedSeconds = 0;
  int32_t moves = 0;
  bool won = false;
  bool usedUndo = false;
  int32_t extraData = 0;
  std::vector<SavedCardRecord> cards;
  std::vector<SavedUndoRecord> undo;
  bool operator==(const SavedGameBlock&) const = default;
};

QByteArray EncodeSavedGame(const SavedGameBlock& block);

// The game in play is kept in pieces: its position (a block whose undo list is empty) and
// each undo record's bytes as the block holds them. Join makes the block again, with the
// clock given.
QByteArray EncodeUndoRecord(const SavedUndoRecord& record);
QByteArray JoinSavedGame(const QByteArray& position, int32_t elapsedSeconds, const std::vector<QByteArray>& records);

// What a block must match to be restored on the table.
struct SavedGameLimits {
  int32_t numDecks = 1;   // the game's decks: N must be 52 per deck, each card numDecks times
  int32_t numStacks = 0;  // stack IDs must lie in 0 .. numStacks - 1
};

// Reads a block that may be damaged or hostile. Refuses (returns false, block untouched)
// a block that is short, long or truncated, a card count other than the deck's, an undo
// count the length cannot hold, a face, rank, suit, stack ID or stack order out of range,
// a flag byte other than 0 or 1, a negative time or move count, and a set of cards that
// is not exactly the deck (a duplicate or a missing card), in the position or any undo record.
bool DecodeSavedGame(const QByteArray& data, const SavedGameLimits& limits, SavedGameBlock& block);

// Checks one position (the current one or an undo record's) against the deck and the stacks.
bool IsValidPosition(const std::vector<SavedCardRecord>& cards, const SavedGameLimits& limits);
