/*
 * Puts a real TableClass on a table that a test can play by itself: settings folder, database,
 * random numbers, pictures, dialogs, clock and game finder are all replaced by ones the harness
 * controls or records. The constructor sets up these globals before it makes the table, and the
 * destructor takes the table down before them. Input goes through PressAt, which notes whether the
 * table accepted the press; Drag and Release pass nothing on when it did not. The position helpers
 * skip the mouse and relink the cards of gTable's deck directly, while the text helpers turn piles
 * into strings that tests can compare.
 */
#include "tests/harness/TableHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "cards/PlaceholderClass.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameDetailsSource.h"
#include "platform/FolderItem.h"
#include "platform/System.h"

// ---------------------------------------------------------------------------------------
// Recording play window and finder

void RecordingPlayWindow::SetScoreText(const QString& text) {
  mScoreText = text;
  mLog << QStringLiteral("score:") + text;
}
// Kept without an entry in mLog, so timer updates do not come between the score, moves and stock
// entries.
void RecordingPlayWindow::SetTimerText(const QString& text) { mTimerText = text; }
void RecordingPlayWindow::SetMovesText(const QString& text) {
  mMovesText = text;
  mLog << QStringLiteral("moves:") + text;
}
void RecordingPlayWindow::SetStockText(const QString& text) {
  mStockText = text;
  mLog << QStringLiteral("stock:") + text;
}
// Like the real window: the redeal token becomes the number of redeals left.
void RecordingPlayWindow::SetStackText(const QString& text) {
  QString shown = text;
  // With no game on the table there is no redeal count to put in, and the token stays in the text.
  if (shown.contains(QStringLiteral("<REDEAL_TEXT>")) && gTable && gTable->mCurrentGame)
    shown.replace(QStringLiteral("<REDEAL_TEXT>"), QString::number(gTable->mCurrentGame->GetNumRedealsLeft()));
  mStackText = shown;
}
void RecordingPlayWindow::SetTitle(const QString& text) {
  mTitle = text;
  mLog << QStringLiteral("title:") + text;
}
void RecordingPlayWindow::EnableUndoButton() {
  mUndoEnabled = true;
  mLog << QStringLiteral("undo:on");
}
void RecordingPlayWindow::DisableUndoButton() {
  mUndoEnabled = false;
  mLog << QStringLiteral("undo:off");
}
void RecordingPlayWindow::SetToolbarButtonEnabled(const QString& name, bool enabled) {
  // Other button names are ignored.
  if (name == QStringLiteral("AutoPlayToolItem")) mAutoPlayEnabled = enabled;
}

void RecordingGameFinder::SelectGame(const QString& name) {
  // mSelectedGame holds the latest selection, mSelected the whole sequence, repeats included.
  mSelectedGame = name;
  mSelected << name;
}

// ---------------------------------------------------------------------------------------
// Pictures

QSize HarnessCardArt::CardSize(int size) {
  // An unknown size gives a default QSize, which counts as empty; the picture methods below test
  // for that and return null.
  switch (size) {
    case 1: return {40, 54};
    case 2: return {56, 76};
    case 3: return {71, 96};
    default: return {};
  }
}

PicturePtr HarnessCardArt::Make(int w, int h, QColor color, QColor mark) {
  PicturePtr picture = Picture::Create(w, h);
  QImage& image = picture->MutableImage();
  image.fill(color);
  if (mark.isValid()) {
    QPainter painter(&image);
    // The painter lives in this block, so it has finished with the image before Touch is called.
    painter.fillRect(2, 2, w / 3, h / 4, mark);
  }
  picture->Touch();
  return picture;
}

PicturePtr HarnessCardArt::CardFace(int rank, int suit, int size) {
  const QSize s = CardSize(size);
  if (s.isEmpty() || rank < 1 || rank > 13 || suit < 1 || suit > 4) return nullptr;
  // The key's first number keeps the kinds of picture apart: 0 faces, 1 backs, 2 placeholders, 3
  // the full marker. A first request inserts a null entry that is filled through the reference;
  // later requests share that picture. The range check comes first, so bad requests leave no
  // entry.
  PicturePtr& p = mCache[{0, rank, suit, size}];
  // Each card its own colour, so a test can tell cards apart on the screen.
  if (!p) p = Make(s.width(), s.height(), QColor(250, 250, 240), QColor(rank * 18, suit * 60, 255 - rank * 18));
  return p;
}

