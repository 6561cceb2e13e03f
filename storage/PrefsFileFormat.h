#pragma once
// What the preferences file's life and the work on its contents share: how the file
// keeps times and text, its statistics columns, the game in play's table.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "storage/SqlDatabase.h"
#include "storage/Stat.h"

namespace prefsfile {

inline constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

// The counter columns in the order the table holds them.
struct StatColumn {
  const char* name;
  qint32 StatClass::*field;
  bool mayBeNegative;
};
inline const StatColumn kStatColumns[] = {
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

inline QString NowText() { return QDateTime::currentDateTime().toString(QLatin1String(kDateTimeFormat)); }

inline QString StoredText(const QVariant& v) {
  if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
  return v.toString();
}

inline void DeletePref(SqlConnection& db, const QString& name) {
  SqlStatement s = db.Prepare("DELETE FROM Prefs WHERE PrefName = ?1");
  s.BindText(1, name).Run();
}

// The game in play has a table of its own, made with its first copy: a file that never
// held one reads exactly as before, and a release that knows nothing of it finds its own
// tables as they were. Row 0 is the position, rows 1 to U its undo records in order.
inline const char* const kCreateInPlaySql =
    "CREATE TABLE IF NOT EXISTS GameInPlay (Record INTEGER PRIMARY KEY, GameName TEXT, Timestamp TEXT, "
    "GameNumber NUMERIC, IsWinnable NUMERIC, Seconds NUMERIC, GameData BLOB)";

}  // namespace prefsfile
