/*
 * Changes settings in the preferences window and checks that they reach the card table at once, in
 * the stored value as well as on the screen. Most tests run twice, with a game dealt and with a
 * bare table, as WithGame tells. The harness supplies the table, its screen image, a count of
 * redraws and the recorded dialogs, while a picker function replaces the colour dialog. A last
 * test leaves the harness aside and follows the status line of a real play window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "cards/CardArt.h"
#include "cards/CardClass.h"
#include "cards/CardbackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "tests/harness/TableHarness.h"
#include "windows/ColorWell.h"
#include "windows/PlayWindow.h"
#include "windows/PrefsWindow.h"

// Preferences reaching a card table, with and without a game on it.
namespace {

const QString kGameName = QStringLiteral("Prefs Table Game");
const QString kOtherGameName = QStringLiteral("Prefs Table Game Two");

// All 52 cards face down on one pile, beside an empty pile.
class FaceDownGame : public GameClass {
 public:
  FaceDownGame() : GameClass(kGameName) {}
  void Initialize() override {
    gTable->InitializeStacks();
    mPile = gTable->CreateStack(PlaceholderKind::Blank);
    mEmpty = gTable->CreateStack(PlaceholderKind::Blank);
    // Both piles exist by now, as SetStackPositions writes through their pointers.
    SetStackPositions();
  }
  void SetStackPositions() override {
    mPile->mPosX = 20;
    mPile->mPosY = 20;
    mEmpty->mPosX = 300;
    mEmpty->mPosY = 20;
  }
  void InitialDeal() override {
    while (CardClass* card = gTable->mDeck->DrawCard()) {
      // Turned before it joins the pile, so the deal does not show a single face.
      card->mFace = kFaceDown;
      mPile->AddCard(card);
    }
  }
  StackClass* mPile = nullptr;
  StackClass* mEmpty = nullptr;
};
// The registered name must be the same text as kGameName, by which the tests ask for the game.
DECKLANE_REGISTER_GAME(FaceDownGame, "Prefs Table Game")

class OtherFaceDownGame : public FaceDownGame {
 public:
  // The base constructor has already put in kGameName; the second game differs from the first by
  // its name alone.
  OtherFaceDownGame() { mName = kOtherGameName; }
};
DECKLANE_REGISTER_GAME(OtherFaceDownGame, "Prefs Table Game Two")

class PrefsTableTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The details are registered before the harness is made and before a game is asked for by
    // name.
    RegisterHarnessGameDetails(kGameName, 1);
    harness = std::make_unique<TableHarness>();
    if (WithGame()) {
      ASSERT_TRUE(harness->NewGame(kGameName, 77));
    }
    ColorWell::SetPicker([this](const QColor&, QWidget*) { return picked; });
    // Opened last, so that the window finds the preferences and the table, with or without a game,
    // already in place.
    Globals::CreateOrShow(gPrefsWindow);
  }
  void TearDown() override {
    if (gPrefsWindow) gPrefsWindow->close();
    // Destroys the closed window now, while the harness behind it still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ColorWell::SetPicker({});
    harness.reset();
  }
  bool WithGame() const { return GetParam(); }
  template <class W>
  W* Control(const char* name) {
    return gPrefsWindow->findChild<W*>(QLatin1String(name));
  }
  // A point 5 pixels in from the right edge and well below the two piles, which start at y 20; no
  // card may lie there, or the background tests would read the card.
  QColor EmptySpot() const { return harness->Screen().pixelColor(harness->Screen().width() - 5, 400); }

  std::unique_ptr<TableHarness> harness;
  std::optional<QColor> picked;
};

TEST_P(PrefsTableTest, BackgroundColourShowsOnTheTableAtOnce) {
  TableClass& table = harness->Table();
  struct Step {
    const char* radio;  // null: a pick in the colour well
    QColor color;
  };
  const Step steps[] = {
      {"RedRadioButton", QColor(0x59, 0x12, 0x12)},
      {nullptr, QColor(30, 60, 200)},
      {nullptr, QColor(90, 90, 10)},  // Custom already chosen: the table follows all the same
      {"BlueRadioButton", QColor(0x13, 0x21, 0x4D)},
      {"CustomRadioButton", QColor(90, 90, 10)},
      {"GreenRadioButton", QColor(0x26, 0x40, 0x0D)},
  };
  for (const Step& s : steps) {
    // Taken anew in each step, so that the comparison below proves a redraw caused by this step.
    const int flips = harness->Flips();
    if (s.radio) {
      Control<QRadioButton>(s.radio)->click();
    } else {
      // The picker reads this when the well is clicked, so it has to be set first.
      picked = s.color;
      Control<ColorWell>("BackgroundColorWell")->click();
    }
    EXPECT_EQ(table.GetBackgroundColor(), s.color);
    EXPECT_GT(harness->Flips(), flips);
    EXPECT_EQ(EmptySpot(), s.color) << s.color.name().toStdString();
    EXPECT_EQ(harness->Prefs().GetBackgroundColor(), s.color);
  }
}

TEST_P(PrefsTableTest, CardBackShowsOnEveryFaceDownCardAtOnce) {
  TableClass& table = harness->Table();
  QWidget* canvas = Control<QWidget>("CardbackSelectCanvas");
  // Each pair is a click position and the back expected for it. Back 0 comes last, so that
  // choosing it is a real change.
  for (auto [x, back] : {std::pair{100, 1}, {180, 2}, {250, 3}, {10, 0}}) {
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, 40));
    EXPECT_EQ(harness->Prefs().GetCardBack(), back);
    ASSERT_TRUE(table.mCardback);
    EXPECT_EQ(table.mCardback->mCardback, back);
    // Without a game there is no card on the screen to look at, only the table's own card back
    // object.
    if (!WithGame()) continue;
    auto* game = harness->Game<FaceDownGame>();
    ASSERT_NE(game, nullptr);
    const PicturePtr picture = GetCardArt().CardBack(back, table.mCardSize);
    ASSERT_TRUE(picture);
    // A point a third of the way in, on the picture itself; the same offset from the top card's
    // corner must show the same pixel on the screen.
    const QPoint inside(picture->Width() / 3, picture->Height() / 3);
    const QPoint onCard = QPoint(game->mPile->mTopCard->mPosX, game->mPile->mTopCard->mPosY) + inside;
    EXPECT_EQ(harness->Screen().pixel(onCard), picture->Composite().pixel(inside)) << back;
  }
}

TEST_P(PrefsTableTest, ScoreKindShowsAtOnceDuringAGame) {
  auto* kind = Control<QComboBox>("ShowScorePopupMenu");
  if (WithGame()) {
    GameScoreClass& score = *harness->Game()->mScore;
    // Two different numbers tell the kinds apart: cumulative shows 130, the other 130 - 100 = 30.
    score.mStartingScore = 100;
    score.mScore = 130;
  }
  const QString before = harness->Window().mScoreText;
  kind->setCurrentIndex(1);
  // Setting the index from code does not send activated, which Qt keeps for choices by the user,
  // so the test sends it.
  emit kind->activated(1);
  EXPECT_FALSE(harness->Prefs().GetShowScoreCumulative());
  if (WithGame()) {
    EXPECT_EQ(harness->Window().mScoreText, QStringLiteral("30"));  // this game's part alone
  } else {
    EXPECT_EQ(harness->Window().mScoreText, before);
  }
  kind->setCurrentIndex(0);
  emit kind->activated(0);
  EXPECT_TRUE(harness->Prefs().GetShowScoreCumulative());
  if (WithGame()) {
    EXPECT_EQ(harness->Window().mScoreText, QStringLiteral("130"));
  }
}

TEST_P(PrefsTableTest, StoredOnlySettingsLeaveTheTableAlone) {
  const int flips = harness->Flips();
  Control<QCheckBox>("UseClickLockCheckBox")->click();
  Control<QCheckBox>("ConfirmNewGameCheckBox")->click();
  Control<QCheckBox>("ShowGameLoadedMessageCheckBox")->click();
  auto* saveGames = Control<QComboBox>("SaveGamesPopupMenu");
  saveGames->setCurrentIndex(1);
  emit saveGames->activated(1);
  // A click toggles, so these values hold only if click lock starts off and the other two boxes
  // start on.
  EXPECT_TRUE(harness->Prefs().GetUseClickLock());
  EXPECT_FALSE(harness->Prefs().GetConfirmNewGame());
  EXPECT_FALSE(harness->Prefs().GetShowGameLoadedMessage());
  EXPECT_EQ(harness->Prefs().GetSaveGames(), 1);
  // No redraw may have come from these four settings.
  EXPECT_EQ(harness->Flips(), flips);
}

// The confirmation and save-games choices decide what starting another deal over a game
// in progress asks.
class PrefsTableGameTest : public PrefsTableTest {};
// Only with a game, since there has to be one in progress to ask about. The tests of
// PrefsTableTest are not run again by this.
INSTANTIATE_TEST_SUITE_P(InProgress, PrefsTableGameTest, ::testing::Values(true));

TEST_P(PrefsTableGameTest, NewGameFollowsConfirmationAndSaveGamesChoices) {
  RegisterHarnessGameDetails(kOtherGameName, 1);
  auto* confirm = Control<QCheckBox>("ConfirmNewGameCheckBox");
  auto* saveGames = Control<QComboBox>("SaveGamesPopupMenu");
  struct Step {
    bool confirm;
    int saveGames;
    const QString& game;
    bool asked;
  };
  // Another deal of the same game follows the check box. A switch to another game follows the
  // popup instead: row 2 asks even with the box off, row 1 does not ask even with it on. The fifth
  // step leaves the other game on the table, so the last one is a switch too, and row 0 does not
  // ask.
  const Step steps[] = {
      {true, 2, kGameName, true},        {false, 2, kGameName, false},
      {false, 2, kOtherGameName, true},  {true, 1, kGameName, true},
      {true, 1, kOtherGameName, false},  {false, 0, kGameName, false},
  };
  for (const Step& s : steps) {
    // A click toggles, so the box is clicked only when it differs from the wanted state.
    if (confirm->isChecked() != s.confirm) confirm->click();
    saveGames->setCurrentIndex(s.saveGames);
    emit saveGames->activated(s.saveGames);
    // The pile stands at (20, 20), so this lands on its top card.
    harness->Click(QPoint(25, 25));  // starts the game on the table
    ASSERT_TRUE(harness->Game()->mStarted);
    const size_t before = harness->Dialogs().size();
    // The answer has to be waiting before NewGame opens the dialog.
    if (s.asked) harness->Answer(MessageDialog::Button::Cancel);  // keeps the game in progress
    harness->NewGame(s.game, 5);
    EXPECT_EQ(harness->Dialogs().size() - before, s.asked ? 1u : 0u) << s.confirm << " " << s.saveGames;
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutGame, PrefsTableTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Game" : "NoGame"; });

// The status line of a real play window follows the three check boxes at once.
TEST(PrefsStatusLineTest, CheckBoxesRebuildThePlayWindowsStatusLine) {
  QTemporaryDir dir;
  // No fixture here: the test makes its own preferences in a temporary folder and releases them
  // itself, after both windows are gone.
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(dir.filePath(QStringLiteral("status.prefs")));
  gPrefs = std::make_unique<GlobalPrefsClass>();
  Globals::ShowPlayWindow();
  PlayWindow* window = Globals::ThePlayWindow();
  ASSERT_NE(window, nullptr);
  window->SetScoreText(QStringLiteral("12"));
  window->SetTimerText(QStringLiteral("1m 5s"));
  window->SetMovesText(QStringLiteral("7"));
  Globals::CreateOrShow(gPrefsWindow);
  struct Step {
    const char* box;
    const char* part;
  };
  // Each box starts checked, so its part is there, goes with the first click and returns with the
  // second. The other two boxes stay on meanwhile.
  for (Step s : {Step{"ShowScoreCheckBox", "Score: 12"}, Step{"ShowTimerCheckBox", "1m 5s"},
                 Step{"ShowMovesCheckBox", "Moves: 7"}}) {
    auto* box = gPrefsWindow->findChild<QCheckBox*>(QLatin1String(s.box));
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(window->StatusLine().contains(QLatin1String(s.part))) << s.box;
    box->click();
    EXPECT_FALSE(window->StatusLine().contains(QLatin1String(s.part))) << s.box;
    box->click();
    EXPECT_TRUE(window->StatusLine().contains(QLatin1String(s.part))) << s.box;
  }
  gPrefsWindow->close();
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  gPrefs.reset();
  gPrefsDatabase.reset();
}

}  // namespace