PicturePtr HarnessCardArt::CardBack(int back, int size) {
  const QSize s = CardSize(size);
  if (s.isEmpty() || back < 0 || back > 3) return nullptr;
  PicturePtr& p = mCache[{1, back, 0, size}];
  if (!p) p = Make(s.width(), s.height(), QColor(160, 20 + back * 40, 30));
  return p;
}

PicturePtr HarnessCardArt::Placeholder(int kind, int size) {
  const QSize s = CardSize(size);
  // Kinds run from 0 to 17 here; 18 already returns null.
  if (s.isEmpty() || kind < 0 || kind > 17) return nullptr;
  PicturePtr& p = mCache[{2, kind, 0, size}];
  if (!p) p = Make(s.width(), s.height(), Qt::black);
  return p;
}

PicturePtr HarnessCardArt::StackFullMarker(int size) {
  const QSize s = CardSize(size);
  if (s.isEmpty()) return nullptr;
  PicturePtr& p = mCache[{3, 0, 0, size}];
  // A third of the card's width and a quarter of its height: 23 by 24 pixels for the 71 by 96 card
  // of size 3.
  if (!p) p = Make(s.width() / 3, s.height() / 4, QColor(240, 200, 0));
  return p;
}

// ---------------------------------------------------------------------------------------
// Catalogue records of test games

namespace {
struct HarnessDetails {
  int numDecks, difficulty, cardSize;
  bool usesAutoplay;
  QString rules;
};
// The map is made on first use, so games can be registered from static initialisers of other
// files, and it is shared by all harnesses of the process.
std::map<QString, HarnessDetails>& HarnessCatalogue() {
  static std::map<QString, HarnessDetails> details;
  return details;
}
}  // namespace

void RegisterHarnessGameDetails(const QString& name, int numDecks, int difficulty, int cardSize, bool usesAutoplay,
                                const QString& rules) {
  // Case is folded here and in the lookup, so both must change together. Registering a name again
  // replaces its record.
  HarnessCatalogue()[name.toCaseFolded()] = {numDecks, difficulty, cardSize, usesAutoplay, rules};
}

// ---------------------------------------------------------------------------------------
// The harness

TableHarness::TableHarness(int width, int height, const QString& prefsFolder) {
  // Without a folder the harness owns a temporary one, deleted with it. A folder passed in is left
  // in place, so a second harness can start from what the first one wrote.
  if (prefsFolder.isEmpty()) {
    mTempDir = std::make_unique<QTemporaryDir>();
    mPrefsFolder = mTempDir->path();
  } else {
    mPrefsFolder = prefsFolder;
  }
  FolderItem::SetPreferencesFolderOverride(mPrefsFolder);
  gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(mPrefsFolder + QStringLiteral("/") + PrefsDatabaseClass::kFileName);
  gPrefs = std::make_unique<GlobalPrefsClass>();
  gPrefs->LoadPrefs();

  mOldRandom = gRandom;
  // A fixed seed, so that each run of a test draws the same random numbers.
  mRandom = std::make_unique<Random>(20261217);
  gRandom = mRandom.get();

  SetCardArt(&mArt);
  InstallHooks();
  SetMessagePresenter([this](const MessageDialog& dialog, QWidget*) {
    // Dialogs are recorded and answered at once. Queued answers are used up in order; when none is
    // left, the answer is the Action button.
    mDialogs.push_back(dialog);
    if (mAnswers.empty()) return MessageDialog::Button::Action;
    const MessageDialog::Button answer = mAnswers.front();
    mAnswers.pop_front();
    return answer;
  });
  SetGameDetailsFiller([](GameDetailsClass& details, const QString& name) {
    auto it = HarnessCatalogue().find(name.toCaseFolded());
    // A record that already has a deck count is left alone. The catalogue is searched at the time
    // of the call, so games registered after the harness was built are found too.
    if (it == HarnessCatalogue().end() || details.mNumDecks != 0) return;
    details.mNumDecks = it->second.numDecks;
    details.mDifficulty = it->second.difficulty;
    details.mDefaultCardSize = it->second.cardSize;
    details.mUsesAutoplay = it->second.usesAutoplay;
    details.mRules = it->second.rules;
  });

  gPlayWindow = &mWindow;
  gGameFinderWindow = nullptr;
  SetGameFinderOpener([this](int tab) {
    // The finder's global stays null until something opens it. A negative tab leaves the finder's
    // current tab as it is.
    gGameFinderWindow = &mFinder;
    ++mFinder.mOpenCount;
    if (tab >= 0) mFinder.SetTab(tab);
  });

  // The table comes last, once the services above are in place, and gets its screen before it is
  // opened.
  mTable = std::make_unique<TableClass>();
  mTable->SetScreen(&mScreen);
  mTable->Event_Open(width, height);
}

