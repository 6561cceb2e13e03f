/*
 * Runs a family of games from one Setup. The constructor declares the piles it asks for,
 * SetStackPositions places them, and InitialDeal either deals the whole pack or begins the first
 * row pile and leaves the rest to PressStock. CanLift judges the pile a card leaves and Takes the
 * pile it goes to, both by role and group; for foundations HomeOf supplies the limits. The group
 * indexes recorded while declaring tie piles to their settings, so mHomeGroups must keep the order
 * of mSetup.foundations.
 */
#include "games/eightaway/EightAwayGame.h"

#include <algorithm>
#include <utility>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

namespace {

// Two packs hold eight cards of each rank, so the row, each foundation group and the Queen Row
// have eight piles, one for each card that can begin one.
constexpr int kRowPiles = 8;
constexpr int kSpades = 4;
constexpr int kOffTable = -10000;

// A Queen pile of the Queen Row that is home for one Queen.
const EightAwayGame::Home kQueenHome{.first = 12, .last = 12, .full = 1, .placeholder = PlaceholderKind::Queen};

QString RankPlural(int rank) {
  // The empty entry at 0 lets a rank index the table directly, from 1 for Aces to 13 for Kings.
  // The rank must lie within 0 to 13, as nothing checks it.
  static const char* names[] = {"",      "Aces",   "Twos",  "Threes", "Fours", "Fives", "Sixes",
                                "Sevens", "Eights", "Nines", "Tens",   "Jacks", "Queens", "Kings"};
  return QString::fromLatin1(names[rank]);
}

// "Foundation: Builds upward in suit from Aces to Queens."
QString FoundationHelp(const EightAwayGame::Home& home) {
  QString help = home.build.Help("Foundation");
  // Drops the closing full stop, so that the ranks can be added to the same sentence.
  help.chop(1);
  return help + QStringLiteral(" from ") + RankPlural(home.first) + QStringLiteral(" to ") + RankPlural(home.last) +
         QLatin1Char('.');
}

}  // namespace

// The body reads mSetup, not setup, which has been moved from by then.
EightAwayGame::EightAwayGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record.
  for (const Home& home : mSetup.foundations)
    mHomeGroups.push_back(Declare({.role = PileRole::Foundation,
                                   .count = kRowPiles,
                                   .placeholder = home.placeholder,
                                   .help = FoundationHelp(home),
                                   .fullCount = home.full}));
  Declare({.role = PileRole::Tableau,
           .count = kRowPiles,
           .placeholder = mSetup.starterBeginsFoundation ? PlaceholderKind::Blank : PlaceholderForRank(mSetup.starter),
           .help = mSetup.rowHelp,
           .fan = {.upY = 0.26}});
  if (mSetup.stock) Declare({.role = PileRole::Stock, .placeholder = PlaceholderKind::None, .help = mSetup.stockHelp});
  // A Queen pile that is home for one Queen is a foundation outside mHomeGroups, which HomeOf
  // allows for. One that builds has the role Other, so CanLift and Takes have to ask for it by
  // group.
  if (mSetup.queens != QueenRow::None)
    mQueenGroup = Declare({.role = mSetup.queens == QueenRow::Home ? PileRole::Foundation : PileRole::Other,
                           .count = kRowPiles,
                           .placeholder = PlaceholderKind::Queen,
                           .help = mSetup.queenHelp});
  if (mSetup.reserves > 0)
    Declare({.role = PileRole::Cell,
             .count = mSetup.reserves,
             .placeholder = PlaceholderKind::LetterR,
             .help = QStringLiteral("Reserve: Can hold 1 card.")});
  if (mSetup.setAsideFrom > 0) mHolderGroup = Declare({.role = PileRole::Other});
}

// Both groups are complete at six cards: 6 to Jack, and 5, 4, 3, 2, Ace, King, which needs the
// circular build to pass the Ace. Sixteen foundations of six take 96 of the 104 cards and leave
// the eight Queens. No row build is set, so a row pile takes a card only while its Queen lies
// alone.
EightAwayGame::Setup EightAwayGame::QueenRowBetweenFoundations() {
  return {.starter = 12,
          .rowHelp = QStringLiteral("Queen Row: Cards from stock are dealt here. End card available for play."),
          .loneStarter = LoneStarter::TakesAny,
          .foundations = {{.build = rules::kUpAnySuit, .first = 6, .last = 11, .full = 6, .placeholder = PlaceholderKind::Six},
                          {.build = rules::kDownAnySuitCircular,
                           .first = 5,
                           .last = 13,
                           .full = 6,
                           .placeholder = PlaceholderKind::Five}},
          .stock = true,
          .stockHelp = QStringLiteral("Stock: Deals 1 card to the Queen row. No redeals."),
          .layout = Layout::FoundationWings};
}

