/*
 * Turns a game into a flat run of bytes and back. Encoding writes the fields unchecked in one
 * fixed order; decoding reads that order into a local block, checks as it goes and hands the
 * result over only at the end. IsValidPosition is the shared test for the current cards and every
 * undo record. EncodeUndoRecord and JoinSavedGame build the same bytes from pieces, so a layout
 * change has to reach all of these functions together.
 */
#include "engine/SavedGameBlock.h"

#include <array>

#include "platform/BinaryStream.h"

namespace {
// Six Int32 and two flag bytes make 6 * 4 + 2 = 26. These sizes must follow the layout, since
// decoding works out the undo count from them.
constexpr int64_t kHeaderBytes = 26;  // counters, flags, extra data, N and U
constexpr int64_t kCardBytes = 20;
constexpr int64_t kUndoTailBytes = 12;

void WriteCard(BinaryWriter& w, const SavedCardRecord& c) {
  w.WriteInt32(c.face);
  w.WriteInt32(c.rank);
  w.WriteInt32(c.stackID);
  w.WriteInt32(c.stackOrder);
  w.WriteInt32(c.suit);
}

bool ReadCard(BinaryReader& r, SavedCardRecord& c) {
  return r.ReadInt32(c.face) && r.ReadInt32(c.rank) && r.ReadInt32(c.stackID) &&
         r.ReadInt32(c.stackOrder) && r.ReadInt32(c.suit);
}

bool ReadFlag(BinaryReader& r, bool& flag) {
  uint8_t b = 0;
  if (!r.ReadByte(b) || b > 1) return false;
  flag = b == 1;
  return true;
}
}  // namespace

QByteArray EncodeSavedGame(const SavedGameBlock& block) {
  BinaryWriter w;
  w.WriteInt32(block.score);
  w.WriteInt32(block.elapsedSeconds);
  w.WriteInt32(block.moves);
  w.WriteByte(block.won ? 1 : 0);
  w.WriteByte(block.usedUndo ? 1 : 0);
  w.WriteInt32(block.extraData);
  w.WriteInt32(static_cast<int32_t>(block.cards.size()));
  for (const SavedCardRecord& c : block.cards) WriteCard(w, c);
  w.WriteInt32(static_cast<int32_t>(block.undo.size()));
  for (const SavedUndoRecord& u : block.undo) {
    for (const SavedCardRecord& c : u.cards) WriteCard(w, c);
    w.WriteInt32(u.score);
    w.WriteInt32(u.extraData);
    w.WriteInt32(u.moves);
  }
  return w.Data();
}

// Must write the same bytes as the undo loop in EncodeSavedGame, because JoinSavedGame appends
// them as they are.
QByteArray EncodeUndoRecord(const SavedUndoRecord& record) {
  BinaryWriter w;
  for (const SavedCardRecord& c : record.cards) WriteCard(w, c);
  w.WriteInt32(record.score);
  w.WriteInt32(record.extraData);
  w.WriteInt32(record.moves);
  return w.Data();
}

QByteArray JoinSavedGame(const QByteArray& position, int32_t elapsedSeconds, const std::vector<QByteArray>& records) {
  // Too short to hold a position: left for the decoder to refuse.
  if (position.size() < kHeaderBytes) return position;
  QByteArray block = position;
  qsizetype size = block.size();
  for (const QByteArray& r : records) size += r.size();
  block.reserve(size);
  auto put = [&block](qsizetype at, int32_t v) {
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>((static_cast<uint32_t>(v) >> (24 - 8 * i)) & 0xFF);
  };
  // The score fills bytes 0 to 3, so the time starts at 4. The position's undo list is empty, so
  // its last four bytes are U; the count must go in before any record is appended.
  put(4, elapsedSeconds);
  put(block.size() - 4, static_cast<int32_t>(records.size()));
  for (const QByteArray& r : records) block += r;
  return block;
}

bool IsValidPosition(const std::vector<SavedCardRecord>& cards, const SavedGameLimits& limits) {
  if (limits.numDecks < 1 || limits.numDecks > 8) return false;
  const int64_t n = 52LL * limits.numDecks;
  if (static_cast<int64_t>(cards.size()) != n) return false;
  std::array<int32_t, 52> seen{};
  for (const SavedCardRecord& c : cards) {
    if (c.face != 1 && c.face != 2) return false;
    if (c.rank < 1 || c.rank > 13 || c.suit < 1 || c.suit > 4) return false;
    if (c.stackID < 0 || c.stackID >= limits.numStacks) return false;
    if (c.stackOrder < 0 || c.stackOrder >= n) return false;
    // The range checks above keep this index within 0 to 51: suit 2, rank 1 gives 13.
    if (++seen[(c.suit - 1) * 13 + (c.rank - 1)] > limits.numDecks) return false;
  }
  return true;  // n cards, none more often than the decks hold: every card exactly numDecks times
}

bool DecodeSavedGame(const QByteArray& data, const SavedGameLimits& limits, SavedGameBlock& out) {
  BinaryReader r(data);
  SavedGameBlock b;
  if (!r.ReadInt32(b.score) || !r.ReadInt32(b.elapsedSeconds) || !r.ReadInt32(b.moves)) return false;
  if (!ReadFlag(r, b.won) || !ReadFlag(r, b.usedUndo) || !r.ReadInt32(b.extraData)) return false;
  if (b.elapsedSeconds < 0 || b.moves < 0) return false;

  int32_t n = 0;
  if (!r.ReadInt32(n)) return false;
  if (limits.numDecks < 1 || limits.numDecks > 8 || n != 52 * limits.numDecks) return false;

  // The length fixes U before anything large is allocated: 26 + 20N + U(20N + 12) bytes.
  const int64_t undoBytes = kCardBytes * n + kUndoTailBytes;
  // For one deck an undo record takes 20 * 52 + 12 = 1052 bytes, so a block of 2118 bytes leaves
  // 2118 - 26 - 1040 = 1052 and must hold exactly one record.
  const int64_t rest = static_cast<int64_t>(data.size()) - kHeaderBytes - kCardBytes * n;
  if (rest < 0 || rest % undoBytes != 0) return false;
  const int64_t expectedUndo = rest / undoBytes;

  b.cards.resize(static_cast<size_t>(n));
  for (SavedCardRecord& c : b.cards)
    if (!ReadCard(r, c)) return false;
  if (!IsValidPosition(b.cards, limits)) return false;

  int32_t u = 0;
  // The stored count has to equal the one derived from the length, so the resize below is bounded
  // by the data's real size.
  if (!r.ReadInt32(u) || u < 0 || u != expectedUndo) return false;
  b.undo.resize(static_cast<size_t>(u));
  for (SavedUndoRecord& entry : b.undo) {
    entry.cards.resize(static_cast<size_t>(n));
    for (SavedCardRecord& c : entry.cards)
      if (!ReadCard(r, c)) return false;
    if (!r.ReadInt32(entry.score) || !r.ReadInt32(entry.extraData) || !r.ReadInt32(entry.moves))
      return false;
    if (entry.moves < 0 || !IsValidPosition(entry.cards, limits)) return false;
  }
  if (!r.AtEnd()) return false;
  out = std::move(b);
  return true;
}
