// Red and Black: the Aces dealt home, foundations and columns in alternating colour, the
// columns refilled at once, and the one redeal, played through the table.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "games/fortythieves/RedAndBlackClass.h"
#include "tests/games/fortythieves/OneCardDrops.h"

using namespace ftt;

namespace {

const QString kRedAndBlack = QStringLiteral("Red and Black");

// Deal 1: the columns 10C 5S 5C 10C 7D 5S 4S 8D; the stock's top card KH.
class RedAndBlackTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(1); }
  void Deal(int number) {
    ASSERT_TRUE(h.NewGame(kRedAndBlack, number));
    game = h.Game<RedAndBlackClass>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* Column(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  void ClickStock() { h.Click(StockPoint()); }
  // The stock shows no picture once its redeal is used: only its corner is on it then.
  QPoint StockPoint() const {
    const StackClass* stock = game->Stock();
    return stock->IsEmpty() ? QPoint(stock->mPosX, stock->mPosY) : h.PointOnPile(stock);
  }
  QString StatusOverStock() {
    h.Move(h.PointOnPile(Column(8)));
    h.Move(StockPoint());
    return h.Window().mStackText;
  }
  // Every column holds a card no foundation takes and the first foundation has 4D on
  // top, but where `piles` say otherwise; the rest goes onto the stock.
  void ArrangeQuiet(const std::vector<std::pair<StackClass*, QString>>& piles) {
    std::vector<std::pair<StackClass*, QString>> all = {
        {Column(1), "KH"}, {Column(2), "KD"}, {Column(3), "KC"}, {Column(4), "KC"}, {Column(5), "KS"},
        {Column(6), "QH"}, {Column(7), "QD"}, {Column(8), "QC"}, {Foundation(1), "AS 2H 3C 4D"},
        {Foundation(2), "AH"}, {Foundation(3), "AC"}, {Foundation(4), "AD"}, {Foundation(5), "AS"},
        {Foundation(6), "AH"}, {Foundation(7), "AC"}, {Foundation(8), "AD"}};
    for (auto& [pile, cards] : all)
      for (const auto& [other, given] : piles)
        if (other == pile) cards = given;
    for (const auto& given : piles)
      if (std::none_of(all.begin(), all.end(), [&](const auto& p) { return p.first == given.first; }))
        all.push_back(given);
    Arrange(*game, all);
  }
  // The stock's cards onto the last foundation, out of the way.
  void EmptyStock() {
    while (CardClass* card = game->Stock()->mTopCard) {
      game->Stock()->RemoveCard(card);
      card->mFace = kFaceUp;
      Foundation(8)->AddCard(card);
    }
    gTable->Draw(true);
  }

  TableHarness h;
  RedAndBlackClass* game = nullptr;
};

TEST_F(RedAndBlackTest, DealsTheAcesHomeAndOneCardToEachColumn) {
  const char* aces[] = {"AS", "AH", "AC", "AD", "AS", "AH", "AC", "AD"};
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Foundation(k)->mStackID, k - 1);
    EXPECT_EQ(Text(Foundation(k)), aces[k - 1]);
    EXPECT_EQ(Foundation(k)->mHelpText, "Foundation: Builds upward in alternating color.");
    EXPECT_EQ(Foundation(k)->mFullNumCards, 13);
    EXPECT_EQ(TableHarness::PlaceholderShown(Foundation(k)), 1);
    EXPECT_EQ(Column(k)->mStackID, 7 + k);
    EXPECT_EQ(Column(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(Count(Column(k)), 1);
    EXPECT_EQ(Column(k)->mHelpText, "Tableau: Builds downward in alternating color.");
    EXPECT_DOUBLE_EQ(Column(k)->mFaceUpDisplaceY, 0.26);
    EXPECT_TRUE(Column(k)->mAutoFlip);
    EXPECT_EQ(TableHarness::PlaceholderShown(Column(k)), 18);
  }
  EXPECT_EQ(game->Stock()->mStackID, 16);
  EXPECT_EQ(game->Waste()->mStackID, 17);
  EXPECT_EQ(h.Table().mStacks.size(), 18u);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 88);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(game->Waste()->mHelpText, "Waste: Holds cards dealt from stock.");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "88");
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(StatusOverStock(), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  EXPECT_EQ(Score(h), -104);

  // The Aces leave the deck first, the copy nearer its top to the left; then the columns
  // and the stock are dealt from the top as the deck lies.
  DeckClass deck(2, 1);
  deck.Shuffle(1);
  QStringList draws;
  while (CardClass* card = deck.DrawCard()) {
    card->mFace = kFaceUp;
    draws << TableHarness::CardName(card);
  }
  for (const char* ace : aces) draws.removeAt(draws.indexOf(QString::fromLatin1(ace)));
  QStringList dealt;
  for (int k = 1; k <= 8; ++k) dealt << Text(Column(k));
  for (CardClass* card : TableHarness::Cards(game->Stock())) {
    card->mFace = kFaceUp;
    dealt << TableHarness::CardName(card);
  }
  EXPECT_EQ(dealt, draws);
}

