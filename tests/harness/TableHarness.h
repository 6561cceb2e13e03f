#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <tuple>
#include <memory>
#include <vector>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameFinderInterface.h"
#include "engine/GameTimerClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "platform/MessageDialog.h"
#include "platform/Random.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"

// A headless card table for game tests. It hosts the real TableClass on an image screen
// with fake card pictures (sizes 1..3: 40x54, 56x76, 71x96), a preferences database in a
// temporary folder, a clock that only moves when told (animations take no real time),
// scripted answers to every message, and a play window and game finder that record what
// they are told. Only one harness may exist at a time (it sets the program's globals).
//
//   TableHarness h;
//   ASSERT_TRUE(h.NewGame("Klondike", 1234));
//   auto* game = h.Game<PatienceGame>();
//   h.Arrange({{game->Tableau()[6], "KH [5C] AS"}}, game->Stock());
//   h.DragCard(game->Tableau()[6]->mTopCard, game->Foundations()[0]);
//   EXPECT_EQ(h.PileText(game->Foundations()[0]), "AS");
//
// A game test links the harness and the games whole, so their registrations are kept:
//   dl_add_test(test_klondike SOURCES KlondikeTest.cpp
//               LIBS dl_tableharness $<LINK_LIBRARY:WHOLE_ARCHIVE,dl_games>)
// A game that is not in the catalogue (a test's own) needs RegisterHarnessGameDetails.
//
// Presses, drags and releases go through the table's own mouse events, exactly as the
// play window forwards them; each press first lets 60 ticks pass, so two clicks are
// never a double click unless DoubleClick is used (or the clock is set by hand).

// A play window that records what the table and the games tell it.
class RecordingPlayWindow : public PlayWindowInterface {
 public:
  void SetScoreText(const QString& text) override;
  void SetTimerText(const QString& text) override;
  void SetMovesText(const QString& text) override;
  void SetStockText(const QString& text) override;
  void SetStackText(const QString& text) override;
  void SetTitle(const QString& text) override;
  void EnableUndoButton() override;
  void DisableUndoButton() override;
  void SetToolbarButtonEnabled(const QString& name, bool enabled) override;
  void ShowWindow() override { ++mShowCount; }
  void SetRulesText(const QString& text) override { mRulesText = text; }
  void SetCardSizeCheckMarks(int size) override { mCheckedCardSize = size; }
  QWidget* DialogParent() override { return nullptr; }

  QString mScoreText, mTimerText, mMovesText, mStockText, mStackText, mTitle, mRulesText;
  bool mUndoEnabled = false;
  bool mAutoPlayEnabled = false;
  int mCheckedCardSize = 0;
  int mShowCount = 0;
  // Every call in order, as "score:-48", "moves:1", "undo:on", "title:...".
  QStringList mLog;
};

// A game finder that records what it is asked.
class RecordingGameFinder : public GameFinderInterface {
 public:
  void SelectGame(const QString& name) override;
  void SetStatistics() override { ++mStatisticsRefreshes; }
  void SetTab(int index) override { mTab = index; }

  QStringList mSelected;
  int mStatisticsRefreshes = 0;
  int mTab = -1;
  int mOpenCount = 0;
};

// Plain coloured card pictures in three sizes.
class HarnessCardArt : public CardArt {
 public:
  PicturePtr CardFace(int rank, int suit, int size) override;
  PicturePtr CardBack(int back, int size) override;
  PicturePtr Placeholder(int kind, int size) override;
  PicturePtr StackFullMarker(int size) override;
  static QSize CardSize(int size);

 private:
  PicturePtr Make(int w, int h, QColor color, QColor mark = QColor());
  std::map<std::tuple<int, int, int, int>, PicturePtr> mCache;
};

// Catalogue record for a game that is not in the catalogue (the test games).
void RegisterHarnessGameDetails(const QString& name, int numDecks, int difficulty = 2, int cardSize = 2,
                                bool usesAutoplay = true, const QString& rules = QString());

class TableHarness {
 public:
  // A new preferences database in a temporary folder, or the one in prefsFolder (to
  // resume what an earlier harness saved there).
  explicit TableHarness(int width = 700, int height = 500, const QString& prefsFolder = QString());
  ~TableHarness();
  TableHarness(const TableHarness&) = delete;
  TableHarness& operator=(const TableHarness&) = delete;

  TableClass& Table() { return *mTable; }
  GameClass* Game() const { return mTable->mCurrentGame.get(); }
  template <class T>
  T* Game() const { return dynamic_cast<T*>(Game()); }
  RecordingPlayWindow& Window() { return mWindow; }
  RecordingGameFinder& Finder() { return mFinder; }
  GlobalPrefsClass& Prefs() { return *gPrefs; }
  PrefsDatabaseClass& Database() { return *gPrefsDatabase; }
  const QString& PrefsFolder() const { return mPrefsFolder; }

  // The table's NewGame; true when a game is on the table afterwards.
  bool NewGame(const QString& name, int32_t dealNumber);
  // Saves the game in progress and asks for its game again, which brings the saved one
  // back; fails the test unless every card, the moves, the score and the game's extra data
  // came back as they were. The game on the table is a new object afterwards.
  void ExpectSavedGameRestores();

