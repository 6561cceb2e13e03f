#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"
#include "windows/PlayWindow.h"

namespace {

const QString kGame = QStringLiteral("Klondike");

class OnePile : public GameClass {
 public:
  OnePile() : GameClass(kGame) {}
  void Initialize() override {
    gTable->InitializeStacks();
    mPile = gTable->CreateStack(0);
  }
  void InitialDeal() override {
    while (CardClass* card = gTable->mDeck->DrawCard()) mPile->AddCard(card);
  }
  StackClass* mPile = nullptr;
};

}  // namespace

// Hiding a closed window still deactivates (and may minimise) it; its Window menu item is
// gone by then, and the window must not reach for it.
TEST(PlayWindowClose, WindowEventsAfterTheCloseTouchNothingThatIsGone) {
  QTemporaryDir prefs;
  ASSERT_TRUE(prefs.isValid());
  FolderItem::SetPreferencesFolderOverride(prefs.path());
  SetMessagePresenter([](const MessageDialog&, QWidget*) { return MessageDialog::Button::Action; });
  sys::Hooks hooks;
  hooks.beep = [] {};
  hooks.mouseButtonDown = [] { return false; };
  hooks.sleepMs = [](int) {};
  sys::SetHooks(hooks);
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
  ASSERT_TRUE(gPrefsDatabase->IsOpen());
  gPrefs->LoadPrefs();
  RegisterGame(kGame, []() -> std::unique_ptr<GameClass> { return std::make_unique<OnePile>(); });

  Globals::ShowPlayWindow();
  ASSERT_TRUE(gTable && gTable->NewGame(kGame, 7));
  PlayWindow* window = Globals::ThePlayWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->close());
  window->Event_Deactivate();
  window->Event_Activate();
  window->Event_Minimize();

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  gTable = nullptr;
  gPlayWindow = nullptr;
  UnregisterGame(kGame);
  gPrefs.reset();
  gPrefsDatabase.reset();
  SetMessagePresenter({});
  sys::ResetHooks();
  FolderItem::SetPreferencesFolderOverride(QString());
}