TEST_F(RedAndBlackTest, LaysTwoRowsOfEightWithTheStockAndWastePileBeside) {
  const struct {
    int width, size;
    int left, tableauY, stockX;
  } cases[] = {{700, 2, 84, 88, 560},   // (700 - 532) / 2 = 84; 5 + 1.1 x 76 = 88.6
               {700, 1, 160, 64, 500},  // (700 - 380) / 2 = 160
               {701, 3, 13, 110, 616},  // 13.25; 8.5 x 71 = 603.5
               {500, 2, 5, 88, 481}};   // too narrow: 5 in, the stock past the edge
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    const int cw = h.Table().GetCardWidth();
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(QPoint(Foundation(k)->mPosX, Foundation(k)->mPosY), QPoint(c.left + (k - 1) * cw, 5));
      EXPECT_EQ(QPoint(Column(k)->mPosX, Column(k)->mPosY), QPoint(c.left + (k - 1) * cw, c.tableauY));
    }
    EXPECT_EQ(QPoint(game->Stock()->mPosX, game->Stock()->mPosY), QPoint(c.stockX, 5));
    EXPECT_EQ(QPoint(game->Waste()->mPosX, game->Waste()->mPosY), QPoint(c.stockX, c.tableauY));
  }
}

// Columns build down and foundations up, each in the other colour whatever the suit.
TEST_F(RedAndBlackTest, ColumnsAndFoundationsTakeTheOtherColour) {
  ExpectOneCardDrops(h, kRedAndBlack, 3,
                        {{"6H", false, "7S", false, true},  {"6D", false, "7C", false, true},
                         {"6S", true, "7H", false, true},   {"6C", false, "7D", false, true},
                         {"6H", false, "7D", false, false}, {"6S", false, "7C", false, false},
                         {"5H", false, "7S", false, false}, {"8H", false, "7S", false, false},
                         {"KH", false, "", false, false},  // an empty column takes no card
                         {"2D", false, "AS", true, true},   {"2H", true, "AS", true, true},
                         {"2S", false, "AH", true, true},   {"2C", false, "AD", true, true},
                         {"2C", false, "AS", true, false},  {"3D", false, "AS", true, false},
                         {"AH", false, "AS 2H 3S 4H 5S 6H 7S 8H 9S 10H JS QH KS", true, false}});
  // A card dropped back on its own column goes back: no move.
  Deal(1);
  h.DragTo(h.PointOnPile(Column(2)), h.PointOnPile(Column(2)) + QPoint(3, 8));
  EXPECT_EQ(Count(Column(2)), 1);
  EXPECT_EQ(UndoEntries(h), 0u);
}

// The column a card leaves takes the waste pile's top card at once, or the stock's when
// the waste pile is empty, face up, in the same undo step; with both empty it stays
// empty and takes no card from the player.
TEST_F(RedAndBlackTest, AColumnThatEmptiesFillsAtOnce) {
  enum class By { Drop, DoubleClick, AutoPlay };
  for (By by : {By::Drop, By::DoubleClick, By::AutoPlay}) {
    for (const char* waste : {"9H 7D", ""}) {
      SCOPED_TRACE(std::string(waste) + ", by " + std::to_string(static_cast<int>(by)));
      Deal(1);
      ArrangeQuiet({{Column(3), "5S"}, {game->Waste(), QString::fromLatin1(waste)}});
      const QString position = h.TableText();
      CardClass* next = *waste ? game->Waste()->mTopCard : game->Stock()->mTopCard;
      const int stock = Count(game->Stock());
      switch (by) {
        case By::Drop: h.DragCard(Column(3)->mTopCard, Foundation(1)); break;
        case By::DoubleClick: h.DoubleClick(h.PointOnPile(Column(3))); break;
        case By::AutoPlay: h.Table().GameAutoPlay(); break;
      }
      EXPECT_EQ(TableHarness::CardName(Foundation(1)->mTopCard), "5S");
      EXPECT_EQ(Column(3)->mTopCard, next);
      EXPECT_EQ(Count(Column(3)), 1);
      EXPECT_EQ(next->mFace, kFaceUp);
      EXPECT_EQ(Count(game->Stock()), *waste ? stock : stock - 1);
      EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    }
  }
  Deal(1);
  ArrangeQuiet({{Column(3), "5S"}});
  EmptyStock();
  h.DoubleClick(h.PointOnPile(Column(3)));
  EXPECT_TRUE(Column(3)->IsEmpty());
  h.DragCard(Column(6)->mTopCard, Column(3));
  EXPECT_TRUE(Column(3)->IsEmpty());
  EXPECT_EQ(Moves(h), 1);
}

