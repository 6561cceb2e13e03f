#include "games/capricieuse/CapricieuseGame.h"

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"
#include "games/common/Texts.h"

namespace {
constexpr int kDealtPerColumn = 8;

CardClass* DrawFaceUp() {
  CardClass* card = gTable->mDeck->DrawCard();
  if (card) card->mFace = kFaceUp;
  return card;
}
}  // namespace

CapricieuseGame::CapricieuseGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(setup) {
  const int up = Declare(FoundationRow(4));
  mSides.SetGroups(up, Declare(FoundationRow(4, rules::kDownInSuit, PlaceholderKind::King)));
  Declare({.role = PileRole::Tableau,
           .count = 12,
           .placeholder = PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = {.upY = 0.26}});
  if (mSetup.redeals > 0)
    mButton = Declare({.placeholder = PlaceholderKind::Redeal,
                       .help = QStringLiteral("Redeal: Click to redeal the tableau columns. "
                                              "<REDEAL_TEXT> of %1 redeals left.")
                                   .arg(mSetup.redeals)});
}

// --- The deal

void CapricieuseGame::InitialDeal() {
  ClearPiles();
  play::DealRankInSuitOrder(UpFoundations(), 1);
  play::DealRankInSuitOrder(DownFoundations(), 13);
  const std::vector<StackClass*>& columns = Tableau();
  if (mSetup.dealsRoundTheColumns) {
    size_t column = 0;
    while (CardClass* card = DrawFaceUp()) {
      if (PlayWhileDealing(card)) continue;  // the column keeps its turn
      columns[column]->AddCard(card);
      column = (column + 1) % columns.size();
    }
  } else {
    // A card that a play uncovers is not offered again.
    for (StackClass* column : columns)
      for (int k = 0; k < kDealtPerColumn; ++k) {
        CardClass* card = DrawFaceUp();
        if (!card) return;
        column->AddCard(card);
        PlayWhileDealing(card);
      }
  }
  mExtraData = 0;
}

bool CapricieuseGame::PlayWhileDealing(CardClass* card) {
  StackClass* home = FoundationFor(card);
  if (!home) return false;
  home->AddCard(card);
  return true;
}

// --- Rules

// The foundations build on their dealt base cards, up in suit on one side and down in
// suit on the other, and never turn the corner.
bool CapricieuseGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!Is(pile, PileRole::Foundation)) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSides.Takes(pile, moving);
}

// Lifting the dragged picture off the buffer erased the card just dropped: drawn again
// before the win test.
void CapricieuseGame::AfterMove(StackClass* /*from*/, StackClass* to) {
  if (to) to->Draw();
}

// --- The redeal pile

// Every press redeals at once while a redeal is left: the columns gathered in order, each
// from its end card, and dealt back round the twelve columns from the first, as one move.
void CapricieuseGame::Press(StackClass* pile, int x, int y) {
  if (!pile || pile != RedealButton()) return PatienceGame::Press(pile, x, y);
  play::RedealPilesInOrder(*this, pile, pile, Tableau(), mSetup.redeals,
                           texts::kRedealColumnsTwice, [this] { DealBack(); });
}

void CapricieuseGame::DealBack() {
  StackClass* button = RedealButton();
  const std::vector<StackClass*>& columns = Tableau();
  for (size_t column = 0; button->mTopCard; column = (column + 1) % columns.size())
    gTable->MoveCardToStackAnimated(button->mTopCard, columns[column], kFaceUp);
}

void CapricieuseGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), mSetup.redeals);
}

int32_t CapricieuseGame::GetNumRedealsLeft() { return RedealButton() ? mSetup.redeals - mExtraData : 0; }

// Twelve columns edge to edge under a top row of the upward foundations, a gap, the
// downward foundations and, in the last column, the redeal pile.
void CapricieuseGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(12);
  grid.PlaceRow(UpFoundations(), mSetup.foundationColumn, 0);
  grid.PlaceRow(DownFoundations(), mSetup.foundationColumn + 5, 0);
  grid.Place(RedealButton(), 11, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}
