#include "games/klondike/TriangleClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

DECKLANE_REGISTER_GAME(TriangleClass, "Triangle")

TriangleClass::TriangleClass()
    : KlondikeGame(QStringLiteral("Triangle"),
                   {.foundations = 8,
                    .columns = 8,
                    .build = rules::kDownInSuit,
                    .kingsFillSpaces = false,
                    .stockHelp = kOneRedealHelp,
                    .redeals = true,
                    .redealLimit = 1,
                    .redealRefusal = texts::kRedealOnce,
                    .everyCardFaceUp = true,
                    // The stock and waste pile half a card right of the columns.
                    .width = 9.5,
                    .stockColumn = 8.5,
                    .wasteColumn = 8.5,
                    .wasteRow = 1.1}) {}

bool TriangleClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau)) return KlondikeGame::CanLift(pile, card);
  return rules::IsRunDownInSuit(card);
}

// A column refuses cards from a column that held fewer cards than it before the lift,
// with a message that ends the drop: no other pile under the cards is asked.
bool TriangleClass::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  if (!drag || !Is(pile, PileRole::Tableau) || !Is(drag->mStackFrom, PileRole::Tableau) ||
      pile == drag->mStackFrom || pile->IsEmpty() || !Builds(pile->mTopCard, drag->mBottomCard))
    return KlondikeGame::Drop(pile);
  const int heldBefore = drag->mStackFrom->GetNumCards(kAllFaces) + drag->GetNumCards(kAllFaces);
  if (heldBefore >= pile->GetNumCards(kAllFaces)) return KlondikeGame::Drop(pile);
  play::RefuseDrop(QStringLiteral("Move not allowed."),
                   QStringLiteral("Tableau cards cannot be moved to a longer column."));
  return true;
}
