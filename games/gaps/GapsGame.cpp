/*
 * Plays the gaps games on a grid of four rows, where a place's index is row times row length plus
 * its position. The run at the start of each row drives the rest: RunLength measures it for the
 * score, the win test and the redeal. A move goes through CanLift and FillsSpace, and AfterMove
 * then settles its points. A redeal gathers everything behind the runs, and DealBack lays it out
 * again from the redeal button's pile.
 */
#include "games/gaps/GapsGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

namespace {
constexpr int kRows = 4;
constexpr int kTwo = 2;
// Row tops and the redeal button's, in card heights.
constexpr double kRowTops[] = {0, 1.1, 2.2, 3.3, 4.4};
}  // namespace

GapsGame::GapsGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  const QString help = QStringLiteral("Tableau: Move cards into gaps if same suit and one higher than card left of gap.");
  // Two declarations a row keep the places in row order while only the first shows the 2
  // placeholder. Row and IndexOf depend on this order, and on nothing being declared before it.
  for (int row = 0; row < kRows; ++row) {
    Declare({.role = PileRole::Tableau, .placeholder = PlaceholderKind::Two, .help = help});
    Declare({.role = PileRole::Tableau, .count = mSetup.rowLength - 1, .placeholder = PlaceholderKind::Blank, .help = help});
  }
  mButton = Declare({.placeholder = PlaceholderKind::Redeal,
                     .help = QStringLiteral("Redeal: Click to shuffle and redeal all cards not in suit and sequence. "
                                            "<REDEAL_TEXT> of %1 redeals left.")
                                 .arg(mSetup.redeals)});
  mHolder = Declare({.placeholder = PlaceholderKind::None});
}

std::span<StackClass* const> GapsGame::Row(int row) const {
  return std::span<StackClass* const>(Tableau()).subspan(static_cast<size_t>(row * mSetup.rowLength),
                                                          static_cast<size_t>(mSetup.rowLength));
}

int GapsGame::IndexOf(const StackClass* pile) const {
  if (!Is(pile, PileRole::Tableau)) return -1;
  return pile->mStackID;  // the places come first
}

// --- Runs

int GapsGame::RunFrom(const CardClass* two, int start) const {
  const auto& grid = Tableau();
  // Last index of the row that holds start: with rows of 13, start 15 gives 15 - 2 + 12 = 25, so a
  // run never continues into the next row.
  const int rowEnd = start - start % mSetup.rowLength + mSetup.rowLength - 1;
  // The 2 is counted without looking at the place itself, which lets AfterMove measure a run whose
  // 2 has already left.
  int length = 1;
  for (const CardClass* last = two; start + length <= rowEnd; ++length) {
    const CardClass* next = grid[static_cast<size_t>(start + length)]->mTopCard;
    // A gap gives a null card here and has to fail this test, since that is what ends the run.
    if (!rules::UpInSuit(last, next)) break;
    last = next;
  }
  return length;
}

int GapsGame::RunLength(int row) const {
  const CardClass* first = Row(row).front()->mTopCard;
  return first && first->mRank == kTwo ? RunFrom(first, row * mSetup.rowLength) : 0;
}

// --- The deal

void GapsGame::InitialDeal() {
  ClearPiles();
  DeckClass& deck = *gTable->mDeck;
  StackClass* holder = Holder();
  // Cards out of play are drawn by rank and suit before the places are filled. With a highest rank
  // of 10, twelve cards go to the holder and 40 remain for the 40 places.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = mSetup.highestRank + 1; rank <= 13; ++rank) holder->AddCard(deck.DrawCard(rank, suit));
  for (StackClass* place : Tableau()) {
    // One card is drawn for each place, and an Ace goes to the holder instead, so its place stays
    // empty as a gap.
    CardClass* card = deck.DrawCard();
    if (!card) break;
    card->mFace = kFaceUp;
    (card->mRank == 1 ? holder : place)->AddCard(card);
  }
  // The runs the deal made score as if played.
  for (int row = 0; row < kRows; ++row)
    for (int k = RunLength(row); k > 0; --k) mScore->AddCard();
}

void GapsGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(mSetup.rowLength, 0);
  for (int row = 0; row < kRows; ++row) grid.PlaceRow(Row(row), 0, kRowTops[row]);
  grid.Place(RedealButton(), 0, kRowTops[kRows]);
  CardGrid::PlaceOffTable(Holder());
}

void GapsGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), mSetup.redeals);
}

// mExtraData counts the redeals already used.
int32_t GapsGame::GetNumRedealsLeft() { return mSetup.redeals - mExtraData; }

// --- Moves into gaps

