/*
 * Runs seven patience games that share one fixture through checks of their deal, pile positions,
 * full foundations, saving and winning. Tables of cases hold what differs from game to game, and
 * one test body goes through each table. The body first deals a game by name and number and only
 * then lays chosen cards or resizes the table, since a new deal replaces the position. In the
 * looped tests one harness serves all the rounds, so whatever a round leaves behind is still there
 * for the next.
 */
#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "tests/games/generalspatience/GeneralsPatienceTestSupport.h"

using namespace gp_test;

namespace {

// These names must stay above the tables that copy them, because objects at namespace scope in one
// file are initialised in the order of their definitions. Each has to match the game's title to
// the letter, curly apostrophe included: it picks the game to deal and is part of the win message.
const QString kBlondes = QStringLiteral("Blondes and Brunettes");
const QString kFallingStar = QStringLiteral("Falling Star");
const QString kGenerals = QStringLiteral("General’s Patience");
const QString kRetreat = QStringLiteral("General’s Retreat");
const QString kStepUp = QStringLiteral("Step Up");
const QString kTerrace = QStringLiteral("Terrace");
const QString kWood = QStringLiteral("Wood");

// Deal 7 draws 7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D 10D 10C 5D JS QC 9S QH 8H 4S AD 8C 7D ...
struct DealCase {
  QString name;
  const char* reserves;  // each reserve pile, '|' between piles
  // Empty for the games that deal no base card and leave it to the first card played there.
  const char* base;      // the first foundation
  // Empty piles count too: "5D|JS|QC||||||" is three piles of one card and six empty ones, so the
  // number of piles is tested along with the cards.
  const char* tableau;   // each tableau pile, '|' between piles
  // What is left of two packs after the deal: 104 - 10 - 1 - 9 = 84 in the first row.
  int stock;
  // The rank of the base card, 3 for 3D, or 0 as long as there is none.
  int foundationPicture;  // what the empty foundations show
  // 17 in the rows with a redeal left, 18 in those without.
  int stockPicture;
  int redealsLeft;
  const char* foundationHelp;
  const char* tableauHelp;
  const char* reserveHelp;
  // Compared as stored, before the redeal count is filled in, so the REDEAL_TEXT marker belongs to
  // the expected text.
  const char* stockHelp;
  const char* wasteHelp;
};

// Every row cuts up the same draw order: the reserves first, then the base card if one is dealt,
// then the tableau. The first row takes ten cards for its reserve, the eleventh, 3D, as base, and
// 10D to 4S for nine tableau piles.
const DealCase kDeals[] = {
    {kBlondes, "7C 9D 5H 9C KC 5C JH 6C 9S 7D", "3D", "10D|10C|5D|JS|QC|9S|QH|8H|4S", 84, 3, 18, 0,
     "Foundation: Builds upward in alternating color.", "Tableau: Builds downward in alternating color.",
     "Reserve: Top card available for play.", "Stock: Deals 1 card to the waste pile. No redeals.",
     "Waste: Holds cards dealt from stock."},
    {kFallingStar, "7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D", "10D", "10C|5D|JS|QC|9S|QH|8H|4S|AD", 83, 10, 18, 0,
     "Foundation: Builds upward in alternating color.", "Tableau: Builds downward in alternating color.",
     "Reserve: Top card available for play onto foundations.", "Stock: Deals 1 card to the waste pile. No redeals.",
     "Waste: Holds cards dealt from stock."},
    {kGenerals, "7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D 10D 10C", "", "5D|JS|QC||||||", 88, 0, 17, 1,
     "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.",
     "Reserve: Top card available for play onto foundations.",
     "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", "Waste: Holds cards dealt from stock."},
    {kRetreat, "7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D 10D 10C", "", "5D|JS|QC||||||", 88, 0, 17, 1,
     "Foundation: Builds upward in suit.", "Tableau: Builds upward or downward in alternating color.",
     "Reserve: Top card available for play onto foundations.",
     "Stock: Deals 1 card to each waste pile. <REDEAL_TEXT> of 1 redeals left.",
     "Waste: Holds cards dealt from stock."},
    {kStepUp, "7C|9D|5H|9C|KC|5C|JH|6C|9S|7D|3D|10D|10C", "5D", "JS|QC|9S|QH|8H|4S|AD|8C|7D", 81, 5, 18, 0,
     "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.",
     "Reserve: Plays to foundations only. Plays from tableaus only.",
     "Stock: Deals 1 card to the waste pile. No redeals.", "Waste: Plays to tableaus only."},
    {kTerrace, "7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D", "", "10D|10C|5D||||||", 90, 0, 18, 0,
     "Foundation: Builds upward in alternating color.", "Tableau: Builds downward in alternating color.",
     "Reserve: Top card available for play.", "Stock: Deals 1 card to the waste pile. No redeals.",
     "Waste: Holds cards dealt from stock."},
    {kWood, "7C 9D 5H 9C KC 5C JH 6C 9S 7D", "3D", "10D|10C|5D|JS|QC|9S|QH|8H", 85, 3, 18, 0,
     "Foundation: Builds upward in alternating color.", "Tableau: Builds downward in alternating color.",
     "Reserve: Top card available for play.", "Stock: Deals 1 card to the waste pile. No redeals.",
     "Waste: Holds cards dealt from stock."},
};

// FamilyTest already brings the testing::Test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class DealTest : public FamilyTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, DealsItsPilesInOrderFaceUpWithTheRestInTheStock) {
  const DealCase& c = GetParam();
  Deal(c.name, 7);
  QStringList reserves, tableau;
  for (StackClass* pile : game->Reserves()) reserves << Text(pile);
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(reserves.join('|'), c.reserves);
  EXPECT_EQ(tableau.join('|'), c.tableau);
  EXPECT_EQ(Text(F(1)), c.base);
  for (int k = 2; k <= 8; ++k) EXPECT_TRUE(F(k)->IsEmpty());
  for (StackClass* waste : game->PilesOf(PileRole::Waste)) EXPECT_TRUE(waste->IsEmpty());
  EXPECT_EQ(S()->GetNumCards(kFaceDown), c.stock);
  EXPECT_EQ(h.Window().mStockText, QString::number(c.stock));
  // Starts at 1 although a dealt base card may lie on that pile: the picture beneath it has to be
  // the same as on the others.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), c.foundationPicture) << k;
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), c.stockPicture);
  EXPECT_EQ(TableHarness::PlaceholderShown(W()), 14);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Tableau().back()), 18);
  EXPECT_EQ(game->GetNumRedealsLeft(), c.redealsLeft);
  EXPECT_EQ(F(1)->mHelpText, c.foundationHelp);
  EXPECT_EQ(T(1)->mHelpText, c.tableauHelp);
  EXPECT_EQ(R()->mHelpText, c.reserveHelp);
  EXPECT_EQ(S()->mHelpText, c.stockHelp);
  EXPECT_EQ(W()->mHelpText, c.wasteHelp);

  // Stack IDs: foundations, tableau, reserve(s), stock, waste pile(s).
  std::vector<StackClass*> order(game->Foundations().begin(), game->Foundations().end());
  order.insert(order.end(), game->Tableau().begin(), game->Tableau().end());
  order.insert(order.end(), game->Reserves().begin(), game->Reserves().end());
  order.push_back(S());
  for (StackClass* waste : game->PilesOf(PileRole::Waste)) order.push_back(waste);
  // The list built here must be as long as the table's own, so a pile outside these groups would
  // show up.
  ASSERT_EQ(order.size(), h.Table().mStacks.size());
  for (size_t id = 0; id < order.size(); ++id) EXPECT_EQ(order[id]->mStackID, static_cast<int>(id));

  // Undo, restart and load rebuild the piles: the base rank shows again.
  const QString dealt = h.TableText();
  ASSERT_TRUE(h.Table().Restore());
  EXPECT_EQ(h.TableText(), dealt);
  // The deal puts no card here, so the picture has to be set again from the base rank when the
  // piles are rebuilt.
  EXPECT_EQ(TableHarness::PlaceholderShown(F(8)), c.foundationPicture);
}

