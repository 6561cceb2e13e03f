/*
 * Reads and writes PICT version 2 raster pictures. Decode passes the 512-byte file header, takes
 * the frame, then walks the opcodes: bitmaps are painted on a white canvas of the frame's size and
 * the rest are stepped over by their length. A broken rule throws Corrupt, which the public
 * functions turn into a null image or an empty size. A scan takes the same walk without pixels, so
 * the row readers must consume the same bytes in both modes. EncodePict writes a single
 * direct-colour bitmap that this decoder's rules accept row by row.
 */
#include "platform/PictCodec.h"

#include <QPainter>
#include <cstdint>
#include <vector>

namespace {

// Anything larger is treated as corrupt rather than allocated.
constexpr int kMaxSide = 8192;
// Both limits apply: 8192 by 2048 is exactly this many pixels and passes, while 8192 by 2049 does
// not.
constexpr int64_t kMaxPixels = int64_t(4096) * 4096;
constexpr int kHeaderSize = 512;

// Carries no detail, because DecodePict and ScanPict both catch it and give the same empty answer
// for any cause.
struct Corrupt {};

// Big-endian reader that refuses to step outside the data.
class Reader {
 public:
  // Keeps a bare pointer into data, which must therefore outlive the reader and stay unchanged.
  explicit Reader(const QByteArray& data) : mData(reinterpret_cast<const uint8_t*>(data.constData())), mSize(data.size()) {}

  qsizetype Pos() const { return mPos; }
  qsizetype Left() const { return mSize - mPos; }
  void Need(qsizetype n) const {
    // Compares with what is left instead of adding n to the position, so a huge n cannot overflow
    // the sum.
    if (n < 0 || n > Left()) throw Corrupt{};
  }
  void Skip(qsizetype n) {
    Need(n);
    mPos += n;
  }
  void Seek(qsizetype pos) {
    // The position just past the last byte is allowed; the next read from there then throws.
    if (pos < 0 || pos > mSize) throw Corrupt{};
    mPos = pos;
  }
  uint8_t U8() {
    Need(1);
    return mData[mPos++];
  }
  uint16_t U16() {
    Need(2);
    const uint16_t v = uint16_t(mData[mPos] << 8 | mData[mPos + 1]);
    mPos += 2;
    return v;
  }
  // Coordinates may be negative: the word 0xFFFF reads as -1.
  int16_t S16() { return int16_t(U16()); }
  uint32_t U32() {
    // The high word is read in a statement of its own, because the operands of | have no fixed
    // order of evaluation and each U16 moves the position.
    const uint32_t hi = U16();
    return hi << 16 | U16();
  }
  // Returns a pointer into the data without copying, after checking that all n bytes are there.
  const uint8_t* Bytes(qsizetype n) {
    Need(n);
    const uint8_t* p = mData + mPos;
    mPos += n;
    return p;
  }
  void AlignWord() {
    // Evenness is counted from the start of the file. The 512-byte header is even, so this agrees
    // with counting from the start of the picture.
    if (mPos & 1) Skip(1);
  }