// A 2 that starts its row stays; any other card of the grid lifts.
bool GapsGame::CanLift(const StackClass* pile, const CardClass* card) const {
  const int index = IndexOf(pile);
  if (index < 0 || !PatienceGame::CanLift(pile, card)) return false;
  return !(card->mRank == kTwo && IsRowStart(index));
}

bool GapsGame::FillsSpace(const StackClass* pile, const CardClass* moving, int count) const {
  const int index = IndexOf(pile);
  if (index < 0 || count != 1 || !moving) return false;
  if (IsRowStart(index)) return moving->mRank == kTwo;
  // Row starts are settled above, so index - 1 is in the same row. A gap right of another gap has
  // no card to follow.
  return rules::UpInSuit(Tableau()[static_cast<size_t>(index - 1)]->mTopCard, moving);
}

StackClass* GapsGame::FoundationFor(const CardClass* card) const {
  if (!card) return nullptr;
  const auto& grid = Tableau();
  if (card->mRank == kTwo) {
    for (int row = 0; row < kRows; ++row)
      if (Row(row).front()->IsEmpty()) return Row(row).front();
    return nullptr;
  }
  // Finds the card one rank lower in the same suit; there is only one, so the place after it
  // settles the answer.
  for (size_t k = 0; k < grid.size(); ++k) {
    const CardClass* below = grid[k]->mTopCard;
    if (!below || !below->IsSameSuitAs(card) || below->mRank != card->mRank - 1) continue;
    // A card in the last place has no gap to its right. Testing this first also keeps grid[k + 1]
    // inside the grid, as for k = 51 of 52.
    const bool rowEnd = IsRowStart(static_cast<int>(k) + 1);
    return !rowEnd && grid[k + 1]->IsEmpty() ? grid[k + 1] : nullptr;
  }
  return nullptr;
}

// Every card that joins the run of its row scores. A 2 taken from the first place of a
// row takes its run's points with it, so a run sent back and forth scores once.
void GapsGame::AfterMove(StackClass* from, StackClass* to) {
  const int target = IndexOf(to);
  if (target < 0) return;
  const int source = IndexOf(from);
  // The 2 already lies on its new pile, so the run it left is measured from the old place.
  if (source >= 0 && IsRowStart(source) && to->mTopCard && to->mTopCard->mRank == kTwo)
    for (int k = RunFrom(to->mTopCard, source); k > 0; --k) mScore->SubtractCard();
  const int row = target / mSetup.rowLength;
  // Counts the run from the target place on, so cards that were waiting to its right score too.
  // With rows of 13, target 15 and a run of 5 in row 1, 13 + 5 - 15 = 3 points; a card placed
  // beyond the run gives zero or less and scores nothing.
  for (int k = row * mSetup.rowLength + RunLength(row) - target; k > 0; --k) mScore->AddCard();
}

bool GapsGame::IsWon() const {
  // The cards from the 2 up fill all places but one, so a won row has its gap last.
  for (int row = 0; row < kRows; ++row)
    if (RunLength(row) != mSetup.rowLength - 1 || !Row(row).back()->IsEmpty()) return false;
  return true;
}

// --- The redeal

void GapsGame::Press(StackClass* pile, int x, int y) {
  if (pile == RedealButton()) return Redeal();
  // Presses on the holder are ignored.
  if (IndexOf(pile) >= 0) PatienceGame::Press(pile, x, y);
}

// Every row gives up what lies from the end of its run on, rows in order, each left to
// right.
void GapsGame::Redeal() {
  std::vector<StackClass*> gathered;
  for (int row = 0; row < kRows; ++row) {
    const auto places = Row(row);
    // The run length is the offset of the first place behind the run; a row without a run gives up
    // all its places.
    gathered.insert(gathered.end(), places.begin() + RunLength(row), places.end());
  }
  play::RedealPiles(*this, RedealButton(), RedealButton(), gathered, mSetup.redeals, mSetup.redealRefusal,
                    [this] { DealBack(); });
}

void GapsGame::DealBack() {
  StackClass* stock = RedealButton();
  // The emptied places and the button are drawn and the buffer flipped before the first card
  // moves.
  for (StackClass* place : Tableau())
    if (place->IsEmpty()) place->Draw();
  stock->Draw();
  gTable->FlipBuffer();
  for (int row = 0; row < kRows; ++row) {
    bool gapLeft = false;
    for (StackClass* place : Row(row)) {
      if (!place->IsEmpty()) continue;
      // The first empty place is the one right after the run and stays a gap. A run of 4 in a row
      // of 13 leaves place 4 open and fills places 5 to 12. One gap a row matches the four Aces
      // taken out, so the cards last exactly for the places left.
      if (!gapLeft) {
        gapLeft = true;
        continue;
      }
      gTable->MoveCardToStackAnimated(stock->mTopCard, place, kFaceUp);
      YieldToFramework();
    }
  }
}