// Chooses between two simulated clocks, one counting ticks and one counting microseconds. Sleeping
// on either does not wait: it counts the call and moves the clock on, so timed code runs through
// at once.
void TableHarness::InstallHooks() {
  sys::Hooks hooks;
  if (mMicrosecondClock) {
    hooks.clockUs = [this] { return mNowUs; };
    hooks.sleepUs = [this](int64_t us) {
      ++mSleeps;
      mNowUs += std::max<int64_t>(us, 0);
    };
    hooks.sleepMs = [this](int ms) {
      ++mSleeps;
      mNowUs += std::max(ms, 0) * int64_t{1000};
    };
  } else {
    hooks.ticks = [this] { return static_cast<uint64_t>(mNow); };
    hooks.sleepMs = [this](int ms) {
      ++mSleeps;
      // At 60 ticks a second, 50 ms makes 3 ticks. 10 ms would round down to 0, so at least one
      // tick passes; otherwise a loop of short sleeps waiting for the tick count to change would
      // not end.
      mNow += std::max(1, ms * 60 / 1000);
    };
  }
  // What the framework would do while a move yields, unless a test says otherwise.
  hooks.yieldToEvents = [this] {
    // A test's own mOnYield replaces the event loop altogether. Otherwise pending events are
    // handled without user input, so that a real mouse cannot disturb the scripted one.
    if (mOnYield)
      mOnYield();
    else if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  hooks.beep = [this] { ++mBeeps; };
  hooks.mouseButtonDown = [this] { return mButtonDown; };
  hooks.doubleClickTicks = [] { return 30; };
  sys::SetHooks(hooks);
}

int64_t TableHarness::Now() const { return mMicrosecondClock ? static_cast<int64_t>(sys::Ticks()) : mNow; }

void TableHarness::Advance(int ticks) {
  if (!mMicrosecondClock) {
    mNow += ticks;
    return;
  }
  // Rounded up: one tick is 16666.67 microseconds and becomes 16667, since 16666 would fall just
  // short of it. Three ticks are exactly 50000.
  mNowUs += (int64_t{ticks} * 1000000 + 59) / 60;  // at least that many ticks
}

void TableHarness::UseMicrosecondClock(int64_t nowUs) {
  // The flag must be set before InstallHooks, which reads it to choose the clock.
  mMicrosecondClock = true;
  mNowUs = nowUs;
  InstallHooks();
}

TableHarness::~TableHarness() {
  // The table goes first, while the window, hooks and pictures are still there. The temporary
  // folder is a member and so is deleted after this body, when the database has been closed.
  mTable.reset();
  gPlayWindow = nullptr;
  gGameFinderWindow = nullptr;
  SetGameFinderOpener({});
  SetGameDetailsFiller({});
  SetMessagePresenter({});
  sys::ResetHooks();
  SetCardArt(nullptr);
  gRandom = mOldRandom;
  gPrefs.reset();  // writes the settings through the still open database
  gPrefsDatabase.reset();
  FolderItem::SetPreferencesFolderOverride(QString());
}

bool TableHarness::NewGame(const QString& name, int32_t dealNumber) {
  mTable->NewGame(name, dealNumber);
  // Tells whether any game is on the table afterwards; the name is not compared.
  return Game() != nullptr;
}

bool TableHarness::PressAt(int x, int y, bool afterGap) {
  // The gap keeps a press from pairing with the one before as a double click. DoubleClick leaves
  // it out for its second press.
  if (afterGap) Advance(mPressGap);
  // Set before the event, so that code asking for the button state while handling the press finds
  // it down.
  mButtonDown = true;
  mPressAccepted = mTable->Event_MouseDown(x, y);
  return mPressAccepted;
}

bool TableHarness::Press(int x, int y) { return PressAt(x, y, true); }

void TableHarness::Drag(int x, int y) {
  if (mPressAccepted) mTable->Event_MouseDrag(x, y);
}

void TableHarness::Release(int x, int y) {
  mButtonDown = false;
  if (!mPressAccepted) return;
  // Cleared before the event is sent, so a second Release without a new press sends nothing.
  mPressAccepted = false;
  mTable->Event_MouseUp(x, y);
}

void TableHarness::Move(int x, int y) { mTable->Event_MouseMove(x, y); }

void TableHarness::Exit() { mTable->Event_MouseExit(); }

void TableHarness::Click(QPoint p) {
  Press(p);
  Release(p);
}

void TableHarness::DoubleClick(QPoint p) {
  Press(p);
  Release(p);
  PressAt(p.x(), p.y(), false);
  Release(p);
}

// Sends the press alone: the button state and mPressAccepted stay as they were, and no release
// follows.
void TableHarness::RightClick(QPoint p) {
  Advance(mPressGap);
  mTable->Event_MouseDown(p.x(), p.y(), true);
}

void TableHarness::DragTo(QPoint from, QPoint to) {
  Press(from);
  constexpr int kSteps = 4;
  // Multiplying before dividing makes the last step land exactly on the target. From (10,10) to
  // (50,90) the steps are (20,30), (30,50), (40,70) and (50,90).
  for (int i = 1; i <= kSteps; ++i)
    Drag(from + (to - from) * i / kSteps);
  Release(to);
}

void TableHarness::DragCard(CardClass* card, StackClass* target) {
  if (!card || !target) return;
  const QPoint from = PointOnCard(card);
  int tx = 0, ty = 0;
  target->GetNextTopCardPosition(tx, ty);
  // The pointer travels as far as the card's corner has to. A card at (100,50) whose next place is
  // (300,80) is dragged by (200,30), wherever on the card it was gripped.
  DragTo(from, from + QPoint(tx - card->mPosX, ty - card->mPosY));
}

QPoint TableHarness::PointOnCard(const CardClass* card) const {
  if (!card) return {};
  int x = card->mPosX + card->mWidth / 2;
  int y = card->mPosY + card->mHeight / 2;
  // A card covered by the next one is touched in the middle of the strip left showing: with its
  // top at 100 and the next card's at 120, y is 110. When both lie at the same place the centre is
  // kept, which is then covered.
  if (const CardClass* next = card->mNextCard) {
    if (next->mPosY != card->mPosY)
      y = card->mPosY + std::max(1, (next->mPosY - card->mPosY) / 2);
    else if (next->mPosX != card->mPosX)
      x = card->mPosX + std::max(1, (next->mPosX - card->mPosX) / 2);
  }
  return {x, y};
}

QPoint TableHarness::PointOnPile(const StackClass* stack) const {
  if (!stack) return {};
  if (stack->mTopCard) return PointOnCard(stack->mTopCard);
  const RectClass r = stack->GetRectangle();
  return {r.mPosX + r.mWidth / 2, r.mPosY + r.mHeight / 2};
}

QString TableHarness::CardName(const CardClass* card) {
  if (!card) return {};
  static const char* ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* suits[] = {"?", "C", "D", "H", "S"};
  // Ranks and suits out of range take index 0 and show as "?". The suit order must match the
  // "CDHS" of ParseCard, so that texts can be read back.
  const int r = (card->mRank >= 1 && card->mRank <= 13) ? card->mRank : 0;
  const int s = (card->mSuit >= 1 && card->mSuit <= 4) ? card->mSuit : 0;
  const QString name = QString::fromLatin1(ranks[r]) + QString::fromLatin1(suits[s]);
  return card->mFace == kFaceUp ? name : QStringLiteral("[") + name + QStringLiteral("]");
}

std::vector<CardClass*> TableHarness::Cards(const StackClass* stack) {
  std::vector<CardClass*> cards;
  if (!stack) return cards;
  // The limit ends the walk even when a damaged pile links back into itself.
  for (CardClass* c = stack->mBottomCard; c && cards.size() < 1000; c = c->mNextCard) cards.push_back(c);
  return cards;
}

QString TableHarness::PileText(const StackClass* stack) {
  QStringList names;
  for (const CardClass* c : Cards(stack)) names << CardName(c);
  return names.join(QLatin1Char(' '));
}

QString TableHarness::TableText() const {
  QStringList lines;
  for (const auto& stack : mTable->mStacks)
    lines << QString::number(stack->mStackID) + QStringLiteral(": ") + PileText(stack.get());
  return lines.join(QLatin1Char('\n'));
}

QString TableHarness::PileCorners() const {
  QStringList corners;
  for (const auto& stack : mTable->mStacks) corners << QStringLiteral("%1,%2").arg(stack->mPosX).arg(stack->mPosY);
  return corners.join(QLatin1Char(' '));
}

int TableHarness::PlaceholderShown(const StackClass* stack) {
  return stack && stack->mPlaceholder ? stack->mPlaceholder->mPlaceholder : -1;
}

void TableHarness::PutOn(StackClass* pile, CardClass* card, int face) {
  if (!pile || !card) return;
  StackClass* from = card->GetStack();
  // The cards above are noted before the removal and given back to the old pile, so that this one
  // card moves alone. Its own link is cleared, or it would still lead to them on the new pile.
  CardClass* above = card->mNextCard;
  if (from) from->RemoveCard(card);
  card->mNextCard = nullptr;
  if (from && above) from->AddCard(above);
  card->mFace = face;
  pile->AddCard(card);
}

bool TableHarness::ParseCard(QString text, int& rank, int& suit, int& face) {
  face = kFaceUp;
  if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
    face = kFaceDown;
    text = text.mid(1, text.size() - 2);
  }
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The suit is the last character and the rank all before it: "10S" gives rank 10 and suit 4. An
  // unknown suit letter is not found, so -1 + 1 makes 0 and the text is refused. The results are
  // written even then.
  const QString rankText = text.left(text.size() - 1);
  rank = 0;
  for (int r = 1; r <= 13; ++r)
    if (rankText == QLatin1String(ranks[r - 1])) rank = r;
  suit = static_cast<int>(QStringLiteral("CDHS").indexOf(text.right(1))) + 1;
  return rank > 0 && suit > 0 && !text.isEmpty();
}

