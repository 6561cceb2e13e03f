/*
 * Shows the help texts on three tabbed pages, each a list of captions beside a read-only text. The
 * topic tables drive it: the constructor builds the controls, Event_Open restores the stored frame
 * and fills the lists, and selecting a row runs ListChanged, which looks the caption up in the
 * page's table and shows its text. SetSelection joins that path by selecting a row from code. One
 * index, 0 to 2, links kPages, the tabs, mLists and mTexts, so their order must agree. Event_Close
 * stores the frame and withdraws the window from the menu and gHelpWindow; mClosed keeps closing
 * and destruction from doing it twice.
 */
#include "windows/HelpWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "resources/HelpTexts.h"
#include "storage/PrefsDatabase.h"
#include "app/WindowMenuItem.h"
#include "platform/FittedLayout.h"
#include "windows/FixedColours.h"
#include "windows/WindowFrame.h"
#include "windows/WindowKeys.h"

namespace {

// The caption is both the row's label and the key by which the text is found again, so it must be
// unique within its page, ignoring case. The text is a function, called when the topic is shown.
struct Topic {
  const char* caption;
  ResourceText::HelpAccessor text;
};

// Rows appear in the order written here, as nothing sorts them later. SetSelection matches these
// captions exactly, so renaming one also affects its callers.
const Topic kHowToPlay[] = {
    {"Auto Play", ResourceText::HelpAutoPlay},       {"Card Size", ResourceText::HelpCardSize},
    {"Game Finder", ResourceText::HelpGameFinder},   {"Moving Cards", ResourceText::HelpMovingCards},
    {"Pausing Games", ResourceText::HelpPausing},    {"Restart", ResourceText::HelpRestart},
    {"Rules", ResourceText::HelpRules},              {"Score", ResourceText::HelpScoring},
    {"Statistics", ResourceText::HelpStatistics},    {"Timer", ResourceText::HelpTimer},
    {"Undo", ResourceText::HelpUndo},                {"Winnable Deals", ResourceText::HelpWinnableDeals},
};
const Topic kDefinitions[] = {
    {"Alternating Color", ResourceText::HelpAlternatingColor},
    {"Color", ResourceText::HelpColor},
    {"Consecutively", ResourceText::HelpConsecutively},
    {"Difficulty", ResourceText::HelpDifficulty},
    {"Foundation", ResourceText::HelpFoundations},
    {"In Suit", ResourceText::HelpInSuit},
    {"Rank", ResourceText::HelpRank},
    {"Redeal", ResourceText::HelpRedeal},
    {"Reserve", ResourceText::HelpReserve},
    {"Stock", ResourceText::HelpStock},
    {"Suit", ResourceText::HelpSuit},
    {"Tableau", ResourceText::HelpTableau},
    {"Waste", ResourceText::HelpWastepile},
};
const Topic kPreferences[] = {
    {"Background color", ResourceText::HelpPreferencesBackgroundColor},
    {"Card back", ResourceText::HelpPreferencesCardBack},
    {"Confirm new games", ResourceText::HelpPreferencesConfirmNewGames},
    {"Save games", ResourceText::HelpPreferencesSaveGames},
    {"Show game loaded", ResourceText::HelpPreferencesShowGameLoaded},
    {"Show moves", ResourceText::HelpPreferencesShowMoves},
    {"Show score", ResourceText::HelpPreferencesShowScore},
    {"Show time", ResourceText::HelpPreferencesShowTime},
    {"Use click lock", ResourceText::HelpPreferencesClickLock},
};

// The count travels with the pointer because a pointer to the first topic no longer knows the
// array's length.
struct Page {
  const char* title;
  const char* listName;
  const char* textName;
  const char* initialText;
  const Topic* topics;
  int count;
};
// The position in this array is the tab index. The fill and text methods and the switch in
// ListChanged name the pages by number, so reordering the entries means changing those too.
const Page kPages[3] = {
    {"How to Play", "HelpHowListBox", "HelpHowEditField", "Please select a help topic.", kHowToPlay,
     int(std::size(kHowToPlay))},
    {"Definitions", "HelpDefinitionsListBox", "HelpDefinitionsEditField", "Please select a help topic.",
     kDefinitions, int(std::size(kDefinitions))},
    {"Preferences", "HelpPreferencesListBox", "HelpPreferencesEditField", "Please select a preference.",
     kPreferences, int(std::size(kPreferences))},
};

// The stored size is that of the content without the menu bar, as ContentFrame gives it.
const QString kPosX = QStringLiteral("HelpWindowPosX");
const QString kPosY = QStringLiteral("HelpWindowPosY");
const QString kWidth = QStringLiteral("HelpWindowWidth");
const QString kHeight = QStringLiteral("HelpWindowHeight");

// Design geometry, in window content coordinates: the tab panel, the lists and the texts.
// It grows with the desktop font, as the texts do (FittedLayout::Scaled).
constexpr QRect kTabPanel(20, 14, 460, 286);
// These count from the window's content, not from the page; HelpPage subtracts its own origin. The
// list spans 35 to 160, which leaves 12 before the text at 172.
constexpr int kListLeft = 35, kListWidth = 125, kTextLeft = 172, kTop = 44;
constexpr int kRightMargin = 15, kBottomMargin = 16;  // inside the tab panel
constexpr int kRowHeight = 18;
// Both heights are 320, so from its opening size the window can shrink in width only, from 500 to
// 400.
constexpr QSize kContent(500, 320), kMinimumContent(400, 320);

int Scaled(int design) { return FittedLayout::Scaled(design); }

// Striped rows: even rows white, odd rows light grey, text and selection drawn over.
class StripedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->fillRect(option.rect, index.row() % 2 ? QColor(0xF2, 0xF2, 0xF2) : QColor(Qt::white));
    QStyledItemDelegate::paint(painter, option, index);
  }
  // Only the width comes from the base class. The fixed height keeps all rows equal, which
  // setUniformItemSizes on the lists relies on.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), Scaled(kRowHeight));
  }
};

