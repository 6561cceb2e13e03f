// What the fan games do alike, played through the table on fixed deals: the deal and
// layout of the first three, the drop rules, double click, automatic play, saving and the
// win.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/GameDetailsClass.h"
#include "engine/GameScoreClass.h"
#include "engine/GameTimerClass.h"
#include "games/fan/FanGame.h"
#include "games/fan/IntelligenceClass.h"
#include "games/fan/LaBelleLucieClass.h"
#include "storage/Stat.h"
#include "tests/games/fan/ArrangeCards.h"

using arrange::Count;

namespace {

// Two styles of test share this code. The parameterised fixtures take one FanCase each and start
// its game in SetUp, while the drop and win tests loop over tables of rows and build a new table
// for each row. Except for the deal and layout checks, a test replaces the dealt cards by a
// position from TableHarness::Arrange, acts through the mouse or automatic play, and then compares
// pile texts, moves, score or undo entries. Piles belong to the game in play, so a game has to be
// started before its fans and foundations are fetched.
constexpr int32_t kDeal = 4242;

// One game and what the shared tests expect of it. The members from `top` on have defaults, so a
// row names them just where its game needs another pair of cards or cannot run the overlap test.
struct FanCase {
  const char* id;
  QString name;
  // Four or eight. The tests also branch on it: eight means two packs, and within kGames it
  // singles out Intelligence with its stock.
  int foundations;
  int points;  // one card on a foundation
  // Whether the game has a redeal button. It adds a pile to the table and one more move to the
  // saved game test.
  bool redeals;
  QString fanHelp;
  QString foundationHelp;
  // A card the fans take on `top`.
  const char* top = "7H";
  // Must go onto `top` by the game's own rule. The default 6H on 7H suits building down in suit;
  // Demon Fan needs alternating colors, so its row names 6H on 7S instead.
  const char* fits = "6H";
  bool fansOverlap = true;  // whether a fan can grow long enough to reach the next
};
// These rows feed both fixtures, so each must also satisfy the exact deal and pixel positions
// checked by FanFirstGamesTest.
const FanCase kGames[] = {
    {"LaBelleLucie", QStringLiteral("La Belle Lucie"), 4, 5, true, QStringLiteral("Tableau: Builds downward in suit."),
     QStringLiteral("Foundation: Builds upward in suit.")},
    {"ScotchPatience", QStringLiteral("Scotch Patience"), 4, 3, false,
     QStringLiteral("Tableau: Builds downward regardless of suit or color."),
     QStringLiteral("Foundation: Builds upward in alternating color.")},
    {"Intelligence", QStringLiteral("Intelligence"), 8, 4, true,
     QStringLiteral("Tableau: Builds upward or downward in suit."), QStringLiteral("Foundation: Builds upward in suit.")},
};
// These rows run the FanFamilyTest checks but not the deal and layout tests, which count on 18
// fans and on the piles of the first three games.
const FanCase kMoreGames[] = {
    {"Fan", QStringLiteral("Fan"), 4, 4, false, QStringLiteral("Tableau: Builds downward in suit."),
     QStringLiteral("Foundation: Builds upward in suit.")},
    {"DemonFan", QStringLiteral("Demon Fan"), 4, 3, true,
     QStringLiteral("Tableau: Builds downward in alternating color."), QStringLiteral("Foundation: Builds upward in suit."),
     "7S", "6H"},
    {"Cromwell", QStringLiteral("Cromwell"), 8, 3, false, QStringLiteral("Tableau: Builds downward in suit."),
     QStringLiteral("Foundation: Builds upward in suit.")},
    {"HouseOnTheHill", QStringLiteral("House on the Hill"), 8, 3, false,
     QStringLiteral("Tableau: Builds downward in suit."), QStringLiteral("Foundation: Builds upward in suit.")},
    {"Shamrocks", QStringLiteral("Shamrocks"), 4, 4, false,
     QStringLiteral("Tableau: Builds upward or downward regardless of suit or color. Holds 3 cards or less."),
     QStringLiteral("Foundation: Builds upward in suit."), "7H", "8C", false},
    {"SuperFlowerGarden", QStringLiteral("Super Flower Garden"), 4, 4, true,
     QStringLiteral("Tableau: Builds downward regardless of suit or color."),
     QStringLiteral("Foundation: Builds upward in suit."), "7H", "6S"},
    {"Trefoil", QStringLiteral("Trefoil"), 4, 5, true, QStringLiteral("Tableau: Builds downward in suit."),
     QStringLiteral("Foundation: Builds upward in suit.")},
};
// GoogleTest appends this to the test's name and accepts just letters, digits and underscores
// there, so it takes `id` and not `name`, which may hold spaces. Ids must differ within one
// instantiation.
std::string CaseName(const ::testing::TestParamInfo<FanCase>& info) { return info.param.id; }

// Each test gets a new fixture object and with it a table of its own, so moves, score and undo
// entries never carry over from one test to the next.
class FanFamilyTest : public ::testing::TestWithParam<FanCase> {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use `game` without
  // checking it for null.
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(c.name, kDeal));
    game = h.Game<FanGame>();
    ASSERT_NE(game, nullptr);
  }
  // Counts from 1, as the comments do with fan1 and fan2. Passing 0 would wrap round to a huge
  // index.
  StackClass* Fan(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }

  const FanCase& c = GetParam();
  // The size matters: the expected pixel positions below hold for a table 800 wide.
  TableHarness h{800, 500};
  FanGame* game = nullptr;
};

