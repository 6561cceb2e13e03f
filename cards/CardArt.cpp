#include "cards/CardArt.h"

#if __has_include("resources/ResourcePictures.h")
#include "resources/ResourcePictures.h"
#define DL_HAVE_RESOURCE_PICTURES 1
#endif

namespace {

class ResourceCardArt : public CardArt {
 public:
#ifdef DL_HAVE_RESOURCE_PICTURES
  PicturePtr CardFace(int rank, int suit, int size) override { return ResourcePicture::CardFace(rank, suit, size); }
  PicturePtr CardBack(int back, int size) override { return ResourcePicture::CardBack(back, size); }
  PicturePtr Placeholder(int kind, int size) override { return ResourcePicture::Placeholder(kind, size); }
  PicturePtr StackFullMarker(int size) override { return ResourcePicture::StackFullMarker(size); }
#else
  PicturePtr CardFace(int, int, int) override { return nullptr; }
  PicturePtr CardBack(int, int) override { return nullptr; }
  PicturePtr Placeholder(int, int) override { return nullptr; }
  PicturePtr StackFullMarker(int) override { return nullptr; }
#endif
};

ResourceCardArt gResourceArt;
CardArt* gArt = nullptr;

}  // namespace

CardArt& GetCardArt() { return gArt ? *gArt : gResourceArt; }
void SetCardArt(CardArt* art) { gArt = art; }
