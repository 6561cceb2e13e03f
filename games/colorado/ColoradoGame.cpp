/*
 * Deals and runs a family of patience games from one Setup value that each game passes to the
 * constructor. The constructor declares the foundations and then the tableau, and a game's own
 * constructor adds its stock, waste pile or reserves after them. Takes decides what a pile
 * accepts, using the pile a dragged card was lifted from. A move that ends on a foundation reaches
 * AfterMove, which refills emptied tableau piles as the Setup says. mSides answers for the
 * two-sided foundations, while games with their own foundation rows fall back on PatienceGame.
 */
#include "games/colorado/ColoradoGame.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

// Pairs of rank and suit, in the order of the foundations: InitialDeal puts entry k on foundation
// k, so the four Aces must come before the four Kings.
const std::vector<std::pair<int, int>> ColoradoGame::kAcesAndKings = {{1, 4},  {1, 3},  {1, 1},  {1, 2},
                                                                       {13, 4}, {13, 3}, {13, 1}, {13, 2}};

ColoradoGame::ColoradoGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  if (mSetup.foundations.empty()) {
    // Declared in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and the left row has to come first.
    const int left = Declare(FoundationRow(4));
    mSides.SetGroups(left, Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King)));
  }
  // Runs only for a game that brings its own rows; mSides then has no groups, which FoundationFor
  // tests.
  for (const PileRow& row : mSetup.foundations) Declare(row);
  Declare({.role = PileRole::Tableau,
           .count = mSetup.tableau,
           .placeholder = mSetup.tableauEmpty,
           .help = mSetup.tableauHelp,
           .fan = mSetup.tableauFan});
}

ColoradoGame::Setup ColoradoGame::TwoCardLines(int redeals) {
  return {.tableauHelp = QStringLiteral(
              "Tableau: Builds from waste pile regardless of rank, suit, or color. Holds only 2 cards."),
          .tableauFan = {.upY = 0.26},
          .holds = 2,
          .feeders = {PileRole::Waste},
          .refill = Refill::EveryFromStockOrWaste,
          .redeals = redeals};
}

void ColoradoGame::DeclareStockAndWaste(const QString& stockHelp, const QString& wasteHelp) {
  // Any redeals at all, even one, give the empty stock the redeal sign; with 0 it shows nothing.
  Declare({.role = PileRole::Stock,
           .placeholder = mSetup.redeals ? PlaceholderKind::Redeal : PlaceholderKind::None,
           .help = stockHelp});
  Declare({.role = PileRole::Waste, .placeholder = PlaceholderKind::Cross, .help = wasteHelp});
}

void ColoradoGame::PlaceOverWasteAndStock() const {
  // Columns run from 0 to 9, so 4 and 5 are the middle pair; row 3.75 keeps the same 1.25 step
  // below the second tableau row at 2.5.
  const CardGrid grid = PlaceInRows(10, 2.5);
  grid.Place(Waste(), 4, 3.75);
  grid.Place(Stock(), 5, 3.75);
}

// The start cards are taken out of the deck before the tableau is dealt, or one of them could land
// there. With eight start cards and twenty piles, two decks leave 104 - 8 - 20 = 76 cards for the
// stock.
void ColoradoGame::InitialDeal() {
  ClearPiles();
  const auto& foundations = Foundations();
  // Stops at the shorter list, so a single start card leaves the other foundations empty.
  for (size_t k = 0; k < mSetup.startCards.size() && k < foundations.size(); ++k)
    play::DealNamedCard(foundations[k], mSetup.startCards[k].first, mSetup.startCards[k].second);
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, 1);
  StackClass* stock = Stock();
  play::DealRest(stock);
  // Walks the whole stock from the bottom card up, whereas TopPlays below turns only the top card.
  if (mSetup.stock == StockUse::FaceUp)
    for (CardClass* card = stock->mBottomCard; card; card = card->mNextCard) card->mFace = kFaceUp;
  if (mSetup.stock == StockUse::TopPlays && stock->mTopCard) stock->mTopCard->mFace = kFaceUp;
  ShowStatus();
  mExtraData = 0;
}

void ColoradoGame::SetDataAfterRestore() {
  ShowStatus();
  // Without redeals the stock was declared with no redeal sign, so there is nothing to hide.
  if (mSetup.redeals) play::HideUsedUpRedealButton(*this, Stock(), mSetup.redeals);
}

// --- Rules

bool ColoradoGame::CanLift(const StackClass* pile, const CardClass* card) const {
  // A playing stock gives up its face-up top card and nothing beneath it; the null test also
  // covers an empty stock, as Press passes its top card unchecked.
  if (Is(pile, PileRole::Stock) && StockPlays()) return card && card == pile->mTopCard && card->mFace == kFaceUp;
  return PatienceGame::CanLift(pile, card);
}

// A tableau pile takes one card from a pile that feeds it, while it has room; asked
// during a drop, so the pile the card was lifted from decides.
bool ColoradoGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (count != 1 || !moving) return false;
  if (mSides.Holds(pile)) return mSides.Takes(pile, moving);
  if (!Is(pile, PileRole::Tableau)) return PatienceGame::Takes(pile, moving, count);
  const DragStackClass* drag = play::DraggedCards();
  // With no drag under way there is no source pile to judge by, so the tableau refuses. When holds
  // is 2, a pile with one card has room and a pile with two does not; 0 skips the count. An empty
  // feeders list refuses every card.
  if (!drag || (mSetup.holds && pile->GetNumCards(kAllFaces) >= mSetup.holds)) return false;
  for (PileRole role : mSetup.feeders)
    if (Is(drag->mStackFrom, role)) return true;
  return false;
}

