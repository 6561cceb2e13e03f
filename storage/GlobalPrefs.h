#pragma once
#include <QColor>
#include <memory>

// The eleven global settings, held in memory for the hot paths (getters never touch the
// database). Setters write through to gPrefsDatabase at once; the destructor writes all
// eleven once more, so gPrefs must be released while gPrefsDatabase is still open.
class GlobalPrefsClass {
 public:
  static inline const QColor kDefaultBackgroundColor = QColor(0x26, 0x40, 0x0D);

  GlobalPrefsClass() = default;  // defaults only; reads nothing
  ~GlobalPrefsClass();           // SavePrefs
  GlobalPrefsClass(const GlobalPrefsClass&) = delete;
  GlobalPrefsClass& operator=(const GlobalPrefsClass&) = delete;

  // Replaces defaults by stored values; a key never written, or a stored value that is
  // not a valid one for its setting, keeps the default. Does nothing without a database.
  void LoadPrefs();
  // Writes all eleven settings (nothing without an open database).
  void SavePrefs();

  QColor GetBackgroundColor() const { return mBackgroundColor; }
  qint32 GetCardBack() const { return mCardBack; }  // 0 red, 1 black, 2 green, 3 blue
  qint32 GetSaveGames() const { return mSaveGames; }  // 0 Always, 1 Never, 2 Ask me
  bool GetAlwaysAutoPlay() const { return mAlwaysAutoPlay; }
  bool GetShowScore() const { return mShowScore; }
  bool GetShowScoreCumulative() const { return mShowScoreCumulative; }
  bool GetShowTimer() const { return mShowTimer; }
  bool GetShowMoves() const { return mShowMoves; }
  bool GetShowGameLoadedMessage() const { return mShowGameLoadedMessage; }
  bool GetConfirmNewGame() const { return mConfirmNewGame; }
  bool GetUseClickLock() const { return mUseClickLock; }

  void SetBackgroundColor(const QColor& color);
  void SetCardBack(qint32 cardBack);
  void SetSaveGames(qint32 saveGames);
  void SetAlwaysAutoPlay(bool value);
  void SetShowScore(bool value);
  void SetShowScoreCumulative(bool value);
  void SetShowTimer(bool value);
  void SetShowMoves(bool value);
  void SetShowGameLoadedMessage(bool value);
  void SetConfirmNewGame(bool value);
  void SetUseClickLock(bool value);

 private:
  qint32 mCardBack = 0;
  QColor mBackgroundColor = kDefaultBackgroundColor;
  qint32 mSaveGames = 2;
  bool mAlwaysAutoPlay = false;
  bool mShowTimer = true;
  bool mShowScore = true;
  bool mShowGameLoadedMessage = true;
  bool mUseClickLock = false;
  bool mConfirmNewGame = true;
  bool mShowScoreCumulative = true;
  bool mShowMoves = true;
};

// The global settings, created at start-up (defaults), loaded right after gPrefsDatabase
// is created, and released first at quit.
extern std::unique_ptr<GlobalPrefsClass> gPrefs;
