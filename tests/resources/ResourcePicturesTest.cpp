#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "art/Artwork.h"
#include "platform/FolderItem.h"
#include "platform/Nil.h"
#include "platform/PictCodec.h"
#include "platform/Picture.h"
#include "resources/ResourcePictures.h"

namespace {

namespace RP = ResourcePicture;

// A resources folder of our own, filled with a copy of the generated pictures.
class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    const QDir source(QStringLiteral(DECKLANE_RESOURCES_DIR));
    for (const QString& name : source.entryList({QStringLiteral("*.pct")}, QDir::Files))
      std::filesystem::copy_file(source.filePath(name).toStdString(), mDir.filePath(name).toStdString());
    FolderItem::SetResourcesFolderOverride(mDir.path());
    RP::ResetCachesForTesting();
  }
  void TearDown() override {
    RP::ResetCachesForTesting();
    FolderItem::SetResourcesFolderOverride(QString());
  }
  QString Path(const char* name) const { return mDir.filePath(QString::fromUtf8(name)); }
  // Moves a file away and back, to make it missing for a while.
  void Hide(const char* name) { ASSERT_TRUE(QFile::rename(Path(name), Path(name) + QStringLiteral(".away"))); }
  void Restore(const char* name) { ASSERT_TRUE(QFile::rename(Path(name) + QStringLiteral(".away"), Path(name))); }
  void Remove(const char* name) { ASSERT_TRUE(QFile::remove(Path(name))); }

  QTemporaryDir mDir;
};

bool CornerHidden(const PicturePtr& pic) { return qAlpha(pic->Composite().pixel(0, 0)) == 0; }

}  // namespace

TEST_F(PicturesTest, EveryAccessorLoadsItsOwnFileMaskedOrPlain) {
  ASSERT_EQ(RP::All().size(), 251u);
  int masked = 0;
  for (const RP::Info& info : RP::All()) {
    const PicturePtr pic = info.get();
    ASSERT_TRUE(pic) << info.accessor << " reads \"" << info.file << "\"";
    EXPECT_EQ(pic->HasMask(), info.mask != nullptr) << info.accessor;
    if (info.mask) {
      ++masked;
      // Every masked picture is cut to shape: its top-left corner does not show.
      EXPECT_TRUE(CornerHidden(pic)) << info.accessor;
    }
  }
  EXPECT_EQ(masked, 180);
}

TEST_F(PicturesTest, AccessorFilesAreExactlyTheGeneratedOnes) {
  std::set<QString> accessors, generated;
  for (const RP::Info& info : RP::All()) accessors.insert(QString::fromUtf8(info.file));
  const art::CourtFigures none{QString()};
  for (const art::ArtFile& file : art::DrawAllArtwork(none)) generated.insert(file.name);
  EXPECT_EQ(accessors, generated);
}

TEST_F(PicturesTest, LookupsPickTheNamedPicture) {
  struct Case {
    PicturePtr (*lookup)();
    PicturePtr (*accessor)();
  };
  const Case cases[] = {
      {[] { return RP::CardFace(1, 1, 3); }, RP::cardAC},
      {[] { return RP::CardFace(10, 3, 1); }, RP::card10H_60},
      {[] { return RP::CardFace(12, 4, 2); }, RP::cardQS_80},
      {[] { return RP::CardFace(13, 2, 3); }, RP::cardKD},
      {[] { return RP::CardBack(2, 3); }, RP::cardBack_green_110},
      {[] { return RP::CardBack(0, 2); }, RP::cardBack_red_80},
      {[] { return RP::CardBack(3, 1); }, RP::cardBack_blue_60},
      {[] { return RP::CardMask(2); }, RP::cardMask_80},
      {[] { return RP::Placeholder(0, 2); }, RP::placeholderBlank_80},
      {[] { return RP::Placeholder(10, 3); }, RP::placeholder10_110},
      {[] { return RP::Placeholder(14, 1); }, RP::placeholderX_60},
      {[] { return RP::Placeholder(15, 2); }, RP::placeholderO_80},
      {[] { return RP::Placeholder(16, 3); }, RP::placeholderR_110},
      {[] { return RP::Placeholder(17, 1); }, RP::placeholderRedeal_60},
      {[] { return RP::StackFullMarker(3); }, RP::stackFullMarker_110},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const PicturePtr pic = cases[i].lookup();
    ASSERT_TRUE(pic) << "case " << i;
    EXPECT_EQ(pic, cases[i].accessor()) << "case " << i;
  }
  // Out of range: nothing.
  const PicturePtr none[] = {RP::CardFace(0, 1, 3), RP::CardFace(14, 1, 3), RP::CardFace(1, 0, 3),
                             RP::CardFace(1, 5, 3), RP::CardFace(1, 1, 0), RP::CardFace(1, 1, 4),
                             RP::CardBack(-1, 1),   RP::CardBack(4, 1),    RP::CardBack(0, 0),
                             RP::Placeholder(18, 1), RP::Placeholder(19, 2), RP::Placeholder(-1, 3),
                             RP::Placeholder(0, 4), RP::StackFullMarker(0), RP::StackFullMarker(4),
                             RP::CardMask(0)};
  for (size_t i = 0; i < std::size(none); ++i) EXPECT_FALSE(none[i]) << "out-of-range case " << i;
}

