#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Bouquet games: one pack, four foundations built up in suit from the Ace, two at
// each end of the top row, a fan of one-card reserves between them whose cards all play
// (each reserve lies over the one before, so the last shows whole), and a row of tableau
// piles under them. The whole pack is dealt; there is no stock. Created in this order,
// which fixes the stack IDs saved games record: foundations, tableau, reserves.
class BouquetGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Nine card widths, centred: two foundations at each end of the top row, the reserve
  // fan between them from 2.5 card widths in, the tableau under them.
  void SetStackPositions() override;

 protected:
  struct Setup {
    int tableau = 6;
    double tableauColumn = 1.5;  // where the first tableau pile stands, in card widths
    rules::Build build = rules::kDownAnySuit;
    ::Fan tableauFan = {.upY = 0.26};
    bool autoFlip = false;
    // The suits of the Aces taken out of the deck onto the foundations, left to right,
    // before anything else is dealt.
    std::vector<int> aces = {};
    int dealt = 6;                // cards on each tableau pile
    bool alternateFaces = false;  // face down and face up in turn, from the bottom
    int reserves = 16;
    // Hundredths of a card width between neighbouring reserves: each reserve stands on
    // the pixel its decimal position names, with no sum piling up rounding errors.
    int reserveStep = 20;
  };
  BouquetGame(QString name, Setup setup);

  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  // The tableau first, then the reserve whose card shows under the point; never a
  // foundation.
  StackClass* PileAt(int x, int y) const override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  // A reserve card leaves the fan before it flies, which is painted again without it.
  void BeforeFlightHome(CardClass* card) override;

 private:
  Setup mSetup;
};
