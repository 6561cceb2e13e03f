/*
 * Starts and shuts down the application three times over one temporary preferences folder, so that
 * later rounds find what the first left there, and expects the guide only in round 1.
 */
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Globals.h"
#include "platform/FolderItem.h"
#include "storage/PrefsDatabase.h"
#include "windows/PlayWindow.h"
#include "windows/QuickStartWindow.h"

namespace {

// Closes what a start-up opened, as quitting would, and releases the globals.
void ShutDown(App& app) {
  if (QuickStartWindow* guide = QuickStartWindow::Existing()) guide->close();
  app.Event_Close();
  // The test runs no event loop between rounds, so deferred deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QuickStartFirstRunTest, TheGuideOpensByItselfOnTheFirstRunOnly) {
  QTemporaryDir prefs;
  ASSERT_TRUE(prefs.isValid());
  FolderItem::SetPreferencesFolderOverride(prefs.path());
  const bool quitOnLast = qApp->quitOnLastWindowClosed();
  App app;
  for (int run = 1; run <= 3; ++run) {
    ASSERT_TRUE(app.Event_Open()) << run;
    EXPECT_EQ(QuickStartWindow::Existing() != nullptr, run == 1) << run;
    ShutDown(app);
  }
  // The folder override and the quit setting outlive this test, so both are put back.
  FolderItem::SetPreferencesFolderOverride(QString());
  qApp->setQuitOnLastWindowClosed(quitOnLast);
}

}  // namespace
