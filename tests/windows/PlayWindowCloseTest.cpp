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
    mPile = gTable->CreateStack(PlaceholderKind::Blank);
  }
  void InitialDeal() override {
    while (CardClass* card = gTable->mDeck->DrawCard()) mPile->AddCard(card);
  }
  StackClass* mPile = nullptr;
};

}  // namespace

// A play window over a real table and preferences file, with a one-pile test game.
class PlayWindowLife : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mPrefs.isValid());
    FolderItem::SetPreferencesFolderOverride(mPrefs.path());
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
    ASSERT_TRUE(gTable);
  }
  void TearDown() override {
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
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
  QTemporaryDir mPrefs;
};

// Hiding a closed window still deactivates (and may minimise) it; its Window menu item is
// gone by then, and the window must not reach for it.
TEST_F(PlayWindowLife, WindowEventsAfterTheCloseTouchNothingThatIsGone) {
  ASSERT_TRUE(gTable->NewGame(kGame, 7));
  PlayWindow* window = Globals::ThePlayWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->close());
  window->Event_Deactivate();
  window->Event_Activate();
  window->Event_Minimize();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stock count of the game before must not stay on the line of a game without a stock.
TEST_F(PlayWindowLife, ANewGameWithoutAStockDropsThePreviousStockCount) {
  PlayWindow* window = Globals::ThePlayWindow();
  window->SetStockText(QStringLiteral("24"));
  EXPECT_TRUE(window->StatusLine().contains(QStringLiteral("Stock: 24")));
  ASSERT_TRUE(gTable->NewGame(kGame, 7));
  EXPECT_FALSE(window->StatusLine().contains(QStringLiteral("Stock")));
}
