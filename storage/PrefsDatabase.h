#pragma once
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "storage/FileListener.h"
#include "storage/PrefsFile.h"
#include "storage/PrefsSchema.h"
#include "storage/SqlDatabase.h"
#include "storage/Stat.h"

// The preferences file: every setting, statistics record, favourite, recent game, card
// size, saved game and winnable deal the program keeps between runs. One object per run,
// held in gPrefsDatabase. The program works on its own copy of the file in memory, made
// when it opens: every read goes to the copy, and every change is made on it at once and
// carried to the file by one writer of its own thread, in the order the program made the
// changes, so that the player never waits for the disk or for another program's lock.
// A database failure during an operation is shown once, as "Database Error <code>:
// <message>", and the operation returns what it has.
//
// A file that cannot take changes for a while (another program holds its lock, the disk
// is full, the file or its folder cannot be written) keeps them waiting, every one, until
// it takes them; the listener is told when they have waited a few seconds, when the cause
// changes and when they are all written. What cannot be written even at closing is asked
// about when the object goes, while the writer goes on trying. Something at the path that
// is not the program's file is moved aside, the file made again, and the listener told.
// Changes another program makes to the file reach the copy with the writer's next write,
// or at the next read once the file's own count of commits moves. The file's life is
// PrefsFile's; this class keeps the rows.
class PrefsDatabaseClass : private PrefsFile::Rows {
 public:
  static inline const QString kFileName = QStringLiteral("com.brightfen.decklane.prefs");
  static inline const QString kSchemaVersion = prefsfile::kSchemaVersion;

  using OpenState = PrefsFile::OpenState;

  // Opens the file in the user's preferences folder, creating it when missing. On failure
  // the fatal message has already been shown through MessageDialog and IsOpen() is false:
  // the caller must then quit without using the object (library code never exits).
  PrefsDatabaseClass();
  // The same for a file at the given path.
  explicit PrefsDatabaseClass(const QString& filePath);
  // Writes what still waits for the file, reports a pending database error (or changes
  // that could not be written), then closes the file.
  ~PrefsDatabaseClass();
  PrefsDatabaseClass(const PrefsDatabaseClass&) = delete;
  PrefsDatabaseClass& operator=(const PrefsDatabaseClass&) = delete;

  bool IsOpen() const;
  // No change waits for the file: everything made so far is in it.
  bool AllWritten() const;
  // For an end that must come soon (a stop): a lock another program holds is waited for
  // only briefly from now on, the last write at closing included.
  void WaitBrieflyForTheFile();
  // Who is told what happens to the file (none: nobody is, and a closing that cannot
  // write what waits gives it up). Not owned; it must outlive every database.
  static void SetListener(PrefsFileListener* listener);
  OpenState State() const { return mFile->State(); }
  const QString& FilePath() const { return mFile->Path(); }
  // Where the default constructor opens the file; empty when there is no preferences folder.
  static QString DefaultFilePath();

  // --- Preferences. A key never written reads as nil (an invalid QVariant). Booleans,
  // whole numbers and colours come back as integers, text as QString; use the PrefTo*
  // helpers below to read them with a fallback.
  // A value equal to the stored one is not written again.
  void SetPref(const QString& name, const QVariant& value);
  QVariant GetPref(const QString& name);
  // A deal's writes in one transaction: the CurrentGame preference, and recentGame first
  // in the recent games (AddRecentGame); each only when it changes.
  void SetCurrentGame(const QString& currentGame, const QString& recentGame);
  // The last current game this run set; empty when none.
  const QString& CurrentGameSet() const { return mCurrentGameSet; }

  // --- Statistics. A game without a row reads as all zeros; ClearStats stores zeros.
  void SetStats(const QString& name, const StatClass& record);
  StatClass GetStats(const QString& name);
  void ClearStats(const QString& name);
  // Changes the stored record in one transaction, safe against another program writing
  // it at the same time: reads it, applies change, writes it back and returns it. change
  // may run more than once (again on the copy while the file cannot be written, and when
  // the waiting changes reach the file), so it must change only the record it is given.
  StatClass UpdateStats(const QString& name, const std::function<void(StatClass&)>& change);

  // --- Writes that belong together: every change made while one of these lives (nested
  // ones included) goes to the file in one transaction when the outermost goes, so that a
  // stop costs a few syncs and a game's end and the removal of its copy land at once.
  // Reads in the meantime see the changes. A file that cannot take them gets them later,
  // as any other change.
  class WritesTogether {
   public:
    explicit WritesTogether(PrefsDatabaseClass* db);
    ~WritesTogether();
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;

