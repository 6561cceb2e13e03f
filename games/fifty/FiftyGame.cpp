/*
 * Turns a Setup record into a playable game: the constructor declares the piles from it, the deal
 * fills them, and the rule and press methods read it again to decide what a pile takes or a press
 * does. mExtraData counts the redeals used, and the redeal limit and the binding of rows both
 * depend on it. Pile order matters as well, because HomesOf, ReachesFromRow and PlaceRing find
 * piles by their index in creation order.
 */
#include "games/fifty/FiftyGame.h"

#include <algorithm>
#include <utility>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/RectClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

const std::vector<int> FiftyGame::kSuits = {4, 3, 1, 2};
const QString FiftyGame::kRedealTableauTwice = QStringLiteral("The tableau piles can only be redealt twice.");
const QString FiftyGame::kReserveHelp =
    QStringLiteral("Reserve: No building. End card available for play on foundations and waste pile.");

FiftyGame::FiftyGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  for (size_t r = 0; r < mSetup.homes.size(); ++r) {
    const Homes& homes = mSetup.homes[r];
    PileRow row = FoundationRow(homes.count, homes.build, homes.empty);
    if (!homes.help.isEmpty()) row.help = homes.help;
    row.fullCount = homes.fullCount;
    Declare(row);
    // One entry for each foundation, holding its row: two rows of four give 0, 0, 0, 0, 1, 1, 1,
    // 1, which HomesOf looks up by the foundation's index.
    mHomesOf.insert(mHomesOf.end(), static_cast<size_t>(homes.count), r);
  }
  if (mSetup.tableau > 0)
    Declare({.role = PileRole::Tableau,
             .count = mSetup.tableau,
             .placeholder = mSetup.tableauEmpty,
             .help = mSetup.tableauHelp.isEmpty() ? mSetup.build.Help("Tableau") : mSetup.tableauHelp,
             .fan = mSetup.tableauFan,
             .autoFlip = mSetup.tableauAutoFlip});
  if (mSetup.reserves > 0)
    Declare({.role = PileRole::Reserve,
             .count = mSetup.reserves,
             .placeholder = mSetup.reserveEmpty,
             .help = mSetup.reserveHelp,
             .fan = mSetup.reserveFan,
             .autoFlip = mSetup.reserveAutoFlip});
  if (mSetup.stock) Declare({.role = PileRole::Stock, .placeholder = mSetup.stockEmpty, .help = mSetup.stockHelp});
  if (mSetup.waste)
    Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = mSetup.wasteHelp});
}

std::vector<FiftyGame::Homes> FiftyGame::AcesThenKings() {
  return {{.build = rules::kUpInSuit, .empty = PlaceholderKind::Ace, .baseRank = 1, .suits = kSuits},
          {.build = rules::kDownInSuit, .empty = PlaceholderKind::King, .baseRank = 13, .suits = kSuits}};
}

std::vector<FiftyGame::Homes> FiftyGame::KingsThenAces() {
  std::vector<Homes> homes = AcesThenKings();
  // Whole rows change places, each keeping its build, placeholder and base rank, so the deal and
  // the rules need no special case for the other order.
  std::swap(homes[0], homes[1]);
  return homes;
}

FiftyGame::Setup FiftyGame::BuildingWaste(int reserves, int dealt) {
  return {.homes = AcesThenKings(),
          .reserves = reserves,
          .reserveDealt = dealt,
          .stock = true,
          .stockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left."),
          .waste = true,
          .wasteHelp =
              QStringLiteral("Waste: Holds cards dealt from stock. Builds upward or downward in suit from reserves."),
          .wasteBuild = rules::kUpOrDownInSuitCircular,
          .redeals = 2,
          .redealRefusal = QStringLiteral("The stock can only be redealt twice.")};
}

// No waste pile is set, and that is what makes PressStock treat the stock as the redeal pile.
// Twelve piles of eight take 96 cards; with eight base cards that makes 104, two full packs, so
// the stock starts empty.
FiftyGame::Setup FiftyGame::BoundRing(std::vector<Homes> homes, int redeals, QString refusal) {
  return {.homes = std::move(homes),
          .tableau = 12,
          .tableauDealt = 8,
          .build = rules::kUpOrDownAnySuit,
          .tableauEmpty = PlaceholderKind::Blank,
          .fillsSpaces = true,
          .stock = true,
          .stockHelp =
              QStringLiteral("Redeal: Click to redeal the tableau piles. <REDEAL_TEXT> of %1 redeals left.").arg(redeals),
          .showsStockCount = false,
          .redeals = redeals,
          .redealRefusal = std::move(refusal),
          .rowsBound = true};
}