 private:
  const uint8_t* mData;
  qsizetype mSize;
  qsizetype mPos = 0;
};

struct Rect {
  int top = 0, left = 0, bottom = 0, right = 0;
  // The edges come from 16-bit values, so the differences fit an int; they are negative for an
  // inverted rectangle, which callers must refuse.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

Rect ReadRect(Reader& r) {
  Rect rc;
  rc.top = r.S16();
  rc.left = r.S16();
  rc.bottom = r.S16();
  rc.right = r.S16();
  return rc;
}

void CheckSize(const Rect& rc) {
  // Empty and inverted rectangles are refused as well, so that row buffers and images can be sized
  // from the result.
  if (rc.Width() <= 0 || rc.Height() <= 0 || rc.Width() > kMaxSide || rc.Height() > kMaxSide ||
      int64_t(rc.Width()) * rc.Height() > kMaxPixels)
    throw Corrupt{};
}

void SkipRegion(Reader& r) {
  // The size counts its own two bytes. A plain rectangle has size 10: 2 already read and 8 still
  // to skip.
  const uint16_t size = r.U16();
  if (size < 10) throw Corrupt{};
  r.Skip(size - 2);
}

// PackBits in units of 1 or 2 bytes; the output must come out at exactly out.size().
// Without kWrite it only checks that it would.
template <bool kWrite>
void UnpackBits(const uint8_t* in, qsizetype inSize, std::vector<uint8_t>& out, int unit) {
  // A flag of 0 to 127 copies flag + 1 units as they are; -1 to -127 repeats the next unit 1 -
  // flag times. With unit 1 the bytes FD 05 01 07 08 give 5 5 5 5 7 8, since FD is -3 and repeats
  // four times.
  size_t o = 0;
  qsizetype i = 0;
  while (i < inSize) {
    const int8_t flag = int8_t(in[i++]);
    // This flag is a no-op with no data after it.
    if (flag == -128) continue;
    if (flag >= 0) {
      const size_t n = size_t(flag + 1) * unit;
      // Both sides are checked before the copy: the input must hold the literal units and the row
      // must have room for them.
      if (qsizetype(n) > inSize - i || n > out.size() - o) throw Corrupt{};
      if constexpr (kWrite) std::copy(in + i, in + i + n, out.begin() + o);
      i += n;
      o += n;
    } else {
      const size_t count = size_t(1 - flag);
      if (unit > inSize - i || count * unit > out.size() - o) throw Corrupt{};
      if constexpr (kWrite) {
        for (size_t k = 0; k < count; ++k)
          for (int b = 0; b < unit; ++b) out[o + k * unit + b] = in[i + b];
      }
      o += count * unit;
      i += unit;
    }
  }
  // A row that comes out short is as corrupt as one that is too long.
  if (o != out.size()) throw Corrupt{};
}

// Reads one row: raw when unpacked, else a byte count (a word for wide rows) and PackBits.
// A scan steps over the row, with every check, and leaves row as it was.
void ReadRow(Reader& r, std::vector<uint8_t>& row, bool packed, int rowBytes, int unit, bool scan) {
  // The size of row, not rowBytes, says how many bytes an unpacked row takes from the data, so the
  // caller must size it to the stored row.
  if (!packed) {
    const uint8_t* p = r.Bytes(qsizetype(row.size()));
    if (!scan) std::copy(p, p + row.size(), row.begin());
    return;
  }
  // The width of the count depends on rowBytes and not on the packed length: 250 still takes a
  // byte, 252 a word.
  const int count = rowBytes > 250 ? r.U16() : r.U8();
  if (scan)
    UnpackBits<false>(r.Bytes(count), count, row, unit);
  else
    UnpackBits<true>(r.Bytes(count), count, row, unit);
}

struct PixMap {
  // The defaults describe a plain one-bit bitmap; DrawBits leaves them in place when no pixel map
  // fields follow.
  int rowBytes = 0;
  bool isPixMap = false;
  Rect bounds;
  int packType = 0;
  int pixelSize = 1;
  int cmpCount = 1;
};

void ReadPixMapFields(Reader& r, PixMap& pm) {
  // The fields must be read in this order. Those not kept are read just to move past them.
  r.U16();  // pmVersion
  pm.packType = r.U16();
  r.U32();  // packSize
  r.U32();  // hRes
  r.U32();  // vRes
  r.U16();  // pixelType
  pm.pixelSize = r.U16();
  pm.cmpCount = r.U16();
  r.U16();  // cmpSize
  r.U32();  // planeBytes
  r.U32();  // pmTable
  r.U32();  // pmReserved
}

// 16-bit colour table components, rounded to 8 bits.
int To8(uint16_t v) { return (int(v) * 255 + 32767) / 65535; }

std::vector<QRgb> ReadColorTable(Reader& r) {
  r.U32();  // ctSeed
  const uint16_t flags = r.U16();
  // This is the index of the last entry, so 0 means one entry and 255 the full table.
  const int16_t last = r.S16();
  if (last < 0 || last > 255) throw Corrupt{};
  // Full size whatever the count, so that any 8-bit pixel value has an entry; those not listed
  // stay black.
  std::vector<QRgb> table(256, qRgb(0, 0, 0));
  for (int i = 0; i <= last; ++i) {
    int index = r.U16();
    // With the high flag set the entries count by position, but the index word is still in the
    // data and has to be read.
    if (flags & 0x8000) index = i;
    const int red = To8(r.U16()), green = To8(r.U16()), blue = To8(r.U16());
    if (index < 256) table[index] = qRgb(red, green, blue);
  }
  return table;
}

// The pixel readers give a null image when scanning.
QImage ReadIndexedPixels(Reader& r, const PixMap& pm, const std::vector<QRgb>& table, bool packed, bool scan) {
  const int width = pm.bounds.Width(), height = pm.bounds.Height();
  const int bits = pm.pixelSize;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8) throw Corrupt{};
  // Ten pixels of 4 bits are 40 bits and need 5 bytes. A longer row is fine, as its end is
  // padding.
  if (pm.rowBytes < (width * bits + 7) / 8) throw Corrupt{};
  QImage image;
  if (!scan) {
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull()) throw Corrupt{};
  }
  std::vector<uint8_t> row(pm.rowBytes);
  // Rows shorter than 8 bytes are stored raw even under a packed opcode.
  const bool pack = packed && pm.rowBytes >= 8;
  const int mask = (1 << bits) - 1;
  for (int y = 0; y < height; ++y) {
    ReadRow(r, row, pack, pm.rowBytes, 1, scan);
    if (scan) continue;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int bit = x * bits;
      // The leftmost pixel sits in the highest bits. At 2 bits per pixel, x = 1 starts at bit 2
      // and is shifted down by 8 - 2 - 2 = 4.
      const int shift = 8 - bits - (bit & 7);
      const int v = (row[bit >> 3] >> shift) & mask;
      line[x] = table[v];
    }
  }
  return image;
}

