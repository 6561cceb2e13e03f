/*
 * Loads pictures on first request and keeps them, one cache slot per entry of
 * ResourcePictureList.h. The list is included repeatedly with DL_PLAIN and DL_MASKED defined
 * differently, which gives the slot numbers, the accessor functions and the table behind All(). An
 * accessor passes its slot to Plain or Masked, which fill it through Load and attach a source for
 * the double-density drawing. The lookups check their ranges, then call an accessor out of a
 * table, and PreloadAll runs through those lookups.
 */
#include "resources/ResourcePictures.h"

#include "platform/FolderItem.h"
#include "platform/Nil.h"
#include "platform/Picture.h"

namespace ResourcePicture {

namespace {

// The k_ prefix keeps an enumerator apart from the accessor of the same name. kCount comes after
// the last entry, so it equals the number of pictures and sizes gCache.
enum Index {
#define DL_PLAIN(name, file) k_##name,
#define DL_MASKED(name, file, mask) k_##name,
#include "resources/ResourcePictureList.h"
#undef DL_PLAIN
#undef DL_MASKED
  kCount
};

PicturePtr gCache[kCount];

// Nil when there is no resources folder or the file does not open as a picture; a nil item from
// the folder throws instead.
PicturePtr Load(const char* file) {
  const FolderItemPtr folder = FolderItem::ResourcesFolder();
  if (!folder) return nullptr;
  const FolderItemPtr item = folder->Child(QString::fromUtf8(file));
  if (!item) throw NilObjectException("picture file");
  return item->OpenAsPicture();
}

// The picture's double-density drawing, read when a dense screen first needs it: nil when
// it cannot be read, and the 1x picture is drawn instead. Drawing goes on meanwhile, so
// nothing is thrown.
PicturePtr LoadDense(const char* file) {
  try {
    const FolderItemPtr folder = FolderItem::ResourcesFolder();
    const FolderItemPtr item = folder ? folder->Child(DenseFileName(QString::fromUtf8(file))) : nullptr;
    PicturePtr pic = item ? item->OpenAsPicture() : nullptr;
    if (pic) pic->SetDevicePixelRatio(2);
    return pic;
  } catch (const NilObjectException&) {
    return nullptr;
  }
}

// cache is the accessor's own slot in gCache; a nil result leaves it empty, so the next call loads
// again. The lambda holds the bare pointer, so file must live as long as the picture, as a string
// literal does.
PicturePtr Plain(PicturePtr& cache, const char* file) {
  if (!cache) {
    cache = Load(file);
    if (cache) cache->SetDenseSource([file] { return LoadDense(file); });
  }
  return cache;
}

// Takes the mask's accessor, not its picture, so that the mask file is read only after the picture
// itself has loaded.
PicturePtr Masked(PicturePtr& cache, const char* file, PicturePtr (*maskAccessor)()) {
  if (cache) return cache;
  cache = Load(file);
  if (!cache) return nullptr;
  // Without its mask file the picture is kept and shows whole, and the mask is not
  // asked for again.
  const PicturePtr maskPic = maskAccessor();
  if (!maskPic) {
    cache->SetDenseSource([file] { return LoadDense(file); });
    return cache;
  }
  // The mask is painted now but its pixels are made only when the picture is first
  // drawn: the start-up reads every card picture, a run draws one size of them.
  cache->MaskWith(maskPic);
  // The dense drawing takes the mask's dense drawing, shared as the 1x mask is; without
  // that, the 1x picture serves, cut to shape.
  cache->SetDenseSource([file, maskPic]() -> PicturePtr {
    // Asked first, so that the picture's dense file is not opened when the mask has none. The
    // lambda's hold on maskPic keeps the mask alive even after its cache slot is reset.
    const PicturePtr denseMask = maskPic->Dense();
    PicturePtr dense = denseMask ? LoadDense(file) : nullptr;
    if (dense) dense->MaskWith(denseMask);
    return dense;
  });
  return cache;
}

}  // namespace

// &mask is the address of another accessor, which the header has already declared, so a mask may
// stand after its picture in the list.
#define DL_PLAIN(name, file) \
  PicturePtr name() { return Plain(gCache[k_##name], file); }
#define DL_MASKED(name, file, mask) \
  PicturePtr name() { return Masked(gCache[k_##name], file, &mask); }
#include "resources/ResourcePictureList.h"
#undef DL_PLAIN
#undef DL_MASKED

namespace {

using Accessor = PicturePtr (*)();

// [size - 1][suit - 1][rank - 1]
const Accessor kFaces[3][4][13] = {
    {{cardAC_60, card2C_60, card3C_60, card4C_60, card5C_60, card6C_60, card7C_60, card8C_60, card9C_60, card10C_60,
      cardJC_60, cardQC_60, cardKC_60},
     {cardAD_60, card2D_60, card3D_60, card4D_60, card5D_60, card6D_60, card7D_60, card8D_60, card9D_60, card10D_60,
      cardJD_60, cardQD_60, cardKD_60},
     {cardAH_60, card2H_60, card3H_60, card4H_60, card5H_60, card6H_60, card7H_60, card8H_60, card9H_60, card10H_60,
      cardJH_60, cardQH_60, cardKH_60},
     {cardAS_60, card2S_60, card3S_60, card4S_60, card5S_60, card6S_60, card7S_60, card8S_60, card9S_60, card10S_60,
      cardJS_60, cardQS_60, cardKS_60}},
    {{cardAC_80, card2C_80, card3C_80, card4C_80, card5C_80, card6C_80, card7C_80, card8C_80, card9C_80, card10C_80,
      cardJC_80, cardQC_80, cardKC_80},
     {cardAD_80, card2D_80, card3D_80, card4D_80, card5D_80, card6D_80, card7D_80, card8D_80, card9D_80, card10D_80,
      cardJD_80, cardQD_80, cardKD_80},
     {cardAH_80, card2H_80, card3H_80, card4H_80, card5H_80, card6H_80, card7H_80, card8H_80, card9H_80, card10H_80,
      cardJH_80, cardQH_80, cardKH_80},
     {cardAS_80, card2S_80, card3S_80, card4S_80, card5S_80, card6S_80, card7S_80, card8S_80, card9S_80, card10S_80,
      cardJS_80, cardQS_80, cardKS_80}},
    {{cardAC, card2C, card3C, card4C, card5C, card6C, card7C, card8C, card9C, card10C, cardJC, cardQC, cardKC},
     {cardAD, card2D, card3D, card4D, card5D, card6D, card7D, card8D, card9D, card10D, cardJD, cardQD, cardKD},
     {cardAH, card2H, card3H, card4H, card5H, card6H, card7H, card8H, card9H, card10H, cardJH, cardQH, cardKH},
     {cardAS, card2S, card3S, card4S, card5S, card6S, card7S, card8S, card9S, card10S, cardJS, cardQS, cardKS}},
};

// [number][size - 1]
const Accessor kBacks[4][3] = {
    {cardBack_red_60, cardBack_red_80, cardBack_red_110},
    {cardBack_black_60, cardBack_black_80, cardBack_black_110},
    {cardBack_green_60, cardBack_green_80, cardBack_green_110},
    {cardBack_blue_60, cardBack_blue_80, cardBack_blue_110},
};

// [size - 1] for both. The tables hold functions, not pictures, so setting them up opens no file.
// They are written by hand: a new size needs an entry in each and a new limit in ValidSize.
const Accessor kMasks[3] = {cardMask_60, cardMask_80, cardMask_110};
const Accessor kMarkers[3] = {stackFullMarker_60, stackFullMarker_80, stackFullMarker_110};

// [kind][size - 1]
const Accessor kPlaceholders[18][3] = {
    {placeholderBlank_60, placeholderBlank_80, placeholderBlank_110},
    {placeholderA_60, placeholderA_80, placeholderA_110},
    {placeholder2_60, placeholder2_80, placeholder2_110},
    {placeholder3_60, placeholder3_80, placeholder3_110},
    {placeholder4_60, placeholder4_80, placeholder4_110},
    {placeholder5_60, placeholder5_80, placeholder5_110},
    {placeholder6_60, placeholder6_80, placeholder6_110},
    {placeholder7_60, placeholder7_80, placeholder7_110},
    {placeholder8_60, placeholder8_80, placeholder8_110},
    {placeholder9_60, placeholder9_80, placeholder9_110},
    {placeholder10_60, placeholder10_80, placeholder10_110},
    {placeholderJ_60, placeholderJ_80, placeholderJ_110},
    {placeholderQ_60, placeholderQ_80, placeholderQ_110},
    {placeholderK_60, placeholderK_80, placeholderK_110},
    {placeholderX_60, placeholderX_80, placeholderX_110},
    {placeholderO_60, placeholderO_80, placeholderO_110},
    {placeholderR_60, placeholderR_80, placeholderR_110},
    {placeholderRedeal_60, placeholderRedeal_80, placeholderRedeal_110},
};

bool ValidSize(int size) { return size >= 1 && size <= 3; }

// Rows follow the list's order, as Index does, and the array takes its length from the list.
const Info kInfo[] = {
#define DL_PLAIN(name, file) {#name, file, nullptr, &name},
#define DL_MASKED(name, file, mask) {#name, file, #mask, &name},
#include "resources/ResourcePictureList.h"
#undef DL_PLAIN
#undef DL_MASKED
};

}  // namespace

// Rank 12, suit 3, size 2 reads kFaces[1][2][11], which is cardQH_80. Nil can mean a value out of
// range or a file that did not load.
PicturePtr CardFace(int rank, int suit, int size) {
  if (rank < 1 || rank > 13 || suit < 1 || suit > 4 || !ValidSize(size)) return nullptr;
  return kFaces[size - 1][suit - 1][rank - 1]();
}

PicturePtr CardBack(int number, int size) {
  if (number < 0 || number > 3 || !ValidSize(size)) return nullptr;
  return kBacks[number][size - 1]();
}

PicturePtr CardMask(int size) { return ValidSize(size) ? kMasks[size - 1]() : nullptr; }

// Kinds 1 to 13 line up with the card ranks: kind 13 at size 1 is placeholderK_60.
PicturePtr Placeholder(int kind, int size) {
  if (kind < 0 || kind > 17 || !ValidSize(size)) return nullptr;
  return kPlaceholders[kind][size - 1]();
}

PicturePtr StackFullMarker(int size) { return ValidSize(size) ? kMarkers[size - 1]() : nullptr; }

CardSize CardMaskSize(int size) {
  if (!ValidSize(size)) return {};
  const PicturePtr mask = kMasks[size - 1]();
  // A valid size without its picture throws, so that 0 x 0 stands only for a size out of range.
  if (!mask) throw NilObjectException("card mask");
  return {mask->Width(), mask->Height()};
}

void PreloadAll() {
  // The double-density files too, but only when a screen is dense enough to show them.
  const bool dense = DensestScreenRatio() > 1;
  const auto preload = [dense](const PicturePtr& pic) {
    if (pic && dense) pic->Dense();
  };
  // The bounds repeat the lookups' ranges: 52 faces, 4 backs, 18 placeholders and 1 marker make 75
  // a size, 225 in all. When a lookup's range grows, these must grow too, or the new pictures are
  // first opened during play.
  for (int size = 1; size <= 3; ++size) {
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) preload(CardFace(rank, suit, size));
    for (int number = 0; number < 4; ++number) preload(CardBack(number, size));
    for (int kind = 0; kind < 18; ++kind) preload(Placeholder(kind, size));
    preload(StackFullMarker(size));
  }
}

std::span<const Info> All() { return kInfo; }

// Drops only the cache's hold: a picture still in use elsewhere lives on, and the next accessor
// call loads a new object.
void ResetCachesForTesting() {
  for (PicturePtr& pic : gCache) pic.reset();
}

}  // namespace ResourcePicture