// Takes every card off the table, lays out the listed piles and returns the cards not named. Those
// belong to no pile and keep their old face, so the caller has to place them. Piles not listed end
// up empty.
std::vector<CardClass*> TableHarness::Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) {
  std::vector<CardClass*> left;
  if (!gTable || !gTable->mDeck) return left;
  for (auto& stack : gTable->mStacks) stack->mBottomCard = stack->mTopCard = nullptr;
  DeckClass& deck = *gTable->mDeck;
  for (auto& card : deck.mDeck) {
    card->mNextCard = nullptr;
    card->SetStack(nullptr);
  }
  // Marks the copies already dealt out. With two decks, "KC KC" takes both kings; a third is
  // reported as a failure and skipped, and the layout goes on.
  std::vector<bool> used(deck.mDeck.size(), false);
  for (const auto& [pile, text] : piles) {
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int rank = 0, suit = 0, face = kFaceUp;
      if (!ParseCard(name, rank, suit, face)) {
        ADD_FAILURE() << "not a card: " << name.toStdString();
        continue;
      }
      CardClass* card = nullptr;
      for (size_t k = 0; k < deck.mDeck.size() && !card; ++k)
        if (!used[k] && deck.mDeck[k]->mRank == rank && deck.mDeck[k]->mSuit == suit) {
          used[k] = true;
          card = deck.mDeck[k].get();
        }
      if (!card) {
        ADD_FAILURE() << "no copy left of " << name.toStdString();
        continue;
      }
      card->mFace = face;
      pile->AddCard(card);
    }
  }
  for (size_t k = 0; k < deck.mDeck.size(); ++k)
    if (!used[k]) left.push_back(deck.mDeck[k].get());
  return left;
}

