// The redeals of the fan games, and Intelligence's stock, through the table on fixed
// deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/fan/IntelligenceClass.h"
#include "games/fan/FanGame.h"
#include "tests/games/fan/ArrangeCards.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 777;

// A row gives only what differs from two redeals and no face-down cards, so most games name just
// their id and name. The id carries no spaces because it becomes part of the test's name.
struct RedealGame {
  const char* id;
  QString name;
  int redeals = 2;
  const char* times = "twice";
  int faceDownUnder = 0;  // cards under a fan's top card dealt face down
};
const RedealGame kGames[] = {{"LaBelleLucie", QStringLiteral("La Belle Lucie")},
                             {"Intelligence", QStringLiteral("Intelligence")},
                             {"DemonFan", QStringLiteral("Demon Fan"), 6, "six times", 2},
                             {"SuperFlowerGarden", QStringLiteral("Super Flower Garden")},
                             {"Trefoil", QStringLiteral("Trefoil")}};

class FanRedealTest : public ::testing::TestWithParam<RedealGame> {
 protected:
  void SetUp() override {
    h.Prefs().SetShowGameLoadedMessage(false);
    // A fatal failure here returns before Bind, and gtest then skips the test body, so the null
    // pointers are not used.
    ASSERT_TRUE(h.NewGame(GetParam().name, kDeal));
    Bind();
  }
  // Both pointers point into the current game's piles. Call this again after GameUndo or NewGame
  // and before touching either one; a redeal click leaves them valid.
  void Bind() {
    game = h.Game<FanGame>();
    redeal = game->RedealButton();
  }
  // Builds the status text expected over the redeal pile. The first arg fills %1 and the second
  // %2, so Demon Fan after one redeal reads "5 of 6 redeals left."
  QString RedealHelp(int left) const {
    return QStringLiteral("Redeal: Click to shuffle and redeal the fans. %1 of %2 redeals left.")
        .arg(left)
        .arg(GetParam().redeals);
  }
  // Leaves out foundations and stock, so the count drops when a redeal moves Aces up.
  int CardsOnFans() const {
    int n = 0;
    for (StackClass* fan : game->Tableau()) n += Count(fan);
    return n;
  }

  TableHarness h{800, 500};
  FanGame* game = nullptr;
  StackClass* redeal = nullptr;
};

TEST_P(FanRedealTest, ARedealShufflesTheFansAndCanBeUndoneAndRepeated) {
  const QString dealt = h.TableText();
  const int score = game->mScore->GetScore();
  const int onFans = CardsOnFans();
  const int redeals = GetParam().redeals;
  h.Move(h.PointOnPile(redeal));
  EXPECT_EQ(h.Window().mStackText, RedealHelp(redeals));

  h.Click(h.PointOnPile(redeal));
  EXPECT_EQ(h.Window().mStackText, RedealHelp(redeals - 1));
  // mExtraData counts the redeals used: up by one with each redeal, and back down when one is
  // undone.
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_NE(h.TableText(), dealt);
  for (StackClass* fan : game->Tableau()) {
    // The inner max keeps an empty fan at 0 instead of -1. With two face down, a fan of three
    // gives min(2, 2) = 2 and a fan of one gives min(2, 0) = 0.
    EXPECT_EQ(fan->GetNumCards(kFaceDown), std::min(GetParam().faceDownUnder, std::max(0, Count(fan) - 1)));
    if (fan->mTopCard) {
      EXPECT_EQ(fan->mTopCard->mFace, kFaceUp);
    }
  }
  EXPECT_TRUE(redeal->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(redeal), 17);
  const QString redealt = h.TableText();

  h.Table().GameUndo();
  Bind();  // the undo made the piles afresh
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mExtraData, 0);
  // The same redeal from the restored position must give the same cards, so undoing cannot be used
  // to draw a different shuffle.
  h.Click(h.PointOnPile(redeal));
  EXPECT_EQ(h.TableText(), redealt);
  EXPECT_LE(CardsOnFans(), onFans);  // Intelligence lays Aces met on the foundations
}