TEST_F(PicturesTest, CardMaskSizeIsTheCardSizeOfTheTable) {
  const struct {
    int size, width, height;
  } cases[] = {{1, 43, 58}, {2, 57, 77}, {3, 71, 96}, {0, 0, 0}, {4, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    const RP::CardSize s = RP::CardMaskSize(c.size);
    EXPECT_EQ(s.width, c.width) << c.size;
    EXPECT_EQ(s.height, c.height) << c.size;
  }
  // Faces and backs have their mask's size.
  for (int size = 1; size <= 3; ++size) {
    const RP::CardSize s = RP::CardMaskSize(size);
    for (const PicturePtr& pic : {RP::CardFace(7, 3, size), RP::CardBack(1, size)}) {
      EXPECT_EQ(pic->Width(), s.width);
      EXPECT_EQ(pic->Height(), s.height);
    }
  }
  Remove("cardMask_80.pct");
  RP::ResetCachesForTesting();
  EXPECT_THROW(RP::CardMaskSize(2), NilObjectException);
}

TEST_F(PicturesTest, LoadedOnceThenTheSamePictureWithoutReadingAgain) {
  const PicturePtr face = RP::cardQS_80();
  const PicturePtr icon = RP::undoicon();
  const PicturePtr plain = RP::about();
  ASSERT_TRUE(face && icon && plain);
  const uint64_t maskVersion = face->Mask(false)->Version();
  for (const char* name : {"card_QS_80.pct", "cardMask_80.pct", "undo icon.pct", "undo icon mask.pct", "about.pct"})
    Remove(name);
  EXPECT_EQ(RP::cardQS_80(), face);
  EXPECT_EQ(RP::undoicon(), icon);
  EXPECT_EQ(RP::about(), plain);
  EXPECT_EQ(face->Mask(false)->Version(), maskVersion);  // the mask was not painted again
  // The card mask loaded inside the face's first load is the one the accessor returns.
  const PicturePtr mask = RP::cardMask_80();
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->Width(), face->Width());
}

TEST_F(PicturesTest, MissingFileIsNilAndRetriedOncePresent) {
  struct Case {
    const char* file;
    PicturePtr (*get)();
  };
  const Case cases[] = {
      {"placeholderO_80.pct", RP::placeholderO_80},       // plain
      {"card_10H_60.pct", RP::card10H_60},                 // masked
      {"game icon.pct", RP::gameicon},                     // blanks in the name
      {"cardBack_red_80.pct", RP::cardBack_red_80},
  };
  for (const Case& c : cases) {
    Hide(c.file);
    EXPECT_FALSE(c.get()) << c.file;
    EXPECT_FALSE(c.get()) << c.file;
    Restore(c.file);
    const PicturePtr pic = c.get();
    ASSERT_TRUE(pic) << c.file;
    EXPECT_EQ(c.get(), pic) << c.file;
  }
  // Only the exact name is read: no variant without the blanks.
  Hide("undo icon mask.pct");
  ASSERT_TRUE(QFile::copy(Path("undo icon mask.pct") + QStringLiteral(".away"), Path("undoiconmask.pct")));
  EXPECT_FALSE(RP::undoiconmask());
}

