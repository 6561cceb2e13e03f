/*
 * Drives the preferences window alone, without a card table. The fixture gives each test an empty
 * preferences file in a temporary folder, and the tests work the controls by mouse, keyboard or
 * signal. They then compare three things: what the control shows, what gPrefs holds, and what a
 * second preferences object reads back from the database. Further tests cover the focus order, the
 * closing of the window and whether its texts fit at several font sizes. Closing only schedules
 * the window's deletion, so tests that reopen it flush the deferred deletes first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "sync/SyncWindow.h"
#include "windows/ColorWell.h"
#include "windows/PlayGameNumberWindow.h"
#include "windows/PrefsWindow.h"
#include "tests/windows/TextsWhole.h"

namespace {

// The stored names of the settings this window can change, looked up to prove that opening it
// stores none of them.
const QStringList kKeys = {"BackgroundColor", "CardBack",      "SaveGames",     "ShowScore",
                           "ShowScoreCumulative", "ShowTimer", "ShowMoves",     "ShowGameLoadedMessage",
                           "ConfirmNewGame", "UseClickLock"};

class PrefsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(dir.filePath(QStringLiteral("window.prefs")));
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
    gPrefs = std::make_unique<GlobalPrefsClass>();
    ColorWell::SetPicker([this](const QColor&, QWidget*) { return picked; });
  }
  void TearDown() override {
    if (gPrefsWindow) gPrefsWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Holds only if the window clears the global when it is destroyed; a later Open would
    // otherwise be handed a dead window.
    EXPECT_EQ(gPrefsWindow, nullptr);
    ColorWell::SetPicker({});
    gPrefs.reset();
    gPrefsDatabase.reset();
  }
  PrefsWindow* Open() {
    Globals::CreateOrShow(gPrefsWindow);
    return gPrefsWindow;
  }
  template <class W>
  W* Control(const char* name) {
    // A missing control is reported by its name; the null still goes back to the caller.
    W* w = gPrefsWindow->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // What a fresh load of the stored settings gives.
  std::unique_ptr<GlobalPrefsClass> Reloaded() {
    // A separate object filled from gPrefsDatabase: when it agrees with gPrefs, the setting was
    // written through and not just kept in memory.
    auto prefs = std::make_unique<GlobalPrefsClass>();
    prefs->LoadPrefs();
    return prefs;
  }
  // Qt sends activated for choices by the user and not for setCurrentIndex, so both steps are
  // needed to act out a choice.
  void Choose(QComboBox* popup, int row) {
    popup->setCurrentIndex(row);
    emit popup->activated(row);
  }

  QTemporaryDir dir;
  std::optional<QColor> picked;
};

TEST_F(PrefsWindowTest, LoadsEveryControlAndWritesNothing) {
  struct Case {
    QColor color;
    const char* radio;
    QColor well;
    int saveGames;
    int saveRow;
    bool showScore, cumulative, other;
  };
  // The first three colours are the presets. The fourth is one step of blue away from the third,
  // 0x4E against 0x4D, and must already count as Custom. The well takes the colour only for Custom
  // and otherwise stays black. Save-games values outside 0 to 2, here 5 and -1, show as row 0.
  const Case cases[] = {
      {QColor(0x26, 0x40, 0x0D), "GreenRadioButton", Qt::black, 0, 0, true, true, true},
      {QColor(0x59, 0x12, 0x12), "RedRadioButton", Qt::black, 1, 1, false, true, false},
      {QColor(0x13, 0x21, 0x4D), "BlueRadioButton", Qt::black, 2, 2, true, false, true},
      {QColor(0x13, 0x21, 0x4E), "CustomRadioButton", QColor(0x13, 0x21, 0x4E), 5, 0, false, false, false},
      {QColor(200, 10, 90), "CustomRadioButton", QColor(200, 10, 90), -1, 0, true, true, false},
  };
  for (const Case& c : cases) {
    // Set the fields without the database, so any write below comes from the window.
    auto db = std::move(gPrefsDatabase);
    gPrefs = std::make_unique<GlobalPrefsClass>();
    gPrefs->SetBackgroundColor(c.color);
    gPrefs->SetSaveGames(c.saveGames);
    gPrefs->SetShowScore(c.showScore);
    gPrefs->SetShowScoreCumulative(c.cumulative);
    gPrefs->SetShowTimer(c.other);
    // Moves and confirmation get the opposite of the others, so that a control tied to the wrong
    // setting shows.
    gPrefs->SetShowMoves(!c.other);
    gPrefs->SetShowGameLoadedMessage(c.other);
    gPrefs->SetConfirmNewGame(!c.other);
    gPrefs->SetUseClickLock(c.other);
    // Put back before the window opens, as the checks below look for writes in this database.
    gPrefsDatabase = std::move(db);

    Open();
    const std::string label = c.color.name().toStdString();
    for (const char* radio : {"GreenRadioButton", "RedRadioButton", "BlueRadioButton", "CustomRadioButton"})
      EXPECT_EQ(Control<QRadioButton>(radio)->isChecked(), QString::fromLatin1(radio) == QLatin1String(c.radio))
          << label << " " << radio;
    EXPECT_EQ(Control<ColorWell>("BackgroundColorWell")->GetColor(), c.well) << label;
    EXPECT_EQ(Control<QComboBox>("SaveGamesPopupMenu")->currentIndex(), c.saveRow) << label;
    EXPECT_EQ(Control<QCheckBox>("ShowScoreCheckBox")->isChecked(), c.showScore);
    auto* scoreKind = Control<QComboBox>("ShowScorePopupMenu");
    EXPECT_EQ(scoreKind->currentIndex(), c.cumulative ? 0 : 1);
    // The popup can be used only while the score is shown.
    EXPECT_EQ(scoreKind->isEnabled(), c.showScore);
    EXPECT_EQ(Control<QCheckBox>("ShowTimerCheckBox")->isChecked(), c.other);
    EXPECT_EQ(Control<QCheckBox>("ShowMovesCheckBox")->isChecked(), !c.other);
    EXPECT_EQ(Control<QCheckBox>("ShowGameLoadedMessageCheckBox")->isChecked(), c.other);
    EXPECT_EQ(Control<QCheckBox>("ConfirmNewGameCheckBox")->isChecked(), !c.other);
    EXPECT_EQ(Control<QCheckBox>("UseClickLockCheckBox")->isChecked(), c.other);
    // An invalid value means that the key was never stored.
    for (const QString& key : kKeys) EXPECT_FALSE(gPrefsDatabase->GetPref(key).isValid()) << key.toStdString();
    // The window has to be really gone before the next case, or CreateOrShow would bring back this
    // one with its old values.
    gPrefsWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsWindowTest, EachCheckBoxWritesItsSettingAtOnce) {
  struct Case {
    const char* box;
    const char* key;
    // A pointer to the getter, so that one loop can question gPrefs and the reloaded copy about
    // any of the settings.
    bool (GlobalPrefsClass::*get)() const;
  };
  const Case cases[] = {
      {"ShowScoreCheckBox", "ShowScore", &GlobalPrefsClass::GetShowScore},
      {"ShowTimerCheckBox", "ShowTimer", &GlobalPrefsClass::GetShowTimer},
      {"ShowMovesCheckBox", "ShowMoves", &GlobalPrefsClass::GetShowMoves},
      {"ShowGameLoadedMessageCheckBox", "ShowGameLoadedMessage", &GlobalPrefsClass::GetShowGameLoadedMessage},
      {"ConfirmNewGameCheckBox", "ConfirmNewGame", &GlobalPrefsClass::GetConfirmNewGame},
      {"UseClickLockCheckBox", "UseClickLock", &GlobalPrefsClass::GetUseClickLock},
  };
  Open();
  for (const Case& c : cases) {
    auto* box = Control<QCheckBox>(c.box);
    // Two rounds cover both states of a box and leave it as it was found.
    for (int round = 0; round < 2; ++round) {
      // A real click near the left edge at half height, where the box's indicator is drawn.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      const bool shown = box->isChecked();
      EXPECT_EQ((gPrefs.get()->*c.get)(), shown) << c.box;
      EXPECT_EQ(gPrefsDatabase->GetPref(QLatin1String(c.key)).toBool(), shown) << c.box;
      EXPECT_EQ((Reloaded().get()->*c.get)(), shown) << c.box;
    }
  }
  // Show score also enables the score popup, which keeps its row.
  auto* showScore = Control<QCheckBox>("ShowScoreCheckBox");
  auto* scoreKind = Control<QComboBox>("ShowScorePopupMenu");
  // Row 1 is not the first row, so a popup that was reset while disabled would be noticed.
  Choose(scoreKind, 1);
  showScore->click();
  EXPECT_EQ(scoreKind->isEnabled(), showScore->isChecked());
  showScore->click();
  EXPECT_EQ(scoreKind->isEnabled(), showScore->isChecked());
  EXPECT_EQ(scoreKind->currentIndex(), 1);
}

TEST_F(PrefsWindowTest, PopupsWriteTheirSettings) {
  Open();
  auto* saveGames = Control<QComboBox>("SaveGamesPopupMenu");
  for (int row : {0, 1, 2}) {
    Choose(saveGames, row);
    EXPECT_EQ(gPrefs->GetSaveGames(), row);
    EXPECT_EQ(Reloaded()->GetSaveGames(), row);
  }
  auto* scoreKind = Control<QComboBox>("ShowScorePopupMenu");
  // Row 0 is the cumulative score and row 1 the score of this game alone. Starting with 1 makes
  // both choices real changes.
  for (int row : {1, 0}) {
    Choose(scoreKind, row);
    EXPECT_EQ(gPrefs->GetShowScoreCumulative(), row == 0);
    EXPECT_EQ(Reloaded()->GetShowScoreCumulative(), row == 0);
  }
}

TEST_F(PrefsWindowTest, ColourChoicesWriteTheTableColour) {
  Open();
  auto* custom = Control<QRadioButton>("CustomRadioButton");
  struct Step {
    const char* radio;  // null: a pick in the colour well
    QColor expected;
  };
  // The steps build on one another: the well keeps its colour while a preset is chosen, so Custom
  // first gives black and later the 10, 200, 30 picked in between.
  const Step steps[] = {
      {"RedRadioButton", QColor(0x59, 0x12, 0x12)},
      {"CustomRadioButton", QColor(Qt::black)},  // the well still holds its starting black
      {nullptr, QColor(10, 200, 30)},             // a pick while Custom is already chosen
      {"BlueRadioButton", QColor(0x13, 0x21, 0x4D)},
      {"CustomRadioButton", QColor(10, 200, 30)},  // the last pick comes back
      {"GreenRadioButton", QColor(0x26, 0x40, 0x0D)},
      {nullptr, QColor(1, 2, 3)},  // a pick while a preset is chosen makes Custom the choice
  };
  for (const Step& s : steps) {
    if (s.radio) {
      Control<QRadioButton>(s.radio)->click();
    } else {
      picked = s.expected;
      Control<ColorWell>("BackgroundColorWell")->click();
      // A pick selects Custom by itself, whatever was chosen before.
      EXPECT_TRUE(custom->isChecked());
    }
    EXPECT_EQ(gPrefs->GetBackgroundColor(), s.expected) << (s.radio ? s.radio : "pick");
    EXPECT_EQ(Reloaded()->GetBackgroundColor(), s.expected) << (s.radio ? s.radio : "pick");
  }
  // A cancelled pick changes nothing.
  picked = std::nullopt;
  // Custom and the last picked colour both stay in force.
  Control<ColorWell>("BackgroundColorWell")->click();
  EXPECT_EQ(gPrefs->GetBackgroundColor(), QColor(1, 2, 3));
}

TEST_F(PrefsWindowTest, CardBackChosenByClickZone) {
  // The pairs sit on both sides of each border: 78 is still back 0 and 79 is back 1, then 154 and
  // 155, then 230 and 231. The last two pairs lie inside the first and second zones.
  const std::pair<int, int> cases[] = {{0, 0},   {78, 0},  {79, 1},  {154, 1}, {155, 2},
                                       {230, 2}, {231, 3}, {297, 3}, {65, 0},  {141, 1}};
  Open();
  auto* canvas = Control<QWidget>("CardbackSelectCanvas");
  for (auto [x, back] : cases) {
    // Near the top, in the middle and near the bottom: only x decides which back is chosen.
    for (int y : {2, 45, 90}) {
      QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
      EXPECT_EQ(gPrefs->GetCardBack(), back) << x;
    }
    EXPECT_EQ(Reloaded()->GetCardBack(), back) << x;
  }
}

// Tab runs down the window group by group, each group's columns from the left (of the
// colours only the chosen one: the arrows move among them), and reaches the colour well
// and the card backs; Shift+Tab runs back.
TEST_F(PrefsWindowTest, TabFollowsTheWindowAndReachesTheWellAndTheBacks) {
  gPrefs->SetShowScore(true);  // the score popup takes the focus only while enabled
  PrefsWindow* window = Open();
  // Tab moves the focus reliably only in the active window, so the test waits for that.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const QStringList order = {"SaveGamesPopupMenu", "ShowGameLoadedMessageCheckBox", "ConfirmNewGameCheckBox",
                             "UseClickLockCheckBox", "ShowScoreCheckBox", "ShowTimerCheckBox",
                             "ShowScorePopupMenu", "ShowMovesCheckBox", "GreenRadioButton",
                             "BackgroundColorWell", "CardbackSelectCanvas"};
  QStringList visited;
  // The name is noted before Tab is pressed, so after 11 rounds the 11 controls are noted and the
  // eleventh Tab has gone past the last one.
  for (int i = 0; i < order.size(); ++i) {
    visited << (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  }
  // Compared as one string, so that a failure prints the whole path and not just a count.
  EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(), order.join(QLatin1Char(' ')).toStdString());
  EXPECT_EQ(window->focusWidget()->objectName().toStdString(), order.first().toStdString());  // round again
  QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(window->focusWidget()->objectName().toStdString(), order.last().toStdString());
}

// With the focus on the backs, the arrows choose the one beside the chosen back, as far
// as the row goes; Space on the colour well opens the picker, whose colour is then Custom.
TEST_F(PrefsWindowTest, KeysChooseABackAndOpenTheColourPicker) {
  Open();
  auto* canvas = Control<QWidget>("CardbackSelectCanvas");
  canvas->setFocus();
  // Down acts as Right and Up as Left. From back 0 the keys lead to 1, 2 and 3, stay at 3, then go
  // back to 2, 1 and 0 and stay at 0; the row does not wrap round.
  const std::pair<int, int> steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 3},
                                       {Qt::Key_Right, 3}, {Qt::Key_Left, 2},  {Qt::Key_Up, 1},
                                       {Qt::Key_Left, 0},  {Qt::Key_Left, 0}};
  for (auto [key, back] : steps) {
    QTest::keyClick(canvas, Qt::Key(key));
    EXPECT_EQ(gPrefs->GetCardBack(), back) << key;
  }
  EXPECT_EQ(Reloaded()->GetCardBack(), 0);

  // Set before Space is pressed, because the picker returns it during the key press.
  picked = QColor(12, 34, 56);
  auto* well = Control<ColorWell>("BackgroundColorWell");
  well->setFocus();
  QTest::keyClick(well, Qt::Key_Space);
  EXPECT_EQ(gPrefs->GetBackgroundColor(), QColor(12, 34, 56));
  EXPECT_TRUE(Control<QRadioButton>("CustomRadioButton")->isChecked());
}

TEST_F(PrefsWindowTest, ReopeningShowsTheSameWindowAndCloseWindowClosesIt) {
  PrefsWindow* window = Open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Decklane Preferences"));
  EXPECT_EQ(window->centralWidget()->size(), QSize(354, 506));
  // While a window is open, asking for preferences must bring up the same one, not build a second.
  Globals::ShowPrefsWindow();
  EXPECT_EQ(gPrefsWindow, window);
  // Tells the menu bar which window the close command is meant for, without relying on the
  // desktop's focus.
  MainMenuBar::Instance()->SetFrontWindowOverride(window);
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameCloseWindow")));
  // Taken back before the deferred delete, so that the menu bar is not left pointing at a
  // destroyed window.
  MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gPrefsWindow, nullptr);
}

const int kDesktopPoints[] = {9, 10, 11, 12};

TEST_F(PrefsWindowTest, EveryTextShowsWholeAtDesktopFontSizes) {
  // The application font is shared by the whole test program, so it is put back at the end.
  const QFont saved = QApplication::font();
  for (int points : kDesktopPoints) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    // Opened after the font is set, because the layout under test is the one made for this size.
    PrefsWindow* window = Open();
    ExpectTextsWhole(window->centralWidget(), points);
    // "Save games:" stands right-aligned against its popup, its text clear of it.
    auto* label = window->findChild<QLabel*>(QStringLiteral("SaveGamesStaticText"));
    auto* popup = window->findChild<QComboBox*>(QStringLiteral("SaveGamesPopupMenu"));
    ASSERT_TRUE(label && popup);
    // The gap from the label's right edge to the popup: a label at x 20 that is 100 wide and a
    // popup at x 123 just pass with 3.
    EXPECT_GE(popup->x() - (label->x() + label->width()), 3) << points << " pt";
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

// Preferences, fitted to its texts, also widens for its menu bar, its groups with it.
TEST_F(PrefsWindowTest, WidensForItsWholeMenuBar) {
  const QFont saved = QApplication::font();
  for (int points : {9, 12, 14}) {
    // Names the font size in failures reported from inside the helper, which is not given it.
    SCOPED_TRACE(std::to_string(points) + " pt");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    // The menu bar is measured only once the window is really on the screen and has its final
    // size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Open()));
    ExpectWholeMenuBar(gPrefsWindow);
    // right() is the last pixel inside the box, so one is added to get its edge, which must stay
    // 20 pixels short of the window's: 334 in a window 354 wide. A box that kept its old width in
    // a widened window would fail.
    for (auto* box : gPrefsWindow->centralWidget()->findChildren<QGroupBox*>())
      EXPECT_EQ(box->geometry().right() + 1, gPrefsWindow->centralWidget()->width() - 20);
    gPrefsWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

// Both sheets are built anew for each font size, the deal number sheet over a bare parent widget
// and the sync sheet without one.
TEST(FittedSheetsTest, DealNumberAndSyncSheetsShowTheirTextsWhole) {
  const QFont saved = QApplication::font();
  for (int points : kDesktopPoints) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    QWidget parent;
    PlayGameNumberWindow* deal = PlayGameNumberWindow::Open(&parent);
    ExpectTextsWhole(deal, points);
    deal->close();
    SyncWindow sync(nullptr, {}, {});
    for (int page = 0; page < 3; ++page) {
      // The panel shows one page at a time, so each is brought to the front before its texts are
      // measured.
      sync.SyncPagePanel->setCurrentIndex(page);
      ExpectTextsWhole(sync.SyncPagePanel->currentWidget(), points);
    }
    // Runs inside the loop, while parent still exists, so that a sheet waiting for deletion is
    // gone before the next size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(saved);
}

}  // namespace
