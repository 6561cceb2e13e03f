#include "games/fortythieves/JosephineClass.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(JosephineClass, "Josephine")

JosephineClass::JosephineClass()
    : FortyThievesFamilyGame(QStringLiteral("Josephine"),
                             {.columns = 10,
                              .tableauHelp = QStringLiteral("Tableau: Builds downward in suit."),
                              .fanWaste = false,
                              .dealt = 4,
                              .dealtFaceDown = 0}) {}

// A face-up card heading a run that descends in suit to the column's end; no length limit.
bool JosephineClass::CanLift(const StackClass* /*pile*/, const CardClass* card) const {
  return card->mFace == kFaceUp && rules::IsRunDownInSuit(card);
}

bool JosephineClass::ColumnTakes(const StackClass* pile, const CardClass* moving) const {
  return pile->IsEmpty() || rules::DownInSuit(pile->mTopCard, moving);
}
