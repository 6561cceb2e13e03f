/*
 * Chooses the favourites command from the menu bar while the play window counts as the front
 * window, then checks the stored favourite, the message shown and what the open game finder makes
 * of it. The fixture registers a one-pile game under the name Klondike, opens the finder, then the
 * play window, and deals a game. The last test covers the rules sidebar instead, which another
 * deal of the same game must not rewrite.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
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
#include "windows/GameFinderWindow.h"
#include "windows/PaddedEditField.h"
#include "windows/PlayWindow.h"
#include "windows/ProgrammableCheckboxClass.h"
#include "windows/ProgrammableListboxClass.h"

namespace {

const QString kKlondike = QStringLiteral("Klondike");

// Stands in for Klondike: every card in one pile.
class OnePilePatience : public GameClass {
 public:
  OnePilePatience() : GameClass(QStringLiteral("Klondike")) {}
  void Initialize() override {
    gTable->InitializeStacks();
    mPile = gTable->CreateStack(PlaceholderKind::Blank);
  }
  // A null card ends the loop, so the deal empties the deck onto the pile.
  void InitialDeal() override {
    while (CardClass* card = gTable->mDeck->DrawCard()) mPile->AddCard(card);
  }
  StackClass* mPile = nullptr;
};

// Keep in My Favorites from the play window, with the real game finder open beside it.
class PlayWindowFavoritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mPrefsDir.isValid());
    FolderItem::SetPreferencesFolderOverride(mPrefsDir.path());
    // Keeps the message of each dialog for the tests to compare and answers at once. The lambda
    // holds this, so TearDown has to take it out again.
    SetMessagePresenter([this](const MessageDialog& d, QWidget*) {
      mShown.push_back(d.message);
      return MessageDialog::Button::Action;
    });
    sys::Hooks hooks;
    hooks.beep = [] {};
    hooks.mouseButtonDown = [] { return false; };
    // A clock that moves on by one with each reading, 1001 first, so time never stands still and
    // does not depend on the machine.
    hooks.ticks = [this] { return mTicks += 1; };
    hooks.sleepMs = [](int) {};
    sys::SetHooks(hooks);
    gPrefs = std::make_unique<GlobalPrefsClass>();
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>();
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
    gPrefs->LoadPrefs();
    gPrefsDatabase->SetPref(QStringLiteral("CurrentGame"), kKlondike);
    // Has to come before NewGame, which asks for the game by this name.
    RegisterGame(kKlondike, []() -> std::unique_ptr<GameClass> { return std::make_unique<OnePilePatience>(); });

    Globals::ShowGameFinderWindow(-1);
    mFinder = dynamic_cast<GameFinderWindow*>(gGameFinderWindow);
    ASSERT_TRUE(mFinder);
    Globals::ShowPlayWindow();
    ASSERT_TRUE(gTable && gTable->NewGame(kKlondike, 7));
    // Makes the play window the target of menu commands, whichever of the two windows really has
    // the focus.
    MainMenuBar::Instance()->SetFrontWindowOverride(Globals::ThePlayWindow());
  }
  void TearDown() override {
    // The global tells whether the finder is still open; mFinder is a plain copy that nothing
    // clears when the window goes.
    if (gGameFinderWindow) mFinder->close();
    if (PlayWindow* w = Globals::ThePlayWindow()) delete w;
    gTable = nullptr;
    gPlayWindow = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UnregisterGame(kKlondike);
    gPrefs.reset();
    gPrefsDatabase.reset();
    MainMenuBar::Instance()->SetFrontWindowOverride(nullptr);
    SetMessagePresenter({});
    sys::ResetHooks();
    FolderItem::SetPreferencesFolderOverride(QString());
  }
  int ListScroll() const { return mFinder->GamesListBox->verticalScrollBar()->value(); }

  QTemporaryDir mPrefsDir;
  std::vector<QString> mShown;
  uint64_t mTicks = 1000;
  GameFinderWindow* mFinder = nullptr;
};

}  // namespace

TEST_F(PlayWindowFavoritesTest, FinderShowingTheGameTicksItsBoxAndLeavesItsListWhereItWas) {
  // From 0, a jump to the row of the selected game would show up as a changed scroll value.
  mFinder->GamesListBox->verticalScrollBar()->setValue(0);  // the player scrolled back to the top
  ASSERT_FALSE(mFinder->FavoritesCheckBox->isChecked());
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameKeepInMyFavorites")));
  EXPECT_TRUE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_TRUE(mFinder->FavoritesCheckBox->isChecked());
  EXPECT_EQ(ListScroll(), 0);
  EXPECT_EQ(mShown, std::vector<QString>{"Klondike was added to My Favorites."});
}

TEST_F(PlayWindowFavoritesTest, FinderShowingAnotherGameIsLeftAlone) {
  mFinder->SelectGame(QStringLiteral("Yukon"));
  // Read after SelectGame, which may itself scroll the list; only movement caused by the menu
  // command counts.
  const int scroll = ListScroll();
  EXPECT_TRUE(MainMenuBar::Instance()->Choose(QStringLiteral("GameKeepInMyFavorites")));
  EXPECT_TRUE(gPrefsDatabase->IsFavorite(kKlondike));
  EXPECT_EQ(mFinder->mSelectedGame, QStringLiteral("Yukon"));
  EXPECT_EQ(mFinder->GameNameStaticText->text(), QStringLiteral("Yukon"));
  // The box speaks for Yukon, the game the finder shows, and not for Klondike, which has just
  // become a favourite.
  EXPECT_FALSE(mFinder->FavoritesCheckBox->isChecked());
  EXPECT_EQ(ListScroll(), scroll);
  EXPECT_EQ(mShown.size(), 1u);
}

TEST_F(PlayWindowFavoritesTest, AnotherDealOfTheSameGameLeavesTheRulesAsTheyAre) {
  PlayWindow* window = Globals::ThePlayWindow();
  ASSERT_TRUE(window);
  QTextEdit* rules = window->RulesPaddedEditField()->EditField();
  // A marker that no game's rules contain: if the new deal wrote the rules again, it would be
  // gone.
  rules->setPlainText(QStringLiteral("as the player left it"));
  ASSERT_TRUE(gTable->NewGame(kKlondike, 8));
  EXPECT_EQ(rules->toPlainText(), QStringLiteral("as the player left it"));
  // Shows that the field can still be rewritten, so the marker did not survive merely because the
  // field was stuck.
  window->SetRulesText(QStringLiteral("<b>Other</b> rules."));
  EXPECT_EQ(rules->toPlainText(), QStringLiteral("Other rules."));
}
