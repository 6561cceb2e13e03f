#include "engine/TableClass.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "cards/BufferedPictureClass.h"
#include "cards/CardArt.h"
#include "cards/CardClass.h"
#include "cards/CardbackClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/PlaceholderClass.h"
#include "cards/StackClass.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameClass.h"
#include "engine/GameDetailsSource.h"
#include "engine/GameFactory.h"
#include "engine/GameFinderInterface.h"
#include "engine/GameTimerClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/SavedGameBlock.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "storage/GlobalPrefs.h"
#include "storage/PrefsDatabase.h"

TableClass* gTable = nullptr;

namespace {
constexpr int kAnimationTicks = 5;
constexpr int kNumPlaceholders = 20;
constexpr size_t kDragPlaceholder = static_cast<size_t>(PlaceholderKind::None);
constexpr int kDoubleClickDistance = 5;
// How soon after a move the game in play goes to the file: a run of quick moves costs
// one write, and an end the program is not told of loses well under a second.
constexpr int kKeepInPlayMs = 250;
// How far the file's clock may fall behind while the player thinks: each write is a
// whole transaction with its syncs, so a player who thinks costs two a minute, and an end
// the program is not told of loses at most this much of the thought.
constexpr int32_t kKeepClockSeconds = 30;
const QString kAutoPlayButton = QStringLiteral("AutoPlayToolItem");
bool gFlightsEndAtOnce = false;

bool SameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

bool UseClickLock() { return gPrefs && gPrefs->GetUseClickLock(); }

QString Title(const GameClass& game) {
  return game.mName + QStringLiteral(" - Deal #") + QString::number(game.mGameNumber);
}

// Where a pile's placeholder or cards lie, wherever its fan goes.
QRect Footprint(const StackClass& stack) {
  QRect r;
  if (stack.IsEmpty()) {
    if (stack.mPlaceholder)
      r = QRect(stack.mPosX, stack.mPosY, stack.mPlaceholder->mWidth, stack.mPlaceholder->mHeight);
  } else {
    for (const CardClass* c = stack.mBottomCard; c; c = c->mNextCard) r |= QRect(c->mPosX, c->mPosY, c->mWidth, c->mHeight);
  }
  return r;
}

// Offset of a frame from the start, for a move of delta pixels over ticks ticks.
int FrameOffset(int delta, int64_t elapsed, int ticks) {
  return static_cast<int>(static_cast<double>(delta) * static_cast<double>(elapsed) / ticks);
}
}  // namespace

TableClass::TableClass() : mIdleContext(std::make_unique<QObject>()) {}

TableClass::~TableClass() {
  // The game first (its timer and pile fields), then what links cards, then the cards.
  mCurrentGame.reset();
  mDragStack.reset();
  mStacks.clear();
  mDeck.reset();
  if (gTable == this) gTable = nullptr;
  if (gCardTable == this) gCardTable = nullptr;
}

// ---------------------------------------------------------------------------------------
// Moves in progress

TableClass::BusyScope::~BusyScope() {
  if (--mTable.mBusy > 0) return;
  mTable.NoteSettled();
  if (mTable.mWaiting.empty()) return;
  QTimer::singleShot(0, mTable.mIdleContext.get(), [table = &mTable] { table->RunWhatWaited(); });
}

bool TableClass::IsBusy() const { return sys::IsYielding(); }

void TableClass::WhenIdle(std::function<void()> command) {
  if (!command) return;
  if (!IsBusy()) return command();
  mWaiting.push_back(std::move(command));
  // Outside every move (a yield of no move of ours) nothing else would schedule them.
  if (mBusy == 0) QTimer::singleShot(0, mIdleContext.get(), [this] { RunWhatWaited(); });
}

void TableClass::RunWhatWaited() {
  if (IsBusy() || mBusy > 0) return;  // a move is running: it schedules them again when it ends
  std::vector<std::function<void()>> waiting;
  waiting.swap(mWaiting);
  for (auto& command : waiting) command();
}

int32_t TableClass::GetGameNumber() { return mCurrentGame ? mCurrentGame->mGameNumber : 0; }

bool TableClass::IsWon() const { return !mCurrentGame || mCurrentGame->mWon; }

// ---------------------------------------------------------------------------------------
// Set-up and drawing

void TableClass::Event_Open(int width, int height) {
  SetCanvasSize(width, height);
  Initialize();
  Event_Paint();  // an empty table of the table colour until the first game
}

void TableClass::Initialize() {
  gTable = this;
  gCardTable = this;
  InitializeBuffer();
  mCardback = std::make_unique<CardbackClass>(gPrefs ? gPrefs->GetCardBack() : 0, mCardSize);
  mStackFullMarker = std::make_unique<StackFullMarkerClass>(mCardSize);
  InitializePlaceholders();
  SetBackgroundColor(gPrefs ? gPrefs->GetBackgroundColor() : GlobalPrefsClass::kDefaultBackgroundColor);
}

void TableClass::InitializePlaceholders() {
  for (int kind = 0; kind < kNumPlaceholders; ++kind)
    mPlaceholders.push_back(std::make_unique<PlaceholderClass>(kind, mCardSize));
}

void TableClass::SetBackgroundColor(const QColor& color) {
  BufferedCanvasClass::SetBackgroundColor(color);
  for (auto& placeholder : mPlaceholders) placeholder->SetContrast();
}

void TableClass::InitializeStacks() {
  for (auto& stack : mStacks) stack->Destroy();
  mStacks.clear();
  mNextStackID = 0;
}

StackClass* TableClass::CreateStack(PlaceholderKind kind) {
  auto stack = std::make_unique<StackClass>();
  SetStackPlaceholder(stack.get(), kind);
  stack->mStackID = mNextStackID;
  StackClass* result = stack.get();
  mStacks.push_back(std::move(stack));
  ++mNextStackID;
  return result;
}

void TableClass::Draw(bool flip) {
  EraseRect(0, 0, Width(), Height());
  for (auto& stack : mStacks) stack->Draw();
  if (flip) FlipBuffer();
}