// Without a name function the cases are numbered from 0 in table order, so a row added in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Games, DealTest, ::testing::ValuesIn(kDeals));

// Positions in pixels for the harness's card sizes (1: 40x54, 2: 56x76).
TEST_F(FamilyTest, PilesLieOnAGridCentredOnTheTable) {
  struct Case {
    QString name;
    int size, width;
    // A member function instead of a pile, because this table is built before its games are dealt;
    // it is called once the row's game is on the table.
    StackClass* (FamilyTest::*pile)(int) const;
    // Pile numbers count from 1. The rows lie 1.1 card heights apart from y = 5, cut to whole
    // pixels: at height 76, 5 + 83.6 gives 88 and 5 + 167.2 gives 172; at height 54 the same sums
    // give 64 and 123.
    int k, x, y;
  } cases[] = {
      // (1000 - 9 x 56) / 2 = 248: the reserve and foundations half a column in.
      {kBlondes, 2, 1000, &FamilyTest::R, 1, 276, 5},
      {kBlondes, 2, 1000, &FamilyTest::W, 1, 612, 5},
      {kBlondes, 2, 1000, &FamilyTest::F, 1, 276, 88},
      {kBlondes, 2, 1000, &FamilyTest::F, 8, 668, 88},
      {kBlondes, 2, 1000, &FamilyTest::T, 1, 248, 172},
      {kBlondes, 2, 1000, &FamilyTest::T, 9, 696, 172},
      {kBlondes, 2, 500, &FamilyTest::T, 1, 5, 172},  // a narrow table keeps 5 pixels
      {kRetreat, 2, 1000, &FamilyTest::W, 1, 500, 5},
      {kRetreat, 2, 1000, &FamilyTest::W, 3, 612, 5},
      {kTerrace, 2, 1000, &FamilyTest::F, 1, 276, 88},
      // (1000 - 8 x 56) / 2 = 276: eight columns, the foundations straight over them.
      {kWood, 2, 1000, &FamilyTest::R, 1, 276, 5},
      {kWood, 2, 1000, &FamilyTest::W, 1, 612, 5},
      {kWood, 2, 1000, &FamilyTest::F, 1, 276, 88},
      {kWood, 2, 1000, &FamilyTest::F, 8, 668, 88},
      {kWood, 2, 1000, &FamilyTest::T, 8, 668, 172},
      // (1000 - 13 x 40) / 2 = 240.
      {kStepUp, 1, 1000, &FamilyTest::F, 1, 300, 5},
      {kStepUp, 1, 1000, &FamilyTest::R, 1, 240, 64},
      {kStepUp, 1, 1000, &FamilyTest::R, 13, 720, 64},
      {kStepUp, 1, 1000, &FamilyTest::T, 1, 260, 123},
      {kStepUp, 1, 1000, &FamilyTest::W, 1, 660, 123},
      {kStepUp, 1, 500, &FamilyTest::R, 1, 0, 64},  // no margin at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + " at " + std::to_string(c.width));
    Deal(c.name, 7);
    h.Table().ChangeCardSize(c.size);
    // At 500 pixels nine columns of 56 need 504 and thirteen of 40 need 520, so neither game can
    // be centred and the smallest margin shows.
    h.Table().Event_Resize(c.width, 500);
    // Positions depend on both card size and table width, so they are worked out after both are
    // set.
    game->SetStackPositions();
    const StackClass* pile = (this->*c.pile)(c.k);
    EXPECT_EQ(pile->mPosX, c.x);
    EXPECT_EQ(pile->mPosY, c.y);
  }
  Deal(kStepUp, 7);
  h.Table().ChangeCardSize(1);
  h.Table().Event_Resize(1000, 500);
  game->SetStackPositions();
  // Checked apart, as the table's function pointers need a pile number. 700 is one column of 40 to
  // the right of the waste pile at 660.
  EXPECT_EQ(S()->mPosX, 700);
}

