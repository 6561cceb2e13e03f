// Russian Revolver's stock: six redeals of the columns, through the table.
#include <gtest/gtest.h>

#include "games/yukon/RussianRevolverClass.h"
#include "tests/games/fan/ArrangeCards.h"

using arrange::Count;

namespace {

// Clicks on the redeal pile, then compares what the table shows (cards, help text, placeholder
// picture) with what the game records (mExtraData, moves, score, undo steps). SetUp begins the
// fixed deal 2024 before each test. mExtraData counts the redeals used, so it and the number in
// the help text add up to 6. Tests that begin another game fetch the game pointer again before
// using it, and positions that need particular cards are laid out with Arrange.
QString RedealHelp(int left) {
  return QStringLiteral("Redeal: Click to shuffle and redeal the tableau columns. %1 of 6 redeals left.").arg(left);
}

class RussianRevolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Prefs().SetShowGameLoadedMessage(false);
    ASSERT_TRUE(h.NewGame(QStringLiteral("Russian Revolver"), 2024));
    game = h.Game<RussianRevolverClass>();
  }
  // Cards per column, face down / face up: "0/2 1/1 ...".
  QString Shape() const {
    QStringList parts;
    for (StackClass* column : game->Tableau())
      parts << QStringLiteral("%1/%2").arg(column->GetNumCards(kFaceDown)).arg(column->GetNumCards(kFaceUp));
    return parts.join(' ');
  }
  void PressStock() { h.Click(h.PointOnPile(game->RedealButton())); }

  TableHarness h{800, 600};
  RussianRevolverClass* game = nullptr;
};

TEST_F(RussianRevolverTest, ARedealGathersShufflesAndDealsTheColumnsInTurn) {
  const QString dealt = h.TableText();
  const int score = game->mScore->GetScore();
  h.Move(h.PointOnPile(game->RedealButton()));
  EXPECT_EQ(h.Window().mStackText, RedealHelp(6));
  PressStock();
  EXPECT_EQ(Shape(), "0/2 3/7 3/7 3/7 3/7 3/7");
  // The first deal has this same shape, 2 + 5 x 10 = 52 cards, so the counts alone can't show that
  // a redeal took place; the card text has to differ as well.
  EXPECT_NE(h.TableText(), dealt);
  EXPECT_TRUE(game->RedealButton()->IsEmpty());
  // The mouse has not moved since the press, so the help text must follow the redeal by itself.
  EXPECT_EQ(h.Window().mStackText, RedealHelp(5));
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), score);
  ASSERT_EQ(game->mUndo.size(), 1u);
  const QString redealt = h.TableText();

  // A double click on the stock is only its two presses: the handling itself adds nothing.
  h.RightClick(h.PointOnPile(game->RedealButton()));
  EXPECT_EQ(game->mUndo.size(), 1u);

  // Undo gives the redeal back too, and the next press brings the very same cards, so undoing is
  // no way to get a different shuffle.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mExtraData, 0);
  PressStock();
  EXPECT_EQ(h.TableText(), redealt);
}

TEST_F(RussianRevolverTest, FewCardsLeftGoToTheFirstColumnThenToTheOthersInTurn) {
  struct Case {
    int onFoundations;  // the rest lie on the columns
    const char* shape;
  };
  // With 40 cards up, 12 are left: two face up in column 1, then two rounds over the other five,
  // the lower card face down. With 49 up, the third card starts column 2; with 51 up, the single
  // card goes to column 1.
  const Case cases[] = {
      {40, "0/2 1/1 1/1 1/1 1/1 1/1"},
      {49, "0/2 0/1 0/0 0/0 0/0 0/0"},
      {51, "0/1 0/0 0/0 0/0 0/0 0/0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.onFoundations);
    ASSERT_TRUE(h.NewGame(QStringLiteral("Russian Revolver"), 2024));
    game = h.Game<RussianRevolverClass>();
    std::vector<std::pair<StackClass*, QString>> piles;
    const char suits[] = "CDHS";
    for (int f = 0; f < 4; ++f) {
      // Suits fill one after another: 49 cards make piles of 13, 13, 13 and 10, while 40 leave
      // only an Ace for the fourth.
      const int cards = std::min(13, k.onFoundations - 13 * f);
      if (cards > 0)
        piles.push_back({game->Foundations()[static_cast<size_t>(f)], arrange::UpFromAce(suits[f], cards)});
    }
    // The cards not placed above all go to column 3, so the redeal has to spread a single pile
    // over the columns.
    TableHarness::Arrange(piles, game->Tableau()[2]);
    PressStock();
    EXPECT_EQ(Shape(), k.shape);
    int onFoundations = 0;
    for (StackClass* f : game->Foundations()) onFoundations += Count(f);
    EXPECT_EQ(onFoundations, k.onFoundations);
  }
}

TEST_F(RussianRevolverTest, TheSixthRedealIsTheLast) {
  const QPoint area = h.PointOnPile(game->RedealButton());
  for (int k = 0; k < 6; ++k) h.Click(area);
  EXPECT_EQ(game->mExtraData, 6);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->RedealButton()), 18);
  const QString position = h.TableText();

  h.Click(area);  // the picture is gone, and with it the place to press
  EXPECT_TRUE(h.Dialogs().empty());
  // The pile's own corner still takes a press. It is refused with the reason, and cards, moves and
  // undo steps stay as they were.
  h.Click(QPoint(game->RedealButton()->mPosX, game->RedealButton()->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{"The tableaus can only be redealt 6 times."});
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mMoves->GetMoves(), 6);
  EXPECT_EQ(game->mUndo.size(), 6u);

  h.Table().SaveGame();
  game->mStarted = false;  // dealt again without counting a loss, which would end the copy
  // The saved game comes back here in place of deal 5. Its undo steps come with it: one undo
  // leaves five redeals used, so the picture returns to 17 and one redeal is left.
  ASSERT_TRUE(h.NewGame(QStringLiteral("Russian Revolver"), 5));
  game = h.Game<RussianRevolverClass>();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->RedealButton()), 18);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->RedealButton()), 17);
  h.Move(h.PointOnPile(game->RedealButton()));
  EXPECT_EQ(h.Window().mStackText, RedealHelp(1));
}

// The rules text says it: a double click on the redeal pile is two clicks, two redeals.
TEST_F(RussianRevolverTest, ADoubleClickOnTheRedealPileSpendsTwoRedeals) {
  h.DoubleClick(h.PointOnPile(game->RedealButton()));
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  h.Move(h.PointOnPile(game->RedealButton()));
  EXPECT_EQ(h.Window().mStackText, RedealHelp(4));
}

TEST_F(RussianRevolverTest, CardsDroppedOnTheStockAloneGoBack) {
  // Brackets lay a card face down. If the 8C left for good, the column's text would change, so
  // equal text covers both cards.
  TableHarness::Arrange({{game->Tableau()[5], "[4D] 8C"}}, game->Tableau()[0]);
  const QString before = h.TableText();
  h.DragCard(game->Tableau()[5]->mTopCard, game->RedealButton());
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
}

}  // namespace