void TableClass::DrawArea(const RectClass& rect) {
  const QRect area = ToQRect(rect).intersected(QRect(0, 0, Width(), Height()));
  if (area.isEmpty()) return;
  SetClip(ToRect(area));
  EraseRect(ToRect(area));
  for (auto& stack : mStacks)
    if (Footprint(*stack).intersects(area)) stack->Draw();
  SetClip(std::nullopt);
}

std::vector<TableClass::PileLook> TableClass::LookOfPiles() const {
  std::vector<PileLook> looks(mStacks.size());
  for (size_t i = 0; i < mStacks.size(); ++i) {
    const StackClass& stack = *mStacks[i];
    std::vector<int64_t>& what = looks[i].what;
    what = {stack.mPosX, stack.mPosY, reinterpret_cast<int64_t>(stack.mPlaceholder), stack.IsFull()};
    for (double d : {stack.mFaceDownDisplaceX, stack.mFaceDownDisplaceY, stack.mFaceUpDisplaceX, stack.mFaceUpDisplaceY})
      what.push_back(static_cast<int64_t>(d * 1e9));
    for (const CardClass* c = stack.mBottomCard; c; c = c->mNextCard)
      what.insert(what.end(), {reinterpret_cast<int64_t>(c), reinterpret_cast<int64_t>(c->mPicture.get()), c->mFace,
                               c->mPosX, c->mPosY});
    looks[i].area = ToRect(Footprint(stack));
  }
  return looks;
}

void TableClass::DrawPileAgain(StackClass& stack, const QRect& before) {
  // Laid out where it lies now, then the area it left and the one it covers drawn in the
  // table's order, so that piles overlapping it stay as Draw would show them.
  stack.LayOutNow();
  DrawArea(ToRect(before | Footprint(stack)));
}

void TableClass::DrawChangedPiles(std::vector<PileLook>& looks, const StackClass* lifted, bool keepLooks) {
  const std::vector<PileLook>& before = looks;
  if (before.size() != mStacks.size()) {
    Draw(true);
    if (keepLooks) looks = LookOfPiles();
    return;
  }
  std::vector<PileLook> now = LookOfPiles();
  bool drawn = false;
  for (size_t i = 0; i < mStacks.size(); ++i) {
    StackClass* stack = mStacks[i].get();
    if (stack != lifted && now[i].what == before[i].what) continue;
    DrawPileAgain(*stack, ToQRect(before[i].area));
    drawn = true;
  }
  // With nothing drawn since the last flip, a flip would show the whole table again.
  if (GetDirtyRect()) FlipBuffer();
  // Laying a pile out may move its cards.
  if (keepLooks) looks = drawn ? LookOfPiles() : std::move(now);
}

void TableClass::Event_Resize(int width, int height) {
  if (IsBusy()) {
    // Piles must not move under a flying card: the last size wins once the move ends.
    mWaitingWidth = width;
    mWaitingHeight = height;
    if (!mResizeWaiting) {
      mResizeWaiting = true;
      WhenIdle([this] {
        mResizeWaiting = false;
        Event_Resize(mWaitingWidth, mWaitingHeight);
      });
    }
    return;
  }
  BusyScope busy(*this);
  SetCanvasSize(width, height);
  Event_Paint();
}

void TableClass::Event_Paint() {
  if (!BufferFits()) InitializeBuffer();
  if (mCurrentGame) mCurrentGame->SetStackPositions();
  Draw(false);
  if (mDragStack) {
    // The redraw replaced what lay under the run: save that afresh before drawing on it.
    mDragStack->SetBuffer();
    mDragStack->Draw();
  }
  FlipBuffer();
}

// ---------------------------------------------------------------------------------------
// Card sizes

void TableClass::SetCardSize(int size) {
  mCardSize = size;
  if (gPlayWindow && size >= 1 && size <= 3) gPlayWindow->SetCardSizeCheckMarks(size);
}

void TableClass::ChangeCardSize(int size) {
  if (IsBusy()) return WhenIdle([this, size] { ChangeCardSize(size); });
  BusyScope busy(*this);
  SetCardSize(size);
  if (mDeck) mDeck->ChangeCardSize(size);
  if (mCardback) mCardback->ChangeSize(size);
  for (auto& placeholder : mPlaceholders) placeholder->ChangeSize(size);
  if (mStackFullMarker) mStackFullMarker->ChangeSize(size);
  if (mCurrentGame) mCurrentGame->SetStackPositions();
  Draw(true);
  if (mCurrentGame && gPrefsDatabase) gPrefsDatabase->SetCardSize(mCurrentGame->mName, size);
}

// Faces, backs and the card mask of one size share one width and height.
int TableClass::GetCardWidth() const {
  if (mCardSize < 1 || mCardSize > 3) return 0;
  PicturePtr face = GetCardArt().CardFace(1, 1, mCardSize);
  return face ? face->Width() : 0;
}

int TableClass::GetCardHeight() const {
  if (mCardSize < 1 || mCardSize > 3) return 0;
  PicturePtr face = GetCardArt().CardFace(1, 1, mCardSize);
  return face ? face->Height() : 0;
}

void TableClass::CardSizeGrow() {
  if (mCardSize == 3) return;
  if (mCardSize == 2) ChangeCardSize(3);
  if (mCardSize == 1) ChangeCardSize(2);
}

void TableClass::CardSizeShrink() {
  if (mCardSize == 1) return;
  if (mCardSize == 2) ChangeCardSize(1);
  if (mCardSize == 3) ChangeCardSize(2);
}

void TableClass::SetStackPlaceholder(StackClass* stack, PlaceholderKind kind) {
  const int index = static_cast<int>(kind);
  if (!stack || index < 0 || index >= static_cast<int>(mPlaceholders.size())) return;
  stack->SetPlaceholder(mPlaceholders[static_cast<size_t>(index)].get());
}

// ---------------------------------------------------------------------------------------
// Mouse routing

