/*
 * Shows the preferences window and applies each change at once; there is no OK or Cancel step. The
 * constructor builds the controls, then loads the stored settings into them, and from then on each
 * user action writes its setting to gPrefs. Changes that show in a game are also passed on: colour
 * and card back to gTable, the status line parts to the play window or the current game's score.
 * These globals are tested for null before use, so the window also works with no game open.
 * Closing clears gPrefsWindow, and the window then deletes itself.
 */
#include "windows/PrefsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "cards/CardArt.h"
#include "cards/CardbackClass.h"
#include "engine/GameClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "platform/FittedLayout.h"
#include "storage/GlobalPrefs.h"
#include "windows/ColorWell.h"
#include "windows/PlayWindow.h"
#include "windows/WindowKeys.h"

namespace {

// Serves both as the popup's first row and as the text ShowScorePopupMenu_Change compares with, so
// the two can't drift apart.
const QString kRunningTotal = QStringLiteral("Running Total");

// The small system font of the controls; group boxes keep the ordinary one.
QFont SmallSystemFont() {
  // One point smaller than the application font, but not below 8: 10 becomes 9, and 8.5 becomes 8.
  // A font sized in pixels reports a point size of -1 and is left as it is.
  QFont font = QApplication::font();
  if (font.pointSizeF() > 0) font.setPointSizeF(qMax(8.0, font.pointSizeF() - 1.0));
  return font;
}

// Left edge of the chooser's highlight frame for a card back; 0 for an unknown back.
int CardbackFrameLeft(int cardBack) {
  // Each edge is 2 pixels left of its picture, which paintEvent draws at 5 + 76 * back. For back 2
  // that is 157 - 2 = 155. CardbackIndexAt uses the same edges, so the three must change together.
  switch (cardBack) {
    case 0: return 3;
    case 1: return 79;
    case 2: return 155;
    case 3: return 231;
    default: return 0;
  }
}

}  // namespace

// The four small card backs side by side, the chosen one framed; a press picks one. It
// takes the keyboard focus too: the arrows pick the back beside the chosen one.
class CardbackSelectCanvas : public QWidget {
 public:
  CardbackSelectCanvas(PrefsWindow* owner, QWidget* parent) : QWidget(parent), mOwner(owner) {
    // StrongFocus takes the focus by click as well as by Tab, so the arrow keys work right after a
    // press.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The small backs (card size 1), red, black, green, blue, unscaled, 76 pixels apart.
    QSize backSize(60, 82);
    for (int back = 0; back < 4; ++back) {
      if (PicturePtr picture = GetCardArt().CardBack(back, 1)) {
        p.drawImage(5 + 76 * back, 5, picture->CompositeFor(devicePixelRatioF()));
        backSize = QSize(picture->Width(), picture->Height());
      }
    }
    // The chosen back is framed 2 pixels outside its picture, by a 2-pixel outline.
    const int left = CardbackFrameLeft(gPrefs ? gPrefs->GetCardBack() : 0);
    // Two pixels more on each side: a back of 60 by 82 gets a frame of 64 by 86, drawn below as
    // four filled strips (top, bottom, left, right).
    const int w = backSize.width() + 4;
    const int h = backSize.height() + 4;
    const QColor c = palette().color(QPalette::Highlight);
    p.fillRect(left, 3, w, 2, c);
    p.fillRect(left, 3 + h - 2, w, 2, c);
    p.fillRect(left, 3, 2, h, c);
    p.fillRect(left + w - 2, 3, 2, h, c);
    // With the focus, a dashed outline in the text colour, in the gap around that frame.
    if (hasFocus()) {
      QPen pen(palette().color(QPalette::WindowText), 1, Qt::DashLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // A one-pixel pen makes drawRect cover one pixel more than the given width and height. For
      // back 0 with a 64-pixel frame, the frame covers x 3 to 66 and the dashes run at 1 and 68,
      // which leaves a one-pixel gap on both sides.
      p.drawRect(left - 2, 1, w + 3, h + 3);
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    mOwner->CardbackSelectCanvas_MouseDown(at.x(), at.y());
  }
  // Left and Up step back, Right and Down step forward. Other keys, and arrows with Ctrl, Alt or
  // Meta, go to the base class so that they can still act elsewhere.
  void keyPressEvent(QKeyEvent* event) override {
    int step = 0;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) step = -1;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) step = 1;
    if (!step || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      QWidget::keyPressEvent(event);
      return;
    }
    // The ends don't wrap: Right on back 3 stays at 3, Left on back 0 stays at 0.
    mOwner->ChooseCardback(std::clamp((gPrefs ? gPrefs->GetCardBack() : 0) + step, 0, 3));
  }
  // Both focus handlers ask for a repaint, because the dashed outline depends on hasFocus().
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

