#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "platform/PictCodec.h"

namespace {

// A picture with flat areas (runs), noise (literals) and every channel in use.
QImage Pattern(int w, int h, bool alpha) {
  QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  std::mt19937 rng(w * 131 + h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int r = x < w / 3 ? 200 : int(rng() & 0xFF), g = (x * 7 + y * 3) & 0xFF, b = y < h / 2 ? 17 : 240;
      img.setPixel(x, y, qRgba(r, g, b, alpha ? (x * 255 / std::max(w - 1, 1)) : 255));
    }
  return img;
}

// Empty when both images have the same pixels, else where they first differ.
std::string Difference(const QImage& a, const QImage& b, bool alpha, int tolerance = 0) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const bool near = std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
                        std::abs(qBlue(p) - qBlue(q)) <= tolerance;
      if (!near || (alpha && qAlpha(p) != qAlpha(q)))
        return QStringLiteral("(%1,%2): %3 vs %4").arg(x).arg(y).arg(p, 8, 16).arg(q, 8, 16).toStdString();
    }
  return {};
}

bool HaveImageMagick() {
  return !QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty();
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a PICT around one bitmap opcode's body.
struct PictBuilder {
  QByteArray out;
  void U16(int v) {
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
  }
  void U32(uint32_t v) {
    U16(int(v >> 16));
    U16(int(v & 0xFFFF));
  }
  void Rect(int w, int h) {
    U16(0);
    U16(0);
    U16(h);
    U16(w);
  }
  void Start(int w, int h) {
    out = QByteArray(512, '\0');
    U16(0);
    Rect(w, h);
    U16(0x0011);
    U16(0x02FF);
    U16(0x0C00);
    for (int i = 0; i < 12; ++i) U16(0);
    U16(0x00A0);  // short comment
    U16(100);
    U16(0x00A1);  // long comment with odd length: padded
    U16(200);
    U16(3);
    out.append("abc", 3);
    out.append('\0');
    U16(0x0028);  // text drawn at a point: skipped, only the raster is kept
    U32(0x00100010);
    out.append(char(2));
    out.append("hi", 2);
    out.append('\0');
  }
  void PixMapFields(int packType, int pixelSize, int cmpCount) {
    U16(0);
    U16(packType);
    U32(0);
    U32(0x00480000);
    U32(0x00480000);
    U16(pixelSize == 16 || pixelSize == 32 ? 16 : 0);
    U16(pixelSize);
    U16(cmpCount);
    U16(pixelSize == 16 ? 5 : pixelSize == 32 ? 8 : pixelSize);
    U32(0);
    U32(0);
    U32(0);
  }
  void End() {
    if (out.size() & 1) out.append('\0');
    U16(0x00FF);
  }
};

}  // namespace

TEST(PictCodec, RecognisesPictByItsVersionOpcode) {
  const QByteArray pict = EncodePict(Pattern(5, 4, false));
  const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(600, 'x');
  struct Case {
    QByteArray data;
    bool pict;
  };
  const Case cases[] = {
      {pict, true},
      {pict.left(525), false},  // cut inside the version opcode
      {png, false},
      {QByteArray(), false},
      {pict.mid(512), false},  // without its 512-byte header
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikePict(c.data), c.pict) << c.data.size();
}

TEST(PictCodec, RoundTripKeepsEveryPixel) {
  // 1 wide is stored unpacked; up to 62 wide rows have one-byte counts, wider two.
  for (QSize size : {QSize(1, 3), QSize(2, 2), QSize(43, 58), QSize(62, 5), QSize(63, 5), QSize(300, 40)}) {
    for (bool alpha : {false, true}) {
      if (alpha && size.width() == 1) continue;  // too narrow to pack, so no alpha plane
      const QImage src = Pattern(size.width(), size.height(), alpha);
      const QImage back = DecodePict(EncodePict(src));
      EXPECT_EQ(Difference(src, back, alpha), "") << size.width() << "x" << size.height() << " alpha " << alpha;
    }
  }
}

TEST(PictCodec, ImageMagickReadsWhatWeWrite) {
  if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert, identify) is not installed";
  QTemporaryDir dir;
  for (QSize size : {QSize(43, 58), QSize(300, 31)}) {
    const QImage src = Pattern(size.width(), size.height(), false);
    const QString pct = dir.filePath(QStringLiteral("ours.pct")), png = dir.filePath(QStringLiteral("back.png"));
    QFile f(pct);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(EncodePict(src));
    f.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {pct, png}), 0);
    EXPECT_EQ(Difference(src, QImage(png), false), "") << size.width();
  }
}

TEST(PictCodec, ReadsWhatImageMagickWrites) {
  if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert, identify) is not installed";
  QTemporaryDir dir;
  struct Case {
    QSize size;
    bool alpha;
    QStringList extra;  // options before the output: a palette makes it write indexed rows
  };
  const Case cases[] = {
      {{71, 96}, false, {}},
      {{20, 10}, false, {}},
      {{300, 45}, true, {}},
      {{70, 20}, false, {QStringLiteral("-colors"), QStringLiteral("16"), QStringLiteral("-type"),
                         QStringLiteral("Palette")}},
  };
  for (const Case& c : cases) {
    const QString png = dir.filePath(QStringLiteral("in.png")), pct = dir.filePath(QStringLiteral("im.pct"));
    ASSERT_TRUE(Pattern(c.size.width(), c.size.height(), c.alpha).save(png));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), QStringList{png} + c.extra + QStringList{QStringLiteral("PICT:") + pct}), 0);
    const QByteArray data = ReadFile(pct);
    ASSERT_TRUE(LooksLikePict(data));
    const QImage ours = DecodePict(data);
    // What ImageMagick itself makes of its file is the reference (a palette changes colours).
    const QString ref = dir.filePath(QStringLiteral("ref.png"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("PICT:") + pct, ref}), 0);
    // Colour tables hold 16-bit components; rounding them to 8 bits may differ by one.
    EXPECT_EQ(Difference(QImage(ref), ours, false, c.extra.isEmpty() ? 0 : 1), "")
        << c.size.width() << "x" << c.size.height();
    // ImageMagick drops the alpha plane when it reads; ours keeps it.
    if (c.alpha) {
      EXPECT_EQ(Difference(QImage(png), ours, true), "") << c.size.width() << "x" << c.size.height();
    }
  }
}

