#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <map>

#include "art/Artwork.h"
#include "platform/PictCodec.h"

namespace {

const QString kResources = QStringLiteral(DECKLANE_RESOURCES_DIR);

// What size each generated file must have, by its name.
QSize ExpectedSize(const QString& name) {
  if (name.endsWith(QLatin1String(" icon.pct")) || name.endsWith(QLatin1String(" icon mask.pct")) ||
      name.startsWith(QLatin1String("cardsmallicon")) || name.startsWith(QLatin1String("cardmediumicon")) ||
      name.startsWith(QLatin1String("cardlargeicon")))
    return {32, 32};
  if (name == QLatin1String("ui_statusbar_long.pct")) return {780, 31};
  if (name.startsWith(QLatin1String("icon60shadow"))) return {60, 60};
  if (name == QLatin1String("about.pct")) return {300, 450};
  if (name.endsWith(QLatin1String("_60.pct"))) return {43, 58};
  if (name.endsWith(QLatin1String("_80.pct"))) return {57, 77};
  return {71, 96};  // the large family, faces without a suffix
}

std::map<QString, QByteArray> GeneratedFiles() {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(kResources).entryList({QStringLiteral("*.pct")}, QDir::Files)) {
    QFile f(kResources + QLatin1Char('/') + name);
    if (f.open(QIODevice::ReadOnly)) files[name] = f.readAll();
  }
  return files;
}

}  // namespace

TEST(Artwork, EveryFileDecodesAtItsSize) {
  const auto files = GeneratedFiles();
  ASSERT_EQ(files.size(), 251u) << "in " << kResources.toStdString();
  for (const auto& [name, data] : files) {
    const QImage img = DecodePict(data);
    EXPECT_EQ(img.size(), ExpectedSize(name)) << name.toStdString();
  }
}

TEST(Artwork, ImageMagickReadsEveryFileAtItsSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
    GTEST_SKIP() << "ImageMagick's identify is not installed";
  const auto files = GeneratedFiles();
  QStringList args = {QStringLiteral("-format"), QStringLiteral("%f|%w|%h\\n")};
  for (const auto& [name, data] : files) args << kResources + QLatin1Char('/') + name;
  QProcess identify;
  identify.start(QStringLiteral("identify"), args);
  ASSERT_TRUE(identify.waitForFinished(60000));
  ASSERT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
  std::map<QString, QSize> seen;
  for (const QString& line : QString::fromUtf8(identify.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() == 3) seen[parts[0]] = QSize(parts[1].toInt(), parts[2].toInt());
  }
  EXPECT_EQ(seen.size(), files.size());
  for (const auto& [name, size] : seen) EXPECT_EQ(size, ExpectedSize(name)) << name.toStdString();
}

TEST(Artwork, CardMasksLeaveCornersAndAMarginTransparent) {
  for (int size = 1; size <= 3; ++size) {
    const QImage mask = art::DrawCardMask(size);
    const int w = mask.width(), h = mask.height();
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 255) << size;            // rounded corner hides
    EXPECT_EQ(qGray(mask.pixel(w - 1, h / 2)), 255) << size;    // margin between neighbours
    EXPECT_EQ(qGray(mask.pixel(w / 2, h - 1)), 255) << size;
    EXPECT_EQ(qGray(mask.pixel(w / 2, h / 2)), 0) << size;      // the card shows
    EXPECT_EQ(qGray(mask.pixel(1, h / 2)), 0) << size;
  }
}

TEST(Artwork, FacesDifferAndRedSuitsAreRed) {
  const art::CourtFigures courts(QString{});  // the plain court design must work as well
  std::map<QByteArray, int> seen;
  for (int size = 1; size <= 3; ++size)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        const QImage face = art::DrawCardFace(rank, suit, size, courts);
        const QByteArray bytes(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes());
        EXPECT_EQ(seen[bytes]++, 0) << "rank " << rank << " suit " << suit << " size " << size;
        // The corner index carries the suit's colour.
        int red = 0, dark = 0;
        for (int y = 0; y < face.height() / 4; ++y)
          for (int x = 0; x < face.width() / 4; ++x) {
            const QRgb p = face.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 90) ++red;
            if (qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70) ++dark;
          }
        const bool redSuit = suit == 2 || suit == 3;
        EXPECT_GT(redSuit ? red : dark, 5) << "rank " << rank << " suit " << suit << " size " << size;
      }
}
