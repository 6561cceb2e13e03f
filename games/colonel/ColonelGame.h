#pragma once
#include <QString>

#include "games/common/PatienceGame.h"

// The Colonel games: two decks; eight foundations up in suit from the Ace; 36 tableau
// piles in three rows of twelve, dealt one card each, built down in suit one card at a
// time. A pile plays and takes cards only while exposed: in the bottom row always, above
// it while the pile beneath is empty. A tableau card moves only up the rows (or along
// its own row where the game allows it); an emptied pile is filled again only in the top
// row, the others vanish. The stock deals one card to the waste pile, without redeal.
// Created in this order, which fixes the stack IDs saved games record: foundations, the
// tableau row by row from the top, stock, waste pile.
class ColonelGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;

  // The tableau pile's row, 0 (top) to 2, or -1 for another pile.
  int Row(const StackClass* pile) const;
  // A bottom-row pile, or one whose pile beneath is empty.
  bool IsExposed(const StackClass* pile) const;

 protected:
  struct Setup {
    // A tableau card may also go to a pile of its own row.
    bool buildsAlongRows = false;
  };
  ColonelGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  Setup mSetup;
};
