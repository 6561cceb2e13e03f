#pragma once
#include <QDateTime>
#include <QtEndian>

#include "engine/SavedGameBlock.h"
#include "storage/PrefsDatabase.h"

// What the file keeps of a game, left where it is: its game in play when that is this
// game (as one block, as a save writes it), else its saved game.
struct GameInFile {
  bool present = false;
  bool inPlay = false;
  bool alsoSaved = false;  // a saved game of its name beside the game in play
  qint32 deal = 0;
  QByteArray block;
  qint32 seconds = -1;
  qint32 moves = -1;
  qint32 undoEntries = -1;
};

inline GameInFile ReadGameInFile(PrefsDatabaseClass& db, const QString& name) {
  GameInFile g;
  QByteArray saved;
  QDateTime at;
  qint32 savedDeal = 0;
  bool winnable = false;
  const bool hasSaved = db.GetSaveGame(name, saved, at, savedDeal, winnable, PrefsDatabaseClass::AfterRead::Leave);
  PrefsDatabaseClass::InPlayCopy copy;
  if (db.ReadGameInPlay(copy) && copy.name == name) {
    g.inPlay = true;
    g.alsoSaved = hasSaved;
    g.deal = copy.gameNumber;
    g.block = JoinSavedGame(copy.position, copy.seconds, copy.records);
  } else if (hasSaved) {
    g.deal = savedDeal;
    g.block = saved;
  } else {
    return g;
  }
  g.present = true;
  auto word = [&g](qsizetype at) { return qFromBigEndian<qint32>(g.block.constData() + at); };
  if (g.block.size() < 26) return g;
  g.seconds = word(4);
  g.moves = word(8);
  const qint32 cards = word(18);
  if (g.block.size() >= 26 + 20 * cards) g.undoEntries = word(22 + 20 * cards);
  return g;
}
