#pragma once
#include <memory>
#include <span>

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// One accessor per picture file of the resources folder, named after its picture. Each
// returns the picture, or nil while its file has not loaded (a later call tries again).
// Once loaded, every call returns the same picture object for the rest of the run.
// A masked picture has its mask accessor's picture painted into its mask once, right
// after the load; while its mask file is missing it is kept and shown unmasked. Each
// picture also has its drawing at double density (DenseFileName), which surfaces denser
// than 1x draw; it is read when first needed, and without it the 1x picture serves. A failed
// name lookup in the resources folder throws NilObjectException, which the accessors
// pass on.
namespace ResourcePicture {

#define DL_PLAIN(name, file) PicturePtr name();
#define DL_MASKED(name, file, mask) PicturePtr name();
#include "resources/ResourcePictureList.h"
#undef DL_PLAIN
#undef DL_MASKED

// Lookups for the card model; nil, with no accessor called, for values out of range.
PicturePtr CardFace(int rank, int suit, int size);  // rank 1-13, suit 1-4 (C D H S), size 1-3
PicturePtr CardBack(int number, int size);         // 0 red, 1 black, 2 green, 3 blue
PicturePtr CardMask(int size);
PicturePtr Placeholder(int kind, int size);         // kind 0-17
PicturePtr StackFullMarker(int size);

// Width and height of the card mask of size 1-3 (the table's card size); 0 x 0 for any
// other size. Throws NilObjectException while that mask cannot be loaded.
struct CardSize {
  int width = 0;
  int height = 0;
};
CardSize CardMaskSize(int size);

// Reads every card face, card back, placeholder and full-stack marker file (225 pictures)
// so that none is opened during play; their pixels are decoded when first drawn. With a
// screen denser than 1x attached, their double-density files as well.
void PreloadAll();

// The whole family, for tests and tools.
struct Info {
  const char* accessor;
  const char* file;
  const char* mask;  // the mask accessor's name; nullptr when plain
  PicturePtr (*get)();
};
std::span<const Info> All();

// Forgets every cached picture.
void ResetCachesForTesting();

}  // namespace ResourcePicture
