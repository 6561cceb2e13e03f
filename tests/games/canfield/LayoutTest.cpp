/*
 * Checks where the piles of the Canfield family stand and what the status line says about them.
 * The first test derives the outer edges of a whole layout and tests its centring and margins. The
 * second compares each pile's exact corner with a recorded list for a given table width and card
 * size. The third moves the pointer over single piles and reads the text shown. Piles are
 * identified by stack ID in the last two, so a change in a game's pile order shows up as wrong
 * corners or wrong texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <QStringList>

#include "tests/harness/TableHarness.h"

namespace {

// Each game's piles span its layout width in cards, centred on a wide table and kept 5
// pixels from the left edge of a narrow one.
TEST(CanfieldFamilyLayoutTest, PilesAreCentredAndKeepTheirMargin) {
  const char* games[] = {"Canfield", "Chameleon", "American Toad", "Duchess", "Gate", "Rainbow", "Seven Devils",
                         "Storehouse", "Superior Canfield", "The Plot", "Variegated Canfield"};
  // Each layout is tried on a wide table and on one too narrow for it, so that both branches below
  // are used.
  for (const int width : {900, 200}) {
    for (const char* name : games) {
      SCOPED_TRACE(std::string(name) + " on " + std::to_string(width));
      TableHarness h(width, 600);
      ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), 1));
      // Starting from the opposite extremes makes the first pile set all three values.
      int left = INT_MAX, right = INT_MIN, top = INT_MAX;
      for (const auto& pile : h.Table().mStacks) {
        left = std::min(left, pile->mPosX);
        // A pile's position is its left corner, so the card width is added to reach its right
        // edge.
        right = std::max(right, pile->mPosX + h.Table().GetCardWidth());
        top = std::min(top, pile->mPosY);
      }
      EXPECT_EQ(top, 5);
      // The 10 is the 5 pixel margin on both sides. If the layout and its margins fit, the space
      // left and right may differ by up to 2 pixels; otherwise the layout starts at 5 and may run
      // past the right edge.
      if (width > right - left + 10)
        EXPECT_LE(std::abs((width - right) - left), 2);
      else
        EXPECT_EQ(left, 5);
    }
  }
}

// Every pile's corner, by stack ID, where the table's width and the card size put it.
TEST(CanfieldFamilyLayoutTest, PilesStandWhereTheWidthAndCardSizePutThem) {
  // One row is one game at one width and card size. Gate at width 700 and size 3 shows the narrow
  // rule: its first reserve stands at 5, while the second, at 679, has only 21 pixels left before
  // the table's edge.
  struct Case {
    const char* game;
    // The width shifts all of a layout sideways by one amount. The Plot's first pile goes from 184
    // at width 900 to 5 at width 200 and its last from 604 to 425, both by 179, with the heights
    // unchanged.
    int width;
    // The card size sets the spacing: neighbouring Canfield foundations are 56 pixels apart at
    // size 2 (254, 310) and 71 at size 3 (101, 172).
    int cardSize;
    // The x,y pairs in stack ID order, separated by single spaces. Two piles may share a corner,
    // as the last two of Canfield do, and both must still be listed.
    const char* corners;
  } cases[] = {
      {"Canfield", 900, 2, "254,5 310,5 366,5 422,5 254,88 310,88 366,88 422,88 590,88 590,5 506,5 506,5"},
      {"Chameleon", 900, 2, "268,5 324,5 380,5 436,5 324,88 380,88 436,88 576,88 576,5 520,5"},
      {"American Toad", 900, 2,
       "226,88 282,88 338,88 394,88 450,88 506,88 562,88 618,88 226,172 282,172 338,172 394,172 450,172 506,172 "
       "562,172 618,172 226,5 618,5 562,5"},
      {"Duchess", 900, 2,
       "324,5 380,5 436,5 492,5 324,88 380,88 436,88 492,88 212,5 212,88 212,172 212,255 632,88 576,88"},
      {"Gate", 900, 2,
       "254,24 310,24 366,24 422,24 226,119 282,119 338,119 394,119 450,119 506,119 562,119 618,119 156,5 688,5 "
       "590,24 534,24"},
      {"Canfield", 700, 3, "101,5 172,5 243,5 314,5 101,110 172,110 243,110 314,110 527,110 527,5 420,5 420,5"},
      {"Chameleon", 700, 3, "119,5 190,5 261,5 332,5 190,110 261,110 332,110 509,110 509,5 438,5"},
      {"American Toad", 700, 3,
       "66,110 137,110 208,110 279,110 350,110 421,110 492,110 563,110 66,216 137,216 208,216 279,216 350,216 421,216 "
       "492,216 563,216 66,5 563,5 492,5"},
      {"Duchess", 700, 3,
       "190,5 261,5 332,5 403,5 190,110 261,110 332,110 403,110 48,5 48,110 48,216 48,321 580,110 509,110"},
      {"Gate", 700, 3,
       "129,29 200,29 271,29 342,29 93,149 164,149 235,149 306,149 377,149 448,149 519,149 590,149 5,5 679,5 555,29 "
       "484,29"},
      {"Rainbow", 900, 2, "268,5 324,5 380,5 436,5 268,88 324,88 380,88 436,88 576,88 576,5 520,5"},
      {"Rainbow", 700, 3, "119,5 190,5 261,5 332,5 119,110 190,110 261,110 332,110 509,110 509,5 438,5"},
      {"Seven Devils", 900, 2,
       "184,5 240,5 296,5 352,5 408,5 464,5 520,5 576,5 212,88 268,88 324,88 380,88 436,88 492,88 548,88 660,172 "
       "660,5 660,88"},
      {"Seven Devils", 700, 3,
       "12,5 83,5 154,5 225,5 296,5 367,5 438,5 509,5 47,110 118,110 189,110 260,110 331,110 402,110 473,110 615,216 "
       "615,5 615,110"},
      {"Storehouse", 900, 3, "219,5 290,5 361,5 432,5 219,110 290,110 361,110 432,110 609,110 609,5 538,5"},
      {"Storehouse", 200, 3, "5,5 76,5 147,5 218,5 5,110 76,110 147,110 218,110 395,110 395,5 324,5"},
      {"Superior Canfield", 900, 2, "254,5 310,5 366,5 422,5 254,88 310,88 366,88 422,88 590,88 590,5 506,5 506,5"},
      {"Superior Canfield", 200, 2, "5,5 61,5 117,5 173,5 5,88 61,88 117,88 173,88 341,88 341,5 257,5 257,5"},
      {"The Plot", 900, 2,
       "184,5 184,81 184,157 184,233 520,5 520,81 520,157 520,233 268,81 324,81 380,81 436,81 268,157 324,157 380,157 "
       "436,157 268,233 324,233 380,233 436,233 352,5 660,119 604,119"},
      {"The Plot", 200, 2,
       "5,5 5,81 5,157 5,233 341,5 341,81 341,157 341,233 89,81 145,81 201,81 257,81 89,157 145,157 201,157 257,157 "
       "89,233 145,233 201,233 257,233 173,5 481,119 425,119"},
      {"Variegated Canfield", 900, 2,
       "184,5 240,5 296,5 352,5 408,5 464,5 520,5 576,5 184,88 240,88 296,88 352,88 408,88 660,5 576,88 492,88 492,88"},
      {"Variegated Canfield", 200, 2,
       "5,5 61,5 117,5 173,5 229,5 285,5 341,5 397,5 5,88 61,88 117,88 173,88 229,88 481,5 397,88 313,88 313,88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " on " + std::to_string(c.width) + ", size " + std::to_string(c.cardSize));
    TableHarness h(c.width, 600);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
    // The size changes after the deal, so the corners checked are those of a game already laid out
    // and then moved to the new size.
    h.Table().ChangeCardSize(c.cardSize);
    QStringList corners;
    for (const auto& pile : h.Table().mStacks) corners << QStringLiteral("%1,%2").arg(pile->mPosX).arg(pile->mPosY);
    // The whole list is compared as one string, so a missing pile, an extra one or a changed order
    // fails as well as a shifted corner.
    EXPECT_EQ(corners.join(QLatin1Char(' ')).toStdString(), c.corners);
  }
}

// The status line names each pile's kind and rule while the pointer is over it.
TEST(CanfieldFamilyLayoutTest, PilesShowTheirHelpTexts) {
  // The texts are those of a fresh deal, so a stock with limited redeals still has them all, as in
  // 1 of 1 for Duchess.
  struct Case {
    const char* game;
    int stackID;
    const char* text;
  } cases[] = {
      {"Canfield", 0, "Foundation: Builds upward in suit."},
      {"Canfield", 4, "Tableau: Builds downward in alternating color."},
      {"Canfield", 8, "Reserve: Top card available for play."},
      {"Canfield", 9, "Stock: Deals 3 cards to the waste pile. Redeals allowed."},
      {"Chameleon", 4, "Tableau: Builds downward regardless of suit or color."},
      {"Chameleon", 7, "Reserve: No building. Top card available for play."},
      {"Chameleon", 8, "Stock: Deals 1 card to the waste pile. No redeals."},
      {"American Toad", 8, "Tableau: Builds downward in suit."},
      {"American Toad", 16, "Reserve: No building. Top card available for play."},
      {"American Toad", 17, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."},
      {"Duchess", 4, "Tableau: Builds downward in alternating color."},
      {"Duchess", 8, "Reserve: Top card available for play."},
      {"Duchess", 12, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."},
      {"Gate", 11, "Tableau: Builds downward in alternating color."},
      {"Gate", 13, "Reserve: Uncovered end cards are available for play."},
      {"Gate", 14, "Stock: Deals 1 card to the waste pile. No redeals."},
      {"Gate", 15, "Waste: Holds cards dealt from stock."},
      {"Rainbow", 0, "Foundation: Builds upward in suit."},
      {"Rainbow", 4, "Tableau: Builds downward in alternating color."},
      {"Rainbow", 8, "Reserve: No building. Top card available for play."},
      {"Rainbow", 9, "Stock: Deals 1 card to the waste pile. 2 of 2 redeals left."},
      {"Rainbow", 10, "Waste: Holds cards dealt from stock."},
      {"Seven Devils", 7, "Foundation: Builds upward in suit."},
      {"Seven Devils", 14, "Tableau: Builds downward in alternating color."},
      {"Seven Devils", 15, "Reserve: Top card available for play onto foundations only."},
      {"Seven Devils", 16, "Stock: Deals 1 card to the waste pile. No redeals."},
      {"Seven Devils", 17, "Waste: Holds cards dealt from stock."},
  };
  TableHarness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.stackID));
    // One table serves all the rows, so the previous row's game is marked as not started before
    // the next replaces it. The first row has no game yet, hence the null check.
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
    // Only moves the pointer; no click is needed for the text to appear.
    h.Move(h.PointOnPile(h.Pile(c.stackID)));
    EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(c.text));
  }
}

}  // namespace
