#include "windows/QuickStartWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/BackdropCanvas.h"
#include "resources/ResourcePictures.h"
#include "app/WindowMenuItem.h"
#include "windows/WindowKeys.h"

namespace {

QPointer<QuickStartWindow>& OpenGuide() {
  static QPointer<QuickStartWindow> guide;
  return guide;
}


// Black text that turns grey while the window is inactive.
void DimWhenInactive(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  label->setPalette(palette);
}

}  // namespace

QString QuickStartWindow::GuideText() {
  const QString bullet = QString(QChar(0x2022)) + QLatin1Char(' ');
  const QStringList paragraphs = {
      QStringLiteral("Use the Decklane Game Finder to start the solitaire game most people know: Klondike."),
      QStringLiteral("Resize the game window to a size you prefer. Change card size in the View menu."),
      QStringLiteral("Decklane uses the harder, original Klondike rules. Use the Rules Sidebar to learn any "
                     "game's rules as you play."),
      QStringLiteral("Click and drag cards to move them. Click the stock to deal cards."),
      QStringLiteral("Play until you win or get stuck. Close the game window or start a new game to end a stuck game."),
      QStringLiteral("Klondike's original rules are very hard to win because redeals aren't allowed. Try similar "
                     "games like Klondike Deal 3 or Harp, or try a different type of game. Have fun!"),
  };
  QString text;
  for (const QString& paragraph : paragraphs) {
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += bullet + paragraph;
  }
  return text;
}

QuickStartWindow* QuickStartWindow::Existing() { return OpenGuide().data(); }

QuickStartWindow* QuickStartWindow::Instance() {
  if (!OpenGuide()) OpenGuide() = new QuickStartWindow();
  return OpenGuide().data();
}

QuickStartWindow::QuickStartWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quick Start Guide"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  mWindowMenuItem = new WindowMenuItem(this);
  mWindowMenuItem->SetCaption(windowTitle());
  MainMenuBar* menus = MainMenuBar::Instance();
  mWindowMenuItem->AppendToMenu();
  setMenuBar(menus->CreateMenuBarFor(this));
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });
  CloseOnEscape(this);

  auto* content = new QWidget(this);
  content->setFixedSize(640, 450);
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content->setPalette(palette);
  setCentralWidget(content);

  auto* canvas = new BackdropCanvas([] { return ResourcePicture::about(); }, content, Qt::white);
  canvas->setObjectName(QStringLiteral("Canvas1"));
  canvas->setGeometry(0, 0, 300, 450);

  auto* heading = new QLabel(QStringLiteral("Quick Start Guide"), content);
  heading->setObjectName(QStringLiteral("StaticText1"));
  QFont headingFont = heading->font();
  headingFont.setPointSize(18);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  heading->setGeometry(300, 37, 340, 22);
  DimWhenInactive(heading);

  auto* guide = new QLabel(GuideText(), content);
  guide->setObjectName(QStringLiteral("StaticText2"));
  guide->setTextFormat(Qt::PlainText);
  guide->setWordWrap(true);
  guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A larger desktop font makes the guide longer: the window grows to show it whole.
  const int guideHeight = std::max(339, guide->heightForWidth(280));
  guide->setGeometry(330, 82, 280, guideHeight);
  content->setFixedSize(640, 450 + guideHeight - 339);
  canvas->resize(300, content->height());
  DimWhenInactive(guide);

  adjustSize();
  setFixedSize(sizeHint());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

QuickStartWindow::~QuickStartWindow() {
  if (!mClosed) Event_Close();
}

void QuickStartWindow::Event_Activate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(true);
}
void QuickStartWindow::Event_Deactivate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}
void QuickStartWindow::Event_Minimize() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}

void QuickStartWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && !mClosed) Event_Close();
}

void QuickStartWindow::Event_Close() {
  mClosed = true;
  if (mWindowMenuItem) {
    mWindowMenuItem->RemoveFromMenu();
    mWindowMenuItem->deleteLater();
    mWindowMenuItem = nullptr;
  }
  if (OpenGuide() == this) OpenGuide() = nullptr;
}

bool QuickStartWindow::_GameCloseWindow_Action() {
  close();
  return false;
}

// The first run and Help > Quick Start Guide show the guide.
static const bool kQuickStartOpenerRegistered = Globals::RegisterOpener(
    Globals::Opener::QuickStart, [] { Globals::ShowWindow(QuickStartWindow::Instance()); });
