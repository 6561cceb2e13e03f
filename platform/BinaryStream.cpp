/*
 * Stores integers most significant byte first and reads them back, advancing the position only
 * when enough bytes remain.
 */
#include "platform/BinaryStream.h"

void BinaryWriter::WriteInt32(int32_t v) {
  // Unsigned, so the shifts work on plain bits: -2 is written as FF FF FF FE.
  const auto u = static_cast<uint32_t>(v);
  mData.append(static_cast<char>((u >> 24) & 0xFF));
  mData.append(static_cast<char>((u >> 16) & 0xFF));
  mData.append(static_cast<char>((u >> 8) & 0xFF));
  mData.append(static_cast<char>(u & 0xFF));
}

void BinaryWriter::WriteByte(uint8_t v) { mData.append(static_cast<char>(v)); }

bool BinaryReader::ReadInt32(int32_t& v) {
  if (Remaining() < 4) return false;
  // Signed chars would sign-extend bytes from 0x80 up.
  const auto* p = reinterpret_cast<const unsigned char*>(mData.constData() + mPos);
  const uint32_t u = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  v = static_cast<int32_t>(u);
  mPos += 4;
  return true;
}

bool BinaryReader::ReadByte(uint8_t& v) {
  if (Remaining() < 1) return false;
  v = static_cast<uint8_t>(mData[mPos]);
  mPos += 1;
  return true;
}