 private:
  PrefsWindow* mOwner;
};

PrefsWindow::PrefsWindow() {
  // The window owns its own lifetime: an accepted close deletes it, so it must be created with
  // new, and pointers to it must be dropped in Event_Close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Decklane Preferences"));
  // CustomizeWindowHint switches off the default title bar set, so each wanted part is named.
  // There is no maximize button, which suits the fixed size set below.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  MainMenuBar* menus = MainMenuBar::Instance();
  setMenuBar(menus->CreateMenuBarFor(this));
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });

  // The order matters: Event_Open writes into the controls that BuildControls creates, and the
  // size can be fixed only once the layout has settled the content.
  BuildControls();
  Event_Open();
  CloseOnEscape(this);

  adjustSize();
  setFixedSize(sizeHint());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres on the whole primary screen, panels included. The size used is that of the window
    // without its title bar and borders.
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

// Covers a window destroyed without an accepted close; mClosed keeps the closing work from running
// twice.
PrefsWindow::~PrefsWindow() {
  if (!mClosed) Event_Close();
}

// Creates every control, gives the layout its design rectangle, sets the keyboard order, applies
// the layout and last connects the signals. The helpers below name each control and add it to the
// layout, so a new control should go through them before layout.Apply is called.
void PrefsWindow::BuildControls() {
  mContent = new QWidget(this);
  setCentralWidget(mContent);
  const QFont small = SmallSystemFont();

  // Controls stand at their design places in window coordinates; where a larger font
  // needs more room the layout widens them, and the window with them.
  FittedLayout layout;
  // Only records the rectangle. It is in window coordinates even for a control inside a group box,
  // not relative to that box.
  auto place = [&layout](QWidget* w, QWidget* group, int x, int y, int width, int height) {
    layout.Add(w, group, QRect(x, y, width, height));
  };
  auto groupBox = [&](const char* name, const QString& title, int x, int y, int w, int h) {
    auto* box = new QGroupBox(title, mContent);
    box->setObjectName(QLatin1String(name));
    layout.AddBox(box, QRect(x, y, w, h));
    return box;
  };
  auto radio = [&](const char* name, const QString& text, QGroupBox* group, int x, int y, int w, int h) {
    auto* button = new QRadioButton(text, group);
    button->setObjectName(QLatin1String(name));
    button->setFont(small);
    place(button, group, x, y, w, h);
    return button;
  };
  auto check = [&](const char* name, const QString& text, QGroupBox* group, int x, int y, int w, int h) {
    auto* box = new QCheckBox(text, group);
    box->setObjectName(QLatin1String(name));
    box->setFont(small);
    place(box, group, x, y, w, h);
    return box;
  };
  auto popup = [&](const char* name, const QStringList& rows, QGroupBox* group, int x, int y, int w, int h) {
    auto* menu = new QComboBox(group);
    menu->setObjectName(QLatin1String(name));
    menu->setFont(small);
    menu->addItems(rows);
    place(menu, group, x, y, w, h);
    return menu;
  };

  mBackgroundColorGroupBox = groupBox("BackgroundColorGroupBox", QStringLiteral("Background Color"), 20, 259, 314, 90);
  mBackgroundColorWell = new ColorWell(mBackgroundColorGroupBox);
  mBackgroundColorWell->setObjectName(QStringLiteral("BackgroundColorWell"));
  place(mBackgroundColorWell, mBackgroundColorGroupBox, 268, 308, 50, 30);
  // Event_Open replaces this black only when the stored colour is not one of the three presets.
  // With a preset stored, choosing Custom before picking a colour therefore turns the table black.
  mBackgroundColorWell->SetColor(Qt::black);
  // The four radio buttons share one parent, and Qt keeps such siblings exclusive: checking one
  // unchecks the others.
  mGreenRadioButton = radio("GreenRadioButton", QStringLiteral("Decklane Green"), mBackgroundColorGroupBox, 32, 285, 109, 20);
  mRedRadioButton = radio("RedRadioButton", QStringLiteral("Decklane Red"), mBackgroundColorGroupBox, 32, 312, 100, 20);
  mBlueRadioButton = radio("BlueRadioButton", QStringLiteral("Decklane Blue"), mBackgroundColorGroupBox, 196, 285, 100, 20);
  mCustomRadioButton = radio("CustomRadioButton", QStringLiteral("Custom:"), mBackgroundColorGroupBox, 196, 312, 67, 20);

  mCardBackGroupBox = groupBox("CardBackGroupBox", QStringLiteral("Card Back"), 20, 361, 314, 125);
  mCardbackSelectCanvas = new CardbackSelectCanvas(this, mCardBackGroupBox);
  mCardbackSelectCanvas->setObjectName(QStringLiteral("CardbackSelectCanvas"));
  place(mCardbackSelectCanvas, mCardBackGroupBox, 28, 385, 298, 93);

  mStatusBarGroupBox = groupBox("StatusBarGroupBox", QStringLiteral("Status Bar"), 20, 164, 314, 83);
  mShowScoreCheckBox = check("ShowScoreCheckBox", QStringLiteral("Show score:"), mStatusBarGroupBox, 32, 190, 100, 20);
  mShowTimerCheckBox = check("ShowTimerCheckBox", QStringLiteral("Show time"), mStatusBarGroupBox, 32, 217, 100, 20);
  // Event_Open selects these rows by index, 0 for the running total and 1 for the single game, so
  // their order must stay.
  mShowScorePopupMenu = popup("ShowScorePopupMenu", {kRunningTotal, QStringLiteral("Individual Game")},
                              mStatusBarGroupBox, 123, 191, 120, 17);
  mShowMovesCheckBox = check("ShowMovesCheckBox", QStringLiteral("Show moves"), mStatusBarGroupBox, 196, 217, 100, 20);

  mGameGroupBox = groupBox("GameGroupBox", QStringLiteral("Game"), 20, 14, 314, 138);
  auto* saveGamesText = new QLabel(QStringLiteral("Save games:"), mGameGroupBox);
  saveGamesText->setObjectName(QStringLiteral("SaveGamesStaticText"));
  saveGamesText->setFont(small);
  saveGamesText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(saveGamesText, mGameGroupBox, 32, 40, 67, 20);
  // The row number is the stored value: 0 Always, 1 Never, 2 Ask me. Reordering the rows would
  // change the meaning of settings already saved.
  mSaveGamesPopupMenu = popup("SaveGamesPopupMenu", {QStringLiteral("Always"), QStringLiteral("Never"), QStringLiteral("Ask me")},
                              mGameGroupBox, 107, 41, 80, 17);
  mShowGameLoadedMessageCheckBox = check("ShowGameLoadedMessageCheckBox", QStringLiteral("Show Game Loaded message"),
                                         mGameGroupBox, 32, 68, 286, 20);
  mUseClickLockCheckBox = check("UseClickLockCheckBox", QStringLiteral("Use click lock (best for trackpad)"),
                                mGameGroupBox, 32, 122, 286, 20);
  mConfirmNewGameCheckBox = check("ConfirmNewGameCheckBox", QStringLiteral("Confirm before starting new games"),
                                  mGameGroupBox, 32, 95, 286, 20);

  // Keyboard order: the groups from the top of the window down, and in each group its
  // columns from the left, each from the top.
  QWidget* order[] = {mSaveGamesPopupMenu,  mShowGameLoadedMessageCheckBox, mConfirmNewGameCheckBox,
                      mUseClickLockCheckBox, mShowScoreCheckBox,            mShowTimerCheckBox,
                      mShowScorePopupMenu,   mShowMovesCheckBox,            mGreenRadioButton,
                      mRedRadioButton,       mBlueRadioButton,              mCustomRadioButton,
                      mBackgroundColorWell,  mCardbackSelectCanvas};
  // Each call links one neighbouring pair, so the chain has to be built from first to last.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  order[0]->setFocus();  // the window opens at its top

  // The size that comes back may differ from the design size, so everything below works with the
  // result.
  QSize content = layout.Apply(QSize(354, 506));
  // A menu bar wider than that at a large desktop font: the groups widen with the window,
  // keeping their margins, so that no menu title folds away.
  const int extra = FittedLayout::MenuBarWidth(menuBar()) - content.width();
  // For example, a 400-pixel menu bar over content 354 wide gives extra = 46: a group of 314 grows
  // to 360, and its margins stay at 20. The controls inside the groups keep their places.
  if (extra > 0) {
    for (QGroupBox* box : {mGameGroupBox, mStatusBarGroupBox, mBackgroundColorGroupBox, mCardBackGroupBox})
      box->resize(box->width() + extra, box->height());
    content.rwidth() += extra;
  }
  // The fixed content size feeds the window's sizeHint, which the constructor then makes the
  // window's own fixed size.
  mContent->setFixedSize(content);

  // Only the user's own changes raise these signals; values set from code raise none.
  connect(mBackgroundColorWell, &ColorWell::Change, this, &PrefsWindow::BackgroundColorWell_Change);
  connect(mGreenRadioButton, &QRadioButton::clicked, this, &PrefsWindow::GreenRadioButton_Action);
  connect(mRedRadioButton, &QRadioButton::clicked, this, &PrefsWindow::RedRadioButton_Action);
  connect(mBlueRadioButton, &QRadioButton::clicked, this, &PrefsWindow::BlueRadioButton_Action);
  connect(mCustomRadioButton, &QRadioButton::clicked, this, &PrefsWindow::CustomRadioButton_Action);
  connect(mShowScoreCheckBox, &QCheckBox::clicked, this, &PrefsWindow::ShowScoreCheckBox_Action);
  connect(mShowTimerCheckBox, &QCheckBox::clicked, this, &PrefsWindow::ShowTimerCheckBox_Action);
  connect(mShowScorePopupMenu, &QComboBox::activated, this, &PrefsWindow::ShowScorePopupMenu_Change);
  connect(mShowMovesCheckBox, &QCheckBox::clicked, this, &PrefsWindow::ShowMovesCheckBox_Action);
  connect(mSaveGamesPopupMenu, &QComboBox::activated, this, &PrefsWindow::SaveGamesPopupMenu_Change);
  connect(mShowGameLoadedMessageCheckBox, &QCheckBox::clicked, this,
          &PrefsWindow::ShowGameLoadedMessageCheckBox_Action);
  connect(mUseClickLockCheckBox, &QCheckBox::clicked, this, &PrefsWindow::UseClickLockCheckBox_Action);
  connect(mConfirmNewGameCheckBox, &QCheckBox::clicked, this, &PrefsWindow::ConfirmNewGameCheckBox_Action);
}

