/*
 * Plays a whole family of games from one setup record. The constructor declares the piles it asks
 * for, InitialDeal fills them, and CanLift, Takes, Builds and FillsSpace answer the base class's
 * rule questions from it. Both column groups live in one tableau list and are told apart by index.
 * An empty stock is refilled from the waste pile while redeals remain, and mExtraData is the count
 * of redeals used, reset by each deal.
 */
#include "games/thirtysix/ThirtySixGame.h"

#include <algorithm>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

// The body must read mSetup, as `setup` has been moved from by then.
ThirtySixGame::ThirtySixGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  const PileRow columns{.role = PileRole::Tableau,
                        .count = mSetup.columns,
                        .placeholder = mSetup.tableauEmpty,
                        .help = mSetup.build.Help("Tableau"),
                        .fan = mSetup.tableauFan,
                        .autoFlip = mSetup.tableauAutoFlip};
  QString stockHelp = mSetup.waste ? QStringLiteral("Stock: Deals 1 card to the waste pile.")
                                   : QStringLiteral("Stock: Deals 1 card to the leftmost tableau column.");
  // Only %1 is filled in here, with the setup's total; <REDEAL_TEXT> stays in the string.
  stockHelp += mSetup.redeals > 0 ? QStringLiteral(" <REDEAL_TEXT> of %1 redeals left.").arg(mSetup.redeals)
                                  : QStringLiteral(" No redeals.");
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(mSetup.foundations, mSetup.foundationBuild));
  Declare(columns);
  if (mSetup.rightColumns > 0) {
    // A copy of the left row, so both groups share fan, placeholder and flip setting. It has to be
    // declared after the left one, because LeftGroup and RightGroup split the list at
    // mSetup.columns.
    PileRow right = columns;
    right.count = mSetup.rightColumns;
    right.help = mSetup.rightBuild.Help("Tableau");
    Declare(right);
  }
  if (mSetup.reserves > 0)
    Declare({.role = PileRole::Cell,
             .count = mSetup.reserves,
             .placeholder = PlaceholderKind::LetterR,
             .help = QStringLiteral("Reserve: Can hold 1 card.")});
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals > 0 ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = stockHelp});
  if (mSetup.waste)
    Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = texts::kWasteHelp});
}

void ThirtySixGame::SetStackPositions() {
  const Layout& at = mSetup.layout;
  const CardGrid grid = CardGrid::Centred(at.width);
  grid.PlaceRow(Foundations(), at.foundations, 0);
  grid.PlaceRow(LeftGroup(), at.tableau, 1.1);
  grid.PlaceRow(RightGroup(), at.rightGroup, 1.1);
  // Starts at 1 to stand level with the columns: three reserves land at rows 1.1, 2.2 and 3.3.
  int row = 1;
  for (StackClass* reserve : Cells()) grid.Place(reserve, at.reserveColumn, 1.1 * row++);
  grid.Place(Stock(), at.stockColumn, at.stockRow);
  grid.Place(Waste(), at.wasteColumn, at.wasteRow);
}

void ThirtySixGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // Named Aces leave the deck before anything else is dealt, or they could end up in a column. An
  // empty list skips the step.
  for (size_t k = 0; k < mSetup.aces.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], 1, mSetup.aces[k]);
  // Whole rounds share a face: with dealt 3 and dealtFaceDown 2, rounds 0 and 1 go face down and
  // round 2 face up.
  if (mSetup.roundRobin) {
    for (int round = 0; round < mSetup.dealt; ++round)
      for (StackClass* column : Tableau())
        (round < mSetup.dealtFaceDown ? play::DealFaceDown : play::DealFaceUp)(column, 1);
  } else {
    for (StackClass* column : Tableau()) DealColumn(column);
  }
  for (StackClass* reserve : Cells()) play::DealFaceUp(reserve, 1);
  // Comes last, since it takes whatever the columns and reserves have left in the deck.
  play::DealRest(Stock());
  ShowStatus();
  mExtraData = 0;
}

void ThirtySixGame::DealColumn(StackClass* column) {
  for (int k = 0; k < mSetup.dealt; ++k) {
    CardClass* card = DrawForColumn();
    // A deck that runs out leaves the column short.
    if (!card) return;
    // k is 0 for the lowest card. With alternateFaces the odd k go face down and dealtFaceDown is
    // ignored.
    const bool down = mSetup.alternateFaces ? k % 2 == 1 : k < mSetup.dealtFaceDown;
    card->mFace = down ? kFaceDown : kFaceUp;
    column->AddCard(card);
  }
}