bool TableClass::Event_MouseDown(int x, int y, bool contextual) {
  if (mMouseClickCycleInProgress || IsBusy()) return false;
  BusyScope busy(*this);
  mPointerX = x;
  mPointerY = y;
  mPointerOver = true;
  if (contextual) {
    MouseDoubleClick(x, y);
    return false;
  }
  mMouseClickCycleInProgress = true;
  // What the click changes is drawn again: what the press changed now, with the press's
  // own drawing, and the rest on release. Lifted cards (click lock) were looked at by the
  // press that lifted them.
  const bool looked = !mDragStack;
  if (looked) mPressLooks = LookOfPiles();
  mDialogDuringPress = false;
  mHandlingPress = true;
  MouseDown(x, y);
  mHandlingPress = false;
  if (looked && !mDragStack && mCurrentGame) DrawChangedPiles(mPressLooks, nullptr, true);
  mLastMouseDownX = mLastMouseDragX = x;
  mLastMouseDownY = mLastMouseDragY = y;
  if (mDialogDuringPress) {
    // A message shown during the press took the button's release, which may never reach
    // the table: end the cycle here so the next press is not refused.
    mMouseClickCycleInProgress = false;
    mSelectedCard = nullptr;
    mClickLockFirstMouseDown = mClickLockFirstMouseUp = false;
    return false;
  }
  return true;
}

void TableClass::Event_MouseDrag(int x, int y) {
  if (!mMouseClickCycleInProgress || IsBusy()) return;
  BusyScope busy(*this);
  mPointerX = x;
  mPointerY = y;
  if (x == mLastMouseDragX && y == mLastMouseDragY) return;
  MouseDrag(x, y);
  mLastMouseDragX = x;
  mLastMouseDragY = y;
}

void TableClass::Event_MouseUp(int x, int y, bool contextual) {
  if (!mMouseClickCycleInProgress || IsBusy()) return;  // the release of a press the table refused
  BusyScope busy(*this);
  mPointerX = x;
  mPointerY = y;
  MouseUp(x, y);
  mMouseClickCycleInProgress = false;
  if (contextual) {
    MouseDoubleClick(x, y);
  } else {
    const int64_t interval = static_cast<int64_t>(sys::Ticks()) - mLastClickTicks;
    if (interval <= sys::DoubleClickTicks() && std::abs(x - mLastMouseUpX) <= kDoubleClickDistance &&
        std::abs(y - mLastMouseUpY) <= kDoubleClickDistance)
      MouseDoubleClick(x, y);
  }
  mLastClickTicks = static_cast<int64_t>(sys::Ticks());
  mLastMouseUpX = x;
  mLastMouseUpY = y;
}

void TableClass::Event_MouseMove(int x, int y) {
  if (IsBusy()) return;
  BusyScope busy(*this);
  mPointerX = x;
  mPointerY = y;
  mPointerOver = true;
  MouseMove(x, y);
}

void TableClass::Event_MouseExit() {
  mPointerOver = false;
  if (IsBusy()) return;
  BusyScope busy(*this);
  MouseExit();
}

void TableClass::MouseDown(int x, int y) {
  if (IsWon()) return;
  mCurrentGame->Start();
  if (UseClickLock()) {
    if (mClickLockFirstMouseDown) return;  // the press that ends a click-lock cycle
    mClickLockFirstMouseDown = true;
  }
  mCurrentGame->MouseDown(x, y);
  CheckForStackHelpText(x, y);
}

void TableClass::MouseDrag(int x, int y) {
  if (IsWon()) return;
  // The pile help stays as the press left it until the release.
  if (!mDragStack && mSelectedCard) CreateDragStack(mSelectedCard);
  if (mDragStack) {
    mDragStack->SetPositionFromGrabPosition(x, y);
    mDragStack->Draw();
    FlipBuffer();
  }
}

void TableClass::MouseUp(int x, int y) {
  if (IsWon()) return;
  if (UseClickLock()) {
    if (mClickLockFirstMouseUp) {
      mClickLockFirstMouseUp = false;
      mClickLockFirstMouseDown = false;
    } else if (mSelectedCard) {
      mClickLockFirstMouseUp = true;  // the cards stay picked up until the next click
      return;
    } else {
      mClickLockFirstMouseDown = false;
      return;
    }
  }
  const StackClass* lifted = mDragStack ? mDragStack->mStackFrom : nullptr;
  mCurrentGame->MouseUp(x, y);
  if (mDragStack) {
    mDragStack->ReturnToStack();
    DestroyDragStack();
  }
  mSelectedCard = nullptr;
  DrawChangedPiles(mPressLooks, lifted, false);
  // A win is counted and announced once: no automatic play after it.
  if (gPrefs && gPrefs->GetAlwaysAutoPlay() && mCurrentGame && !mCurrentGame->mWon) mCurrentGame->AutoPlay();
  CheckForStackHelpText(x, y);
}

void TableClass::MouseDoubleClick(int x, int y) {
  if (IsWon()) return;
  mCurrentGame->MouseDoubleClick(x, y);
  CheckForStackHelpText(x, y);
  if (UseClickLock()) {
    mClickLockFirstMouseUp = false;
    mClickLockFirstMouseDown = false;
    mSelectedCard = nullptr;
  }
}

void TableClass::MouseMove(int x, int y) {
  if (IsWon()) return;
  if (!UseClickLock()) {
    CheckForStackHelpText(x, y);
    return;
  }
  MouseDrag(x, y);
  if (!mDragStack) CheckForStackHelpText(x, y);
}

void TableClass::MouseExit() {
  if (!UseClickLock()) {
    if (gPlayWindow) gPlayWindow->SetStackText(QString());
    return;
  }
  if (!mDragStack) return;
  mDragStack->ReturnToStack();
  DestroyDragStack();
  mSelectedCard = nullptr;
  Draw(true);
  mClickLockFirstMouseUp = false;
  mClickLockFirstMouseDown = false;
}

void TableClass::RefreshStackText() {
  if (mPointerOver) CheckForStackHelpText(mPointerX, mPointerY);
}

void TableClass::CheckForStackHelpText(int x, int y) {
  QString text;
  for (auto& stack : mStacks)
    if (stack->IsPointInside(x, y)) text = stack->mHelpText;
  if (gPlayWindow) gPlayWindow->SetStackText(text);
}

bool TableClass::CheckForClickLockCycle() const { return UseClickLock() && mClickLockFirstMouseUp; }

