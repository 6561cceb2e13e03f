/*
 * Wraps a path and asks the file system afresh on each query, so an item holds no state but the
 * path itself. The well-known folders are found by steps of Parent and Child: the resources lookup
 * climbs two levels from the executable, then tries two places below. Two file-wide override
 * strings come before the real locations while they are not empty. Missing or unreadable things
 * come back as null or nullopt, but the resources lookup throws NilObjectException when the climb
 * fails.
 */
#include "platform/FolderItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include "platform/Nil.h"
#include "platform/PictCodec.h"

namespace {
QString gResourcesOverride;
QString gPreferencesOverride;
}  // namespace

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }
bool FolderItem::Exists() const { return QFileInfo::exists(mPath); }
bool FolderItem::IsFolder() const { return QFileInfo(mPath).isDir(); }

FolderItemPtr FolderItem::Child(const QString& name) const {
  // The name must be one path component, so "a/b" is refused as well as "..".
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
    return nullptr;
  return std::make_shared<FolderItem>(mPath + QLatin1Char('/') + name);
}

FolderItemPtr FolderItem::Parent() const {
  QFileInfo info(mPath);
  const QString parent = info.absolutePath();
  // The absolute path of the root's folder is the root again, so without the isRoot test a climb
  // would not end.
  if (parent.isEmpty() || QDir(mPath).isRoot()) return nullptr;
  return std::make_shared<FolderItem>(parent);
}

PicturePtr FolderItem::OpenAsPicture() const {
  QFile file(mPath);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray data = file.readAll();
  if (LooksLikePict(data)) {
    // Read and checked now, decoded when first drawn: until then only the size is needed.
    const QSize size = ScanPict(data);
    // A corrupt PICT is refused here, while the caller can still be told, and not at the first
    // draw.
    if (size.isEmpty()) return nullptr;
    // The lambda shares the bytes already read, so the later decode does not depend on the file
    // still being there.
    return Picture::Deferred(size.width(), size.height(), [data] { return DecodePict(data); });
  }
  QImage image;
  if (!image.loadFromData(data)) return nullptr;
  return Picture::FromImage(image);
}

std::optional<QString> FolderItem::OpenAsText() const {
  QFile file(mPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Bytes that are not valid UTF-8 become replacement characters; they do not make the call fail.
  return QString::fromUtf8(file.readAll());
}

FolderItemPtr FolderItem::ExecutableFile() {
  QString path;
  if (QCoreApplication::instance()) path = QCoreApplication::applicationFilePath();
  // Without an application object Qt cannot give the path, so the Linux link to the running
  // program is followed.
  if (path.isEmpty()) path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (path.isEmpty()) return nullptr;
  return std::make_shared<FolderItem>(path);
}

FolderItemPtr FolderItem::ResourcesFolder() {
  if (!gResourcesOverride.isEmpty()) return std::make_shared<FolderItem>(gResourcesOverride);
  return ResourcesFolderBeside(ExecutableFile());
}

FolderItemPtr FolderItem::ResourcesFolderBeside(const FolderItemPtr& executable) {
  if (!executable) throw NilObjectException("executable file");
  auto folder = executable->Parent();
  if (!folder) throw NilObjectException("executable folder");
  auto parent = folder->Parent();
  if (!parent) throw NilObjectException("executable folder's parent");
  auto beside = parent->Child(QStringLiteral("Resources"));
  if (beside && beside->IsFolder()) return beside;
  // Installed as <prefix>/bin/decklane with its files in <prefix>/share/decklane.
  if (auto share = parent->Child(QStringLiteral("share")))
    if (auto installed = share->Child(QStringLiteral("decklane")); installed && installed->IsFolder()) return installed;
  // Neither: the first place, so that what is missing is reported there.
  return beside;
}

FolderItemPtr FolderItem::PreferencesFolder() {
  QString path = gPreferencesOverride;
  if (path.isEmpty()) path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (path.isEmpty()) path = QDir::homePath() + QStringLiteral("/.config");
  QDir().mkpath(path);
  return std::make_shared<FolderItem>(path);
}

void FolderItem::SetResourcesFolderOverride(const QString& path) { gResourcesOverride = path; }
void FolderItem::SetPreferencesFolderOverride(const QString& path) { gPreferencesOverride = path; }