void TableHarness::Arrange(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest) {
  for (CardClass* card : Arrange(piles)) {
    card->mFace = kFaceDown;
    // Without a pile for the rest, the cards not named stay off the table.
    if (rest) rest->AddCard(card);
  }
  if (gTable) gTable->Draw(true);
}

void TableHarness::BuildHome(std::vector<CardClass*>& cards, const std::vector<StackClass*>& foundations,
                             const std::function<int(size_t k, int rank)>& suitOf) {
  // Goes up rank by rank across all foundations, so that foundations of the same suit share out
  // the copies evenly. A foundation holding 4 cards can take only a 5; one whose card is missing
  // gets no more.
  for (int rank = 1; rank <= 13; ++rank)
    for (size_t k = 0; k < foundations.size(); ++k) {
      StackClass* home = foundations[k];
      if (home->GetNumCards(kAllFaces) != rank - 1) continue;  // ended short of this rank
      for (CardClass*& card : cards)
        if (card && card->mRank == rank && card->mSuit == suitOf(k, rank)) {
          card->mFace = kFaceUp;
          home->AddCard(card);
          // Written through the reference into the caller's list, so the card cannot be used
          // twice. Callers must expect null entries afterwards.
          card = nullptr;
          break;
        }
    }
}

int TableHarness::LiftedAt(QPoint p) {
  Press(p);
  Drag(p + QPoint(0, 3));
  // Counted in the middle of the drag, after a 3 pixel move; the release then ends the drag. The
  // result is 0 when there is no drag stack.
  const int lifted = mTable->mDragStack ? mTable->mDragStack->GetNumCards(kAllFaces) : 0;
  Release(p + QPoint(0, 3));
  return lifted;
}