   private:
    PrefsDatabaseClass* mDB;
  };
  // The same for writes that span more than a scope; each Begin needs its End (the
  // object's end ends what is still open).
  void BeginTogether();
  void EndTogether();

  // --- Saved games, one per game name. A null block stores nothing. Saving a game, or
  // clearing it, ends the game in play (below): its end has been decided.
  void SetSaveGame(const QString& name, const QByteArray& block, qint32 gameNumber, bool isWinnable);
  // What a read does with the row it read: removes it, so that it is resumed once, or
  // leaves it (a resumed game's first copy in play takes its place).
  enum class AfterRead { Remove, Leave };
  // Reads the saved game of name. True with the block, save time, deal number and
  // winnable flag filled in; false when there is none (isWinnable is then left as it
  // was). The row is removed only when it was read whole: after a
  // database error it stays and the result is false. A row whose data is not valid
  // Base64 cannot be resumed and is removed. To put a game back after a read (a restore
  // that cannot go on), call SetSaveGame with what was read.
  bool GetSaveGame(const QString& name, QByteArray& block, QDateTime& savedAt, qint32& gameNumber,
                   bool& isWinnable, AfterRead after = AfterRead::Remove);
  // GetSaveGame telling a row that was there but could not be read (and is now removed)
  // from no row at all, so the player can be told the game is lost.
  enum class SaveGameRead { None, Read, Unreadable };
  SaveGameRead ReadSaveGame(const QString& name, QByteArray& block, QDateTime& savedAt, qint32& gameNumber,
                            bool& isWinnable, AfterRead after = AfterRead::Remove);
  void ClearSaveGame(const QString& name);

  // --- The game in play: the game on the table, kept in the file as it is played, so
  // that an end the program is never told of (a kill, a crash, a display that went)
  // loses no more than its last moments. It has a table of its own, beside the saved
  // games: its position (the card table's block without its undo list), its clock, and
  // each of its undo records as a row, so that a move writes its own record and not the
  // whole game again. At most one game is in play; its end (a save, or a count with its
  // copy cleared) removes it.
  struct InPlayStep {
    // A new copy: whatever the file holds in play goes first, and with replacesSavedGame
    // also the saved game of this name, which the copy carries on.
    bool whole = false;
    bool replacesSavedGame = false;
    QString name;
    qint32 gameNumber = 0;
    bool isWinnable = false;
    qint32 seconds = 0;
    // Null: only the clock changed.
    QByteArray position;
    // The undo records from this index on are replaced by records.
    qint32 keptRecords = 0;
    std::vector<QByteArray> records;
  };
  // Asks for step to reach the copy; returns at once: the write follows on a connection
  // of its own, after every step asked before.
  void KeepGameInPlay(InPlayStep step);
  // Whether a step failed for good (it would never fit the file): the next one must
  // then be whole. Asking clears it.
  bool GameInPlayNeedsWholeCopy();
  struct InPlayCopy {
    QString name;
    qint32 gameNumber = 0;
    bool isWinnable = false;
    qint32 seconds = 0;
    QByteArray position;
    std::vector<QByteArray> records;
    QString keptAt;  // when it was last written, as the file keeps times
  };
  // The game a run left in play, its end never decided; false when there is none.
  bool ReadGameInPlay(InPlayCopy& copy);
  // Its name; empty when there is none.
  QString GameLeftInPlay();
  // Keeps it as the ordinary saved game of its name, block, last played when it was last
  // written, and removes it, in one commit.
  void KeepGameLeftInPlayAsSaved(const InPlayCopy& copy, const QByteArray& block);
  // Removes the game left in play, and the mark of one that an earlier release kept
  // among the preferences (its copy is an ordinary saved game).
  void ForgetGameLeftInPlay();
  // Whether such a mark is there.
  bool HasEarlierInPlayMark();

  // --- Favourites, sorted by name. Adding one that is there already changes nothing.
  QStringList GetFavorites();
  void AddFavorite(const QString& name);
  void DeleteFavorite(const QString& name);
  bool IsFavorite(const QString& name);  // letter case ignored
  void ClearFavorites();

  // --- Recent games, most recent first, at most ten; the list is rewritten whole and a
  // failure keeps the old one.
  void AddRecentGame(const QString& name);
  QStringList GetRecentGames();
  void ClearRecentGames();
  void DeleteRecentGame(const QString& name);

  // --- Card sizes: 1 small, 2 medium, 3 large; 0 when none (or no valid one) is stored.
  void SetCardSize(const QString& name, qint32 size);
  qint32 GetCardSize(const QString& name);

