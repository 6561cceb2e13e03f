/*
 * Picks the picture source anew on each GetCardArt call, so installing another changes later
 * requests, not pictures already handed out.
 */
#include "cards/CardArt.h"

#include "resources/ResourcePictures.h"

namespace {

class ResourceCardArt : public CardArt {
 public:
  // The resource call takes suit before rank, the reverse of this interface.
  PicturePtr CardFace(int rank, int suit, int size) override { return ResourcePicture::CardFace(rank, suit, size); }
  PicturePtr CardBack(int back, int size) override { return ResourcePicture::CardBack(back, size); }
  PicturePtr Placeholder(int kind, int size) override { return ResourcePicture::Placeholder(kind, size); }
  PicturePtr StackFullMarker(int size) override { return ResourcePicture::StackFullMarker(size); }
};

ResourceCardArt gResourceArt;
CardArt* gArt = nullptr;

}  // namespace

CardArt& GetCardArt() { return gArt ? *gArt : gResourceArt; }
void SetCardArt(CardArt* art) { gArt = art; }
