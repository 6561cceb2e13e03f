// The deals and layouts of the Fifty games: every pile's place in the creation order
// (its stack ID), its help text, picture, full count, fan and cards, the base cards
// taken out of the deck by name, the order the rest is dealt in, and where the piles lie.
#include <gtest/gtest.h>

#include <QPoint>
#include <string>
#include <vector>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// A run of piles made together: stack IDs first .. first + count - 1.
struct Row {
  int first, count;
  const char* help;
  int placeholder;  // PlaceholderShown: 18 for none
  // The pile's mFullNumCards: 13 for a foundation built one way, 26 for British Square's, which
  // rise through a suit and fall back through it, and 0 on the tableau, reserve, stock and waste
  // rows.
  int full;
  // Vertical fan offsets for face-up and face-down cards. Only Fifty's reserves need a downY,
  // because they alone hold face-down cards in a fanned pile.
  double upY, downY;
  bool autoFlip;
  int cards, faceUp;  // after the deal, on each pile
};

// What one game must look like after deal 1. The rows may leave out foundations, as Gateway's do:
// those piles are then checked only through their cards in bases.
struct DealCase {
  QString name;
  int decks;
  std::vector<Row> rows;
  // Needs one entry per foundation, with an empty string where none is dealt a card. The length
  // matters as much as the text: the test takes the first ID after the foundations from it.
  QStringList bases;     // the foundations' cards after the deal, by stack ID
  QString stockText;     // empty: the game shows no stock count
  int redealsLeft;
  QString stockStatus;   // the status line over the stock after the deal; empty: no stock
};

// Help texts shared by several rows. They are compared whole with mHelpText, so a change of
// wording in a game has to be matched here to the letter.
const char* kUp = "Foundation: Builds upward in suit.";
const char* kDown = "Foundation: Builds downward in suit.";
const char* kReserve = "Reserve: No building. End card available for play on foundations and waste pile.";
const char* kWaste = "Waste: Holds cards dealt from stock.";
// The suit order, spades, hearts, clubs, diamonds, is part of the expectation: entry n is the card
// on stack ID n.
const QStringList kAcesThenKings = {"AS", "AH", "AC", "AD", "KS", "KH", "KC", "KD"};
const QStringList kKingsThenAces = {"KS", "KH", "KC", "KD", "AS", "AH", "AC", "AD"};

// Three Ace and King pairs for each suit in turn, AS KS AS KS AS KS AH KH and so on: 4 x 3 x 2 =
// 24 cards on IDs 0 to 23, which is why Gateway's first row starts at 24.
QStringList GatewayBases() {
  QStringList bases;
  for (const char* suit : {"S", "H", "C", "D"})
    for (int k = 0; k < 3; ++k) bases << QStringLiteral("A") + suit << QStringLiteral("K") + suit;
  return bases;
}

