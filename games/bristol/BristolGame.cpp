/*
 * Runs the Bristol games from one Setup: the constructor declares the piles from it, and the deal,
 * rule questions, presses and drops branch on the same fields. Takes, FillsSpace and Drop look up
 * the drag in progress, because where a card was lifted from can decide where it may go. The base
 * rank is kept in no field of its own; StartRank reads it off the first foundation.
 */
#include "games/bristol/BristolGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

BristolGame::BristolGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  Declare(FoundationRow(mSetup.foundations, mSetup.foundationBuild));
  Declare({.role = PileRole::Tableau,
           .count = 8,
           .placeholder = mSetup.tableauPlaceholder,
           .help = mSetup.build.Help("Tableau"),
           .fan = {.upY = 0.26}});
  if (mSetup.reserves > 0)
    Declare({.role = PileRole::Reserve,
             .count = mSetup.reserves,
             .placeholder = PlaceholderKind::None,
             .help = QStringLiteral("Reserve: Holds 1 card.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = mSetup.openStock ? QStringLiteral("Stock: Top card available for play. No redeals.")
                                    : QStringLiteral("Stock: Deals 1 card to each waste pile. No redeals."),
           .autoFlip = mSetup.openStock});
  Declare({.role = PileRole::Waste,
           .count = mSetup.wastes,
           .placeholder = PlaceholderKind::Cross,
           .help = mSetup.openStock ? QStringLiteral("Waste: Holds cards played from stock.") : texts::kWasteHelp});
}

// --- The deal

void BristolGame::InitialDeal() {
  ClearPiles();
  for (StackClass* reserve : Reserves()) play::DealFaceUp(reserve, 1);
  for (StackClass* pile : Tableau()) {
    if (mSetup.kingsUnder)
      play::DealFaceUpKingsUnder(pile, mSetup.dealt);
    else
      play::DealFaceUp(pile, mSetup.dealt);
  }
  if (mSetup.baseCard) {
    // The base card has to lie on the first foundation before the next line, since StartRank reads
    // it there and would otherwise give 0.
    play::DealFaceUp(Foundations().front(), 1);
    play::ShowRankWhenEmpty(Foundations(), StartRank());
  }
  play::DealRest(Stock());
  // This turns up only the first top card, and not when the stock is empty; the pile is declared
  // with autoFlip for the cards after it.
  if (mSetup.openStock && Stock()->mTopCard) Stock()->mTopCard->mFace = kFaceUp;
  ShowStatus();
}

// The rank shown on empty foundations is set again here, after the base class has done its part,
// because it is worked out from the first foundation's card.
void BristolGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  if (mSetup.baseCard) play::ShowRankWhenEmpty(Foundations(), StartRank());
}

// The bottom card keeps the start rank while the pile grows: a foundation begun with a 7 and built
// up to a 9 still gives 7.
int BristolGame::StartRank() const {
  if (!mSetup.baseCard) return 1;
  const CardClass* base = Foundations().front()->mBottomCard;
  return base ? base->mRank : 0;
}

// --- Rule questions

bool BristolGame::CanLift(const StackClass* pile, const CardClass* card) const {
  // A closed stock lets no card be lifted, as PressStock deals from it instead.
  if (Is(pile, PileRole::Stock)) return mSetup.openStock && card && card == pile->mTopCard;
  // The whole run above the card has to follow the build: with a build down in any suit, a 9 under
  // 8 and 7 lifts, but a 9 under 8 and 6 does not.
  if (Is(pile, PileRole::Tableau) && mSetup.liftsRuns)
    return card && card->mFace == kFaceUp && rules::IsRun(card, mSetup.build);
  return PatienceGame::CanLift(pile, card);
}

// A foundation takes one card, an empty one the start rank in any suit; a waste pile
// takes the open stock's card, whatever it holds.
bool BristolGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  // A run is refused here even when one of its cards would fit; its cards have to go up singly.
  if (Is(pile, PileRole::Foundation))
    return count == 1 && rules::FoundationTakesFrom(pile, moving, StartRank(), mSetup.foundationBuild);
  if (Is(pile, PileRole::Waste)) {
    // The source pile is known only from the drag, so without one a waste pile takes nothing; a
    // tableau or reserve card is refused too.
    const DragStackClass* drag = play::DraggedCards();
    return mSetup.openStock && count == 1 && drag && drag->mStackFrom == Stock();
  }
  return PatienceGame::Takes(pile, moving, count);
}

// Asked during a drop: the pile the cards were lifted from decides.
bool BristolGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  switch (mSetup.spaces) {
    case Spaces::Nobody: return false;
    case Spaces::Anyone: return true;
    case Spaces::StockOrWaste: {
      const DragStackClass* drag = play::DraggedCards();
      const StackClass* from = drag ? drag->mStackFrom : nullptr;
      return Is(from, PileRole::Stock) || Is(from, PileRole::Waste);
    }
  }
  // Each enumerator returns above, so this is reached only by a value outside the enum.
  return false;
}

// --- Presses and drops

void BristolGame::PressStock(StackClass* stock) {
  if (mSetup.openStock) return play::PressTopCard(stock);
  // Leaving before UndoSave keeps a press on an empty stock from adding an undo step or a move.
  if (stock->IsEmpty()) return;
  // Saved once ahead of the loop, so the whole round of cards is taken back by one undo, just as
  // it counts as one move.
  UndoSave();
  for (StackClass* waste : PilesOf(PileRole::Waste))
    gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

// An empty tableau pile that a tableau card may not fill ends the drop with the reason.
bool BristolGame::Drop(StackClass* pile) {
  const DragStackClass* drag = play::DraggedCards();
  // A drop back onto the source pile goes to the base class, so returning a card to the place it
  // came from is not met with the refusal.
  if (mSetup.spaces != Spaces::StockOrWaste || !drag || pile == drag->mStackFrom || !Is(pile, PileRole::Tableau) ||
      !pile->IsEmpty() || FillsSpace(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces)))
    return PatienceGame::Drop(pile);
  play::RefuseDrop(QStringLiteral("Empty tableau spaces can be filled only from the stock or waste piles."));
  return true;
}

// An emptied reserve takes the stock's top card inside the move that emptied it; the
// stock count follows every move, those of automatic play too.
void BristolGame::AfterMove(StackClass* /*from*/, StackClass* /*to*/) {
  if (!Reserves().empty()) {
    StackClass* stock = Stock();
    // The stock is tested again for each reserve, since every refill takes a card from it and may
    // leave none for the next.
    for (StackClass* reserve : Reserves())
      if (reserve->IsEmpty() && !stock->IsEmpty()) gTable->MoveCardToStackAnimated(stock->mTopCard, reserve, kFaceUp);
    gTable->FlipBuffer();
  }
  ShowStatus();
}

// The tableau list is copied because the other piles are added to it. A closed stock stays out, as
// CanLift gives none of its cards.
std::vector<StackClass*> BristolGame::PlayPiles() const {
  std::vector<StackClass*> piles = Tableau();
  const auto& wastes = PilesOf(PileRole::Waste);
  piles.insert(piles.end(), wastes.begin(), wastes.end());
  piles.insert(piles.end(), Reserves().begin(), Reserves().end());
  if (mSetup.openStock) piles.push_back(Stock());
  return piles;
}