// A page of the tab panel; places its list and text area by the design's window
// coordinates, the list growing in height only and the text in both directions.
class HelpPage : public QWidget {
 public:
  // The content must be an ancestor of the page, since resizeEvent maps positions up to it.
  HelpPage(QWidget* content, QTabWidget* panel) : QWidget(panel), mContent(content), mPanel(panel) {}
  // Both controls must be set before the first resize, as resizeEvent uses them without a check;
  // BuildControls does so before adding the page to the panel.
  QListWidget* mList = nullptr;
  QTextEdit* mText = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The page's top left corner in content coordinates. Subtracting it turns a design position
    // into one within the page: with an origin of x 22, an unscaled list left of 35 becomes 13.
    const QPoint origin = mapTo(mContent, QPoint(0, 0));
    const QRect panel = mPanel->geometry();
    // A tall tab bar pushes the page down and could make this difference tiny or negative; the
    // list then still starts 4 pixels below the page's top.
    const int top = qMax(4, Scaled(kTop) - origin.y());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 in the height below.
    // Unscaled, a panel from 14 with height 286 ends at 299, less 16 is 283. With an origin of y
    // 40 that is 243, and from a top of 4 the height is 240, if the page is tall enough.
    const int bottom = panel.bottom() - Scaled(kBottomMargin) - origin.y();
    const int right = panel.right() - Scaled(kRightMargin) - origin.x();
    const int height = qMax(1, qMin(bottom, this->height() - 2) - top + 1);
    const int listLeft = Scaled(kListLeft);
    // The width is the difference of two scaled edges rather than a scaled width, so rounding
    // cannot shift the list's right edge away from the scaled 160.
    mList->setGeometry(listLeft - origin.x(), top, Scaled(kListLeft + kListWidth) - listLeft, height);
    const int textLeft = Scaled(kTextLeft) - origin.x();
    mText->setGeometry(textLeft, top, qMax(1, qMin(right, width() - 2) - textLeft + 1), height);
  }

 private:
  QWidget* mContent;
  QTabWidget* mPanel;
};

