#include "storage/PrefsDatabase.h"

#include <QHashFunctions>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Base64.h"
#include "platform/FolderItem.h"
#include "storage/PrefsFileFormat.h"
#include "storage/SqlDatabase.h"

using namespace prefsfile;

namespace {

constexpr int kMaxRecentGames = 10;

// A stored whole number as 32 bits; anything else (NULL, text, a fraction, out of range) is none.
std::optional<qint32> StoredInt(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
      return v.toInt();
    case QMetaType::LongLong: {
      const qint64 n = v.toLongLong();
      if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return std::nullopt;
      return static_cast<qint32>(n);
    }
    default:
      return std::nullopt;
  }
}

QString EncodeDealNumber(qint32 deal) { return QString::fromLatin1(QByteArray::number(deal).toBase64()); }

std::optional<qint32> DecodeDealNumber(const QVariant& code) {
  QByteArray decoded;
  if (!DecodeBase64(StoredText(code), decoded)) return std::nullopt;
  bool ok = false;
  const int n = decoded.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

QString StatsUpsertSql() {
  QString columns = QStringLiteral("GameName, Timestamp");
  QString values = QStringLiteral("?1, ?2");
  QString updates = QStringLiteral("Timestamp = excluded.Timestamp");
  int i = 3;
  for (const StatColumn& c : kStatColumns) {
    const QString name = QLatin1String(c.name);
    columns += QStringLiteral(", ") + name;
    values += QStringLiteral(", ?") + QString::number(i++);
    updates += QStringLiteral(", %1 = excluded.%1").arg(name);
  }
  return QStringLiteral("INSERT INTO Stats (%1) VALUES (%2) ON CONFLICT(GameName) DO UPDATE SET %3")
      .arg(columns, values, updates);
}

QString StatsSelectSql() {
  QStringList names;
  for (const StatColumn& c : kStatColumns) names << QLatin1String(c.name);
  return QStringLiteral("SELECT %1 FROM Stats WHERE GameName = ?1").arg(names.join(QStringLiteral(", ")));
}

// The stored record of a game; all zeros without a row (or after a failure, then kept on db).
StatClass ReadStats(SqlConnection& db, const QString& name) {
  StatClass record;
  static const QByteArray sql = StatsSelectSql().toLatin1();
  SqlStatement s = db.Prepare(sql.constData());
  s.BindText(1, name);
  if (s.Next() == SqlStatement::Step::Row) {
    int i = 0;
    for (const StatColumn& c : kStatColumns) {
      // A NULL, a value of the wrong kind or an impossible count reads as 0.
      const std::optional<qint32> v = StoredInt(s.Value(i++));
      qint32 n = v.value_or(0);
      if (!c.mayBeNegative && n < 0) n = 0;
      if (c.field == &StatClass::mCurrentStreakDirection && n > 2) n = 0;
      record.*(c.field) = n;
    }
  }
  return record;
}

void WriteStats(SqlConnection& db, const QString& name, const StatClass& record, const QString& now) {
  static const QByteArray sql = StatsUpsertSql().toLatin1();
  SqlStatement s = db.Prepare(sql.constData());
  s.BindText(1, name).BindText(2, now);
  int i = 3;
  for (const StatColumn& c : kStatColumns) s.BindInt(i++, record.*(c.field));
  s.Run();
}

// Where an earlier release marked its game in play, among the preferences.
const QString kInPlayPref = QStringLiteral("GameInPlay");

}  // namespace

// ---------------------------------------------------------------------------------------
// The file

QString PrefsDatabaseClass::DefaultFilePath() {
  FolderItemPtr folder = FolderItem::PreferencesFolder();
  FolderItemPtr file = folder ? folder->Child(kFileName) : nullptr;
  return file ? file->Path() : QString();
}

PrefsDatabaseClass::PrefsDatabaseClass() : PrefsDatabaseClass(DefaultFilePath()) {}

PrefsDatabaseClass::PrefsDatabaseClass(const QString& filePath)
    : mFile(std::make_unique<PrefsFile>(filePath, static_cast<PrefsFile::Rows&>(*this))) {
  // Started once mFile is set: the start reads and writes through it.
  mFile->Open();
  if (IsOpen()) RememberSavedGames();
}

// The rows are still there for what the close asks of them.
PrefsDatabaseClass::~PrefsDatabaseClass() { mFile->Close(); }

bool PrefsDatabaseClass::IsOpen() const { return mFile->IsOpen(); }

bool PrefsDatabaseClass::AllWritten() const { return mFile->AllWritten(); }

void PrefsDatabaseClass::WaitBrieflyForTheFile() { mFile->WaitBrieflyForTheFile(); }

void PrefsDatabaseClass::SetListener(PrefsFileListener* listener) { PrefsFile::SetListener(listener); }

void PrefsDatabaseClass::BeginTogether() { mFile->BeginTogether(); }

void PrefsDatabaseClass::EndTogether() { mFile->EndTogether(); }

PrefsDatabaseClass::WritesTogether::WritesTogether(PrefsDatabaseClass* db) : mDB(db) {
  if (mDB) mDB->BeginTogether();
}

PrefsDatabaseClass::WritesTogether::~WritesTogether() {
  if (mDB) mDB->EndTogether();
}