// The left side is empty when the Setup named its own foundation rows, and PatienceGame then does
// the search.
StackClass* ColoradoGame::FoundationFor(const CardClass* card) const {
  return mSides.Left().empty() ? PatienceGame::FoundationFor(card) : mSides.FoundationFor(card);
}

// --- Presses

StackClass* ColoradoGame::PileAt(int x, int y) const {
  StackClass* stock = Stock();
  // A stock whose top card plays is not caught here but left to the lookups below, like other
  // piles cards are lifted from.
  if (stock && !StockPlays() && stock->IsPointInside(x, y)) return stock;
  if (StackClass* pile = rules::TopmostPileAt(Tableau(), x, y)) return pile;
  return PatienceGame::PileAt(x, y);
}

void ColoradoGame::Press(StackClass* pile, int /*x*/, int /*y*/) {
  if (Is(pile, PileRole::Stock) && !StockPlays()) return PressStock(pile);
  if (CanLift(pile, pile->mTopCard)) gTable->SelectCard(pile->mTopCard);
}

// The empty stock takes the waste pile back while a redeal is left: an undo step but no
// move.
void ColoradoGame::PressStock(StackClass* stock) {
  // Both a stock that still has cards and a game without redeals get PatienceGame's ordinary
  // press; only an empty stock in a game with redeals goes on to turn the waste pile over.
  if (!stock->IsEmpty() || !mSetup.redeals) return PatienceGame::PressStock(stock);
  play::TurnWasteOver(*this, stock, Waste(), mSetup.redeals, texts::kRedealOnce);
  gTable->FlipBuffer();
  ShowStatus();
}

// --- Drops

// Each suit begins one pile on each side; its second Ace or King is told where to go,
// and no other pile under it is asked.
bool ColoradoGame::Drop(StackClass* pile) {
  return mSides.RefuseDroppedSecondFirstCard(pile) || PatienceGame::Drop(pile);
}

// --- Spaces

void ColoradoGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (!Is(to, PileRole::Foundation)) return;
  to->Draw();  // over what the dragged card left
  // Without refills the emptied pile stays open, to be filled by a drop or a deal if the game
  // allows one.
  if (mSetup.refill == Refill::None) return;
  RefillSpaces();
  ShowStatus();
  gTable->FlipBuffer();
}

// Part of the move that sent a card home: no undo step, no move, no points.
void ColoradoGame::RefillSpaces() {
  StackClass* stock = Stock();
  StackClass* waste = Waste();
  if (mSetup.refill == Refill::LastFromWasteOrStock) {
    // The waste pile is passed ahead of the stock, the reverse of the order used in the loop
    // below.
    play::FillLastSpace(Tableau(), waste, stock);
    return;
  }
  for (StackClass* pile : Tableau()) {
    if (!pile->IsEmpty()) continue;
    // The source is chosen again for each pile, since the last card moved may have emptied the
    // stock. With two empty piles, one stock card and some waste cards, the first pile gets the
    // stock card and the second the top waste card; under EveryFromStock the second would stay
    // empty.
    StackClass* source = stock;
    if (source->IsEmpty() && mSetup.refill == Refill::EveryFromStockOrWaste) source = waste;
    // Returns instead of going on, because a source that is empty for this pile is empty for the
    // later ones too.
    if (!source || source->IsEmpty()) return;
    gTable->MoveCardToStackAnimated(source->mTopCard, pile, kFaceUp);
  }
}

// --- Cards sent home

// A stock whose top card plays offers it after the other piles.
std::vector<StackClass*> ColoradoGame::PlayPiles() const {
  std::vector<StackClass*> piles = PatienceGame::PlayPiles();
  if (StockPlays()) piles.push_back(Stock());
  return piles;
}

std::vector<StackClass*> ColoradoGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  // Tableau piles are left out here and added by the second loop, so none is listed twice and they
  // come after the other piles.
  for (StackClass* pile : PlayPiles())
    if (!Is(pile, PileRole::Tableau) && pile->IsPointInside(x, y)) piles.push_back(pile);
  for (StackClass* pile : Tableau())
    if (pile->IsPointInside(x, y)) piles.push_back(pile);
  return piles;
}

// --- Layouts

CardGrid ColoradoGame::PlaceInRows(double width, double secondRow) const {
  const CardGrid grid = CardGrid::Centred(width);
  grid.PlaceRow(LeftFoundations(), 0, 0);
  // Four foundations end at the block's right edge: a width of 11 puts them in columns 7 to 10.
  grid.PlaceRow(RightFoundations(), width - 4, 0);
  const rules::Piles tableau = Tableau();
  // Splits the piles evenly over two rows, 20 into 10 and 10 or 22 into 11 and 11, so `width`
  // should be at least half the pile count.
  const size_t half = tableau.size() / 2;
  grid.PlaceRow(tableau.first(half), 0, 1.25);
  grid.PlaceRow(tableau.subspan(half), 0, secondRow);
  return grid;
}

CardGrid ColoradoGame::PlaceInColumns(double width, double tableauColumn, double rightColumn) const {
  const CardGrid grid = CardGrid::Centred(width);
  grid.PlaceColumn(LeftFoundations(), 0, 0);
  grid.PlaceColumn(RightFoundations(), rightColumn, 0);
  const rules::Piles tableau = Tableau();
  // Each row asks for exactly five piles, so the tableau count must be a multiple of five; 20
  // piles give rows 0 to 3, level with the four foundations at each side.
  for (size_t row = 0; row * 5 < tableau.size(); ++row)
    grid.PlaceRow(tableau.subspan(row * 5, 5), tableauColumn, static_cast<double>(row));
  return grid;
}
