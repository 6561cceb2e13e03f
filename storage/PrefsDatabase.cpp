#include "storage/PrefsDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>


#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "platform/Base64.h"
#include "platform/FolderItem.h"
#include "platform/MessageDialog.h"
#include "storage/SqlDatabase.h"

#include <sqlite3.h>

namespace {

const QString kCreateFailedText = QStringLiteral(
    "Error creating preferences. Please try running the software again or report this error to Brightfen.");
const QString kOpenFailedText = QStringLiteral(
    "Error opening preferences. Please try running the software again or report this error to Brightfen.");

const QString kNotOursText = QStringLiteral("This file is not a preferences file of Decklane:");

PrefsFileListener* gListener = nullptr;

constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int kMaxRecentGames = 10;
// A stop ends within seconds: a write waits for another program's lock no longer than this.
constexpr int kStopWaitMs = 500;
// The end's look at the whole file is over within this, from the stop's start (or the
// close's, when no stop asked for the end).
constexpr std::chrono::milliseconds kCheckAtTheEnd{2000};
// How long a read waits for the writer's look at another program's change to bring it;
// past it the read takes the copy as it is, and the change a moment later.
constexpr std::chrono::milliseconds kLookWait{50};

// The counter columns in the order the table holds them.
struct StatColumn {
  const char* name;
  qint32 StatClass::*field;
  bool mayBeNegative;
};
const StatColumn kStatColumns[] = {
    {"TotalGameTime", &StatClass::mTotalGameTime, false},
    {"TotalWinTime", &StatClass::mTotalWinTime, false},
    {"CurrentStreak", &StatClass::mCurrentStreak, false},
    {"CurrentStreakDirection", &StatClass::mCurrentStreakDirection, false},
    {"HighestScore", &StatClass::mHighestScore, true},
    {"LongestLossStreak", &StatClass::mLongestLossStreak, false},
    {"LongestWinStreak", &StatClass::mLongestWinStreak, false},
    {"LongestWinTime", &StatClass::mLongestWinTime, false},
    {"LowestScore", &StatClass::mLowestScore, true},
    {"Score", &StatClass::mScore, true},
    {"ShortestWinTime", &StatClass::mShortestWinTime, false},
    {"Total", &StatClass::mTotal, false},
    {"TotalWithoutUndo", &StatClass::mTotalWithoutUndo, false},
    {"Wins", &StatClass::mWins, false},
    {"WinnableGamesWins", &StatClass::mWinnableGamesWins, false},
    {"FewestWinMoves", &StatClass::mFewestWinMoves, false},
    {"MostWinMoves", &StatClass::mMostWinMoves, false},
};

// The schema of the current version, as data: creation, repair and the completeness check
// all read it. Every name in it is the program's own; none is ever read from a file.
struct ColumnDef {
  const char* name;
  const char* type;
  // Only at creation: SQLite cannot add a column that is UNIQUE or defaults to the time.
  const char* constraint = nullptr;
};
struct IndexDef {
  const char* name;
  const char* create;
};
struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;  // the first one names the rows
  std::vector<IndexDef> indexes;
};

const std::vector<TableDef>& Schema() {
  static const std::vector<TableDef> schema = [] {
    const ColumnDef gameName{"GameName", "TEXT", "UNIQUE"};
    const ColumnDef timestamp{"Timestamp", "TEXT", "DEFAULT CURRENT_TIMESTAMP"};
    std::vector<ColumnDef> stats{gameName, timestamp};
    for (const StatColumn& c : kStatColumns) stats.push_back({c.name, "NUMERIC"});
    return std::vector<TableDef>{
        {"Version", {{"VersionNumber", "TEXT"}, timestamp}, {}},
        {"Stats", stats, {}},
        {"Favorites", {gameName, timestamp}, {}},
        {"Prefs", {{"PrefName", "TEXT", "UNIQUE"}, timestamp, {"PrefValue", "BLOB"}}, {}},
        {"SaveGame",
         {gameName, timestamp, {"GameData", "BLOB"}, {"GameNumber", "NUMERIC"}, {"IsWinnable", "NUMERIC"}},
         {}},
        {"CardSizes", {gameName, timestamp, {"CardSize", "NUMERIC"}}, {}},
        {"RecentGames", {gameName, {"Sequence", "NUMERIC"}}, {}},
        {"UnsyncedWinnableGames",
         {{"GameName", "TEXT"}, {"Code1", "TEXT"}, {"Code2", "TEXT"}},
         {{"Index_UnsyncedWinnableGames",
           "CREATE INDEX Index_UnsyncedWinnableGames ON UnsyncedWinnableGames (GameName)"}}},
        {"WinnableGames",
         {{"GameName", "TEXT"}, {"GameNumber", "NUMERIC"}, {"IsWon", "NUMERIC"}},
         {{"Index_WinnableGames", "CREATE UNIQUE INDEX Index_WinnableGames ON WinnableGames (GameName,GameNumber)"}}},
    };
  }();
  return schema;
}

// The creation text is what sqlite3 shows for the file.
QByteArray CreateTableSql(const TableDef& table) {
  QByteArray sql = QByteArray("CREATE TABLE ") + table.name + " (";
  for (const ColumnDef& c : table.columns) {
    if (&c != &table.columns.front()) sql += ", ";
    sql += QByteArray(c.name) + ' ' + c.type;
    if (c.constraint) sql += QByteArray(" ") + c.constraint;
  }
  return sql + ')';
}

// The unique keys that the upserts and "add unless there" writes rely on.
struct UniqueKey {
  const char* table;
  const char* columns;
};
const UniqueKey kRequiredKeys[] = {
    {"Stats", "GameName"},       {"Favorites", "GameName"},   {"Prefs", "PrefName"},
    {"SaveGame", "GameName"},    {"CardSizes", "GameName"},   {"RecentGames", "GameName"},
    {"WinnableGames", "GameName,GameNumber"},
};

// The versions earlier releases wrote, which the start upgrades.
bool IsOlderVersion(const QString& version) {
  return version == QLatin1String("1.0") || version == QLatin1String("2.0") || version == QLatin1String("2.0.1") ||
         version == QLatin1String("2.0.2");
}

// The versions this program's releases wrote.
bool IsVersionWeWrote(const QString& version) {
  return IsOlderVersion(version) || version == PrefsDatabaseClass::kSchemaVersion;
}

// A version after the current one, as a later release numbers them ("3.0", "2.6.1").
bool IsLaterVersion(const QString& version) {
  const QStringList parts = version.split(QLatin1Char('.'));
  if (parts.size() < 2 || parts.size() > 4) return false;
  QList<int> numbers;
  for (const QString& part : parts) {
    bool ok = false;
    const int n = part.toInt(&ok);
    if (!ok || n < 0 || part.isEmpty() || !part.front().isDigit()) return false;
    numbers << n;
  }
  const QList<int> current{2, 5};
  return std::lexicographical_compare(current.begin(), current.end(), numbers.begin(), numbers.end());
}

// Columns the first releases did not have: a file of theirs lacks them.
bool AddedLater(const char* table, const char* column) {
  static const std::pair<const char*, const char*> later[] = {
      {"Stats", "WinnableGamesWins"}, {"Stats", "FewestWinMoves"}, {"Stats", "MostWinMoves"},
      {"SaveGame", "GameNumber"},     {"SaveGame", "IsWinnable"},
  };
  return std::any_of(std::begin(later), std::end(later), [&](const auto& l) {
    return qstrcmp(l.first, table) == 0 && qstrcmp(l.second, column) == 0;
  });
}

