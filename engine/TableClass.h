#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardTableContext.h"
#include "cards/PlaceholderKind.h"
#include "cards/UndoDeckClass.h"
#include "platform/MessageDialog.h"

class CardClass;
class CardbackClass;
class DeckClass;
class DragStackClass;
class GameClass;
class QObject;
class PlaceholderClass;
class StackClass;
class StackFullMarkerClass;

// The card table: owns the deck, the piles of the current game, the twenty shared
// placeholders, the card back, the full-stack marker, the dragged stack and the game,
// and turns mouse events into calls on the game. A model over the off-screen buffer with
// no widget code: engine/TableWidget shows it on screen, tests drive it headless.
//
// The games reach it through gTable. What they use most:
//   gTable->InitializeStacks(); StackClass* s = gTable->CreateStack(PlaceholderKind::Ace);
//   gTable->Width(), GetCardWidth(), GetCardHeight()          (layout)
//   gTable->mDeck->DrawCard()                                  (deal)
//   gTable->SelectCard(card)                                   (press)
//   gTable->GetStacksOverlappedByDragStack(list); MoveSelectedCardTo(pile)  (drop)
//   gTable->MoveCardToStackAnimated(card, pile, face), RedealStackToStack(...),
//   gTable->FlipBuffer(), Draw(flip), ShowMessage(text, explanation), ShowWin()
class TableClass : public BufferedCanvasClass, public CardTableContext {
 public:
  TableClass();
  ~TableClass() override;

  // --- What the card model asks of the table.
  BufferedCanvasClass* GetCanvas() override { return this; }
  int GetTableWidth() override { return Width(); }
  int GetTableHeight() override { return Height(); }
  CardbackClass* GetCardback() override { return mCardback.get(); }
  StackFullMarkerClass* GetStackFullMarker() override { return mStackFullMarker.get(); }
  DragStackClass* GetDragStack() override { return mDragStack.get(); }
  DeckClass* GetDeck() override { return mDeck.get(); }
  int32_t GetGameNumber() override;

  // --- Events, forwarded by the view (or a test). Positions are table pixels.
  // The table opens at the given size (the play window's width less the rules sidebar
  // when the sidebar preference is on): sets gTable and builds buffer, back, marker,
  // placeholders and colour.
  void Event_Open(int width, int height);
  // A press; true when the press is accepted and its drags and release should follow.
  bool Event_MouseDown(int x, int y, bool contextual = false);
  void Event_MouseDrag(int x, int y);
  void Event_MouseUp(int x, int y, bool contextual = false);
  // Pointer moves with the button up.
  void Event_MouseMove(int x, int y);
  void Event_MouseExit();
  // The view's size changed: a buffer of the new size, piles placed again, redrawn.
  void Event_Resize(int width, int height);
  // Relays the piles for the current size and redraws the buffer (with the dragged stack).
  void Event_Paint();

  // --- Set-up and drawing.
  void Initialize();
  void InitializeStacks();
  StackClass* CreateStack(PlaceholderKind kind);
  void Draw(bool flip);
  void SetBackgroundColor(const QColor& color) override;

  // --- Card sizes.
  void ChangeCardSize(int size);
  void SetCardSize(int size);
  int GetCardWidth() const;
  int GetCardHeight() const;
  void CardSizeGrow();
  void CardSizeShrink();
  void SetStackPlaceholder(StackClass* stack, PlaceholderKind kind);

  // --- Mouse routing and drag and drop.
  void SelectCard(CardClass* card) { mSelectedCard = card; }
  void CheckForStackHelpText(int x, int y);
  bool CheckForClickLockCycle() const;
  void GetStacksOverlappedByDragStack(std::vector<StackClass*>& stacks);
  void MoveSelectedCardTo(StackClass* stack);

