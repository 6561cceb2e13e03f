/*
 * Turns a Setup into a complete two-deck game on top of PatienceGame. The constructor declares the
 * piles, SetStackPositions places them in one of two layouts, and InitialDeal lays out any Aces,
 * the columns and the stock in that order. The overridden rule methods handle what the setup
 * changes, such as face-down end cards, lifting runs and redeals, and pass other cases to the base
 * class. Redeals already used are counted in mExtraData.
 */
#include "games/fortythieves/FortyThievesGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

const QString FortyThievesGame::kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");
const QString FortyThievesGame::kWasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");
const QString FortyThievesGame::kRedealOnce = QStringLiteral("The stock can only be redealt once.");

FortyThievesGame::FortyThievesGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  QString tableauHelp = setup.build.Help("Tableau");
  if (setup.faceDownEnds) tableauHelp += QStringLiteral(" Play any card on face-down cards.");
  // The right-hand group is taken out of this count, so the two rows together make up
  // setup.columns. Automatic turning is off for games with faceDownEnds, because there a press
  // does it.
  const PileRow columns{.role = PileRole::Tableau,
                        .count = setup.columns - setup.rightGroup,
                        .placeholder = setup.tableauEmpty,
                        .help = tableauHelp,
                        .fan = {.upY = 0.26, .downY = setup.tableauFaceDownY},
                        .autoFlip = !setup.faceDownEnds};
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(8, setup.foundationBuild));
  Declare(columns);
  if (setup.rightGroup > 0) {
    // A copy of the main row, so both groups share fan, placeholder and build text; only the count
    // and the added note differ.
    PileRow right = columns;
    right.count = setup.rightGroup;
    if (setup.rightGroupNote) right.help += QLatin1Char(' ') + QString::fromUtf8(setup.rightGroupNote);
    Declare(right);
  }
  Declare({.role = PileRole::Stock,
           .placeholder = setup.redeals > 0 ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = setup.redeals > 0
                       ? QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of %1 redeals left.")
                             .arg(setup.redeals)
                       : setup.stockHelp});
  if (setup.waste)
    Declare({.role = PileRole::Waste,
             .placeholder = PlaceholderKind::Cross,
             .help = setup.wasteHelp,
             .fan = setup.fanWaste ? Fan{.upY = 0.26} : kSquared});
}

void FortyThievesGame::SetStackPositions() {
  const int columns = mSetup.columns;
  if (const auto& top = mSetup.topRow) {
    // The grid is exactly as wide as the columns. With the default top row, the foundations take
    // columns 1 to 8, counted from 0, and column 9 stays free before the waste pile at 10.
    const CardGrid grid = CardGrid::Centred(columns, top->minLeft);
    grid.PlaceRow(Foundations(), top->foundations, 0);
    grid.PlaceRow(Tableau(), 0, 1.1);
    grid.Place(Waste(), top->waste, 0);
    grid.Place(Stock(), top->stock, 0);
    return;
  }
  const CardGrid grid = CardGrid::Centred(columns + 1.5);
  // Division by 2.0 keeps half columns: nine columns start the foundations at 0.5, ten at 1.
  grid.PlaceRow(Foundations(), (columns - 8) / 2.0, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
  grid.Place(Stock(), columns + 0.5, 0);
  grid.Place(Waste(), columns + 0.5, 1.1);
}

void FortyThievesGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // The Aces must leave the deck before the columns are dealt, or some could end up there. The
  // loop stops at the shorter of the two lists.
  for (size_t k = 0; k < mSetup.aces.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], 1, mSetup.aces[k]);
  for (StackClass* column : Tableau()) {
    // Face-down cards go first and so lie lowest: dealt = 4 with dealtFaceDown = 2 puts two hidden
    // cards under two open ones.
    play::DealFaceDown(column, mSetup.dealtFaceDown);
    play::DealFaceUp(column, mSetup.dealt - mSetup.dealtFaceDown);
  }
  play::DealRest(Stock());
  ShowStatus();
}

void FortyThievesGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

// With redeals = 1 this gives 1 until mExtraData reaches 1, then 0.
int32_t FortyThievesGame::GetNumRedealsLeft() { return mSetup.redeals > 0 ? mSetup.redeals - mExtraData : 0; }

// An empty foundation takes an Ace; one with cards the next card by its build.
bool FortyThievesGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  // A foundation accepts single cards only, so a lifted run has to go up card by card.
  if (count != 1 || !moving) return false;
  return pile->mTopCard ? mSetup.foundationBuild(pile->mTopCard, moving) : moving->mRank == 1;
}

void FortyThievesGame::Press(StackClass* pile, int x, int y) {
  const bool turns = mSetup.faceDownEnds || mSetup.pressTurnsEndCard;
  // Stays null unless the game turns cards by press and the pile is a column; null then leads to
  // the ordinary press below.
  CardClass* card = turns && Is(pile, PileRole::Tableau) ? pile->GetCardFromPoint(x, y) : nullptr;
  if (!card || card != pile->mTopCard || card->mFace != kFaceDown) return PatienceGame::Press(pile, x, y);
  // Without a step of its own the card shows at the table's redraw after the release.
  if (!mSetup.faceDownEnds) {
    card->mFace = kFaceUp;
    return;
  }
  // The undo step is saved while the card is still face down, so undo hides it again.
  UndoSave();
  card->mFace = kFaceUp;
  pile->Draw();
  gTable->FlipBuffer();
  if (mSetup.turnUpCounts) mMoves->AddMove();
}

// The empty stock takes the waste pile back while redeals are left: an undo step but no move.
void FortyThievesGame::PressStock(StackClass* stock) {
  // This tests the number the game grants, not the number left, so a press after the last redeal
  // still reaches TurnWasteOver, which is given the limit and the refusal text.
  if (!stock->IsEmpty() || mSetup.redeals <= 0) return PatienceGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals, mSetup.redealRefusal);
  gTable->FlipBuffer();
  ShowStatus();
}

bool FortyThievesGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!mSetup.liftsRuns || !Is(pile, PileRole::Tableau)) return PatienceGame::CanLift(pile, card);
  // A face-down card never heads a lifted run, even if its rank and suit would fit the build.
  return card && card->mFace == kFaceUp && rules::IsRun(card, mSetup.build);
}

bool FortyThievesGame::Builds(const CardClass* top, const CardClass* moving) const {
  // Has to come before the build rule, which would otherwise judge the new card against the hidden
  // one.
  if (mSetup.faceDownEnds && top && top->mFace == kFaceDown) return moving != nullptr;
  return mSetup.build(top, moving);
}

rules::Piles FortyThievesGame::LeftGroup() const {
  // With ten columns and rightGroup = 4 this is the first six and RightGroup the last four; with 0
  // it is the whole row. The group must not exceed the number of columns.
  return rules::Piles(Tableau()).first(Tableau().size() - static_cast<size_t>(mSetup.rightGroup));
}

rules::Piles FortyThievesGame::RightGroup() const {
  return rules::Piles(Tableau()).last(static_cast<size_t>(mSetup.rightGroup));
}
