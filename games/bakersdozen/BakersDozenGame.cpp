#include "games/bakersdozen/BakersDozenGame.h"

#include <span>
#include <utility>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

BakersDozenGame::BakersDozenGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record.
  // With two foundations to a suit neither is ever full, so neither shows the marker.
  const bool twoToASuit = mSetup.foundations > 0 && mSetup.kingFoundations > 0;
  PileRow up = FoundationRow(mSetup.foundations);
  if (twoToASuit) up.fullCount = 0;
  Declare(up);
  if (mSetup.kingFoundations > 0) {
    PileRow down = FoundationRow(mSetup.kingFoundations, rules::kDownInSuit, PlaceholderKind::King);
    if (twoToASuit) down.fullCount = 0;
    mKingFoundations = Declare(down);
  }
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.columnDeal.size()),
           .placeholder = mSetup.spacesFill ? PlaceholderKind::Blank : PlaceholderKind::None,
           .help = mSetup.build.Help("Tableau"),
           .fan = mSetup.fan,
           .autoFlip = mSetup.alternateFaceDown});
  if (mSetup.redeals)
    Declare({.role = PileRole::Stock,
             .placeholder = PlaceholderKind::Redeal,
             .help = QStringLiteral("Redeal: Click to redeal the tableau columns. ") +
                     (mSetup.redealLimit > 0
                          ? QStringLiteral("<REDEAL_TEXT> of %1 redeals left.").arg(mSetup.redealLimit)
                          : QStringLiteral("Unlimited redeals."))});
}

void BakersDozenGame::SetStackPositions() {
  const auto& columns = Tableau();
  const CardGrid grid = CardGrid::Centred(static_cast<double>(columns.size()), mSetup.minLeft);
  grid.PlaceRow(Group(0), mSetup.foundationColumn, 0);
  if (mKingFoundations >= 0) grid.PlaceRow(Group(mKingFoundations), mSetup.kingFoundationColumn, 0);
  grid.PlaceRow(columns, 0, 1.1);
  grid.Place(Stock(), static_cast<double>(columns.size()) - 1, 0);
}

void BakersDozenGame::InitialDeal() {
  ClearPiles();
  const std::span<StackClass* const> foundations = Group(0);
  play::DealRankInSuitOrder(foundations.first(static_cast<size_t>(mSetup.acesDealt)), 1);
  if (mKingFoundations >= 0) {
    const std::span<StackClass* const> kingFoundations = Group(mKingFoundations);
    play::DealRankInSuitOrder(kingFoundations.first(static_cast<size_t>(mSetup.kingsDealt)), 13);
  }
  const auto& columns = Tableau();
  for (size_t column = 0; column < columns.size(); ++column) {
    StackClass* pile = columns[column];
    for (int k = 0; k < mSetup.columnDeal.at(column); ++k) {
      CardClass* card = gTable->mDeck->DrawCard();
      if (!card) return;
      pile->AddCard(card);
      card->mFace = mSetup.alternateFaceDown && k % 2 == 0 ? kFaceDown : kFaceUp;
      if (mSetup.kingsSink && card->mRank == 13) pile->MoveCardToBottom(card);
    }
  }
}

bool BakersDozenGame::IsKingFoundation(const StackClass* pile) const {
  return mKingFoundations >= 0 && rules::IsOneOf(pile, Group(mKingFoundations));
}

// --- Rule questions

bool BakersDozenGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!Is(pile, PileRole::Tableau) || !card || card->mFace != kFaceUp) return false;
  if (card == pile->mTopCard) return true;
  const auto fits = mSetup.liftsRun;
  return fits && rules::IsRun(card, [fits](const CardClass* lower, const CardClass* upper) {
           return lower->mFace == kFaceUp && fits(lower, upper);
         });
}

bool BakersDozenGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!IsKingFoundation(pile)) return PatienceGame::Takes(pile, moving, count);
  if (!moving || count != 1) return false;
  return pile->mTopCard ? rules::DownInSuit(pile->mTopCard, moving) : moving->mRank == 13;
}

bool BakersDozenGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool BakersDozenGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return mSetup.spacesFill;
}

// A King sent home goes to a King foundation, never onto its suit's Queen on an upward one.
StackClass* BakersDozenGame::FoundationFor(const CardClass* card) const {
  const bool king = card && card->mRank == 13 && mKingFoundations >= 0;
  for (StackClass* f : Foundations())
    if ((!king || IsKingFoundation(f)) && Takes(f, card, 1)) return f;
  return nullptr;
}

StackClass* BakersDozenGame::PileAt(int x, int y) const {
  if (StackClass* column = rules::PileAt(Tableau(), x, y)) return column;
  StackClass* stock = Stock();
  return stock && stock->IsPointInside(x, y) ? stock : nullptr;
}

bool BakersDozenGame::IsWon() const { return rules::AreEmpty(Tableau()); }

// --- The redeal

// In fours: the columns are gathered from the last, so the first column's bottom card
// ends on top, and dealt back in fours from the first: the cards keep their order and the
// gaps close up. One to each: gathered from the first, then dealt round the columns.
// Either way one move and one undo step, even when nothing changes.
void BakersDozenGame::PressStock(StackClass* stock) {
  if (!mSetup.redeals || !stock) return;
  const int limit = mSetup.redealLimit;
  if (limit > 0 && mExtraData >= limit) return;
  UndoSave();
  if (limit > 0) {
    ++mExtraData;
    play::HideUsedUpRedealButton(*this, stock, limit);
  }
  const auto& columns = Tableau();
  if (mSetup.redealsOneToEach) {
    for (StackClass* column : columns) gTable->RedealStackToStack(column, stock, kFaceDown);
    for (size_t n = 0; stock->mTopCard; ++n) {
      gTable->MoveCardToStackAnimated(stock->mTopCard, columns[n % columns.size()], kFaceUp);
      if ((n + 1) % columns.size() == 0) YieldToFramework();
    }
  } else {
    for (auto column = columns.rbegin(); column != columns.rend(); ++column)
      gTable->RedealStackToStack(*column, stock, kFaceDown);
    for (StackClass* column : columns)
      for (int k = 0; k < kRedealGroup && stock->mTopCard; ++k)
        gTable->MoveCardToStackAnimated(stock->mTopCard, column, kFaceUp);
  }
  mMoves->AddMove();
  gTable->FlipBuffer();
}

int32_t BakersDozenGame::GetNumRedealsLeft() { return mSetup.redealLimit > 0 ? mSetup.redealLimit - mExtraData : 0; }

// A used-up redeal pile shows no picture again after an undo or a load.
void BakersDozenGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  if (mSetup.redealLimit > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redealLimit);
}