  // --- Animated moves; the caller flips afterwards.
  // From then on every flight shows only its last frame: for a stop, which must end as
  // the moves under way would have left the table, and at once (an automatic play of
  // two decks would fly for seconds).
  static void SetFlightsEndAtOnce(bool atOnce);
  void AnimatePicture(const PicturePtr& picture, int fromX, int fromY, int toX, int toY, int ticks);
  void AnimateDragStack(int toX, int toY) override;
  void MoveCardToStackAnimated(CardClass* card, StackClass* stack, int face);
  void MoveStackToStackAnimated(CardClass* card, StackClass* stack);
  void RedealStackToStack(StackClass* from, StackClass* to, int face);

  // --- Undo and restore.
  UndoDeckClass GetUndoDeck() const;
  // Rebuilds every pile from the cards' recorded stack IDs and orders; false when a
  // card names no pile (nothing is drawn then).
  bool Restore();
  // The pile with that ID, or null when there is none.
  StackClass* GetStackFromID(int id) const;

  // --- Games. NewGame returns false, changing nothing, for a name no game is registered
  // under; otherwise true, also when it was refused (a message is open over the window)
  // or the player cancelled its question and kept the game in progress. The name is its
  // own copy: callers pass names that change while its messages are up (the finder's
  // selection).
  bool NewGame(QString name, int32_t dealNumber);
  void ShowWin();
  void ShowMessage(const QString& message, const QString& explanation);
  // Saves the game in progress as the player's choice (or a stop's); a game that is no
  // longer in progress when the table has settled (won meanwhile) is not saved.
  void SaveGame();
  bool LoadGame(const QString& name, int32_t numDecks);
  // Counts the game in progress as lost and removes its copy, in one commit.
  void CountCurrentGameAsLost();
  // The game a run left in play, its end never decided (the program was killed, or lost
  // its display): counted as lost once under "Never save"; else left to be resumed.
  static void SettleGameLeftInPlay();
  // After a save the player carried on from (a session that did not end): the file
  // keeps the game as it is played again.
  void KeepGameInPlayAgain();
  // The game clock ticked: every few seconds of play without a move, the file's clock
  // follows (a small write).
  void NoteClockTick();
  void GameAutoPlay();
  void GameUndo();
  void GameRestart();

  // --- Moves in progress. While a move runs (a press, a drop, automatic play, undo, a
  // deal), its animation frames and long loops let the framework paint and tick the
  // clock. Whatever reaches the table from the framework then would start another move
  // inside it, so it waits: mouse events are dropped (the framework holds the player's
  // input back meanwhile), commands run once the move is done, from the event loop.
  bool IsBusy() const;
  // Runs the command now, or after the move in progress.
  void WhenIdle(std::function<void()> command);
  // A resumed game's message is up: the game is on the table, not yet started again, and
  // the file no longer holds it.
  bool IsShowingLoadedGame() const { return mShowingLoadedGame; }
  // A game that closing or a stop must keep (or count as lost): started and not won, or
  // resumed with its message still up.
  bool GameInProgress() const;

  std::unique_ptr<DeckClass> mDeck;
  std::vector<std::unique_ptr<StackClass>> mStacks;  // index == stack ID
  std::unique_ptr<GameClass> mCurrentGame;
  std::unique_ptr<DragStackClass> mDragStack;
  int32_t mNextStackID = 0;
  std::unique_ptr<CardbackClass> mCardback;
  int32_t mCardSize = 0;
  std::unique_ptr<StackFullMarkerClass> mStackFullMarker;

