/*
 * Builds, recognises, repairs and salvages the preferences database, all but the salvage by the
 * one table list that Schema() returns. Recognition only reads table names, column names and the
 * version row. Repair walks the list and creates what is absent; the completeness check walks it
 * again and then looks for the unique keys. The salvage copies one table's rows from one
 * connection to another. Errors gather on the connection, which keeps the first until it is
 * cleared, so an empty or false answer means "absent" only once HasError has been checked.
 */
#include "storage/PrefsSchema.h"

#include <algorithm>
#include <limits>

namespace prefsfile {

namespace {

// The creation text is what sqlite3 shows for the file.
QByteArray CreateTableSql(const TableDef& table) {
  QByteArray sql = QByteArray("CREATE TABLE ") + table.name + " (";
  for (const ColumnDef& c : table.columns) {
    // The first column is told by its address, so the loop must go by reference. Favorites gives
    // "CREATE TABLE Favorites (GameName TEXT UNIQUE, Timestamp TEXT DEFAULT CURRENT_TIMESTAMP)".
    if (&c != &table.columns.front()) sql += ", ";
    sql += QByteArray(c.name) + ' ' + c.type;
    if (c.constraint) sql += QByteArray(" ") + c.constraint;
  }
  return sql + ')';
}

// The unique keys that the upserts and "add unless there" writes rely on.
struct UniqueKey {
  const char* table;
  // In index order, joined by commas without spaces: HasCompleteSchema compares it with the text
  // group_concat makes.
  const char* columns;
};
const UniqueKey kRequiredKeys[] = {
    {"Stats", "GameName"},       {"Favorites", "GameName"},   {"Prefs", "PrefName"},
    {"SaveGame", "GameName"},    {"CardSizes", "GameName"},   {"RecentGames", "GameName"},
    {"WinnableGames", "GameName,GameNumber"},
};

// The versions this program's releases wrote.
bool IsVersionWeWrote(const QString& version) {
  return IsOlderVersion(version) || version == kSchemaVersion;
}

// A version after the current one, as a later release numbers them ("3.0", "2.6.1").
bool IsLaterVersion(const QString& version) {
  const QStringList parts = version.split(QLatin1Char('.'));
  if (parts.size() < 2 || parts.size() > 4) return false;
  QList<int> numbers;
  for (const QString& part : parts) {
    bool ok = false;
    const int n = part.toInt(&ok);
    // toInt also takes a sign, so "+3" would pass without the test for a leading digit.
    if (!ok || n < 0 || part.isEmpty() || !part.front().isDigit()) return false;
    numbers << n;
  }
  // Has to change together with kSchemaVersion. The parts compare as numbers from the left: "2.10"
  // is later because 10 > 5, "2.4.9" is not, and "2.5.0" is, being 2.5 with a part more.
  const QList<int> current{2, 5};
  return std::lexicographical_compare(current.begin(), current.end(), numbers.begin(), numbers.end());
}

// Columns the first releases did not have: a file of theirs lacks them.
bool AddedLater(const char* table, const char* column) {
  // A column listed here may be absent without IsTheProgramsFile rejecting its table. One added to
  // Schema() or kStatColumns needs an entry too, or files written before it are no longer
  // recognised.
  static const std::pair<const char*, const char*> later[] = {
      {"Stats", "WinnableGamesWins"}, {"Stats", "FewestWinMoves"}, {"Stats", "MostWinMoves"},
      {"SaveGame", "GameNumber"},     {"SaveGame", "IsWinnable"},
  };
  return std::any_of(std::begin(later), std::end(later), [&](const auto& l) {
    return qstrcmp(l.first, table) == 0 && qstrcmp(l.second, column) == 0;
  });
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
    // SQLite refuses to bind to a statement that has been stepped and not reset, so each reuse
    // starts with a reset.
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

}  // namespace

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

bool IsOlderVersion(const QString& version) {
  return version == QLatin1String("1.0") || version == QLatin1String("2.0") || version == QLatin1String("2.0.1") ||
         version == QLatin1String("2.0.2");
}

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
      // The table whose name matches decides alone: the right name without one of the required
      // columns is another program's table.
      return std::all_of(t.columns.begin(), t.columns.end(), [&](const ColumnDef& c) {
        return AddedLater(t.name, c.name) || holds(table, c.name);
      });
    }
    // GameInPlay is not in Schema(), so it is judged here by three of its columns.
    return table.compare(QLatin1String("GameInPlay"), Qt::CaseInsensitive) == 0 && holds(table, "Record") &&
           holds(table, "GameName") && holds(table, "GameData");
  };
  QStringList tables;
  {
    // An underscore is a wildcard in LIKE, hence the escape. The pattern leaves out SQLite's own
    // tables, such as sqlite_sequence, which would spoil the count of tables below.
    SqlStatement list = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
    while (list.Next() == SqlStatement::Step::Row) tables << list.Value(0).toString();
  }
  if (db.HasError()) return false;
  // Counts GameInPlay but not the version table, the reverse of the next counter: a file with
  // Version, Stats, Prefs and GameInPlay ends with ours 3 and made 3.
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
  // A failed column read looks like a missing column, so the counts mean nothing after an error.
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
  // Without a version row a single foreign table is enough to refuse: Prefs and Favorites beside
  // one unknown table give 2 against 3. An empty database, or one with only a version table, fails
  // on ours.
  return ours > 0 && ours + (versionTable ? 1 : 0) == tables.size();
}

