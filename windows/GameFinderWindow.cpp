/*
 * Builds and runs the window that lists the games, shows the rules, statistics and winnable deals
 * of the chosen one, and starts it. The name in mSelectedGame ties it together: the list, the
 * type-ahead, the similar-games popup and the Show filter end in SetGameInfo, which stores the
 * name and refills the header and the pages from the catalogue and the preferences database.
 * Controls sit in anchored panels that scale and stretch a fixed design. The controls must exist
 * before Event_Open restores the frame, filter and tab that Event_Close stored. An opener
 * registered during static initialisation creates the window or shows the open one.
 */
#include "windows/GameFinderWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "catalogue/GameDetailsClass.h"
#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "platform/MessageDialog.h"
#include "platform/FittedLayout.h"
#include "platform/Nil.h"
#include "windows/FixedColours.h"
#include "windows/WindowFrame.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "resources/ResourcePictures.h"
#include "storage/PrefsDatabase.h"
#include "sync/SyncWindow.h"
#include "windows/HelpWindow.h"
#include "windows/ProgrammableCheckboxClass.h"
#include "windows/ProgrammableListboxClass.h"

namespace {

// Event_Close writes these keys and Event_Open reads them, so a renamed key loses what users have
// stored under the old one.
const QString kPosX = QStringLiteral("GameFinderWindowPosX");
const QString kPosY = QStringLiteral("GameFinderWindowPosY");
const QString kWidthKey = QStringLiteral("GameFinderWindowWidth");
const QString kHeightKey = QStringLiteral("GameFinderWindowHeight");
const QString kShowKey = QStringLiteral("GameFinderWindowShowPopupIndex");
const QString kTabKey = QStringLiteral("GameFinderWindowTabIndex");

// ShowPopupMenu_Open adds these texts as entries and ShowPopupMenu_Change recognises an entry by
// its text, so both must go on using the same constants.
const QString kAll = QStringLiteral("All");
const QString kFavorites = QStringLiteral("My Favorites");

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Bit flags that are combined with |. Two opposite edges together make a child stretch, the right
// or bottom edge alone makes it move, and 15 is the sum 1 + 2 + 4 + 8.
enum Edge { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAllEdges = 15 };

// A container whose children keep their distances to the container's anchored edges.
// Rectangles are given in window coordinates of the 600 x 400 layout, as is the
// container's own rectangle in that layout; the layout grows with the desktop font, as
// its texts do.
class AnchoredPanel : public QWidget {
 public:
  // The design rectangle only serves to work out the children's offsets and gaps. It does not set
  // the panel's own geometry, which comes from whatever holds the panel.
  AnchoredPanel(const QRect& design, QWidget* parent) : QWidget(parent), mDesign(FittedLayout::Scaled(design)) {}

  // Makes the widget a child of the panel, which then owns it as its Qt parent, and returns the
  // same pointer with its own type so that a control can be created, placed and stored in one
  // statement. The design rectangle is scaled once here and kept for later resizes.
  template <class W>
  W* Place(W* widget, const QRect& rect, int edges) {
    widget->setParent(this);
    mChildren.push_back({widget, FittedLayout::Scaled(rect), edges});
    // Arranged at once as well as on each resize, so the child has a place even if the panel's
    // size does not change again.
    Arrange(mChildren.back());
    return widget;
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    for (const Child& c : mChildren) Arrange(c);
  }

 private:
  // The rectangle is already scaled but still in window coordinates, and Arrange subtracts the
  // panel's origin. The pointer is a plain one, so a placed widget must live as long as its panel.
  struct Child {
    QWidget* widget;
    QRect rect;
    int edges;
  };
  // Works out each axis from the gap the child had in the design. At scale 1 the Play button (506,
  // 358, 74 x 24) in the 600 x 400 content has a right gap of 20 and a bottom gap of 18; in a 700
  // x 500 panel it moves to x = 700 - 20 - 74 = 606 and y = 500 - 18 - 24 = 458.
  void Arrange(const Child& c) {
    // Left plus width is used because QRect::right() is one pixel less than that, which would
    // shift each gap by one.
    const int designRight = mDesign.x() + mDesign.width();
    const int designBottom = mDesign.y() + mDesign.height();
    const int rightGap = designRight - (c.rect.x() + c.rect.width());
    const int bottomGap = designBottom - (c.rect.y() + c.rect.height());
    int x = c.rect.x() - mDesign.x(), w = c.rect.width();
    if ((c.edges & kLeft) && (c.edges & kRight))
      w = width() - rightGap - x;
    else if (c.edges & kRight)
      x = width() - rightGap - w;
    int y = c.rect.y() - mDesign.y(), h = c.rect.height();
    if ((c.edges & kTop) && (c.edges & kBottom))
      h = height() - bottomGap - y;
    else if (c.edges & kBottom)
      y = height() - bottomGap - h;
    // A panel that has not been laid out yet can be narrower than its gaps. At a width of 100 the
    // tab panel would get 100 - 20 - 187 = -107 pixels, so the size is held at 1 until a real
    // resize arrives.
    c.widget->setGeometry(x, y, std::max(1, w), std::max(1, h));
  }
  QRect mDesign;
  std::vector<Child> mChildren;
};

// Rows 18 pixels high (at the default font), painted white and #F2F2F2 by row index
// under the text and the selection highlight.
class StripedRowDelegate : public QStyledItemDelegate {
 public:
  // With textToRightEdge a row's text may also take the margin at the row's right end
  // (the game list is narrow, and a name must show whole rather than cut short).
  StripedRowDelegate(QObject* parent, bool textToRightEdge = false)
      : QStyledItemDelegate(parent), mTextToRightEdge(textToRightEdge) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->fillRect(option.rect, index.row() % 2 > 0 ? QColor(242, 242, 242) : QColor(255, 255, 255));
    // The style paints from a copy, so a wider text rectangle changes neither the caller's option
    // nor the stripe already filled with the true row rectangle.
    QStyleOptionViewItem row(option);
    // The style keeps its focus frame's margin and one pixel on each side of the text.
    if (mTextToRightEdge && option.widget)
      row.rect.setRight(row.rect.right() + option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                                nullptr, option.widget) + 1);
    QStyledItemDelegate::paint(painter, row, index);
  }
  // Only the height is fixed. The width remains the one the style asks for.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FittedLayout::Scaled(18));
  }

 private:
  bool mTextToRightEdge;
};

// The statistics list keeps its columns at 60% and 40% of its width.
class StatisticsTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  // The first column is measured on the viewport, which leaves out the scroll bar and frame, and
  // the second takes the rest because the last section stretches. A viewport of 361 pixels gives
  // int(216.6) = 216 and leaves 145.
  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    setColumnWidth(0, int(viewport()->width() * 0.6));
  }
};

// The window's texts are sized in pixels of the design and follow the desktop font.
QFont SystemFont(int pixels, bool bold = false) {
  // A default QFont is the application's font, so only the size and the weight are decided here.
  QFont f;
  f.setPixelSize(FittedLayout::ScaledText(pixels));
  f.setBold(bold);
  return f;
}
QFont SmallFont() { return SystemFont(11); }