QImage ReadDirectPixels(Reader& r, const PixMap& pm, bool scan) {
  const int width = pm.bounds.Width(), height = pm.bounds.Height();
  QImage image;
  if (!scan) {
    image = QImage(width, height, QImage::Format_ARGB32);
    if (image.isNull()) throw Corrupt{};
  }
  int packType = pm.packType;
  if (pm.pixelSize == 16) {
    // Type 0 means the default packing for the depth: 3 at 16 bits and 4 at 32 bits. Rows under 8
    // bytes are raw whatever the type says.
    if (packType == 0) packType = 3;
    if (pm.rowBytes < width * 2) throw Corrupt{};
    if (pm.rowBytes < 8) packType = 1;
    if (packType != 1 && packType != 3) throw Corrupt{};
    // Holds the pixels without padding. A raw row is read whole into raw and cut to this; a packed
    // row must unpack to exactly this length.
    std::vector<uint8_t> row(size_t(width) * 2);
    std::vector<uint8_t> raw(pm.rowBytes);
    for (int y = 0; y < height; ++y) {
      if (packType == 1) {
        ReadRow(r, raw, false, pm.rowBytes, 1, scan);
        if (!scan) std::copy(raw.begin(), raw.begin() + row.size(), row.begin());
      } else {
        // Units of two bytes, so that a run repeats whole 16-bit pixels.
        ReadRow(r, row, true, pm.rowBytes, 2, scan);
      }
      if (scan) continue;
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) {
        const int v = row[2 * x] << 8 | row[2 * x + 1];
        const int red = (v >> 10) & 31, green = (v >> 5) & 31, blue = v & 31;
        // The top bits are repeated at the bottom to fill the range: 31 becomes 255 and 16 becomes
        // 132, where a bare shift would stop at 248.
        line[x] = qRgb(red << 3 | red >> 2, green << 3 | green >> 2, blue << 3 | blue >> 2);
      }
    }
    return image;
  }
  if (pm.pixelSize != 32) throw Corrupt{};
  if (packType == 0) packType = 4;
  if (pm.rowBytes < 8) packType = 1;
  if (packType == 1) {
    if (pm.rowBytes < width * 4) throw Corrupt{};
    std::vector<uint8_t> row(pm.rowBytes);
    for (int y = 0; y < height; ++y) {
      ReadRow(r, row, false, pm.rowBytes, 1, scan);
      if (scan) continue;
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      // The first of the four bytes is passed over, so these pixels come out opaque.
      for (int x = 0; x < width; ++x) line[x] = qRgb(row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
    return image;
  }
  if (packType == 2) {
    // Three bytes a pixel with no padding: rowBytes plays no part in how much is read here.
    std::vector<uint8_t> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
      ReadRow(r, row, false, pm.rowBytes, 1, scan);
      if (scan) continue;
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) line[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    return image;
  }
  if (packType != 4) throw Corrupt{};
  // Component planes per row: alpha first when there are four.
  const int planes = pm.cmpCount == 4 ? 4 : 3;
  if (pm.cmpCount != 3 && pm.cmpCount != 4) throw Corrupt{};
  // The planes of a row are packed together as one stream, so a run may cross from one plane into
  // the next.
  std::vector<uint8_t> row(size_t(width) * planes);
  for (int y = 0; y < height; ++y) {
    ReadRow(r, row, true, pm.rowBytes, 1, scan);
    if (scan) continue;
    const uint8_t* a = planes == 4 ? row.data() : nullptr;
    // Skips the alpha plane if there is one: at width 10, red starts at 10 with four planes and at
    // 0 with three.
    const uint8_t* red = row.data() + (planes - 3) * width;
    const uint8_t* green = red + width;
    const uint8_t* blue = green + width;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = qRgba(red[x], green[x], blue[x], a ? a[x] : 255);
  }
  return image;
}

// One bitmap opcode: reads the pixels and draws them into the picture (none when
// scanning: canvas is null then).
void DrawBits(Reader& r, uint16_t op, QImage& canvas, const Rect& frame, bool scan) {
  // The low bit of the opcode tells whether a region follows the rectangles, as in 0x0091, 0x0099
  // and 0x009B.
  const bool direct = op == 0x009A || op == 0x009B;
  const bool region = op & 1;
  const bool packed = op != 0x0090 && op != 0x0091;
  PixMap pm;
  if (direct) r.U32();  // baseAddr
  const uint16_t rb = r.U16();
  pm.isPixMap = direct || (rb & 0x8000);
  // The top two bits are flags, not length: 0x8064 is a pixel map with rows of 100 bytes.
  pm.rowBytes = rb & 0x3FFF;
  pm.bounds = ReadRect(r);
  // Must come before the pixel readers, which size their buffers and loops from these bounds.
  CheckSize(pm.bounds);
  // A plain bitmap's 0 is white and its 1 black. Two entries are enough there because pixelSize
  // stays 1.
  std::vector<QRgb> table = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
  if (pm.isPixMap) {
    ReadPixMapFields(r, pm);
    if (!direct) table = ReadColorTable(r);
  }
  const Rect src = ReadRect(r);
  const Rect dst = ReadRect(r);
  r.U16();  // transfer mode
  if (region) SkipRegion(r);

  QImage pixels;
  if (direct)
    pixels = ReadDirectPixels(r, pm, scan);
  else
    pixels = ReadIndexedPixels(r, pm, table, packed, scan);
  r.AlignWord();

  if (scan) return;
  // Nothing to paint is not an error. The return comes after the pixels have been read, so the
  // walk goes on at the right place.
  if (src.Width() <= 0 || src.Height() <= 0 || dst.Width() <= 0 || dst.Height() <= 0) return;
  QPainter p(&canvas);
  // Replaces the canvas, alpha included, where the default mode would blend transparent pixels
  // into the white.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Both rectangles become relative to their own origin: with a frame starting at 100, a
  // destination at 120 is painted at 20.
  const QRect target(dst.left - frame.left, dst.top - frame.top, dst.Width(), dst.Height());
  const QRect source(src.left - pm.bounds.left, src.top - pm.bounds.top, src.Width(), src.Height());
  if (target.size() != source.size()) p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, pixels, source);
}