CardClass* ThirtySixGame::DrawForColumn() {
  CardClass* card = gTable->mDeck->DrawCard();
  // A loop, because the card drawn in an Ace's place may be an Ace too. When the deck runs out the
  // result is null, which ends the column's deal.
  while (mSetup.acesHome && card && card->mRank == 1) {
    card->mFace = kFaceUp;
    if (StackClass* home = rules::FirstEmpty(Foundations())) home->AddCard(card);
    card = gTable->mDeck->DrawCard();
  }
  return card;
}

void ThirtySixGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

// One redeal allowed and one used gives 0; the result never goes negative.
int32_t ThirtySixGame::GetNumRedealsLeft() { return std::max(0, mSetup.redeals - mExtraData); }

rules::Piles ThirtySixGame::LeftGroup() const {
  return rules::Piles(Tableau()).first(static_cast<size_t>(mSetup.columns));
}

// Empty in games without right-hand columns, so the membership tests below then fail and the left
// group's rules apply.
rules::Piles ThirtySixGame::RightGroup() const {
  return rules::Piles(Tableau()).subspan(static_cast<size_t>(mSetup.columns));
}

// --- Rule questions

bool ThirtySixGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!pile || !card) return false;
  // With named Aces the bottom card was put there by the deal, so at least two cards must lie on
  // the pile before one may leave. Without them a single card may leave too.
  if (Is(pile, PileRole::Foundation))
    return mSetup.foundationTopsPlay && card == pile->mTopCard &&
           (mSetup.aces.empty() || pile->GetNumCards(kAllFaces) > 1);
  // Right-hand columns follow the base class's lift rule, whatever mSetup.lift says.
  if (!Is(pile, PileRole::Tableau) || rules::IsOneOf(pile, RightGroup())) return PatienceGame::CanLift(pile, card);
  switch (mSetup.lift) {
    case Lift::TopCard: return PatienceGame::CanLift(pile, card);
    case Lift::FaceUp: return card->mFace == kFaceUp;
    case Lift::Run: return card->mFace == kFaceUp && rules::IsRun(card, mSetup.run);
  }
  return false;
}

bool ThirtySixGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  // An empty foundation takes an Ace of any suit; after that the build rule decides, one card at a
  // time.
  if (Is(pile, PileRole::Foundation))
    return count == 1 && (pile->mTopCard ? mSetup.foundationBuild(pile->mTopCard, moving) : moving->mRank == 1);
  // Answered here in full, so an empty right-hand column takes any single card without FillsSpace
  // being asked.
  if (rules::IsOneOf(pile, RightGroup())) return count == 1 && (pile->IsEmpty() || mSetup.rightBuild(pile->mTopCard, moving));
  return PatienceGame::Takes(pile, moving, count);
}

bool ThirtySixGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool ThirtySixGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  // Refusing the player leaves the gap for AfterMove to refill.
  return !mSetup.refillsSpaces;
}

bool ThirtySixGame::CountsPutBack(const StackClass* pile) const {
  return mSetup.putBackIsMove && Is(pile, PileRole::Foundation);
}

// --- Presses

// Turning the card up is no move and no undo step; the release redraws it.
void ThirtySixGame::Press(StackClass* pile, int x, int y) {
  CardClass* card = mSetup.pressTurnsEndCard && Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  // Returning before the base class sees the press keeps the same press from also lifting the
  // card.
  if (card && card == pile->mTopCard && card->mFace == kFaceDown) {
    card->mFace = kFaceUp;
    return;
  }
  PatienceGame::Press(pile, x, y);
}

void ThirtySixGame::PressStock(StackClass* stock) {
  if (!stock) return;
  if (stock->IsEmpty()) {
    if (mSetup.redeals == 0) return;
    play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals, texts::kRedealOnce);
  } else if (mSetup.waste) {
    // Leaves at once, so the redraw and status below serve just the redeal and the deal onto the
    // first column.
    return PatienceGame::PressStock(stock);
  } else {
    // Onto the first column, whatever lies there.
    UndoSave();
    // UndoSave has to come before this line, or the saved state would already have the card on the
    // column.
    gTable->MoveCardToStackAnimated(stock->mTopCard, Tableau().front(), kFaceUp);
    mMoves->AddMove();
  }
  gTable->FlipBuffer();
  ShowStatus();
}

void ThirtySixGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (mSetup.refillsSpaces) RefillLastSpace(to);
}
