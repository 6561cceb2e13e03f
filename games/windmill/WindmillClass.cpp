#include "games/windmill/WindmillClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "games/common/Play.h"

DECKLANE_REGISTER_GAME(WindmillClass, "Windmill")

namespace {
constexpr int kHubCards = 52;
constexpr int32_t kNoneFedTheHub = -1;
}  // namespace

WindmillClass::WindmillClass()
    : WindmillGame(QStringLiteral("Windmill"), {.startRank = 13,
                                                .foundationBuild = rules::kDownAnySuit,
                                                .refill = Refill::WasteThenStock}) {
  Declare(FoundationRow(4, rules::kDownAnySuit, PlaceholderKind::King));
  Declare(OneCardTableau(8));
  // The hub is home too: what reaches it scores, what leaves a foundation for the
  // tableau gives its points back.
  mHub = Declare({.role = PileRole::Foundation,
                  .placeholder = PlaceholderKind::Ace,
                  .help = QStringLiteral("Hub: Builds upward regardless of suit or color until it contains 52 cards."),
                  .fullCount = kHubCards});
  DeclareStockAndWaste();
}

void WindmillClass::InitialDeal() {
  WindmillGame::InitialDeal();
  mExtraData = kNoneFedTheHub;
}

void WindmillClass::DealStartCards() { play::DealNamedCard(Hub(), 1, 4); }

bool WindmillClass::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Foundation) && pile != Hub()) return card && card == pile->mTopCard && card->mFace == kFaceUp;
  return WindmillGame::CanLift(pile, card);
}

bool WindmillClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (pile != Hub()) return WindmillGame::Takes(pile, moving, count);
  return count == 1 && pile->GetNumCards(kAllFaces) < kHubCards && rules::UpAnySuitCircular(pile->mTopCard, moving);
}

// The hub refuses a second card in a row from the same foundation, with the reason, and
// no other pile under the card is asked; every drop it takes remembers where it came from.
bool WindmillClass::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  if (!drag || pile != Hub() || !Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return WindmillGame::Drop(pile);
  const int32_t origin = drag->mStackFrom ? drag->mStackFrom->mStackID : kNoneFedTheHub;
  if (origin == mExtraData && rules::IsOneOf(drag->mStackFrom, Group(0))) {
    play::RefuseDrop(QStringLiteral("You cannot move 2 cards in a row to the hub from the same foundation."));
    return true;
  }
  CommitDrop(pile);
  mExtraData = origin;  // after the move's undo entry, which keeps the earlier origin
  return true;
}

StackClass* WindmillClass::FoundationFor(const CardClass* card) const {
  if (Takes(Hub(), card, 1)) return Hub();
  for (StackClass* f : Group(0))
    if (Takes(f, card, 1)) return f;
  return nullptr;
}
