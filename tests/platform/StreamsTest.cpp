/*
 * Round-trips data through the binary writer and reader and through line-broken Base64, and checks
 * that short or invalid input is refused.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Base64.h"
#include "platform/BinaryStream.h"

TEST(BinaryStream, WritesBigEndianAndReadsBack) {
  BinaryWriter w;
  w.WriteInt32(-52);
  w.WriteByte(1);
  w.WriteInt32(0x01020304);
  const QByteArray& d = w.Data();
  ASSERT_EQ(d.size(), 9);
  // Two's complement: -52 is 0xFFFFFFCC, high byte first. The second integer starts at offset 5,
  // after four bytes and the flag byte.
  EXPECT_EQ(d.left(4), QByteArray::fromHex("FFFFFFCC"));
  EXPECT_EQ(d.mid(5, 4), QByteArray::fromHex("01020304"));

  BinaryReader r(d);
  int32_t a = 0, b = 0;
  uint8_t flag = 0;
  ASSERT_TRUE(r.ReadInt32(a));
  ASSERT_TRUE(r.ReadByte(flag));
  ASSERT_TRUE(r.ReadInt32(b));
  EXPECT_EQ(a, -52);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(b, 0x01020304);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.ReadByte(flag));
}

TEST(BinaryStream, ShortBlockIsRefusedWithoutReading) {
  BinaryReader r(QByteArray::fromHex("0102"));
  int32_t v = 77;
  EXPECT_FALSE(r.ReadInt32(v));
  // A failed read leaves both the caller's variable and the position untouched.
  EXPECT_EQ(v, 77);
  EXPECT_EQ(r.Position(), 0);
}

TEST(Base64, LinesOf76AndDecodeSkipsBreaks) {
  QByteArray data;
  // 37 is odd, so the low byte passes through all 256 values. 1066 bytes encode to 1424
  // characters: 18 full lines and one of 56.
  for (int i = 0; i < 1066; ++i) data.append(static_cast<char>(i * 37));
  const QString text = EncodeBase64Lines(data);
  const auto lines = text.split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 1);
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 76);
  EXPECT_LE(lines.last().size(), 76);

  QByteArray back;
  ASSERT_TRUE(DecodeBase64(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), back));
  EXPECT_EQ(back, data);
  EXPECT_FALSE(DecodeBase64(QStringLiteral("ab$d"), back));
}