// A text area that showing never scrolls. On its first show a text edit scrolls its
// cursor into view, and the finder's pages get their size only after that, so a text at
// the top would open one line down.
class ReadingTextArea : public QTextEdit {
 protected:
  void showEvent(QShowEvent* event) override {
    // The value has to be read before the base handler, which does the scrolling, and put back
    // after it.
    const int value = verticalScrollBar()->value();
    QTextEdit::showEvent(event);
    verticalScrollBar()->setValue(value);
  }
};

QTextEdit* MakeTextArea() {
  auto* t = new ReadingTextArea();
  t->setReadOnly(true);
  t->setFont(SystemFont(Globals::kTextSize));
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A bar that is permanently there keeps the wrapping width the same for short and long texts.
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  t->setLineWrapMode(QTextEdit::WidgetWidth);
  t->setTextInteractionFlags(Qt::TextSelectableByMouse);
  PairFixedColours(t, Qt::white, Qt::black);
  return t;
}

QToolButton* MakeHelpButton() {
  auto* b = new QToolButton();
  b->setText(QStringLiteral("?"));
  b->setFont(SystemFont(Globals::kTextSize, true));
  // Without focus of its own, a click on the button leaves the keyboard where it was, for example
  // in the game list.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  return b;
}

QPushButton* MakeSmallButton(const QString& text) {
  auto* b = new QPushButton(text);
  b->setFont(SmallFont());
  // A button with auto-default answers Return while it has the focus, and in this window Return
  // belongs to Play.
  b->setAutoDefault(false);
  return b;
}

