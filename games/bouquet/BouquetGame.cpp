/*
 * Deals, lays out and picks up cards for the Bouquet games, all from the Setup stored by the
 * constructor. The deal runs foundations, tableau, reserves, and its counts must add up to the
 * pack, as no stock takes a remainder. Since the reserves overlap, finding the card under the
 * pointer and repainting a gap need their own handling.
 */
#include "games/bouquet/BouquetGame.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

BouquetGame::BouquetGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  Declare(FoundationRow(4));
  Declare({.role = PileRole::Tableau,
           .count = mSetup.tableau,
           .placeholder = PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = mSetup.tableauFan,
           .autoFlip = mSetup.autoFlip});
  Declare({.role = PileRole::Reserve,
           .count = mSetup.reserves,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Reserve: Any card is available for play.")});
}

void BouquetGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // Named Aces come out before the other cards, while they are sure to be in the deck.
  for (size_t k = 0; k < mSetup.aces.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], 1, mSetup.aces[k]);
  for (StackClass* pile : Tableau())
    for (int k = 0; k < mSetup.dealt; ++k) {
      // Even places from the bottom lie face down, so a pile of six ends face up, while an odd
      // count would end face down.
      if (mSetup.alternateFaces && k % 2 == 0)
        play::DealFaceDown(pile, 1);
      else
        play::DealFaceUp(pile, 1);
    }
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, 1);
}

void BouquetGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  const rules::Piles foundations = Foundations();
  grid.PlaceRow(foundations.first(2), 0, 0);
  grid.PlaceRow(foundations.subspan(2), 7, 0);
  grid.PlaceRow(Tableau(), mSetup.tableauColumn, 1.1);
  int k = 0;
  // With a step of 20 the first reserve stands at 2.5 and the sixteenth at 5.5, ending at 6.5,
  // short of the foundations at 7.
  for (StackClass* reserve : Reserves()) grid.Place(reserve, (250 + k++ * mSetup.reserveStep) / 100.0, 0);
}

StackClass* BouquetGame::PileAt(int x, int y) const {
  if (StackClass* pile = rules::PileAt(Tableau(), x, y)) return pile;
  // Neighbouring reserves cover one another, so several can contain the point and the topmost one
  // has to win.
  return rules::TopmostPileAt(Reserves(), x, y);
}

std::vector<StackClass*> BouquetGame::DoubleClickPiles(int x, int y) const {
  StackClass* pile = PileAt(x, y);
  return pile ? std::vector<StackClass*>{pile} : std::vector<StackClass*>{};
}

void BouquetGame::BeforeFlightHome(CardClass* card) {
  // A tableau card needs no such step, so it is left to the flight itself.
  if (Is(card->GetStack(), PileRole::Reserve)) play::TakeOutOfRow(Reserves(), card);
}
