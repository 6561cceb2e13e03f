/*
 * Builds the About window: a picture with the version and a clickable host name laid over it, at a
 * fixed size in the middle of the primary screen. Instance() makes the window when none exists,
 * while Existing() only looks; both read one guarded pointer that empties itself when the window
 * is deleted. A callback registered during static initialisation lets Globals open the window on
 * request.
 */
#include "windows/AboutDecklaneWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/BackdropCanvas.h"
#include "platform/FittedLayout.h"
#include "resources/ResourcePictures.h"
#include "windows/WindowKeys.h"

namespace {

QPointer<AboutDecklaneWindow>& OpenAbout() {
  static QPointer<AboutDecklaneWindow> about;
  return about;
}


// The web address: a press anywhere on it opens the site's home page.
class LinkLabel : public QLabel {
 public:
  // The label is a child of the canvas, which the window owns, so it is destroyed with the window
  // and mOwner needs no guard.
  LinkLabel(const QString& text, AboutDecklaneWindow* owner, QWidget* parent) : QLabel(text, parent), mOwner(owner) {}

 protected:
  // Acts on the press itself, with any mouse button, and does not wait for the release.
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    mOwner->URLStaticText_MouseDown(at.x(), at.y());
  }

 private:
  AboutDecklaneWindow* mOwner;
};

// Fixed colours that stay the same while the window is inactive.
void FixedColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  // Each group has its own colour, so setting only the active one would let the text change when
  // the window loses focus.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::WindowText, color);
  label->setPalette(palette);
}

}  // namespace

QString AboutDecklaneWindow::VersionText() { return QStringLiteral("Version ") + QString::fromLatin1(Globals::kProgramVersion); }

AboutDecklaneWindow* AboutDecklaneWindow::Existing() { return OpenAbout().data(); }

AboutDecklaneWindow* AboutDecklaneWindow::Instance() {
  if (!OpenAbout()) OpenAbout() = new AboutDecklaneWindow();
  return OpenAbout().data();
}

AboutDecklaneWindow::AboutDecklaneWindow() {
  // Closing deletes the window, which clears the guarded pointer; the next Instance() then builds
  // a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Decklane"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  MainMenuBar* menus = MainMenuBar::Instance();
  setMenuBar(menus->CreateMenuBarFor(this));
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });
  CloseOnEscape(this);

  // As wide as the picture, or as the menu bar needs at a larger desktop font; the
  // picture and its texts stay in the middle.
  auto* canvas = new BackdropCanvas([] { return ResourcePicture::about(); }, this);
  canvas->setObjectName(QStringLiteral("Canvas1"));
  canvas->SetCentred(true);
  // A menu bar needing 360 pixels gives width 360 and left 30, so the 300-pixel texts stay centred
  // over the picture; one needing 250 gives width 300 and left 0.
  const int width = std::max(300, FittedLayout::MenuBarWidth(menuBar()));
  const int left = (width - 300) / 2;
  canvas->setFixedSize(width, 450);
  setCentralWidget(canvas);

  auto* version = new QLabel(VersionText(), canvas);
  version->setObjectName(QStringLiteral("VersionStaticText"));
  QFont versionFont(QStringLiteral("Cochin"));
  versionFont.setStyleHint(QFont::Serif);
  versionFont.setPointSize(16);
  versionFont.setItalic(true);
  version->setFont(versionFont);
  version->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  version->setGeometry(left, 288, 300, 21);
  FixedColor(version, QColor(0xB1, 0x99, 0x72));

  auto* url = new LinkLabel(Globals::WebSiteDomain(), this, canvas);
  url->setObjectName(QStringLiteral("URLStaticText"));
  QFont urlFont = url->font();
  urlFont.setPointSize(10);
  urlFont.setBold(true);
  urlFont.setUnderline(true);
  url->setFont(urlFont);
  url->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  url->setWordWrap(true);
  url->setGeometry(left, 417, 300, 16);
  url->setCursor(Qt::PointingHandCursor);
  FixedColor(url, QColor(0x66, 0x66, 0x66));

  adjustSize();
  // The canvas has a fixed size, so the hint is that size plus the menu bar; fixing it stops the
  // user from resizing the window.
  setFixedSize(sizeHint());
  // Centres on the full screen area, panels included. With no primary screen the window is not
  // moved, and its position is left to the window system.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

// The press position is ignored: the whole label is one link.
bool AboutDecklaneWindow::URLStaticText_MouseDown(int, int) {
  Globals::OpenWebPage(QStringLiteral("/"));
  return false;
}

bool AboutDecklaneWindow::_GameCloseWindow_Action() {
  close();
  return false;
}

// The constant exists for its initialiser, which registers the opener before main runs. No widget
// is made then; the window is built only when the callback is called.
static const bool kAboutOpenerRegistered = Globals::RegisterOpener(
    Globals::Opener::About, [] { Globals::ShowWindow(AboutDecklaneWindow::Instance()); });
