#include "games/klondike/Klondike3Class.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Texts.h"
#include "games/common/WasteFan.h"

DECKLANE_REGISTER_GAME(Klondike3Class, "Klondike Deal 3")

Klondike3Class::Klondike3Class()
    : KlondikeGame(QStringLiteral("Klondike Deal 3"),
                   {.stockHelp = "Stock: Deals 3 cards to the waste pile. Redeals allowed.",
                    .redeals = true,
                    .foundationTopsPlay = true,
                    // Half a card further left than in Klondike, so that a full fan ends short of the stock.
                    .wasteColumn = 4.5}),
      mFan(Declare({.role = PileRole::Waste,
                    .placeholder = PlaceholderKind::None,
                    .help = texts::kWasteHelp,
                    .fan = kFanRight})) {}

StackClass* Klondike3Class::InPlay() const { return Fan()->IsEmpty() ? Waste() : Fan(); }

// The fan covers the waste pile and takes its presses.
StackClass* Klondike3Class::PileAt(int x, int y) const {
  StackClass* pile = KlondikeGame::PileAt(x, y);
  return pile == Waste() ? InPlay() : pile;
}

// The edges of the fan's lower cards take no press.
void Klondike3Class::Press(StackClass* pile, int x, int y) {
  if (pile == Fan() && pile->GetCardFromPoint(x, y) != pile->mTopCard) return;
  KlondikeGame::Press(pile, x, y);
}

std::vector<StackClass*> Klondike3Class::PlayPiles() const {
  std::vector<StackClass*> piles = Tableau();
  piles.push_back(InPlay());
  return piles;
}

// A stock press deals three cards into the fan, as often as the player likes.
void Klondike3Class::PressStock(StackClass* stock) {
  play::DealThreeIntoFan(*this, stock, Waste(), Fan());
  ShowStatus();
}

// The fan's last card uncovers the waste pile before it flies home, so that the waste
// pile's top card shows in its place (the flight erases only the fan, empty by then).
void Klondike3Class::BeforeFlightHome(CardClass* card) { play::UncoverWasteUnderLastFanCard(card, Fan(), Waste()); }