// Copies the stored settings into the controls. Without gPrefs they keep the state they were built
// with.
void PrefsWindow::Event_Open() {
  if (!gPrefs) return;
  // Drops the alpha byte, so that the comparison with the three presets looks at red, green and
  // blue alone.
  const QRgb color = gPrefs->GetBackgroundColor().rgb() & 0xFFFFFF;
  if (color == kGreen) {
    mGreenRadioButton->setChecked(true);
  } else if (color == kRed) {
    mRedRadioButton->setChecked(true);
  } else if (color == kBlue) {
    mBlueRadioButton->setChecked(true);
  } else {
    // Any other colour counts as custom and is shown in the well, where CustomRadioButton_Action
    // will read it back.
    mBackgroundColorWell->SetColor(gPrefs->GetBackgroundColor());
    mCustomRadioButton->setChecked(true);
  }
  const int saveGames = gPrefs->GetSaveGames();
  // A stored value outside 0 to 2 shows as row 0, Always; the setting itself is not rewritten
  // until the user picks a row.
  mSaveGamesPopupMenu->setCurrentIndex(saveGames >= 0 && saveGames <= 2 ? saveGames : 0);
  mShowScoreCheckBox->setChecked(gPrefs->GetShowScore());
  mShowScorePopupMenu->setCurrentIndex(gPrefs->GetShowScoreCumulative() ? 0 : 1);
  // The popup refines the score display, so it can be used only while the score is shown.
  // ShowScoreCheckBox_Action keeps to the same rule.
  mShowScorePopupMenu->setEnabled(gPrefs->GetShowScore());
  mShowTimerCheckBox->setChecked(gPrefs->GetShowTimer());
  mShowMovesCheckBox->setChecked(gPrefs->GetShowMoves());
  mShowGameLoadedMessageCheckBox->setChecked(gPrefs->GetShowGameLoadedMessage());
  mConfirmNewGameCheckBox->setChecked(gPrefs->GetConfirmNewGame());
  mUseClickLockCheckBox->setChecked(gPrefs->GetUseClickLock());
}