// The base cards first, each the copy nearer the deck's top; the rest keeps its order.
void FiftyGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // k runs on through all the rows while j restarts in each, so in a second row of four j = 0 is
  // foundation 4. A row may name fewer suits than it has foundations: Fifty's eight foundations
  // list one suit, and only the first gets a card.
  size_t k = 0;
  for (const Homes& homes : mSetup.homes)
    for (int j = 0; j < homes.count; ++j, ++k)
      if (homes.baseRank > 0 && static_cast<size_t>(j) < homes.suits.size())
        play::DealNamedCard(foundations[k], homes.baseRank, homes.suits[static_cast<size_t>(j)]);
  for (StackClass* reserve : Reserves()) {
    // The face-down cards go first so that they lie underneath: seven dealt with six face down
    // leaves one open card at the end.
    play::DealFaceDown(reserve, mSetup.reserveFaceDown);
    play::DealFaceUp(reserve, mSetup.reserveDealt - mSetup.reserveFaceDown);
  }
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, mSetup.tableauDealt);
  // Comes last, as it takes whatever the other piles have left.
  if (Stock()) play::DealRest(Stock());
  // Gives a new deal its full redeals and, in a game with bound rows, puts the binding back in
  // force.
  mExtraData = 0;
  ShowStatus();
}

void FiftyGame::SetDataAfterRestore() {
  ShowStatus();
  if (mSetup.redeals > 0) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

int32_t FiftyGame::GetNumRedealsLeft() { return std::max(0, mSetup.redeals - mExtraData); }

const FiftyGame::Homes& FiftyGame::HomesOf(const StackClass* foundation) const {
  const auto& foundations = Foundations();
  const auto at = std::find(foundations.begin(), foundations.end(), foundation);
  // A pile that is not a foundation falls back to index 0 and so gets the first row's rules; check
  // the role before calling, as Takes does.
  const size_t k = at == foundations.end() ? 0 : static_cast<size_t>(at - foundations.begin());
  return mSetup.homes[mHomesOf[k]];
}

const StackClass* FiftyGame::PileOf(const CardClass* card) {
  const DragStackClass* drag = play::DraggedCards();
  // During a drag the source pile is remembered by the drag stack. Comparing the bottom card is
  // enough for the foundation rule, which refuses more than one card.
  if (drag && drag->mBottomCard == card) return drag->mStackFrom;
  return card ? card->GetStack() : nullptr;
}

// --- Rules

bool FiftyGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  switch (RoleOf(pile)) {
    case PileRole::Foundation:
      if (count != 1) return false;
      // The limit depends on the pile the card came from, not on the card, and ends once
      // mExtraData leaves 0.
      if (mSetup.rowsBound && mExtraData == 0 && !ReachesFromRow(PileOf(moving), pile)) return false;
      // An empty foundation asks only for rank 1 and does not look at the suit; from then on the
      // row's own build decides.
      return pile->mTopCard ? HomesOf(pile).build(pile->mTopCard, moving) : moving->mRank == 1;
    case PileRole::Reserve: return mSetup.reserveFillsSpace && count == 1 && pile->IsEmpty();
    case PileRole::Waste:
      // Without a wasteBuild the player can put nothing here; with one, an empty waste pile takes
      // any single card.
      return count == 1 && mSetup.wasteBuild.fits && (pile->IsEmpty() || mSetup.wasteBuild(pile->mTopCard, moving));
    default: return PatienceGame::Takes(pile, moving, count);
  }
}

bool FiftyGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

bool FiftyGame::FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const {
  return mSetup.fillsSpaces;
}

// The tableau's top row plays to the first row of foundations, its bottom row (the
// seventh to tenth piles) to the second; the piles at the sides play anywhere.
bool FiftyGame::ReachesFromRow(const StackClass* from, const StackClass* foundation) const {
  const rules::Piles tableau = Tableau();
  const rules::Piles homes = Foundations();
  const auto at = std::find(tableau.begin(), tableau.end(), from);
  // While the rows are bound, a card from anywhere but the tableau is refused.
  if (at == tableau.end()) return false;
  const auto k = at - tableau.begin();
  if (k < 4) return rules::IsOneOf(foundation, homes.first(4));
  // Piles 6 to 9 go with foundations 4 to 7; piles 4, 5, 10 and 11 are the sides and fall through.
  if (k >= 6 && k < 10) return rules::IsOneOf(foundation, homes.subspan(4, 4));
  return true;
}

// --- Presses

// A spent stock shows no picture; its place still answers presses, as a card would.
StackClass* FiftyGame::PileAt(int x, int y) const {
  StackClass* stock = Stock();
  // Tested before the ordinary lookup, and only in games with redeals, since a press on an empty
  // stock has nothing to do in the others.
  if (stock && mSetup.redeals > 0 && stock->IsEmpty() &&
      RectClass(stock->mPosX, stock->mPosY, gTable->GetCardWidth(), gTable->GetCardHeight()).IsPointInside(x, y))
    return stock;
  return PatienceGame::PileAt(x, y);
}