QLabel* MakeLabel(const QString& text, const QFont& font) {
  auto* l = new QLabel(text);
  l->setFont(font);
  // Game names are put into these labels, so a character such as < has to show as itself and not
  // start markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The page rectangle of the tab panel in the 600 x 400 layout (below the tabs).
const QRect kTabPanelRect(187, 92, 393, 256);
// Children of the pages are given in window coordinates and placed relative to this rectangle, so
// it has to match where the tab widget puts its pages. The text areas start at x = 203, which
// makes a left margin of 203 - 188 = 15 pixels.
const QRect kPageRect(188, 116, 391, 231);

// The window's content at the desktop font: its design size and its smallest.
QSize ContentSize() { return FittedLayout::Scaled(QSize(GameFinderWindow::kWidth, GameFinderWindow::kHeight)); }
QSize MinimumContentSize() {
  return FittedLayout::Scaled(QSize(GameFinderWindow::kMinimumWidth, GameFinderWindow::kMinimumHeight));
}

void ShowMessage(QWidget* parent, const QString& message, const QString& explanation) {
  MessageDialog d;
  d.icon = MessageDialog::Icon::Note;
  d.message = message;
  d.explanation = explanation;
  d.actionCaption = QStringLiteral("OK");
  // OK is the only button offered, so the dialog's result needs no look.
  d.cancelVisible = false;
  d.ShowModalWithin(parent);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

GameFinderWindow::GameFinderWindow() {
  // Qt deletes the window after an accepted close, so it has to be created with new and may not be
  // held by an owner that deletes it too.
  setAttribute(Qt::WA_DeleteOnClose);
  // The menu bar is set first because the sizes worked out below add its height.
  setMenuBar(MainMenuBar::Instance()->CreateMenuBarFor(this));
  setWindowTitle(QStringLiteral("Decklane Game Finder"));
  // With CustomizeWindowHint only the listed parts of the title bar are asked for, which leaves
  // out the maximise button. Changing the flags hides a window that is already visible, so this
  // comes before the first show.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The controls come before the menu handlers and Event_Open, because restoring the filter fills
  // the game list, header and pages straight away.
  CreateControls();
  const int bar = MenuBarHeight();
  setMinimumSize(MinimumContentSize() + QSize(0, bar));
  resize(ContentSize() + QSize(0, bar));
  AddMenuHandlers();
  // Runs before ShowWindow so that the window first appears in its restored place, with its list
  // already filled.
  Event_Open();
  // The keyboard starts in the game list, so the arrows move through the games at once.
  GamesListBox->setFocus();
  Globals::ShowWindow(this);
}

GameFinderWindow::~GameFinderWindow() {
  // Covers a window that is deleted without an accepted close event. mClosed keeps the preferences
  // from being written twice when closeEvent has already run Event_Close.
  if (!mClosed) Event_Close();
}

int GameFinderWindow::MenuBarHeight() const {
  QMenuBar* bar = menuBar();
  // A native menu bar lies outside the window and takes no room in it, so it adds nothing to the
  // height.
  if (!bar || bar->isNativeMenuBar()) return 0;
  // Before the window shows, the bar has not been laid out and its height means nothing, so the
  // size hint stands in for it.
  return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

void GameFinderWindow::CreateControls() {
  auto* content = new AnchoredPanel(QRect(0, 0, kWidth, kHeight), this);
  setCentralWidget(content);

  HeaderGroupBox = content->Place(new QGroupBox(), QRect(187, 14, 393, 66), kLeft | kTop | kRight);
  HeaderGroupBox->setObjectName(QStringLiteral("HeaderGroupBox"));
  // The inner panel has the same design rectangle as the group box, so the header's controls can
  // also be written in window coordinates. No layout joins the two: the event filter copies each
  // new size of the box to the panel.
  auto* header = new AnchoredPanel(QRect(187, 14, 393, 66), HeaderGroupBox);
  header->setGeometry(QRect(QPoint(0, 0), FittedLayout::Scaled(QSize(393, 66))));
  // The header's inner panel follows the group box.
  HeaderGroupBox->installEventFilter(this);

  GameNameStaticText = header->Place(MakeLabel(QStringLiteral("Game Name"), SystemFont(18, true)),
                                     QRect(255, 26, 306, 24), kLeft | kTop);
  DifficultyStaticText =
      header->Place(MakeLabel(QStringLiteral("Easy"), SmallFont()), QRect(311, 52, 60, 14), kLeft | kTop);
  DifficultyLabelStaticText =
      header->Place(MakeLabel(QStringLiteral("Difficulty:"), SmallFont()), QRect(255, 52, 54, 14), kLeft | kTop);
  Canvas1 = header->Place(new QLabel(), QRect(192, 17, 60, 60), kLeft | kTop);
  Canvas1->setFocusPolicy(Qt::NoFocus);
  Canvas1->setAlignment(Qt::AlignCenter);  // the icon keeps its size in a place that grows
  try {
    if (PicturePtr icon = ResourcePicture::icon60shadow())
      Canvas1->setPixmap(QPixmap::fromImage(icon->CompositeFor(Canvas1->devicePixelRatioF())));
  } catch (const NilObjectException&) {
    // Without the picture the header simply has no icon.
  }
  DecksLabelStaticText =
      header->Place(MakeLabel(QStringLiteral("Decks:"), SmallFont()), QRect(377, 52, 39, 14), kLeft | kTop);
  DecksStaticText = header->Place(MakeLabel(QStringLiteral("1"), SmallFont()), QRect(417, 52, 60, 14), kLeft | kTop);

  GameFinderTabPanel = content->Place(new QTabWidget(), kTabPanelRect, kAllEdges);
  GameFinderTabPanel->setObjectName(QStringLiteral("GameFinderTabPanel"));
  GameFinderTabPanel->tabBar()->setFont(SmallFont());
  GameFinderTabPanel->setDocumentMode(false);
  AnchoredPanel* pages[3];
  for (int i = 0; i < 3; ++i) pages[i] = new AnchoredPanel(kPageRect, GameFinderTabPanel);
  // Other code counts on this order. _HelpGameRules_Action opens page 0, _ViewStatistics_Action
  // opens page 1, and the stored tab index is a position in it.
  GameFinderTabPanel->addTab(pages[0], QStringLiteral("Rules"));
  GameFinderTabPanel->addTab(pages[1], QStringLiteral("Statistics"));
  GameFinderTabPanel->addTab(pages[2], QStringLiteral("Winnable Deals"));
  GameFinderTabPanel->setCurrentIndex(0);

  // The three pages share this rectangle, so the content does not jump when the tab changes. It
  // ends at y = 123 + 178 = 301, and the buttons begin below it at 310 or 311.
  const QRect textRect(203, 123, 361, 178);
  RulesEditField = pages[0]->Place(MakeTextArea(), textRect, kAllEdges);
  RulesEditField->setObjectName(QStringLiteral("RulesEditField"));

  StatisticsListBox = pages[1]->Place(new StatisticsTable(0, 2), textRect, kAllEdges);
  StatisticsListBox->setObjectName(QStringLiteral("StatisticsListBox"));
  StatisticsListBox->setFont(SystemFont(Globals::kTextSize));
  StatisticsListBox->horizontalHeader()->hide();
  StatisticsListBox->verticalHeader()->hide();
  // A table takes its row height from the vertical header and not from the delegate's size hint,
  // so the 18 pixels are repeated here and must agree with StripedRowDelegate.
  StatisticsListBox->verticalHeader()->setDefaultSectionSize(FittedLayout::Scaled(18));
  StatisticsListBox->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StatisticsListBox->horizontalHeader()->setStretchLastSection(true);
  StatisticsListBox->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StatisticsListBox->setShowGrid(false);
  // A click selects nothing: the list only shows figures.
  StatisticsListBox->setSelectionMode(QAbstractItemView::NoSelection);
  StatisticsListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StatisticsListBox->setFocusPolicy(Qt::NoFocus);
  StatisticsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StatisticsListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A view does not take ownership of its delegate, so the list is passed as the delegate's parent
  // to have it deleted along with the list.
  StatisticsListBox->setItemDelegate(new StripedRowDelegate(StatisticsListBox));
  PairFixedColours(StatisticsListBox, Qt::white, Qt::black);  // the stripes' text
  StatisticsListBox->setWordWrap(false);

  StatisticsResetButton =
      pages[1]->Place(MakeSmallButton(QStringLiteral("Reset...")), QRect(494, 311, 68, 21), kRight | kBottom);
  StatisticsResetButton->setObjectName(QStringLiteral("StatisticsResetButton"));
  connect(StatisticsResetButton, &QPushButton::clicked, this, [this] { StatisticsResetButton_Action(); });

  SimilarGamesPopupMenu = pages[0]->Place(new QComboBox(), QRect(403, 311, 160, 22), kRight | kBottom);
  SimilarGamesPopupMenu->setObjectName(QStringLiteral("SimilarGamesPopupMenu"));
  SimilarGamesPopupMenu->setFont(SmallFont());
  // This signal is also sent when code changes the entry, not only when the user does. SetGameInfo
  // therefore raises mBuildingSimilarGamesPopup while it refills the popup.
  connect(SimilarGamesPopupMenu, &QComboBox::currentIndexChanged, this, [this] { SimilarGamesPopupMenu_Change(); });
  SimilarGamesLabelStaticText = pages[0]->Place(MakeLabel(QStringLiteral("Similar games:"), SmallFont()),
                                                QRect(317, 314, 82, 15), kRight | kBottom);
  SimilarGamesLabelStaticText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  WinnableDealsEditField = pages[2]->Place(MakeTextArea(), textRect, kAllEdges);
  WinnableDealsEditField->setObjectName(QStringLiteral("WinnableDealsEditField"));
  PlayWinnableButton =
      pages[2]->Place(MakeSmallButton(QStringLiteral("Play Winnable")), QRect(466, 311, 97, 21), kRight | kBottom);
  PlayWinnableButton->setObjectName(QStringLiteral("PlayWinnableButton"));
  connect(PlayWinnableButton, &QPushButton::clicked, this, [this] { PlayWinnableButton_Action(); });
  SyncButton = pages[2]->Place(MakeSmallButton(QStringLiteral("Sync All")), QRect(375, 311, 83, 21), kRight | kBottom);
  SyncButton->setObjectName(QStringLiteral("SyncButton"));
  connect(SyncButton, &QPushButton::clicked, this, [this] { SyncButton_Action(); });

  const QRect helpRect(203, 310, 24, 24);
  WinnableDealsHelpButton = pages[2]->Place(MakeHelpButton(), helpRect, kLeft | kBottom);
  WinnableDealsHelpButton->setObjectName(QStringLiteral("WinnableDealsHelpButton"));
  connect(WinnableDealsHelpButton, &QToolButton::clicked, this, [this] { WinnableDealsHelpButton_Action(); });
  RulesHelpButton = pages[0]->Place(MakeHelpButton(), helpRect, kLeft | kBottom);
  RulesHelpButton->setObjectName(QStringLiteral("RulesHelpButton"));
  connect(RulesHelpButton, &QToolButton::clicked, this, [this] { RulesHelpButton_Action(); });
  StatisticsHelpButton = pages[1]->Place(MakeHelpButton(), helpRect, kLeft | kBottom);
  StatisticsHelpButton->setObjectName(QStringLiteral("StatisticsHelpButton"));
  connect(StatisticsHelpButton, &QToolButton::clicked, this, [this] { StatisticsHelpButton_Action(); });

  GamesListBox = content->Place(new ProgrammableListboxClass(), QRect(20, 14, 155, 334), kLeft | kTop | kBottom);
  GamesListBox->setObjectName(QStringLiteral("GamesListBox"));
  GamesListBox->setFont(SystemFont(Globals::kTextSize));
  GamesListBox->setItemDelegate(new StripedRowDelegate(GamesListBox, true));
  PairFixedColours(GamesListBox, Qt::white, Qt::black);  // the stripes' text
  // The delegate gives the rows one height, so the list can measure one of them and use it for the
  // rest.
  GamesListBox->setUniformItemSizes(true);
  GamesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GamesListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GamesListBox->setDragEnabled(false);
  // Lets eventFilter take letter keys before the list's built-in search sees them.
  GamesListBox->installEventFilter(this);
  connect(GamesListBox, &ProgrammableListboxClass::Change, this, [this] { GamesListBox_Change(); });
  connect(GamesListBox, &QListWidget::itemDoubleClicked, this, [this] { GamesListBox_DoubleClick(); });

  ShowLabelStaticText =
      content->Place(MakeLabel(QStringLiteral("Show:"), SmallFont()), QRect(20, 360, 36, 20), kLeft | kBottom);
  PlayButton = content->Place(new QPushButton(QStringLiteral("Play")), QRect(506, 358, 74, 24), kRight | kBottom);
  PlayButton->setObjectName(QStringLiteral("PlayButton"));
  PlayButton->setFont(SystemFont(Globals::kTextSize));
  PlayButton->setDefault(true);
  connect(PlayButton, &QPushButton::clicked, this, [this] { PlayButton_Action(); });
  FavoritesCheckBox = content->Place(new ProgrammableCheckboxClass(QStringLiteral("Keep in My Favorites")),
                                     QRect(187, 360, 160, 20), kLeft | kBottom);
  FavoritesCheckBox->setObjectName(QStringLiteral("FavoritesCheckBox"));
  FavoritesCheckBox->setFont(SmallFont());
  connect(FavoritesCheckBox, &ProgrammableCheckboxClass::Action, this, [this] { FavoritesCheckBox_Action(); });
  ShowPopupMenu = content->Place(new QComboBox(), QRect(58, 359, 117, 22), kLeft | kBottom);
  ShowPopupMenu->setObjectName(QStringLiteral("ShowPopupMenu"));
  ShowPopupMenu->setFont(SmallFont());
  // The entries go in before the signal is connected. The first entry added to an empty popup
  // becomes the current one, which would otherwise fill the game list before Event_Open has read
  // the stored filter.
  ShowPopupMenu_Open();
  connect(ShowPopupMenu, &QComboBox::currentIndexChanged, this, [this] { ShowPopupMenu_Change(); });

  // An open list keeps Return and Enter for itself: they choose its entry and close it,
  // and only then does Return press Play again.
  for (QComboBox* popup : {SimilarGamesPopupMenu, ShowPopupMenu}) popup->view()->installEventFilter(this);

  // Return presses Play wherever the focus is in the window (a main window has no
  // default button of its own).
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    // Qt tells the main Return key from Enter on the keypad, so each gets its own shortcut, owned
    // by the window.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
      if (PlayButton->isEnabled()) PlayButton->click();  // at once, as a double click starts it
    });
  }
}