// The base class decides first; a refused close leaves the window registered and open.
void PrefsWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && !mClosed) Event_Close();
}

// Drops the global pointer before the window is deleted. The comparison leaves it alone if it
// already points to another window.
void PrefsWindow::Event_Close() {
  mClosed = true;
  if (gPrefsWindow == this) gPrefsWindow = nullptr;
}

bool PrefsWindow::_GameCloseWindow_Action() {
  // Goes through closeEvent like the title bar button. Qt defers the deletion, so returning from
  // here afterwards is fine.
  close();
  return false;
}

// ---- Background colour -------------------------------------------------------------------

void PrefsWindow::ApplyBackgroundColor(const QColor& color) {
  // The setting first: the placeholders take their tint from the stored colour.
  if (gPrefs) gPrefs->SetBackgroundColor(color);
  if (gTable) {
    gTable->SetBackgroundColor(color);
    gTable->Draw(true);
  }
}

void PrefsWindow::GreenRadioButton_Action() { ApplyBackgroundColor(QColor::fromRgb(kGreen)); }
void PrefsWindow::RedRadioButton_Action() { ApplyBackgroundColor(QColor::fromRgb(kRed)); }
void PrefsWindow::BlueRadioButton_Action() { ApplyBackgroundColor(QColor::fromRgb(kBlue)); }
// The colour comes from the well, not from the settings, so the well must hold the wanted colour
// before this runs.
void PrefsWindow::CustomRadioButton_Action() { ApplyBackgroundColor(mBackgroundColorWell->GetColor()); }