// Data length of the opcodes that carry nothing we draw; -1 for unknown.
int FixedLength(uint16_t op) {
  // These cases must come before the ranges: 0x02FF has 2 bytes here, while the range from 0x0200
  // would give it 4.
  switch (op) {
    case 0x0000: case 0x001C: case 0x001E: return 0;
    case 0x0003: case 0x0005: case 0x0008: case 0x000D: case 0x0015: case 0x0016: case 0x0023: return 2;
    case 0x0004: return 1;
    case 0x0006: case 0x0007: case 0x000B: case 0x000C: case 0x000E: case 0x000F: case 0x0021: return 4;
    case 0x001A: case 0x001B: case 0x001D: case 0x001F: case 0x0022: return 6;
    case 0x0002: case 0x0009: case 0x000A: case 0x0010: case 0x0020: return 8;
    case 0x0C00: return 24;
    case 0x00A0: return 2;
    case 0x02FF: return 2;
    default: break;
  }
  if (op >= 0x0030 && op <= 0x0037) return 8;   // rectangles
  if (op >= 0x0038 && op <= 0x003F) return 0;   // same rectangle
  if (op >= 0x0040 && op <= 0x0047) return 8;   // rounded rectangles
  if (op >= 0x0048 && op <= 0x004F) return 0;
  if (op >= 0x0050 && op <= 0x0057) return 8;   // ovals
  if (op >= 0x0058 && op <= 0x005F) return 0;
  if (op >= 0x0060 && op <= 0x0067) return 12;  // arcs
  if (op >= 0x0068 && op <= 0x006F) return 4;
  if ((op >= 0x0017 && op <= 0x0019) || (op >= 0x0078 && op <= 0x007F) || (op >= 0x0088 && op <= 0x008F)) return 0;
  if (op >= 0x00B0 && op <= 0x00CF) return 0;
  if (op >= 0x0100 && op <= 0x01FF) return 2;
  if (op >= 0x0200 && op <= 0x7FFF) return (op >> 8) * 2;
  if (op >= 0x8000 && op <= 0x80FF) return 0;
  return -1;
}