TEST_P(FanRedealTest, AfterTheLastRedealOnlyItsCornerAnswersWithAMessage) {
  const int redeals = GetParam().redeals;
  // The point is taken once, while the button still shows its picture, and used again below after
  // the picture has gone.
  const QPoint area = h.PointOnPile(redeal);
  for (int k = 0; k < redeals; ++k) h.Click(area);  // quick presses are redeals each
  EXPECT_EQ(game->mExtraData, redeals);
  EXPECT_EQ(TableHarness::PlaceholderShown(redeal), 18);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  const QString position = h.TableText();
  const int moves = game->mMoves->GetMoves();

  // The point that redealt a moment ago is now silent; only the pile's own position, mPosX and
  // mPosY, still brings the message.
  h.Click(area);
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(QPoint(redeal->mPosX, redeal->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("The fans can only be redealt %1.").arg(GetParam().times)});
  EXPECT_TRUE(h.Dialogs().back().explanation.isEmpty());
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  // The refused click adds no undo step, so there is exactly one for each redeal.
  EXPECT_EQ(game->mUndo.size(), static_cast<size_t>(redeals));

  // A saved game keeps the used-up button; undoing the last redeal brings it back.
  h.Table().SaveGame();
  h.Game()->mStarted = false;  // dealt again without counting a loss, which would end the copy
  // Deal 5 differs from kDeal, so the position can match only if the saved game came back and not
  // a fresh deal.
  ASSERT_TRUE(h.NewGame(GetParam().name, 5));
  Bind();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(TableHarness::PlaceholderShown(redeal), 18);
  // The undo steps are saved with the game: one taken back after loading returns one redeal.
  h.Table().GameUndo();
  Bind();
  EXPECT_EQ(TableHarness::PlaceholderShown(redeal), 17);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
}

// The rules texts say it: a double click on the redeal pile is two clicks, two redeals.
TEST_P(FanRedealTest, ADoubleClickOnTheRedealPileSpendsTwoRedeals) {
  h.DoubleClick(h.PointOnPile(redeal));
  // The second click must still find a redeal left. Games with two end at 0 without a message,
  // Demon Fan at 4.
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(game->GetNumRedealsLeft(), GetParam().redeals - 2);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_TRUE(h.Dialogs().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, FanRedealTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.id); });

// 12 cards on the foundations leave 40 for the fans: three to each of the first thirteen
// fans, the one card left to the fourteenth; the cards under a fan's top card as the
// first deal has them, its top card (the fourteenth's one card too) face up.
TEST(FanRedealShapeTest, DealsThreeToAFanUntilTheCardsRunOut) {
  struct ShapeCase {
    const char* game;
    std::vector<QString> foundations;
    int faceDownUnder;
  };
  // Trefoil reaches the same 12 cards as 9 spades and three single Aces, as its Aces start on the
  // foundations.
  const ShapeCase cases[] = {
      {"La Belle Lucie", {arrange::UpFromAce('S', 12)}, 0},
      {"Super Flower Garden", {arrange::UpFromAce('S', 12)}, 0},
      {"Demon Fan", {arrange::UpFromAce('S', 12)}, 2},
      {"Trefoil", {arrange::UpFromAce('S', 9), "AH", "AC", "AD"}, 0},
  };
  for (const ShapeCase& s : cases) {
    SCOPED_TRACE(s.game);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(s.game), kDeal));
    auto* game = h.Game<FanGame>();
    std::vector<std::pair<StackClass*, QString>> piles;
    for (size_t k = 0; k < s.foundations.size(); ++k) piles.push_back({game->Foundations()[k], s.foundations[k]});
    // The other 40 cards are heaped on the fifth fan, so the even spread checked below can only
    // come from the redeal.
    TableHarness::Arrange(piles, game->Tableau()[4]);
    h.Click(h.PointOnPile(game->RedealButton()));
    for (int n = 1; n <= static_cast<int>(game->Tableau().size()); ++n) {
      StackClass* fan = game->Tableau()[static_cast<size_t>(n - 1)];
      // The loop runs over all the fans, so those after the fourteenth must be left empty.
      EXPECT_EQ(Count(fan), n <= 13 ? 3 : n == 14 ? 1 : 0) << n;
      EXPECT_EQ(fan->GetNumCards(kFaceDown), Count(fan) == 3 ? s.faceDownUnder : 0) << n;
    }
    EXPECT_EQ(Count(game->Foundations()[0]), s.foundations.size() == 1 ? 12 : 9);
    EXPECT_TRUE(game->RedealButton()->IsEmpty());
  }
}

class IntelligenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(QStringLiteral("Intelligence"), kDeal));
    game = h.Game<IntelligenceClass>();
  }
  // While the stock has cards no fan stays empty: three stock cards on every fan but fan1.
  void FillOtherFans() {
    // Needs enough stock, as the top card is used without a null check. With one card on fan2 and
    // the others empty it takes 2 + 16 * 3 = 50. AddCard also takes the card off the stock, so
    // mTopCard is a new card each time round.
    for (StackClass* fan : game->Tableau())
      for (int k = 0; k < 3 && fan != game->Tableau()[0] && fan->GetNumCards(kAllFaces) < 3; ++k) {
        CardClass* card = game->Stock()->mTopCard;
        fan->AddCard(card);
        card->mFace = kFaceUp;
      }
  }
  TableHarness h{800, 500};
  IntelligenceClass* game = nullptr;
};

TEST_F(IntelligenceTest, AnEmptiedFanIsRefilledFromTheStockInTheSameMove) {
  TableHarness::Arrange(
      {{game->Foundations()[0], "AH 2H 3H 4H"}, {game->Tableau()[0], "5H"}, {game->Tableau()[1], "9C"}},
      game->Stock());
  FillOtherFans();
  // Read before the move, since the refill takes these cards away. PileText runs from bottom to
  // top, so the stock's top card is the last entry.
  QStringList stock = TableHarness::PileText(game->Stock()).split(' ');
  const int inStock = Count(game->Stock());
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[0]);
  // The stock's top card comes first and lies lowest.
  QStringList wanted;
  // Brackets mark a face-down card and are removed because the refill lies face up. A stock ending
  // in [2C] [9D] [KS] gives the fan "KS 9D 2C".
  for (int k = 1; k <= 3; ++k) wanted << stock[stock.size() - k].remove('[').remove(']');
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), wanted.join(' '));
  EXPECT_EQ(Count(game->Stock()), inStock - 3);
  EXPECT_EQ(h.Window().mStockText, QString::number(inStock - 3));
  // The drag and its refill count as one move, so the single undo below puts back both the 5H and
  // the three stock cards.
  EXPECT_EQ(game->mMoves->GetMoves(), 1);

  h.Table().GameUndo();
  game = h.Game<IntelligenceClass>();
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), "5H");
  EXPECT_EQ(Count(game->Stock()), inStock);
  EXPECT_EQ(h.Window().mStockText, QString::number(inStock));
}

TEST_F(IntelligenceTest, AShortStockFillsWhatItCan) {
  TableHarness::Arrange(
      {{game->Foundations()[0], "AH 2H 3H 4H"}, {game->Tableau()[0], "5H"}, {game->Stock(), "[3C] [AC]"}},
      game->Tableau()[17]);
  // Each other fan gets a card from the heap on the last one. An empty fan would also draw on the
  // two stock cards meant for fan1.
  for (StackClass* fan : game->Tableau())
    if (fan != game->Tableau()[0] && fan != game->Tableau()[17]) {
      fan->AddCard(game->Tableau()[17]->mTopCard);
      fan->mTopCard->mFace = kFaceUp;
    }
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]), "AC 3C");  // an Ace from the stock stays on the fan
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Count(game->Foundations()[0]), 5);
}

TEST_F(IntelligenceTest, ARedealSendsAcesToTheFoundationsUnscored) {
  TableHarness::Arrange({{game->Tableau()[0], "AS 7D AS"}, {game->Tableau()[1], "AD"}}, game->Stock());
  const int score = game->mScore->GetScore();
  h.Click(h.PointOnPile(game->RedealButton()));
  // How many Aces the redeal meets depends on the shuffle, so they are counted and the stock is
  // worked out from that.
  int aces = 0;
  for (StackClass* f : game->Foundations()) {
    if (f->IsEmpty()) continue;
    ++aces;
    // Only the Ace goes up; a Two that would fit on it stays in play.
    EXPECT_EQ(Count(f), 1);
  }
  EXPECT_GT(aces, 0);
  EXPECT_EQ(game->mScore->GetScore(), score);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  for (StackClass* fan : game->Tableau()) {
    // An Ace sent up does not leave its fan short: another card takes its place, so every fan
    // still ends with three.
    EXPECT_EQ(Count(fan), 3);
    for (CardClass* card : TableHarness::Cards(fan)) EXPECT_NE(card->mRank, 1);
  }
  // Two packs are 104 cards and 18 fans of three hold 54. With 4 Aces up, 46 stay in the stock.
  EXPECT_EQ(Count(game->Stock()), 104 - aces - 54);
  EXPECT_EQ(h.Window().mStockText, QString::number(104 - aces - 54));
}

}  // namespace