// A reserve lifts its end card only where that card shows.
void FiftyGame::Press(StackClass* pile, int x, int y) {
  if (!Is(pile, PileRole::Reserve)) return PatienceGame::Press(pile, x, y);
  CardClass* card = pile->GetCardFromPoint(x, y);
  if (card && CanLift(pile, card)) gTable->SelectCard(card);
}

// The stock deals onto the waste pile; once empty it takes the waste pile back, face
// down, while redeals are left (an undo step but no move). Without a waste pile the
// stock is the tableau's redeal pile.
void FiftyGame::PressStock(StackClass* stock) {
  StackClass* waste = Waste();
  if (!waste) return RedealTableau(stock, true);
  if (!stock->IsEmpty()) {
    // Saved once before the loop and counted once after it, so a press that deals three cards is
    // one undo step and one move.
    UndoSave();
    for (int k = 0; k < mSetup.dealsPerPress; ++k) gTable->MoveCardToStackAnimated(stock->mTopCard, waste, kFaceUp);
    mMoves->AddMove();
  } else if (mSetup.redeals > 0 && (mExtraData < mSetup.redeals || !mSetup.redealRefusal.isEmpty())) {
    // Also reached with the redeals used up if there is a refusal to show: BuildingWaste comes
    // here after its second redeal, while Fifty, which sets no text, does nothing after its first.
    play::TurnWasteOver(*this, stock, waste, mSetup.redeals, mSetup.redealRefusal);
  }
  gTable->FlipBuffer();
  ShowStatus();
}

void FiftyGame::DealRound(StackClass* stock, rules::Piles piles, int count) {
  if (!stock || piles.empty()) return;
  const int held = stock->GetNumCards(kAllFaces);
  const int n = count < 0 ? held : std::min(count, held);
  const int round = static_cast<int>(piles.size());
  for (int k = 0; k < n; ++k) {
    StackClass* pile = piles[static_cast<size_t>(k % round)];
    CardClass* card = stock->mTopCard;
    // True while a later card will still land on this pile. With 96 cards and 12 piles, k from 0
    // to 83 is placed directly and 84 to 95 fly.
    if (k + round < n) {
      pile->AddCard(card);
      card->mFace = kFaceUp;
    } else {
      gTable->MoveCardToStackAnimated(card, pile, kFaceUp);
    }
  }
}

void FiftyGame::RedealTableau(StackClass* stock, bool dealAll) {
  if (!stock) return;
  // Checked before UndoSave, so a refused press leaves no undo step and counts no move.
  if (mExtraData >= mSetup.redeals) {
    if (!mSetup.redealRefusal.isEmpty()) gTable->ShowMessage(mSetup.redealRefusal, QString());
    return;
  }
  UndoSave();
  // Raised after the undo save and before the button is updated for the new count. The step from 0
  // to 1 also frees bound rows.
  ++mExtraData;
  play::HideUsedUpRedealButton(*this, stock, mSetup.redeals);
  for (StackClass* pile : Tableau()) gTable->RedealStackToStack(pile, stock, kFaceDown);
  // A single round deals as many cards as there are tableau piles and leaves the rest in the
  // stock.
  DealRound(stock, Tableau(), dealAll ? -1 : static_cast<int>(Tableau().size()));
  mMoves->AddMove();
  gTable->FlipBuffer();
}

// --- Moves

void FiftyGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (mSetup.refillsFromWaste) RefillLastSpace(to);
}

void FiftyGame::ShowStatus() {
  if (mSetup.showsStockCount) PatienceGame::ShowStatus();
}

// --- Layout

void FiftyGame::PlaceRing(double widthInCards) const {
  const CardGrid grid = CardGrid::Centred(widthInCards);
  // The fixed indices below need twelve tableau piles and eight foundations, so a Setup with fewer
  // cannot use this layout.
  const auto& tableau = Tableau();
  const auto& homes = Foundations();
  for (size_t k = 0; k < 4; ++k) {
    const double column = 1.5 + static_cast<double>(k);
    grid.Place(tableau[k], column, 0);
    grid.Place(homes[k], column, 1.25);
    grid.Place(homes[k + 4], column, 2.25);
    // Runs right to left to keep the ring clockwise: pile 6 lies at column 4.5 and pile 9 at 1.5.
    grid.Place(tableau[6 + k], 4.5 - static_cast<double>(k), 3.5);
  }
  grid.Place(tableau[4], 6, 1.25);
  grid.Place(tableau[5], 6, 2.25);
  // The left side climbs, pile 10 below pile 11, which closes the ring next to pile 0.
  grid.Place(tableau[10], 0, 2.25);
  grid.Place(tableau[11], 0, 1.25);
  grid.Place(Stock(), 7.5, 0);
}