// Reads the header up to the first opcode after the version; returns the frame.
Rect ReadHeader(Reader& r) {
  r.Seek(kHeaderSize);
  // Larger pictures overflow this field, so it is not compared with the data.
  r.U16();  // size, low 16 bits only
  const Rect frame = ReadRect(r);
  CheckSize(frame);
  // The || reads the two words in order and stops at the first wrong one.
  if (r.U16() != 0x0011 || r.U16() != 0x02FF) throw Corrupt{};
  return frame;
}

// Decodes the picture; a scan makes every read and check of a decode but no pixels, and
// gives a null image. size, when given, receives the picture's size.
QImage Decode(const QByteArray& data, bool scan, QSize* size = nullptr) {
  Reader r(data);
  const Rect frame = ReadHeader(r);
  // Set before the opcodes are checked, so it means something only if Decode returns without
  // throwing.
  if (size) *size = QSize(frame.Width(), frame.Height());
  QImage canvas;
  if (!scan) {
    canvas = QImage(frame.Width(), frame.Height(), QImage::Format_ARGB32);
    if (canvas.isNull()) throw Corrupt{};
    canvas.fill(Qt::white);
  }
  bool drew = false;
  for (;;) {
    // Opcodes start at even offsets, but text, comments and the like can end at an odd one.
    r.AlignWord();
    const uint16_t op = r.U16();
    if (op == 0x00FF) break;
    switch (op) {
      case 0x0001:  // clip region
      case 0x0080: case 0x0081: case 0x0082: case 0x0083: case 0x0084:  // region drawing
        SkipRegion(r);
        continue;
      case 0x0011:  // version
        // One byte is skipped here, and the alignment at the top of the loop takes the second.
        r.Skip(1);
        continue;
      case 0x0070: case 0x0071: case 0x0072: case 0x0073: case 0x0074:  // polygons
      case 0x0075: case 0x0076: case 0x0077:
      case 0x0085: case 0x0086: case 0x0087:
        // A polygon's size counts itself just as a region's does.
        SkipRegion(r);
        continue;
      case 0x0028:  // text at a point
        r.Skip(4);
        // The argument is evaluated first, so the count byte is read before its characters are
        // skipped: a count of 5 moves on by 6 in all.
        r.Skip(r.U8());
        continue;
      case 0x0029: case 0x002A:  // text moved across or down
        r.Skip(1);
        r.Skip(r.U8());
        continue;
      case 0x002B:
        r.Skip(2);
        r.Skip(r.U8());
        continue;
      case 0x00A1:  // long comment
        r.U16();
        r.Skip(r.U16());
        continue;
      case 0x0090: case 0x0091: case 0x0098: case 0x0099: case 0x009A: case 0x009B:
        DrawBits(r, op, canvas, frame, scan);
        drew = true;
        continue;
      default:
        break;
    }
    if ((op >= 0x0024 && op <= 0x0027) || (op >= 0x002C && op <= 0x002F) || (op >= 0x0092 && op <= 0x0097) || (op >= 0x009C && op <= 0x009F) ||
        (op >= 0x00A2 && op <= 0x00AF)) {
      // These ranges carry a word with the length of what follows it, the word itself not counted.
      r.Skip(r.U16());
      continue;
    }
    if ((op >= 0x00D0 && op <= 0x00FE) || op >= 0x8100) {
      const uint32_t n = r.U32();
      // Tested before the cast to a signed type, so a length such as 0xFFFFFFFF is refused and
      // cannot turn negative.
      if (n > uint32_t(r.Left())) throw Corrupt{};
      r.Skip(qsizetype(n));
      continue;
    }
    const int n = FixedLength(op);
    if (n < 0) throw Corrupt{};
    r.Skip(n);
  }
  // A picture without a bitmap opcode would come out blank, so it is refused and not passed off as
  // decoded.
  if (!drew) throw Corrupt{};
  return canvas;
}

