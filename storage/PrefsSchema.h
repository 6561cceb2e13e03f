#pragma once
// The preferences file's schema, and what makes a database the program's whole file: what
// the start, the recovery of a damaged file, the writer and the program's copy judge by.
#include <QList>
#include <QString>
#include <vector>

#include "storage/PrefsFileFormat.h"
#include "storage/SqlDatabase.h"

namespace prefsfile {

// The version this release writes.
inline const QString kSchemaVersion = QStringLiteral("2.5");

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
// The version table comes first.
const std::vector<TableDef>& Schema();

// The versions earlier releases wrote, which the start upgrades.
bool IsOlderVersion(const QString& version);

// Whether a database is recognisably the program's: its version table names a version a
// release of the program wrote beside at least one of the program's other tables, or a
// later one beside every table this release makes; or, without a version row, every table
// in it is one of the program's. A table counts by its name and the columns every release
// gave it (another program's added ones do not matter). A file of the program's that lost
// a table still counts (the table is made again); another program's that only shares a
// common name ("Version", "Prefs") never does.
bool IsTheProgramsFile(SqlConnection& db);

// Whether db holds every table, column, index and unique key of the schema.
bool HasCompleteSchema(SqlConnection& db);

// The version table with its one row of the current version.
bool CreateVersionTable(SqlConnection& db, const QString& now);

// Adds the tables, columns and indexes db lacks, keeping its rows, and a version table with
// the current version when it has none; false on the first failing statement.
bool AddMissingSchemaTo(SqlConnection& db, const QString& now);

// What another program left of the program's file is completed, in the caller's transaction.
bool CompleteTheFile(SqlConnection& db);

// Copies every row of table that can still be read from a damaged file into to: in the
// order of their row ids up to the first that cannot be read, then back from the last.
// False when the copy is not all that can be read: a read the disk failed (not one of
// damage), or a row the new file did not take.
bool CopyReadableRows(SqlConnection& from, SqlConnection& to, const char* table, const QList<const char*>& ours);

}  // namespace prefsfile
