/*
 * Gives each test its own preferences folder, scripted message answers and inert beep and mouse
 * hooks, and takes these process-wide overrides back afterwards.
 */
#include "ShellTestSupport.h"

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "platform/FolderItem.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"

void ShellTest::SetUp() {
  ASSERT_TRUE(mPrefsDir.isValid());
  // Comes before the database below, which is constructed without a path and relies on this
  // folder.
  FolderItem::SetPreferencesFolderOverride(mPrefsDir.path());
  SetMessagePresenter([this](const MessageDialog& d, QWidget*) {
    mShown.push_back(d);
    if (mAnswers.empty()) return MessageDialog::Button::Action;
    const MessageDialog::Button b = mAnswers.front();
    mAnswers.erase(mAnswers.begin());
    return b;
  });
  sys::Hooks hooks;
  hooks.beep = [] {};
  hooks.mouseButtonDown = [] { return false; };
  sys::SetHooks(hooks);
  // The shell on its own: no game finder answers (tests that need one install a fake).
  Globals::RegisterGameFinderOpener({});
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
  ASSERT_TRUE(gPrefsDatabase->IsOpen());
  gPrefs->LoadPrefs();
}

void ShellTest::ReopenPreferences() {
  // Assigning straight over gPrefsDatabase would construct the new database while the old one
  // still had the file open.
  gPrefs.reset();
  gPrefsDatabase.reset();
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
  gPrefs->LoadPrefs();
}

void ShellTest::TearDown() {
  // Also runs when an assertion in SetUp failed, so either pointer may still be null here.
  gPrefs.reset();
  gPrefsDatabase.reset();
  MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
  // The presenter captured this fixture and must not outlive it.
  SetMessagePresenter({});
  sys::ResetHooks();
  FolderItem::SetPreferencesFolderOverride(QString());
}
