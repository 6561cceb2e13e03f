#pragma once
#include <QString>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/PlayWindowInterface.h"

namespace play {

// The stock part of the status line: the number of cards left in the stock.
inline void ShowStockCount(const StackClass* stock) {
  if (gPlayWindow && stock) gPlayWindow->SetStockText(QString::number(stock->GetNumCards(kAllFaces)));
}

}  // namespace play