// The deal and layout of La Belle Lucie, Scotch Patience and Intelligence.
class FanFirstGamesTest : public FanFamilyTest {};

TEST_P(FanFirstGamesTest, DealsFansOfThreeFaceUpCards) {
  EXPECT_EQ(game->mName, c.name);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  int onFans = 0, aces = 0;
  for (int n = 1; n <= 18; ++n) {
    // One pack gives 17 fans of three and a last fan of one: 17 * 3 + 1 = 52. With two packs all
    // 18 fans hold three, 54 cards in all.
    const int want = c.foundations == 4 && n == 18 ? 1 : 3;
    EXPECT_EQ(Count(Fan(n)), want) << n;
    EXPECT_EQ(Fan(n)->GetNumCards(kFaceUp), want) << n;
    onFans += Count(Fan(n));
  }
  // Counts the cards on the foundations and checks that each top card is an Ace. The total is used
  // below to work out the size of the stock.
  for (StackClass* f : game->Foundations()) {
    aces += Count(f);
    if (!f->IsEmpty()) {
      EXPECT_EQ(f->mTopCard->mRank, 1);
    }
  }
  if (c.foundations == 4) {
    EXPECT_EQ(onFans, 52);
    EXPECT_EQ(aces, 0);
  } else {
    // Aces met in the deal lie on the first foundations, the rest waits in the stock.
    auto* intelligence = h.Game<IntelligenceClass>();
    // The Aces fill the foundations from the first without gaps: with three Aces met, foundations
    // 1 to 3 hold one card each and 4 to 8 hold none.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Count(Foundation(k)), k <= aces ? 1 : 0) << k;
    for (StackClass* fan : game->Tableau())
      for (CardClass* card : TableHarness::Cards(fan)) EXPECT_NE(card->mRank, 1);
    // Of 104 cards 54 lie on the fans, which leaves 50 less the Aces already on the foundations.
    EXPECT_EQ(Count(intelligence->Stock()), 50 - aces);
    EXPECT_EQ(intelligence->Stock()->GetNumCards(kFaceDown), 50 - aces);
    EXPECT_EQ(h.Window().mStockText, QString::number(50 - aces));
  }

  // Creation order fixes the stack IDs: foundations, fans, then the game's other piles.
  for (int k = 0; k < c.foundations; ++k) EXPECT_EQ(Foundation(k + 1)->mStackID, k);
  // With four foundations the fans are stacks 4 to 21, with eight they are stacks 8 to 25. Making
  // the piles in another order would break this.
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(Fan(n)->mStackID, c.foundations + n - 1);
  // The last term counts the other piles: 4 / 4 = 1 for the redeal button alone, 8 / 4 = 2 for the
  // stock and the redeal button. The totals are 23 for La Belle Lucie, 22 for Scotch Patience and
  // 28 for Intelligence.
  EXPECT_EQ(static_cast<int>(h.Table().mStacks.size()), c.foundations + 18 + (c.redeals ? c.foundations / 4 : 0));
  EXPECT_EQ(TableHarness::PlaceholderShown(Fan(1)), c.redeals ? 18 : 13);
  // The help text follows the pointer, so moving over a pile without a click is enough to show it.
  h.Move(h.PointOnPile(Fan(7)));
  EXPECT_EQ(h.Window().mStackText, c.fanHelp);
  h.Move(h.PointOnPile(Foundation(c.foundations)));
  EXPECT_EQ(h.Window().mStackText, c.foundationHelp);
  if (c.foundations == 8) {
    h.Move(h.PointOnPile(h.Game<IntelligenceClass>()->Stock()));
    EXPECT_EQ(h.Window().mStackText, QStringLiteral("Stock: Automatically fills empty tableau spaces with new fans."));
  }

  // No card has been moved yet, so this text is the deal itself, and the same number must deal it
  // again.
  const QString dealt = h.TableText();
  ASSERT_TRUE(h.NewGame(c.name, kDeal));
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_P(FanFirstGamesTest, LaysOutFourRowsOfFansUnderTheFoundations) {
  // Small cards, 40 x 54: a block 12.5 cards wide centred on 800 pixels starts at 150.
  const int columns[] = {150, 250, 350, 450, 550};
  const int rows[] = {64, 123, 183, 242};
  for (int n = 1; n <= 18; ++n) {
    const int k = n - 1;
    // The first three rows hold five fans each. Fans 16 to 18 have k from 15 to 17, so k - 14
    // picks columns 1 to 3 and the short last row stands in the middle, at 250, 350 and 450.
    EXPECT_EQ(Fan(n)->mPosX, k < 15 ? columns[k % 5] : columns[k - 14]) << n;
    EXPECT_EQ(Fan(n)->mPosY, rows[k / 5]) << n;
  }
  // Eight foundations start level with the first fan column and end at 470, just left of the stock
  // at 490. Four beside a redeal button run from 250 to 410, with the button at 450; without a
  // button they start at 310.
  const int firstFoundation = c.foundations == 8 ? 150 : c.redeals ? 250 : 310;
  for (int k = 0; k < c.foundations; ++k) {
    EXPECT_EQ(Foundation(k + 1)->mPosX, firstFoundation + 40 * k);
    EXPECT_EQ(Foundation(k + 1)->mPosY, 5);
  }
  if (c.foundations == 8) {
    EXPECT_EQ(h.Game<IntelligenceClass>()->Stock()->mPosX, 490);
    EXPECT_EQ(h.Game<IntelligenceClass>()->RedealButton()->mPosX, 530);
  } else if (c.redeals) {
    EXPECT_EQ(h.Game<LaBelleLucieClass>()->RedealButton()->mPosX, 450);
  }

  // Too narrow to centre: the margin stays at 5.
  TableHarness narrow(500, 500);
  ASSERT_TRUE(narrow.NewGame(c.name, kDeal));
  auto* g = narrow.Game<FanGame>();
  // The block is as wide as this table, 12.5 * 40 = 500 pixels. The step between fans is still
  // 100, which puts them at 5, 105, 205, 305 and 405.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g->Tableau()[static_cast<size_t>(k)]->mPosX, 5 + 100 * k);
}

// The lowest face-up card of fan2 (with the cards on it) dragged onto fan1 or
// foundation1, holding `onPile`.
struct DropCase {
  const char* game;
  bool onFoundation;
  // Bottom card first; an empty text is an empty pile.
  const char* onPile;
  // A text of several cards is dragged by its first card, so "8H 7H 6H" tests whether the 8H may
  // go with two cards on it.
  const char* moving;
  bool taken;
};
// Neighbouring rows mostly differ in one respect, so that a failure points at one rule. For La
// Belle Lucie, 6H goes on 7H, but not on 7D (suit), 5H does not go on 7H (a rank is skipped), and
// KH does not go on AH (no turning the corner).
const DropCase kDrops[] = {
    {"La Belle Lucie", false, "7H", "6H", true},
    {"La Belle Lucie", false, "7D", "6H", false},
    {"La Belle Lucie", false, "7H", "5H", false},
    {"La Belle Lucie", false, "", "KS", false},
    {"La Belle Lucie", false, "AH", "KH", false},
    {"La Belle Lucie", true, "", "AS", true},
    {"La Belle Lucie", true, "", "2S", false},
    {"La Belle Lucie", true, "AS", "2S", true},
    {"La Belle Lucie", true, "AS", "2H", false},
    {"Scotch Patience", false, "8D", "7H", true},
    {"Scotch Patience", false, "8D", "7S", true},
    {"Scotch Patience", false, "9C", "7H", false},
    {"Scotch Patience", false, "", "KS", true},
    {"Scotch Patience", false, "", "QS", false},
    {"Scotch Patience", false, "AC", "KD", false},
    {"Scotch Patience", true, "", "AH", true},
    {"Scotch Patience", true, "", "2H", false},
    {"Scotch Patience", true, "AD", "2H", false},
    {"Scotch Patience", true, "AD", "2C", true},
    {"Scotch Patience", true, "AD", "2S", true},
    {"Intelligence", false, "8H", "7H", true},
    {"Intelligence", false, "6H", "7H", true},
    {"Intelligence", false, "7H", "7H", false},
    {"Intelligence", false, "8D", "7H", false},
    {"Intelligence", false, "AS", "KS", false},
    {"Intelligence", false, "KS", "AS", false},
    {"Intelligence", false, "", "KS", false},
    {"Intelligence", true, "", "AH", true},
    {"Intelligence", true, "", "2H", false},
    {"Intelligence", true, "AS", "2S", true},
    {"Intelligence", true, "AS", "AS", false},
    {"Fan", false, "7H", "6H", true},
    {"Fan", false, "7D", "6H", false},
    {"Fan", false, "8H", "6H", false},
    {"Fan", false, "AH", "KH", false},
    {"Fan", false, "", "KS", true},
    {"Fan", false, "", "QS", false},
    {"Fan", true, "", "AS", true},
    {"Fan", true, "", "2S", false},
    {"Fan", true, "AS", "2S", true},
    {"Fan", true, "AS", "3S", false},
    {"Fan", true, "AS", "2C", false},
    {"Demon Fan", false, "8S", "7H", true},
    {"Demon Fan", false, "8C", "7D", true},
    {"Demon Fan", false, "8D", "7H", false},
    {"Demon Fan", false, "8S", "7C", false},
    {"Demon Fan", false, "9S", "7H", false},
    {"Demon Fan", false, "2C", "AH", true},
    {"Demon Fan", false, "AC", "KH", false},
    {"Demon Fan", false, "", "KS", false},
    {"Demon Fan", true, "", "AS", true},  // scored like an Ace sent up by double click
    {"Demon Fan", true, "", "2S", false},
    {"Demon Fan", true, "AS", "2S", true},
    {"Demon Fan", true, "AS", "2H", false},
    {"Cromwell", false, "7H", "6H", true},
    {"Cromwell", false, "7D", "6H", false},
    {"Cromwell", false, "9H", "8H 7H 6H", true},
    {"Cromwell", false, "9C", "8H 7H 6H", false},
    {"Cromwell", false, "AH", "KH", false},
    {"Cromwell", false, "", "KS", false},  // an empty fan has no area to drop on
    {"Cromwell", true, "", "AS", true},
    {"Cromwell", true, "", "2S", false},
    {"Cromwell", true, "AS", "2S", true},
    {"Cromwell", true, "AS", "2S AS", false},  // a run never goes up, whatever its foot
    {"Cromwell", true, "AS", "2H", false},
    {"House on the Hill", false, "7H", "6H", true},
    {"House on the Hill", false, "7D", "6H", false},
    {"House on the Hill", false, "AS", "KS", false},
    {"House on the Hill", false, "", "KS", false},
    {"House on the Hill", true, "", "AS", true},
    {"House on the Hill", true, "", "2S", false},
    {"House on the Hill", true, "AS", "2S", true},
    {"House on the Hill", true, "AS", "2H", false},
    {"Shamrocks", false, "8D", "7H", true},
    {"Shamrocks", false, "6D", "7H", true},
    {"Shamrocks", false, "9D 8D", "7H", true},
    {"Shamrocks", false, "7D", "7H", false},
    {"Shamrocks", false, "9C", "7H", false},
    {"Shamrocks", false, "5C", "7H", false},
    {"Shamrocks", false, "AC", "KH", false},
    {"Shamrocks", false, "KC", "AH", false},
    {"Shamrocks", false, "", "KS", false},
    {"Shamrocks", true, "", "AS", true},
    {"Shamrocks", true, "AS", "2S", true},
    {"Shamrocks", true, "AD", "2H", false},
    {"Super Flower Garden", false, "6D", "5C", true},
    {"Super Flower Garden", false, "6D", "5D", true},
    {"Super Flower Garden", false, "6D", "4C", false},
    {"Super Flower Garden", false, "6D", "6C", false},
    {"Super Flower Garden", false, "6D", "7C", false},
    {"Super Flower Garden", false, "AD", "KC", false},
    {"Super Flower Garden", false, "", "KS", false},
    {"Super Flower Garden", true, "", "AS", true},
    {"Super Flower Garden", true, "AD", "2D", true},
    {"Super Flower Garden", true, "AD", "2H", false},
    {"Trefoil", false, "6H", "5H", true},
    {"Trefoil", false, "6D", "5H", false},
    {"Trefoil", false, "7H", "5H", false},
    {"Trefoil", false, "", "KS", false},
    {"Trefoil", true, "AC", "2C", true},
    {"Trefoil", true, "AD", "2C", false},
    {"Trefoil", true, "AC 2C", "3C", true},
};

TEST(FanDropTest, EachGameTakesWhatItsRulesAllow) {
  for (const DropCase& d : kDrops) {
    SCOPED_TRACE(std::string(d.game) + (d.onFoundation ? " foundation " : " fan ") + d.onPile + " <- " + d.moving);
    // A new table for each row, because ExpectDrop compares the move count and the undo entries
    // with exact values, 1 or 0, and not with what they were before.
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(d.game), kDeal));
    auto* game = h.Game<FanGame>();
    StackClass* target = d.onFoundation ? game->Foundations()[0] : game->Tableau()[0];
    // The target and fan2 hold just the named cards; the rest of the pack lies on the last fan,
    // which therefore cannot take part in a drop.
    TableHarness::Arrange({{target, d.onPile}, {game->Tableau()[1], d.moving}}, game->Tableau().back());
    // Worked out from the catalogue's difficulty, so the rows need no points of their own.
    // FoundationCardsScoreTheGamesPoints checks the same scoring against written numbers.
    const int points = GameScoreClass::CardValue(game->mGameDetails->mDifficulty);
    arrange::ExpectDrop(h, game->Tableau()[1], target, d.taken, points, d.onFoundation);
  }
}

