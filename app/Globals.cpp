/*
 * Turns play times and tagged text into what the player sees, lists the games, and opens the
 * program's windows and web pages. Most window commands look up a function registered for their
 * kind and do nothing when there is none, so callers ask HasOpener before offering them. The play
 * window is made here directly and tracked by two pointers that must both be set for it to count.
 * Web pages are built on a site address read from the preferences on each call, with a built-in
 * default when that is absent or unacceptable.
 */
#include "app/Globals.h"

#include <QDesktopServices>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <map>

#include "app/GameNames.h"
#include "catalogue/GameCatalogue.h"
#include "engine/GameClass.h"
#include "engine/GameFactory.h"
#include "engine/GameFinderInterface.h"
#include "engine/PlayWindowInterface.h"
#include "platform/Nil.h"
#include "storage/PrefsDatabase.h"
#include "windows/PlayWindow.h"
#include "resources/ResourcePictures.h"

// App::Event_Close only sets these two pointers to null; it deletes nothing through them.
HelpWindow* gHelpWindow = nullptr;
PrefsWindow* gPrefsWindow = nullptr;

namespace Globals {

const char* const kProgramVersion = DECKLANE_VERSION;

// ---- Texts ----------------------------------------------------------------------------

QString ConvertSecondsToTimeString(int seconds) {
  // Negative times count as zero. Each unit is the remainder after the larger ones: 90061 seconds
  // give 1501 minutes, then 25 hours, and end as "1d 1h 1m 1s".
  if (seconds < 0) seconds = 0;
  const int totalMinutes = seconds / 60;
  const int secondsPart = seconds - totalMinutes * 60;
  const int totalHours = totalMinutes / 60;
  const int minutesPart = totalMinutes - totalHours * 60;
  const int days = totalHours / 24;
  const int hoursPart = totalHours - days * 24;
  QString result;
  if (days > 0) result += QString::number(days) + QStringLiteral("d ");
  // Zero hours are still written once there are days, so 86400 reads "1d 0h 0m 0s", while 59 reads
  // "0m 59s".
  if (hoursPart > 0 || days > 0) result += QString::number(hoursPart) + QStringLiteral("h ");
  result += QString::number(minutesPart) + QStringLiteral("m ");
  result += QString::number(secondsPart) + QStringLiteral("s");
  return result;
}

QString ParseStyledText(const QString& text, std::vector<StyledRun>* runs) {
  static const QString kOpen = QStringLiteral("<b>");
  static const QString kClose = QStringLiteral("</b>");
  QString t = text;
  std::vector<StyledRun> found;
  for (;;) {
    const int p = int(t.indexOf(kOpen, 0, Qt::CaseInsensitive));
    if (p < 0) break;
    const int q = int(t.indexOf(kClose, 0, Qt::CaseInsensitive));
    // Counted from 1, a missing closing tag is position 0: the run's length goes
    // negative, and such a run makes nothing bold.
    const int q1 = q < 0 ? 0 : q + 1;
    // The position q still counts the three characters of the opening tag, hence the 3 taken off.
    // For "a<b>bc</b>d", p is 1 and q is 6, so the length is 7 - 2 - 3 = 2, the "bc".
    found.push_back(StyledRun{p, q1 - (p + 1) - 3});
    // Both tags go before the next search, so the start of a later pair is already a position in
    // the text without tags.
    t.remove(p, kOpen.size());
    const int c = int(t.indexOf(kClose, 0, Qt::CaseInsensitive));
    if (c >= 0) t.remove(c, kClose.size());
  }
  if (runs) {
    runs->clear();
    const int len = int(t.size());
    for (const StyledRun& r : found) {
      const int start = std::clamp(r.start, 0, len);
      // Brings each run inside the final text. For "x<b>y" the length found is -5, which becomes
      // an empty run at 1.
      const int end = std::clamp(r.start + std::max(0, r.length), start, len);
      runs->push_back(StyledRun{start, end - start});
    }
  }
  return t;
}

void SetStyledText(const QString& text, QTextDocument* styledText, int size) {
  if (!styledText) return;
  std::vector<StyledRun> runs;
  const QString plain = ParseStyledText(text, &runs);
  styledText->setPlainText(plain);
  QTextCursor cursor(styledText);
  cursor.select(QTextCursor::Document);
  QTextCharFormat sized;
  sized.setProperty(QTextFormat::FontPixelSize, size);
  sized.setFontWeight(QFont::Normal);
  // The whole text gets its size and normal weight first; merged after the bold runs, this format
  // would undo them.
  cursor.mergeCharFormat(sized);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  for (const StyledRun& r : runs) {
    if (r.length <= 0) continue;
    cursor.setPosition(r.start);
    cursor.setPosition(r.start + r.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(bold);
  }
}

// ---- Games ----------------------------------------------------------------------------

std::unique_ptr<GameClass> CreateGameObjectFromName(const QString& name) {
  // The leading :: is needed: without it this function would call itself without end.
  return ::CreateGameObjectFromName(name);
}

QStringList GetGameList_All() {
  QStringList names;
  names.reserve(kNumGames);
  for (const char* n : kAllGameNames) names << QString::fromUtf8(n);
  return names;
}

QStringList GetGameList_Difficulty(int difficulty) {
  // The difficulty comes straight from the catalogue table: same result, no database.
  QStringList names;
  for (const QString& name : GetGameList_All()) {
    // A game without a catalogue entry is left out; the others keep the order of the full list.
    const CatalogueEntry* entry = GameCatalogue::Find(name);
    if (entry && entry->mDifficulty == difficulty) names << name;
  }
  return names;
}

QStringList GetGameList_Favorites() {
  return gPrefsDatabase ? gPrefsDatabase->GetFavorites() : QStringList{};
}

void PreloadPictures() {
  // A missing file is retried when its picture is first needed; nothing to report here.
  try {
    ResourcePicture::PreloadAll();
  } catch (const NilObjectException&) {
  }
}

// ---- Windows --------------------------------------------------------------------------

namespace {
PlayWindow* gThePlayWindow = nullptr;

// Built at its first use, so an opener can be registered even while other files' static objects
// are still being set up.
std::map<Opener, std::function<void()>>& Openers() {
  static std::map<Opener, std::function<void()>> openers;
  return openers;
}
// The finder's opener takes a tab number and so does not fit the map; this flag records whether
// one was given.
bool gHaveFinderOpener = false;

void Open(Opener kind) {
  auto it = Openers().find(kind);
  if (it != Openers().end() && it->second) it->second();
}
}  // namespace

void RestoreWindow(QWidget* window) {
  // Only the minimised flag goes: a maximised window comes back maximised.
  if (window && window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void ShowWindow(QWidget* window) {
  // RaiseWindows may pass null when no window is in front.
  if (!window) return;
  RestoreWindow(window);
  window->show();
  window->raise();
  // Asking the window manager again for the window that has the keyboard waits for the
  // X server at every new deal.
  if (!window->isActiveWindow()) window->activateWindow();
}

void ShowPlayWindow() {
  // A closed window may still be on its way out (deleted later): it no longer counts.
  if (!ThePlayWindow()) {
    auto* window = new PlayWindow();
    QObject::connect(window, &QObject::destroyed, [window] {
      // A new play window may have taken the place of the old one before that is destroyed; the
      // comparison keeps the late signal from clearing the new pointer. The captured pointer is
      // only compared, never followed.
      if (gThePlayWindow == window) gThePlayWindow = nullptr;
    });
    gThePlayWindow = window;
    gPlayWindow = window;  // set once the window and its table have opened
  } else {
    gThePlayWindow->ShowWindow();
  }
}

// Clearing gPlayWindow is enough to make the window count as gone, even while its object still
// exists.
PlayWindow* ThePlayWindow() { return gPlayWindow ? gThePlayWindow : nullptr; }

void ShowGameFinderWindow(int tab) { ::ShowGameFinderWindow(tab); }
void ShowHelpWindow() { Open(Opener::Help); }
void ShowPrefsWindow() { Open(Opener::Prefs); }
void ShowQuickStartWindow() { Open(Opener::QuickStart); }
void ShowAboutWindow() { Open(Opener::About); }
void ShowLicenseWindow() { Open(Opener::License); }

bool RegisterOpener(Opener kind, std::function<void()> open) {
  // A later registration replaces the earlier one, and an empty function counts as no opener.
  Openers()[kind] = std::move(open);
  return true;
}

bool RegisterGameFinderOpener(std::function<void(int)> open) {
  // Read before the move below, after which the function's content is unspecified.
  gHaveFinderOpener = bool(open);
  SetGameFinderOpener(std::move(open));
  return true;
}

bool HasOpener(Opener kind) {
  if (kind == Opener::GameFinder) return gHaveFinderOpener;
  auto it = Openers().find(kind);
  return it != Openers().end() && bool(it->second);
}

// ---- Web site -------------------------------------------------------------------------

namespace {
const QString kDefaultSite = QStringLiteral("http://decklane.example");
std::function<void(const QUrl&)>& UrlOpener() {
  static std::function<void(const QUrl&)> opener;
  return opener;
}

// Only a plain http address of a host, with an optional port, is accepted.
bool IsValidSite(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty() &&
         url.userInfo().isEmpty() && (url.path().isEmpty() || url.path() == QLatin1String("/")) &&
         !url.hasQuery() && !url.hasFragment() && !address.contains(QLatin1Char('\r')) &&
         !address.contains(QLatin1Char('\n'));
}
}  // namespace

QString WebSiteAddress() {
  // One host serves the pages and the winnable-deal exchange: the same setting.
  if (gPrefsDatabase) {
    const QVariant stored = gPrefsDatabase->GetPref(QStringLiteral("SyncServerAddress"));
    if (stored.isValid() && !stored.isNull()) {
      QString address = stored.toString().trimmed();
      // The paths appended later begin with a slash, so the one at the end is dropped here.
      if (address.endsWith(QLatin1Char('/'))) address.chop(1);
      // A stored address that fails the check is passed over silently in favour of the default.
      if (IsValidSite(address)) return address;
    }
  }
  return kDefaultSite;
}

QString WebSiteDomain() { return QUrl(WebSiteAddress()).host(); }

void OpenWebPage(const QString& pathAndQuery) {
  // The two parts are joined as they stand, so the argument must start with a slash and be escaped
  // already.
  const QUrl url(WebSiteAddress() + pathAndQuery);
  if (UrlOpener()) {
    UrlOpener()(url);
    return;
  }
  QDesktopServices::openUrl(url);
}

// Passing an empty function hands pages back to the desktop's browser.
void SetUrlOpenerForTesting(std::function<void(const QUrl&)> opener) { UrlOpener() = std::move(opener); }

}  // namespace Globals