// The window's content: the tab panel keeps its distance to all four edges.
class HelpContent : public QWidget {
 public:
  using QWidget::QWidget;
  // Null until BuildControls has finished the pages; resizes before that lay out nothing.
  QTabWidget* mPanel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (!mPanel) return;
    const QRect design = FittedLayout::Scaled(kTabPanel);
    const QSize content = FittedLayout::Scaled(kContent);
    // The margins to keep are derived from the design: 500 - (20 + 460) leaves 20 on the right and
    // 320 - (14 + 286) leaves 20 below. A content 600 wide thus gets a panel of 560, unscaled.
    const int right = content.width() - (design.left() + design.width());
    const int bottom = content.height() - (design.top() + design.height());
    mPanel->setGeometry(design.left(), design.top(), qMax(1, width() - design.left() - right),
                        qMax(1, height() - design.top() - bottom));
  }
};

// Height the menu bar takes from the window: none for a native bar, which lies outside it. Until
// the window is shown the bar does not count as visible, so its size hint stands in; the
// constructor depends on this.
int MenuBarHeight(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  if (!bar || bar->isNativeMenuBar()) return 0;
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

}  // namespace

HelpWindow::HelpWindow() {
  // Closing destroys the object, so it must be created with new, and Event_Close must clear
  // gHelpWindow before the pointer goes stale.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Decklane Help"));
  // CustomizeWindowHint drops the default title bar buttons, so only those listed remain and there
  // is no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  // The Window menu entry comes first, titled like the window.
  mWindowMenuItem = new WindowMenuItem(this);
  mWindowMenuItem->SetCaption(windowTitle());
  MainMenuBar* menus = MainMenuBar::Instance();
  mWindowMenuItem->AppendToMenu();

  setMenuBar(menus->CreateMenuBarFor(this));
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });
  BuildControls();
  CloseOnEscape(this);

  // The window's size includes a menu bar inside it, so its height is added to both content sizes.
  // Unscaled, a bar of 24 makes the window open at 500 by 344.
  const int bar = MenuBarHeight(this);
  setMinimumSize(FittedLayout::Scaled(kMinimumContent) + QSize(0, bar));
  resize(FittedLayout::Scaled(kContent) + QSize(0, bar));
  // Centring is only the default; a stored position replaces it in Event_Open.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  // Must follow the sizing and centring, because it starts from the current geometry, and
  // BuildControls, because it fills the lists.
  Event_Open();
  // The keyboard starts in the topic list, so the arrows move through the topics at once.
  mLists[mHelpTabPanel->currentIndex()]->setFocus();
  // A new window comes up in front and active.
  Globals::ShowWindow(this);
}

// Covers a window destroyed without an accepted close; after a normal close mClosed is set and
// nothing is stored again.
HelpWindow::~HelpWindow() {
  if (!mClosed) Event_Close();
}

void HelpWindow::BuildControls() {
  auto* content = new HelpContent(this);
  setCentralWidget(content);
  mHelpTabPanel = new QTabWidget(content);
  mHelpTabPanel->setObjectName(QStringLiteral("HelpTabPanel"));
  QFont small = mHelpTabPanel->font();
  // One point smaller, but not below 8: 11 becomes 10 and 8.5 becomes 8. A font set in pixels
  // reports a negative point size and is left alone.
  if (small.pointSizeF() > 0) small.setPointSizeF(qMax(8.0, small.pointSizeF() - 1.0));
  mHelpTabPanel->tabBar()->setFont(small);
  mHelpTabPanel->setGeometry(FittedLayout::Scaled(kTabPanel));

  // The lists and the texts share the reading text's size.
  QFont textFont = font();
  textFont.setPixelSize(FittedLayout::ScaledText(Globals::kTextSize));
  for (int i = 0; i < 3; ++i) {
    auto* page = new HelpPage(content, mHelpTabPanel);
    auto* list = new QListWidget(page);
    list->setObjectName(QLatin1String(kPages[i].listName));
    list->setFont(textFont);
    list->setItemDelegate(new StripedRowDelegate(list));
    PairFixedColours(list, Qt::white, Qt::black);  // the stripes' text
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // At the design size the list is 240 high and the longest page, 13 topics of 18 each, needs
    // 234. A further topic would make 252 and be reached only by scrolling without a bar.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(this);
    auto* text = new QTextEdit(page);
    text->setObjectName(QLatin1String(kPages[i].textName));
    text->setReadOnly(true);
    text->setFont(textFont);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the wrapping width the same for short and long texts.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets Tab leave the text, which the tab order set below needs.
    text->setTabChangesFocus(true);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    PairFixedColours(text, Qt::white, Qt::black);
    text->setPlainText(QString::fromUtf8(kPages[i].initialText));
    page->mList = list;
    page->mText = text;
    mLists[i] = list;
    mTexts[i] = text;
    mHelpTabPanel->addTab(page, QString::fromUtf8(kPages[i].title));
    // The index is captured by value, since the loop variable is gone by the time the signal
    // fires.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, i] { ListChanged(i); });
  }
  // The chain runs list, text, next page's list; Qt skips the controls of hidden pages, so Tab
  // stays with the visible pair.
  setTabOrder(mLists[0], mTexts[0]);
  setTabOrder(mTexts[0], mLists[1]);
  setTabOrder(mLists[1], mTexts[1]);
  setTabOrder(mTexts[1], mLists[2]);
  setTabOrder(mLists[2], mTexts[2]);

  content->mPanel = mHelpTabPanel;
}

