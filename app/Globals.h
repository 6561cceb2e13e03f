#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
class QUrl;
class QWidget;
class GameClass;
class HelpWindow;
class PrefsWindow;
class PlayWindow;

// The one help window and the one preferences window, or null. Set by the openers below,
// cleared by the windows themselves when they close.
extern HelpWindow* gHelpWindow;
extern PrefsWindow* gPrefsWindow;

namespace Globals {

// ---- Texts -------------------------------------------------------------------------

// "1d 2h 3m 4s": days only when there are some, hours when there are hours or days.
QString ConvertSecondsToTimeString(int seconds);

// One bold run of a marked-up text, in characters of the text without tags.
struct StyledRun {
  int start = 0;
  int length = 0;
};
// Strips the "<b>"/"</b>" tags (any case) pair by pair and reports where each bold run
// lands in the stripped text. Runs are clamped to the text.
QString ParseStyledText(const QString& text, std::vector<StyledRun>* runs);
// The windows' text size ("size 12" of their layouts, and of every styled text), in
// pixels at the default desktop font; a larger desktop font scales it, and the layouts
// with it (FittedLayout::ScaledText). The layouts were drawn for a narrower face than
// ours: at 11 pixels ours takes the room they give, every game name whole in the
// finder's list and every topic in the help window's lists.
inline constexpr int kTextSize = 11;
// Fills a text area's document: the stripped text, all of it in the given size (pixels),
// the marked runs bold. Replaces whatever the document held, styles included.
void SetStyledText(const QString& text, QTextDocument* styledText, int size);

// ---- Games ---------------------------------------------------------------------------

// A new game of the display name (case-insensitive), constructed on the current table;
// null for a name that is not a game (or whose class is not built in).
std::unique_ptr<GameClass> CreateGameObjectFromName(const QString& name);
// All display names in their fixed order; each call gives a new list.
QStringList GetGameList_All();
// The names of one difficulty (1 Hard, 2 Harder, 3 Hardest), in the order above.
QStringList GetGameList_Difficulty(int difficulty);
// The player's favourites as stored.
QStringList GetGameList_Favorites();

// Loads every card face, placeholder, full-stack marker and card back once, so dealing
// and resizing never wait for a file.
void PreloadPictures();

// ---- Windows -------------------------------------------------------------------------

// The windows that exist at most once. Each opener creates its window when there is
// none and otherwise shows it and brings it to the front.
void ShowPlayWindow();
PlayWindow* ThePlayWindow();  // the concrete play window behind gPlayWindow, or null
void ShowGameFinderWindow(int tab);  // tab 0 Rules, 1 Statistics, 2 Winnable Deals; <0 keeps it
void ShowHelpWindow();
void ShowPrefsWindow();
void ShowQuickStartWindow();
void ShowAboutWindow();
void ShowLicenseWindow();

// Windows built in other folders plug their opener in here, from their own source file:
//
//   static const bool registered = Globals::RegisterOpener(Globals::Opener::Help, [] {
//     Globals::CreateOrShow(gHelpWindow);
//   });
//
// The game finder's opener receives the tab. The executable links the windows library
// whole, so such registrations are never dropped by the linker. Menu items whose window
// has no opener are shown disabled.
enum class Opener { GameFinder, Help, Prefs, QuickStart, About, License };
bool RegisterOpener(Opener kind, std::function<void()> open);
bool RegisterGameFinderOpener(std::function<void(int tab)> open);
bool HasOpener(Opener kind);

// The one way a window is brought forward: back from minimised, shown, raised and
// activated. Every opener and every Window menu item goes through it.
void ShowWindow(QWidget* window);
// Brings a minimised window back without raising it (Bring All to Front).
void RestoreWindow(QWidget* window);
// The usual body of an opener: a new W() when the global is null, else shows it.
template <class W>
void CreateOrShow(W*& global) {
  if (!global) {
    W* window = new W();
    global = window;  // stored once the constructor has returned
  } else {
    ShowWindow(global);
  }
}

// The program's version, as the update check and the About window give it (the build's
// project version).
extern const char* const kProgramVersion;

// ---- Web site -------------------------------------------------------------------------

// The site's base address ("http://host[:port]"), a setting with a default.
QString WebSiteAddress();
// The host part shown in the Visit menu item.
QString WebSiteDomain();
// Opens a path of the site ("/contact/") in the user's browser.
void OpenWebPage(const QString& pathAndQuery);
// Tests see the address instead of a browser opening.
void SetUrlOpenerForTesting(std::function<void(const QUrl&)> opener);

}  // namespace Globals