TEST_F(RedAndBlackTest, TheStockDealsOneCardAndTurnsOverOnce) {
  const QString dealt = h.TableText();
  ClickStock();
  EXPECT_EQ(TableHarness::CardName(game->Waste()->mTopCard), "KH");
  EXPECT_EQ(h.Window().mStockText, "87");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);

  for (int i = 0; i < 88; ++i) ClickStock();
  ASSERT_TRUE(game->Stock()->IsEmpty());
  const QString dealtOut = h.TableText();
  ClickStock();  // the redeal: the first card dealt is on top again
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 88);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(Moves(h), 88);
  EXPECT_EQ(UndoEntries(h), 89u);
  EXPECT_EQ(h.Window().mStockText, "88");
  EXPECT_EQ(StatusOverStock(), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);

  ClickStock();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  for (int i = 0; i < 88; ++i) ClickStock();
  const QString again = h.TableText();
  const size_t entries = UndoEntries(h);
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("The stock can only be redealt once.")});
  EXPECT_EQ(h.TableText(), again);
  EXPECT_EQ(UndoEntries(h), entries);

  // With the waste pile empty as well there is nothing to say.
  Deal(1);
  ArrangeQuiet({{Column(3), "5S"}});
  EmptyStock();
  const size_t dialogs = h.Dialogs().size();
  ClickStock();
  EXPECT_EQ(h.Dialogs().size(), dialogs);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(h.Window().mStockText, "0");
}

// With two foundations open to a card the lower-numbered one gets it; automatic play
// restarts at the first column after every card and is one undo step.
TEST_F(RedAndBlackTest, DoubleClicksAndAutomaticPlay) {
  ArrangeQuiet({{Foundation(2), "AH 2S 3H 4C"}, {Foundation(4), "AD 2C 3D 4S"}, {Column(3), "5H"}});
  h.DoubleClick(h.PointOnPile(Column(3)));
  EXPECT_EQ(TableHarness::CardName(Foundation(2)->mTopCard), "5H");
  EXPECT_EQ(Score(h), -104 + 3);
  // Nothing to play, or the stock or a foundation under the pointer: no undo step.
  const size_t entries = UndoEntries(h);
  for (StackClass* pile : {Column(1), Foundation(1)}) h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(UndoEntries(h), entries);

  Deal(1);
  ArrangeQuiet({{Column(3), "9C 4H"}, {game->Waste(), "10D 3S 2H"}, {Foundation(1), "AS"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Foundation(1)), "AS 2H 3S 4H");
  EXPECT_EQ(Text(game->Waste()), "10D");
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(h), 1u);
}

TEST_F(RedAndBlackTest, ASavedGameKeepsItsRedeal) {
  QTemporaryDir prefs;
  QString position;
  {
    TableHarness first(700, 500, prefs.path());
    ASSERT_TRUE(first.NewGame(kRedAndBlack, 1234));
    auto* played = first.Game<RedAndBlackClass>();
    for (int i = 0; i < 89; ++i) {
      const StackClass* stock = played->Stock();
      first.Click(stock->IsEmpty() ? QPoint(stock->mPosX, stock->mPosY) : first.PointOnPile(stock));
    }
    ASSERT_EQ(played->mExtraData, 1);
    first.Click(first.PointOnPile(played->Stock()));
    position = first.TableText();
    first.Table().SaveGame();
  }
  TableHarness again(700, 500, prefs.path());
  again.Prefs().SetShowGameLoadedMessage(false);
  ASSERT_TRUE(again.NewGame(kRedAndBlack, 5));
  auto* restored = again.Game<RedAndBlackClass>();
  EXPECT_EQ(again.TableText(), position);
  EXPECT_EQ(restored->mExtraData, 1);
  EXPECT_EQ(restored->GetNumRedealsLeft(), 0);
  EXPECT_EQ(again.Window().mStockText, "87");
  EXPECT_EQ(Moves(again), 89);
  for (int i = 0; i < 88; ++i) again.Click(again.PointOnPile(restored->Stock()));
  EXPECT_EQ(TableHarness::PlaceholderShown(restored->Stock()), 18);
}

// The last Kings go up by a drag, a double click and automatic play; the win counts once.
TEST_F(RedAndBlackTest, TheLastCardHomeWinsOnce) {
  // Each foundation from its Ace to its Queen, the colours taking turns: spades and
  // hearts on foundations 1, 2, 5 and 6, clubs and diamonds on the others.
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 1; k <= 8; ++k) {
    const bool majors = (k - 1) % 4 < 2;
    const char* suits = majors ? ((k - 1) % 2 ? "HS" : "SH") : ((k - 1) % 2 ? "DC" : "CD");
    QStringList cards;
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    for (int r = 0; r < 12; ++r) cards << QString::fromLatin1(ranks[r]) + QLatin1Char(suits[r % 2]);
    piles.emplace_back(Foundation(k), cards.join(' '));
  }
  piles.insert(piles.end(), {{Column(1), "KS"}, {Column(2), "KH"}, {Column(3), "KC"}, {Column(4), "KD"},
                             {Column(5), "KS"}, {Column(6), "KH"}, {Column(7), "KC"}, {Column(8), "KD"}});
  Arrange(*game, piles);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(Column(1)->mTopCard, Foundation(1));
  EXPECT_TRUE(Column(1)->IsEmpty());
  h.DoubleClick(h.PointOnPile(Column(2)));
  EXPECT_EQ(Count(Foundation(2)), 13);
  EXPECT_FALSE(game->mWon);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Red and Black!")});
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(Score(h), -104 + 8 * 3);
}

}  // namespace
