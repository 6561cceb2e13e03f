// Yukon, Russian Solitaire and Russian Revolver played through the table on fixed deals:
// the deal and layout, moving groups, the drop rules, double click, automatic play,
// saving, the win and Russian Revolver's redeals.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/GameTimerClass.h"
#include "games/yukon/RussianRevolverClass.h"
#include "games/yukon/YukonGame.h"
#include "storage/Stat.h"
#include "tests/games/fan/ArrangeCards.h"

using arrange::Count;

namespace {

// Runs one set of tests over three games that share the YukonGame interface, with the differences
// held in a table of columns, points per card and help text. The fixture begins the fixed deal for
// its game; most tests then replace the dealt cards with Arrange, act through clicks, drags or
// menu commands, and read back piles, moves, score and undo steps. The drop rules are the
// exception: they run from their own table, with a new harness for each row. Saving is checked
// across two harnesses that share one preferences folder.
constexpr int32_t kDeal = 31337;

struct YukonCase {
  // Used as the test name's suffix, where GoogleTest allows no spaces, and its first letter tells
  // Yukon from the two games that build in suit.
  const char* id;
  QString name;
  int columns;
  // Score for one card brought to a foundation.
  int points;
  QString tableauHelp;
};
const YukonCase kGames[] = {
    {"Yukon", QStringLiteral("Yukon"), 7, 4, QStringLiteral("Tableau: Builds downward in alternating color.")},
    {"RussianSolitaire", QStringLiteral("Russian Solitaire"), 7, 5, QStringLiteral("Tableau: Builds downward in suit.")},
    {"RussianRevolver", QStringLiteral("Russian Revolver"), 6, 3, QStringLiteral("Tableau: Builds downward in suit.")},
};

class YukonFamilyTest : public ::testing::TestWithParam<YukonCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    game = h.Game<YukonGame>();
    ASSERT_NE(game, nullptr);
  }
  // Columns and foundations are numbered from 1 in these tests, while the game's lists start at 0.
  StackClass* Column(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  bool Revolver() const { return c.columns == 6; }
  // A group that goes on the 10 of spades in this game.
  QString Group() const { return c.id[0] == 'Y' ? QStringLiteral("9H 3C") : QStringLiteral("9S 3H"); }

  // GoogleTest sets the parameter before it constructs the fixture, so a member initializer may
  // read it.
  const YukonCase& c = GetParam();
  TableHarness h{800, 600};
  YukonGame* game = nullptr;
};