// The handlers capture this window and are registered under it. Event_EnableMenuItems looks items
// up by the same names, apart from GameCloseWindow, which it leaves alone.
void GameFinderWindow::AddMenuHandlers() {
  MainMenuBar* menus = MainMenuBar::Instance();
  menus->AddMenuHandler(this, QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
  menus->AddMenuHandler(this, QStringLiteral("GameCloseWindow"), [this] { return _GameCloseWindow_Action(); });
  menus->AddMenuHandler(this, QStringLiteral("GameKeepInMyFavorites"),
                        [this] { return _GameKeepInMyFavorites_Action(); });
  menus->AddMenuHandler(this, QStringLiteral("ViewStatistics"), [this] { return _ViewStatistics_Action(); });
  menus->AddMenuHandler(this, QStringLiteral("HelpGameRules"), [this] { return _HelpGameRules_Action(); });
  menus->SetEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

// ---- Opening and closing ---------------------------------------------------------------------

void GameFinderWindow::Event_Open() {
  // Kept so that the window can tick and untick its entry in the Window menu. The lookup may give
  // null, so each use tests the pointer.
  mWindowMenuItem = MainMenuBar::Instance()->Item(QStringLiteral("WindowMenu"), QStringLiteral("WindowGameFinder"));

  // The stored frame over a centred one: the window is placed before it first shows,
  // so a frame of ours must keep its title bar on a screen.
  QRect frame = CentredFrame(ContentSize() + QSize(0, MenuBarHeight()));
  // The frame is centred with the menu bar counted in, then cut back to the content, because
  // stored frames and SetContentFrame leave the bar out. With a bar of 22 pixels, 422 becomes 400
  // at the default font.
  frame.setHeight(ContentSize().height());
  // Each stored number replaces only its own part of the centred frame, so a missing one keeps the
  // default. moveLeft and moveTop shift the frame without changing its size, which makes the order
  // of these lines unimportant.
  if (gPrefsDatabase) {
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kPosX))) frame.moveLeft(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kPosY))) frame.moveTop(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kWidthKey))) frame.setWidth(*v);
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kHeightKey))) frame.setHeight(*v);
  }
  SetContentFrame(ReachableFrameOnScreens(frame, MinimumContentSize(), ContentSize(), this,
                                          MenuBarHeight()));

  // The stored Show entry; one the finder never writes (the separator, beyond the end)
  // falls back to All.
  int show = 0;
  if (gPrefsDatabase) {
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kShowKey)); v && *v >= 0 && *v < ShowPopupMenu->count() && *v != 2)
      show = *v;
  }
  // A popup sends currentIndexChanged only when the index really changes. All is already current
  // after the entries were added, so for index 0 the handler must be called by hand or the game
  // list would stay empty.
  if (ShowPopupMenu->currentIndex() == show)
    ShowPopupMenu_Change();
  else
    ShowPopupMenu->setCurrentIndex(show);
  // Read back from the popup and not copied from show, because choosing My Favorites without
  // having one makes the handler move the popup to another entry.
  mShowPopupIndex = ShowPopupMenu->currentIndex();

  if (gPrefsDatabase) {
    if (auto v = PrefToInt(gPrefsDatabase->GetPref(kTabKey)); v && *v >= 0 && *v <= 2) SetTab(*v);
  }

  const int row = GamesListBox->ListIndex();
  if (row >= 0) GamesListBox->scrollToItem(GamesListBox->item(row), QAbstractItemView::PositionAtTop);
}

void GameFinderWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The base class handles the event first, and a close that it or a handler refuses leaves the
  // preferences and the global pointer as they were.
  if (event->isAccepted() && !mClosed) Event_Close();
}

void GameFinderWindow::Event_Close() {
  // Set before the rest so that neither the destructor nor a late activation acts on the window as
  // if it were still open.
  mClosed = true;
  if (gPrefsDatabase) {
    const QRect frame = ContentFrame();
    gPrefsDatabase->SetPref(kPosX, frame.left());
    gPrefsDatabase->SetPref(kPosY, frame.top());
    gPrefsDatabase->SetPref(kWidthKey, frame.width());
    gPrefsDatabase->SetPref(kHeightKey, frame.height());
    gPrefsDatabase->SetPref(kShowKey, ShowPopupMenu->currentIndex());
    gPrefsDatabase->SetPref(kTabKey, GameFinderTabPanel->currentIndex());
  }
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
  // Clearing the pointer makes the opener build a new window next time. The comparison keeps this
  // window from clearing a pointer to another one.
  if (gGameFinderWindow == this) gGameFinderWindow = nullptr;
}

