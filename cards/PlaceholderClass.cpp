#include "cards/PlaceholderClass.h"

#include <algorithm>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardTableContext.h"
#include "platform/PlatformGlobals.h"
#include "storage/GlobalPrefs.h"

PlaceholderClass::PlaceholderClass(int kind, int size) { SetPicture(kind, size); }

void PlaceholderClass::SetPicture(int kind, int size) {
  PicturePtr art;
  if (size >= 1 && size <= 3 && kind >= 0 && kind <= 17) art = GetCardArt().Placeholder(kind, size);
  mPlaceholder = kind;
  if (art) {
    // Our own picture, the artwork as its mask; the shared artwork is never touched.
    mPicture = Picture::Create(art->Width(), art->Height(), gBitDepth);
    // Transparent artwork hides, as white does. Only the placeholders a game draws make
    // their pixels.
    mPicture->MaskWith(art, Qt::white);
  } else {
    mPicture = nullptr;
  }
  mWidth = mPicture ? mPicture->Width() : 0;
  mHeight = mPicture ? mPicture->Height() : 0;
}

QColor PlaceholderClass::TintFor(const QColor& tableColor) {
  float h = 0, s = 0, v = 0;
  tableColor.getHsvF(&h, &s, &v);
  float s2 = 0, v2 = 0;
  if (v > 0.8f) {
    s2 = s == 0 ? 0 : s + 0.1f;
    v2 = v - 0.1f;
  } else {
    s2 = s == 0 ? 0 : s - 0.15f;
    v2 = v + 0.15f;
  }
  // Out-of-range values would make an invalid colour; a grey reports hue -1.
  return QColor::fromHsvF(std::max(h, 0.0f), std::clamp(s2, 0.0f, 1.0f), std::clamp(v2, 0.0f, 1.0f));
}

void PlaceholderClass::SetContrast(const QColor& tableColor) {
  if (!mPicture) return;
  Graphics* g = mPicture->GetGraphics();
  g->ForeColor = TintFor(tableColor);
  g->FillRect(0, 0, mPicture->Width(), mPicture->Height());
}

void PlaceholderClass::SetContrast() {
  SetContrast(gPrefs ? gPrefs->GetBackgroundColor() : GlobalPrefsClass::kDefaultBackgroundColor);
}

void PlaceholderClass::ChangeSize(int size) {
  SetPicture(mPlaceholder, size);
  SetContrast();
}

void PlaceholderClass::Draw(int x, int y) const {
  if (!mPicture) return;
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->DrawPicture(mPicture, x, y);
}