// Eight foundations of eleven cards and eight Queens make 96 cards, which leaves the eight Kings
// in the row. With no row build set, loneStarter decides whether a King alone takes a card;
// LoneStarter::Builds falls through to the null build and takes nothing.
EightAwayGame::Setup EightAwayGame::KingRowBesideQueens(LoneStarter loneStarter) {
  return {.starter = 13,
          .rowHelp = QStringLiteral("King Row: Cards from stock are dealt here. End card available for play."),
          .loneStarter = loneStarter,
          .foundations = {{.build = rules::kUpAnySuit, .last = 11, .full = 11}},
          .stock = true,
          .stockHelp = QStringLiteral("Stock: Deals 1 card to the King row. No redeals."),
          .queens = QueenRow::Home,
          .queenHelp = QStringLiteral("Queen Row: Play Queens here."),
          .layout = Layout::QueenBlock};
}

// --- Piles

const EightAwayGame::Home* EightAwayGame::HomeOf(const StackClass* pile) const {
  if (!Is(pile, PileRole::Foundation)) return nullptr;
  // The position in mHomeGroups is also the position in mSetup.foundations.
  for (size_t k = 0; k < mHomeGroups.size(); ++k)
    if (rules::IsOneOf(pile, Group(mHomeGroups[k]))) return &mSetup.foundations[k];
  // A foundation in none of the groups is a Queen pile.
  return &kQueenHome;
}

const std::vector<StackClass*>& EightAwayGame::HomeGroupOf(const StackClass* pile) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<StackClass*> none;
  for (int group : mHomeGroups)
    if (rules::IsOneOf(pile, Group(group))) return Group(group);
  return none;
}

const std::vector<StackClass*>& EightAwayGame::QueenPiles() const {
  static const std::vector<StackClass*> none;
  return mQueenGroup < 0 ? none : Group(mQueenGroup);
}

StackClass* EightAwayGame::Holder() const { return mHolderGroup < 0 ? nullptr : Group(mHolderGroup).front(); }

int EightAwayGame::Begun(rules::Piles piles) {
  return static_cast<int>(piles.size()) - rules::CountEmpty(piles);
}

// --- Layout

void EightAwayGame::SetStackPositions() {
  // Each row its own constant: 3 x 1.1 is not 3.3 in doubles.
  constexpr double kRows[] = {0, 1.1, 2.2, 3.3};
  const auto& row = Tableau();
  const auto& homes = Foundations();
  // Eight piles in two columns of four, row by row.
  auto block = [](const CardGrid& grid, const std::vector<StackClass*>& piles, double column) {
    // Index 5 goes to the second column (5 % 2 = 1) of the third row (5 / 2 = 2).
    for (size_t k = 0; k < piles.size(); ++k)
      grid.Place(piles[k], column + static_cast<double>(k % 2), static_cast<double>(k / 2));
  };
  switch (mSetup.layout) {
    case Layout::ReserveColumns: {
      const CardGrid grid = CardGrid::Centred(10.5, 5, 0);
      grid.PlaceRow(homes, 0, 0);
      grid.PlaceRow(row, 0, kRows[1]);
      const auto& reserves = Cells();
      // Reserves fill downwards, four to a column: index 5 stands at column 9.5 in row kRows[1].
      for (size_t k = 0; k < reserves.size(); ++k) grid.Place(reserves[k], 8.5 + static_cast<double>(k / 4), kRows[k % 4]);
      break;
    }
    case Layout::StockBeside: {
      const CardGrid grid = CardGrid::Centred(9.5, 5, 0);
      grid.PlaceRow(homes, 0, 0);
      grid.PlaceRow(row, 0, 1);
      grid.Place(Stock(), 8.5, 1);
      break;
    }
    case Layout::FoundationWings: {
      // Never left of the table's edge: a narrow table (the rules sidebar open) would
      // otherwise put the left foundations out of reach.
      const CardGrid grid = CardGrid::Centred(13, 5, 5);
      // This layout needs two foundation groups, the first on the left and the second on the
      // right; at() throws if the Setup gives fewer.
      block(grid, Group(mHomeGroups.at(0)), 0);
      block(grid, Group(mHomeGroups.at(1)), 11);
      grid.PlaceRow(row, 2.5, 0);
      grid.Place(Stock(), 11.5, 4.5);
      break;
    }
    case Layout::QueenBlock: {
      const CardGrid grid = CardGrid::Centred(12, 5, 0);
      block(grid, QueenPiles(), 0);
      grid.PlaceRow(Group(mHomeGroups.at(0)), 2.5, 0);
      grid.PlaceRow(row, 2.5, 1);
      grid.Place(Stock(), 11, 1);
      break;
    }
    case Layout::ThreeRows: {
      const CardGrid grid = CardGrid::Centred(8, 5, 0);
      grid.PlaceRow(QueenPiles(), 0, 0);
      grid.PlaceRow(homes, 0, kRows[1]);
      grid.PlaceRow(row, 0, kRows[2]);
      break;
    }
    case Layout::TwoRows: {
      const CardGrid grid = CardGrid::Centred(8, 5, 0);
      grid.PlaceRow(homes, 0, 0);
      grid.PlaceRow(row, 0, kRows[1]);
      break;
    }
  }
  // The layouts above leave the holder out. Its cards are out of play but still need a pile to
  // belong to.
  if (StackClass* holder = Holder()) holder->mPosX = holder->mPosY = kOffTable;
}