void Put16(QByteArray& out, int v) {
  // Masking keeps the low 16 bits, so values such as 0x8000 | rowBytes are written as their bit
  // pattern.
  out.append(char((v >> 8) & 0xFF));
  out.append(char(v & 0xFF));
}
void Put32(QByteArray& out, uint32_t v) {
  Put16(out, int(v >> 16));
  Put16(out, int(v & 0xFFFF));
}
void PutRect(QByteArray& out, int w, int h) {
  // Top and left are zero, then bottom and right: the order ReadRect takes them in.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, h);
  Put16(out, w);
}

void PackBits(const uint8_t* in, int n, QByteArray& out) {
  int i = 0;
  while (i < n) {
    int run = 1;
    while (i + run < n && run < 128 && in[i + run] == in[i]) ++run;
    // A pair takes two bytes either way, so it stays in the literal stretch. The longest run, 128,
    // gives -127 and so keeps clear of the no-op flag.
    if (run >= 3) {
      out.append(char(1 - run));
      out.append(char(in[i]));
      i += run;
      continue;
    }
    // Literal stretch up to the next run of three.
    int j = i;
    // No run of three starts at i, or it would have been taken above, so j moves at least once and
    // the outer loop advances.
    while (j < n && j - i < 128) {
      if (j + 2 < n && in[j] == in[j + 1] && in[j] == in[j + 2]) break;
      ++j;
    }
    out.append(char(j - i - 1));
    out.append(reinterpret_cast<const char*>(in + i), j - i);
    i = j;
  }
}

}  // namespace

bool LooksLikePict(const QByteArray& data) {
  // The 14 bytes are the size word, the 8-byte frame and the two version words tested below.
  if (data.size() < kHeaderSize + 14) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + kHeaderSize;
  return p[10] == 0x00 && p[11] == 0x11 && p[12] == 0x02 && p[13] == 0xFF;
}

QImage DecodePict(const QByteArray& data) {
  if (!LooksLikePict(data)) return {};
  try {
    return Decode(data, false);
  } catch (const Corrupt&) {
    return {};
  }
}

QSize ScanPict(const QByteArray& data) {
  if (!LooksLikePict(data)) return {};
  try {
    QSize size;
    Decode(data, true, &size);
    return size;
  } catch (const Corrupt&) {
    return {};
  }
}