// The table is built on the first call and kept, so references into it stay valid. In a new entry
// the base cards and the rows' cards must add up to decks x 52: Alhambra has 8 bases + 8 x 4 in
// reserve + 64 in stock = 104. Help texts keep the <REDEAL_TEXT> marker as mHelpText holds it,
// while stockStatus has the number filled in.
const std::vector<DealCase>& Cases() {
  static const std::vector<DealCase> cases = {
      {kAlhambra, 2,
       {{0, 4, kUp, 1, 13, 0, 0, false, 1, 1}, {4, 4, kDown, 13, 13, 0, 0, false, 1, 1},
        {8, 8, kReserve, 18, 0, 0.26, 0, false, 4, 4},
        {16, 1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left.", 17, 0, 0, 0, false, 64, 0},
        {17, 1, "Waste: Holds cards dealt from stock. Builds upward or downward in suit from reserves.", 14, 0, 0, 0,
         false, 0, 0}},
       kAcesThenKings, "64", 2, "Stock: Deals 1 card to the waste pile. 2 of 2 redeals left."},
      {kBoxKite, 2,
       {{0, 4, kDown, 13, 13, 0, 0, false, 1, 1}, {4, 4, kUp, 1, 13, 0, 0, false, 1, 1},
        {8, 12, "Tableau: Builds upward or downward regardless of suit or color.", 18, 0, 0, 0, false, 8, 8}},
       kKingsThenAces, "", 0, ""},
      {kBritishSquare, 2,
       {{0, 4, "Foundation: Builds upward in suit from Ace to King, then downward from King to Ace.", 1, 26, 0, 0,
         false, 0, 0},
        {4, 16, "Tableau: Builds upward or downward in suit. Direction is fixed once started.", 18, 0, 0, 0, false, 1,
         1},
        {20, 1, "Stock: Deals 1 card to the waste pile. No redeals.", 18, 0, 0, 0, false, 88, 0},
        {21, 1, "Waste: Holds cards dealt from stock. Top card available for play.", 14, 0, 0, 0, false, 0, 0}},
       {"", "", "", ""}, "88", 0, "Stock: Deals 1 card to the waste pile. No redeals."},
      {kFifty, 2,
       {{0, 1, kUp, 1, 13, 0, 0, false, 1, 1}, {1, 7, kUp, 1, 13, 0, 0, false, 0, 0},
        {8, 7, kReserve, 0, 0, 0.26, 0.07, true, 7, 1},
        {15, 1, "Stock: Deals 3 cards to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 17, 0, 0, 0, false, 54, 0},
        {16, 1, "Waste: Holds cards dealt from stock. Builds upward or downward in alternating color from reserves.",
         14, 0, 0, 0, false, 0, 0}},
       {"AS", "", "", "", "", "", "", ""}, "54", 1, "Stock: Deals 3 cards to the waste pile. 1 of 1 redeals left."},
      {kGateway, 3,
       {{24, 8, "Reserve: End cards available for play.", 18, 0, 0.26, 0, false, 6, 6},
        {32, 1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 17, 0, 0, 0, false, 84, 0},
        {33, 1, kWaste, 14, 0, 0, 0, false, 0, 0}},
       GatewayBases(), "84", 1, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."},
      {kLouis, 2,
       {{0, 4, kDown, 13, 13, 0, 0, false, 1, 1}, {4, 4, kUp, 1, 13, 0, 0, false, 1, 1},
        {8, 12, "Tableau: Builds upward or downward in suit.", 0, 0, 0, 0, false, 1, 1},
        {20, 1,
         "Stock: Click to deal into tableau piles or to redeal the tableau piles. <REDEAL_TEXT> of 2 redeals left.", 17,
         0, 0, 0, false, 84, 0}},
       kKingsThenAces, "", 2,
       "Stock: Click to deal into tableau piles or to redeal the tableau piles. 2 of 2 redeals left."},
      {kStHelena, 2,
       {{0, 4, kDown, 13, 13, 0, 0, false, 1, 1}, {4, 4, kUp, 1, 13, 0, 0, false, 1, 1},
        {8, 12, "Tableau: Builds upward or downward regardless of suit or color.", 0, 0, 0, 0, false, 8, 8},
        {20, 1, "Redeal: Click to redeal the tableau piles. <REDEAL_TEXT> of 2 redeals left.", 17, 0, 0, 0, false, 0,
         0}},
       kKingsThenAces, "", 2, "Redeal: Click to redeal the tableau piles. 2 of 2 redeals left."},
      {kTheReserves, 2,
       {{0, 4, kUp, 1, 13, 0, 0, false, 1, 1}, {4, 4, kDown, 13, 13, 0, 0, false, 1, 1},
        {8, 4, kReserve, 18, 0, 0.26, 0, false, 12, 12},
        {12, 1, "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 2 redeals left.", 17, 0, 0, 0, false, 48, 0},
        {13, 1, "Waste: Holds cards dealt from stock. Builds upward or downward in suit from reserves.", 14, 0, 0, 0,
         false, 0, 0}},
       kAcesThenKings, "48", 2, "Stock: Deals 1 card to the waste pile. 2 of 2 redeals left."},
      {kWashingtonsFavorite, 2,
       {{0, 4, "Foundation: Builds downward regardless of suit.", 13, 13, 0, 0, false, 1, 1},
        {4, 4, "Foundation: Builds upward regardless of suit.", 1, 13, 0, 0, false, 1, 1},
        {8, 12, "Tableau: Builds upward or downward regardless of suit or color.", 0, 0, 0, 0, false, 8, 8},
        {20, 1, "Redeal: Click to redeal the tableau piles. <REDEAL_TEXT> of 1 redeals left.", 17, 0, 0, 0, false, 0,
         0}},
       kKingsThenAces, "", 1, "Redeal: Click to redeal the tableau piles. 1 of 1 redeals left."},
      {kWheatsheaf, 2,
       {{0, 4, kUp, 1, 13, 0, 0, false, 1, 1}, {4, 4, kDown, 13, 13, 0, 0, false, 1, 1},
        {8, 8, "Tableau: Builds upward or downward in suit.", 18, 0, 0.26, 0, true, 1, 1},
        {16, 1, "Stock: Deals 1 card to the waste pile. No redeals.", 18, 0, 0, 0, false, 88, 0},
        {17, 1, kWaste, 14, 0, 0, 0, false, 0, 0}},
       kAcesThenKings, "88", 0, "Stock: Deals 1 card to the waste pile. No redeals."},
  };
  return cases;
}

// Drops the square brackets from a card's name, so that a card on the table and the same card
// drawn from a bare deck compare equal by rank and suit.
QString Plain(const CardClass* card) {
  return TableHarness::CardName(card).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

// The parameter is an index into Cases(), so a game added to that table is tested without another
// edit here.
class FiftyDealTest : public FiftyFixture, public ::testing::WithParamInterface<size_t> {};

// Checks the foundations, then the other piles row by row, then the window's texts, and last
// rebuilds the deal from a deck of its own to compare the order of the cards.
TEST_P(FiftyDealTest, DealsEveryPileInItsPlace) {
  const DealCase& c = Cases()[GetParam()];
  Deal(c.name);
  // Grows to one more than the highest ID named. For Gateway it goes from 24 bases to 32, 33 and
  // then 34, and it later bounds both the stack count and the walk over the dealt cards.
  int piles = static_cast<int>(c.bases.size());
  for (int id = 0; id < c.bases.size(); ++id) {
    SCOPED_TRACE("foundation " + std::to_string(id));
    // Foundations() must list the piles in creation order, since the fixture finds foundations
    // through that list while the drop tests use stack IDs.
    EXPECT_EQ(Pile(id), game->Foundations()[static_cast<size_t>(id)]);
    EXPECT_EQ(Text(Pile(id)), c.bases[id]);
  }
  for (const Row& row : c.rows) {
    piles = std::max(piles, row.first + row.count);
    for (int id = row.first; id < row.first + row.count; ++id) {
      SCOPED_TRACE("pile " + std::to_string(id));
      const StackClass* pile = Pile(id);
      // An assertion rather than an expectation, because the lines below read through the pointer.
      ASSERT_NE(pile, nullptr);
      EXPECT_EQ(pile->mHelpText, QString::fromUtf8(row.help));
      EXPECT_EQ(TableHarness::PlaceholderShown(pile), row.placeholder);
      EXPECT_EQ(pile->mFullNumCards, row.full);
      EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceY, row.upY);
      EXPECT_DOUBLE_EQ(pile->mFaceDownDisplaceY, row.downY);
      EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceX + pile->mFaceDownDisplaceX, 0.0);
      EXPECT_EQ(pile->mAutoFlip, row.autoFlip);
      EXPECT_EQ(Count(pile), row.cards);
      EXPECT_EQ(pile->GetNumCards(kFaceUp), row.faceUp);
      // The count alone does not tell which card is face up. In Fifty's reserves, seven cards with
      // one face up, it has to be the top one.
      if (row.faceUp == 1 && row.cards > 0) EXPECT_EQ(pile->mTopCard->mFace, kFaceUp);
    }
  }
  // Catches a pile the game makes beyond the rows and bases listed, which the loops above would
  // not visit.
  EXPECT_EQ(static_cast<int>(h.Table().mStacks.size()), piles);
  EXPECT_EQ(h.Window().mStockText, c.stockText);
  // No redeal has been used yet; the saved-game helper reads the same field as the redeal count.
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), c.redealsLeft);
  // Box Kite has no stock, and StatusOverStock reads the stock's position and top card, so it must
  // not be called there.
  if (!c.stockStatus.isEmpty()) EXPECT_EQ(StatusOverStock(), c.stockStatus);

  // The base cards leave the deck first, each the copy nearer its top; the other piles
  // then take the rest from the top as the deck lies, in creation order, and the stock
  // the last of it.
  DeckClass deck(c.decks, 1);
  // The seed has to be the number Deal uses by default, 1; change one and the other must follow.
  deck.Shuffle(1);
  // Lists the shuffled deck from the top down until DrawCard returns null.
  QStringList draws;
  while (const CardClass* card = deck.DrawCard()) draws << Plain(card);
  // indexOf finds the first copy, the one drawn earliest. Fifty names one AS, so its second AS
  // stays in the list and must turn up in a later pile. Empty entries are skipped, as they name no
  // card to look up.
  for (const QString& base : c.bases)
    if (!base.isEmpty()) draws.removeAt(draws.indexOf(base));
  // Joins the piles after the foundations into one list, so equality also shows that no card is
  // missing or doubled. Alhambra's pile 8 must hold draws 0 to 3 and pile 9 draws 4 to 7: each
  // reserve is filled before the next is begun. An empty waste pile after the stock adds nothing.
  QStringList dealt;
  for (int id = static_cast<int>(c.bases.size()); id < piles; ++id)
    for (const CardClass* card : TableHarness::Cards(Pile(id))) dealt << Plain(card);
  EXPECT_EQ(dealt, draws);

  // The same number deals the same again.
  const QString table = h.TableText();
  // Deals again on the same table, so anything left over from the first deal would show as a
  // difference.
  Deal(c.name);
  EXPECT_EQ(h.TableText(), table);
}

