/*
 * Checks that the visible windows of a started program, and a message box, hand the window system
 * an icon offering both 16 and 256 pixel sizes. A helper holds the checks for one window. The test
 * runs start-up, opens the windows, passes each visible one to the helper, then catches a modal
 * message from a timer. Application-wide settings changed on the way are restored or cleared last,
 * once the App is gone.
 */
#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppIdentity.h"
#include "app/Globals.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "windows/PlayGameNumberWindow.h"
#include "windows/PlayWindow.h"

namespace {

// What the window manager gets: the window's own icon, every size drawn small and large.
void ExpectDecklaneIcon(QWidget* w) {
  SCOPED_TRACE(w->metaObject()->className());
  EXPECT_FALSE(w->windowIcon().isNull());
  // ASSERT returns from this helper only, so the test goes on to the next window; without a handle
  // the lines below would dereference null.
  ASSERT_TRUE(w->windowHandle());
  const QIcon icon = w->windowHandle()->icon();
  EXPECT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
}

// Start-up as the program makes it, then every other window opened: each carries the icon,
// and so does a message.
TEST(WindowIconTest, EveryWindowAndMessageCarriesTheApplicationIcon) {
  QTemporaryDir prefs;
  ASSERT_TRUE(prefs.isValid());
  FolderItem::SetPreferencesFolderOverride(prefs.path());
  // Read before Apply and start-up run, so that the end can put back the values found here.
  const QString name = QApplication::applicationName();
  const bool quitOnLast = qApp->quitOnLastWindowClosed();
  AppIdentity::Apply();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.decklane.Decklane"));
  {
    App app;
    ASSERT_TRUE(app.Event_Open());  // the first run: the game finder and the quick start guide
    app.StartCurrentGame();
    Globals::ShowPrefsWindow();
    Globals::ShowHelpWindow();
    Globals::ShowAboutWindow();
    Globals::ShowLicenseWindow();
    PlayGameNumberWindow::Open(Globals::ThePlayWindow());

    QSet<QString> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) {
        shown << QString::fromLatin1(w->metaObject()->className());
        ExpectDecklaneIcon(w);
      }
    for (const char* window : {"GameFinderWindow", "PlayWindow", "PrefsWindow", "HelpWindow", "AboutDecklaneWindow",
                               "LicenseViewWindow", "QuickStartWindow", "PlayGameNumberWindow"})
      EXPECT_TRUE(shown.contains(QLatin1String(window))) << window;

    bool looked = false;
    // Queued before the message opens, because ShowModalWithin blocks: the timer fires inside the
    // message's own event loop. Accepting the box lets that call return; if no message box is
    // active, looked stays false and the test fails.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ExpectDecklaneIcon(box);
        looked = true;
        box->accept();
      }
    });
    MessageDialog message;
    message.message = QStringLiteral("A message");
    message.ShowModalWithin(nullptr);
    EXPECT_TRUE(looked);

    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != Globals::ThePlayWindow()) w->close();
    app.Event_Close();
  }
  // Deferred deletions wait for an event loop, and none runs here, so windows closed above are
  // deleted now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::setWindowIcon(QIcon());
  QApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(QString());
  qApp->setQuitOnLastWindowClosed(quitOnLast);
  FolderItem::SetPreferencesFolderOverride(QString());
}

}  // namespace
