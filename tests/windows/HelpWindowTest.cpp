/*
 * Drives the help window through its three tabs, each pairing a topic list with a text area, using
 * the shipped help texts. The fixture gives each test its own preferences database, and Open()
 * creates the window or brings the existing one forward. Closing stores the frame in that database
 * and leaves deletion to a posted event, so a test that reopens the window flushes those events
 * first, which also turns gHelpWindow null. Expected texts come from the same accessors, with the
 * markup removed by ParseStyledText.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/FittedLayout.h"
#include "platform/FolderItem.h"
#include "resources/HelpTexts.h"
#include "resources/ResourceTexts.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/HelpWindow.h"

namespace {

// Object names in tab order; the same page number indexes both arrays, so it finds a list and the
// text beside it.
const char* kLists[3] = {"HelpHowListBox", "HelpDefinitionsListBox", "HelpPreferencesListBox"};
const char* kTexts[3] = {"HelpHowEditField", "HelpDefinitionsEditField", "HelpPreferencesEditField"};

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FolderItem::SetResourcesFolderOverride(QString());
    ResetResourceTextsForTesting();
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(dir.filePath(QStringLiteral("help.prefs")));
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
  }
  // The window has to go before the database does, because closing it writes its frame to the
  // preferences. No event loop runs here, so the deferred delete must be sent by hand.
  void TearDown() override {
    if (gHelpWindow) gHelpWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gHelpWindow, nullptr);
    gPrefsDatabase.reset();
  }
  HelpWindow* Open() {
    Globals::CreateOrShow(gHelpWindow);
    return gHelpWindow;
  }
  QListWidget* List(int page) { return gHelpWindow->findChild<QListWidget*>(QLatin1String(kLists[page])); }
  QTextEdit* Text(int page) { return gHelpWindow->findChild<QTextEdit*>(QLatin1String(kTexts[page])); }
  // Counts by caption, so a duplicate entry or one left behind after closing is noticed.
  int WindowMenuEntries() {
    int n = 0;
    for (QAction* item : MainMenuBar::Instance()->Items(QStringLiteral("WindowMenu")))
      if (item->text() == QStringLiteral("Decklane Help")) ++n;
    return n;
  }
  QTemporaryDir dir;
};

TEST_F(HelpWindowTest, OpensWithFilledListsAndNothingSelected) {
  HelpWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Decklane Help"));
  EXPECT_EQ(window->findChild<QTabWidget*>(QStringLiteral("HelpTabPanel"))->currentIndex(), 0);
  const QStringList first = {QStringLiteral("Auto Play"), QStringLiteral("Alternating Color"),
                             QStringLiteral("Background color")};
  const int counts[3] = {12, 13, 9};
  for (int page = 0; page < 3; ++page) {
    QListWidget* list = List(page);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), counts[page]);
    EXPECT_EQ(list->item(0)->text(), first[page]);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(Text(page)->toPlainText(), page == 2 ? QStringLiteral("Please select a preference.")
                                                   : QStringLiteral("Please select a help topic."));
  }
  EXPECT_EQ(WindowMenuEntries(), 1);
  // Opening again only brings the same window forward.
  Globals::ShowHelpWindow();
  EXPECT_EQ(gHelpWindow, window);
  EXPECT_EQ(WindowMenuEntries(), 1);
}

TEST_F(HelpWindowTest, SetSelectionShowsPageTopicAndText) {
  struct Case {
    int page;
    QString caption;
    int row;
    ResourceText::HelpAccessor text;
  };
  // Rows 11, 12 and 8 are the last ones in lists of 12, 13 and 9 topics. An unknown caption falls
  // back to row 0. The repeated Rules case checks that page 0 returns from row 11 to row 6 after
  // other pages were shown.
  const Case cases[] = {
      {0, QStringLiteral("Rules"), 6, ResourceText::HelpRules},
      {0, QStringLiteral("Winnable Deals"), 11, ResourceText::HelpWinnableDeals},
      {1, QStringLiteral("Waste"), 12, ResourceText::HelpWastepile},
      {1, QStringLiteral("No such topic"), 0, ResourceText::HelpAlternatingColor},
      {2, QStringLiteral("Use click lock"), 8, ResourceText::HelpPreferencesClickLock},
      {0, QStringLiteral("Rules"), 6, ResourceText::HelpRules},
  };
  HelpWindow* window = Open();
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("HelpTabPanel"));
  for (const Case& c : cases) {
    window->SetSelection(c.page, c.caption);
    EXPECT_EQ(tabs->currentIndex(), c.page);
    EXPECT_EQ(List(c.page)->currentRow(), c.row) << c.caption.toStdString();
    EXPECT_EQ(Text(c.page)->toPlainText(), Globals::ParseStyledText(c.text(), nullptr)) << c.caption.toStdString();
  }
}

TEST_F(HelpWindowTest, ClickedTopicShowsBoldMarkupAndEmptyClickKeepsIt) {
  Open();
  // Twelve rows of 18 pixels, the height RowsAreStriped expects, take 216 pixels, so this size
  // leaves blank space below them for the second click.
  gHelpWindow->resize(600, 500);
  gHelpWindow->show();
  QListWidget* list = List(0);
  const QRect autoPlay = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, autoPlay.center());
  QTextEdit* text = Text(0);
  std::vector<Globals::StyledRun> runs;
  const QString plain = Globals::ParseStyledText(ResourceText::HelpAutoPlay(), &runs);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(text->toPlainText(), plain);
  QTextCursor cursor(text->document());
  // charFormat() describes the character before the cursor, so start + 1 reads the first bold one,
  // while start + length would still read the last. For a run of 9 characters at 0, the later
  // position 11 reads character 10, the second one past the run.
  cursor.setPosition(runs[0].start + 1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(cursor.charFormat().font().pixelSize(), Globals::kTextSize);
  cursor.setPosition(runs[0].start + runs[0].length + 2);
  EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);

  // Empty space below the last row clears the selection; the text stays.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(text->toPlainText(), plain);
}

TEST_F(HelpWindowTest, RowsAreStriped) {
  Open()->findChild<QTabWidget*>(QStringLiteral("HelpTabPanel"))->setCurrentIndex(1);
  QCoreApplication::processEvents();
  QListWidget* list = List(1);
  EXPECT_EQ(list->width(), 125);
  const QImage image = list->viewport()->grab().toImage();
  const int x = list->viewport()->width() - 4;  // right of the captions
  // Row 0 carries the keyboard focus's mark: the stripes show from row 1 on.
  EXPECT_EQ(image.pixelColor(x, list->visualItemRect(list->item(2)).center().y()), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(x, list->visualItemRect(list->item(1)).center().y()), QColor(0xF2, 0xF2, 0xF2));
  EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 18);
}

TEST_F(HelpWindowTest, FrameIsStoredOnCloseAndComesBack) {
  HelpWindow* window = Open();
  window->SetContentFrame(30, 40, 520, 360);
  // The position is compared with the frame read back, not with 30 and 40, so a platform that
  // places the window elsewhere doesn't fail the test. The size must be exactly the one requested.
  const QRect frame = window->ContentFrame();
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gHelpWindow, nullptr);
  EXPECT_EQ(WindowMenuEntries(), 0);
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("HelpWindowPosX")).toInt(), frame.left());
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("HelpWindowPosY")).toInt(), frame.top());
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("HelpWindowWidth")).toInt(), 520);
  EXPECT_EQ(gPrefsDatabase->GetPref(QStringLiteral("HelpWindowHeight")).toInt(), 360);

  window = Open();
  EXPECT_EQ(window->ContentFrame(), frame);
  EXPECT_TRUE(List(0)->selectedItems().isEmpty());
  EXPECT_EQ(WindowMenuEntries(), 1);
}

TEST_F(HelpWindowTest, TooSmallStoredFrameKeepsTheMinimum) {
  // Both values lie below their limits, 100 against 400 and 50 against 320, so width and height
  // are each put to the test.
  gPrefsDatabase->SetPref(QStringLiteral("HelpWindowWidth"), 100);
  gPrefsDatabase->SetPref(QStringLiteral("HelpWindowHeight"), 50);
  HelpWindow* window = Open();
  EXPECT_EQ(window->ContentFrame().size(), QSize(400, 320));
}

// At every desktop font from 9 to 14 pt the topic lists use the texts' size, today's at
// the default font and larger at a larger one; every tab and topic shows whole, each row
// as tall as its text, and the list stands clear of the text beside it.
TEST_F(HelpWindowTest, TopicListsShareTheTextSizeAndShowEveryTopicWhole) {
  // The font belongs to the whole application, so it is put back after the loop for the tests that
  // follow.
  const QFont saved = QApplication::font();
  for (int points = 9; points <= 14; ++points) {
    SCOPED_TRACE(std::to_string(points) + " pt");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    // The previous pass stored its width on closing; without this reset the next window would open
    // at the width used for a smaller font.
    gPrefsDatabase->SetPref(QStringLiteral("HelpWindowWidth"), 0);  // its first size at this font
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Open()));
    auto* tabs = gHelpWindow->findChild<QTabWidget*>();
    QTabBar* bar = tabs->tabBar();
    for (int tab = 0; tab < 3; ++tab)
      EXPECT_GT(bar->tabRect(tab).width(), QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(tab)));
    for (int page = 0; page < 3; ++page) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      QListWidget* list = List(page);
      // The width is the distance between two scaled edges, which can differ by a pixel from
      // scaling 125 directly. At a factor of 1.1 with rounding to nearest, it would be 176 - 39 =
      // 137 instead of 138.
      EXPECT_EQ(list->width(), FittedLayout::Scaled(35 + 125) - FittedLayout::Scaled(35));
      const int size = list->font().pixelSize();
      EXPECT_EQ(size, Text(page)->font().pixelSize()) << page;
      // At 10 and 11 pt neither branch applies: there the list only has to match the text beside
      // it.
      if (points == 9) {
        EXPECT_EQ(size, Globals::kTextSize);
      } else if (points >= 12) {
        EXPECT_GT(size, Globals::kTextSize);
      }
      // right() is the last column inside the list, so a text starting in the very next column
      // passes and any overlap fails.
      EXPECT_LT(list->geometry().right(), Text(page)->geometry().left());
      EXPECT_GE(list->visualItemRect(list->item(0)).height(), QFontMetrics(list->font()).height());
      const QFontMetricsF metrics(list->font());
      // Item views keep this margin on both sides of a caption, so it is taken off twice. With a
      // metric of 2 and a viewport of 125 pixels, the margin is 3 and the room 119; a wider
      // caption would be cut short.
      const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      const int room = list->viewport()->width() - 2 * margin;
      for (int row = 0; row < list->count(); ++row)
        EXPECT_LE(metrics.horizontalAdvance(list->item(row)->text()), room) << list->item(row)->text().toStdString();
    }
    // Open() only brings a live window forward, so this one must be destroyed for the next font to
    // get a newly built window.
    gHelpWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

// The keyboard starts in the first page's topic list: the first Down shows the first
// topic, the next one the second.
TEST_F(HelpWindowTest, OpensWithTheKeyboardInTheTopicList) {
  HelpWindow* window = Open();
  EXPECT_EQ(window->focusWidget(), List(0));
  // With no topic selected yet, the first Down must land on row 0 and not skip ahead to row 1.
  QTest::keyClick(List(0), Qt::Key_Down);
  EXPECT_EQ(List(0)->currentRow(), 0);
  EXPECT_EQ(Text(0)->toPlainText(), Globals::ParseStyledText(ResourceText::HelpAutoPlay(), nullptr));
  QTest::keyClick(List(0), Qt::Key_Down);
  EXPECT_EQ(List(0)->currentRow(), 1);
  // The selection moves with the current row; the first topic must not stay selected as well.
  EXPECT_EQ(List(0)->selectedItems().size(), 1);
}

}  // namespace
