/*
 * Shows the licence in one read-only window. A guarded static pointer holds the viewer: Instance()
 * builds it when the pointer is empty, and since the window deletes itself after closing, a later
 * request builds it again. The constructor sets up menus and text area, fills in the text, then
 * sizes, centres and shows the window. An opener registered at program start lets other code bring
 * the window up.
 */
#include "windows/LicenseViewWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/FittedLayout.h"
#include "resources/HelpTexts.h"
#include "windows/FixedColours.h"
#include "windows/WindowKeys.h"

namespace {

// The QPointer turns null when the viewer is destroyed, so callers test it instead of holding a
// dangling pointer.
QPointer<LicenseViewWindow>& OpenViewer() {
  static QPointer<LicenseViewWindow> viewer;
  return viewer;
}

// The window's content: the text area fills it but for a 20-pixel strip at the bottom.
class LicenseContent : public QWidget {
 public:
  using QWidget::QWidget;
  QWidget* mText = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A resize can arrive before mText is set. A content 12 pixels high gives the text height 0,
    // not -8.
    if (mText) mText->setGeometry(0, 0, width(), qMax(0, height() - 20));
  }
};

}  // namespace

LicenseViewWindow* LicenseViewWindow::Existing() { return OpenViewer().data(); }

LicenseViewWindow* LicenseViewWindow::Instance() {
  if (!OpenViewer()) OpenViewer() = new LicenseViewWindow();
  return OpenViewer().data();
}

LicenseViewWindow::LicenseViewWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Decklane License"));
  MainMenuBar* menus = MainMenuBar::Instance();
  setMenuBar(menus->CreateMenuBarFor(this));
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });
  CloseOnEscape(this);

  auto* content = new LicenseContent(this);
  setCentralWidget(content);
  mLicenseViewEditField = new QTextEdit(content);
  mLicenseViewEditField->setObjectName(QStringLiteral("LicenseViewEditField"));
  mLicenseViewEditField->setReadOnly(true);
  mLicenseViewEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mLicenseViewEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mLicenseViewEditField->setTabChangesFocus(true);
  PairFixedColours(mLicenseViewEditField, Qt::white, Qt::black);
  content->mText = mLicenseViewEditField;
  LicenseViewEditField_Open();

  // A menu bar drawn inside the window takes height from the content, so it is added to the size;
  // a native one takes none.
  const int bar = menuBar() && !menuBar()->isNativeMenuBar() ? menuBar()->sizeHint().height() : 0;
  setMinimumSize(64, 64);
  // A larger reading text keeps as many words to a line: the window grows with it, as far
  // as the screen has room.
  QSize size = FittedLayout::Scaled(QSize(500, 400)) + QSize(0, bar);
  if (QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), this->size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

void LicenseViewWindow::LicenseViewEditField_Open() {
  Globals::SetStyledText(ResourceText::decklane_demo_license(), mLicenseViewEditField->document(),
                         FittedLayout::ScaledText(Globals::kTextSize));
  // The licence is read from its first line.
  mLicenseViewEditField->moveCursor(QTextCursor::Start);
}

bool LicenseViewWindow::_GameCloseWindow_Action() {
  // WA_DeleteOnClose deletes through a later event, so the object still exists when this returns.
  close();
  return false;
}

// The constant exists for its initializer, which registers the opener; the lambda runs only when
// the opener is called.
static const bool kLicenseOpenerRegistered = Globals::RegisterOpener(
    Globals::Opener::License, [] { Globals::ShowWindow(LicenseViewWindow::Instance()); });