QVariant PrefsDatabaseClass::ReadValue(const char* sql, const QString& name) {
  QVariant value;
  mFile->Read([&](SqlConnection& db) {
    SqlStatement s = db.Prepare(sql);
    s.BindText(1, name);
    if (s.Next() == SqlStatement::Step::Row) value = s.Value(0);
  });
  return value;
}

// ---------------------------------------------------------------------------------------
// Preferences

namespace {
// A value the row already holds changes nothing, so its transaction writes nothing to disk.
void WritePref(SqlConnection& db, const QString& name, const QVariant& value, const QString& now) {
  SqlStatement s = db.Prepare(
      "INSERT INTO Prefs (PrefName, Timestamp, PrefValue) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(PrefName) DO UPDATE SET Timestamp = excluded.Timestamp, PrefValue = excluded.PrefValue "
      "WHERE PrefValue IS NOT excluded.PrefValue");
  s.BindText(1, name).BindText(2, now).Bind(3, value).Run();
}

void PutRecentGameFirst(SqlConnection& db, const QString& name);
}  // namespace

void PrefsDatabaseClass::SetPref(const QString& name, const QVariant& value) {
  mFile->Write([name, value, now = NowText()](SqlConnection& db) { WritePref(db, name, value, now); });
}

void PrefsDatabaseClass::SetCurrentGame(const QString& currentGame, const QString& recentGame) {
  mCurrentGameSet = currentGame;
  mFile->Write([currentGame, recentGame, now = NowText()](SqlConnection& db) {
    WritePref(db, QStringLiteral("CurrentGame"), currentGame, now);
    if (!db.HasError()) PutRecentGameFirst(db, recentGame);
  });
}

QVariant PrefsDatabaseClass::KeptPref(const QString& name) { return GetPref(name); }

void PrefsDatabaseClass::KeepPref(const QString& name, const QVariant& value) { SetPref(name, value); }

QVariant PrefsDatabaseClass::GetPref(const QString& name) {
  return ReadValue("SELECT PrefValue FROM Prefs WHERE PrefName = ?1", name);
}

// ---------------------------------------------------------------------------------------
// Statistics

void PrefsDatabaseClass::SetStats(const QString& name, const StatClass& record) {
  mFile->Write([name, record, now = NowText()](SqlConnection& db) { WriteStats(db, name, record, now); });
}

StatClass PrefsDatabaseClass::GetStats(const QString& name) {
  if (!IsOpen()) return StatClass();
  ++mStatsReads;
  StatClass record;
  mFile->Read([&](SqlConnection& db) { record = ReadStats(db, name); });
  return record;
}

StatClass PrefsDatabaseClass::UpdateStats(const QString& name, const std::function<void(StatClass&)>& change) {
  if (!IsOpen()) {
    StatClass record;
    change(record);
    return record;
  }
  // The record read and written in one transaction, so a game another copy of the
  // program counted in the meantime stays counted in the file.
  mFile->Write([name, change, now = NowText()](SqlConnection& db) {
    StatClass record = ReadStats(db, name);
    change(record);
    if (!db.HasError()) WriteStats(db, name, record, now);
  });
  StatClass record;
  mFile->Read([&](SqlConnection& db) { record = ReadStats(db, name); });
  return record;
}

void PrefsDatabaseClass::ClearStats(const QString& name) { SetStats(name, StatClass()); }

// ---------------------------------------------------------------------------------------
// Saved games

