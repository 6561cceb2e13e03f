#include "windows/QuickStartWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/BackdropCanvas.h"
#include "resources/ResourcePictures.h"
#include "app/WindowMenuItem.h"
#include "windows/WindowFrame.h"
#include "windows/WindowKeys.h"

namespace {

constexpr int kPageHeight = 450, kTextTop = 82, kTextHeight = 339;
constexpr int kTextBottom = kPageHeight - kTextTop - kTextHeight;  // the margin under the text
// However small the screen, the heading and a few lines of the guide.
constexpr int kLeastPageHeight = 200;
constexpr int kBarGap = 4;  // between the text and a scroll bar beside it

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

  mContent = new QWidget(this);
  mContent->setAutoFillBackground(true);
  QPalette palette = mContent->palette();
  palette.setColor(QPalette::Window, Qt::white);
  mContent->setPalette(palette);
  setCentralWidget(mContent);

  auto* canvas = new BackdropCanvas([] { return ResourcePicture::about(); }, mContent, Qt::white);
  canvas->setObjectName(QStringLiteral("Canvas1"));
  mCanvas = canvas;

  auto* heading = new QLabel(QStringLiteral("Quick Start Guide"), mContent);
  heading->setObjectName(QStringLiteral("StaticText1"));
  QFont headingFont = heading->font();
  headingFont.setPointSize(18);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  heading->setGeometry(300, 37, 340, 22);
  DimWhenInactive(heading);

  // The text stands in a scroll area that shows a bar, and takes the keyboard, only when the
  // screen is too small for all of it; the page's white shows through.
  mScroller = new QScrollArea(mContent);
  mScroller->setFrameShape(QFrame::NoFrame);
  mScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mScroller->viewport()->setAutoFillBackground(false);
  mGuide = new QLabel(GuideText());
  mGuide->setObjectName(QStringLiteral("StaticText2"));
  mGuide->setTextFormat(Qt::PlainText);
  mGuide->setWordWrap(true);
  mGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A larger desktop font makes the guide longer: the page grows to show it whole.
  mGuide->setFixedSize(280, std::max(kTextHeight, mGuide->heightForWidth(280)));
  DimWhenInactive(mGuide);
  mScroller->setWidget(mGuide);

  FitToScreen(WindowDecoration(this));
  // Placed before the window manager framed it, the window may have guessed its title bar
  // wrong: once framed, it is fitted again by the frame it has, if that runs off the screen.
  WhenFramed(this, [this] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !screen->availableGeometry().contains(frameGeometry())) FitToScreen(WindowDecoration(this));
  });
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

void QuickStartWindow::FitToScreen(const QMargins& decoration) {
  const int whole = kTextTop + mGuide->height() + kTextBottom;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  mContent->setFixedSize(640, whole);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  // The menu bar above the page: what the window needs beyond it.
  const int chrome = sizeHint().height() - whole;
  int page = whole;
  if (screen) page = std::min(whole, std::max(kLeastPageHeight, area.height() - decoration.top() -
                                                                     decoration.bottom() - chrome));
  const int view = page - kTextTop - kTextBottom;
  const bool scrolls = view < mGuide->height();
  mScroller->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int bar = scrolls ? mScroller->verticalScrollBar()->sizeHint().width() : 0;
  mScroller->setGeometry(330, kTextTop, scrolls ? 280 + kBarGap + bar : 280, scrolls ? view : mGuide->height());
  mScroller->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
  if (scrolls) mScroller->setFocus();
  mContent->setFixedSize(640, page);
  mCanvas->setGeometry(0, 0, 300, page);
  adjustSize();
  setFixedSize(sizeHint());
  if (screen) {
    QRect frame = CentredFrame(size().grownBy(decoration));
    frame.moveTop(std::max(area.top(), frame.top()));
    frame.moveLeft(std::max(area.left(), frame.left()));
    move(frame.topLeft());
  }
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