TEST_F(PicturesTest, MaskedPictureWithoutItsMaskIsKeptUnmasked) {
  // A resources folder missing one mask, or holding one that cannot be read: the pictures
  // it cuts still load, are kept and show whole; the mask is not tried again.
  const struct {
    const char* mask;
    bool unreadable;
    std::vector<PicturePtr (*)()> pictures;
  } cases[] = {
      {"game icon mask.pct", false, {RP::gameicon}},
      {"stackFullMarkerMask_80.pct", false, {RP::stackFullMarker_80}},
      {"cardMask_110.pct", false, {RP::cardKS, RP::cardBack_blue_110}},
      {"rules icon mask.pct", true, {RP::rulesicon}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    RP::ResetCachesForTesting();
    Hide(c.mask);
    if (c.unreadable) {
      QFile junk(Path(c.mask));
      ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
      junk.write("not a picture");
    }
    std::vector<PicturePtr> loaded;
    for (auto get : c.pictures) {
      const PicturePtr pic = get();
      ASSERT_TRUE(pic);
      EXPECT_FALSE(pic->HasMask());
      EXPECT_FALSE(CornerHidden(pic));
      EXPECT_EQ(pic->Composite(), pic->Image());
      loaded.push_back(pic);
    }
    QFile::remove(Path(c.mask));
    Restore(c.mask);
    for (size_t i = 0; i < loaded.size(); ++i) {
      EXPECT_EQ(c.pictures[i](), loaded[i]);
      EXPECT_FALSE(loaded[i]->HasMask());
    }
  }
}

TEST_F(PicturesTest, CorruptFilesAreNil) {
  const char* files[] = {"card_AC.pct", "placeholderA_60.pct", "about.pct"};
  for (const char* name : files) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray data = f.readAll();
    data.truncate(data.size() / 2);
    f.resize(0);
    f.write(data);
  }
  EXPECT_FALSE(RP::cardAC());
  EXPECT_FALSE(RP::placeholderA_60());
  EXPECT_FALSE(RP::about());
}

TEST_F(PicturesTest, MissingResourcesFolderGivesNil) {
  FolderItem::SetResourcesFolderOverride(QStringLiteral("/nonexistent-decklane-folder"));
  EXPECT_FALSE(RP::cardAC());
  EXPECT_FALSE(RP::about());
  FolderItem::SetResourcesFolderOverride(mDir.path());
  EXPECT_TRUE(RP::cardAC());
}

TEST_F(PicturesTest, PreloadReadsAllCardArtwork) {
  RP::PreloadAll();
  QDir(mDir.path()).removeRecursively();
  int loaded = 0;
  for (int size = 1; size <= 3; ++size) {
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) loaded += RP::CardFace(rank, suit, size) != nullptr;
    for (int back = 0; back < 4; ++back) loaded += RP::CardBack(back, size) != nullptr;
    for (int kind = 0; kind < 18; ++kind) loaded += RP::Placeholder(kind, size) != nullptr;
    loaded += RP::StackFullMarker(size) != nullptr;
    loaded += RP::CardMask(size) != nullptr;  // loaded inside the first face
  }
  EXPECT_EQ(loaded, 225 + 3);
  EXPECT_FALSE(RP::about());  // window pictures are not preloaded
  // The pixels come from what start-up read: they draw with the files gone.
  for (const PicturePtr& pic : {RP::cardAS_60(), RP::cardBack_green_110(), RP::stackFullMarker_80()}) {
    EXPECT_EQ(pic->Composite().size(), QSize(pic->Width(), pic->Height()));
    EXPECT_TRUE(CornerHidden(pic));
  }
  EXPECT_EQ(RP::placeholderK_80()->Image().size(), RP::CardFace(1, 1, 2)->Image().size());
}

