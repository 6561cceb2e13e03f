#pragma once
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// The program's artwork, drawn by our own code. Pictures that carry a mask are written as
// two files: the picture (opaque) and its mask (black shows, white hides).
namespace art {

struct CardGeometry {
  int size;            // 1 small, 2 medium, 3 large
  int width;
  int height;
  const char* family;  // "60", "80", "110"
};
// Geometry of card size 1, 2 or 3.
const CardGeometry& Geometry(int size);

// Court figures taken from an installed SVG deck; without one the court cards get a
// plain design of our own.
class CourtFigures {
 public:
  explicit CourtFigures(const QString& deckPath);
  ~CourtFigures();
  bool Loaded() const;
  // The figure of rank 11-13 and suit 1-4 scaled into width x height; null without a deck.
  QImage Figure(int rank, int suit, int width, int height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

QImage DrawCardMask(int size);
QImage DrawCardFace(int rank, int suit, int size, const CourtFigures& courts);
// One part of a face alone on a transparent card-sized image, drawn by the same code as
// DrawCardFace, so that the parts' ink can be checked against each other.
enum class FacePart { Body, Index, Edge };  // pips or court; both corner indices; border line
QImage DrawFacePart(FacePart part, int rank, int suit, int size, const CourtFigures& courts);
QImage DrawCardBack(int colour, int size);  // 0 red, 1 black, 2 green, 3 blue
QImage DrawPlaceholder(int kind, int size);  // 0-17; black marks the shape
QImage DrawStackFullMarker(int size);        // with alpha, see SplitAlpha

// Window and toolbar artwork, with alpha where it has a mask.
QImage DrawToolIcon(const QString& name);  // "game", "new", "cardsmall", ...
QImage DrawStatusBar();
QImage DrawFinderHeader();
QImage DrawAbout(const CourtFigures& courts);

// An image with alpha as an opaque picture plus its mask.
struct Split {
  QImage picture;
  QImage mask;
};
Split SplitAlpha(const QImage& image);

struct ArtFile {
  QString name;  // file name in the resources folder
  QImage image;
};
// Every picture file the program reads, by its exact file name.
std::vector<ArtFile> DrawAllArtwork(const CourtFigures& courts);

// All faces at the three sizes, then backs, placeholders, markers and the window art, laid
// out on one sheet from the files in folder (read back through the PICT reader).
QImage ContactSheet(const QString& folder);

}  // namespace art