void TableClass::ResetPointerState() {
  if (mDragStack) {
    mDragStack->RestoreBuffer();
    if (mDragStack->mStackFrom && mDragStack->mBottomCard) mDragStack->mStackFrom->AddCard(mDragStack->mBottomCard);
    mDragStack.reset();
  }
  mSelectedCard = nullptr;
  mClickLockFirstMouseDown = false;
  mClickLockFirstMouseUp = false;
}

// ---------------------------------------------------------------------------------------
// Drag and drop

void TableClass::CreateDragStack(CardClass* card) {
  if (!card || mDragStack) return;
  StackClass* from = card->GetStack();
  const QRect before = from ? Footprint(*from) : QRect(card->mPosX, card->mPosY, card->mWidth, card->mHeight);
  mDragStack = std::make_unique<DragStackClass>();
  mDragStack->SetPlaceholder(mPlaceholders.size() > kDragPlaceholder ? mPlaceholders[kDragPlaceholder].get() : nullptr);
  mDragStack->mStackID = -1;
  mDragStack->mGrabPosX = mLastMouseDownX - card->mPosX;
  mDragStack->mGrabPosY = mLastMouseDownY - card->mPosY;
  mDragStack->AddCard(card);
  // Only the pile the cards leave changes under them.
  if (from)
    DrawPileAgain(*from, before);
  else
    DrawArea(ToRect(before));
  mDragStack->CreateBuffer();
  mDragStack->SetBuffer();
}

void TableClass::DestroyDragStack() {
  if (!mDragStack) return;
  mDragStack->RestoreBuffer();
  mDragStack.reset();
}

void TableClass::GetStacksOverlappedByDragStack(std::vector<StackClass*>& stacks) {
  if (!mDragStack || mDragStack->IsEmpty() || mStacks.empty()) return;
  stacks.clear();
  const CardClass* bottom = mDragStack->mBottomCard;
  const RectClass dragged(bottom->mPosX, bottom->mPosY, bottom->mWidth, bottom->mHeight);
  std::vector<std::pair<int64_t, StackClass*>> found;
  for (auto& stack : mStacks) {
    const std::optional<RectClass> overlap = stack->GetRectangle().GetRectOverlap(dragged);
    if (overlap && overlap->mWidth > 0 && overlap->mHeight > 0)
      found.emplace_back(static_cast<int64_t>(overlap->mWidth) * overlap->mHeight, stack.get());
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [area, stack] : found) stacks.push_back(stack);
}

void TableClass::MoveSelectedCardTo(StackClass* stack) {
  if (!mDragStack || !stack || !mDragStack->mBottomCard) return;
  int x = 0, y = 0;
  stack->GetNextTopCardPosition(x, y);
  AnimateDragStack(x, y);
  stack->AddCard(mDragStack->mBottomCard);
  if (StackClass* from = mDragStack->mStackFrom) {
    from->AutoFlip();
    from->Draw();
  }
  FlipBuffer();
  DestroyDragStack();
}

// ---------------------------------------------------------------------------------------
// Animated moves

void TableClass::SetFlightsEndAtOnce(bool atOnce) { gFlightsEndAtOnce = atOnce; }

void TableClass::AnimatePicture(const PicturePtr& picture, int fromX, int fromY, int toX, int toY, int ticks) {
  if (!picture) return;
  BufferedPictureClass moving(picture, fromX, fromY);
  const int dx = toX - fromX, dy = toY - fromY;
  if (ticks > 0) {
    const int64_t start = static_cast<int64_t>(sys::Ticks());
    std::optional<QPoint> onScreen;  // where the last frame put the picture
    for (;;) {
      const uint64_t now = sys::Ticks();
      const int64_t elapsed = static_cast<int64_t>(now) - start;
      if (elapsed >= ticks || gFlightsEndAtOnce) break;  // a stop may come during it
      const int64_t e = std::max<int64_t>(elapsed, 0);  // a clock that went back counts as no time
      const QPoint at(fromX + FrameOffset(dx, e, ticks), fromY + FrameOffset(dy, e, ticks));
      // A frame in the same place as the last one is on screen already.
      if (onScreen != at) {
        moving.SetPosition(at.x(), at.y());
        moving.Draw();
        FlipBuffer();
        sys::YieldToEvents();
        onScreen = at;
      }
      sys::SleepUntilAfterTick(now);  // the next frame is due when this one's tick ends
    }
  }
  moving.SetPosition(toX, toY);
  moving.Draw();
  FlipBuffer();
  moving.RestoreBuffer();
}

void TableClass::AnimateDragStack(int toX, int toY) {
  if (!mDragStack) return;
  const int startX = mDragStack->mPosX, startY = mDragStack->mPosY;
  const int dx = toX - startX, dy = toY - startY;
  const int64_t start = static_cast<int64_t>(sys::Ticks());
  // The first frame draws the run where it is: nothing new when the screen shows that.
  std::optional<QPoint> onScreen;
  if (ScreenShowsBuffer()) onScreen = QPoint(startX, startY);
  for (;;) {
    const uint64_t now = sys::Ticks();
    const int64_t elapsed = static_cast<int64_t>(now) - start;
    if (elapsed >= kAnimationTicks || gFlightsEndAtOnce) break;
    const int64_t e = std::max<int64_t>(elapsed, 0);
    const QPoint at(startX + FrameOffset(dx, e, kAnimationTicks), startY + FrameOffset(dy, e, kAnimationTicks));
    if (onScreen != at) {
      mDragStack->SetPosition(at.x(), at.y());
      mDragStack->Draw();
      FlipBuffer();
      sys::YieldToEvents();
      onScreen = at;
    }
    sys::SleepUntilAfterTick(now);
  }
  mDragStack->SetPosition(toX, toY);
  mDragStack->Draw();
  FlipBuffer();
}