TEST_F(PicturesTest, DrawnPixelsAndMasksAreThoseOfAnAtOnceLoad) {
  // Each picture painted the plain way: decoded, its mask accessor's picture drawn
  // into a black mask. The accessors decode and mask on first use instead.
  auto atOnce = [this](const char* file, const char* maskFile) {
    QFile f(Path(file)), m(Path(maskFile));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && m.open(QIODevice::ReadOnly));
    const PicturePtr pic = Picture::FromImage(DecodePict(f.readAll()));
    const PicturePtr mask = Picture::FromImage(DecodePict(m.readAll()));
    pic->Mask(true)->GetGraphics()->DrawPicture(mask.get(), 0, 0);
    return pic;
  };
  const struct {
    PicturePtr (*get)();
    const char* file;
    const char* mask;
  } cases[] = {
      {RP::cardQH, "card_QH.pct", "cardMask_110.pct"},
      {RP::card7C_60, "card_7C_60.pct", "cardMask_60.pct"},
      {RP::cardBack_black_80, "cardBack_black_80.pct", "cardMask_80.pct"},
      {RP::stackFullMarker_110, "stackFullMarker_110.pct", "stackFullMarkerMask_110.pct"},
      {RP::undoicon, "undo icon.pct", "undo icon mask.pct"},
  };
  for (const auto& c : cases) {
    const PicturePtr expected = atOnce(c.file, c.mask);
    const PicturePtr pic = c.get();
    ASSERT_TRUE(pic) << c.file;
    EXPECT_EQ(pic->Width(), expected->Width()) << c.file;
    EXPECT_EQ(pic->Height(), expected->Height()) << c.file;
    EXPECT_EQ(pic->Composite(), expected->Composite()) << c.file;
    EXPECT_EQ(pic->Image(), expected->Image()) << c.file;
    // Asked for, the mask is the painted one; drawing is unchanged by it.
    EXPECT_EQ(pic->Mask(false)->Image(), expected->Mask(false)->Image()) << c.file;
    EXPECT_EQ(pic->Composite(), expected->Composite()) << c.file;
  }
}

// Every accessor at 1x and 2x. A 1x surface draws the picture the generator draws; a 2x
// surface draws its double-density drawing: twice as many pixels each way, the same
// logical size, masked like the 1x picture.
TEST_F(PicturesTest, EveryPictureDrawsAtTheDensityOfItsSurface) {
  std::map<QString, QImage> drawn;
  const art::CourtFigures none{QString()};
  for (art::ArtFile& file : art::DrawAllArtwork(none)) drawn[file.name] = file.image;
  for (const RP::Info& info : RP::All()) {
    const PicturePtr pic = info.get();
    ASSERT_TRUE(pic) << info.accessor;
    const QSize size(pic->Width(), pic->Height());
    const QString file = QString::fromUtf8(info.file);

    EXPECT_EQ(pic->ForRatio(1), pic.get()) << info.accessor;
    EXPECT_EQ(pic->Image().size(), size) << info.accessor;
    // Court figures come from the build's SVG deck, the generator here has none.
    const bool courts =
        file.contains(QRegularExpression(QStringLiteral("^card_[JQK]"))) || file == QLatin1String("about.pct");
    if (!courts)
      EXPECT_EQ(pic->Image(), drawn[file].convertToFormat(QImage::Format_ARGB32_Premultiplied)) << info.accessor;

    const Picture* dense = pic->ForRatio(2);
    ASSERT_NE(dense, pic.get()) << info.accessor;
    EXPECT_EQ(dense->DevicePixelRatio(), 2) << info.accessor;
    EXPECT_EQ(QSize(dense->Width(), dense->Height()), size) << info.accessor;
    EXPECT_EQ(dense->Image().size(), size * 2) << info.accessor;
    EXPECT_EQ(dense->HasMask(), info.mask != nullptr) << info.accessor;
    if (info.mask) EXPECT_TRUE(CornerHidden(pic->Dense())) << info.accessor;

    // Drawn on a 2x surface, pixel for pixel that drawing.
    const PicturePtr surface = Picture::Create(size.width(), size.height(), 32, 2);
    surface->GetGraphics()->DrawPicture(pic.get(), 0, 0);
    const QImage& out = surface->Image();
    ASSERT_EQ(out.size(), size * 2) << info.accessor;
    const QPoint middle(size.width(), size.height());
    if (qAlpha(dense->Composite().pixel(middle)) == 255)
      EXPECT_EQ(out.pixel(middle), dense->Composite().pixel(middle)) << info.accessor;
  }
}

// Without its double-density file a picture is drawn from its 1x pixels on a dense surface.
TEST_F(PicturesTest, MissingDenseFileLeavesThe1xPicture) {
  Remove("card_AS@2x.pct");
  const PicturePtr pic = RP::cardAS();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->ForRatio(2), pic.get());
  EXPECT_FALSE(pic->Dense());
  // The mask's own dense drawing is still there for the other faces.
  ASSERT_TRUE(RP::card2S());
  EXPECT_NE(RP::card2S()->ForRatio(2), RP::card2S().get());
  // Without the dense mask a face keeps to its 1x picture rather than show square corners.
  Remove("cardMask_80@2x.pct");
  ASSERT_TRUE(RP::card2S_80());
  EXPECT_EQ(RP::card2S_80()->ForRatio(2), RP::card2S_80().get());
}