bool CreateVersionTable(SqlConnection& db, const QString& now) {
  if (!db.Execute(CreateTableSql(Schema().front()).constData())) return false;
  // Needs the caller's transaction: if this insert failed on its own, a version table without a
  // row would stay, and AddMissingSchemaTo would not fill it because the table exists.
  SqlStatement insert = db.Prepare("INSERT INTO Version (VersionNumber, Timestamp) VALUES (?1, ?2)");
  return insert.BindText(1, kSchemaVersion).BindText(2, now).Run();
}

bool AddMissingSchemaTo(SqlConnection& db, const QString& now) {
  // The probe's statements outlive the schema changes made below; SQLite prepares them again by
  // itself when the schema has changed.
  SchemaProbe probe(db);
  bool versionMissing = false;
  for (const TableDef& table : Schema()) {
    const QStringList present = probe.Columns(table);
    // A failed read also gives no columns, and would otherwise be taken for a missing table.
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
        // The constraint is left out, so a GameName added here carries no unique key;
        // HasCompleteSchema looks for the keys separately.
        const QByteArray sql = QByteArray("ALTER TABLE ") + table.name + " ADD COLUMN " + c.name + ' ' + c.type;
        if (!db.Execute(sql.constData())) return false;
      }
    }
    // Runs for new and existing tables alike. The unique index on WinnableGames cannot be made
    // over duplicate rows, and the whole call then returns false.
    for (const IndexDef& index : table.indexes)
      if (!probe.HasIndex(index) && (db.HasError() || !db.Execute(index.create))) return false;
  }
  return !versionMissing || CreateVersionTable(db, now);
}

bool CopyReadableRows(SqlConnection& from, SqlConnection& to, const char* table, const QList<const char*>& ours) {
  // Damage ends a pass; anything else is the disk's, and a copy without those rows is none.
  auto damageOnly = [&from] {
    const SqlConnection::Failure failure = from.Failed();
    // The connection keeps only its first error, so it is cleared for the next pass to report its
    // own.
    from.ClearError();
    return failure == SqlConnection::Failure::None || failure == SqlConnection::Failure::Damaged ||
           failure == SqlConnection::Failure::NotADatabase;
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
  // A table that is absent, or has none of the wanted columns, leaves nothing to copy and counts
  // as success.
  if (list.isEmpty()) return true;
  const int count = int(list.count(',')) + 1;
  QByteArray values;
  // Two commas in the list mean three columns, giving "?1, ?2, ?3".
  for (int i = 1; i <= count; ++i) values += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
  // A row whose unique key the target already holds is skipped without an error, so the row copied
  // first wins.
  const QByteArray insertSql = QByteArray("INSERT OR IGNORE INTO ") + table + " (" + list + ") VALUES (" + values + ")";
  SqlStatement insert = to.Prepare(insertSql.constData());
  // Starts at the lowest value so that the backward pass still copies when the forward one got no
  // row.
  qint64 last = std::numeric_limits<qint64>::min();
  // With rows 1 to 5 and 3 unreadable, the forward pass copies 1 and 2 and sets last to 2, and the
  // backward one copies 5 and 4. In a sound table the backward pass meets row 5 at once and stops.
  for (const char* order : {"ASC", "DESC"}) {
    const QByteArray selectSql = QByteArray("SELECT rowid, ") + list + " FROM " + table + " ORDER BY rowid " + order;
    SqlStatement select = from.Prepare(selectSql.constData());
    while (select.Next() == SqlStatement::Step::Row) {
      const qint64 rowid = select.Value(0).toLongLong();
      if (order[0] == 'D' && rowid <= last) break;
      if (order[0] == 'A') last = rowid;
      insert.Reset();
      // Column 0 of the select is the rowid, so list column i is read at i + 1; parameters also
      // count from 1.
      for (int i = 0; i < count; ++i) insert.Bind(i + 1, select.Value(i + 1));
      if (!insert.Run()) return false;
    }
    select = {};
    if (!damageOnly()) return false;
  }
  // Also catches an insert that could not be prepared when no row came to run it.
  return !to.HasError();
}

bool CompleteTheFile(SqlConnection& db) { return AddMissingSchemaTo(db, NowText()); }

bool HasCompleteSchema(SqlConnection& db) {
  SchemaProbe probe(db);
  for (const TableDef& table : Schema()) {
    const QStringList present = probe.Columns(table);
    for (const ColumnDef& c : table.columns)
      if (!SchemaProbe::Has(present, c)) return false;
    for (const IndexDef& index : table.indexes)
      if (!probe.HasIndex(index)) return false;
  }
  // Joins each unique index's columns in key order and compares the text, so an index on
  // (GameNumber, GameName) does not satisfy "GameName,GameNumber". The inner ORDER BY gives
  // group_concat its order.
  SqlStatement key = db.Prepare(
      "SELECT 1 FROM pragma_index_list(?1) AS i WHERE i.\"unique\" = 1 AND "
      "(SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_index_info(i.name) ORDER BY seqno)) = ?2 COLLATE NOCASE");
  for (const UniqueKey& k : kRequiredKeys) {
    key.Reset();
    key.BindText(1, QLatin1String(k.table)).BindText(2, QLatin1String(k.columns));
    if (key.Next() != SqlStatement::Step::Row) return false;
  }
  // An error noted on db before the call makes this false as well.
  return !db.HasError();
}

}  // namespace prefsfile