// Whether a database is recognisably the program's: its version table names a version a
// release of the program wrote beside at least one of the program's other tables, or a
// later one beside every table this release makes; or, without a version row, every table
// in it is one of the program's. A table counts by its name and the columns every release
// gave it (another program's added ones do not matter). A file of the program's that lost
// a table still counts (the table is made again); another program's that only shares a
// common name ("Version", "Prefs") never does.
bool IsTheProgramsFile(SqlConnection& db) {
  SqlStatement has = db.Prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE");
  auto holds = [&has](const QString& table, const char* column) {
    has.Reset();
    has.BindText(1, table).BindText(2, QLatin1String(column));
    return has.Next() == SqlStatement::Step::Row;
  };
  auto isOurs = [&holds](const QString& table) {
    for (const TableDef& t : Schema()) {
      if (table.compare(QLatin1String(t.name), Qt::CaseInsensitive) != 0) continue;
      return std::all_of(t.columns.begin(), t.columns.end(), [&](const ColumnDef& c) {
        return AddedLater(t.name, c.name) || holds(table, c.name);
      });
    }
    return table.compare(QLatin1String("GameInPlay"), Qt::CaseInsensitive) == 0 && holds(table, "Record") &&
           holds(table, "GameName") && holds(table, "GameData");
  };
  QStringList tables;
  {
    SqlStatement list = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
    while (list.Next() == SqlStatement::Step::Row) tables << list.Value(0).toString();
  }
  if (db.HasError()) return false;
  int ours = 0;
  int made = 0;  // of the tables this release makes, the version table included
  bool versionTable = false;
  for (const QString& table : tables) {
    if (!isOurs(table)) continue;
    if (table.compare(QLatin1String("GameInPlay"), Qt::CaseInsensitive) != 0) ++made;
    if (table.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
      versionTable = true;
    else
      ++ours;
  }
  if (db.HasError()) return false;
  QString version;
  bool hasVersionRow = false;
  if (versionTable) {
    SqlStatement select = db.Prepare("SELECT VersionNumber FROM Version");
    if (select.Next() == SqlStatement::Step::Row) {
      hasVersionRow = true;
      const QVariant v = select.Value(0);
      version = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    }
    if (db.HasError()) return false;
  }
  // A later release's file holds every table this one makes: beside fewer, a number past
  // ours is only what another program happened to write.
  if (hasVersionRow)
    return ours > 0 && (IsVersionWeWrote(version) || (IsLaterVersion(version) && made == int(Schema().size())));
  return ours > 0 && ours + (versionTable ? 1 : 0) == tables.size();
}

QString NowText() { return QDateTime::currentDateTime().toString(QLatin1String(kDateTimeFormat)); }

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

QString StoredText(const QVariant& v) {
  if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
  return v.toString();
}

// The version table with its one row of the current version.
bool CreateVersionTable(SqlConnection& db, const QString& now) {
  if (!db.Execute(CreateTableSql(Schema().front()).constData())) return false;
  SqlStatement insert = db.Prepare("INSERT INTO Version (VersionNumber, Timestamp) VALUES (?1, ?2)");
  return insert.BindText(1, PrefsDatabaseClass::kSchemaVersion).BindText(2, now).Run();
}

// Reads what the file holds of one table of the schema, by the table's name; the
// statements are made once per pass over the schema.
class SchemaProbe {
 public:
  explicit SchemaProbe(SqlConnection& db)
      : mColumns(db.Prepare("SELECT name FROM pragma_table_info(?1)")),
        mIndex(db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE")) {}

  // The table's columns; none when there is no such table (or the read failed).
  QStringList Columns(const TableDef& table) {
    mColumns.Reset();
    mColumns.BindText(1, QLatin1String(table.name));
    QStringList present;
    while (mColumns.Next() == SqlStatement::Step::Row) present << StoredText(mColumns.Value(0));
    return present;
  }
  static bool Has(const QStringList& present, const ColumnDef& column) {
    return present.contains(QLatin1String(column.name), Qt::CaseInsensitive);
  }
  bool HasIndex(const IndexDef& index) {
    mIndex.Reset();
    mIndex.BindText(1, QLatin1String(index.name));
    return mIndex.Next() == SqlStatement::Step::Row;
  }

 private:
  SqlStatement mColumns;
  SqlStatement mIndex;
};

// Adds the tables, columns and indexes db lacks, keeping its rows, and a version table with
// the current version when it has none; false on the first failing statement.
bool AddMissingSchemaTo(SqlConnection& db, const QString& now) {
  SchemaProbe probe(db);
  bool versionMissing = false;
  for (const TableDef& table : Schema()) {
    const QStringList present = probe.Columns(table);
    if (db.HasError()) return false;
    if (present.isEmpty()) {
      // A new version row says the file is whole: it comes once everything else is there.
      if (&table == &Schema().front()) {
        versionMissing = true;
        continue;
      }
      if (!db.Execute(CreateTableSql(table).constData())) return false;
    } else {
      // Rows that were there read the added column as NULL, which the program reads as 0.
      for (const ColumnDef& c : table.columns) {
        if (SchemaProbe::Has(present, c)) continue;
        const QByteArray sql = QByteArray("ALTER TABLE ") + table.name + " ADD COLUMN " + c.name + ' ' + c.type;
        if (!db.Execute(sql.constData())) return false;
      }
    }
    for (const IndexDef& index : table.indexes)
      if (!probe.HasIndex(index) && (db.HasError() || !db.Execute(index.create))) return false;
  }
  return !versionMissing || CreateVersionTable(db, now);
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

void DeletePref(SqlConnection& db, const QString& name) {
  SqlStatement s = db.Prepare("DELETE FROM Prefs WHERE PrefName = ?1");
  s.BindText(1, name).Run();
}

// What the close moved aside, one "<what>\t<where>" a line, until the next start tells it.
const QString kUntoldPref = QStringLiteral("MovedAsideUntold");
const std::pair<FilePlace::What, QLatin1String> kWhatNames[] = {
    {FilePlace::What::Empty, QLatin1String("empty")},
    {FilePlace::What::NotADatabase, QLatin1String("not-a-database")},
    {FilePlace::What::OtherDatabase, QLatin1String("other-database")},
    {FilePlace::What::Folder, QLatin1String("folder")},
    {FilePlace::What::Damaged, QLatin1String("damaged")},
    {FilePlace::What::Link, QLatin1String("link")},
};

// The game in play has a table of its own, made with its first copy: a file that never
// held one reads exactly as before, and a release that knows nothing of it finds its own
// tables as they were. Row 0 is the position, rows 1 to U its undo records in order.
const char* const kCreateInPlaySql =
    "CREATE TABLE IF NOT EXISTS GameInPlay (Record INTEGER PRIMARY KEY, GameName TEXT, Timestamp TEXT, "
    "GameNumber NUMERIC, IsWinnable NUMERIC, Seconds NUMERIC, GameData BLOB)";

// Copies every row of table that can still be read from a damaged file into to: in the
// order of their row ids up to the first that cannot be read, then back from the last.
// False when the copy is not all that can be read: a read the disk failed (not one of
// damage), or a row the new file did not take.
bool CopyReadableRows(SqlConnection& from, SqlConnection& to, const char* table, const QList<const char*>& ours) {
  // Damage ends a pass; anything else is the disk's, and a copy without those rows is none.
  auto damageOnly = [&from] {
    const int code = from.ErrorCode() & 0xFF;
    from.ClearError();
    return code == SQLITE_OK || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  };
  QByteArray list;
  {
    SqlStatement info = from.Prepare("SELECT name FROM pragma_table_info(?1)");
    info.BindText(1, QLatin1String(table));
    QStringList present;
    while (info.Next() == SqlStatement::Step::Row) present << StoredText(info.Value(0));
    // Only the program's own names go into the statements.
    int n = 0;
    for (const char* column : ours) {
      if (!present.contains(QLatin1String(column), Qt::CaseInsensitive)) continue;
      if (n++ > 0) list += ", ";
      list += column;
    }
  }
  if (!damageOnly()) return false;
  if (list.isEmpty()) return true;
  const int count = int(list.count(',')) + 1;
  QByteArray values;
  for (int i = 1; i <= count; ++i) values += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
  const QByteArray insertSql = QByteArray("INSERT OR IGNORE INTO ") + table + " (" + list + ") VALUES (" + values + ")";
  SqlStatement insert = to.Prepare(insertSql.constData());
  qint64 last = std::numeric_limits<qint64>::min();
  for (const char* order : {"ASC", "DESC"}) {
    const QByteArray selectSql = QByteArray("SELECT rowid, ") + list + " FROM " + table + " ORDER BY rowid " + order;
    SqlStatement select = from.Prepare(selectSql.constData());
    while (select.Next() == SqlStatement::Step::Row) {
      const qint64 rowid = select.Value(0).toLongLong();
      if (order[0] == 'D' && rowid <= last) break;
      if (order[0] == 'A') last = rowid;
      insert.Reset();
      for (int i = 0; i < count; ++i) insert.Bind(i + 1, select.Value(i + 1));
      if (!insert.Run()) return false;
    }
    select = {};
    if (!damageOnly()) return false;
  }
  return !to.HasError();
}

const QString kUnreadableText = QStringLiteral("The disk reports an error reading the preferences file:");
const QString kUnreadableAdvice =
    QStringLiteral("Nothing in it was changed. Start Decklane again once the disk reads it.");
const QString kCannotReadText = QStringLiteral("Decklane is not allowed to read its preferences file:");
const QString kPermissionsText = QStringLiteral(
    "Give your user permission to read and write it, or move it elsewhere and start Decklane again: it then "
    "makes a new preferences file.");

const QString kMoveItText = QStringLiteral(
    "Move it elsewhere or rename it, and start Decklane again: it then makes a new preferences file.");

// What is at the path, for a start that cannot use it.
QString RefusedText(FilePlace::What what) {
  switch (what) {
    case FilePlace::What::NotADatabase: return QStringLiteral("This file is not a database:");
    case FilePlace::What::Folder: return QStringLiteral("A folder is where Decklane keeps its preferences file:");
    case FilePlace::What::Link:
      return QStringLiteral("A link that does not lead to a file is where Decklane keeps its preferences file:");
    case FilePlace::What::Damaged:
      return QStringLiteral("The preferences file is damaged, and Decklane could not make a new one from it:");
    default: break;
  }
  return kNotOursText;
}

// Tells a saved game's data from another's.
QByteArray SavedDataDigest(const QVariant& data) {
  return QCryptographicHash::hash(StoredText(data).toUtf8(), QCryptographicHash::Sha1);
}

// What another program left of the program's file is completed, in the caller's transaction.
bool CompleteTheFile(SqlConnection& db) { return AddMissingSchemaTo(db, NowText()); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Opening, creation and upgrades

QString PrefsDatabaseClass::DefaultFilePath() {
  FolderItemPtr folder = FolderItem::PreferencesFolder();
  FolderItemPtr file = folder ? folder->Child(kFileName) : nullptr;
  return file ? file->Path() : QString();
}

PrefsDatabaseClass::PrefsDatabaseClass() : PrefsDatabaseClass(DefaultFilePath()) {}

PrefsDatabaseClass::PrefsDatabaseClass(const QString& filePath)
    : mPath(filePath), mDB(std::make_unique<SqlConnection>()), mWaitMs(SqlConnection::kBusyTimeoutMs) {
  OpenOrCreate();
  if ((mState == OpenState::Opened || mState == OpenState::Created) && !StartWorkingOnACopy()) {
    mDB->Close();
    mState = OpenState::OpenFailed;
    ShowFatal(kOpenFailedText);
  }
  if (IsOpen()) TakeUntoldFromTheLastClose();
  if (IsOpen()) RememberSavedGames();
  // Told once, where it now is, when the start's windows are up: a notice shown before
  // them would be hidden behind them.
  if (IsOpen())
    for (const auto& [what, where] : mMovedAtStart)
      QMetaObject::invokeMethod(
          mContext.get(), [this, what = what, where = where] { TellMovedAside(what, where); }, Qt::QueuedConnection);
  mMovedAtStart.clear();
}

// What the program's copy needs of the file and its writer.
class PrefsDatabaseClass::TheFile : public FileCopy::File {
 public:
  explicit TheFile(PrefsDatabaseClass& db) : mDB(db) {}
  quint32 ChangeCounter() override { return Follow() ? mDB.mDB->ChangeCounter() : 0; }
  std::optional<quint32> WritersCounter() override { return mDB.mWriter->CounterAfterLastWrite(); }
  bool AllWritten() override { return mDB.mWriter->AllWritten(); }
  uint64_t Written() override { return mDB.mWriter->Written(); }
  std::optional<Sent> TakeSent() override { return mDB.TakeSent(); }
  bool WaitForLook() override { return mDB.mWriter->WaitForLook(kLookWait); }
  std::unique_ptr<SqlConnection> TakeCopy() override {
    if (!Follow()) return nullptr;
    auto copy = std::make_unique<SqlConnection>();
    if (!copy->OpenCopyOf(*mDB.mDB)) return nullptr;
    if (!IsTheProgramsFile(*copy) || !copy->IsSound()) {
      // Something else at the path, or a damaged file: never taken for the program's. The
      // writer looks, moves it aside and makes the file again.
      mDB.mWriter->Put({});
      return nullptr;
    }
    // A table another program dropped is there again, empty, as the writer makes it.
    const bool complete = RunChange(*copy, [](SqlConnection& db) { CompleteTheFile(db); }, false);
    copy->ClearError();
    if (!complete) return nullptr;
    return copy;
  }

 private:
  // Connected to the file the writer writes: another one at the path since is the one to read.
  bool Follow() {
    const uint64_t generation = mDB.mWriter->FileGeneration();
    if (generation != mDB.mDBGeneration || !mDB.mDB->IsOpen()) {
      // Only to read, and never waiting: the writer may hold the file for a while.
      auto file = std::make_unique<SqlConnection>();
      if (!file->ConnectToRead(mDB.mPath)) return false;
      mDB.mDB = std::move(file);
      mDB.mDBGeneration = generation;
    }
    return true;
  }

  PrefsDatabaseClass& mDB;
};

PrefsDatabaseClass::~PrefsDatabaseClass() {
  if (mTogetherDepth > 0) {
    mTogetherDepth = 1;
    EndTogether();
  }
  if (mWriter) {
    // From now on a wait is the end's question to tell, not the notice's.
    mClosing = true;
    // What the writer tells on its way is acted on: a copy it brought, a file to make again.
    auto told = [this] { QCoreApplication::sendPostedEvents(mContext.get()); };
    told();
    if (!QFileInfo::exists(mPath)) MakeTheFileAgain();
    // Everything goes to the file, however slow its disk; a file that cannot take it
    // gets a little more time, and then the player decides, while the writer goes on
    // trying: a file that takes everything meanwhile ends the question by itself.
    auto drain = [&] {
      while (!mWriter->Drain(mWaitMs, told))
        if (AskAtTheEnd() == PrefsFileListener::EndAnswer::GiveUp) return false;
      return true;
    };
    if (drain()) {
      // A file deleted meanwhile is made again whatever the time: the end never leaves
      // the path empty.
      if (!QFileInfo::exists(mPath)) {
        MakeTheFileAgain();
        drain();
      }
      // Once more, with SQLite's check of the whole file as the disk holds it: something
      // else put at the path since the last write, or damage the program's writes never
      // touched (a bad sector, a torn copy), is moved aside and the file made again, so
      // that the next start opens a sound file with everything. Only within the time the
      // end has: a check cut short says nothing, and a file too large to be made again in
      // time is left as it is, for the next start to recover. Nobody is asked about it.
      const auto deadline = mEndBy.value_or(std::chrono::steady_clock::now() + kCheckAtTheEnd);
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left > kCheckAtTheEnd / 20) {
        mWriter->SetDeadline(deadline);
        FileWriter::Pending check;
        check.checkWhole = true;
        mWriter->Put({check});
        mWriter->Drain(int(left.count()), told);
      }
      told();
      if (!mMovedAtClose.empty()) {
        mWriter->SetDeadline(std::nullopt);
        KeepUntoldForTheNextStart();
        drain();
      }
    }
    mWriter->Stop();
    mWriter.reset();
    // What the writer told since is said before the end; it changes nothing any more.
    QCoreApplication::sendPostedEvents(mContext.get());
    mContext.reset();
  }
  if (IsOpen()) ReportError();
  mCopy.reset();
  mDB->Close();
}

bool PrefsDatabaseClass::AllWritten() const { return !mWriter || mWriter->AllWritten(); }

void PrefsDatabaseClass::FinishWriting() {
  if (mWriter) mWriter->Finish();
}

void PrefsDatabaseClass::WaitBrieflyForTheFile() {
  mWaitMs = kStopWaitMs;
  if (!mEndBy) mEndBy = std::chrono::steady_clock::now() + kCheckAtTheEnd;
}

void PrefsDatabaseClass::SetListener(PrefsFileListener* listener) { gListener = listener; }

PrefsFileListener::EndAnswer PrefsDatabaseClass::AskAtTheEnd() {
  if (!gListener) return PrefsFileListener::EndAnswer::GiveUp;
  // What the writer told before is said first.
  QCoreApplication::sendPostedEvents(mContext.get());
  FileWriter& writer = *mWriter;
  const auto cause = writer.Cause();
  return gListener->AtTheEnd(cause == SqlConnection::Blocker::None ? SqlConnection::Blocker::CannotWrite : cause, mPath,
                             [&writer]() -> std::optional<SqlConnection::Blocker> {
                               if (writer.AllWritten()) return std::nullopt;
                               return writer.Cause();
                             });
}

bool PrefsDatabaseClass::IsOpen() const {
  return mCopy && mDB->IsOpen() && (mState == OpenState::Opened || mState == OpenState::Created);
}

void PrefsDatabaseClass::ShowFatal(const QString& message, const QString& explanation, const QString& advice) {
  MessageDialog d;
  d.icon = MessageDialog::Icon::Stop;
  d.message = message;
  // Where the file lies goes with the explanation when there is one.
  const QString where = mPath.isEmpty() ? QString() : QLatin1Char('\n') + QDir::toNativeSeparators(mPath);
  if (explanation.isEmpty())
    d.message += where;
  else
    d.explanation = explanation + where;
  if (!advice.isEmpty()) d.explanation += QStringLiteral("\n\n") + advice;
  d.ShowModalWithin(nullptr);
}

void PrefsDatabaseClass::ShowMessage(const QString& message, const QString& explanation) {
  MessageDialog d;
  d.icon = MessageDialog::Icon::Caution;
  d.message = message;
  d.explanation = explanation;
  d.ShowModalWithin(nullptr);
}

void PrefsDatabaseClass::ReportError() {
  if (!mCopy || !mCopy->Db().HasError()) return;
  SqlConnection& copy = mCopy->Db();
  const int code = copy.ErrorCode();
  const QString message = copy.ErrorMessage();
  copy.ClearError();
  TellWrong(code, message);
}

bool PrefsDatabaseClass::StillWaitingToTell() const {
  // Not once the file took everything, nor at the end: that is the end's question.
  return gListener && mWriter && !mClosing && !mWriter->AllWritten();
}

void PrefsDatabaseClass::TellWaiting(SqlConnection::Blocker blocker) {
  if (StillWaitingToTell()) gListener->Waiting(blocker, mPath);
}

void PrefsDatabaseClass::TellCauseChanged(SqlConnection::Blocker blocker) {
  if (StillWaitingToTell()) gListener->CauseChanged(blocker);
}

void PrefsDatabaseClass::TellAllWritten() {
  if (gListener) gListener->AllWritten();
}

void PrefsDatabaseClass::TellMovedAside(FilePlace::What what, const QString& where) {
  // A notice now would go with the program before anyone read it.
  if (mClosing) {
    mMovedAtClose.emplace_back(what, where);
    return;
  }
  if (gListener) gListener->MovedAside(what, where);
}

void PrefsDatabaseClass::KeepUntoldForTheNextStart() {
  QStringList lines;
  for (const auto& [what, where] : mMovedAtClose)
    for (const auto& [known, name] : kWhatNames)
      if (known == what) lines << name + QLatin1Char('\t') + where;
  mMovedAtClose.clear();
  if (!lines.isEmpty()) SetPref(kUntoldPref, lines.join(QLatin1Char('\n')));
}

void PrefsDatabaseClass::TakeUntoldFromTheLastClose() {
  const QVariant untold = GetPref(kUntoldPref);
  if (!untold.isValid()) return;
  std::vector<std::pair<FilePlace::What, QString>> told;
  for (const QString& line : StoredText(untold).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString name = line.section(QLatin1Char('\t'), 0, 0);
    const QString where = line.section(QLatin1Char('\t'), 1);
    for (const auto& [what, known] : kWhatNames)
      if (name == known && !where.isEmpty()) told.emplace_back(what, where);
  }
  mMovedAtStart.insert(mMovedAtStart.begin(), told.begin(), told.end());
  Write([](SqlConnection& db) { DeletePref(db, kUntoldPref); });
}

void PrefsDatabaseClass::TellWrong(int code, const QString& message) {
  ShowMessage(QStringLiteral("Database Error ") + QString::number(code) + QStringLiteral(": ") + message, {});
}

std::optional<FileCopy::File::Sent> PrefsDatabaseClass::TakeSent() {
  std::lock_guard lock(mSentMutex);
  return std::exchange(mSent, std::nullopt);
}

SqlConnection& PrefsDatabaseClass::Reader() { return mWriter ? mCopy->CaughtUp(mTogether) : mCopy->Db(); }

bool PrefsDatabaseClass::StartWorkingOnACopy() {
  mContext = std::make_unique<QObject>();
  QObject* context = mContext.get();
  FileWriter::Events events;
  events.waitedLong = [this, context](SqlConnection::Blocker blocker) {
    QMetaObject::invokeMethod(context, [this, blocker] { TellWaiting(blocker); }, Qt::QueuedConnection);
  };
  events.causeChanged = [this, context](SqlConnection::Blocker blocker) {
    QMetaObject::invokeMethod(context, [this, blocker] { TellCauseChanged(blocker); }, Qt::QueuedConnection);
  };
  events.allWritten = [this, context] {
    QMetaObject::invokeMethod(context, [this] { TellAllWritten(); }, Qt::QueuedConnection);
  };
  events.wrong = [this, context](int code, const QString& message) {
    QMetaObject::invokeMethod(context, [this, code, message] { TellWrong(code, message); }, Qt::QueuedConnection);
  };
  events.changedOutside = [this, context](std::unique_ptr<SqlConnection> fresh, uint64_t upTo) {
    {
      // The newest holds everything an older one does.
      std::lock_guard lock(mSentMutex);
      if (!mSent || mSent->upTo <= upTo) mSent = FileCopy::File::Sent{std::move(fresh), upTo};
    }
    QMetaObject::invokeMethod(
        context,
        [this] {
          if (!mWriter) return;
          if (std::optional<FileCopy::File::Sent> sent = TakeSent())
            mCopy->Adopt(std::move(sent->copy), sent->upTo, mTogether);
        },
        Qt::QueuedConnection);
  };
  events.gone = [this, context] {
    QMetaObject::invokeMethod(context, [this] { MakeTheFileAgain(); }, Qt::QueuedConnection);
  };
  events.movedAside = [this, context](FilePlace::What what, const QString& where) {
    QMetaObject::invokeMethod(context, [this, what, where] { TellMovedAside(what, where); }, Qt::QueuedConnection);
  };
  // The counter is read before the copy is made: a change in between only makes the copy
  // come again.
  const quint32 counter = mDB->ChangeCounter();
  mWriter = std::make_unique<FileWriter>(mPath, counter, &IsTheProgramsFile, &CompleteTheFile, std::move(events));
  auto copy = std::make_unique<SqlConnection>();
  bool copied = copy->OpenCopyOf(*mDB);
  // A read the disk failed once may work the next time.
  for (int again = 0; again < 2 && !copied && copy->BlockedBy() == SqlConnection::Blocker::IoError; ++again) {
    copy = std::make_unique<SqlConnection>();
    copied = copy->OpenCopyOf(*mDB);
  }
  if (!copied) {
    mWriter.reset();
    mContext.reset();
    return false;
  }
  mTheFile = std::make_unique<TheFile>(*this);
  mCopy = std::make_unique<FileCopy>(*mTheFile, std::move(copy), counter);
  mCopy->adopting = [this] { mInPlayMisfitBefore = *mInPlayMisfit; };
  mCopy->adopted = [this](SqlConnection& before) {
    *mInPlayMisfit = mInPlayMisfitBefore;
    KeepTheGameInPlayOf(before);
  };
  mInPlayMisfitInFile = std::make_shared<std::function<void()>>([this, context] {
    QMetaObject::invokeMethod(context, [this] { WriteTheGameInPlayWhole(); }, Qt::QueuedConnection);
  });
  // From now on it only reads, and never waits.
  mDB->SetBusyTimeout(0);
  return true;
}

void PrefsDatabaseClass::MakeTheFileAgain() {
  if (!mWriter || !mCopy) return;
  // Changes made on the copy and not yet handed would come twice: after them.
  if (mTogetherDepth > 0) {
    mMakeAgainAfterTogether = true;
    return;
  }
  mMakeAgainAfterTogether = false;
  if (auto everything = mCopy->Everything()) mWriter->Remake(std::move(everything));
}

void PrefsDatabaseClass::Hand(FileWriter::Batch batch) {
  if (!mWriter) return;
  const uint64_t number = mWriter->Put(batch, mCopy->UpTo());
  mCopy->Handed(number, std::move(batch));
}

bool PrefsDatabaseClass::Write(Change change, OnFailure onFailure, bool buildsOnOurRows) {
  if (!IsOpen()) return false;
  SqlConnection& copy = Reader();
  const bool keepTheRest = onFailure == OnFailure::KeepTheRest;
  // On the copy first: what the program reads next sees the change.
  const bool made = RunChange(copy, change, keepTheRest);
  if (!made) {
    if (mTogetherDepth > 0) {
      // Wrong in itself: told when the writes together end.
      if (mTogetherErrorCode == 0) {
        mTogetherErrorCode = copy.ErrorCode();
        mTogetherErrorMessage = copy.ErrorMessage();
      }
      copy.ClearError();
    } else {
      ReportError();
    }
    // What worked of a change that keeps the rest goes to the file too.
    if (!keepTheRest) return false;
  }
  FileWriter::Pending pending{std::move(change), keepTheRest, buildsOnOurRows};
  if (mTogetherDepth > 0)
    mTogether.push_back(std::move(pending));
  else
    Hand({std::move(pending)});
  return made;
}

void PrefsDatabaseClass::BeginTogether() { ++mTogetherDepth; }

void PrefsDatabaseClass::EndTogether() {
  if (mTogetherDepth == 0 || --mTogetherDepth > 0) return;
  if (!mTogether.empty() && mWriter) Hand(std::move(mTogether));
  mTogether.clear();
  if (mMakeAgainAfterTogether) MakeTheFileAgain();
  if (mTogetherErrorCode != 0) {
    const int code = mTogetherErrorCode;
    const QString message = std::move(mTogetherErrorMessage);
    mTogetherErrorCode = 0;
    mTogetherErrorMessage.clear();
    TellWrong(code, message);
  }
}

PrefsDatabaseClass::WritesTogether::WritesTogether(PrefsDatabaseClass* db) : mDB(db) {
  if (mDB) mDB->BeginTogether();
}

PrefsDatabaseClass::WritesTogether::~WritesTogether() {
  if (mDB) mDB->EndTogether();
}

void PrefsDatabaseClass::OpenOrCreate() {
  const QString now = NowText();
  mDB->ClearError();
  if (mPath.isEmpty()) {
    mState = OpenState::CreateFailed;
    ShowFatal(kCreateFailedText);
    return;
  }

  const FilePlace place(mPath, &IsTheProgramsFile);
  // A file made again under a run, its move in cut short, is that run's file.
  if (!QFileInfo::exists(mPath)) place.TakeBuilt();

  auto fail = [this](const QString& explanation = {}, const QString& advice = {}) {
    mDB->Close();
    mDB->ClearError();
    mState = OpenState::OpenFailed;
    ShowFatal(kOpenFailedText, explanation, advice);
  };
  // The same judge the writer and the close ask.
  const std::optional<FilePlace::Id> examined = place.IdNow();
  FilePlace::What at = place.Examine();
  if (at == FilePlace::What::Link) {
    // A link to a folder, to itself, or to anything but a file: the link goes aside as it
    // is (never what it leads to), and the file is made at the path.
    const QString aside = place.MoveAside(at, place.IdNow());
    if (aside.isEmpty()) return fail(RefusedText(at), kMoveItText);
    mMovedAtStart.emplace_back(at, aside);
    at = FilePlace::What::Missing;
  }
  if (at == FilePlace::What::Damaged) return OpenDamaged(place, examined, now);
  if (at == FilePlace::What::NotADatabase || at == FilePlace::What::Folder || at == FilePlace::What::OtherDatabase)
    return fail(RefusedText(at), kMoveItText);

  if (at == FilePlace::What::Unknown && ::access(QFile::encodeName(place.Target()).constData(), R_OK) != 0 &&
      errno == EACCES)
    return fail(kCannotReadText, kPermissionsText);

  if (at == FilePlace::What::Missing) {
    // Where the path leads, through a link to where nothing is, its folder made first; a
    // journal or WAL left there by something gone would be taken for the new file's.
    if (!place.MoveStrayCompanions() || !CreateNew(place.Target(), now)) {
      mState = OpenState::CreateFailed;
      ShowFatal(kCreateFailedText);
      return;
    }
    mState = OpenState::Created;
    return;
  }

  if (!mDB->Connect(mPath)) return fail();
  // Judged sound and ours above, and still the file that was looked at: not checked twice.
  // One the look could not tell (held a moment) or put there since is looked at here.
  const bool judged = at == FilePlace::What::Ours && examined && place.IdNow() == examined;

  // Reading first proves the file is a sound SQLite database before anything is written.
  SqlConnection::Soundness sound = judged ? SqlConnection::Soundness::Sound : mDB->Check();
  // A disk that failed a read may read it the next time; the file is never taken for
  // damaged on its word.
  for (int again = 0; again < 2 && sound == SqlConnection::Soundness::CannotTell &&
                      mDB->BlockedBy() == SqlConnection::Blocker::IoError;
       ++again)
    sound = mDB->Check();
  if (sound != SqlConnection::Soundness::Sound) {
    if (sound == SqlConnection::Soundness::Damaged) {
      mDB->Close();
      return OpenDamaged(place, examined, now);
    }
    if (mDB->BlockedBy() == SqlConnection::Blocker::IoError) return fail(kUnreadableText, kUnreadableAdvice);
    return fail();
  }
  SqlStatement count = mDB->Prepare("SELECT COUNT(*) FROM sqlite_master");
  if (count.Next() != SqlStatement::Step::Row) return fail();
  const bool empty = count.Value(0).toInt() == 0;
  count = {};

  if (empty) {
    // A file left empty (by a creation that never got going) takes the schema now.
    if (!CreateSchema(now)) return fail();
    mState = OpenState::Created;
    return;
  }

  // Another program's database: nothing here may write to it.
  const bool ours = judged || IsTheProgramsFile(*mDB);
  if (mDB->HasError()) return fail();
  if (!ours) return fail(kNotOursText, kMoveItText);

  QString version;
  {
    SqlStatement has = mDB->Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Version'");
    const SqlStatement::Step step = has.Next();
    if (step == SqlStatement::Step::Error) return fail();
    if (step == SqlStatement::Step::Row) {
      SqlStatement select = mDB->Prepare("SELECT VersionNumber FROM Version");
      const SqlStatement::Step row = select.Next();
      if (row == SqlStatement::Step::Error) return fail();
      if (row == SqlStatement::Step::Row) version = StoredText(select.Value(0));
    }
  }

  // Any other version (the current one, none, or a newer one) keeps its version row.
  const bool older = IsOlderVersion(version);
  if (older || !HasCompleteSchema()) {
    // A file that cannot be made whole goes back as it was.
    if (!Repair(older ? version : QString(), now)) return fail();
  }
  mDB->ClearError();
  mState = OpenState::Opened;
}

bool PrefsDatabaseClass::CreateNew(const QString& target, const QString& now) {
  // The folder a link leads into is made as the writer makes it; the preferences folder
  // itself is the system's to give.
  const QString folder = QFileInfo(target).absolutePath();
  if (target != mPath && !QFileInfo(folder).isDir()) QDir().mkpath(folder);
  // Only a file this call made may be removed again, and only when its schema failed.
  if (mDB->CreateFile(target) && CreateSchema(now)) return true;
  mDB->Close();
  if (QFileInfo::exists(target)) {
    QFile::remove(target + QStringLiteral("-journal"));
    QFile::remove(target);
  }
  mDB->ClearError();
  return false;
}

void PrefsDatabaseClass::OpenDamaged(const FilePlace& place, std::optional<FilePlace::Id> examined,
                                     const QString& now) {
  auto refuse = [this] {
    mDB->Close();
    mDB->ClearError();
    mState = OpenState::OpenFailed;
    ShowFatal(kOpenFailedText, RefusedText(FilePlace::What::Damaged), kMoveItText);
  };
  // Every row that can still be read goes to a new file, built whole beside the damaged
  // one; only then is that one moved aside, kept as it is (whatever SQLite can no longer
  // read of it is still there for another tool), and the new one put in its place. A cut
  // at any moment leaves the damaged file at the path, or the new one whole beside it.
  SqlConnection damaged;
  if (!damaged.ConnectToRead(place.Target())) return refuse();
  QString version;
  {
    SqlStatement select = damaged.Prepare("SELECT VersionNumber FROM Version");
    if (select.Next() == SqlStatement::Step::Row) version = StoredText(select.Value(0));
  }
  damaged.ClearError();
  // A game an earlier version saved is never restored, as its upgrade would drop it.
  const bool older = IsOlderVersion(version);
  const QString built = place.Build([&](SqlConnection& file) {
    if (!file.Begin()) return false;
    bool whole = CreateVersionTable(file, now) && AddMissingSchemaTo(file, now);
    for (const TableDef& table : Schema()) {
      if (!whole) break;
      if (&table == &Schema().front() || (older && QByteArray(table.name) == "SaveGame")) continue;
      QList<const char*> columns;
      for (const ColumnDef& c : table.columns) columns << c.name;
      whole = CopyReadableRows(damaged, file, table.name, columns);
    }
    if (whole && !older)
      whole = file.Execute(kCreateInPlaySql) &&
              CopyReadableRows(damaged, file, "GameInPlay",
                               {"Record", "GameName", "Timestamp", "GameNumber", "IsWinnable", "Seconds", "GameData"});
    // Only a whole copy is kept: the damaged file stays at the path for the next start.
    if (!whole || file.HasError()) {
      file.Rollback();
      return false;
    }
    return file.Commit();
  });
  damaged.Close();
  if (built.isEmpty()) return refuse();
  const QString aside = place.MoveAside(FilePlace::What::Damaged, examined);
  if (aside.isEmpty()) {
    QFile::remove(built);
    return refuse();
  }
  mMovedAtStart.emplace_back(FilePlace::What::Damaged, aside);
  // Left beside the path when it cannot go in: the next start takes it.
  if (place.MoveIn(built) == FilePlace::Made::Failed && !place.TakeBuilt()) return refuse();
  if (!mDB->Connect(mPath)) return refuse();
  mDB->ClearError();
  mState = OpenState::Opened;
}

bool PrefsDatabaseClass::CreateSchema(const QString& now) {
  if (!mDB->Begin()) return false;
  // The version table first, so a new file reads exactly like the ones made before.
  const bool ok = CreateVersionTable(*mDB, now) && AddMissingSchema(now);
  if (!ok) {
    mDB->Rollback();
    return false;
  }
  return mDB->Commit();
}

bool PrefsDatabaseClass::AddMissingSchema(const QString& now) { return AddMissingSchemaTo(*mDB, now); }

bool PrefsDatabaseClass::Repair(const QString& olderVersion, const QString& now) {
  if (!mDB->Begin()) return false;
  // What a version added is added here like anything else a file lacks.
  bool ok = AddMissingSchema(now);
  if (ok && olderVersion == QLatin1String("2.0.1")) {
    SqlStatement pref = mDB->Prepare(
        "INSERT INTO Prefs (PrefName, Timestamp, PrefValue) VALUES ('LastSyncTime', ?1, 0) "
        "ON CONFLICT(PrefName) DO UPDATE SET Timestamp = excluded.Timestamp, PrefValue = excluded.PrefValue");
    ok = pref.BindText(1, now).Run();
  }
  if (ok && !olderVersion.isEmpty()) {
    // A game saved by an earlier version is never restored.
    ok = mDB->Execute("DELETE FROM SaveGame");
    if (ok) {
      SqlStatement update = mDB->Prepare("UPDATE Version SET VersionNumber = ?1, Timestamp = ?2");
      ok = update.BindText(1, kSchemaVersion).BindText(2, now).Run();
    }
  }
  // Only a file that now holds everything is kept; any other goes back as it was.
  if (ok) ok = HasCompleteSchema();
  if (!ok) {
    mDB->Rollback();
    return false;
  }
  if (!mDB->Commit()) return false;
  if (!olderVersion.isEmpty()) {
    // Compacting after an upgrade is a nicety: the upgrade stands whether or not it works.
    mDB->Execute("VACUUM");
  }
  mDB->ClearError();
  return true;
}

bool PrefsDatabaseClass::HasCompleteSchema() {
  SchemaProbe probe(*mDB);
  for (const TableDef& table : Schema()) {
    const QStringList present = probe.Columns(table);
    for (const ColumnDef& c : table.columns)
      if (!SchemaProbe::Has(present, c)) return false;
    for (const IndexDef& index : table.indexes)
      if (!probe.HasIndex(index)) return false;
  }
  SqlStatement key = mDB->Prepare(
      "SELECT 1 FROM pragma_index_list(?1) AS i WHERE i.\"unique\" = 1 AND "
      "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_index_info(i.name) ORDER BY seqno)) = ?2 COLLATE NOCASE");
  for (const UniqueKey& k : kRequiredKeys) {
    key.Reset();
    key.BindText(1, QLatin1String(k.table)).BindText(2, QLatin1String(k.columns));
    if (key.Next() != SqlStatement::Step::Row) return false;
  }
  return !mDB->HasError();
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
  Write([name, value, now = NowText()](SqlConnection& db) { WritePref(db, name, value, now); });
}

void PrefsDatabaseClass::SetCurrentGame(const QString& currentGame, const QString& recentGame) {
  mCurrentGameSet = currentGame;
  Write([currentGame, recentGame, now = NowText()](SqlConnection& db) {
    WritePref(db, QStringLiteral("CurrentGame"), currentGame, now);
    if (!db.HasError()) PutRecentGameFirst(db, recentGame);
  });
}

QVariant PrefsDatabaseClass::GetPref(const QString& name) {
  if (!IsOpen()) return {};
  QVariant result;
  {
    SqlStatement s = Reader().Prepare("SELECT PrefValue FROM Prefs WHERE PrefName = ?1");
    s.BindText(1, name);
    if (s.Next() == SqlStatement::Step::Row) result = s.Value(0);
  }
  ReportError();
  return result;
}

// ---------------------------------------------------------------------------------------
// Statistics

void PrefsDatabaseClass::SetStats(const QString& name, const StatClass& record) {
  Write([name, record, now = NowText()](SqlConnection& db) { WriteStats(db, name, record, now); });
}

StatClass PrefsDatabaseClass::GetStats(const QString& name) {
  if (!IsOpen()) return StatClass();
  ++mStatsReads;
  const StatClass record = ReadStats(Reader(), name);
  ReportError();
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
  Write([name, change, now = NowText()](SqlConnection& db) {
    StatClass record = ReadStats(db, name);
    change(record);
    if (!db.HasError()) WriteStats(db, name, record, now);
  });
  const StatClass record = ReadStats(Reader(), name);
  ReportError();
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

void PrefsDatabaseClass::SetSaveGame(const QString& name, const QByteArray& block, qint32 gameNumber,
                                     bool isWinnable) {
  WriteSavedGame(name, block, gameNumber, isWinnable, NowText());
}

void PrefsDatabaseClass::WriteSavedGame(const QString& name, const QByteArray& block, qint32 gameNumber,
                                        bool isWinnable, const QString& savedAt) {
  if (block.isNull()) return;
  // Saved again: this row is the game's from now on, whatever one it was taken up from.
  auto named = [&name](const SavedRow& row) { return row.name == name; };
  std::erase_if(mRead, named);
  std::erase_if(mTakenUp, named);
  const QString data = EncodeBase64Lines(block, 76);
  if (Write([name, data, gameNumber, isWinnable, savedAt](SqlConnection& db) {
        WriteSaveGame(db, name, data, gameNumber, isWinnable, savedAt);
        if (!db.HasError()) EndInPlay(db, name);
      }))
    mRead.push_back({name, savedAt, gameNumber, SavedDataDigest(data), data, isWinnable});
}

void PrefsDatabaseClass::KeepGameInPlay(InPlayStep step) {
  if (!IsOpen()) return;
  if (step.whole && step.replacesSavedGame) TakeUp(step.name);
  const bool whole = step.whole;
  Change change = [step = std::move(step), now = NowText(), misfit = mInPlayMisfit,
                   inFile = mInPlayMisfitInFile](SqlConnection& db) {
    if (WriteInPlayStep(db, step, now)) return;
    // The copy lacks what the step builds on: the table's next step is whole. The file
    // lacks it: the copy, which has it, goes to the file whole.
    if (db.IsCopy())
      *misfit = true;
    else
      (*inFile)();
  };
  if (!Write(std::move(change), OnFailure::RollBack, !whole)) mInPlayDropped = true;
}

bool PrefsDatabaseClass::GameInPlayNeedsWholeCopy() {
  const bool dropped = mInPlayDropped || *mInPlayMisfit;
  mInPlayDropped = *mInPlayMisfit = false;
  return dropped;
}

void PrefsDatabaseClass::KeepTheGameInPlayOf(SqlConnection& before) {
  if (!mWriter) return;
  // The file another program changed or gave back older may hold another game in play,
  // or this one with a hole: the one the table plays is what the copy before held, and
  // none when it held none (a game won, lost or not yet dealt never comes back).
  const auto was = InPlayRows(before).value_or(std::vector<QVariantList>());
  // When it was written is the file's to say; the rest is the game.
  auto game = [](std::vector<QVariantList> rows) {
    for (QVariantList& row : rows) row[2] = QVariant();
    return rows;
  };
  const auto now = InPlayRows(mCopy->Db());
  if (!(now ? game(was) == game(*now) : was.empty()))
    Write([rows = was](SqlConnection& db) { WriteInPlayRows(db, rows); });
  // A saved game this run took up (resumed, then won, lost or played on) that a file put
  // back holds again: that row never comes back either.
  for (const SavedRow& taken : mTakenUp) {
    bool back = false;
    {
      SqlStatement s = mCopy->Db().Prepare(
          "SELECT GameData FROM SaveGame WHERE GameName = ?1 AND Timestamp = ?2 AND GameNumber = ?3");
      s.BindText(1, taken.name).BindText(2, taken.savedAt).BindInt(3, taken.gameNumber);
      back = s.Next() == SqlStatement::Step::Row && SavedDataDigest(s.Value(0)) == taken.digest;
    }
    mCopy->Db().ClearError();
    if (back)
      Write([taken](SqlConnection& db) {
        SqlStatement s = db.Prepare("DELETE FROM SaveGame WHERE GameName = ?1 AND Timestamp = ?2 AND GameNumber = ?3");
        s.BindText(1, taken.name).BindText(2, taken.savedAt).BindInt(3, taken.gameNumber).Run();
      });
  }
  // A saved game this run read or wrote, not taken up since, is the one the player goes
  // on with: a file put back without it, or with another (an older one of the same deal),
  // gets it again as it was, last played when it was.
  for (const SavedRow& held : mRead) {
    bool there = false;
    {
      SqlStatement s = mCopy->Db().Prepare(
          "SELECT GameData FROM SaveGame WHERE GameName = ?1 AND Timestamp = ?2 AND GameNumber = ?3");
      s.BindText(1, held.name).BindText(2, held.savedAt).BindInt(3, held.gameNumber);
      there = s.Next() == SqlStatement::Step::Row && SavedDataDigest(s.Value(0)) == held.digest;
    }
    mCopy->Db().ClearError();
    if (!there)
      Write([held](SqlConnection& db) {
        WriteSaveGame(db, held.name, held.data, held.gameNumber, held.isWinnable, held.savedAt);
      });
  }
}

void PrefsDatabaseClass::WriteTheGameInPlayWhole() {
  if (!mWriter || !IsOpen()) return;
  const auto rows = InPlayRows(mCopy->Db());
  if (!rows) return;
  Write([rows = *rows](SqlConnection& db) { WriteInPlayRows(db, rows); });
}

bool PrefsDatabaseClass::ReadGameInPlay(InPlayCopy& copy) {
  copy = InPlayCopy();
  if (!IsOpen()) return false;
  SqlConnection& db = Reader();
  bool found = false;
  if (HasInPlayTable(db)) {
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
  }
  if (db.HasError()) found = false;
  ReportError();
  if (!found) copy = InPlayCopy();
  return found;
}

QString PrefsDatabaseClass::GameLeftInPlay() {
  if (!IsOpen()) return {};
  const QString name = InPlayName(Reader());
  ReportError();
  return name;
}

void PrefsDatabaseClass::KeepGameLeftInPlayAsSaved(const InPlayCopy& copy, const QByteArray& block) {
  const bool known = QDateTime::fromString(copy.keptAt, QLatin1String(kDateTimeFormat)).isValid();
  WriteSavedGame(copy.name, block, copy.gameNumber, copy.isWinnable, known ? copy.keptAt : NowText());
}

bool PrefsDatabaseClass::HasEarlierInPlayMark() { return GetPref(kInPlayPref).isValid(); }

void PrefsDatabaseClass::ForgetGameLeftInPlay() {
  Write([](SqlConnection& db) {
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
  QByteArray data;
  QDateTime when;
  qint32 number = 0;
  bool winnable = false;
  SqlConnection& db = Reader();
  {
    SqlStatement s = db.Prepare("SELECT GameData, Timestamp, GameNumber, IsWinnable FROM SaveGame WHERE GameName = ?1");
    s.BindText(1, name);
    if (s.Next() == SqlStatement::Step::Row) {
      found = true;
      readable = DecodeBase64(StoredText(s.Value(0)), data);
      winnable = StoredInt(s.Value(3)).value_or(0) != 0;
      taken = {name,
               StoredText(s.Value(1)),
               StoredInt(s.Value(2)).value_or(0),
               SavedDataDigest(s.Value(0)),
               StoredText(s.Value(0)),
               winnable};
      when = QDateTime::fromString(taken.savedAt, QLatin1String(kDateTimeFormat));
      number = taken.gameNumber;
    }
  }
  // After any database failure the row stays where it was, for a later try.
  if (db.HasError()) {
    ReportError();
    return SaveGameRead::None;
  }
  if (!found) return SaveGameRead::None;
  // Resumed once: a row that cannot be taken off stays, for a later try.
  if ((!readable || after == AfterRead::Remove) && !Write([name](SqlConnection& db) {
        DeleteSaveGame(db, name);
        if (!db.HasError()) EndInPlay(db, name);
      }))
    return SaveGameRead::None;
  if (!readable) {
    std::erase_if(mRead, [&name](const SavedRow& row) { return row.name == name; });
    return SaveGameRead::Unreadable;
  }
  std::erase_if(mRead, [&name](const SavedRow& row) { return row.name == name; });
  mRead.push_back(std::move(taken));
  if (after == AfterRead::Remove) TakeUp(name);
  block = data;
  savedAt = when;
  gameNumber = number;
  isWinnable = winnable;
  return SaveGameRead::Read;
}

void PrefsDatabaseClass::RememberSavedGames() {
  SqlConnection& db = Reader();
  {
    SqlStatement s = db.Prepare("SELECT GameName, Timestamp, GameNumber, GameData, IsWinnable FROM SaveGame");
    while (s.Next() == SqlStatement::Step::Row)
      mRead.push_back({StoredText(s.Value(0)), StoredText(s.Value(1)), StoredInt(s.Value(2)).value_or(0),
                       SavedDataDigest(s.Value(3)), StoredText(s.Value(3)), StoredInt(s.Value(4)).value_or(0) != 0});
  }
  // A file without the table, or a row that cannot be read, has nothing to keep.
  db.ClearError();
}

void PrefsDatabaseClass::TakeUp(const QString& name) {
  const auto row = std::find_if(mRead.begin(), mRead.end(), [&name](const SavedRow& r) { return r.name == name; });
  if (row == mRead.end()) return;
  mTakenUp.push_back(std::move(*row));
  mRead.erase(row);
}

void PrefsDatabaseClass::ClearSaveGame(const QString& name) {
  TakeUp(name);
  Write([name](SqlConnection& db) {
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

QStringList PrefsDatabaseClass::GetFavorites() {
  if (!IsOpen()) return {};
  const QStringList names = Names(Reader(), "SELECT GameName FROM Favorites ORDER BY GameName ASC");
  ReportError();
  return names;
}

void PrefsDatabaseClass::AddFavorite(const QString& name) {
  Write([name, now = NowText()](SqlConnection& db) {
    SqlStatement s = db.Prepare("INSERT OR IGNORE INTO Favorites (GameName, Timestamp) VALUES (?1, ?2)");
    s.BindText(1, name).BindText(2, now).Run();
  });
}

void PrefsDatabaseClass::DeleteFavorite(const QString& name) {
  Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM Favorites WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

bool PrefsDatabaseClass::IsFavorite(const QString& name) {
  return GetFavorites().contains(name, Qt::CaseInsensitive);
}

void PrefsDatabaseClass::ClearFavorites() {
  Write([](SqlConnection& db) { db.Execute("DELETE FROM Favorites"); });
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
  Write([name](SqlConnection& db) { PutRecentGameFirst(db, name); });
}

QStringList PrefsDatabaseClass::GetRecentGames() {
  if (!IsOpen()) return {};
  const QStringList names = Names(Reader(), "SELECT GameName FROM RecentGames ORDER BY Sequence ASC");
  ReportError();
  return names;
}

void PrefsDatabaseClass::ClearRecentGames() {
  Write([](SqlConnection& db) { db.Execute("DELETE FROM RecentGames"); });
}

void PrefsDatabaseClass::DeleteRecentGame(const QString& name) {
  Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM RecentGames WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

// ---------------------------------------------------------------------------------------
// Card sizes

void PrefsDatabaseClass::SetCardSize(const QString& name, qint32 size) {
  Write([name, size, now = NowText()](SqlConnection& db) {
    SqlStatement s = db.Prepare(
        "INSERT INTO CardSizes (GameName, Timestamp, CardSize) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(GameName) DO UPDATE SET Timestamp = excluded.Timestamp, CardSize = excluded.CardSize");
    s.BindText(1, name).BindText(2, now).BindInt(3, size).Run();
  });
}

qint32 PrefsDatabaseClass::GetCardSize(const QString& name) {
  if (!IsOpen()) return 0;
  qint32 size = 0;
  {
    SqlStatement s = Reader().Prepare("SELECT CardSize FROM CardSizes WHERE GameName = ?1");
    s.BindText(1, name);
    if (s.Next() == SqlStatement::Step::Row) size = StoredInt(s.Value(0)).value_or(0);
  }
  ReportError();
  // Anything but small, medium or large lets the game's own default apply.
  return size >= 1 && size <= 3 ? size : 0;
}

// ---------------------------------------------------------------------------------------
// Known winnable deals

void PrefsDatabaseClass::AddWinnableGame(const QString& name, qint32 dealNumber, bool isWon) {
  Write([name, dealNumber, isWon](SqlConnection& db) {
    SqlStatement s =
        db.Prepare("INSERT OR IGNORE INTO WinnableGames (GameName, GameNumber, IsWon) VALUES (?1, ?2, ?3)");
    s.BindText(1, name).BindInt(2, dealNumber).BindInt(3, isWon ? 1 : 0).Run();
  });
}

void PrefsDatabaseClass::AddWinnableGames(const QString& name, const QList<qint32>& dealNumbers) {
  Write(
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
  if (!IsOpen()) return deals;
  {
    SqlStatement s = Reader().Prepare(
        "SELECT GameNumber FROM WinnableGames WHERE GameName = ?1 AND IsWon = 0 ORDER BY GameNumber ASC");
    s.BindText(1, name);
    while (s.Next() == SqlStatement::Step::Row)
      if (auto n = StoredInt(s.Value(0))) deals << *n;
  }
  ReportError();
  return deals;
}

namespace {
qint32 CountRows(SqlConnection& db, const char* sql, const QString& name) {
  SqlStatement s = db.Prepare(sql);
  s.BindText(1, name);
  if (s.Next() != SqlStatement::Step::Row) return 0;
  return StoredInt(s.Value(0)).value_or(0);
}
}  // namespace

qint32 PrefsDatabaseClass::GetWinnableGameTotalCount(const QString& name) {
  if (!IsOpen()) return 0;
  const qint32 n =
      CountRows(Reader(), "SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1", name);
  ReportError();
  return n;
}

qint32 PrefsDatabaseClass::GetWinnableGameWonCount(const QString& name) {
  if (!IsOpen()) return 0;
  const qint32 n = CountRows(
      Reader(), "SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1 AND IsWon = 1", name);
  ReportError();
  return n;
}

qint32 PrefsDatabaseClass::GetWinnableGameUnwonCount(const QString& name) {
  if (!IsOpen()) return 0;
  const qint32 n = CountRows(
      Reader(), "SELECT COUNT(GameName) AS TotalNumGames FROM WinnableGames WHERE GameName = ?1 AND IsWon = 0", name);
  ReportError();
  return n;
}

void PrefsDatabaseClass::MarkWinnableGameAsWon(const QString& name, qint32 dealNumber) {
  Write([name, dealNumber](SqlConnection& db) {
    SqlStatement s =
        db.Prepare("UPDATE OR IGNORE WinnableGames SET IsWon = 1 WHERE GameName = ?1 AND GameNumber = ?2");
    s.BindText(1, name).BindInt(2, dealNumber).Run();
  });
}

void PrefsDatabaseClass::ClearWinnableGamesWon(const QString& name) {
  Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("UPDATE OR IGNORE WinnableGames SET IsWon = 0 WHERE GameName = ?1 AND IsWon = 1");
    s.BindText(1, name).Run();
  });
}

// ---------------------------------------------------------------------------------------
// Won deals waiting for upload

void PrefsDatabaseClass::AddUnsyncedWinnableGame(const QString& name, qint32 dealNumber) {
  Write([name, code = EncodeDealNumber(dealNumber)](SqlConnection& db) {
    SqlStatement s = db.Prepare("INSERT INTO UnsyncedWinnableGames (GameName, Code1) VALUES (?1, ?2)");
    s.BindText(1, name).BindText(2, code).Run();
  });
}

QList<qint32> PrefsDatabaseClass::GetUnsyncedWinnableGames(const QString& name) {
  QList<qint32> deals;
  if (!IsOpen()) return deals;
  SqlConnection& db = Reader();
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
  ReportError();
  return deals;
}

qint32 PrefsDatabaseClass::GetUnsyncedWinnableGameCount(const QString& name) {
  if (!IsOpen()) return 0;
  const qint32 n = CountRows(Reader(), "SELECT COUNT(*) FROM UnsyncedWinnableGames WHERE GameName = ?1", name);
  ReportError();
  return n;
}

void PrefsDatabaseClass::RecordUploadedWinnableGames(const QString& name, const QList<qint32>& sentDealNumbers) {
  Write([name, sentDealNumbers](SqlConnection& db) {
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
  Write([name](SqlConnection& db) {
    SqlStatement s = db.Prepare("DELETE FROM UnsyncedWinnableGames WHERE GameName = ?1");
    s.BindText(1, name).Run();
  });
}

void PrefsDatabaseClass::DeleteUnsyncedWinnableGames() {
  Write([](SqlConnection& db) { db.Execute("DELETE FROM UnsyncedWinnableGames"); });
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
