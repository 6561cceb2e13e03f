#include "games/klondike/Klondike3Class.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"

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
                    .help = QString::fromUtf8(kWasteHelp),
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

void Klondike3Class::FanToWastepile() {
  if (CardClass* bottom = Fan()->mBottomCard) {
    Fan()->RemoveCard(bottom);
    Waste()->AddCard(bottom);
  }
}

// A deal lays the fan on the waste pile and deals up to three new cards into it, as one
// move; on an empty stock, waste pile and fan are turned over onto it, as often as the
// player likes (no move counted, no score).
void Klondike3Class::PressStock(StackClass* stock) {
  StackClass* waste = Waste();
  StackClass* fan = Fan();
  if (!stock->IsEmpty()) {
    UndoSave();
    fan->Erase();
    waste->Erase();
    FanToWastepile();
    waste->Draw();
    for (int k = 0; k < 3; ++k)
      if (stock->mTopCard) gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    mMoves->AddMove();
  } else if (!waste->IsEmpty()) {
    UndoSave();
    fan->Erase();
    FanToWastepile();
    gTable->RedealStackToStack(waste, stock, kFaceDown);
  }
  gTable->FlipBuffer();
  ShowStatus();
}

// The fan's last card uncovers the waste pile before it flies home, so that the waste
// pile's top card shows in its place (the flight erases only the fan, empty by then).
bool Klondike3Class::CheckCardForAutoPlay(CardClass* card) {
  if (card && card == Fan()->mBottomCard && rules::IsPlayableTopCard(card) && FoundationFor(card)) {
    Fan()->RemoveCard(card);
    Waste()->Erase();
    Waste()->Draw();
  }
  return KlondikeGame::CheckCardForAutoPlay(card);
}
