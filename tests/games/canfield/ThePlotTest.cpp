/*
 * Plays The Plot through a simulated table and checks what a drag, click, double click or table
 * command leaves behind: the piles, the messages, the move count, the score and the undo steps.
 * Each test begins from the same numbered deal, and most then lay out a small position that
 * isolates one rule. Tests that run through a list of cases deal again for each one, so that
 * counts left by the last case do not leak into the next. The positions keep a first foundation
 * that starts with a 4, so ranks run from 4 through King and Ace to 3.
 */
#include <gtest/gtest.h>

#include "games/canfield/ThePlotClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// This refusal is about the card being moved, the next one about the card it lands on. 4C on 5D
// gives this text and 3C on 4D the other, though both would be good downward builds by rank alone.
const QString kOntoOtherCards =
    QStringLiteral("Cards that match the first foundation rank cannot be built onto other cards.");
const QString kOnBaseRank = QStringLiteral("Cards that match the first foundation rank cannot be built on.");
const QString kBaseIntoSpaces = QStringLiteral(
    "Only cards that match the first foundation rank may be played into empty spaces while the first foundation is "
    "incomplete.");
const QString kFromWaste = QStringLiteral("Empty tableau spaces can be filled only from the waste pile.");
const QString kFirstPileFirst =
    QStringLiteral("No other foundation piles may be built on until the first pile is completed.");
// The first foundation built from its 4 to its 3, regardless of suit.
const char* const kFirstComplete = "4H 5C 6D 7S 8H 9C 10D JS QH KC AD 2S 3C";
// One card short of complete, the closest position in which the other foundations must still
// refuse cards.
const char* const kFirstTwelve = "4H 5C 6D 7S 8H 9C 10D JS QH KC AD 2S";

// Deal 2 (two decks): foundation1 4H (base rank 4); tableau QS 8H AC 3H | 8H AH 5H 7H |
// 10S JS AD QH; reserve 12 down under 4S; stock 78 with 8C on top, then 3C, 2C.
class ThePlotTest : public GameTest<ThePlotClass> {
 protected:
  ThePlotTest() : GameTest("The Plot") {}
  void SetUp() override { Deal(2); }
  // Presses the card and lets it go a little higher, over its own pile.
  void Nudge(const CardClass* card) {
    const QPoint at = h.PointOnCard(card);
    h.DragTo(at, at + QPoint(0, -2));
  }
};