void TableClass::MoveCardToStackAnimated(CardClass* card, StackClass* stack, int face) {
  if (!card || !stack) return;
  const PicturePtr picture =
      card->mFace == kFaceDown ? (mCardback ? mCardback->mPicture : PicturePtr()) : card->mPicture;
  if (StackClass* from = card->GetStack()) {
    from->Erase();
    from->RemoveCard(card);
    from->AutoFlip();
    from->Draw();
  }
  int x = 0, y = 0;
  stack->GetNextTopCardPosition(x, y);
  AnimatePicture(picture, card->mPosX, card->mPosY, x, y, kAnimationTicks);
  if (face > 0) card->mFace = face;
  stack->Erase();
  stack->AddCard(card);
  stack->Draw();
}

void TableClass::MoveStackToStackAnimated(CardClass* card, StackClass* stack) {
  if (!card || !stack) return;
  if (mDragStack) {
    // The player's own run is in the air: move this one without flying it.
    StackClass* from = card->GetStack();
    if (from) from->Erase();
    stack->AddCard(card);
    if (from) {
      from->AutoFlip();
      from->Draw();
    }
    stack->Draw();
    return;
  }
  const int x = card->mPosX, y = card->mPosY;
  SelectCard(card);
  CreateDragStack(mSelectedCard);
  if (mDragStack) {
    mDragStack->SetPosition(x, y);
    MoveSelectedCardTo(stack);
    stack->Draw();
  }
  mSelectedCard = nullptr;
}

void TableClass::RedealStackToStack(StackClass* from, StackClass* to, int face) {
  if (!from || !to) return;
  from->Erase();
  to->Erase();
  from->RedealTo(to, face);
  from->Draw();
  to->Draw();
}

// ---------------------------------------------------------------------------------------
// Undo and restore

UndoDeckClass TableClass::GetUndoDeck() const {
  UndoDeckClass deck;
  if (!mDeck) return deck;
  for (const auto& card : mDeck->mDeck) deck.AddCard(card.get());
  return deck;
}

StackClass* TableClass::GetStackFromID(int id) const {
  if (id < 0 || id >= static_cast<int>(mStacks.size())) return nullptr;
  return mStacks[static_cast<size_t>(id)].get();
}

