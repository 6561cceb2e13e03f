#pragma once
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QPainterPath;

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

// Every drawing below is given in the pixels of the 1x picture; with scale 2 the same
// code draws the picture at twice the density (twice as many pixels each way, its device
// pixel ratio 2), with outlines where the 1x picture sets small glyphs pixel by pixel.
// An image of width x height such pixels at that density, not filled.
QImage Canvas(int width, int height, int scale, QImage::Format format);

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

// The cards' suit shapes in a unit box, point up: 1 clubs, 2 diamonds, 3 hearts, 4 spades.
QPainterPath SuitPath(int suit);
QImage DrawCardMask(int size, int scale = 1);
QImage DrawCardFace(int rank, int suit, int size, const CourtFigures& courts, int scale = 1);
// One part of a face alone on a transparent card-sized image, drawn by the same code as
// DrawCardFace, so that the parts' ink can be checked against each other.
enum class FacePart { Body, Index, Edge };  // pips or court; both corner indices; border line
QImage DrawFacePart(FacePart part, int rank, int suit, int size, const CourtFigures& courts, int scale = 1);
QImage DrawCardBack(int colour, int size, int scale = 1);  // 0 red, 1 black, 2 green, 3 blue
QImage DrawPlaceholder(int kind, int size, int scale = 1);  // 0-17; black marks the shape
QImage DrawStackFullMarker(int size, int scale = 1);        // with alpha, see SplitAlpha

// Window and toolbar artwork, with alpha where it has a mask.
QImage DrawToolIcon(const QString& name, int scale = 1);  // "game", "new", "cardsmall", ...
QImage DrawStatusBar(int scale = 1);
QImage DrawFinderHeader(int scale = 1);
QImage DrawAbout(const CourtFigures& courts, int scale = 1);

// The application icon, drawn for each of its sizes (px square, with alpha), written as
// PNG under AppIconFileName: the desktop's icon theme and the windows read it.
const std::vector<int>& AppIconSizes();
QString AppIconFileName(int px);
QImage DrawAppIcon(int px);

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
// Every picture file the program reads, by its exact file name; with scale 2 the same
// pictures at double density, under their double-density names (DenseFileName).
std::vector<ArtFile> DrawAllArtwork(const CourtFigures& courts, int scale = 1);

// All faces at the three sizes, then backs, placeholders, markers and the window art, laid
// out on one sheet from the files in folder (read back through the PICT reader).
QImage ContactSheet(const QString& folder);

}  // namespace art
