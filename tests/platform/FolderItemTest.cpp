#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/FolderItem.h"

namespace {

// The program's files beside it: "../Resources" first, so that the build folder runs as
// it always has, then an installed program's "../share/decklane".
TEST(FolderItemTest, ResourcesFolderBesideTheBuildOrTheInstalledProgram) {
  const struct {
    QStringList folders;         // made under the prefix
    const char* file = nullptr;  // a plain file made there too
    const char* found;           // relative to the prefix
  } cases[] = {
      {{"bin", "Resources"}, nullptr, "Resources"},
      {{"bin", "share/decklane"}, nullptr, "share/decklane"},
      {{"bin", "Resources", "share/decklane"}, nullptr, "Resources"},
      {{"bin"}, nullptr, "Resources"},  // neither: the first place, to report it there
      {{"bin", "share/other"}, nullptr, "Resources"},
      {{"bin", "share/decklane"}, "Resources", "share/decklane"},  // a file is no folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folders.join(' ').toStdString());
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    for (const QString& folder : c.folders) ASSERT_TRUE(QDir(prefix.path()).mkpath(folder));
    if (c.file) {
      QFile file(prefix.filePath(QString::fromLatin1(c.file)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto found = FolderItem::ResourcesFolderBeside(std::make_shared<FolderItem>(prefix.filePath("bin/decklane")));
    ASSERT_TRUE(found);
    EXPECT_EQ(QDir::cleanPath(found->Path()), prefix.filePath(QString::fromLatin1(c.found)));
  }
}

}  // namespace