  // --- Mouse, through the table's events. A release after a refused press is dropped.
  bool Press(int x, int y);
  void Drag(int x, int y);
  void Release(int x, int y);
  void Move(int x, int y);  // button up
  void Exit();
  bool Press(QPoint p) { return Press(p.x(), p.y()); }
  void Drag(QPoint p) { Drag(p.x(), p.y()); }
  void Release(QPoint p) { Release(p.x(), p.y()); }
  void Move(QPoint p) { Move(p.x(), p.y()); }
  void Click(QPoint p);
  void DoubleClick(QPoint p);  // two clicks in the same tick
  void RightClick(QPoint p);
  // Press at from, drag there in a few steps, release at to.
  void DragTo(QPoint from, QPoint to);
  // Presses on the visible part of the card and drags it so that it lands on the spot
  // where the pile's next card would go; releases there.
  void DragCard(CardClass* card, StackClass* target);

  // --- Where things are.
  QPoint PointOnCard(const CardClass* card) const;  // a point on the card's visible part
  QPoint PointOnPile(const StackClass* stack) const;  // the top card, or the empty pile
  // How many cards a press on the card and a small drag lift (0: none); the release
  // puts them back where no other pile lies under them.
  int Lifted(const CardClass* card) { return LiftedAt(PointOnCard(card)); }
  // The same for a press at the point (on an empty pile, say).
  int LiftedAt(QPoint p);
  StackClass* Pile(int stackID) const { return mTable->GetStackFromID(stackID); }

  // --- Reading piles. Cards read "AS", "10H", "QD"; face-down ones in brackets "[KC]".
  static QString CardName(const CardClass* card);
  static std::vector<CardClass*> Cards(const StackClass* stack);
  static QString PileText(const StackClass* stack);
  // Every pile's text, one line each ("3: AS 2S [KD]").
  QString TableText() const;
  // Every pile's top-left corner in stack ID order, "x,y x,y ...".
  QString PileCorners() const;
  // The placeholder kind a pile shows when empty, or -1 for none.
  static int PlaceholderShown(const StackClass* stack);

  // --- Laying out a test position. Every pile is emptied, then each listed pile gets
  // its cards from text, bottom first ("KS QH [5C]": bracketed cards face down), each
  // taken from the deck's copies not yet placed. A name with no copy left fails the test.
  // Returns the cards no pile names, in deck order, for the caller to place.
  static std::vector<CardClass*> Arrange(const std::vector<std::pair<StackClass*, QString>>& piles);
  // The same, with every card no pile names laid face down on `rest`; then redraws.
  static void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest);
  // Lays `cards` face up onto the foundations rank by rank from the Ace, foundation k
  // taking the card of the suit `suitOf(k, rank)`, as far as the cards go; each card
  // placed is set to null in `cards`.
  static void BuildHome(std::vector<CardClass*>& cards, const std::vector<StackClass*>& foundations,
                        const std::function<int(size_t k, int rank)>& suitOf);
  // "10H" -> rank 10, suit 3 (hearts), face up; "[KC]" face down. False for no card.
  static bool ParseCard(QString text, int& rank, int& suit, int& face);
  // Moves this one card (the cards lying on it close up) onto the pile with that face.
  static void PutOn(StackClass* pile, CardClass* card, int face);

  // --- Time.
  int64_t Now() const;
  void Advance(int ticks);
  // From here on a clock of microseconds instead of bare ticks: the ticks are counted from
  // it as from the real clock, and a frame's wait sleeps on it to the step of the tick.
  // For tests of when frames come; each sleep moves the clock by the time it was asked.
  void UseMicrosecondClock(int64_t nowUs);
  int64_t NowUs() const { return mNowUs; }
  void SetNowUs(int64_t us) { mNowUs = us; }
  // Ticks that pass before each press (60 by default).
  void SetPressGap(int ticks) { mPressGap = ticks; }
  // The game timer's one-second ticks, while it runs.
  void TickTimer(int seconds);

  // --- Messages. Each message is recorded; the answer is the next queued one, or the
  // action button when none is queued.
  void Answer(MessageDialog::Button button) { mAnswers.push_back(button); }
  const std::vector<MessageDialog>& Dialogs() const { return mDialogs; }
  QStringList DialogMessages() const;
  // The messages shown since the last call (every one at the first).
  QStringList NewMessages();
  int Beeps() const { return mBeeps; }
  int Sleeps() const { return mSleeps; }
  // Runs instead of the framework's event handling each time a move yields (an animation
  // frame, a long loop); empty to let the framework handle its events again.
  void OnYield(std::function<void()> handler) { mOnYield = std::move(handler); }

  // What the screen shows (the flipped buffer).
  const QImage& Screen() const { return mScreen.mImage; }
  int Flips() const { return mScreen.mFlips; }

 private:
  std::unique_ptr<QTemporaryDir> mTempDir;
  QString mPrefsFolder;
  HarnessCardArt mArt;
  ImageScreen mScreen;
  RecordingPlayWindow mWindow;
  RecordingGameFinder mFinder;
  std::unique_ptr<TableClass> mTable;
  int64_t mNow = 10000;
  bool mMicrosecondClock = false;
  int64_t mNowUs = 0;
  void InstallHooks();
  int mPressGap = 60;
  bool mButtonDown = false;
  bool mPressAccepted = false;
  bool PressAt(int x, int y, bool afterGap);
  std::deque<MessageDialog::Button> mAnswers;
  std::vector<MessageDialog> mDialogs;
  size_t mMessagesRead = 0;
  int mBeeps = 0;
  int mSleeps = 0;
  std::function<void()> mOnYield;
  Random* mOldRandom = nullptr;
  std::unique_ptr<Random> mRandom;
};