// A fitting card dropped on a foundation that holds 13 cards says so and goes back; no
// other pile under it is tried and nothing is counted.
TEST_F(FamilyTest, ACompleteFoundationSaysSo) {
  struct Case {
    QString name;
    // Thirteen cards from a 5 run past the King and end on a 4, so only another 5 could follow: a
    // black one on the red 4 in alternating colour, the 5H on the 4H in suit.
    QString full;
    const char* card;
  } cases[] = {{kBlondes, Built(5, 'D', 'C'), "5S"}, {kStepUp, Built(5, 'H'), "5H"}, {kRetreat, Built(5, 'H'), "5H"},
               {kTerrace, Built(5, 'D', 'C'), "5S"}, {kWood, Built(5, 'D', 'C'), "5S"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Deal(c.name, 7);
    // In Step Up the reserves play to the foundations and the tableau does not, so the fitting
    // card has to start from a reserve pile.
    const bool fromReserve = c.name == kStepUp;
    Lay({{F(1), c.full}, {fromReserve ? R() : T(1), QString::fromLatin1(c.card)}});
    CardClass* card = (fromReserve ? R() : T(1))->mTopCard;
    h.DragCard(card, F(1));
    EXPECT_EQ(Said(), QStringList{"This foundation has 13 cards and is complete."});
    EXPECT_EQ(h.Dialogs().back().explanation, "Play this card into an empty foundation space instead.");
    EXPECT_EQ(card->GetStack(), fromReserve ? R() : T(1));
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(UndoSteps(), 0u);
    // A card that does not fit goes back in silence.
    Lay({{F(1), c.full}, {T(1), "9S"}});
    h.DragCard(T(1)->mTopCard, F(1));
    EXPECT_EQ(Said(), QStringList{});
  }
}

// Saved in mid-game and dealt again: the same position, counters and pictures come back.
TEST_F(FamilyTest, ASavedGameComesBackAsItWas) {
  // Otherwise bringing back the saved game could put up a message in each round.
  h.Prefs().SetShowGameLoadedMessage(false);
  for (const QString& name : {kBlondes, kFallingStar, kGenerals, kRetreat, kStepUp, kTerrace, kWood}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name, 7);
    // Needed also for the picture check below, which reads the bottom card of this pile and would
    // find none on an empty foundation.
    if (F(1)->IsEmpty()) h.DoubleClick(h.PointOnPile(T(1)));  // the base card first
    ClickStock();
    ClickStock();
    const QString position = h.TableText();
    const int moves = Moves(), score = Score();
    const QString stock = h.Window().mStockText;
    h.Table().SaveGame();
    // Asks for deal 8, but the saved game takes precedence, which the game number 7 below proves.
    Deal(name, 8);
    EXPECT_EQ(game->mGameNumber, 7);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(h.Window().mStockText, stock);
    // The picture is not compared with a fixed number but with the base card's rank, 5 where 5D
    // was played first.
    EXPECT_EQ(TableHarness::PlaceholderShown(F(8)), F(1)->mBottomCard->mRank);
    // The undo history has to survive saving as well: the second stock click can still be taken
    // back.
    h.Table().GameUndo();
    EXPECT_EQ(Moves(), moves - 1);
    Deal(name, 9);  // leaves the game unsaved
  }
}