void PrefsWindow::BackgroundColorWell_Change(const QColor& color) {
  if (gPrefs) gPrefs->SetBackgroundColor(color);
  // Choosing Custom recolours the table. A radio button that is already on raises no
  // action when set again, so the handler runs here whether or not Custom was on.
  mCustomRadioButton->setChecked(true);
  CustomRadioButton_Action();
}

// ---- Card back ---------------------------------------------------------------------------

int PrefsWindow::CardbackIndexAt(int x) {
  if (x < 79) return 0;
  if (x < 155) return 1;
  if (x < 231) return 2;
  return 3;
}

// The height is ignored, so a press above or below the pictures picks a back too.
bool PrefsWindow::CardbackSelectCanvas_MouseDown(int x, int /*y*/) {
  ChooseCardback(CardbackIndexAt(x));
  return false;
}

// Common path for mouse and arrow keys. The setting is stored first, because both the canvas and
// the table's card back below read it from gPrefs.
void PrefsWindow::ChooseCardback(int back) {
  if (gPrefs) gPrefs->SetCardBack(back);
  DrawCardbackSelectCanvas();
  if (gTable && gPrefs) {
    // Switching the back comes before the redraw, so that the table is painted with the new one.
    if (gTable->mCardback) gTable->mCardback->ChangeCardback(gPrefs->GetCardBack());
    gTable->Draw(true);
  }
}