TEST_P(FanFamilyTest, FoundationCardsScoreTheGamesPoints) {
  TableHarness::Arrange({{game->Tableau()[1], "AS"}}, game->Tableau().back());
  // Taken after the position is laid out, so the score a game opens with drops out of the
  // difference.
  const int score = game->mScore->GetScore();
  h.DragCard(game->Tableau()[1]->mTopCard, game->Foundations()[0]);
  EXPECT_EQ(game->mScore->GetScore() - score, c.points);
  // The window shows the whole score, not the gain.
  EXPECT_EQ(h.Window().mScoreText, QString::number(score + c.points));
}

TEST_P(FanFamilyTest, OnlyTheTopCardOfAFanLifts) {
  // The covered 2S would fit on the AS, so if it stays, that is because it is covered and not
  // because the foundation refuses it.
  TableHarness::Arrange({{game->Tableau()[0], "2S 9D"}, {Foundation(1), "AS"}}, game->Tableau().back());
  const QString before = h.TableText();
  h.DragTo(h.PointOnCard(game->Tableau()[0]->mBottomCard), h.PointOnPile(Foundation(1)));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  // A foundation's cards never lift.
  h.DragTo(h.PointOnPile(Foundation(1)), h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(h.TableText(), before);
}

TEST_P(FanFamilyTest, ADropOverItsOwnFanGoesToTheNextPileThatTakesIt) {
  // GTEST_SKIP leaves the test here, so the long fan below is not laid out for such a game.
  if (!c.fansOverlap) GTEST_SKIP() << "a fan never reaches the next one";
  // fan1 is long enough to reach towards fan2; the card lands where it overlaps what is
  // left of its own fan a little more than the end of fan1.
  TableHarness::Arrange({{game->Tableau()[0], QStringLiteral("2C 3C 4C 5C 6C 7C 8C ") + c.top},
                         {game->Tableau()[1], QStringLiteral("2D ") + c.fits}},
                        game->Tableau().back());
  // Once this card is lifted, a single card, the 2D, is left of its own fan.
  CardClass* card = game->Tableau()[1]->mTopCard;
  const int fan1Right = game->Tableau()[0]->GetRectangle().mPosX + game->Tableau()[0]->GetRectangle().mWidth;
  // Splits the span from fan1's right edge to the right edge of the card left on fan2, then steps
  // one pixel to the right. If fan2 is at 250, a card is 40 wide and fan1 ends at 240, this gives
  // 250 - 25 + 1 = 226: the card then covers 240 - 226 = 14 pixels of fan1 and 266 - 250 = 16 of
  // its own fan.
  const int landing = game->Tableau()[1]->mPosX - (game->Tableau()[1]->mPosX + card->mWidth - fan1Right) / 2 + 1;
  // Unless fan1 reaches past the landing place the card would not touch it at all, and the drop
  // would test nothing.
  ASSERT_GT(fan1Right, landing);
  const QPoint from = h.PointOnCard(card);
  // Shifts the pointer by as much as the card has to travel, so the card's left edge comes to
  // `landing` wherever on the card it was gripped. The height does not change.
  h.DragTo(from, from + QPoint(landing - card->mPosX, 0));
  // Its own fan is overlapped more, yet the card must not simply fall back there.
  EXPECT_EQ(card->GetStack(), game->Tableau()[0]);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
}

TEST_P(FanFamilyTest, DoubleClickAndAutoPlaySendTopCardsUp) {
  // Three Aces on top of cards that cannot follow an Ace, so once the Aces are up nothing more can
  // be played.
  TableHarness::Arrange({{game->Tableau()[0], "5C AS"}, {game->Tableau()[1], "9D AH"}, {game->Tableau()[2], "4C AD"}},
                        game->Tableau().back());
  const int score = game->mScore->GetScore();

  // On a covered card: the fan's top card goes, to the first empty foundation.
  h.DoubleClick(h.PointOnCard(game->Tableau()[0]->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "AS");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  // Fatal, since the checks below compare against exactly this one entry.
  ASSERT_EQ(game->mUndo.size(), 1u);

  // Nothing to send: no undo entry of its own.
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
  h.DoubleClick(h.PointOnPile(Foundation(1)));
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);

  // The AS is already up at this point; the undo at the end must come back here and not to the
  // position first laid out.
  const QString beforeAutoPlay = h.TableText();
  h.Table().GameAutoPlay();
  // The fans are played in order: AH from fan2 takes the second foundation, then AD from fan3 the
  // third.
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "AH");
  EXPECT_EQ(TableHarness::PileText(Foundation(3)), "AD");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  EXPECT_EQ(game->mScore->GetScore() - score, 3 * c.points);
  // Two cards went up but one entry was added: moves go from 1 to 3, undo entries from 1 to 2.
  EXPECT_EQ(game->mUndo.size(), 2u);

  h.Table().GameAutoPlay();  // nothing left to play
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_TRUE(game->mTimer->IsRunning());

  // A single undo has to bring both Aces back.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeAutoPlay);
}