// The last card played to the foundations wins, and the win counts once.
TEST_F(FamilyTest, TheLastCardWinsOnce) {
  struct Case {
    QString name;
    QString first, last;  // the first foundation, and the one the last card completes
  } cases[] = {{kBlondes, Built(3, 'D', 'C'), Built(3, 'H', 'S')},
               {kFallingStar, Built(13, 'C', 'H'), Built(13, 'S', 'D')},
               {kGenerals, Built(1, 'D'), Built(1, 'S')},
               {kRetreat, Built(7, 'C'), Built(7, 'H')},
               {kStepUp, Built(5, 'D'), Built(5, 'S')},
               {kTerrace, Built(12, 'H', 'C'), Built(12, 'D', 'S')},
               {kWood, Built(9, 'S', 'H'), Built(9, 'C', 'D')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Deal(c.name, 7);
    // The run's last card: one built from 3H in hearts and spades ends on 2H, so 2H waits on the
    // reserve and the foundation holds the twelve before it.
    const QString lastCard = c.last.section(' ', -1);
    LayAllBut({{F(1), c.first}, {F(8), Built(c.last, 1)}, {R(), lastCard}});
    EXPECT_TRUE(Moves(R(), F(8)));
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Said(), QStringList{"You won " + c.name + "!"});
    // Automatic play and a double click each give the game another chance to find the foundations
    // full; neither may count a second win.
    h.Table().GameAutoPlay();
    h.DoubleClick(h.PointOnPile(F(8)));
    EXPECT_EQ(Wins(), 1);
    // The win message was already read above, so anything here would be a new dialog.
    EXPECT_EQ(Said(), QStringList{});
  }
}

}  // namespace