void HelpWindow::Event_Open() {
  // A stored coordinate replaces the laid-out one; each key on its own.
  QRect frame = ContentFrame();
  if (gPrefsDatabase) {
    bool ok = false;
    int value = gPrefsDatabase->GetPref(kPosX).toInt(&ok);
    // moveLeft shifts the frame and keeps its width, where setLeft would change it; so each stored
    // key acts independently.
    if (ok) frame.moveLeft(value);
    value = gPrefsDatabase->GetPref(kPosY).toInt(&ok);
    if (ok) frame.moveTop(value);
    value = gPrefsDatabase->GetPref(kWidth).toInt(&ok);
    if (ok) frame.setWidth(value);
    value = gPrefsDatabase->GetPref(kHeight).toInt(&ok);
    if (ok) frame.setHeight(value);
  }
  // Each stored size at least the window's minimum, then whole on a screen.
  const QSize minimum = FittedLayout::Scaled(kMinimumContent);
  // Width and height are raised separately: unscaled, a stored 450 by 200 becomes 450 by 320.
  frame.setSize(frame.size().expandedTo(minimum));
  frame = ReachableFrameOnScreens(frame, minimum, FittedLayout::Scaled(kContent), this, MenuBarHeight(this));
  SetContentFrame(frame.left(), frame.top(), frame.width(), frame.height());
  SetHowToPlayTopicList();
  SetDefinitionsTopicList();
  SetPreferencesTopicList();
}

// The reverse of SetContentFrame: geometry() includes an inside menu bar, which is taken off here
// and added back there. The two must change together, or the height would drift with each closing
// and opening.
QRect HelpWindow::ContentFrame() const {
  const QRect g = geometry();
  return QRect(g.left(), g.top(), g.width(), g.height() - MenuBarHeight(const_cast<HelpWindow*>(this)));
}

void HelpWindow::SetContentFrame(int left, int top, int width, int height) {
  const QSize minimum = FittedLayout::Scaled(kMinimumContent);
  setGeometry(left, top, qMax(width, minimum.width()), qMax(height, minimum.height()) + MenuBarHeight(this));
}

// ---- Topic lists and texts -----------------------------------------------------------------

namespace {
// Rows keep the table's order, so row numbers equal topic indexes. Afterwards no topic is
// selected, and the text area keeps what it showed.
void FillList(QListWidget* list, const Page& page) {
  list->verticalScrollBar()->setValue(0);
  list->clear();
  for (int i = 0; i < page.count; ++i) list->addItem(QString::fromUtf8(page.topics[i].caption));
}

// The first caption that matches, ignoring case, supplies the text; a caption not in the table
// passes on an empty text.
void ShowTopicText(QTextEdit* area, const Page& page, const QString& caption) {
  QString text;
  for (int i = 0; i < page.count; ++i) {
    if (caption.compare(QString::fromUtf8(page.topics[i].caption), Qt::CaseInsensitive) == 0) {
      text = page.topics[i].text();
      break;
    }
  }
  Globals::SetStyledText(text, area->document(), FittedLayout::ScaledText(Globals::kTextSize));
  // Without this a new topic could open at the position where the previous one was left.
  area->moveCursor(QTextCursor::Start);
  area->verticalScrollBar()->setValue(0);
}
}  // namespace