TEST_P(FanFamilyTest, ASavedGameComesBackAsItWasLeft) {
  // Both sessions share this folder, which is how the second finds the saved game. It is declared
  // before `again` and so outlives it.
  QTemporaryDir prefs;
  // The game must be left for a different one: Intelligence itself goes to Scotch Patience, and
  // the games with four foundations go to Intelligence.
  const QString other = c.foundations == 8 ? QStringLiteral("Scotch Patience") : QStringLiteral("Intelligence");
  // The play happens on PlayAndLeave's own table `t`, not on the fixture's `h`; `this` is captured
  // for the case's cards.
  const arrange::Saved saved = arrange::PlayAndLeave(prefs.path(), c.name, kDeal, other, [this](TableHarness& t) {
    auto* g = t.Game<FanGame>();
    // The redeal comes first, because Arrange afterwards fixes the position whatever the redeal
    // did to the cards.
    if (StackClass* redeal = g->RedealButton()) t.Click(t.PointOnPile(redeal));
    TableHarness::Arrange({{g->Tableau()[0], c.top}, {g->Tableau()[1], c.fits}}, g->Tableau().back());
    t.DragCard(g->Tableau()[1]->mTopCard, g->Tableau()[0]);
  });
  // The drag is one move and the redeal, where there is one, another.
  EXPECT_EQ(saved.moves, c.redeals ? 2 : 1);
  TableHarness again(800, 600, prefs.path());
  arrange::ExpectResumed(again, c.name, kDeal, saved);
  if (c.redeals) {
    // The button must still show the redeal made in the first session.
    EXPECT_EQ(TableHarness::PlaceholderShown(again.Game<FanGame>()->RedealButton()), 17);
  }
  // The undo entries have to survive the restart as well: this takes back the drag made in the
  // first session.
  again.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(again.Game<FanGame>()->Tableau()[1]), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Games, FanFamilyTest, ::testing::ValuesIn(kGames), CaseName);