// Range leaves out its end value, so ten games give the indices 0 to 9.
INSTANTIATE_TEST_SUITE_P(Games, FiftyDealTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // GoogleTest takes only ASCII letters, digits and underscores in these
                           // names, and they must differ. "St. Helena" becomes StHelena, and the
                           // curly apostrophe of "Washington’s Favorite" drops out.
                           std::string id;
                           for (QChar ch : Cases()[info.param].name)
                             if (ch.isLetterOrNumber() && ch.unicode() < 128) id += static_cast<char>(ch.unicode());
                           return id;
                         });

// Positions in pixels for a table and card size (the harness's cards are 40 x 54,
// 56 x 76 and 71 x 96): piles by stack ID.
struct Place {
  // x and y are the pile's top left corner, as mPosX and mPosY hold it.
  int id, x, y;
};
struct LayoutCase {
  QString name;
  // The table's width in pixels and the card size's number: 1 is 40 x 54, 2 is 56 x 76 and 3 is 71
  // x 96.
  int width, size;
  std::vector<Place> places;
};

// Fractions are cut off, not rounded, and the left margin is cut before anything is added to it.
// St. Helena at 701 shows it: 48.75 becomes 48, and 48 + 106.5 = 154.5 gives 154, where 48.75 +
// 106.5 would have given 155. The odd width and the 71 pixel card are there to bring such
// fractions out.
TEST(FiftyLayoutTest, PlacesThePilesForTheTableAndCardSize) {
  const LayoutCase cases[] = {
      // (700 - 9 x 56) / 2 = 98; reserves half a card in (126), 5 + 1.1 x 76 = 88.6; stock row 5 + 3 x 76
      {kAlhambra, 700, 2, {{0, 98, 5}, {3, 266, 5}, {4, 378, 5}, {7, 546, 5}, {8, 126, 88}, {15, 518, 88},
                           {16, 294, 233}, {17, 350, 233}}},
      // (701 - 639) / 2 = 31; 31 + 0.5 x 71 = 66.5; 5 + 1.1 x 96 = 110.6; 31 + 3.5 x 71 = 279.5
      {kAlhambra, 701, 3, {{0, 31, 5}, {8, 66, 110}, {16, 279, 293}, {17, 350, 293}}},
      {kAlhambra, 500, 2, {{0, 5, 5}, {7, 453, 5}, {17, 257, 233}}},  // too narrow: 5 in, past the edge
      // a ring 7 cards wide: (700 - 392) / 2 = 154; rows 0, 1.25, 2.25, 3.5 card heights
      {kBoxKite, 700, 2, {{0, 238, 100}, {3, 406, 100}, {4, 238, 176}, {7, 406, 176}, {8, 238, 5}, {11, 406, 5},
                          {12, 490, 100}, {13, 490, 176}, {14, 406, 271}, {17, 238, 271}, {18, 154, 176},
                          {19, 154, 100}}},
      // (700 - 392) / 2 = 154; the square from 154 + 1.5 x 56 = 238, the stock at 154 + 6 x 56
      {kBritishSquare, 700, 2, {{0, 154, 5}, {3, 154, 233}, {4, 238, 5}, {7, 406, 5}, {8, 238, 81}, {19, 406, 233},
                                {20, 490, 81}, {21, 490, 157}}},
      // (700 - 448) / 2 = 126
      {kFifty, 700, 2, {{0, 126, 5}, {7, 518, 5}, {8, 154, 88}, {14, 490, 88}, {15, 322, 233}, {16, 378, 233}}},
      // twelve small cards: (700 - 480) / 2 = 110; 5 + 2.1 x 54 = 118.4
      {kGateway, 700, 1, {{0, 110, 5}, {1, 110, 59}, {22, 550, 5}, {23, 550, 59}, {24, 110, 118}, {31, 390, 118},
                          {32, 510, 118}, {33, 470, 118}}},
      // a ring 8.5 cards wide with the stock: (700 - 476) / 2 = 112; 112 + 7.5 x 56 = 532
      {kLouis, 700, 2, {{0, 196, 100}, {7, 364, 176}, {8, 196, 5}, {12, 448, 100}, {14, 364, 271}, {19, 112, 100},
                        {20, 532, 5}}},
      // (701 - 603.5) / 2 = 48.75; 48 + 1.5 x 71 = 154.5; 48 + 7.5 x 71 = 580.5
      {kStHelena, 701, 3, {{0, 154, 125}, {4, 154, 221}, {8, 154, 5}, {17, 154, 341}, {18, 48, 221},
                           {20, 580, 5}}},
      // (700 - 476) / 2 = 112; the down foundations half a card on: 112 + 4.5 x 56 = 364
      {kTheReserves, 700, 2, {{0, 112, 5}, {3, 280, 5}, {4, 364, 5}, {7, 532, 5}, {8, 112, 88}, {11, 280, 88},
                              {13, 420, 157}, {12, 476, 157}}},
      {kWashingtonsFavorite, 700, 2, {{0, 196, 100}, {4, 196, 176}, {8, 196, 5}, {13, 448, 176}, {20, 532, 5}}},
      // (700 - 532) / 2 = 84; the stock at 84 + 8.5 x 56 = 560
      {kWheatsheaf, 700, 2, {{0, 84, 5}, {7, 476, 5}, {8, 84, 88}, {15, 476, 88}, {16, 560, 5}, {17, 560, 88}}},
  };
  // One harness serves the whole table, so width and card size carry over from case to case; each
  // case therefore sets both.
  TableHarness h;
  for (const LayoutCase& c : cases) {
    // Alhambra comes up three times, so the name alone would not tell which case failed.
    SCOPED_TRACE(c.name.toStdString() + " at " + std::to_string(c.width) + ", size " + std::to_string(c.size));
    // Keeps the game in progress from raising a question when the next is dealt. The first time
    // round there is no game yet.
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(c.name, 1));
    // Resizing and changing the card size follow the deal, so the positions read below are those
    // of the new game's piles. The height stays at 500; the expected places are worked out from
    // the width and the card size alone.
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    for (const Place& p : c.places)
      EXPECT_EQ(QPoint(h.Pile(p.id)->mPosX, h.Pile(p.id)->mPosY), QPoint(p.x, p.y)) << "pile " << p.id;
  }
}

}  // namespace