// Uses repaint rather than update, so the frame moves at once, before the table redraw that
// follows in ChooseCardback.
void PrefsWindow::DrawCardbackSelectCanvas() { mCardbackSelectCanvas->repaint(); }

// ---- Status line -------------------------------------------------------------------------

void PrefsWindow::ResetStatusText() {
  if (PlayWindow* playWindow = Globals::ThePlayWindow()) playWindow->ResetStatusText();
}

void PrefsWindow::ShowScoreCheckBox_Action() {
  if (gPrefs) gPrefs->SetShowScore(mShowScoreCheckBox->isChecked());
  // Set here as well as in Event_Open, so the popup follows the check box while the window is
  // open.
  mShowScorePopupMenu->setEnabled(mShowScoreCheckBox->isChecked());
  ResetStatusText();
}

void PrefsWindow::ShowTimerCheckBox_Action() {
  if (gPrefs) gPrefs->SetShowTimer(mShowTimerCheckBox->isChecked());
  ResetStatusText();
}

void PrefsWindow::ShowMovesCheckBox_Action() {
  if (gPrefs) gPrefs->SetShowMoves(mShowMovesCheckBox->isChecked());
  ResetStatusText();
}

// Stores true for the running total and false for the individual game.
void PrefsWindow::ShowScorePopupMenu_Change() {
  if (gPrefs) gPrefs->SetShowScoreCumulative(mShowScorePopupMenu->currentText() == kRunningTotal);
  // The score's text itself changes here, not just whether it shows, so the current game's score
  // is told to update. Each link is tested, as there may be no table, game or score.
  if (gTable && gTable->mCurrentGame && gTable->mCurrentGame->mScore) gTable->mCurrentGame->mScore->UpdateDisplay();
}

// ---- Settings read where they are used ---------------------------------------------------

void PrefsWindow::SaveGamesPopupMenu_Change() {
  // Stores the row number as it is; see the row order in BuildControls.
  if (gPrefs) gPrefs->SetSaveGames(mSaveGamesPopupMenu->currentIndex());
}

// This and the two handlers after it just store the check box state; nothing on screen needs
// refreshing.
void PrefsWindow::ShowGameLoadedMessageCheckBox_Action() {
  if (gPrefs) gPrefs->SetShowGameLoadedMessage(mShowGameLoadedMessageCheckBox->isChecked());
}

void PrefsWindow::UseClickLockCheckBox_Action() {
  if (gPrefs) gPrefs->SetUseClickLock(mUseClickLockCheckBox->isChecked());
}

void PrefsWindow::ConfirmNewGameCheckBox_Action() {
  if (gPrefs) gPrefs->SetConfirmNewGame(mConfirmNewGameCheckBox->isChecked());
}

// Preferences… opens this window, one at a time.
static const bool kPrefsOpenerRegistered =
    Globals::RegisterOpener(Globals::Opener::Prefs, [] { Globals::CreateOrShow(gPrefsWindow); });