void HelpWindow::SetHowToPlayTopicList() { FillList(mLists[0], kPages[0]); }
void HelpWindow::SetDefinitionsTopicList() { FillList(mLists[1], kPages[1]); }
void HelpWindow::SetPreferencesTopicList() { FillList(mLists[2], kPages[2]); }

void HelpWindow::SetHowToPlayHelpText(const QString& caption) { ShowTopicText(mTexts[0], kPages[0], caption); }
void HelpWindow::SetDefinitionsHelpText(const QString& caption) { ShowTopicText(mTexts[1], kPages[1], caption); }
void HelpWindow::SetPreferencesHelpText(const QString& caption) { ShowTopicText(mTexts[2], kPages[2], caption); }

void HelpWindow::ListChanged(int tabIndex) {
  QListWidget* list = mLists[tabIndex];
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // An emptied selection leaves the text as it is.
  if (selected.isEmpty()) return;
  const QString caption = selected.first()->text();
  switch (tabIndex) {
    case 0: SetHowToPlayHelpText(caption); break;
    case 1: SetDefinitionsHelpText(caption); break;
    default: SetPreferencesHelpText(caption); break;
  }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // With no topic chosen yet, the first arrow shows the topic the focus stands on (the
  // first), rather than moving past it.
  auto* list = qobject_cast<QListWidget*>(watched);
  if (list && event->type() == QEvent::KeyPress && list->count() > 0 && list->selectedItems().isEmpty()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      // The current row is -1 when there is none, and qMax turns that into row 0. Selecting it
      // triggers ListChanged, and returning true keeps the list from handling the same key and
      // moving on.
      list->setCurrentRow(qMax(0, list->currentRow()), QItemSelectionModel::ClearAndSelect);
      return true;
    }
  }
  return EventWindow::eventFilter(watched, event);
}

// An index outside 0 to 2 is ignored. A caption not found, which includes one differing in case,
// selects the first topic. The text follows through the selection signal, so it is not set here.
void HelpWindow::SetSelection(int tabIndex, const QString& caption) {
  if (tabIndex < 0 || tabIndex > 2) return;
  mHelpTabPanel->setCurrentIndex(tabIndex);
  QListWidget* list = mLists[tabIndex];
  int row = 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == caption) row = i;
  if (list->count() == 0) return;
  list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  list->scrollToItem(list->item(row));
}

// ---- Window events ---------------------------------------------------------------------

void HelpWindow::Event_Activate() {
  // The check mark follows the active window. The entry is null once Event_Close has run, and
  // window events may still arrive after that.
  if (mWindowMenuItem) mWindowMenuItem->setChecked(true);
}
void HelpWindow::Event_Deactivate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}
void HelpWindow::Event_Minimize() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // A refused close leaves the window open, so nothing is stored or withdrawn then.
  if (event->isAccepted() && !mClosed) Event_Close();
}

void HelpWindow::Event_Close() {
  // Set first, so that neither a second close nor the destructor repeats the steps below.
  mClosed = true;
  if (gPrefsDatabase) {
    const QRect frame = ContentFrame();
    gPrefsDatabase->SetPref(kPosX, frame.left());
    gPrefsDatabase->SetPref(kPosY, frame.top());
    gPrefsDatabase->SetPref(kWidth, frame.width());
    gPrefsDatabase->SetPref(kHeight, frame.height());
  }
  if (mWindowMenuItem) {
    // The entry leaves the menu at once but is deleted from the event loop, so it still exists for
    // any caller further up the stack, such as its own signal. Clearing the pointer makes the
    // activation handlers skip it.
    mWindowMenuItem->RemoveFromMenu();
    mWindowMenuItem->deleteLater();
    mWindowMenuItem = nullptr;
  }
  // Cleared only if it points to this window, so another one held there is not forgotten.
  if (gHelpWindow == this) gHelpWindow = nullptr;
}

bool HelpWindow::_GameCloseWindow_Action() {
  // close() sends the close event, so this route stores the frame just as the title bar button
  // does.
  close();
  return false;
}

// Help > Decklane Help and the game finder's "?" buttons open this window, one at a time.
static const bool kHelpOpenerRegistered =
    Globals::RegisterOpener(Globals::Opener::Help, [] { Globals::CreateOrShow(gHelpWindow); });