// Gives the position and size without the menu bar. A geometry 422 pixels high with a bar of 22
// gives 400, and SetContentFrame adds the bar again, so a stored size survives a change of bar
// height.
QRect GameFinderWindow::ContentFrame() const {
  const QRect g = geometry();
  return QRect(g.left(), g.top(), g.width(), g.height() - MenuBarHeight());
}

void GameFinderWindow::SetContentFrame(const QRect& frame) {
  const QSize minimum = MinimumContentSize();
  // Sizes below the minimum are raised to it before the bar is added, so the bar takes nothing
  // from the content.
  setGeometry(frame.left(), frame.top(), std::max(frame.width(), minimum.width()),
              std::max(frame.height(), minimum.height()) + MenuBarHeight());
}

// ---- Window events ----------------------------------------------------------------------------


void GameFinderWindow::Event_Activate() {
  // The only place that ticks the menu entry. The mClosed test keeps an activation that arrives
  // after closing from ticking it again.
  if (mWindowMenuItem && !mClosed) mWindowMenuItem->setChecked(true);
}
void GameFinderWindow::Event_Deactivate() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
}
void GameFinderWindow::Event_Minimize() {
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
  // While this is set, Event_EnableMenuItems leaves the menus alone. Event_Restore clears it but
  // does not tick the menu entry, which waits for the next activation.
  mMinimized = true;
}
void GameFinderWindow::Event_Restore() { mMinimized = false; }