TEST(PictCodec, ReadsIndexedAndSixteenBitRows) {
  struct Case {
    const char* name;
    std::function<void(PictBuilder&)> body;
    std::vector<QRgb> expected;  // 4 x 1 pixels
  };
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  const Case cases[] = {
      {"1-bit BitsRect",
       [](PictBuilder& b) {
         b.U16(0x0090);
         b.U16(2);  // rowBytes of a bitmap
         b.Rect(4, 1);
         b.Rect(4, 1);
         b.Rect(4, 1);
         b.U16(0);
         b.out.append(char(0xA0));  // 1010
         b.out.append('\0');
       },
       {black, white, black, white}},
      {"2-bit PackBitsRect with a colour table",
       [](PictBuilder& b) {
         b.U16(0x0098);
         b.U16(0x8000 | 2);
         b.Rect(4, 1);
         b.PixMapFields(0, 2, 1);
         b.U32(0);
         b.U16(0);
         b.U16(2);  // three entries
         const int colours[3][4] = {{0, 0xFFFF, 0, 0}, {1, 0, 0xFFFF, 0}, {3, 0, 0, 0xFFFF}};
         for (auto& c : colours)
           for (int v : c) b.U16(v);
         b.Rect(4, 1);
         b.Rect(4, 1);
         b.U16(0);
         b.out.append(char(0x1B));  // 00 01 10 11; rows under 8 bytes are not packed
         b.out.append('\0');
       },
       {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 0), qRgb(0, 0, 255)}},
      {"16-bit DirectBitsRect, packed words",
       [](PictBuilder& b) {
         b.U16(0x009A);
         b.U32(0xFF);
         b.U16(0x8000 | 8);
         b.Rect(4, 1);
         b.PixMapFields(3, 16, 3);
         b.Rect(4, 1);
         b.Rect(4, 1);
         b.U16(0);
         b.out.append(char(3));     // byte count
         b.out.append(char(0xFD));  // four times the next word
         b.out.append(char(0x7C));  // 0 11111 00000 00000: red
         b.out.append('\0');
       },
       {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}},
  };
  for (const Case& c : cases) {
    PictBuilder b;
    b.Start(4, 1);
    c.body(b);
    b.End();
    const QImage img = DecodePict(b.out);
    ASSERT_EQ(img.size(), QSize(4, 1)) << c.name;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(img.pixel(x, 0) | 0xFF000000, c.expected[x]) << c.name << " pixel " << x;
  }
}

TEST(PictCodec, DamagedFilesGiveNullNeverACrashAndTheScanAgrees) {
  std::vector<QByteArray> samples = {EncodePict(Pattern(71, 96, false)), EncodePict(Pattern(43, 58, true)),
                                     EncodePict(Pattern(300, 12, false)), EncodePict(Pattern(2, 3, false))};
  for (const char* name : {"card_QS.pct", "undo icon.pct", "about.pct", "placeholderRedeal_60.pct"}) {
    const QByteArray data = ReadFile(QStringLiteral(DECKLANE_RESOURCES_DIR "/") + QLatin1String(name));
    if (!data.isEmpty()) samples.push_back(data);
  }
  // Every cut of a small file, then random cuts and flipped bytes of all of them.
  const QByteArray& small = samples.back();
  for (int n = 0; n < small.size(); ++n) {
    EXPECT_TRUE(DecodePict(small.left(n)).isNull()) << n;
    EXPECT_TRUE(ScanPict(small.left(n)).isEmpty()) << n;
  }
  std::mt19937 rng(12345);
  int decoded = 0;
  // DECKLANE_FUZZ_ROUNDS runs a longer session by hand.
  const int rounds = qEnvironmentVariableIsSet("DECKLANE_FUZZ_ROUNDS") ? qEnvironmentVariableIntValue("DECKLANE_FUZZ_ROUNDS") : 4000;
  for (int round = 0; round < rounds; ++round) {
    QByteArray data = samples[rng() % samples.size()];
    if (round % 3 == 0) {
      data.truncate(int(rng() % data.size()));
    } else {
      const int flips = 1 + int(rng() % 8);
      for (int i = 0; i < flips; ++i) {
        // Mostly the header and opcodes, where a flip changes the structure.
        const int span = rng() % 4 ? std::min<int>(data.size(), 700) : data.size();
        data[int(rng() % span)] = char(rng() & 0xFF);
      }
    }
    const QImage img = DecodePict(data);
    // The scan that start-up relies on refuses exactly what the decoder refuses.
    EXPECT_EQ(ScanPict(data), img.isNull() ? QSize() : img.size()) << "round " << round;
    if (!img.isNull()) {
      ++decoded;
      EXPECT_LE(img.width(), 8192);
      EXPECT_LE(img.height(), 8192);
    }
  }
  EXPECT_GT(decoded, 0);  // flips in pixel data still decode
}