TEST_P(YukonFamilyTest, DealsEveryCardToTheColumns) {
  EXPECT_EQ(game->mName, c.name);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  ASSERT_EQ(static_cast<int>(game->Tableau().size()), c.columns);
  for (int n = 1; n <= c.columns; ++n) {
    // Both layouts use up the deck. Seven columns hold 0 + 1 + ... + 6 = 21 cards face down and 1
    // + 6 x 5 = 31 face up; six columns hold 2 + 5 x 10 = 52.
    const int down = Revolver() ? (n == 1 ? 0 : 3) : n - 1;
    const int up = Revolver() ? (n == 1 ? 2 : 7) : (n == 1 ? 1 : 5);
    EXPECT_EQ(Column(n)->GetNumCards(kFaceDown), down) << n;
    EXPECT_EQ(Column(n)->GetNumCards(kFaceUp), up) << n;
    // IDs run on from pile to pile: foundations 0 to 3, then the columns from 4. With six columns
    // the last is 9, which leaves 10 for the redeal pile.
    EXPECT_EQ(Column(n)->mStackID, 3 + n);
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(Foundation(k)->IsEmpty());
    EXPECT_EQ(Foundation(k)->mStackID, k - 1);
  }
  if (Revolver()) {
    auto* revolver = h.Game<RussianRevolverClass>();
    EXPECT_TRUE(revolver->RedealButton()->IsEmpty());
    EXPECT_EQ(revolver->RedealButton()->mStackID, 10);
    EXPECT_EQ(TableHarness::PlaceholderShown(revolver->RedealButton()), 17);
    EXPECT_EQ(h.Table().mStacks.size(), 11u);  // no seventh column
  }
  h.Move(h.PointOnPile(Column(3)));
  EXPECT_EQ(h.Window().mStackText, c.tableauHelp);
  h.Move(h.PointOnPile(Foundation(2)));
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Foundation: Builds upward in suit."));

  // The same deal number must give the same cards again. The game pointer is not used after this
  // NewGame, so it isn't fetched anew.
  const QString dealt = h.TableText();
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_P(YukonFamilyTest, CentresTheColumnsUnderTheFoundations) {
  // Medium cards, 56 x 76, on a table 800 wide.
  const int left = Revolver() ? (800 - 6 * 56) / 2 : (800 - 7 * 56) / 2;
  for (int n = 1; n <= c.columns; ++n) {
    EXPECT_EQ(Column(n)->mPosX, left + (n - 1) * 56);
    // 5 + 83.6 = 88.6, cut down to a whole pixel.
    EXPECT_EQ(Column(n)->mPosY, 88);  // 5 + 1.1 x 76
  }
  for (int k = 1; k <= 4; ++k) {
    // In the six-column game the foundations stand right above columns 1 to 4. In the others they
    // are centred on the table: 204 + 28 + 56 = 288, which is also (800 - 4 x 56) / 2.
    EXPECT_EQ(Foundation(k)->mPosX, Revolver() ? left + (k - 1) * 56 : left + 28 + k * 56);
    EXPECT_EQ(Foundation(k)->mPosY, 5);
  }
  if (Revolver()) {
    EXPECT_EQ(h.Game<RussianRevolverClass>()->RedealButton()->mPosX, left + 5 * 56);
  }

  // At 300 wide neither row of columns fits, and centring would give a negative left edge (-18 or
  // -46); the first column stays at 5 instead.
  TableHarness narrow(300, 600);
  ASSERT_TRUE(narrow.NewGame(c.name, kDeal));
  EXPECT_EQ(narrow.Game<YukonGame>()->Tableau()[0]->mPosX, 5);
}

// The face-up group `moving` (its first card dragged) from column 2, onto column 1 or
// foundation 1 holding `onPile`.
struct DropCase {
  const char* game;
  bool onFoundation;
  const char* onPile;
  const char* moving;
  bool taken;
};
// On a column only the first card of the group is judged: the 7S goes on the 8H whatever lies on
// it. An empty column takes only a King, and a King never goes on an Ace. A foundation takes
// single cards only, so "2C 3C" is refused on the AC although both cards would follow in order.
const DropCase kDrops[] = {
    {"Yukon", false, "8H", "7S", true},
    {"Yukon", false, "8H", "7S 2H JD", true},
    {"Yukon", false, "8S", "7S", false},
    {"Yukon", false, "9H", "7S", false},
    {"Yukon", false, "AH", "KS", false},
    {"Yukon", false, "", "KS 2H JD", true},
    {"Yukon", false, "", "QS", false},
    {"Russian Solitaire", false, "7H", "6H", true},
    {"Russian Solitaire", false, "10C", "9C 2H JD", true},
    {"Russian Solitaire", false, "7D", "6H", false},
    {"Russian Solitaire", false, "7S", "6H", false},
    {"Russian Solitaire", false, "AH", "KH", false},
    {"Russian Solitaire", false, "", "KH", true},
    {"Russian Solitaire", false, "", "QH 3C", false},
    {"Russian Revolver", false, "7H", "6H 9S", true},
    {"Russian Revolver", false, "7D", "6H", false},
    {"Russian Revolver", false, "", "KD 5C", true},
    {"Yukon", true, "", "AS", true},
    {"Yukon", true, "", "2S", false},
    {"Yukon", true, "AS", "2S", true},
    {"Yukon", true, "AS", "2H", false},
    {"Yukon", true, "AS", "2S 9D", false},
    {"Russian Solitaire", true, "AD", "2D", true},
    {"Russian Revolver", true, "", "AC", true},
    {"Russian Revolver", true, "AC", "2C 3C", false},
};

TEST(YukonDropTest, EachGameTakesWhatItsRulesAllow) {
  for (const DropCase& d : kDrops) {
    SCOPED_TRACE(std::string(d.game) + (d.onFoundation ? " foundation " : " column ") + d.onPile + " <- " + d.moving);
    TableHarness h(800, 600);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(d.game), kDeal));
    auto* game = h.Game<YukonGame>();
    StackClass* target = d.onFoundation ? game->Foundations()[0] : game->Tableau()[0];
    // The face-down 4D under the group shows whether the uncovered card is turned up. Cards not
    // named go to column 6, which all three games have, away from both piles in play.
    TableHarness::Arrange({{target, d.onPile}, {game->Tableau()[1], QStringLiteral("[4D] ") + d.moving}},
                          game->Tableau()[5]);
    // The ninth letter separates "Russian Solitaire" (S, 5 points) from "Russian Revolver" (R, 3
    // points); the values match those in kGames.
    const int points = d.game[0] == 'Y' ? 4 : d.game[8] == 'S' ? 5 : 3;
    // Trimming drops the leading space left when the target was empty.
    const QString after = (QString(d.onPile) + ' ' + d.moving).trimmed();
    arrange::ExpectDrop(h, game->Tableau()[1], target, d.taken, points, d.onFoundation, [&] {
      EXPECT_EQ(TableHarness::PileText(target), after);  // the whole group, in its order
      EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), "4D");  // turned up by itself
    });
  }
}

