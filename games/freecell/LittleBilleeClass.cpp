/*
 * Registers Little Billee and adds a redeal button to TwoSidedGame. A press on the button gathers
 * the columns onto the button's own pile, and DealAgain deals them out from there. mExtraData
 * counts the redeals and is read again after a restore.
 */
#include "games/freecell/LittleBilleeClass.h"

#include <span>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(LittleBilleeClass, "Little Billee")

namespace {
constexpr int kRedeals = 2;
}

LittleBilleeClass::LittleBilleeClass()
    : TwoSidedGame(QStringLiteral("Little Billee"), {.columns = 24, .cellsDealt = 8, .cellTakesBack = true}) {
  // Declared after the base has made its piles, so the button follows them in the creation order;
  // mButton keeps the group that RedealButton() looks up.
  mButton = Declare({.placeholder = PlaceholderKind::Redeal,
                     .help = QStringLiteral(
                         "Redeal: Click to redeal the tableau columns. <REDEAL_TEXT> of 2 redeals left.")});
}

void LittleBilleeClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(12);
  // The sides cover 1.5 to 5.5 and 6.5 to 10.5, which leaves half a card before the button at 11.
  grid.PlaceRow(LeftFoundations(), 1.5, 0);
  grid.PlaceRow(RightFoundations(), 6.5, 0);
  grid.Place(RedealButton(), 11, 0);
  grid.PlaceRow(Cells(), 2, 1.1);
  const std::span<StackClass* const> tableau(Tableau());
  grid.PlaceRow(tableau.first(12), 0, 2.2);
  grid.PlaceRow(tableau.subspan(12), 0, 4);
}

void LittleBilleeClass::Press(StackClass* pile, int x, int y) {
  if (!pile || pile != RedealButton()) return TwoSidedGame::Press(pile, x, y);
  play::RedealPilesInOrder(*this, pile, pile, Tableau(), kRedeals,
                           texts::kRedealColumnsTwice, [this] { DealAgain(); });
}

void LittleBilleeClass::DealAgain() {
  StackClass* button = RedealButton();
  for (StackClass* pile : Tableau()) {
    // AddCard takes the card off the button, so its top card is the next one to deal. Three cards
    // go over directly and the fourth is animated; the test for a top card ends the loop early
    // when the button runs out.
    for (int k = 0; k < 3 && button->mTopCard; ++k) {
      CardClass* card = button->mTopCard;
      pile->AddCard(card);
      card->mFace = kFaceUp;
    }
    gTable->MoveCardToStackAnimated(button->mTopCard, pile, kFaceUp);
  }
}

void LittleBilleeClass::SetDataAfterRestore() {
  TwoSidedGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), kRedeals);
}

// After one redeal mExtraData is 1 and one is left.
int32_t LittleBilleeClass::GetNumRedealsLeft() { return kRedeals - mExtraData; }
