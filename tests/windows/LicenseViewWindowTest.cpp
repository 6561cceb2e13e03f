/*
 * Checks the licence viewer: its styled, read-only text, its layout and how its text size follows
 * the desktop font, which the rules sidebar is tested for too. The fixture redirects the resources
 * folder to a temporary directory, where Write() places the licence before the viewer first asks
 * for it. Instance() creates the single viewer or returns the one that exists, and Existing() only
 * looks for it. A new viewer therefore needs the old one closed and its deferred delete sent.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <functional>

#include "app/Globals.h"
#include "platform/FolderItem.h"
#include "resources/ResourceTexts.h"
#include "windows/LicenseViewWindow.h"
#include "windows/PaddedEditField.h"

namespace {

class LicenseViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FolderItem::SetResourcesFolderOverride(dir.path());
    ResetResourceTextsForTesting();
  }
  // Existing() is used because Instance() would create a viewer just to close it. The viewer is
  // destroyed before the folder and the kept texts are reset.
  void TearDown() override {
    if (LicenseViewWindow* viewer = LicenseViewWindow::Existing()) viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FolderItem::SetResourcesFolderOverride(QString());
    ResetResourceTextsForTesting();
  }
  void Write(const QByteArray& bytes) {
    QFile file(dir.filePath(QStringLiteral("decklane_demo_license.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(LicenseViewWindowTest, ShowsTheLicenceStyledAndReadOnly) {
  Write("Plain start <b>Bold part</b> plain end.");
  LicenseViewWindow* viewer = LicenseViewWindow::Instance();
  EXPECT_EQ(LicenseViewWindow::Instance(), viewer);
  QTextEdit* area = viewer->TextArea();
  EXPECT_TRUE(area->isReadOnly());
  EXPECT_EQ(area->toPlainText(), QStringLiteral("Plain start Bold part plain end."));
  QTextCursor cursor(area->document());
  // The bold part covers characters 12 to 20 of the plain text. The format is that of the
  // character before the cursor, so position 14 reads character 13, inside the bold part, and
  // position 25 reads character 24, in the second "plain".
  cursor.setPosition(14);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  cursor.setPosition(25);
  EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(cursor.charFormat().font().pixelSize(), Globals::kTextSize);
  // The area fills the window but for a 20-pixel strip at the bottom, also when resized.
  EXPECT_EQ(viewer->centralWidget()->size(), QSize(500, 400));
  // The expected area is worked out from the content size actually reached, as a window may not
  // accept every requested size. Content of 500 by 400 gives an area of 500 by 380; qMax keeps the
  // height at zero when the content is lower than the strip.
  for (QSize size : {QSize(500, 400), QSize(700, 650), QSize(64, 64)}) {
    viewer->resize(size);
    QCoreApplication::processEvents();
    const QSize content = viewer->centralWidget()->size();
    EXPECT_EQ(area->geometry(), QRect(0, 0, content.width(), qMax(0, content.height() - 20)));
  }

  // A new viewer after closing reads no file again: the text is kept for the run.
  viewer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LicenseViewWindow::Existing(), nullptr);
  // The new bytes would appear in the next viewer if it read the file again.
  Write("changed");
  viewer = LicenseViewWindow::Instance();
  EXPECT_EQ(viewer->TextArea()->toPlainText(), QStringLiteral("Plain start Bold part plain end."));
}

TEST_F(LicenseViewWindowTest, OpensAtTheFirstLine) {
  QByteArray text = "<b>Licence</b>\n";
  for (int i = 0; i < 200; ++i) text += "A line of the licence that goes on for a while.\n";
  Write(text);
  LicenseViewWindow* viewer = LicenseViewWindow::Instance();
  QCoreApplication::processEvents();
  // There must be something to scroll, otherwise a value of 0 would say nothing about where the
  // text opens.
  EXPECT_GT(viewer->TextArea()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(viewer->TextArea()->verticalScrollBar()->value(), 0);
}

TEST_F(LicenseViewWindowTest, MissingFileShowsAnEmptyArea) {
  // Nothing was written to the temporary folder, so the text comes back empty and the viewer still
  // has to open.
  LicenseViewWindow* viewer = LicenseViewWindow::Instance();
  EXPECT_TRUE(viewer->TextArea()->toPlainText().isEmpty());
}

// The licence and the play window's rules sidebar read at today's size at the default
// desktop font and larger at 12 pt; the licence window widens with its text.
TEST_F(LicenseViewWindowTest, LicenceAndSidebarFollowTheDesktopFont) {
  Write("<b>Licence</b> text.");
  // Reads the size from the first character's own format, which is what the styled text applies,
  // and not from the widget's font. Both sample texts begin with a bold word, so bold text is
  // measured in each.
  auto pixelSize = [](QTextEdit* area) {
    QTextCursor cursor(area->document());
    cursor.setPosition(1);
    return cursor.charFormat().font().pixelSize();
  };
  struct Reader {
    const char* name;
    std::function<int()> size;
  };
  // Each call builds its widget anew under the font set just before it. The licence viewer has to
  // be closed and deleted for that, while the sidebar is a local object that ends with the call.
  const Reader readers[] = {
      {"licence",
       [&] {
         LicenseViewWindow* viewer = LicenseViewWindow::Instance();
         const int size = pixelSize(viewer->TextArea());
         EXPECT_GE(viewer->centralWidget()->width(), 500);
         viewer->close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         return size;
       }},
      {"sidebar",
       [&] {
         PaddedEditField sidebar;
         sidebar.SetStyledText(QStringLiteral("<b>Object</b> Move every card."));
         return pixelSize(sidebar.EditField());
       }},
  };
  const QFont saved = QApplication::font();
  for (const Reader& r : readers) {
    // 9 pt must give exactly the standard text size and 12 pt a larger one, so a size that ignores
    // the desktop font fails the second check.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    EXPECT_EQ(r.size(), Globals::kTextSize) << r.name;
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    EXPECT_GT(r.size(), Globals::kTextSize) << r.name;
  }
  QApplication::setFont(saved);
}

}  // namespace
