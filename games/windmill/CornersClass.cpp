/*
 * Puts four foundations at the corners of a square around a cross of five one-card piles. The
 * constructor passes the refill and redeal rules to the base class and declares the piles,
 * DealStartCards seeds each foundation with a card of its own suit, and SetStackPositions places
 * the piles by index.
 */
#include "games/windmill/CornersClass.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(CornersClass, "Corners")

CornersClass::CornersClass()
    : WindmillGame(QStringLiteral("Corners"), {.foundationBuild = rules::kUpInSuitCircular,
                                               .spaces = Spaces::Nothing,
                                               .refill = Refill::StockThenWaste,
                                               .redeals = 2,
                                               .wasteHelp = texts::kWasteTopCardHelp}) {
  Declare(FoundationRow(4, rules::kUpInSuitCircular, PlaceholderKind::Blank));
  Declare(OneCardTableau(5, QStringLiteral("Tableau: Holds 1 card.")));
  DeclareStockAndWaste();
}

// Hearts, spades, clubs, diamonds in turn: cards of other suits go back under the deck
// until one of the suit comes up, so the deck is read as a queue.
void CornersClass::DealStartCards() {
  // Entry k belongs to foundation k, so hearts start top left, spades top right, clubs bottom left
  // and diamonds bottom right.
  constexpr int kSuits[] = {3, 4, 1, 2};
  DeckClass& deck = *gTable->mDeck;
  for (size_t k = 0; k < Foundations().size(); ++k) {
    CardClass* card = deck.DrawCard();
    // Only the suit is tested, so a foundation may start at any rank; its circular build then
    // carries it past the King.
    while (card && card->mSuit != kSuits[k]) {
      deck.PutCardOnBottom(card);
      card = deck.DrawCard();
    }
    if (!card) return;
    card->mFace = kFaceUp;
    Foundations()[k]->AddCard(card);
  }
}

void CornersClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(5.5);
  const auto& f = Foundations();
  const auto& t = Tableau();
  grid.Place(f[0], 0, 0);
  grid.Place(f[1], 3, 0);
  grid.Place(f[2], 0, 3);
  grid.Place(f[3], 3, 3);
  // The cross is centred on t[2] at 1.5, 1.5, with its arms one card step away.
  grid.Place(t[0], 1.5, 0.5);
  grid.Place(t[1], 0.5, 1.5);
  grid.Place(t[2], 1.5, 1.5);
  grid.Place(t[3], 2.5, 1.5);
  grid.Place(t[4], 1.5, 2.5);
  grid.Place(Stock(), 4.5, 1);
  grid.Place(Waste(), 4.5, 2);
}
