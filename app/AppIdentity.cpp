#include "app/AppIdentity.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "app/Globals.h"
#include "platform/FolderItem.h"

namespace AppIdentity {

const char* ApplicationId() { return DECKLANE_APP_ID; }

void Apply() {
  QApplication::setApplicationName(QStringLiteral("Decklane"));
  QApplication::setApplicationVersion(QString::fromLatin1(Globals::kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
  QApplication::setWindowIcon(ApplicationIcon());
}

QIcon ApplicationIcon() {
  QIcon icon;
  const FolderItemPtr folder = FolderItem::ResourcesFolder();
  if (!folder) return icon;
  // Each size as drawn for it. The 512 px picture is for software centres only: a window
  // icon that large would cost every window a megabyte on the X server for nothing.
  static const QRegularExpression name(QStringLiteral("^appicon_(\\d+)\\.png$"));
  for (const QString& file : QDir(folder->Path()).entryList({QStringLiteral("appicon_*.png")}, QDir::Files)) {
    const QRegularExpressionMatch match = name.match(file);
    const int px = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (px > 0 && px <= 256) icon.addFile(folder->Path() + QLatin1Char('/') + file, QSize(px, px));
  }
  return icon;
}

}  // namespace AppIdentity