// Serves the header box, the lists of the two popups and the game list. Only letters typed in the
// game list are swallowed; the other events go on to the base class after the work here.
bool GameFinderWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == HeaderGroupBox && event->type() == QEvent::Resize) {
    for (QObject* child : HeaderGroupBox->children())
      if (auto* panel = dynamic_cast<AnchoredPanel*>(child)) panel->resize(HeaderGroupBox->size());
  }
  // The event type is tested first, so events that reach the header box during CreateControls do
  // not touch popups that have not been created yet.
  if (event->type() == QEvent::ShortcutOverride && (watched == SimilarGamesPopupMenu->view() ||
                                                    watched == ShowPopupMenu->view())) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The list chooses its entry on this event; accepted, it is no shortcut for Play.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) event->accept();
  }
  if (watched == GamesListBox && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Letters are the window's type-ahead, never the list's own search.
    if (text.size() == 1 && text.at(0).isLetter()) {
      // The event ends here whatever Event_KeyDown makes of it. An accented letter counts as a
      // letter too, so it is swallowed although the type-ahead knows only a to z.
      Event_KeyDown(text, key->modifiers());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameFinderWindow::keyPressEvent(QKeyEvent* event) {
  // Reached when a key press is not used up by the control with the focus, so the type-ahead works
  // outside the game list as well. The base class still gets the event.
  Event_KeyDown(event->text(), event->modifiers());
  QMainWindow::keyPressEvent(event);
}

// Selects the first row whose name begins with the typed letter, in either case. Typing the same
// letter again finds the same row and does not step to the next. The result is false on each path,
// found or not.
bool GameFinderWindow::Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // The length test must stay beside the search: contains() is true for an empty text, which keys
  // such as Shift produce, and also for a run such as "abc".
  if (key.size() != 1 || !QStringLiteral("abcdefghijklmnopqrstuvwxyz").contains(key, Qt::CaseInsensitive)) return false;
  for (int row = 0; row < GamesListBox->count(); ++row) {
    const QString name = GamesListBox->item(row)->text();
    if (!name.isEmpty() && name.left(1).compare(key, Qt::CaseInsensitive) == 0) {
      SelectGame(name);
      break;
    }
  }
  return false;
}

// ---- Menus -------------------------------------------------------------------------------------

bool GameFinderWindow::_WindowMinimize_Action() {
  showMinimized();
  // Sets the same state as Event_Minimize, so it does no harm if both run for one minimising.
  mMinimized = true;
  if (mWindowMenuItem) mWindowMenuItem->setChecked(false);
  return false;
}

bool GameFinderWindow::_GameCloseWindow_Action() {
  // An accepted close stores the preferences through closeEvent. Qt deletes the window later, from
  // the event loop, so this object still exists when the method returns.
  close();
  return false;
}

bool GameFinderWindow::_GameKeepInMyFavorites_Action() {
  const int row = GamesListBox->ListIndex();
  if (row < 0 || !gPrefsDatabase) return false;
  const QString name = GamesListBox->item(row)->text();
  gPrefsDatabase->AddFavorite(name);
  // Run again for the same game so that the favourites checkbox shows the new state. This command
  // only adds; removing a favourite is left to the checkbox.
  SetGameInfo(name);
  return false;
}

bool GameFinderWindow::_ViewStatistics_Action() {
  SetTab(1);
  return false;
}

bool GameFinderWindow::_HelpGameRules_Action() {
  SetTab(0);
  return false;
}

void GameFinderWindow::Event_EnableMenuItems() {
  // A minimised window leaves the items as they are and does not set them for a page nobody sees.
  if (mMinimized) return;
  MainMenuBar* menus = MainMenuBar::Instance();
  auto enable = [menus](const char* menu, const char* item, bool on) {
    if (QAction* a = menus->Item(QString::fromLatin1(menu), QString::fromLatin1(item))) a->setEnabled(on);
  };
  // An item is switched off when it would change nothing: the game is already a favourite, or its
  // page is already in front.
  enable("GameMenu", "GameKeepInMyFavorites", !(gPrefsDatabase && gPrefsDatabase->IsFavorite(mSelectedGame)));
  enable("ViewMenu", "ViewStatistics", GameFinderTabPanel->currentIndex() != 1);
  enable("HelpMenu", "HelpGameRules", GameFinderTabPanel->currentIndex() != 0);
  enable("WindowMenu", "WindowMinimize", true);
}

// ---- Game list, Show filter and favourites ------------------------------------------------------

void GameFinderWindow::ShowPopupMenu_Open() {
  ShowPopupMenu->addItem(kAll);
  ShowPopupMenu->addItem(kFavorites);
  ShowPopupMenu->insertSeparator(2);
  ShowPopupMenu->addItem(QStringLiteral("Hard"));
  ShowPopupMenu->addItem(QStringLiteral("Harder"));
  ShowPopupMenu->addItem(QStringLiteral("Hardest"));
}

// Fills the game list for the current entry, called by the popup's signal or directly when the
// index did not change. mShowPopupIndex moves only after a list has been shown, so it names an
// entry that can be returned to.
void GameFinderWindow::ShowPopupMenu_Change() {
  const int index = ShowPopupMenu->currentIndex();
  const QString text = ShowPopupMenu->itemText(index);
  if (SameName(text, kFavorites)) {
    const QStringList favorites = Globals::GetGameList_Favorites();
    if (!favorites.isEmpty()) {
      SetGameList(favorites);
      mShowPopupIndex = index;
      return;
    }
    // Going back to the former entry calls this method again through the signal. If Hard (3) was
    // showing, the inner call fills the Hard list and stores 3, and only then does the message
    // appear over a list that matches the popup.
    ShowPopupMenu->setCurrentIndex(mShowPopupIndex);
    ShowMessage(this, QStringLiteral("You currently have no favorites."),
                QStringLiteral("Add favorites using the Keep in My Favorites checkbox."));
    return;
  }
  QStringList names;
  if (SameName(text, kAll))
    names = Globals::GetGameList_All();
  else if (SameName(text, QStringLiteral("Hard")))
    names = Globals::GetGameList_Difficulty(1);
  else if (SameName(text, QStringLiteral("Harder")))
    names = Globals::GetGameList_Difficulty(2);
  else if (SameName(text, QStringLiteral("Hardest")))
    names = Globals::GetGameList_Difficulty(3);
  else
    return;  // the separator
  SetGameList(names);
  mShowPopupIndex = index;
}

void GameFinderWindow::SetGameList(const QStringList& names) {
  GamesListBox->verticalScrollBar()->setValue(0);
  GamesListBox->clear();
  // With no names the list stays empty, while mSelectedGame and the pages keep the last game.
  if (names.isEmpty()) return;
  GamesListBox->addItems(names);

  auto position = [&names](const QString& name) {
    for (int i = 0; i < names.size(); ++i)
      if (SameName(names[i], name)) return i;
    return -1;
  };
  int index = 0;
  // Only the first source that applies is asked: the game last selected, then the one on the
  // table, then the stored current game. If its name is not in the new list, position gives -1 and
  // the first row is taken without trying the next source.
  if (!mSelectedGame.isEmpty()) {
    index = position(mSelectedGame);
  } else if (gTable && gTable->mCurrentGame) {
    index = position(gTable->mCurrentGame->mName);
  } else if (gPrefsDatabase) {
    const QVariant current = gPrefsDatabase->GetPref(QStringLiteral("CurrentGame"));
    if (current.isValid() && !current.isNull()) index = position(current.toString());
  }
  if (index < 0) index = 0;
  GamesListBox->SetSelected(index);
  // The pages are filled here directly and do not wait for the list to report a change.
  SetGameInfo(GamesListBox->item(index)->text());
  GamesListBox->scrollToItem(GamesListBox->item(index), QAbstractItemView::PositionAtTop);
}

// Shows a game by name, switching the filter to All if the current list lacks it. The name should
// not be a reference to mSelectedGame, which is assigned while the list is rebuilt; the callers
// here pass a local copy.
void GameFinderWindow::SelectGame(const QString& name) {
  if (name.isEmpty()) return;
  auto find = [this, &name] {
    int found = -1;
    for (int row = 0; row < GamesListBox->count(); ++row)
      if (SameName(GamesListBox->item(row)->text(), name)) found = row;
    return found;
  };
  int row = find();
  if (row < 0) {
    // Setting index 0 when it is already current sends no signal, so in that case the list is
    // refilled by a direct call.
    if (ShowPopupMenu->currentIndex() == 0)
      ShowPopupMenu_Change();
    else
      ShowPopupMenu->setCurrentIndex(0);
    row = find();
  }
  // The row can still be negative here when All does not hold the name either. No row is scrolled
  // to then, but the pages show the name that was asked for.
  GamesListBox->SetListIndex(row);
  // Refilling the list may have selected another game through SetGameList, so the details are set
  // for the wanted name afterwards.
  SetGameInfo(name);
  if (row >= 0) GamesListBox->scrollToItem(GamesListBox->item(row), QAbstractItemView::PositionAtTop);
}

void GameFinderWindow::GamesListBox_Change() {
  const int row = GamesListBox->ListIndex();
  // A change that leaves no row selected is ignored, so the pages keep the last game while the
  // list is being cleared.
  if (row >= 0) SetGameInfo(GamesListBox->item(row)->text());
}

// Play and a double click pass 0 as the deal number, and Play Winnable passes one of the stored
// deals. The game is checked before the play window is shown, so one that cannot be dealt gives a
// message and opens nothing.
void GameFinderWindow::StartGame(const QString& name, int dealNumber) {
  if (name.isEmpty()) return;
  // Listed games whose rules are not built in this version cannot be dealt yet.
  if (!IsGameRegistered(name)) {
    ShowMessage(this, name + QStringLiteral(" is not available yet."),
                QStringLiteral("This version of Decklane cannot deal this game. Please choose another one."));
    return;
  }
  Globals::ShowPlayWindow();
  // The table is tested only after the call above, which may be what brings it into being.
  if (gTable) gTable->NewGame(name, dealNumber);
}

void GameFinderWindow::PlayButton_Action() { StartGame(mSelectedGame, 0); }
void GameFinderWindow::GamesListBox_DoubleClick() { StartGame(mSelectedGame, 0); }

void GameFinderWindow::FavoritesCheckBox_Action() {
  if (!gPrefsDatabase) return;
  if (FavoritesCheckBox->isChecked())
    gPrefsDatabase->AddFavorite(mSelectedGame);
  else
    gPrefsDatabase->DeleteFavorite(mSelectedGame);
  // With another filter showing, the list does not depend on favourites and needs no refresh.
  if (!SameName(ShowPopupMenu->currentText(), kFavorites)) return;
  const QStringList favorites = gPrefsDatabase->GetFavorites();
  if (!favorites.isEmpty()) {
    // A game just removed is no longer in these names, so SetGameList falls back to the first row
    // and the pages move on to that game.
    SetGameList(favorites);
    return;
  }
  // The last favourite is gone. Leaving My Favorites for All changes the index, so the signal
  // fills the list before the message appears.
  ShowPopupMenu->setCurrentIndex(0);
  ShowMessage(this, QStringLiteral("You now have no favorites."),
              QStringLiteral("Add favorites by selecting Keep in My Favorites."));
}

// ---- Game details, Rules page and pages ---------------------------------------------------------

void GameFinderWindow::SetGameInfo(const QString& name) {
  // Stored first because SetStatistics and SetWinnableDeals, called at the end, take the game from
  // this field.
  mSelectedGame = name;
  GameDetailsClass details;
  details.SetCatalogueDetails(name);  // the statistics are read below

  GameNameStaticText->setText(name);
  DifficultyStaticText->setText(details.GetDifficultyAsString());
  DecksStaticText->setText(QString::number(details.mNumDecks));

  Globals::SetStyledText(details.mRules, RulesEditField->document(),
                         FittedLayout::ScaledText(Globals::kTextSize));
  // New rules open at the top even if the last game's text had been scrolled down.
  RulesEditField->moveCursor(QTextCursor::Start);
  RulesEditField->verticalScrollBar()->setValue(0);

  // Clearing, filling and selecting each can send currentIndexChanged. Without this flag the
  // handler would call SelectGame, which comes back to this method while the popup is half built.
  mBuildingSimilarGamesPopup = true;
  SimilarGamesPopupMenu->clear();
  if (details.mSimilarGames.isEmpty()) {
    SimilarGamesPopupMenu->setEnabled(false);
  } else {
    SimilarGamesPopupMenu->setEnabled(true);
    SimilarGamesPopupMenu->addItems(details.mSimilarGames);
    // The popup shows the game itself when its group lists it; otherwise the first entry stays
    // current.
    int selected = 0;
    for (int i = 0; i < details.mSimilarGames.size(); ++i)
      if (SameName(details.mSimilarGames[i], name)) selected = i;
    SimilarGamesPopupMenu->setCurrentIndex(selected);
  }
  mBuildingSimilarGamesPopup = false;

  FavoritesCheckBox->SetValue(gPrefsDatabase && gPrefsDatabase->IsFavorite(name));
  SetStatistics();
  SetWinnableDeals();
}

void GameFinderWindow::SimilarGamesPopupMenu_Change() {
  if (mBuildingSimilarGamesPopup) return;
  // A local copy is needed because SelectGame ends in SetGameInfo, which clears the popup the text
  // comes from.
  const QString name = SimilarGamesPopupMenu->currentText();
  SelectGame(name);
}

void GameFinderWindow::SetTab(int index) {
  // An index without a page is ignored, so callers outside this class need not know how many there
  // are.
  if (index >= 0 && index < GameFinderTabPanel->count()) GameFinderTabPanel->setCurrentIndex(index);
}

void GameFinderWindow::ShowHelpTopic(const QString& topic) {
  Globals::ShowHelpWindow();
  if (gHelpWindow) gHelpWindow->SetSelection(0, topic);
}

void GameFinderWindow::RulesHelpButton_Action() { ShowHelpTopic(QStringLiteral("Rules")); }
void GameFinderWindow::StatisticsHelpButton_Action() { ShowHelpTopic(QStringLiteral("Statistics")); }
void GameFinderWindow::WinnableDealsHelpButton_Action() { ShowHelpTopic(QStringLiteral("Winnable Deals")); }

// ---- Statistics page -----------------------------------------------------------------------------

QString GameFinderWindow::PercentText(int wins, int total) {
  if (total < 1) return QStringLiteral("0%");
  QString number = QString::number(double(wins) / double(total) * 100.0, 'f', 2);
  // "#.00%": no digit before the point for less than one percent.
  if (number.startsWith(QLatin1String("0."))) number.remove(0, 1);
  return number + QLatin1Char('%');
}

// Minutes are not broken down into hours and seconds are not padded: 125 gives "2m 5s" and 3725
// gives "62m 5s".
QString GameFinderWindow::MinutesSecondsText(int seconds) {
  return QString::number(seconds / 60) + QStringLiteral("m ") + QString::number(seconds % 60) + QStringLiteral("s");
}

// Direction 2 means a run of wins and any other value a run of losses, so (1, 2) reads "1 win" and
// (3, 1) reads "3 losses". A streak of zero is shown without a word.
QString GameFinderWindow::StreakText(int streak, int direction) {
  if (streak == 0) return QStringLiteral("0");
  const QString n = QString::number(streak);
  if (direction == 2) return n + (streak == 1 ? QStringLiteral(" win") : QStringLiteral(" wins"));
  return n + (streak == 1 ? QStringLiteral(" loss") : QStringLiteral(" losses"));
}

QString GameFinderWindow::GroupedNumber(int value) {
  // Widened before abs, because the smallest int has no positive counterpart in its own type.
  QString digits = QString::number(std::abs(qint64(value)));
  // Works from the right, so a comma already inserted does not shift the places still to come:
  // "1234567" becomes "1234,567" at 4 and "1,234,567" at 1. Three digits or fewer start at 0 or
  // below and get none.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

void GameFinderWindow::AddStatToListBox(const QString& label, const QString& value, bool heading) {
  // mStatRow is the next row to write. SetStatistics sets it to 0 before a listing, and blank rows
  // and headings count as well.
  const int row = mStatRow++;
  QFont font = StatisticsListBox->font();
  font.setBold(heading);
  // The rows of the last listing are written over in place: every game counted as lost
  // lists its figures again, mostly unchanged, and new rows would be laid out anew.
  if (row < StatisticsListBox->rowCount()) {
    QTableWidgetItem* name = StatisticsListBox->item(row, 0);
    QTableWidgetItem* figure = StatisticsListBox->item(row, 1);
    if (name && figure) {
      name->setText(label);
      // Set for plain rows too, so that a row which held a heading before loses its bold type.
      name->setFont(font);
      figure->setText(value);
      return;
    }
  } else {
    StatisticsListBox->insertRow(row);
  }
  auto* name = new QTableWidgetItem(label);
  if (heading) name->setFont(font);
  // The table takes ownership of both items and deletes what was in the cells, so a row with only
  // one of them is also put right here.
  StatisticsListBox->setItem(row, 0, name);
  StatisticsListBox->setItem(row, 1, new QTableWidgetItem(value));
}

void GameFinderWindow::AddHeaderToListBox(const QString& heading) {
  // A blank row parts each heading from the figures above it; the first heading has none above.
  if (mStatRow > 0) AddStatToListBox(QString(), QString());
  AddStatToListBox(heading, QString(), true);
}

void GameFinderWindow::SetStatistics() {
  // Without a database a default record is listed, so the page keeps its rows.
  const StatClass s = gPrefsDatabase ? gPrefsDatabase->GetStats(mSelectedGame) : StatClass();
  mStatRow = 0;
  auto n = [](int value) { return QString::number(value); };
  // No average exists before the first game (or win): it reads as none spent.
  const int averageGame = s.mTotal > 0 ? s.mTotalGameTime / s.mTotal : 0;
  const int averageWin = s.mWins > 0 ? s.mTotalWinTime / s.mWins : 0;

  AddHeaderToListBox(QStringLiteral("Plays"));
  AddStatToListBox(QStringLiteral("Games Played"), n(s.mTotal));
  AddStatToListBox(QStringLiteral("Games Won"), n(s.mWins));
  AddStatToListBox(QStringLiteral("Games Lost"), n(s.mTotal - s.mWins));
  AddStatToListBox(QStringLiteral("Percent Won"), PercentText(s.mWins, s.mTotal));
  AddStatToListBox(QStringLiteral("Wins without Undo"), n(s.mTotalWithoutUndo));
  AddStatToListBox(QStringLiteral("Winnable Deals Won"), n(s.mWinnableGamesWins));
  AddHeaderToListBox(QStringLiteral("Times"));
  AddStatToListBox(QStringLiteral("Total Time Played"), Globals::ConvertSecondsToTimeString(s.mTotalGameTime));
  AddStatToListBox(QStringLiteral("Average Game Time"), MinutesSecondsText(averageGame));
  AddStatToListBox(QStringLiteral("Average Win Time"), MinutesSecondsText(averageWin));
  AddStatToListBox(QStringLiteral("Shortest Win Time"), MinutesSecondsText(s.mShortestWinTime));
  AddStatToListBox(QStringLiteral("Longest Win Time"), MinutesSecondsText(s.mLongestWinTime));
  AddHeaderToListBox(QStringLiteral("Moves"));
  AddStatToListBox(QStringLiteral("Fewest Winning Moves"), n(s.mFewestWinMoves));
  AddStatToListBox(QStringLiteral("Most Winning Moves"), n(s.mMostWinMoves));
  AddHeaderToListBox(QStringLiteral("Streaks"));
  AddStatToListBox(QStringLiteral("Current Streak"), StreakText(s.mCurrentStreak, s.mCurrentStreakDirection));
  AddStatToListBox(QStringLiteral("Longest Win Streak"), n(s.mLongestWinStreak));
  AddStatToListBox(QStringLiteral("Longest Loss Streak"), n(s.mLongestLossStreak));
  AddHeaderToListBox(QStringLiteral("Scores"));
  AddStatToListBox(QStringLiteral("Highest Score"), n(s.mHighestScore));
  AddStatToListBox(QStringLiteral("Lowest Score"), n(s.mLowestScore));
  // Cuts off rows left from a longer listing. As it stands a listing has 27 rows: 18 figures, 5
  // headings and 4 blank ones.
  StatisticsListBox->setRowCount(mStatRow);
}

void GameFinderWindow::StatisticsResetButton_Action() {
  if (mSelectedGame.isEmpty() || !gPrefsDatabase) return;
  MessageDialog d;
  d.icon = MessageDialog::Icon::Caution;
  d.message = QStringLiteral("Reset the statistics of ") + mSelectedGame + QStringLiteral("?");
  d.explanation =
      QStringLiteral("Every count, time, streak and score of this game goes back to zero. This cannot be undone.");
  d.actionCaption = QStringLiteral("Reset");
  d.cancelVisible = true;
  // Any answer but Reset leaves the record as it is.
  if (d.ShowModalWithin(this) != MessageDialog::Button::Action) return;
  // The game in play writes its whole record back when it is next counted: clear that
  // record too, not only the stored row.
  if (gTable && gTable->mCurrentGame && SameName(gTable->mCurrentGame->mName, mSelectedGame))
    gTable->mCurrentGame->ClearStats();
  else
    gPrefsDatabase->ClearStats(mSelectedGame);
  SetStatistics();
}

// ---- Winnable Deals page --------------------------------------------------------------------------

void GameFinderWindow::SetWinnableDeals() {
  const int total = gPrefsDatabase ? gPrefsDatabase->GetWinnableGameTotalCount(mSelectedGame) : 0;
  const int unwon = gPrefsDatabase ? gPrefsDatabase->GetWinnableGameUnwonCount(mSelectedGame) : 0;
  const int won = total - unwon;
  const int unsynced = gPrefsDatabase ? gPrefsDatabase->GetUnsyncedWinnableGameCount(mSelectedGame) : 0;
  const QString& name = mSelectedGame;
  auto bold = [](int value) { return QStringLiteral("<b>") + GroupedNumber(value) + QStringLiteral("</b>"); };

  QStringList paragraphs;
  paragraphs << QStringLiteral("<b>Decklane Community Project: Winnable Deals</b>");
  if (total == 0) {
    paragraphs << QStringLiteral("No winnable deals of ") + name +
                      QStringLiteral(" have been identified by players yet.");
  } else {
    if (total == 1)
      paragraphs << QStringLiteral("<b>1</b> winnable deal of ") + name +
                        QStringLiteral(" has been identified by players.");
    else
      paragraphs << bold(total) + QStringLiteral(" winnable deals of ") + name +
                        QStringLiteral(" have been identified by players.");
    if (won == 0)
      paragraphs << (total == 1 ? QStringLiteral("You have not played it.")
                                : QStringLiteral("You have not played any of them."));
    else if (won == total)
      paragraphs << (won == 1 ? QStringLiteral("You have played it.") : QStringLiteral("You have played all of them."));
    else
      paragraphs << QStringLiteral("You have played ") + bold(won) + QStringLiteral(" of them.");
    // Said only for a mixture. When none or all of the deals are won, the sentence before it
    // already tells what is left.
    if (unwon > 0 && unwon < total)
      paragraphs << (unwon == 1 ? QStringLiteral("<b>1</b> is available for play.")
                                : bold(unwon) + QStringLiteral(" are available for play."));
  }
  // Outside the branch above, so waiting wins are mentioned even when no winnable deal of the game
  // is known.
  if (unsynced == 1)
    paragraphs << QStringLiteral("You have <b>1</b> win that has not been uploaded to the server.");
  else if (unsynced > 1)
    paragraphs << QStringLiteral("You have ") + bold(unsynced) +
                      QStringLiteral(" wins that have not been uploaded to the server.");

  Globals::SetStyledText(paragraphs.join(QStringLiteral("\n\n")), WinnableDealsEditField->document(),
                         FittedLayout::ScaledText(Globals::kTextSize));
  // No database and no deals left both give 0, which switches the button off.
  PlayWinnableButton->setEnabled(unwon != 0);
}

void GameFinderWindow::PlayWinnableButton_Action() {
  if (!gPrefsDatabase) return;
  const QList<qint32> deals = gPrefsDatabase->GetWinnableGames(mSelectedGame);
  // The empty case must leave here, because the range below would run from 0 to -1.
  if (deals.isEmpty()) return;
  Random* random = gRandom;
  Random fallback;
  // Without the shared generator a local one picks the deal.
  if (!random) random = &fallback;
  // Both ends of the range are meant as valid positions, hence size - 1: five deals give an index
  // from 0 to 4.
  const int index = int(random->InRange(0, deals.size() - 1));
  StartGame(mSelectedGame, deals[index]);
}

void GameFinderWindow::SyncButton_Action() {
  // The callback may run after the finder has been closed and deleted. The QPointer turns null
  // then, where a captured this would be left dangling.
  QPointer<GameFinderWindow> self(this);
  // The full game list is passed whatever filter is showing. Afterwards only the Winnable Deals
  // page is written again, for the game selected at that moment.
  SyncWindow::Open(this, Globals::GetGameList_All(), [self] {
    if (self) self->SetWinnableDeals();
  });
}

// Start-up, Window > Game Finder, the play window and the table after a win open the
// finder through this opener.
static const bool kGameFinderOpenerRegistered = Globals::RegisterGameFinderOpener([](int tab) {
  if (!gGameFinderWindow) {
    auto* window = new GameFinderWindow();
    // Set once the constructor has returned, so code that runs during construction still finds no
    // open finder here. The pointer does not own the window, which deletes itself on closing.
    gGameFinderWindow = window;
  } else {
    Globals::ShowWindow(dynamic_cast<QWidget*>(gGameFinderWindow));
  }
  // A negative tab means no wish, and the window stays on the page it has or has just restored.
  if (tab >= 0 && gGameFinderWindow) gGameFinderWindow->SetTab(tab);
});
