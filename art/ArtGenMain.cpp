// Draws every picture the game reads and writes it as a PICT file under its exact name.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "art/Artwork.h"
#include "platform/PictCodec.h"

int main(int argc, char** argv) {
  // A GUI application and not a core one, since drawing text with QFont needs it.
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the picture files."),
                               QStringLiteral("folder"));
  QCommandLineOption deckOption(QStringLiteral("deck"), QStringLiteral("SVG deck for the court figures."),
                                QStringLiteral("file"));
  QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                 QStringLiteral("Write a PNG of the artwork read back from the folder."),
                                 QStringLiteral("png"));
  parser.addOptions({outOption, deckOption, sheetOption});
  // Ends the program itself for --help or an unknown option.
  parser.process(app);
  const QString out = parser.value(outOption);
  if (out.isEmpty()) {
    std::fprintf(stderr, "dl_artgen: --out is required\n");
    // Status 2 marks a wrong call; failures to make or write something return 1.
    return 2;
  }
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "dl_artgen: cannot make %s\n", qPrintable(out));
    return 1;
  }
  // Without --deck the path is empty; a deck that does not load is reported but does not stop the
  // run.
  const art::CourtFigures courts(parser.value(deckOption));
  if (!courts.Loaded())
    std::fprintf(stderr, "dl_artgen: no SVG deck; court cards get the plain design\n");
  // Each picture twice: as the 1x screen shows it, and at double density for dense screens.
  for (int scale : {1, 2})
    for (const art::ArtFile& file : art::DrawAllArtwork(courts, scale)) {
      // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
      // earlier picture of that name untouched. Pictures committed before the failure stay in the
      // folder.
      QSaveFile f(out + QLatin1Char('/') + file.name);
      const QByteArray data = EncodePict(file.image);
      // Empty data counts as a failure, so a picture that could not be encoded does not become an
      // empty file.
      if (data.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        std::fprintf(stderr, "dl_artgen: cannot write %s\n", qPrintable(file.name));
        return 1;
      }
    }
  for (int px : art::AppIconSizes()) {
    const QString name = art::AppIconFileName(px);
    QSaveFile f(out + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || !art::DrawAppIcon(px).save(&f, "PNG") || !f.commit()) {
      std::fprintf(stderr, "dl_artgen: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  // Comes last because the sheet is built from the files just written, not from the images in
  // memory.
  if (parser.isSet(sheetOption)) {
    if (!art::ContactSheet(out).save(parser.value(sheetOption))) {
      std::fprintf(stderr, "dl_artgen: cannot write the contact sheet\n");
      return 1;
    }
  }
  return 0;
}