  // --- Known winnable deals. Adding a deal that is known already changes nothing.
  void AddWinnableGame(const QString& name, qint32 dealNumber, bool isWon);
  void AddWinnableGames(const QString& name, const QList<qint32>& dealNumbers);  // as not won
  QList<qint32> GetWinnableGames(const QString& name);  // not yet won, ascending
  qint32 GetWinnableGameTotalCount(const QString& name);
  qint32 GetWinnableGameWonCount(const QString& name);
  qint32 GetWinnableGameUnwonCount(const QString& name);
  void MarkWinnableGameAsWon(const QString& name, qint32 dealNumber);
  void ClearWinnableGamesWon(const QString& name);

  // --- Won random deals waiting for upload (a deal may be queued more than once).
  void AddUnsyncedWinnableGame(const QString& name, qint32 dealNumber);
  QList<qint32> GetUnsyncedWinnableGames(const QString& name);
  qint32 GetUnsyncedWinnableGameCount(const QString& name);
  // After the server accepted an upload: stores each sent deal as a known deal won by
  // this player and takes exactly those entries (one per number sent) off the queue, in
  // one transaction; deals queued after the upload was built stay queued.
  void RecordUploadedWinnableGames(const QString& name, const QList<qint32>& sentDealNumbers);
  void DeleteUnsyncedWinnableGamesForGame(const QString& name);
  void DeleteUnsyncedWinnableGames();

 private:
  friend struct PrefsDatabaseTesting;
  using Change = PrefsFile::Change;
  using OnFailure = PrefsFile::OnFailure;

  // What the file's life asks of the rows.
  void AdoptingACopy() override;
  void AdoptedACopy(SqlConnection& before) override;
  void WriteTheGameInPlayWhole() override;
  QVariant KeptPref(const QString& name) override;
  void KeepPref(const QString& name, const QVariant& value) override;

  // Writes the saved game of name, saved at the time given, and ends its game in play.
  void WriteSavedGame(const QString& name, const QByteArray& block, qint32 gameNumber, bool isWinnable,
                      const QString& savedAt);
  // The game in play as the copy before held it, where the file gave the copy another.
  void KeepTheGameInPlayOf(SqlConnection& before);

  // The reads many make alike, on the copy caught up with the file; a database failure is
  // shown once, and nothing is read while the file is not open.
  // The first column of the first row the statement gives for name; nil without one.
  QVariant ReadValue(const char* sql, const QString& name);
  // The first column of every row that is not NULL, as text.
  QStringList ReadNames(const char* sql);

  std::unique_ptr<PrefsFile> mFile;
  // A saved game as the file held it when read or written. Its data stays in the copy
  // only: a saved game may be large, and the copy before a file put back still holds it.
  struct SavedRow {
    QString name;
    QString savedAt;
    qint32 gameNumber = 0;
    bool isWinnable = false;
  };
  // What tells a saved game's data from another's once its row is gone from the copy.
  struct DataPrint {
    qsizetype bytes = -1;
    size_t hash = 0;
    bool operator==(const DataPrint&) const = default;
    static DataPrint Of(const QVariant& stored);
  };
  struct TakenRow {
    SavedRow row;
    DataPrint data;
  };
  QString mCurrentGameSet;
  std::vector<SavedRow> mRead;     // read or written, and still the player's saved game: a file
                                   // put back that lacks it, or holds an older one, gets it
                                   // again; one that holds a newer one keeps that instead
  std::vector<TakenRow> mTakenUp;  // taken up since (played on, won or lost): a file put back
                                   // that holds one again gets it removed
  // data: the print of the row's data when the copy no longer holds it.
  void TakeUp(const QString& name, std::optional<DataPrint> data = std::nullopt);
  // The data of that saved game in the copy as it is, not caught up; none without it.
  std::optional<QVariant> SavedDataAsItIs(const SavedRow& row);
  // Nothing remembered of the saved game of name any more: another row is the game's.
  void ForgetSavedRowsOf(const QString& name);
  // The saved games the file holds at the start are the player's, as if read.
  void RememberSavedGames();
  int mStatsReads = 0;
  bool mInPlayDropped = false;  // a step failed for good
  // A step found no copy to build on in the program's copy.
  std::shared_ptr<bool> mInPlayMisfit = std::make_shared<bool>(false);
  bool mInPlayMisfitBefore = false;  // while a fresh copy takes the waiting steps again
};

// The global preferences database, created at start-up after gPrefs and released right
// after it at quit; nil before and after.
extern std::unique_ptr<PrefsDatabaseClass> gPrefsDatabase;

// Reading preference values with a fallback for nil or a value of the wrong kind.
bool PrefToBool(const QVariant& value, bool fallback);
std::optional<qint32> PrefToInt(const QVariant& value);
std::optional<QColor> PrefToColor(const QVariant& value);
