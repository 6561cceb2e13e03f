#pragma once
#include <QByteArray>
#include <cstdint>

// Big-endian writer and bounds-checked reader over a memory block.
class BinaryWriter {
 public:
  void WriteInt32(int32_t v);
  void WriteByte(uint8_t v);
  const QByteArray& Data() const { return mData; }

 private:
  QByteArray mData;
};

class BinaryReader {
 public:
  explicit BinaryReader(const QByteArray& data) : mData(data) {}
  // Each read returns false (and leaves the value alone) when the block has too few bytes.
  bool ReadInt32(int32_t& v);
  bool ReadByte(uint8_t& v);
  qsizetype Position() const { return mPos; }
  qsizetype Remaining() const { return mData.size() - mPos; }
  bool AtEnd() const { return mPos >= mData.size(); }

 private:
  QByteArray mData;
  qsizetype mPos = 0;
};