// --- The deal

void EightAwayGame::InitialDeal() {
  ClearPiles();
  DeckClass& deck = *gTable->mDeck;
  if (StackClass* holder = Holder()) {
    // Set aside before anything is dealt, so that none of these cards can reach the table. The
    // inner loop draws until the deck has no further copy, which takes both packs' cards.
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = mSetup.setAsideFrom; rank <= mSetup.setAsideTo; ++rank)
        while (CardClass* card = deck.DrawCard(rank, suit)) holder->AddCard(card);
  }
  if (mSetup.acesStart) {
    // The suits come in pairs, so the two Aces of a suit start neighbouring foundations. The
    // modulo below keeps the index within the table however many foundations there are.
    constexpr int kSuits[] = {4, 4, 3, 3, 1, 1, 2, 2};
    size_t k = 0;
    for (StackClass* foundation : Foundations()) play::DealNamedCard(foundation, 1, kSuits[k++ % 8]);
  }
  if (mSetup.stock) {
    // RowPileFor counts on the first pile being begun: until another starting card appears, it
    // sends each card here.
    play::DealNamedCard(Tableau().front(), mSetup.starter, kSpades);
    play::DealRest(Stock());
    ShowStatus();
  } else {
    DealRow();
  }
  if (const StackClass* holder = Holder()) {
    // The score was charged for every card of the deck; only the cards in play count.
    mScore->AddToScore(deck.Count());
    mScore->SubtractFromScore(deck.Count() - holder->GetNumCards(kAllFaces));
  }
}

// The whole pack face up: a starting card begins the next pile, any other card goes onto
// the row pile of the starting card dealt last.
void EightAwayGame::DealRow() {
  const std::vector<StackClass*>& begins = mSetup.starterBeginsFoundation ? Foundations() : Tableau();
  // Laid before the loop, so that the first card drawn already has a begun pile to go to; begun
  // starts at 1 for it.
  play::DealNamedCard(begins.front(), mSetup.starter, kSpades);
  size_t begun = 1;
  while (CardClass* card = gTable->mDeck->DrawCard()) {
    card->mFace = kFaceUp;
    StackClass* to = nullptr;
    if (card->mRank == mSetup.starter) {
      // The search leaves out the first pile, which got its starting card above.
      to = rules::FirstEmpty(rules::Piles(begins).subspan(1));
      if (!to) to = begins.back();
      ++begun;
    } else if (card->mRank <= mSetup.dealPlaysHomeUpTo) {
      // May find no foundation, in which case the card goes to the row like the others.
      to = FoundationFor(card);
    }
    // After three starting cards begun is 3 and the card goes to index 2. This holds even where
    // the starting cards lie on foundations: they still move the deal along the row. The minimum
    // keeps the index within the row.
    if (!to) to = Tableau()[std::min(begun, Tableau().size()) - 1];
    to->AddCard(card);
  }
}

// --- Rules

bool EightAwayGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (!pile || !card || card->mFace != kFaceUp) return false;
  if (Is(pile, PileRole::Tableau)) {
    // The card that begins a pile stays.
    if (!mSetup.starterBeginsFoundation && pile->GetNumCards(kAllFaces) < 2) return false;
    return card == pile->mTopCard || (mSetup.liftsRuns && rules::IsRunDownInSuit(card));
  }
  // The card that begins the pile stays, so a lone card does not lift; above it only the end card
  // does.
  if (mSetup.queens == QueenRow::Builds && rules::IsOneOf(pile, QueenPiles()))
    return pile->GetNumCards(kAllFaces) > 1 && card == pile->mTopCard;
  return PatienceGame::CanLift(pile, card);
}