namespace {
// One statement, so a failed write leaves the earlier saved game as it was.
void WriteSaveGame(SqlConnection& db, const QString& name, const QString& data, qint32 gameNumber, bool isWinnable,
                   const QString& now) {
  SqlStatement s = db.Prepare(
      "INSERT INTO SaveGame (GameName, Timestamp, GameData, GameNumber, IsWinnable) VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(GameName) DO UPDATE SET Timestamp = excluded.Timestamp, GameData = excluded.GameData, "
      "GameNumber = excluded.GameNumber, IsWinnable = excluded.IsWinnable");
  s.BindText(1, name).BindText(2, now).BindText(3, data).BindInt(4, gameNumber).BindInt(5, isWinnable ? 1 : 0).Run();
}

void DeleteSaveGame(SqlConnection& db, const QString& name) {
  SqlStatement s = db.Prepare("DELETE FROM SaveGame WHERE GameName = ?1");
  s.BindText(1, name).Run();
}

// Looks at a copy's saved games leave no error of their own on it: a row that cannot be
// read is taken for none.
template <typename Look>
auto LookAtSavedGames(SqlConnection& db, Look look) {
  const bool clean = !db.HasError();
  auto seen = look();
  if (clean && db.HasError()) seen.reset();
  if (clean) db.ClearError();
  return seen;
}

// When the saved game of name was saved, and its deal; none without one.
std::optional<std::pair<QString, qint32>> SavedStamp(SqlConnection& db, const QString& name) {
  return LookAtSavedGames(db, [&]() -> std::optional<std::pair<QString, qint32>> {
    SqlStatement s = db.Prepare("SELECT Timestamp, GameNumber FROM SaveGame WHERE GameName = ?1");
    s.BindText(1, name);
    if (s.Next() != SqlStatement::Step::Row) return std::nullopt;
    return std::pair{StoredText(s.Value(0)), StoredInt(s.Value(1)).value_or(0)};
  });
}

// The data of the saved game of name, when it is the one saved then of that deal.
std::optional<QVariant> SavedData(SqlConnection& db, const QString& name, const QString& savedAt, qint32 gameNumber) {
  return LookAtSavedGames(db, [&]() -> std::optional<QVariant> {
    SqlStatement s =
        db.Prepare("SELECT GameData FROM SaveGame WHERE GameName = ?1 AND Timestamp = ?2 AND GameNumber = ?3");
    s.BindText(1, name).BindText(2, savedAt).BindInt(3, gameNumber);
    if (s.Next() != SqlStatement::Step::Row) return std::nullopt;
    return s.Value(0);
  });
}

// Any fixed seed: prints are compared only within a run.
constexpr size_t kDataPrintSeed = 0x5a7ed;

bool HasInPlayTable(SqlConnection& db) {
  SqlStatement s = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'GameInPlay'");
  return s.Next() == SqlStatement::Step::Row;
}

// The name of the game in play; empty when there is none.
QString InPlayName(SqlConnection& db) {
  if (!HasInPlayTable(db)) return {};
  SqlStatement s = db.Prepare("SELECT GameName FROM GameInPlay WHERE Record = 0");
  return s.Next() == SqlStatement::Step::Row ? StoredText(s.Value(0)) : QString();
}

// Without a condition SQLite drops the table's pages whole instead of row by row: the end
// of a long game costs no more than a move.
void ClearInPlay(SqlConnection& db) {
  if (HasInPlayTable(db)) db.Execute("DELETE FROM GameInPlay");
}

// The game of that name is no longer in play: its end has been decided.
void EndInPlay(SqlConnection& db, const QString& name) {
  const QString inPlay = InPlayName(db);
  if (!db.HasError() && !inPlay.isEmpty() && inPlay == name) ClearInPlay(db);
}

void InsertInPlayRecords(SqlConnection& db, const PrefsDatabaseClass::InPlayStep& step) {
  SqlStatement insert = db.Prepare("INSERT INTO GameInPlay (Record, GameData) VALUES (?1, ?2)");
  qint64 record = step.keptRecords + 1;
  for (const QByteArray& data : step.records) {
    if (db.HasError()) return;
    insert.Reset();
    insert.BindInt(1, record++).Bind(2, data).Run();
  }
}

// False when the step does not fit the file: it builds on a copy that is not there.
bool WriteInPlayStep(SqlConnection& db, const PrefsDatabaseClass::InPlayStep& step, const QString& now) {
  if (step.whole) {
    db.Execute(kCreateInPlaySql);
    if (!db.HasError()) db.Execute("DELETE FROM GameInPlay");
    if (!db.HasError() && step.replacesSavedGame) DeleteSaveGame(db, step.name);
    if (db.HasError()) return true;
    SqlStatement head = db.Prepare(
        "INSERT INTO GameInPlay (Record, GameName, Timestamp, GameNumber, IsWinnable, Seconds, GameData) "
        "VALUES (0, ?1, ?2, ?3, ?4, ?5, ?6)");
    head.BindText(1, step.name)
        .BindText(2, now)
        .BindInt(3, step.gameNumber)
        .BindInt(4, step.isWinnable ? 1 : 0)
        .BindInt(5, step.seconds)
        .Bind(6, step.position)
        .Run();
    InsertInPlayRecords(db, step);
    return true;
  }
  // A step builds on the copy before it: without one (ended meanwhile, or cleared or
  // given back older by another program) it writes nothing, and the copy goes whole.
  if (!HasInPlayTable(db)) return db.HasError();
  if (step.position.isNull()) {
    SqlStatement clock = db.Prepare("UPDATE GameInPlay SET Timestamp = ?1, Seconds = ?2 WHERE Record = 0");
    clock.BindText(1, now).BindInt(2, step.seconds).Run();
    return db.HasError() || db.ChangedRows() == 1;
  }
  {
    SqlStatement fits = db.Prepare(
        "SELECT (SELECT COUNT(*) FROM GameInPlay WHERE Record = 0 AND GameName = ?1), "
        "(SELECT COUNT(*) FROM GameInPlay WHERE Record BETWEEN 1 AND ?2)");
    fits.BindText(1, step.name).BindInt(2, step.keptRecords);
    if (fits.Next() != SqlStatement::Step::Row) return true;
    if (fits.Value(0).toLongLong() != 1 || fits.Value(1).toLongLong() != step.keptRecords) return false;
  }
  SqlStatement head = db.Prepare(
      "UPDATE GameInPlay SET Timestamp = ?1, GameNumber = ?2, IsWinnable = ?3, Seconds = ?4, GameData = ?5 "
      "WHERE Record = 0");
  head.BindText(1, now)
      .BindInt(2, step.gameNumber)
      .BindInt(3, step.isWinnable ? 1 : 0)
      .BindInt(4, step.seconds)
      .Bind(5, step.position)
      .Run();
  if (db.HasError()) return true;
  SqlStatement drop = db.Prepare("DELETE FROM GameInPlay WHERE Record > ?1");
  drop.BindInt(1, step.keptRecords).Run();
  InsertInPlayRecords(db, step);
  return true;
}

// Every row of the game in play as it is kept, for a copy of it; none without the table.
std::optional<std::vector<QVariantList>> InPlayRows(SqlConnection& db) {
  if (!HasInPlayTable(db)) return std::nullopt;
  std::vector<QVariantList> rows;
  SqlStatement s = db.Prepare(
      "SELECT Record, GameName, Timestamp, GameNumber, IsWinnable, Seconds, GameData FROM GameInPlay "
      "ORDER BY Record");
  while (s.Next() == SqlStatement::Step::Row) {
    QVariantList row;
    for (int i = 0; i < 7; ++i) row << s.Value(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

void WriteInPlayRows(SqlConnection& db, const std::vector<QVariantList>& rows) {
  db.Execute(kCreateInPlaySql);
  if (!db.HasError()) db.Execute("DELETE FROM GameInPlay");
  SqlStatement insert = db.Prepare(
      "INSERT INTO GameInPlay (Record, GameName, Timestamp, GameNumber, IsWinnable, Seconds, GameData) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (const QVariantList& row : rows) {
    if (db.HasError()) return;
    insert.Reset();
    for (int i = 0; i < 7; ++i) insert.Bind(i + 1, row[i]);
    insert.Run();
  }
}
}  // namespace

PrefsDatabaseClass::DataPrint PrefsDatabaseClass::DataPrint::Of(const QVariant& stored) {
  const QByteArray bytes = StoredText(stored).toUtf8();
  return {bytes.size(), qHash(bytes, kDataPrintSeed)};
}

void PrefsDatabaseClass::SetSaveGame(const QString& name, const QByteArray& block, qint32 gameNumber,
                                     bool isWinnable) {
  WriteSavedGame(name, block, gameNumber, isWinnable, NowText());
}

void PrefsDatabaseClass::WriteSavedGame(const QString& name, const QByteArray& block, qint32 gameNumber,
                                        bool isWinnable, const QString& savedAt) {
  if (block.isNull()) return;
  // Saved again: this row is the game's from now on, whatever one it was taken up from.
  ForgetSavedRowsOf(name);
  const QString data = EncodeBase64Lines(block, 76);
  if (mFile->Write([name, data, gameNumber, isWinnable, savedAt](SqlConnection& db) {
        WriteSaveGame(db, name, data, gameNumber, isWinnable, savedAt);
        if (!db.HasError()) EndInPlay(db, name);
      }))
    mRead.push_back({name, savedAt, gameNumber, isWinnable});
}

void PrefsDatabaseClass::KeepGameInPlay(InPlayStep step) {
  if (!IsOpen()) return;
  if (step.whole && step.replacesSavedGame) TakeUp(step.name);
  const bool whole = step.whole;
  Change change = [step = std::move(step), now = NowText(), misfit = mInPlayMisfit,
                   file = mFile.get()](SqlConnection& db) {
    if (WriteInPlayStep(db, step, now)) return;
    // The copy lacks what the step builds on: the table's next step is whole. The file
    // lacks it: the copy, which has it, goes to the file whole.
    if (db.IsCopy())
      *misfit = true;
    else
      file->AskForTheGameInPlayWhole();
  };
  if (!mFile->Write(std::move(change), OnFailure::RollBack, !whole)) mInPlayDropped = true;
}

bool PrefsDatabaseClass::GameInPlayNeedsWholeCopy() {
  const bool dropped = mInPlayDropped || *mInPlayMisfit;
  mInPlayDropped = *mInPlayMisfit = false;
  return dropped;
}

void PrefsDatabaseClass::AdoptingACopy() { mInPlayMisfitBefore = *mInPlayMisfit; }

void PrefsDatabaseClass::AdoptedACopy(SqlConnection& before) {
  *mInPlayMisfit = mInPlayMisfitBefore;
  KeepTheGameInPlayOf(before);
}

void PrefsDatabaseClass::KeepTheGameInPlayOf(SqlConnection& before) {
  // The file another program changed or gave back older may hold another game in play,
  // or this one with a hole: the one the table plays is what the copy before held, and
  // none when it held none (a game won, lost or not yet dealt never comes back).
  const auto was = InPlayRows(before).value_or(std::vector<QVariantList>());
  // When it was written is the file's to say; the rest is the game.
  auto game = [](std::vector<QVariantList> rows) {
    for (QVariantList& row : rows) row[2] = QVariant();
    return rows;
  };
  std::optional<std::vector<QVariantList>> now;
  mFile->ReadAsItIs([&](SqlConnection& db) { now = InPlayRows(db); });
  if (!(now ? game(was) == game(*now) : was.empty()))
    mFile->Write([rows = was](SqlConnection& db) { WriteInPlayRows(db, rows); });
  // A saved game this run took up (resumed, then won, lost or played on) that a file put
  // back holds again: that row never comes back either. The rows are chosen first: a
  // write may bring another copy, and with it another pass over them.
  std::vector<SavedRow> gone;
  for (const TakenRow& taken : mTakenUp) {
    const auto data = SavedDataAsItIs(taken.row);
    if (data && DataPrint::Of(*data) == taken.data) gone.push_back(taken.row);
  }
  for (const SavedRow& taken : gone)
    mFile->Write([taken](SqlConnection& db) {
      SqlStatement s = db.Prepare("DELETE FROM SaveGame WHERE GameName = ?1 AND Timestamp = ?2 AND GameNumber = ?3");
      s.BindText(1, taken.name).BindText(2, taken.savedAt).BindInt(3, taken.gameNumber).Run();
    });
  // A saved game this run read or wrote, not taken up since, is the one the player goes
  // on with: a file put back without it, or with an older one of the game (or another
  // saved at the same time), gets it again as it was, last played when it was. Its data
  // comes from the copy before, which held it as the run read or wrote it. One saved later
  // is the player's newer game, played on elsewhere: it stays, and the run's is theirs no
  // more. Times are kept as fixed-width text, which sorts as they do.
  struct Again {
    SavedRow row;
    bool sameTime;  // the file holds one saved then of that deal: put back only when its data differs
  };
  std::vector<Again> again;
  std::vector<QString> newer;
  for (const SavedRow& held : mRead) {
    std::optional<std::pair<QString, qint32>> there;
    mFile->ReadAsItIs([&](SqlConnection& db) { there = SavedStamp(db, held.name); });
    if (there && there->first > held.savedAt)
      newer.push_back(held.name);
    else
      again.push_back({held, there && there->first == held.savedAt && there->second == held.gameNumber});
  }
  for (const QString& name : newer) ForgetSavedRowsOf(name);
  for (const Again& held : again) {
    const auto data = SavedData(before, held.row.name, held.row.savedAt, held.row.gameNumber);
    if (!data) continue;
    QString text = StoredText(*data);
    if (held.sameTime) {
      const auto there = SavedDataAsItIs(held.row);
      if (there && StoredText(*there) == text) continue;
    }
    mFile->Write([row = held.row, text = std::move(text)](SqlConnection& db) {
      WriteSaveGame(db, row.name, text, row.gameNumber, row.isWinnable, row.savedAt);
    });
  }
}

void PrefsDatabaseClass::WriteTheGameInPlayWhole() {
  // The copy as it is already holds every step the table made.
  std::optional<std::vector<QVariantList>> rows;
  mFile->ReadAsItIs([&](SqlConnection& db) { rows = InPlayRows(db); });
  if (!rows) return;
  mFile->Write([rows = *rows](SqlConnection& db) { WriteInPlayRows(db, rows); });
}

bool PrefsDatabaseClass::ReadGameInPlay(InPlayCopy& copy) {
  copy = InPlayCopy();
  bool found = false;
  const bool clean = mFile->Read([&](SqlConnection& db) {
    if (!HasInPlayTable(db)) return;
    SqlStatement s = db.Prepare(
        "SELECT Record, GameName, GameNumber, IsWinnable, Seconds, GameData, Timestamp FROM GameInPlay "
        "ORDER BY Record");
    while (s.Next() == SqlStatement::Step::Row) {
      const qint64 record = s.Value(0).toLongLong();
      QByteArray data = s.Value(5).toByteArray();
      if (record == 0) {
        found = true;
        copy.name = StoredText(s.Value(1));
        copy.gameNumber = StoredInt(s.Value(2)).value_or(0);
        copy.isWinnable = StoredInt(s.Value(3)).value_or(0) != 0;
        copy.seconds = StoredInt(s.Value(4)).value_or(0);
        copy.position = std::move(data);
        copy.keptAt = StoredText(s.Value(6));
      } else if (found && record == static_cast<qint64>(copy.records.size()) + 1) {
        copy.records.push_back(std::move(data));
      } else {
        // A gap in the records: what follows it is no history of this position.
        break;
      }
    }
  });
  if (!clean || !found) copy = InPlayCopy();
  return clean && found;
}

QString PrefsDatabaseClass::GameLeftInPlay() {
  QString name;
  mFile->Read([&](SqlConnection& db) { name = InPlayName(db); });
  return name;
}

void PrefsDatabaseClass::KeepGameLeftInPlayAsSaved(const InPlayCopy& copy, const QByteArray& block) {
  const bool known = QDateTime::fromString(copy.keptAt, QLatin1String(kDateTimeFormat)).isValid();
  WriteSavedGame(copy.name, block, copy.gameNumber, copy.isWinnable, known ? copy.keptAt : NowText());
}

bool PrefsDatabaseClass::HasEarlierInPlayMark() { return GetPref(kInPlayPref).isValid(); }

void PrefsDatabaseClass::ForgetGameLeftInPlay() {
  mFile->Write([](SqlConnection& db) {
    ClearInPlay(db);
    DeletePref(db, kInPlayPref);
  });
}

bool PrefsDatabaseClass::GetSaveGame(const QString& name, QByteArray& block, QDateTime& savedAt,
                                     qint32& gameNumber, bool& isWinnable, AfterRead after) {
  return ReadSaveGame(name, block, savedAt, gameNumber, isWinnable, after) == SaveGameRead::Read;
}

PrefsDatabaseClass::SaveGameRead PrefsDatabaseClass::ReadSaveGame(const QString& name, QByteArray& block,
                                                                  QDateTime& savedAt, qint32& gameNumber,
                                                                  bool& isWinnable, AfterRead after) {
  block = QByteArray("");
  savedAt = QDateTime();
  gameNumber = 0;
  if (!IsOpen()) return SaveGameRead::None;
  bool found = false, readable = false;
  SavedRow taken;
  DataPrint print;
  QByteArray data;
  QDateTime when;
  qint32 number = 0;
  bool winnable = false;
  const bool clean = mFile->Read([&](SqlConnection& db) {
    SqlStatement s = db.Prepare("SELECT GameData, Timestamp, GameNumber, IsWinnable FROM SaveGame WHERE GameName = ?1");
    s.BindText(1, name);
    if (s.Next() == SqlStatement::Step::Row) {
      found = true;
      const QVariant stored = s.Value(0);
      readable = DecodeBase64(StoredText(stored), data);
      // Removed by this read, the row is known by its print from now on.
      if (readable && after == AfterRead::Remove) print = DataPrint::Of(stored);
      winnable = StoredInt(s.Value(3)).value_or(0) != 0;
      taken = {name, StoredText(s.Value(1)), StoredInt(s.Value(2)).value_or(0), winnable};
      when = QDateTime::fromString(taken.savedAt, QLatin1String(kDateTimeFormat));
      number = taken.gameNumber;
    }
  });
  // After any database failure the row stays where it was, for a later try.
  if (!clean || !found) return SaveGameRead::None;
  // Resumed once: a row that cannot be taken off stays, for a later try.
  if ((!readable || after == AfterRead::Remove) && !mFile->Write([name](SqlConnection& db) {
        DeleteSaveGame(db, name);
        if (!db.HasError()) EndInPlay(db, name);
      }))
    return SaveGameRead::None;
  std::erase_if(mRead, [&name](const SavedRow& row) { return row.name == name; });
  if (!readable) return SaveGameRead::Unreadable;
  mRead.push_back(std::move(taken));
  if (after == AfterRead::Remove) TakeUp(name, print);
  block = data;
  savedAt = when;
  gameNumber = number;
  isWinnable = winnable;
  return SaveGameRead::Read;
}

void PrefsDatabaseClass::RememberSavedGames() {
  mFile->Read([this](SqlConnection& db) {
    {
      SqlStatement s = db.Prepare("SELECT GameName, Timestamp, GameNumber, IsWinnable FROM SaveGame");
      while (s.Next() == SqlStatement::Step::Row)
        mRead.push_back({StoredText(s.Value(0)), StoredText(s.Value(1)), StoredInt(s.Value(2)).value_or(0),
                         StoredInt(s.Value(3)).value_or(0) != 0});
    }
    // A file without the table, or a row that cannot be read, has nothing to keep.
    db.ClearError();
  });
}

void PrefsDatabaseClass::TakeUp(const QString& name, std::optional<DataPrint> data) {
  const auto row = std::find_if(mRead.begin(), mRead.end(), [&name](const SavedRow& r) { return r.name == name; });
  if (row == mRead.end()) return;
  // Not yet removed, the row is still in the copy as it was read or written.
  if (!data)
    if (const auto stored = SavedDataAsItIs(*row)) data = DataPrint::Of(*stored);
  // Without a print it could never be told again.
  if (data) mTakenUp.push_back({std::move(*row), *data});
  mRead.erase(row);
}

std::optional<QVariant> PrefsDatabaseClass::SavedDataAsItIs(const SavedRow& row) {
  std::optional<QVariant> data;
  mFile->ReadAsItIs([&](SqlConnection& db) { data = SavedData(db, row.name, row.savedAt, row.gameNumber); });
  return data;
}

void PrefsDatabaseClass::ForgetSavedRowsOf(const QString& name) {
  std::erase_if(mRead, [&name](const SavedRow& row) { return row.name == name; });
  std::erase_if(mTakenUp, [&name](const TakenRow& taken) { return taken.row.name == name; });
}

void PrefsDatabaseClass::ClearSaveGame(const QString& name) {
  TakeUp(name);
  mFile->Write([name](SqlConnection& db) {
    DeleteSaveGame(db, name);
    if (!db.HasError()) EndInPlay(db, name);
  });
}

// ---------------------------------------------------------------------------------------
// Favourites

namespace {
// The first column of every row that is not NULL, as text.
QStringList Names(SqlConnection& db, const char* sql) {
  QStringList names;
  SqlStatement s = db.Prepare(sql);
  while (s.Next() == SqlStatement::Step::Row)
    if (!s.IsNull(0)) names << StoredText(s.Value(0));
  return names;
}
}  // namespace

QStringList PrefsDatabaseClass::ReadNames(const char* sql) {
  QStringList names;
  mFile->Read([&](SqlConnection& db) { names = Names(db, sql); });
  return names;
}

QStringList PrefsDatabaseClass::GetFavorites() {
  return ReadNames("SELECT GameName FROM Favorites ORDER BY GameName ASC");
}

void PrefsDatabaseClass::AddFavorite(const QString& name) {
  mFile->Write([name, now = NowText()](SqlConnection& db) {
    SqlStatement s = db.Prepare("INSERT OR IGNORE INTO Favorites (GameName, Timestamp) VALUES (?1, ?2)");
    s.BindText(1, name).BindText(2, now).Run();
  });
}

void PrefsDatabaseClass::DeleteFavorite(const QString& name) {
  mFile->Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM Favorites WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

bool PrefsDatabaseClass::IsFavorite(const QString& name) {
  return GetFavorites().contains(name, Qt::CaseInsensitive);
}

void PrefsDatabaseClass::ClearFavorites() {
  mFile->Write([](SqlConnection& db) { db.Execute("DELETE FROM Favorites"); });
}

// ---------------------------------------------------------------------------------------
// Recent games

namespace {
// The list is rewritten whole or not at all, and not when it would stay as it is.
void PutRecentGameFirst(SqlConnection& db, const QString& name) {
  const QStringList stored = Names(db, "SELECT GameName FROM RecentGames ORDER BY Sequence ASC");
  if (db.HasError()) return;
  QStringList list{name};
  for (const QString& game : stored)
    if (!list.contains(game, Qt::CaseInsensitive)) list << game;
  if (list.size() > kMaxRecentGames) list.resize(kMaxRecentGames);
  if (list == stored) return;
  db.Execute("DELETE FROM RecentGames");
  if (db.HasError()) return;
  SqlStatement insert = db.Prepare("INSERT INTO RecentGames (GameName, Sequence) VALUES (?1, ?2)");
  for (int i = 0; i < list.size() && !db.HasError(); ++i) {
    insert.Reset();
    insert.BindText(1, list[i]).BindInt(2, i).Run();
  }
}
}  // namespace

void PrefsDatabaseClass::AddRecentGame(const QString& name) {
  mFile->Write([name](SqlConnection& db) { PutRecentGameFirst(db, name); });
}

QStringList PrefsDatabaseClass::GetRecentGames() {
  return ReadNames("SELECT GameName FROM RecentGames ORDER BY Sequence ASC");
}

void PrefsDatabaseClass::ClearRecentGames() {
  mFile->Write([](SqlConnection& db) { db.Execute("DELETE FROM RecentGames"); });
}

void PrefsDatabaseClass::DeleteRecentGame(const QString& name) {
  mFile->Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM RecentGames WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

// ---------------------------------------------------------------------------------------
// Card sizes

void PrefsDatabaseClass::SetCardSize(const QString& name, qint32 size) {
  mFile->Write([name, size, now = NowText()](SqlConnection& db) {
    SqlStatement s = db.Prepare(
        "INSERT INTO CardSizes (GameName, Timestamp, CardSize) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(GameName) DO UPDATE SET Timestamp = excluded.Timestamp, CardSize = excluded.CardSize");
    s.BindText(1, name).BindText(2, now).BindInt(3, size).Run();
  });
}

qint32 PrefsDatabaseClass::GetCardSize(const QString& name) {
  const qint32 size = StoredInt(ReadValue("SELECT CardSize FROM CardSizes WHERE GameName = ?1", name)).value_or(0);
  // Anything but small, medium or large lets the game's own default apply.
  return size >= 1 && size <= 3 ? size : 0;
}

// ---------------------------------------------------------------------------------------
// Known winnable deals

void PrefsDatabaseClass::AddWinnableGame(const QString& name, qint32 dealNumber, bool isWon) {
  mFile->Write([name, dealNumber, isWon](SqlConnection& db) {
    SqlStatement s =
        db.Prepare("INSERT OR IGNORE INTO WinnableGames (GameName, GameNumber, IsWon) VALUES (?1, ?2, ?3)");
    s.BindText(1, name).BindInt(2, dealNumber).BindInt(3, isWon ? 1 : 0).Run();
  });
}

void PrefsDatabaseClass::AddWinnableGames(const QString& name, const QList<qint32>& dealNumbers) {
  mFile->Write(
      [name, dealNumbers](SqlConnection& db) {
        SqlStatement s =
            db.Prepare("INSERT OR IGNORE INTO WinnableGames (GameName, GameNumber, IsWon) VALUES (?1, ?2, 0)");
        // A row that fails does not stop the ones after it.
        for (qint32 deal : dealNumbers) {
          s.Reset();
          s.BindText(1, name).BindInt(2, deal).Run();
        }
      },
      OnFailure::KeepTheRest);
}

QList<qint32> PrefsDatabaseClass::GetWinnableGames(const QString& name) {
  QList<qint32> deals;
  mFile->Read([&](SqlConnection& db) {
    SqlStatement s = db.Prepare(
        "SELECT GameNumber FROM WinnableGames WHERE GameName = ?1 AND IsWon = 0 ORDER BY GameNumber ASC");
    s.BindText(1, name);
    while (s.Next() == SqlStatement::Step::Row)
      if (auto n = StoredInt(s.Value(0))) deals << *n;
  });
  return deals;
}

qint32 PrefsDatabaseClass::GetWinnableGameTotalCount(const QString& name) {
  const QVariant n =
      ReadValue("SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1", name);
  return StoredInt(n).value_or(0);
}

qint32 PrefsDatabaseClass::GetWinnableGameWonCount(const QString& name) {
  const QVariant n =
      ReadValue("SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1 AND IsWon = 1", name);
  return StoredInt(n).value_or(0);
}

qint32 PrefsDatabaseClass::GetWinnableGameUnwonCount(const QString& name) {
  const QVariant n =
      ReadValue("SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1 AND IsWon = 0", name);
  return StoredInt(n).value_or(0);
}

void PrefsDatabaseClass::MarkWinnableGameAsWon(const QString& name, qint32 dealNumber) {
  mFile->Write([name, dealNumber](SqlConnection& db) {
    SqlStatement s =
        db.Prepare("UPDATE OR IGNORE WinnableGames SET IsWon = 1 WHERE GameName = ?1 AND GameNumber = ?2");
    s.BindText(1, name).BindInt(2, dealNumber).Run();
  });
}

void PrefsDatabaseClass::ClearWinnableGamesWon(const QString& name) {
  mFile->Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("UPDATE OR IGNORE WinnableGames SET IsWon = 0 WHERE GameName = ?1 AND IsWon = 1");
    s.BindText(1, name).Run();
  });
}

// ---------------------------------------------------------------------------------------
// Won deals waiting for upload

void PrefsDatabaseClass::AddUnsyncedWinnableGame(const QString& name, qint32 dealNumber) {
  mFile->Write([name, code = EncodeDealNumber(dealNumber)](SqlConnection& db) {
    SqlStatement s = db.Prepare("INSERT INTO UnsyncedWinnableGames (GameName, Code1) VALUES (?1, ?2)");
    s.BindText(1, name).BindText(2, code).Run();
  });
}

QList<qint32> PrefsDatabaseClass::GetUnsyncedWinnableGames(const QString& name) {
  QList<qint32> deals;
  mFile->Read([&](SqlConnection& db) {
    // A busy file gets two more tries straight away.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (attempt > 0) db.ClearError();
      deals.clear();
      SqlStatement s = db.Prepare("SELECT Code1 FROM UnsyncedWinnableGames WHERE GameName = ?1");
      s.BindText(1, name);
      SqlStatement::Step step;
      while ((step = s.Next()) == SqlStatement::Step::Row)
        if (auto n = DecodeDealNumber(s.Value(0))) deals << *n;
      if (step == SqlStatement::Step::Done) break;
    }
    if (db.HasError()) deals.clear();
  });
  return deals;
}

qint32 PrefsDatabaseClass::GetUnsyncedWinnableGameCount(const QString& name) {
  return StoredInt(ReadValue("SELECT COUNT(*) FROM UnsyncedWinnableGames WHERE GameName = ?1", name)).value_or(0);
}

void PrefsDatabaseClass::RecordUploadedWinnableGames(const QString& name, const QList<qint32>& sentDealNumbers) {
  mFile->Write([name, sentDealNumbers](SqlConnection& db) {
    struct Queued {
      qint64 rowId;
      std::optional<qint32> deal;
    };
    QList<Queued> queued;
    {
      SqlStatement s = db.Prepare("SELECT rowid, Code1 FROM UnsyncedWinnableGames WHERE GameName = ?1");
      s.BindText(1, name);
      while (s.Next() == SqlStatement::Step::Row)
        queued.append({s.Value(0).toLongLong(), DecodeDealNumber(s.Value(1))});
    }
    SqlStatement add =
        db.Prepare("INSERT OR IGNORE INTO WinnableGames (GameName, GameNumber, IsWon) VALUES (?1, ?2, 1)");
    SqlStatement del = db.Prepare("DELETE FROM UnsyncedWinnableGames WHERE rowid = ?1");
    for (qint32 deal : sentDealNumbers) {
      if (db.HasError()) break;
      add.Reset();
      add.BindText(1, name).BindInt(2, deal).Run();
      // One queue entry per number sent: a deal queued twice and sent once stays once.
      for (Queued& q : queued) {
        if (q.deal != deal) continue;
        del.Reset();
        del.BindInt(1, q.rowId).Run();
        q.deal.reset();
        break;
      }
    }
  });
}

void PrefsDatabaseClass::DeleteUnsyncedWinnableGamesForGame(const QString& name) {
  mFile->Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM UnsyncedWinnableGames WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

void PrefsDatabaseClass::DeleteUnsyncedWinnableGames() {
  mFile->Write([](SqlConnection& db) { db.Execute("DELETE FROM UnsyncedWinnableGames"); });
}

// ---------------------------------------------------------------------------------------
// Reading preference values

bool PrefToBool(const QVariant& value, bool fallback) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
      return value.toLongLong() != 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const QString text = StoredText(value).trimmed();
      if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) return true;
      if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) return false;
      return fallback;
    }
    default:
      return fallback;
  }
}

std::optional<qint32> PrefToInt(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
      return StoredInt(value);
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      bool ok = false;
      const int n = StoredText(value).trimmed().toInt(&ok);
      if (ok) return n;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<QColor> PrefToColor(const QVariant& value) {
  if (value.typeId() == QMetaType::QColor) {
    const QColor c = value.value<QColor>();
    if (c.isValid()) return c;
    return std::nullopt;
  }
  qint64 packed = -1;
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
    packed = value.toLongLong();
  } else if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
    QString text = StoredText(value).trimmed();
    bool ok = false;
    if (text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive)) {
      packed = text.mid(2).toLongLong(&ok, 16);
    } else if (text.startsWith(QLatin1Char('#'))) {
      packed = text.mid(1).toLongLong(&ok, 16);
    } else {
      packed = text.toLongLong(&ok, 10);
    }
    if (!ok) return std::nullopt;
  }
  if (packed < 0 || packed > 0xFFFFFF) return std::nullopt;
  return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | static_cast<quint32>(packed)));
}