 private:
  void InitializePlaceholders();
  void MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  void MouseDoubleClick(int x, int y);
  void MouseMove(int x, int y);
  void MouseExit();
  void CreateDragStack(CardClass* card);
  void DestroyDragStack();
  // What a pile shows and where, to tell which piles a click changed.
  struct PileLook {
    std::vector<int64_t> what;
    RectClass area;
  };
  std::vector<PileLook> LookOfPiles() const;
  // Draws the table again inside rect only, as Draw would draw it there.
  void DrawArea(const RectClass& rect);
  // Draws the pile again, laid out anew, over the area it covered before and the one it
  // covers now.
  void DrawPileAgain(StackClass& stack, const QRect& before);
  // Draws again the piles that look other than in looks, and lifted (the pile the
  // player's cards were lifted from, drawn without them meanwhile); then flips whatever
  // was drawn since the last flip. With keepLooks, looks becomes the piles' look now.
  void DrawChangedPiles(std::vector<PileLook>& looks, const StackClass* lifted, bool keepLooks);
  // Puts lifted cards back on their pile at once and forgets the selection and the
  // click-lock state (a new game, a load or an undo starts from a settled table).
  void ResetPointerState();
  // Shows a table message modally over the play window.
  MessageDialog::Button ShowDialog(const MessageDialog& dialog);
  bool SettleGameInProgress(const QString& name);
  bool IsWon() const;
  QByteArray EncodeCurrentGame() const;
  // The game's block without its undo list, its clock at 0.
  QByteArray EncodeCurrentPosition() const;
  // The table settled after a move: the game in progress goes to the file soon, and no
  // later than a short while after the first position not yet written, however steadily
  // moves follow each other.
  void NoteSettled();
  // The write is due: now, or as soon as no card is in flight.
  void KeepGameInPlayWhenSettled();
  // Writes what the file lacks of the game in play: its position and the undo records
  // that changed.
  void KeepGameInPlay();
  // A new game on the table, kept whole with its first write; replacesSavedGame: it
  // carries on the saved game of its name, which that write removes.
  void StartKeepingGameInPlay(bool replacesSavedGame);

  std::vector<std::unique_ptr<PlaceholderClass>> mPlaceholders;  // index == kind
  int64_t mLastClickTicks = 0;
  int32_t mLastMouseUpX = 0;
  int32_t mLastMouseUpY = 0;
  CardClass* mSelectedCard = nullptr;
  bool mMouseClickCycleInProgress = false;
  int32_t mLastMouseDragX = 0;
  int32_t mLastMouseDragY = 0;
  int32_t mLastMouseDownX = 0;
  int32_t mLastMouseDownY = 0;
  bool mClickLockFirstMouseDown = false;
  bool mClickLockFirstMouseUp = false;
  bool mDialogDuringPress = false;
  bool mShowingLoadedGame = false;
  bool mHandlingPress = false;
  std::vector<PileLook> mPressLooks;  // the piles as the press of this click found them

  // Marks a move in progress for its lifetime; the last one to end schedules what waited.
  class BusyScope {
   public:
    explicit BusyScope(TableClass& table) : mTable(table) { ++mTable.mBusy; }
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    TableClass& mTable;
  };
  void RunWhatWaited();
  // Undo, restart and a new deal change what the pile under the pointer says.
  void RefreshStackText();
  int mBusy = 0;
  int32_t mPointerX = 0;
  int32_t mPointerY = 0;
  bool mPointerOver = false;
  std::vector<std::function<void()>> mWaiting;
  std::unique_ptr<QObject> mIdleContext;  // cancels a scheduled run when the table goes
  bool mResizeWaiting = false;
  // The game in play as the file holds it: written soon after each move, until its end
  // (a save, or a count) is decided.
  bool mInPlayDecided = false;
  bool mKeepScheduled = false;
  bool mKeepOverdue = false;  // due while a card was in flight: written when it lands
  bool mKeepWhole = true;     // the next write holds the whole game
  bool mKeepReplacesSave = false;
  std::vector<uint64_t> mKeptUndo;  // the ids of the undo snapshots asked for, in order
  QByteArray mKeptPosition;
  int32_t mKeptSeconds = 0;
  int mWaitingWidth = 0;
  int mWaitingHeight = 0;
};

// The open card table, or null.
extern TableClass* gTable;