bool EightAwayGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (!pile || !moving) return false;
  if (const Home* home = HomeOf(pile)) {
    // Completion goes by the number of cards, not the rank. After 5, 4, 3, 2, Ace, King a circular
    // build would go on to the Queen, and the limit of six stops it.
    if (count != 1 || pile->GetNumCards(kAllFaces) >= home->full) return false;
    // MayStart is asked only for an empty pile, so a game that holds back new foundations does not
    // hold up those already begun.
    return pile->IsEmpty() ? moving->mRank == home->first && MayStart(pile) : home->build(pile->mTopCard, moving);
  }
  if (mSetup.queens == QueenRow::Builds && rules::IsOneOf(pile, QueenPiles())) {
    if (count != 1) return false;
    return pile->IsEmpty() ? moving->mRank == 12 : rules::DownAlternate(pile->mTopCard, moving);
  }
  if (Is(pile, PileRole::Tableau)) {
    // The row takes cards from the player only once the stock is used up.
    if (!StockUsedUp()) return false;
    if (pile->IsEmpty()) return FillsSpace(pile, moving, count);
    // The rank is checked as well as the count, since a single card of another rank follows the
    // ordinary build.
    const bool lone = pile->GetNumCards(kAllFaces) == 1 && pile->mBottomCard->mRank == mSetup.starter;
    // TakesAny accepts and TakesNothing refuses whatever the card is. Under Builds a lone starting
    // card goes on to the build below, so a King under kDownInSuit waits for the Queen of its
    // suit.
    if (lone && mSetup.loneStarter != LoneStarter::Builds) return mSetup.loneStarter == LoneStarter::TakesAny;
    return mSetup.build(pile->mTopCard, moving);
  }
  return PatienceGame::Takes(pile, moving, count);
}

bool EightAwayGame::TakesBack(const StackClass* pile) const {
  return Is(pile, PileRole::Cell) || PatienceGame::TakesBack(pile);
}

// Relies on the piles being begun from left to right without gaps. With cards on the first three,
// empty ends at 3: a starting card goes to index 3, any other to index 2. With all eight begun,
// empty is 8 and both kinds go to the last pile.
StackClass* EightAwayGame::RowPileFor(const CardClass* card) const {
  const auto& row = Tableau();
  size_t empty = 1;  // the first empty pile after the first
  while (empty < row.size() && !row[empty]->IsEmpty()) ++empty;
  if (card->mRank == mSetup.starter && empty < row.size()) return row[empty];
  return row[empty - 1];
}

void EightAwayGame::PressStock(StackClass* stock) {
  // Leaves before the undo save, so a press on an empty stock adds no undo step.
  if (!stock || stock->IsEmpty()) return;
  // Saved while the card is still on the stock, so that undoing brings it back there.
  UndoSave();
  gTable->MoveCardToStackAnimated(stock->mTopCard, RowPileFor(stock->mTopCard), kFaceUp);
  mMoves->AddMove();
  gTable->FlipBuffer();
  ShowStatus();
  // The last card dealt can complete the game.
  CheckForWin();
}

// A double click offers the end card of a Queen Row that builds too.
std::vector<StackClass*> EightAwayGame::DoubleClickPiles(int x, int y) const {
  std::vector<StackClass*> piles = PlayPiles();
  if (mSetup.queens == QueenRow::Builds) piles.insert(piles.end(), QueenPiles().begin(), QueenPiles().end());
  StackClass* pile = rules::PileAt(piles, x, y);
  return pile ? std::vector<StackClass*>{pile} : std::vector<StackClass*>{};
}

// Every foundation complete and every Queen in the Queen Row: what is left are the
// starting cards, alone in their piles.
bool EightAwayGame::IsWon() const {
  if (!StockUsedUp()) return false;
  // HomeOf gives null only for piles that are not foundations, so the result can be used unchecked
  // here.
  for (const StackClass* pile : Foundations())
    if (pile->GetNumCards(kAllFaces) != HomeOf(pile)->full) return false;
  // Matters for a Queen Row that builds, where each pile must be back to one card. For one that is
  // home it repeats the test above, as those piles are full at one.
  for (const StackClass* pile : QueenPiles())
    if (pile->GetNumCards(kAllFaces) != 1) return false;
  return true;
}
