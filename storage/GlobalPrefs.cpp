/*
 * Copies the global settings between the fields of GlobalPrefsClass and the preference rows of
 * gPrefsDatabase, one row per setting. Loading passes each stored value through a conversion that
 * may turn it down; saving and the setters hand the field's value to SetPref. A setting's key is
 * spelled out in LoadPrefs, SavePrefs and its setter, and the three must agree. LoadPrefs has to
 * run before the object goes, or the destructor puts the defaults over what was stored.
 */
#include "storage/GlobalPrefs.h"

#include "storage/PrefsDatabase.h"

namespace {
// Asked anew at each use, as the database may be missing or closed: a setter then changes its
// field alone.
PrefsDatabaseClass* Database() {
  return gPrefsDatabase && gPrefsDatabase->IsOpen() ? gPrefsDatabase.get() : nullptr;
}

void Write(const char* key, const QVariant& value) {
  if (PrefsDatabaseClass* db = Database()) db->SetPref(QLatin1String(key), value);
}

// A stored whole number inside [low, high], or nothing.
std::optional<qint32> InRange(const QVariant& v, qint32 low, qint32 high) {
  // PrefToInt also takes booleans and numeric text: with a range of 0 to 3, the text " 2 " gives
  // 2, while 7 gives nothing.
  auto n = PrefToInt(v);
  if (n && *n >= low && *n <= high) return n;
  return std::nullopt;
}
}  // namespace

GlobalPrefsClass::~GlobalPrefsClass() { SavePrefs(); }

void GlobalPrefsClass::LoadPrefs() {
  PrefsDatabaseClass* db = Database();
  if (!db) return;
  // A key without a row gives an invalid QVariant, which every conversion below refuses.
  auto get = [db](const char* key) { return db->GetPref(QLatin1String(key)); };
  // A value that cannot be one of the setting's own keeps what the field has.
  if (auto c = PrefToColor(get("BackgroundColor"))) mBackgroundColor = *c;
  if (auto n = InRange(get("CardBack"), 0, 3)) mCardBack = *n;
  if (auto n = InRange(get("SaveGames"), 0, 2)) mSaveGames = *n;
  // The field itself is the fallback: a stored 5 reads as true, the text "yes" leaves the field
  // alone.
  mAlwaysAutoPlay = PrefToBool(get("AlwaysAutoPlay"), mAlwaysAutoPlay);
  mShowScore = PrefToBool(get("ShowScore"), mShowScore);
  mShowScoreCumulative = PrefToBool(get("ShowScoreCumulative"), mShowScoreCumulative);
  mShowTimer = PrefToBool(get("ShowTimer"), mShowTimer);
  mShowMoves = PrefToBool(get("ShowMoves"), mShowMoves);
  mShowGameLoadedMessage = PrefToBool(get("ShowGameLoadedMessage"), mShowGameLoadedMessage);
  mConfirmNewGame = PrefToBool(get("ConfirmNewGame"), mConfirmNewGame);
  mUseClickLock = PrefToBool(get("UseClickLock"), mUseClickLock);
}

// SetPref leaves a row that already holds the value untouched, its Timestamp included.
void GlobalPrefsClass::SavePrefs() {
  if (!Database()) return;
  Write("BackgroundColor", QVariant::fromValue(mBackgroundColor));
  Write("CardBack", mCardBack);
  Write("SaveGames", mSaveGames);
  Write("AlwaysAutoPlay", mAlwaysAutoPlay);
  Write("ShowScore", mShowScore);
  Write("ShowScoreCumulative", mShowScoreCumulative);
  Write("ShowTimer", mShowTimer);
  Write("ShowMoves", mShowMoves);
  Write("ShowGameLoadedMessage", mShowGameLoadedMessage);
  Write("ConfirmNewGame", mConfirmNewGame);
  Write("UseClickLock", mUseClickLock);
}

void GlobalPrefsClass::SetBackgroundColor(const QColor& color) {
  mBackgroundColor = color;
  Write("BackgroundColor", QVariant::fromValue(color));
}
// The range is the caller's to keep: a 4 would be stored, then refused by the next LoadPrefs.
void GlobalPrefsClass::SetCardBack(qint32 cardBack) {
  mCardBack = cardBack;
  Write("CardBack", cardBack);
}
void GlobalPrefsClass::SetSaveGames(qint32 saveGames) {
  mSaveGames = saveGames;
  Write("SaveGames", saveGames);
}
void GlobalPrefsClass::SetAlwaysAutoPlay(bool value) {
  mAlwaysAutoPlay = value;
  Write("AlwaysAutoPlay", value);
}
void GlobalPrefsClass::SetShowScore(bool value) {
  mShowScore = value;
  Write("ShowScore", value);
}
void GlobalPrefsClass::SetShowScoreCumulative(bool value) {
  mShowScoreCumulative = value;
  Write("ShowScoreCumulative", value);
}
void GlobalPrefsClass::SetShowTimer(bool value) {
  mShowTimer = value;
  Write("ShowTimer", value);
}
void GlobalPrefsClass::SetShowMoves(bool value) {
  mShowMoves = value;
  Write("ShowMoves", value);
}
void GlobalPrefsClass::SetShowGameLoadedMessage(bool value) {
  mShowGameLoadedMessage = value;
  Write("ShowGameLoadedMessage", value);
}
void GlobalPrefsClass::SetConfirmNewGame(bool value) {
  mConfirmNewGame = value;
  Write("ConfirmNewGame", value);
}
void GlobalPrefsClass::SetUseClickLock(bool value) {
  mUseClickLock = value;
  Write("UseClickLock", value);
}