INSTANTIATE_TEST_SUITE_P(MoreGames, FanFamilyTest, ::testing::ValuesIn(kMoreGames), CaseName);
// Tests belong to the fixture they name. The derived fixture inherits SetUp and the helpers but
// not its base's tests, so it needs an instantiation of its own and may reuse the prefix.
INSTANTIATE_TEST_SUITE_P(Games, FanFirstGamesTest, ::testing::ValuesIn(kGames), CaseName);

// Every foundation full but the last card, which lies alone on fan1.
struct WinCase {
  const char* game;
  std::vector<const char*> foundations;
  const char* last;
  // How the last card goes up. Drag names its target; with the other two the game has to find the
  // foundation itself.
  enum { Drag, DoubleClick, AutoPlay } how;
};

TEST(FanWinTest, TheLastCardUpWinsOnce) {
  // 51 cards, with the KS missing from the last foundation.
  const std::vector<const char*> onePack = {
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
      "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"};
  // Each suit twice, 103 cards, again with one KS missing at the very end.
  const std::vector<const char*> twoPacks = {
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC",
      "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD",
      "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH",
      "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"};
  // Scotch Patience has its own texts because its foundations alternate in color. Its last one
  // ends with the QD, so the black KS still fits there.
  const WinCase cases[] = {
      {"La Belle Lucie", onePack, "KS", WinCase::Drag},
      {"Scotch Patience",
       {"AD 2C 3H 4S 5D 6C 7H 8S 9D 10C JH QS KD", "AH 2S 3D 4C 5H 6S 7D 8C 9H 10S JD QC KH",
        "AC 2D 3S 4H 5C 6D 7S 8H 9C 10D JS QH KC", "AS 2H 3C 4D 5S 6H 7C 8D 9S 10H JC QD"},
       "KS", WinCase::DoubleClick},
      {"Intelligence", twoPacks, "KS", WinCase::AutoPlay},
      {"Fan", onePack, "KS", WinCase::Drag},
      {"Demon Fan", onePack, "KS", WinCase::DoubleClick},
      {"Cromwell", twoPacks, "KS", WinCase::AutoPlay},
      {"House on the Hill", twoPacks, "KS", WinCase::Drag},
      {"Shamrocks", onePack, "KS", WinCase::Drag},
      {"Super Flower Garden", onePack, "KS", WinCase::AutoPlay},
      {"Trefoil", onePack, "KS", WinCase::DoubleClick},
  };
  for (const WinCase& w : cases) {
    SCOPED_TRACE(w.game);
    const QString name = QString::fromUtf8(w.game);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(name, kDeal));
    auto* game = h.Game<FanGame>();
    std::vector<std::pair<StackClass*, QString>> piles;
    // The texts go by foundation number, so the unfinished one has to stay last in each list.
    for (size_t k = 0; k < w.foundations.size(); ++k) piles.push_back({game->Foundations()[k], w.foundations[k]});
    piles.push_back({game->Tableau()[0], w.last});
    // Every card of the pack is named, so no pile is needed for a rest.
    TableHarness::Arrange(piles, nullptr);
    StackClass* lastFoundation = game->Foundations().back();
    switch (w.how) {
      case WinCase::Drag: h.DragCard(game->Tableau()[0]->mTopCard, lastFoundation); break;
      case WinCase::DoubleClick: h.DoubleClick(h.PointOnPile(game->Tableau()[0])); break;
      case WinCase::AutoPlay: h.Table().GameAutoPlay(); break;
    }
    // Shows that the card arrived on the unfinished foundation before the win itself is looked at.
    EXPECT_EQ(Count(lastFoundation), 13);
    // Has to come last: it starts a new game to read the statistics, after which the piles fetched
    // above are no longer those in play.
    arrange::ExpectWonOnce(h, name, h.PointOnPile(lastFoundation));
  }
}

}  // namespace
