#pragma once
#include "platform/Picture.h"

// Where the card model gets its pictures. By default the shared resource pictures;
// tests (and headless harnesses) install a source of their own. Sizes are the card size
// codes 1 small, 2 medium, 3 large. A missing picture is nil.
class CardArt {
 public:
  virtual ~CardArt() = default;
  virtual PicturePtr CardFace(int rank, int suit, int size) = 0;
  // back: 0 red, 1 black, 2 green, 3 blue.
  virtual PicturePtr CardBack(int back, int size) = 0;
  // kind 0..17; other kinds have no artwork.
  virtual PicturePtr Placeholder(int kind, int size) = 0;
  virtual PicturePtr StackFullMarker(int size) = 0;
};

CardArt& GetCardArt();
// Installs a source; nullptr restores the resource pictures. Not owned.
void SetCardArt(CardArt* art);