QByteArray EncodePict(const QImage& source) {
  // 4095 pixels make rows of 16380 bytes, which fit the 14 bits left beside the flags; 4096 would
  // not. The height must fit a signed word.
  if (source.isNull() || source.width() > 4095 || source.height() > 32767) return {};
  const int w = source.width(), h = source.height();
  // A row's byte count is a word when rowBytes (4 per pixel) passes 250; ImageMagick
  // decides by the packed planes' width instead, and reads a byte for three planes of 63
  // to 66 pixels. Those rows get an opaque alpha plane, where both read a word.
  const bool alpha = source.hasAlphaChannel() || (w * 3 <= 200 && w * 4 > 250);
  const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int rowBytes = w * 4;
  const int planes = alpha ? 4 : 3;

  QByteArray out(kHeaderSize, '\0');
  Put16(out, 0);  // size, patched below
  PutRect(out, w, h);
  Put16(out, 0x0011);
  Put16(out, 0x02FF);
  // Its data is the 24 bytes FixedLength expects: 2 + 2 + 4 + 4 + 8 + 4.
  Put16(out, 0x0C00);
  Put16(out, 0xFFFE);
  Put16(out, 0);
  Put32(out, 0x00480000);
  Put32(out, 0x00480000);
  PutRect(out, w, h);
  Put32(out, 0);
  Put16(out, 0x001E);
  Put16(out, 0x0001);
  // The smallest region: the size word and one rectangle, here the whole picture.
  Put16(out, 10);
  PutRect(out, w, h);

  Put16(out, 0x009A);
  Put32(out, 0x000000FF);
  Put16(out, 0x8000 | rowBytes);
  PutRect(out, w, h);
  Put16(out, 0);       // pmVersion
  Put16(out, 4);       // packType: component planes, PackBits
  Put32(out, 0);       // packSize
  Put32(out, 0x00480000);
  Put32(out, 0x00480000);
  Put16(out, 16);      // RGBDirect
  Put16(out, 32);      // pixelSize
  Put16(out, planes);  // cmpCount
  Put16(out, 8);       // cmpSize
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  PutRect(out, w, h);  // source
  PutRect(out, w, h);  // destination
  Put16(out, 0);       // srcCopy

  // Under 8 bytes means a width of one pixel, stored as four bytes; otherwise the planes lie one
  // after another.
  std::vector<uint8_t> row(size_t(w) * (rowBytes < 8 ? 4 : planes));
  QByteArray packed;
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The type written above stays 4, but the reader takes rows this short as raw whatever the
    // type.
    if (rowBytes < 8) {
      // Rows this narrow are stored unpacked, one padded pixel each.
      for (int x = 0; x < w; ++x) {
        row[4 * x] = 0;
        row[4 * x + 1] = uint8_t(qRed(line[x]));
        row[4 * x + 2] = uint8_t(qGreen(line[x]));
        row[4 * x + 3] = uint8_t(qBlue(line[x]));
      }
      out.append(reinterpret_cast<const char*>(row.data()), qsizetype(row.size()));
      continue;
    }
    uint8_t* plane = row.data();
    if (alpha) {
      for (int x = 0; x < w; ++x) plane[x] = uint8_t(qAlpha(line[x]));
      plane += w;
    }
    for (int x = 0; x < w; ++x) {
      plane[x] = uint8_t(qRed(line[x]));
      plane[w + x] = uint8_t(qGreen(line[x]));
      plane[2 * w + x] = uint8_t(qBlue(line[x]));
    }
    packed.clear();
    PackBits(row.data(), int(row.size()), packed);
    // Must match the test in ReadRow. At 62 pixels four planes are 248 bytes, and with two literal
    // flags 250, so a byte can hold the count.
    if (rowBytes > 250)
      Put16(out, int(packed.size()));
    else
      out.append(char(packed.size()));
    out.append(packed);
  }
  // The end opcode has to start at an even offset, as the reader aligns before it.
  if (out.size() & 1) out.append('\0');
  Put16(out, 0x00FF);
  const qsizetype size = out.size() - kHeaderSize;
  // Just the low 16 bits fit: a size of 70000 is stored as 4464.
  out[kHeaderSize] = char((size >> 8) & 0xFF);
  out[kHeaderSize + 1] = char(size & 0xFF);
  return out;
}