void TableHarness::TickTimer(int seconds) {
  GameClass* game = Game();
  if (!game || !game->mTimer) return;
  // Calls the timer's action directly, without moving the harness's clock, and stops early if the
  // timer stops running.
  for (int i = 0; i < seconds && game->mTimer->IsRunning(); ++i) game->mTimer->Event_Action();
}

QStringList TableHarness::DialogMessages() const {
  QStringList messages;
  for (const MessageDialog& d : mDialogs) messages << d.message;
  return messages;
}

void TableHarness::ExpectSavedGameRestores() {
  GameClass* game = Game();
  ASSERT_NE(game, nullptr);
  // Everything to compare is copied first, because the game object is replaced below.
  const QString name = game->mName;
  const QString position = TableText();
  const int moves = game->mMoves->GetMoves();
  const int score = game->mScore->GetScore();
  const int32_t extra = game->mExtraData;
  const int32_t deal = game->mGameNumber;
  Prefs().SetShowGameLoadedMessage(false);
  mTable->SaveGame();
  game->mStarted = false;  // so that starting the game again asks nothing
  // Asks for a different deal, 5 becoming 6 and 999999999 wrapping to 1. The old deal number can
  // then come only from the saved game, not from this request.
  ASSERT_TRUE(NewGame(name, deal % 999999999 + 1));
  game = Game();
  EXPECT_EQ(game->mGameNumber, deal);
  EXPECT_EQ(TableText(), position);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mExtraData, extra);
}

QStringList TableHarness::NewMessages() {
  const QStringList all = DialogMessages();
  // Returns the messages since the last call and marks them read, so calling it and ignoring the
  // result clears the way for the next check.
  const QStringList news = all.mid(static_cast<qsizetype>(mMessagesRead));
  mMessagesRead = static_cast<size_t>(all.size());
  return news;
}