TEST_F(ThePlotTest, DealsReserveTwelveTableauPilesTheBaseCardAndStock) {
  EXPECT_EQ(Text(F(0)), "4H");
  QStringList tableau;
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(tableau.join(' '), "QS 8H AC 3H 8H AH 5H 7H 10S JS AD QH");
  EXPECT_EQ(Reserve()->GetNumCards(kFaceDown), 12);
  EXPECT_EQ(TableHarness::CardName(Reserve()->mTopCard), "4S");
  // The deal adds up to two decks: 1 foundation card, 12 in the tableau, 13 in the reserve and 78
  // here make 104.
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 78);
  EXPECT_EQ(h.Window().mStockText, "78");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  for (StackClass* f : game->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 4);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(0)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(Reserve()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(HelpShown(F(0)), "Foundation: Builds upward regardless of suit or color.");
  EXPECT_EQ(HelpShown(T(0)), "Tableau: Builds downward regardless of suit or color.");
  EXPECT_EQ(HelpShown(Reserve()), "Reserve: Top card available for play onto foundations.");
  EXPECT_EQ(HelpShown(game->Stock()), "Stock: Deals 1 card to the waste pile. No redeals.");
  // Stack IDs follow the piles' numbers: tableau5 is 12 and tableau6 13.
  EXPECT_EQ(F(7)->mStackID, 7);
  // Foundations end at ID 7 and the twelve tableau piles take 8 to 19, so the fifth is 8 + 4 = 12
  // and the reserve follows at 20.
  EXPECT_EQ(T(4)->mStackID, 12);
  EXPECT_EQ(T(5)->mStackID, 13);
  EXPECT_EQ(Reserve()->mStackID, 20);
  EXPECT_EQ(game->Stock()->mStackID, 21);
  EXPECT_EQ(game->Waste()->mStackID, 22);
  // Dealing the same number again must give the same table; the card names expected throughout
  // these tests depend on it.
  const QString dealt = h.TableText();
  Deal(2);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(ThePlotTest, TableauDropsFollowTheBaseRankRules) {
  // These values index the froms array below, so both must keep the same order.
  enum From { kTableau, kWaste, kReserve };
  // The cases also fix which rule answers first. A tableau 9C dropped on a space breaks two rules,
  // yet while the first foundation is incomplete it gets the base-rank message; once that is
  // complete, the same drag gets the waste-pile message. KS on AH shows that the tableau wraps
  // from Ace to King, and 8S from the reserve is refused on a 9H that takes it from elsewhere.
  struct Case {
    bool firstComplete;
    From from;
    const char* target;  // tableau1's cards
    const char* moving;
    bool taken;
    const QString* told;  // the message, or null for a silent answer
  } cases[] = {
      {false, kTableau, "5D", "4C", false, &kOntoOtherCards},
      {false, kWaste, "5D", "4C", false, &kOntoOtherCards},
      {false, kTableau, "4D", "3C", false, &kOnBaseRank},
      {false, kTableau, "", "9C", false, &kBaseIntoSpaces},
      {false, kWaste, "", "9C", false, &kBaseIntoSpaces},
      {false, kTableau, "", "4C", false, &kFromWaste},
      {false, kWaste, "", "4C", true, nullptr},
      {true, kWaste, "", "9C", true, nullptr},
      {true, kTableau, "", "9C", false, &kFromWaste},
      {false, kTableau, "9H", "8S", true, nullptr},
      {false, kTableau, "AH", "KS", true, nullptr},
      {false, kWaste, "9H", "8S", true, nullptr},
      {false, kTableau, "10H", "8S", false, nullptr},
      {false, kReserve, "9H", "8S", false, nullptr},
      {false, kReserve, "", "4C", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " from " + std::to_string(c.from) + " on [" + c.target + "]" +
                 (c.firstComplete ? " first complete" : ""));
    Deal(2);
    // Piles that are not the source get filler cards, so each source pile has a top card whichever
    // case runs. A name in brackets is a card lying face down.
    Lay({{F(0), c.firstComplete ? kFirstComplete : "4H"},
         {T(0), c.target},
         {T(1), c.from == kTableau ? c.moving : "QD"},
         {game->Waste(), c.from == kWaste ? c.moving : "KD"},
         {Reserve(), QStringLiteral("[2C] ") + (c.from == kReserve ? c.moving : "7C")}});
    const StackClass* froms[] = {T(1), game->Waste(), Reserve()};
    // Fetched before the drag, because a drop that succeeds changes which card tops the source
    // pile.
    CardClass* moving = froms[c.from]->mTopCard;
    // Reading the messages here discards older ones, so the check after the drag sees just what
    // the drag caused.
    h.NewMessages();
    h.DragCard(moving, T(0));
    // Compares the card itself and not its name, since two decks hold two cards of each name.
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(h.NewMessages(), c.told ? QStringList{*c.told} : QStringList{});
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_EQ(game->mUndo.size(), c.taken ? 1u : 0u);
    // Moves within the tableau leave the score at its starting value, taken or not.
    EXPECT_EQ(game->mScore->GetScore(), -104);
  }
}

// A card let go over its own pile: the empty space answers by the base-rank rule, and a
// card put back on the card it lay on makes a move of its own.
TEST_F(ThePlotTest, ACardLetGoOverItsOwnPile) {
  // In all three cases the pile ends up looking the same, so only the message and the counts tell
  // the outcomes apart. 9C leaves an empty space when lifted and makes no move, while 8S let go
  // over the 9H it came from counts as one.
  struct Case {
    const char* first;
    const char* pile;
    const QString* told;
    int moves;
  } cases[] = {{"4H", "9C", &kBaseIntoSpaces, 0}, {kFirstComplete, "9C", nullptr, 0}, {"4H", "9H 8S", nullptr, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    Deal(2);
    Lay({{F(0), c.first}, {T(0), c.pile}, {T(1), "QD"}, {T(4), "QD"}, {Reserve(), "7C"}});
    h.NewMessages();
    Nudge(T(0)->mTopCard);
    EXPECT_EQ(Text(T(0)), c.pile);
    EXPECT_EQ(h.NewMessages(), c.told ? QStringList{*c.told} : QStringList{});
    EXPECT_EQ(game->mMoves->GetMoves(), c.moves);
    EXPECT_EQ(game->mUndo.size(), static_cast<size_t>(c.moves));
  }
}

TEST_F(ThePlotTest, FoundationsBuildUpRegardlessOfSuitTheFirstOneFirst) {
  // AD on KC shows the wrap past the King. A complete foundation silently refuses 4C although 4
  // follows its 3 in rank, and another foundation opens with a 4 but not a 9.
  struct Case {
    int foundation;
    const char* first;
    const char* before;  // the target's cards when it is not the first
    const char* moving;
    bool taken;
    const QString* told;
  } cases[] = {
      {0, "4H", "", "5S", true, nullptr},
      {0, "4H", "", "6S", false, nullptr},
      {0, "4H 5C 6D 7S 8H 9C 10D JS QH KC", "", "AD", true, nullptr},
      {0, kFirstComplete, "", "4C", false, nullptr},
      {2, kFirstTwelve, "", "4C", false, &kFirstPileFirst},
      {1, kFirstComplete, "", "4C", true, nullptr},
      {1, kFirstComplete, "", "9C", false, nullptr},
      {1, kFirstComplete, "4S", "5D", true, nullptr},
      {1, kFirstComplete, "4S", "6D", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on foundation" + std::to_string(c.foundation + 1));
    Deal(2);
    std::vector<std::pair<StackClass*, QString>> piles = {
        {F(0), c.first}, {T(0), c.moving}, {T(1), "QD"}, {Reserve(), "7C"}, {game->Waste(), "KD"}};
    // The first foundation is already in the list with its own cards, so adding it again here
    // would name the same pile twice.
    if (c.foundation > 0) piles.push_back({F(c.foundation), c.before});
    Lay(piles);
    CardClass* moving = T(0)->mTopCard;
    h.NewMessages();
    h.DragCard(moving, F(c.foundation));
    EXPECT_EQ(F(c.foundation)->mTopCard == moving, c.taken);
    EXPECT_EQ(h.NewMessages(), c.told ? QStringList{*c.told} : QStringList{});
    // One card home earns 3 points, giving -101. The cards laid out on the foundations beforehand
    // earn nothing.
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -104 + 3 : -104);
    EXPECT_EQ(game->mUndo.size(), c.taken ? 1u : 0u);
  }
}

// The pile under most of the card answers first: the second foundation's refusal ends the
// drop although the first would take the card.
TEST_F(ThePlotTest, TheLargerOverlapIsAskedFirst) {
  Lay({{F(0), "4H"}, {T(0), "5S"}, {T(1), "QD"}, {Reserve(), "7C"}});
  CardClass* moving = T(0)->mTopCard;
  const QPoint grab = h.PointOnCard(moving);
  // Where the card's top left corner should land: 60% of a card height below the first
  // foundation's, so at most 40% of the card still covers that pile. Multiplying before dividing
  // matters, as 6 / 10 alone is 0 in integers.
  const QPoint corner(F(0)->mPosX, F(0)->mPosY + h.Table().GetCardHeight() * 6 / 10);
  // The pointer travels as far as the card's corner has to, which keeps the grabbed spot on the
  // card under it.
  h.DragTo(grab, grab + (corner - QPoint(moving->mPosX, moving->mPosY)));
  EXPECT_EQ(Text(T(0)), "5S");
  EXPECT_EQ(h.DialogMessages(), QStringList{kFirstPileFirst});
}

// One card a press; the empty stock is never turned over.
TEST_F(ThePlotTest, StockDealsOneCardAndIsNotRedealt) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "8C");
  EXPECT_EQ(h.Window().mStockText, "77");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "78");

  // A double click deals once for each of its presses and adds nothing of its own.
  h.DoubleClick(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "8C 3C");
  // Two moves and not three, so the undo above took back the first deal's move as well as its
  // card.
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);

  // The unnamed cards go to the reserve here, which leaves the stock empty while the waste pile
  // still holds a card that a redeal could pick up.
  TableHarness::Arrange({{F(0), "4H"}, {game->Waste(), "QD"}}, Reserve());
  const QString before = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(ThePlotTest, AutomaticPlayFeedsTheFirstFoundationThenTheOthers) {
  // While the first is incomplete only it takes cards, and base-rank cards stay.
  Lay({{F(0), "4H"}, {T(0), "5S"}, {T(1), "4C"}, {T(2), "6D"}, {T(3), "QD"}, {Reserve(), "[2C] 7C"},
       {game->Waste(), "8H"}});
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  // The cards come from two tableau piles, the reserve and the waste pile, each fitting only after
  // the one before it.
  EXPECT_EQ(Text(F(0)), "4H 5S 6D 7C 8H");
  EXPECT_EQ(Text(T(1)), "4C");
  // The 2C was laid face down and shows its face once the 7C above it has gone.
  EXPECT_EQ(Text(Reserve()), "2C");
  EXPECT_EQ(game->mMoves->GetMoves(), 4);
  EXPECT_EQ(game->mScore->GetScore(), -104 + 4 * 3);
  // Four moves but a single undo step, so one undo must bring back the whole position.
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  // Once it is complete, the reserve's base card goes first, to foundation2; tableau7's
  // follows to foundation3 in a later pass.
  Lay({{F(0), kFirstComplete}, {T(6), "4D"}, {T(0), "QD"}, {Reserve(), "[2C] 4C"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "4C");
  EXPECT_EQ(Text(F(2)), "4D");

  // Nothing to play: no undo step, but the clock starts.
  Lay({{F(0), "4H"}, {T(0), "QD"}, {Reserve(), "7C"}});
  // Cleared by hand, so that the check at the end shows what this one call does.
  game->mStarted = false;
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(ThePlotTest, DoubleClickSendsThePilesTopCardHome) {
  Lay({{F(0), "4H"}, {T(0), "5S"}, {T(1), "QD"}, {Reserve(), "[2C] 6C"}, {game->Waste(), "KD"}});
  // Neither of these two double clicks may do anything: one is on a foundation, and the other is
  // on a queen that does not follow the 4H.
  h.DoubleClick(h.PointOnPile(F(0)));
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(game->mUndo.size(), 0u);
  // The order matters, because 6C fits only after 5S is home. Unlike automatic play, each double
  // click is an undo step of its own.
  h.DoubleClick(h.PointOnPile(T(0)));
  h.DoubleClick(h.PointOnPile(Reserve()));
  EXPECT_EQ(Text(F(0)), "4H 5S 6C");
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(0)), "4H 5S");
  EXPECT_EQ(Text(Reserve()), "[2C] 6C");
}

TEST_F(ThePlotTest, ASavedGameComesBackWithItsBaseRank) {
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "76");
  for (StackClass* f : game->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 4);
  // Restarting must return the two dealt cards to the stock, 76 + 2 = 78, and keep the base rank.
  h.Table().GameRestart();
  EXPECT_EQ(TableHarness::PlaceholderShown(F(5)), 4);
  EXPECT_EQ(h.Window().mStockText, "78");
}

TEST_F(ThePlotTest, TheLastCardToAFoundationWinsOnce) {
  const char* ranks[] = {"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "3"};
  const char* suits[] = {"H", "S", "C", "D", "H", "S", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int f = 0; f < 8; ++f) {
    QStringList names;
    // The last foundation stops at its 2, one card short. That makes 7 * 13 + 12 = 103 cards, and
    // the 3D on the waste pile is the 104th, so nothing is left for the stock.
    for (int r = 0; r < (f == 7 ? 12 : 13); ++r) names << QString::fromLatin1(ranks[r]) + suits[f];
    piles.push_back({F(f), names.join(' ')});
  }
  piles.push_back({game->Waste(), "3D"});
  Lay(piles);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(game->Waste()->mTopCard, F(7));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won The Plot!"});
  EXPECT_EQ(Stats(), 1);
  // Automatic play after the win must neither count a second win nor show another dialog.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