bool TableClass::Restore() {
  if (!mCurrentGame || !mDeck) return false;
  try {
    mCurrentGame->Initialize();
    for (const auto& card : mDeck->mDeck)
      if (!GetStackFromID(card->mStackID)) return false;
    std::stable_sort(mDeck->mDeck.begin(), mDeck->mDeck.end(),
                     [](const auto& a, const auto& b) { return a->mStackOrder < b->mStackOrder; });
    for (const auto& card : mDeck->mDeck) {
      card->mNextCard = nullptr;
      GetStackFromID(card->mStackID)->AddCard(card.get());
    }
    mCurrentGame->SetDataAfterRestore();
    Draw(true);
    if (gPlayWindow) gPlayWindow->SetTitle(Title(*mCurrentGame));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// New game, saved games, win and commands

MessageDialog::Button TableClass::ShowDialog(const MessageDialog& dialog) {
  if (mHandlingPress) mDialogDuringPress = true;
  if (gPlayWindow) gPlayWindow->mModalDialogIsShowing = true;
  const MessageDialog::Button button = dialog.ShowModalWithin(gPlayWindow ? gPlayWindow->DialogParent() : nullptr);
  if (gPlayWindow) gPlayWindow->mModalDialogIsShowing = false;
  return button;
}

void TableClass::CountCurrentGameAsLost() {
  if (!mCurrentGame) return;
  mInPlayDecided = true;
  {
    // The count and the end of its copy in one commit: the file never holds both, nor neither.
    PrefsDatabaseClass::WritesTogether together(gPrefsDatabase.get());
    mCurrentGame->SaveStats();
    if (gPrefsDatabase) gPrefsDatabase->ClearSaveGame(mCurrentGame->mName);
  }
  if (gGameFinderWindow && SameName(gGameFinderWindow->mSelectedGame, mCurrentGame->mName))
    gGameFinderWindow->SetStatistics();
}

bool TableClass::GameInProgress() const {
  const GameClass* game = mCurrentGame.get();
  return game && !game->mWon && (game->mStarted || mShowingLoadedGame);
}

bool TableClass::SettleGameInProgress(const QString& name) {
  GameClass* game = mCurrentGame.get();
  if (!GameInProgress()) return true;
  if (SameName(name, game->mName)) {
    if (!gPrefs || gPrefs->GetConfirmNewGame()) {
      MessageDialog dialog;
      dialog.icon = MessageDialog::Icon::Question;
      dialog.message = QStringLiteral("Are you sure you want to play a new game of ") + name + QStringLiteral("?");
      dialog.explanation = QStringLiteral("The current game will be lost.");
      dialog.actionCaption = QStringLiteral("Play");
      dialog.cancelVisible = true;
      if (ShowDialog(dialog) != MessageDialog::Button::Action) return false;
    }
    CountCurrentGameAsLost();
    return true;
  }
  const int saveGames = gPrefs ? gPrefs->GetSaveGames() : 2;
  if (saveGames == 0) {
    SaveGame();
  } else if (saveGames == 1) {
    CountCurrentGameAsLost();
  } else {
    MessageDialog dialog;
    dialog.icon = MessageDialog::Icon::Question;
    dialog.message = QStringLiteral("Do you want to save ") + game->mName +
                     QStringLiteral(" before starting a different game?");
    dialog.explanation = QStringLiteral("If you don't save, the current game will be lost.");
    dialog.actionCaption = QStringLiteral("Save");
    dialog.alternateVisible = true;
    dialog.alternateCaption = QStringLiteral("Don't Save");
    dialog.cancelVisible = true;
    switch (ShowDialog(dialog)) {
      case MessageDialog::Button::Action: SaveGame(); break;
      case MessageDialog::Button::Alternate: CountCurrentGameAsLost(); break;
      case MessageDialog::Button::Cancel: return false;
    }
  }
  return true;
}

bool TableClass::NewGame(QString name, int32_t dealNumber) {
  if (!IsGameRegistered(name)) return false;  // nothing to deal: keep what is on the table
  if (gPlayWindow && gPlayWindow->mModalDialogIsShowing) {
    gPlayWindow->ShowWindow();
    sys::Beep();
    return true;
  }
  if (IsBusy()) {
    WhenIdle([this, name, dealNumber] { NewGame(name, dealNumber); });
    return true;
  }
  BusyScope busy(*this);
  if (gPlayWindow) gPlayWindow->ShowWindow();
  if (!SettleGameInProgress(name)) return true;  // the player kept the game in progress

  ResetPointerState();
  mCurrentGame.reset();

  // The game's own record reads the statistics when it is made.
  GameDetailsClass details;
  FillCatalogueDetails(details, name);
  const int32_t stored = gPrefsDatabase ? gPrefsDatabase->GetCardSize(name) : 0;
  SetCardSize(stored != 0 ? stored : details.mDefaultCardSize);
  if (mCardback) mCardback->ChangeSize(mCardSize);
  if (mStackFullMarker) mStackFullMarker->ChangeSize(mCardSize);
  for (auto& placeholder : mPlaceholders) placeholder->ChangeSize(mCardSize);
  if (gPlayWindow) {
    gPlayWindow->SetRulesText(details.mRules);
    // A game without a stock must not show the count of the game before it; games with
    // one set it again after their deal or restore.
    gPlayWindow->SetStockText(QString());
  }

  if (!LoadGame(name, details.mNumDecks)) {
    mDeck = std::make_unique<DeckClass>(details.mNumDecks, mCardSize);
    mCurrentGame = CreateGameObjectFromName(name);
    if (!mCurrentGame) return false;  // registered, yet the factory made nothing
    StartKeepingGameInPlay(false);
    int32_t deal = dealNumber;
    if (deal == 0) {
      Random fallback;
      Random* generator = gRandom ? gRandom : &fallback;
      deal = static_cast<int32_t>(generator->InRange(1, 999999999));
    } else {
      mCurrentGame->mWinnable = true;
    }
    mDeck->Shuffle(deal);
    mCurrentGame->mGameNumber = deal;
    mCurrentGame->InitialDeal();
    Draw(true);
    if (gPlayWindow) gPlayWindow->DisableUndoButton();
  }
  if (gPlayWindow) {
    gPlayWindow->SetTitle(name + QStringLiteral(" - Deal #") + QString::number(mCurrentGame->mGameNumber));
    gPlayWindow->SetToolbarButtonEnabled(kAutoPlayButton, mCurrentGame->mGameDetails &&
                                                               mCurrentGame->mGameDetails->mUsesAutoplay);
  }
  if (gPrefsDatabase) gPrefsDatabase->SetCurrentGame(mCurrentGame->mName, name);
  RefreshStackText();
  return true;
}

namespace {
std::vector<SavedCardRecord> CardRecordsOf(const UndoDeckClass& deck) {
  std::vector<SavedCardRecord> cards;
  cards.reserve(deck.mUndoDeck.size());
  for (const UndoCardClass& c : deck.mUndoDeck) cards.push_back({c.mFace, c.mRank, c.mStackID, c.mStackOrder, c.mSuit});
  return cards;
}

SavedUndoRecord RecordOf(const UndoSnapshot& snapshot) {
  SavedUndoRecord record;
  record.cards = CardRecordsOf(snapshot.deck);
  record.score = snapshot.score;
  record.extraData = snapshot.extraData;
  record.moves = snapshot.moves;
  return record;
}

SavedGameBlock PositionOf(const GameClass& game, const UndoDeckClass& deck) {
  SavedGameBlock block;
  block.score = game.mScore->GetScore();
  block.elapsedSeconds = game.mTimer->mElapsedSeconds;
  block.moves = game.mMoves->mNumMoves;
  block.won = game.mWon;
  block.usedUndo = game.mUsedUndo;
  block.extraData = game.mExtraData;
  block.cards = CardRecordsOf(deck);
  return block;
}
}  // namespace

QByteArray TableClass::EncodeCurrentGame() const {
  const GameClass* game = mCurrentGame.get();
  // Through the undo records, so cards being dragged are saved on the pile they came from.
  SavedGameBlock block = PositionOf(*game, GetUndoDeck());
  block.undo.reserve(game->mUndo.size());
  for (const UndoSnapshot& snapshot : game->mUndo) block.undo.push_back(RecordOf(snapshot));
  return EncodeSavedGame(block);
}

QByteArray TableClass::EncodeCurrentPosition() const {
  SavedGameBlock block = PositionOf(*mCurrentGame, GetUndoDeck());
  block.elapsedSeconds = 0;
  return EncodeSavedGame(block);
}

void TableClass::SaveGame() {
  // A card in flight lies on no pile: only a settled table is saved.
  if (IsBusy() && !mShowingLoadedGame) return WhenIdle([this] { SaveGame(); });
  GameClass* game = mCurrentGame.get();
  // A game won while the save waited was counted, and its copy removed.
  if (!game || !mDeck || !gPrefsDatabase || game->mWon) return;
  mInPlayDecided = true;
  gPrefsDatabase->SetSaveGame(game->mName, EncodeCurrentGame(), game->mGameNumber, game->mWinnable);
}

void TableClass::StartKeepingGameInPlay(bool replacesSavedGame) {
  mInPlayDecided = false;
  mKeepOverdue = false;
  mKeepWhole = true;
  mKeepReplacesSave = replacesSavedGame;
  mKeptUndo.clear();
  mKeptPosition.clear();
  mKeptSeconds = 0;
}

void TableClass::KeepGameInPlayAgain() {
  StartKeepingGameInPlay(true);
  NoteSettled();
}

void TableClass::NoteSettled() {
  // Only flags on the way: this runs after every pointer motion. Whether the game
  // changed is asked once, when the write is due.
  if (mInPlayDecided || !gPrefsDatabase || !mDeck || !GameInProgress()) return;
  if (mKeepOverdue) return KeepGameInPlayWhenSettled();
  if (mKeepScheduled) return;
  mKeepScheduled = true;
  QTimer::singleShot(kKeepInPlayMs, mIdleContext.get(), [this] {
    mKeepScheduled = false;
    KeepGameInPlayWhenSettled();
  });
}

void TableClass::KeepGameInPlayWhenSettled() {
  // A card in flight lies on no pile: the write waits for it to land, and no longer.
  if (mBusy > 0) {
    mKeepOverdue = true;  // the move's end notes the table settled
    return;
  }
  if (IsBusy()) {
    mKeepOverdue = true;
    return WhenIdle([this] {
      if (mKeepOverdue) KeepGameInPlayWhenSettled();
    });
  }
  KeepGameInPlay();
}

void TableClass::KeepGameInPlay() {
  mKeepOverdue = false;
  if (mInPlayDecided || !gPrefsDatabase || !mDeck || !GameInProgress()) return;
  const GameClass* game = mCurrentGame.get();
  if (gPrefsDatabase->GameInPlayNeedsWholeCopy()) mKeepWhole = true;
  QByteArray position = EncodeCurrentPosition();
  const std::vector<UndoSnapshot>& undo = game->mUndo;
  // The records the file holds up to the first that is not this game's any more: after
  // an undo and another move the list is as long as before, but not the same.
  size_t same = 0;
  if (!mKeepWhole)
    while (same < undo.size() && same < mKeptUndo.size() && undo[same].id == mKeptUndo[same]) ++same;
  if (!mKeepWhole && same == undo.size() && same == mKeptUndo.size() && position == mKeptPosition) return;

  PrefsDatabaseClass::InPlayStep step;
  step.whole = mKeepWhole;
  step.replacesSavedGame = mKeepWhole && mKeepReplacesSave;
  step.name = game->mName;
  step.gameNumber = game->mGameNumber;
  step.isWinnable = game->mWinnable;
  step.seconds = game->mTimer->mElapsedSeconds;
  step.position = position;
  step.keptRecords = static_cast<qint32>(same);
  mKeptUndo.resize(same);
  for (size_t i = same; i < undo.size(); ++i) {
    step.records.push_back(EncodeUndoRecord(RecordOf(undo[i])));
    mKeptUndo.push_back(undo[i].id);
  }
  gPrefsDatabase->KeepGameInPlay(std::move(step));
  mKeptPosition = std::move(position);
  mKeptSeconds = game->mTimer->mElapsedSeconds;
  mKeepWhole = false;
  mKeepReplacesSave = false;
}

void TableClass::NoteClockTick() {
  // Nothing written yet, or a move's write on its way (it carries the clock): no more.
  if (mKeepWhole || mKeepScheduled || mKeepOverdue || mInPlayDecided || !gPrefsDatabase || !mDeck ||
      !GameInProgress())
    return;
  const int32_t seconds = mCurrentGame->mTimer->mElapsedSeconds;
  if (seconds - mKeptSeconds < kKeepClockSeconds && seconds >= mKeptSeconds) return;
  PrefsDatabaseClass::InPlayStep step;
  step.name = mCurrentGame->mName;
  step.seconds = seconds;
  gPrefsDatabase->KeepGameInPlay(std::move(step));
  mKeptSeconds = seconds;
}

void TableClass::SettleGameLeftInPlay() {
  if (!gPrefsDatabase) return;
  // An earlier release marked its game in play among the preferences; that copy is an
  // ordinary saved game, which another release may have resumed and kept since: it stays
  // one, and is never counted on the mark's word.
  const bool earlierMark = gPrefsDatabase->HasEarlierInPlayMark();
  PrefsDatabaseClass::InPlayCopy copy;
  if (!gPrefsDatabase->ReadGameInPlay(copy)) {
    if (earlierMark) gPrefsDatabase->ForgetGameLeftInPlay();
    return;
  }
  PrefsDatabaseClass::WritesTogether together(gPrefsDatabase.get());
  QByteArray saved;
  QDateTime savedAt;
  qint32 savedDeal = 0;
  bool savedWinnable = false;
  // While in play its game has no saved game: one there now was kept after it, by a
  // release that knows nothing of the copy. The player went on from that one.
  if (gPrefsDatabase->GetSaveGame(copy.name, saved, savedAt, savedDeal, savedWinnable,
                                  PrefsDatabaseClass::AfterRead::Leave))
    return gPrefsDatabase->ForgetGameLeftInPlay();
  const QByteArray block = JoinSavedGame(copy.position, copy.seconds, copy.records);
  if (gPrefs && gPrefs->GetSaveGames() == 1 && IsGameRegistered(copy.name)) {
    GameDetailsClass details;
    FillCatalogueDetails(details, copy.name);
    SavedGameBlock game;  // a copy that cannot be read counts as a game of nothing
    DecodeSavedGame(block, {details.mNumDecks, std::numeric_limits<int32_t>::max()}, game);
    GameClass::CountLossOfGameLeftInPlay(copy.name, game.score, game.elapsedSeconds, game.moves);
    gPrefsDatabase->ForgetGameLeftInPlay();
    return;
  }
  // Kept as a stop keeps it: resumed when its game is dealt next.
  gPrefsDatabase->KeepGameLeftInPlayAsSaved(copy, block);
  if (earlierMark) gPrefsDatabase->ForgetGameLeftInPlay();
}

bool TableClass::LoadGame(const QString& name, int32_t numDecks) {
  ResetPointerState();
  mDeck = std::make_unique<DeckClass>(numDecks, mCardSize);
  if (!gPrefsDatabase) return false;

  QByteArray data;
  QDateTime savedAt;
  qint32 dealNumber = 0;
  bool winnable = false;
  // The resumed game stays in the file until its first copy in play takes its place.
  const auto read =
      gPrefsDatabase->ReadSaveGame(name, data, savedAt, dealNumber, winnable, PrefsDatabaseClass::AfterRead::Leave);
  if (read == PrefsDatabaseClass::SaveGameRead::None) return false;

  auto refuse = [&]() {
    gPrefsDatabase->ClearSaveGame(name);
    ShowMessage(QStringLiteral("The saved game of ") + name + QStringLiteral(" could not be restored."),
                QStringLiteral("A new game will be dealt instead."));
    return false;
  };

  if (read == PrefsDatabaseClass::SaveGameRead::Unreadable) return refuse();
  mCurrentGame.reset();
  std::unique_ptr<GameClass> game = CreateGameObjectFromName(name);
  if (!game) return refuse();
  SavedGameBlock block;
  const SavedGameLimits limits{mDeck->mNumCardDecks, static_cast<int32_t>(mStacks.size())};
  if (!DecodeSavedGame(data, limits, block)) return refuse();

  game->mGameNumber = dealNumber;
  game->mWinnable = winnable;
  game->mScore->SetScore(block.score);
  game->mScore->UpdateDisplay();
  game->mTimer->SetTime(block.elapsedSeconds);
  game->mTimer->UpdateDisplay();
  game->mMoves->SetMoves(block.moves);
  game->mMoves->UpdateDisplay();
  game->mWon = block.won;
  game->mUsedUndo = block.usedUndo;
  game->mExtraData = block.extraData;
  for (int i = 0; i < mDeck->Count(); ++i) {
    const SavedCardRecord& r = block.cards[static_cast<size_t>(i)];
    CardClass* card = mDeck->Card(i);
    card->mFace = r.face;
    card->mRank = r.rank;
    card->mStackID = r.stackID;
    card->mStackOrder = r.stackOrder;
    card->mSuit = r.suit;
    card->SetPicture(r.rank, r.suit, mCardSize);
  }
  for (const SavedUndoRecord& record : block.undo) {
    UndoSnapshot snapshot;
    for (const SavedCardRecord& r : record.cards)
      snapshot.deck.mUndoDeck.push_back({r.suit, r.rank, r.face, r.stackOrder, r.stackID});
    snapshot.score = record.score;
    snapshot.extraData = record.extraData;
    snapshot.moves = record.moves;
    game->mUndo.push_back(std::move(snapshot));
  }
  mCurrentGame = std::move(game);
  if (!Restore()) {
    mCurrentGame.reset();
    return refuse();
  }
  StartKeepingGameInPlay(true);
  if (gPlayWindow) {
    if (mCurrentGame->mUndo.empty())
      gPlayWindow->DisableUndoButton();
    else
      gPlayWindow->EnableUndoButton();
    gPlayWindow->SetToolbarButtonEnabled(kAutoPlayButton, true);
  }
  if (!gPrefs || gPrefs->GetShowGameLoadedMessage()) {
    MessageDialog dialog;
    dialog.message = (winnable ? QStringLiteral("Loaded a winnable saved game of ") : QStringLiteral("Loaded a saved game of ")) +
                     name + QStringLiteral(".");
    const QLocale locale = QLocale::system();
    dialog.explanation = QStringLiteral("Last played on ") + locale.toString(savedAt.date(), QLocale::LongFormat) +
                         QStringLiteral(" at ") + locale.toString(savedAt.time(), QLocale::ShortFormat) +
                         QStringLiteral(".");
    dialog.actionCaption = QStringLiteral("Play");
    mShowingLoadedGame = true;
    ShowDialog(dialog);
    mShowingLoadedGame = false;
  }
  if (mCurrentGame) mCurrentGame->Start();
  return mCurrentGame != nullptr;
}

void TableClass::ShowWin() {
  GameClass* game = mCurrentGame.get();
  if (!game || game->mWinRecorded) return;  // counted and announced once per game
  game->mWinRecorded = true;
  game->mTimer->Pause();
  mInPlayDecided = true;
  {
    // The win counted and the game's copy gone, at once: a won game is never resumed.
    PrefsDatabaseClass::WritesTogether together(gPrefsDatabase.get());
    game->SaveStats();
    if (gPrefsDatabase) {
      if (game->mWinnable)
        gPrefsDatabase->MarkWinnableGameAsWon(game->mName, game->mGameNumber);
      else
        gPrefsDatabase->AddUnsyncedWinnableGame(game->mName, game->mGameNumber);
      gPrefsDatabase->ClearSaveGame(game->mName);
    }
  }
  if (gGameFinderWindow && SameName(gGameFinderWindow->mSelectedGame, game->mName)) gGameFinderWindow->SetStatistics();
  game->UndoClear();
  if (gPlayWindow) gPlayWindow->SetToolbarButtonEnabled(kAutoPlayButton, false);
  MessageDialog dialog;
  dialog.message = QStringLiteral("You won ") + game->mName + QStringLiteral("!");
  dialog.explanation = game->mStats.mWins == 1
                           ? QStringLiteral("Congratulations! This is your first win.")
                           : QStringLiteral("You have won this game ") + QString::number(game->mStats.mWins) +
                                 QStringLiteral(" times.");
  const QString name = game->mName;
  ShowDialog(dialog);
  // A win during a stop is counted and opens nothing: nobody is there to see it.
  if (MessagesGoToStandardError()) return;
  ShowGameFinderWindow(-1);
  if (gGameFinderWindow) {
    gGameFinderWindow->SelectGame(name);
    gGameFinderWindow->SetTab(1);
  }
}

void TableClass::ShowMessage(const QString& message, const QString& explanation) {
  MessageDialog dialog;
  dialog.message = message;
  dialog.explanation = explanation;
  ShowDialog(dialog);
}

void TableClass::GameRestart() {
  if (IsBusy()) return WhenIdle([this] { GameRestart(); });
  BusyScope busy(*this);
  if (!mCurrentGame) return;
  MessageDialog dialog;
  dialog.icon = MessageDialog::Icon::Question;
  dialog.message = QStringLiteral("Restart this game from the beginning?");
  dialog.explanation = QStringLiteral("The current game will not count as a loss.");
  dialog.actionCaption = QStringLiteral("Restart");
  dialog.cancelVisible = true;
  if (ShowDialog(dialog) != MessageDialog::Button::Action || !mCurrentGame) return;
  ResetPointerState();
  mCurrentGame->Restart();
  RefreshStackText();
}

void TableClass::GameUndo() {
  if (IsBusy()) return WhenIdle([this] { GameUndo(); });
  BusyScope busy(*this);
  if (!mCurrentGame) return;
  ResetPointerState();
  mCurrentGame->UndoLoad();
  RefreshStackText();
}

void TableClass::GameAutoPlay() {
  if (IsBusy()) return WhenIdle([this] { GameAutoPlay(); });
  BusyScope busy(*this);
  if (IsWon()) return;
  ResetPointerState();
  mCurrentGame->AutoPlay();
}
