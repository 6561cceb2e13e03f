#pragma once
#include <QString>

#include "games/fortythieves/FortyThievesGame.h"

// The Corona games: two packs, eight foundations in a row over twelve columns of three
// face-up cards that build down in suit, one card moving at a time, and a stock dealt
// one card at a time to a waste pile; the waste pile and the stock stand at the end of
// the foundations' row, over the last two columns. Created in this order, which fixes
// the stack IDs saved games record: foundations, columns, stock, waste pile.
class CoronaGame : public FortyThievesGame {
 protected:
  struct Setup {
    // An emptied column is filled at once from the waste pile, or the stock, and takes
    // no card from the player (its empty place shows nothing); otherwise it waits, blank,
    // for any card.
    bool refills = true;
    // Foundations and columns build on from King to Ace (the foundations from a base
    // rank a game deals).
    bool circular = false;
    // How often the empty stock takes the waste pile back.
    int redeals = 0;
  };
  CoronaGame(QString name, const Setup& setup);
};
