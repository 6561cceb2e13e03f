/*
 * Opens the game finder, the help window, the play window and the sync sheet under a light and a
 * dark application palette, renders them into images and measures how far the painted text stands
 * out from its background. The fixture swaps in the palette before a window exists and puts the
 * old one back at the end. ExpectRowsRead and ExpectTextReads grab a view, and TextContrast turns
 * its pixels into one ratio, which is held against kReadable or kSelectionReadable. The fixture
 * works through process-wide globals, so the order of its set-up and tear-down matters.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "engine/GameFinderInterface.h"
#include "engine/TableClass.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "sync/SyncWindow.h"
#include "windows/GameFinderWindow.h"
#include "windows/HelpWindow.h"
#include "windows/PaddedEditField.h"
#include "windows/ProgrammableListboxClass.h"
#include "windows/PlayWindow.h"
#include "windows/StatusTextLabel.h"

namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double Luminance(QRgb rgb) {
  // Undoes the sRGB gamma of one channel from 0 to 255: 10 gives 0.0392 and takes the straight
  // part of the curve, 11 gives 0.0431 and takes the power.
  auto channel = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so black comes to 0 and white to 1.
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}
double Contrast(QRgb a, QRgb b) {
  // Sorting the two makes the order of the arguments irrelevant and the result at least 1: equal
  // colours give 1, white on black gives 1.05 / 0.05 = 21.
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text as it is painted: the background at a spot left of the text, and the pixel in the
// text's area that stands out most from it (the core of a glyph's stroke).
double TextContrast(const QImage& image, const QPoint& backgroundSpot, const QRect& textArea) {
  // The spot is not clipped as the text area is, so callers must pass a point inside the image
  // that no glyph covers.
  const QRgb background = image.pixel(backgroundSpot);
  // 1.0 is the lowest ratio there is, so an area that lies outside the image or holds no text
  // fails both limits.
  double best = 1.0;
  const QRect area = textArea & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) best = std::max(best, Contrast(background, image.pixel(x, y)));
  return best;
}

QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(Qt::white);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  // White on this blue comes to about 4.0: enough for kSelectionReadable, too little for
  // kReadable.
  p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  p.setColor(QPalette::HighlightedText, text);
  p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
  p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  // setColor without a group writes the active, inactive and disabled colours alike, so the
  // disabled greys have to come after it.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7F, 0x7F, 0x7F));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
  return p;
}

constexpr double kReadable = 4.5;           // the guidelines' margin for ordinary text
constexpr double kSelectionReadable = 3.0;  // and for a highlight's bold contrast of hue

// Every window that shows lists and texts, opened under the application palette.
class PaletteContrastTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    mSaved = QApplication::palette();
    // Has to happen before the tests open their windows; true is the dark run.
    QApplication::setPalette(GetParam() ? DarkPalette() : QApplication::style()->standardPalette());
    ASSERT_TRUE(mPrefsDir.isValid());
    // The folder is redirected before the database object is made, and the database exists before
    // LoadPrefs and SetPref run.
    FolderItem::SetPreferencesFolderOverride(mPrefsDir.path());
    // Answers a dialog at once, so that no test waits for a click.
    SetMessagePresenter([](const MessageDialog&, QWidget*) { return MessageDialog::Button::Action; });
    sys::Hooks hooks;
    hooks.beep = [] {};
    hooks.mouseButtonDown = [] { return false; };
    sys::SetHooks(hooks);
    gPrefs = std::make_unique<GlobalPrefsClass>();
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
    gPrefs->LoadPrefs();
    gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), QStringLiteral("Klondike"));
  }
  void TearDown() override {
    // The windows go first, while the preferences objects they were opened with still exist.
    if (auto* finder = dynamic_cast<QWidget*>(gGameFinderWindow)) finder->close();
    if (gHelpWindow) gHelpWindow->close();
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
    gTable = nullptr;
    gPlayWindow = nullptr;
    // No event loop runs here, so widgets waiting in deleteLater are destroyed by this call,
    // before the preferences are released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gPrefs.reset();
    gPrefsDatabase.reset();
    SetMessagePresenter({});
    sys::ResetHooks();
    FolderItem::SetPreferencesFolderOverride(QString());
    QApplication::setPalette(mSaved);
  }

  // The rows in view, selected or not, of one column.
  void ExpectRowsRead(QAbstractItemView* list, int column = 0) {
    // A list without rows would pass the loop below with nothing checked.
    ASSERT_GT(list->model()->rowCount(), 1) << list->objectName().toStdString();
    const QImage image = list->viewport()->grab().toImage();
    // Where no item lies at the spot, indexAt gives an invalid index, whose row is -1.
    const int top = list->indexAt(QPoint(2, 2)).row();
    ASSERT_GE(top, 0) << list->objectName().toStdString();
    // At most six rows are checked; with 12 rows and row 10 at the top, only 10 and 11.
    for (int row = top; row < std::min(list->model()->rowCount(), top + 6); ++row) {
      const QRect rect = list->visualRect(list->model()->index(row, column));
      // An empty cell has no glyphs and would score 1.0.
      if (list->model()->data(list->model()->index(row, column)).toString().isEmpty()) continue;
      // A selected row shows the palette's own selection pair, which the theme chose.
      const bool selected = list->selectionModel()->isSelected(list->model()->index(row, column));
      // For a cell at x 0 the background is read at x 1, halfway down, and the search for text
      // starts at x 2.
      EXPECT_GE(TextContrast(image, QPoint(rect.left() + 1, rect.center().y()), rect.adjusted(2, 0, 0, 0)),
                selected ? kSelectionReadable : kReadable)
          << list->objectName().toStdString() << " row " << row;
    }
  }
  void ExpectTextReads(QTextEdit* area, const QString& text) {
    Globals::SetStyledText(text, area->document(), Globals::kTextSize);
    const QImage image = area->viewport()->grab().toImage();
    // Only the top 20 pixel rows are searched, so the text has to start there, and no glyph may
    // reach the corner at (1, 1), where the background is read.
    EXPECT_GE(TextContrast(image, QPoint(1, 1), QRect(0, 0, image.width(), 20)), kReadable)
        << area->objectName().toStdString();
  }

  QPalette mSaved;
  QTemporaryDir mPrefsDir;
};

TEST_P(PaletteContrastTest, EveryListAndTextReads) {
  Globals::ShowGameFinderWindow(-1);
  auto* finder = dynamic_cast<GameFinderWindow*>(gGameFinderWindow);
  ASSERT_NE(finder, nullptr);
  finder->resize(700, 500);
  ExpectRowsRead(finder->GamesListBox);
  finder->SetTab(1);
  ExpectRowsRead(finder->StatisticsListBox, 0);
  ExpectRowsRead(finder->StatisticsListBox, 1);
  finder->SetTab(0);
  ExpectTextReads(finder->RulesEditField, QStringLiteral("Build <b>down</b> in suit."));
  finder->SetTab(2);
  ExpectTextReads(finder->WinnableDealsEditField, QStringLiteral("Winnable deals: 12"));
  // The title and the header's texts follow the window's palette.
  const QPalette header = finder->GameNameStaticText->palette();
  // Compares the palette entries themselves, not painted pixels.
  EXPECT_GE(Contrast(header.color(QPalette::WindowText).rgb(), finder->palette().color(QPalette::Window).rgb()),
            kReadable);

  Globals::ShowHelpWindow();
  ASSERT_NE(gHelpWindow, nullptr);
  auto* tabs = gHelpWindow->findChild<QTabWidget*>(QStringLiteral("HelpTabPanel"));
  for (const char* page : {"HelpHow", "HelpDefinitions", "HelpPreferences"}) {
    // The first page is the tab already shown; the other two are one step further each. The page
    // name is also the prefix of its controls: HelpHow leads to HelpHowListBox and
    // HelpHowEditField.
    tabs->setCurrentIndex(tabs->currentIndex() + (QLatin1String(page) == QLatin1String("HelpHow") ? 0 : 1));
    ExpectRowsRead(gHelpWindow->findChild<QListWidget*>(QLatin1String(page) + QStringLiteral("ListBox")));
    ExpectTextReads(gHelpWindow->findChild<QTextEdit*>(QLatin1String(page) + QStringLiteral("EditField")),
                    QStringLiteral("Help on <b>this</b> topic."));
  }

  Globals::ShowPlayWindow();
  PlayWindow* play = Globals::ThePlayWindow();
  ASSERT_NE(play, nullptr);
  play->RulesPaddedEditField()->setVisible(true);
  ExpectTextReads(play->RulesPaddedEditField()->EditField(), QStringLiteral("Sidebar <b>rules</b>."));
  auto* status = play->findChild<StatusTextLabel*>(QStringLiteral("StatusText"));
  ASSERT_NE(status, nullptr);
  status->SetLine(QStringLiteral("Moves: 12        Time: 0:42"), QString());
  const QImage bar = play->StatusBarBgCanvas()->grab().toImage();
  // geometry() counts from the label's parent, so the area fits the image only as long as the
  // label sits directly in the grabbed canvas.
  EXPECT_GE(TextContrast(bar, QPoint(5, 15), status->geometry()), kReadable);
  // Under a dark toolbar the bar is as dark as the window, not a light strip.
  EXPECT_EQ(QColor(bar.pixel(5, 15)).lightness() < 128, GetParam());
}

TEST_P(PaletteContrastTest, TheSyncSheetsTextsRead) {
  SyncWindow sheet(nullptr, {}, {});
  sheet.resize(350, 190);
  sheet.GameNameStaticText->setText(QStringLiteral("Klondike"));
  const QImage image = sheet.grab().toImage();
  const QRect text = sheet.GameNameStaticText->geometry();
  // The background is read at the label's bottom left pixel: for a label at (10, 20) that is 16
  // high, at (10, 35).
  EXPECT_GE(TextContrast(image, text.topLeft() + QPoint(0, text.height() - 1), text), kReadable);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, PaletteContrastTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
