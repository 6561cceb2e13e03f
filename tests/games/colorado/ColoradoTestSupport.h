#pragma once
#include <QString>
#include <QStringList>

#include "tests/harness/GameTable.h"

// The Colorado family's tests: a game on the harness's table, positions laid out from
// text and moves played through the table's presses, drags and double clicks.
namespace colorado_test {

using game_test::Count;
using game_test::Text;
using Table = game_test::GameTable;
inline QString SuitRun(const char* suit, int from, int count, int step = 1) {
  return game_test::Sequence(suit, from, count, step);
}

// Cards that go nowhere while the foundations are low: a filling for tableau piles.
inline const QStringList kFillers = {"5C", "6C", "7C", "8C", "9C", "10C", "5H", "6H", "7H", "8H",
                                     "9H", "10H", "5S", "6S", "7S", "8S", "9S", "10S"};

// The two-sided foundations' refusals.
inline const QString kAceOnTheLeft = QStringLiteral("An Ace of this suit has already been played on the left side.");
inline const QString kAceToTheRight = QStringLiteral("This Ace must be played on the right side.");
inline const QString kKingOnTheRight =
    QStringLiteral("A King of this suit has already been played on the right side.");
inline const QString kKingToTheLeft = QStringLiteral("This King must be played on the left side.");

}  // namespace colorado_test
