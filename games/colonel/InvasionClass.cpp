#include "games/colonel/InvasionClass.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameFactory.h"
#include "engine/GameMovesClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/CloseUp.h"
#include "games/common/Play.h"
#include "games/common/Rules.h"

DECKLANE_REGISTER_GAME(InvasionClass, "Invasion")

namespace {
constexpr int kRows = 4;
constexpr int kSeaPiles = 7;  // a row's
constexpr int kLast = kSeaPiles - 1;
constexpr int kHomelandFull = 12;  // Ace to Queen
constexpr int kKeepFace = 0;       // an animated move that leaves the card's face as it is
}  // namespace

InvasionClass::InvasionClass() : PatienceGame(QStringLiteral("Invasion")) {
  Declare({.role = PileRole::Foundation,
           .count = kRows,
           .placeholder = PlaceholderKind::Ace,
           .help = QStringLiteral("Homeland: Builds upward regardless of suit."),
           .fullCount = kHomelandFull});
  mKings = Declare({.count = kRows,
                    .placeholder = PlaceholderKind::King,
                    .help = QStringLiteral("King: Not available for play.")});
  Declare({.role = PileRole::Tableau,
           .count = kRows * kSeaPiles,
           .placeholder = PlaceholderKind::Blank,
           .help = QStringLiteral("Sea: Move cards to end of rows in descending sequence.")});
  Declare({.role = PileRole::Stock,
           .placeholder = PlaceholderKind::None,
           .help = QStringLiteral("Army: Advances cards in the Sea and deals 1 card to each row.")});
}

StackClass* InvasionClass::Sea(int row, int index) const {
  return Tableau()[static_cast<size_t>(index * kRows + row)];
}

// The Aces on the Homelands and the Kings on their piles, spades, hearts, clubs and
// diamonds from the top row down; a card at the start of each row; the rest to the Army.
void InvasionClass::InitialDeal() {
  ClearPiles();
  play::DealRankInSuitOrder(Foundations(), 1);
  play::DealRankInSuitOrder(Kings(), 13);
  for (int row = 0; row < kRows; ++row) play::DealFaceUp(Sea(row, 0), 1);
  play::DealRest(Stock());
  ShowStatus();
}

// Ten cards wide: the King piles, half a card's gap, the seven Sea piles edge to edge,
// half a card's gap, the Homelands; the Army under the King piles.
void InvasionClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(10);
  grid.PlaceColumn(Kings(), 0, 0, 1.1);
  grid.PlaceColumn(Foundations(), 9, 0, 1.1);
  for (int row = 0; row < kRows; ++row)
    for (int index = 0; index < kSeaPiles; ++index) grid.Place(Sea(row, index), index + 1.5, row * 1.1);
  grid.Place(Stock(), 0, 4 * 1.1);
}

// --- Rules

bool InvasionClass::IsEndOfRow(const StackClass* pile) const {
  for (int row = 0; row < kRows; ++row)
    for (int index = 0; index < kSeaPiles; ++index)
      if (Sea(row, index) == pile) {
        for (int after = index + 1; after < kSeaPiles; ++after)
          if (!Sea(row, after)->IsEmpty()) return false;
        return true;
      }
  return false;
}

// A Sea pile takes a card only just after the end of a row, one rank below that row's
// end card in any suit; never at a row's start. A Homeland takes a row's end card one
// rank above its top card in any suit.
bool InvasionClass::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  if (Is(pile, PileRole::Foundation))
    return count == 1 && IsEndOfRow(play::SourceOf(moving)) && rules::UpAnySuit(pile->mTopCard, moving);
  if (!Is(pile, PileRole::Tableau) || !pile->IsEmpty()) return false;
  for (int row = 0; row < kRows; ++row)
    for (int index = 1; index < kSeaPiles; ++index)
      if (Sea(row, index) == pile) return rules::DownAnySuit(Sea(row, index - 1)->mTopCard, moving);
  return false;
}

// A Sea card let go over the pile it came from is laid there again by the same rule, as
// a move of its own.
bool InvasionClass::TakesBack(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  return drag && Takes(pile, drag->mBottomCard, drag->GetNumCards(kAllFaces));
}

bool InvasionClass::CountsPutBack(const StackClass* pile) const { return Is(pile, PileRole::Tableau); }

// --- Presses

// The Army, or the Sea pile holding a card at the point (where two share an edge, the
// later one).
StackClass* InvasionClass::PileAt(int x, int y) const {
  if (Stock()->IsPointInside(x, y)) return Stock();
  const std::vector<StackClass*>& sea = Tableau();
  for (auto it = sea.rbegin(); it != sea.rend(); ++it)
    if ((*it)->mTopCard && (*it)->IsPointInside(x, y)) return *it;
  return nullptr;
}

// Every row one pile toward its Homeland, from the last piles back, then a card to each
// row's start: one move. Nothing while any row holds a card in its last pile.
void InvasionClass::PressStock(StackClass* army) {
  if (army->IsEmpty()) return;
  for (int row = 0; row < kRows; ++row)
    if (!Sea(row, kLast)->IsEmpty()) return;
  UndoSave();
  for (int index = kLast; index >= 1; --index)
    for (int row = 0; row < kRows; ++row)
      gTable->MoveCardToStackAnimated(Sea(row, index - 1)->mTopCard, Sea(row, index), kKeepFace);
  for (int row = 0; row < kRows; ++row) gTable->MoveCardToStackAnimated(army->mTopCard, Sea(row, 0), kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
}

// --- After every move

void InvasionClass::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (to) to->Draw();
  CloseUpRows();
}

// Each row closes up toward its start, which only the Army fills: a move leaves one gap
// at most, and the cards after it move up one pile each. Then each empty start takes the
// Army's top card.
void InvasionClass::CloseUpRows() {
  for (int row = 0; row < kRows; ++row) {
    std::vector<StackClass*> afterStart;
    for (int index = 1; index < kSeaPiles; ++index) afterStart.push_back(Sea(row, index));
    play::CloseUp(afterStart);
  }
  for (int row = 0; row < kRows; ++row)
    if (Sea(row, 0)->IsEmpty()) gTable->MoveCardToStackAnimated(Stock()->mTopCard, Sea(row, 0), kFaceUp);
  ShowStatus();
  gTable->Draw(true);
}

// --- Cards sent home

// Every Sea pile under the point that ends its row offers its card.
std::vector<StackClass*> InvasionClass::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles;
  for (StackClass* pile : Tableau())
    if (pile->IsPointInside(x, y) && IsEndOfRow(pile)) piles.push_back(pile);
  return piles;
}

bool InvasionClass::IsWon() const {
  for (const StackClass* homeland : Foundations())
    if (homeland->GetNumCards(kAllFaces) != kHomelandFull) return false;
  return true;
}
