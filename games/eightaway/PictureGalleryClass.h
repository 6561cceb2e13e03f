#pragma once
#include "games/eightaway/EightAwayGame.h"

// Picture Gallery: the Aces start the foundations, the rest of the pack is dealt into a King
// Row; foundations, King Row and Queen Row all build in alternating colour.
class PictureGalleryClass : public EightAwayGame {
 public:
  PictureGalleryClass();
};