TEST_P(YukonFamilyTest, APressOnAFaceDownTopCardTurnsItInTheRussianTwoOnly) {
  TableHarness::Arrange({{Column(1), "[5C]"}, {Column(2), "[7D] [8D]"}}, Column(c.columns));
  h.Click(h.PointOnCard(Column(2)->mBottomCard));  // covered: never
  EXPECT_EQ(Column(2)->mBottomCard->mFace, kFaceDown);
  h.Click(h.PointOnPile(Column(1)));
  // Russian Revolver leaves the card face down; the other two games turn it up. Either way it
  // counts as no move and leaves no undo step.
  EXPECT_EQ(Column(1)->mTopCard->mFace, Revolver() ? kFaceDown : kFaceUp);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_P(YukonFamilyTest, DoubleClickAndAutoPlaySendTopCardsUp) {
  // The leftover cards lie on the last column. The counts below rely on its top card fitting no
  // foundation, so changing the named cards can upset them.
  TableHarness::Arrange({{Column(1), "5C 9D"}, {Column(2), "[3S] 2S AS"}, {Column(3), "KD AH"}, {Column(5), "QC AD"}},
                 Column(c.columns));
  const int score = game->mScore->GetScore();

  // Anywhere on a column, even a face-down card: that column's top card goes.
  h.DoubleClick(h.PointOnCard(Column(2)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "AS");
  EXPECT_EQ(game->mUndo.size(), 1u);
  // The 9D has no foundation to go to, and a foundation's own card goes nowhere, so neither double
  // click adds a move or an undo step.
  h.DoubleClick(h.PointOnPile(Column(1)));
  h.DoubleClick(h.PointOnPile(Foundation(1)));
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);

  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "AS 2S 3S");  // the 3 turned up by itself
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "AH");
  EXPECT_EQ(TableHarness::PileText(Foundation(3)), "AD");
  // The Ace from the double click plus four cards from automatic play: 2S, 3S, AH and AD. Those
  // four make a single undo step, so the total is two.
  EXPECT_EQ(game->mMoves->GetMoves(), 5);
  EXPECT_EQ(game->mScore->GetScore() - score, 5 * c.points);
  EXPECT_EQ(game->mUndo.size(), 2u);
  // With nothing left to play, automatic play must not add an empty undo step.
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_TRUE(game->mTimer->IsRunning());
  // The position was noted after the first double click, so one undo takes back the four cards,
  // turns the 3S face down again and leaves the AS up.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_P(YukonFamilyTest, ASavedGameComesBackAsItWasLeft) {
  // Both harnesses use this folder, so it has to outlive them; the second finds there the game the
  // first one left.
  QTemporaryDir prefs;
  const QString other = Revolver() ? QStringLiteral("Yukon") : QStringLiteral("Russian Revolver");
  const QString group = Group();
  const arrange::Saved saved = arrange::PlayAndLeave(prefs.path(), c.name, kDeal, other, [&](TableHarness& t) {
    auto* g = t.Game<YukonGame>();
    // The cast gives null in the other two games. The redeal has to come before Arrange, since it
    // would gather and shuffle the columns laid out there.
    if (auto* revolver = t.Game<RussianRevolverClass>()) t.Click(t.PointOnPile(revolver->RedealButton()));
    TableHarness::Arrange({{g->Tableau()[0], "10S"}, {g->Tableau()[1], "[4D] " + group}}, g->Tableau()[4]);
    // The card above the face-down 4D is the group's first, so the whole group is dragged onto the
    // 10S.
    t.DragCard(g->Tableau()[1]->mBottomCard->mNextCard, g->Tableau()[0]);
  });
  // The redeal counts as a move as well as the drag.
  EXPECT_EQ(saved.moves, Revolver() ? 2 : 1);
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, c.name, kDeal, saved);
  // Undo still works after loading: the group returns and the 4D is face down again.
  again.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(again.Game<YukonGame>()->Tableau()[1]), "[4D] " + group);
}

TEST_P(YukonFamilyTest, TheLastCardUpWinsOnce) {
  // 3 x 13 + 12 + 1 = 52 cards are placed, so no column is needed for leftovers.
  TableHarness::Arrange({{Foundation(1), arrange::UpFromAce('C')},
                  {Foundation(2), arrange::UpFromAce('D')},
                  {Foundation(3), arrange::UpFromAce('H')},
                  {Foundation(4), arrange::UpFromAce('S', 12)},
                  {Column(2), "KS"}},
                 nullptr);
  // One game wins by a drag, one by a double click, one by automatic play.
  if (c.id[0] == 'Y')
    h.DragCard(Column(2)->mTopCard, Foundation(4));
  else if (!Revolver())
    h.DoubleClick(h.PointOnPile(Column(2)));
  else
    h.Table().GameAutoPlay();
  EXPECT_EQ(Count(Foundation(4)), 13);
  arrange::ExpectWonOnce(h, c.name, h.PointOnPile(Column(2)));
}

INSTANTIATE_TEST_SUITE_P(Games, YukonFamilyTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
