// What every game of the family does alike, each game by its own numbers: the piles and
// the deal, the layout, the stock, cards sent home, a saved game and the win. Each game's
// file instantiates these with its case.
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>

#include "cards/DeckClass.h"
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

// The piles as the deck deals them, rebuilt from a deck shuffled the same way: the named
// Aces first, then the columns (column by column, or a card to each in turn), Aces met
// there sent home, one card to each reserve, the rest to the stock.
QStringList ExpectedDeal(const GameCase& c, int dealNumber) {
  DeckClass deck(c.decks, 1);
  deck.Shuffle(dealNumber);
  const int columns = c.columns + c.rightColumns;
  const int dealt = static_cast<int>(std::strlen(c.faces));
  std::vector<QStringList> home(static_cast<size_t>(c.foundations)), tableau(static_cast<size_t>(columns));
  QStringList reserves, stock;
  auto name = [](const CardClass* card) {
    CardClass copy(card->mRank, card->mSuit, 1);
    copy.mFace = kFaceUp;
    return TableHarness::CardName(&copy);
  };
  for (size_t k = 0; k < c.aces.size(); ++k) home[k] << name(deck.DrawCard(1, c.aces[k]));
  auto draw = [&]() {
    CardClass* card = deck.DrawCard();
    while (c.acesHome && card && card->mRank == 1) {
      for (QStringList& f : home)
        if (f.isEmpty()) {
          f << name(card);
          break;
        }
      card = deck.DrawCard();
    }
    return card;
  };
  if (c.roundRobin) {
    for (int r = 0; r < dealt; ++r)
      for (QStringList& column : tableau) column << name(draw());
  } else {
    for (QStringList& column : tableau)
      for (int r = 0; r < dealt; ++r) column << name(draw());
  }
  for (int k = 0; k < c.reserves; ++k) reserves << name(draw());
  while (CardClass* card = deck.DrawCard()) stock << name(card);
  QStringList piles;
  for (const QStringList& f : home) piles << f.join(QLatin1Char(' '));
  for (const QStringList& column : tableau) piles << column.join(QLatin1Char(' '));
  for (const QString& card : reserves) piles << card;
  piles << stock.join(QLatin1Char(' '));
  if (c.waste) piles << QString();
  return piles;
}

// The pile's cards by name, faces left out.
QString Names(const StackClass* pile) {
  QString text = TableHarness::PileText(pile);
  return text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

TEST_P(FamilyTest, DealsItsPilesInCreationOrder) {
  const GameCase& c = Case();
  const auto& stacks = h.Table().mStacks;
  const int columns = c.columns + c.rightColumns;
  ASSERT_EQ(static_cast<int>(stacks.size()), c.foundations + columns + c.reserves + 1 + (c.waste ? 1 : 0));
  int id = 0;
  for (StackClass* f : game->Foundations()) {
    EXPECT_EQ(f->mStackID, id++);
    EXPECT_EQ(f->mHelpText, QString::fromUtf8(c.foundationHelp));
    EXPECT_EQ(f->mFullNumCards, 13);
    if (f->IsEmpty()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 1);
  }
  const std::string faces = c.faces;
  for (int k = 0; k < columns; ++k) {
    SCOPED_TRACE("column " + std::to_string(k + 1));
    StackClass* column = game->Tableau()[static_cast<size_t>(k)];
    EXPECT_EQ(column->mStackID, id++);
    EXPECT_EQ(column->mHelpText, QString::fromUtf8(k < c.columns ? c.tableauHelp : c.rightHelp));
    std::string dealt;
    for (const CardClass* card : TableHarness::Cards(column)) {
      dealt += card->mFace == kFaceUp ? 'U' : 'D';
      EXPECT_FALSE(c.acesHome && card->mRank == 1);
    }
    EXPECT_EQ(dealt, faces);
  }
  for (StackClass* reserve : game->Cells()) {
    EXPECT_EQ(reserve->mStackID, id++);
    EXPECT_EQ(reserve->mHelpText, "Reserve: Can hold 1 card.");
    EXPECT_EQ(reserve->GetNumCards(kFaceUp), 1);
  }
  EXPECT_EQ(game->Stock()->mStackID, id++);
  EXPECT_EQ(game->Stock()->mHelpText, QString::fromUtf8(c.stockHelp));
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceUp), 0);
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
  if (c.waste) {
    EXPECT_EQ(game->Waste()->mStackID, id++);
    EXPECT_EQ(game->Waste()->mHelpText, "Waste: Holds cards dealt from stock.");
    EXPECT_TRUE(game->Waste()->IsEmpty());
  }
  for (StackClass* f : game->Foundations())
    for (const CardClass* card : TableHarness::Cards(f)) EXPECT_EQ(card->mRank, 1);

  // The deck's order, for more than one deal number.
  for (int number : {1, 4242}) {
    SCOPED_TRACE("deal " + std::to_string(number));
    game = Deal(h, c, number);
    QStringList piles;
    for (const auto& stack : h.Table().mStacks) piles << Names(stack.get());
    EXPECT_EQ(piles, ExpectedDeal(c, number));
  }
  EXPECT_EQ(Score(h), -52 * c.decks);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
}

TEST_P(FamilyTest, ShowsItsEmptyPictures) {
  const GameCase& c = Case();
  Arrange(c, *game, {});
  for (StackClass* column : game->Tableau()) EXPECT_EQ(TableHarness::PlaceholderShown(column), c.tableauEmpty);
  for (StackClass* reserve : game->Cells()) EXPECT_EQ(TableHarness::PlaceholderShown(reserve), 16);
  if (game->Waste()) EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  TableHarness::Arrange({}, game->Foundations().front());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), c.stockEmpty);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations().back()), 1);
}

TEST_P(FamilyTest, CentresItsLayout) {
  const GameCase& c = Case();
  h.Table().Event_Resize(700, 500);
  h.Table().ChangeCardSize(2);
  auto at = [](const StackClass* pile) { return pile ? QPoint(pile->mPosX, pile->mPosY) : QPoint(); };
  EXPECT_EQ(at(game->Foundations().front()), c.foundation1At);
  EXPECT_EQ(at(game->Tableau().front()), c.tableau1At);
  EXPECT_EQ(at(game->Stock()), c.stockAt);
  EXPECT_EQ(at(game->Waste()), c.wasteAt);
  // Neighbouring columns touch.
  for (size_t k = 1; k < static_cast<size_t>(c.columns); ++k)
    EXPECT_EQ(game->Tableau()[k]->mPosX - game->Tableau()[k - 1]->mPosX, 56);
  // Too narrow to centre: the block starts 5 pixels in.
  h.Table().Event_Resize(250, 500);
  int left = 10000;
  for (const auto& pile : h.Table().mStacks) left = std::min(left, pile->mPosX);
  EXPECT_EQ(left, 5);
}

// One card a click, face up, as a move of its own; the empty stock does nothing unless
// the game redeals (its own tests).
TEST_P(FamilyTest, TheStockDealsOneCardAClick) {
  const GameCase& c = Case();
  StackClass* stock = game->Stock();
  StackClass* onto = c.waste ? game->Waste() : game->Tableau().front();
  const QString dealt = h.TableText();
  const int count = Count(stock);
  CardClass* top = stock->mTopCard;
  h.Click(h.PointOnPile(stock));
  EXPECT_EQ(onto->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(count - 1));
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(Score(h), -52 * c.decks);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QString::number(count));
  stock = game->Stock();  // built anew by undo
  for (int k = 0; k < count; ++k) h.Click(h.PointOnPile(stock));
  EXPECT_TRUE(stock->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(UndoEntries(h), static_cast<size_t>(count));
  if (QString::fromUtf8(c.stockHelp).contains(QLatin1String("No redeals"))) {
    const QString dealtOut = h.TableText();
    h.Click(QPoint(stock->mPosX, stock->mPosY));
    EXPECT_EQ(h.TableText(), dealtOut);
    EXPECT_EQ(UndoEntries(h), static_cast<size_t>(count));
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

// A double click sends the top card of the pile under it home; automatic play sends
// every card that can go, as one undo step; nothing to send leaves no undo step.
TEST_P(FamilyTest, DoubleClicksAndAutomaticPlaySendCardsHome) {
  const GameCase& c = Case();
  static const char* fillers[] = {"KC", "KD", "KH", "KS", "QC", "QD", "QH", "QS", "JC", "JD"};
  std::vector<std::pair<StackClass*, QString>> piles{{game->Foundations().front(), HomeRun(c, 0, 4)}};
  const auto& columns = game->Tableau();
  for (size_t k = 0; k < columns.size(); ++k) piles.emplace_back(columns[k], QString::fromLatin1(fillers[k]));
  piles[2].second += QLatin1Char(' ') + HomeCard(c, 0, 5);
  StackClass* sixth = c.waste ? game->Waste() : columns[2];
  if (c.waste)
    piles.emplace_back(sixth, HomeCard(c, 0, 6));
  else
    piles[3].second += QLatin1Char(' ') + HomeCard(c, 0, 6);
  Arrange(c, *game, piles);
  const int score = Score(h);
  const QString position = h.TableText();

  h.DoubleClick(h.PointOnCard(columns[0]->mTopCard));  // a King: nowhere to go
  h.DoubleClick(h.PointOnPile(game->Foundations().front()));
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(h.TableText(), position);

  h.DoubleClick(h.PointOnCard(columns[1]->mBottomCard));  // the pile's top card goes
  EXPECT_EQ(Text(game->Foundations().front()), HomeRun(c, 0, 5));
  EXPECT_EQ(Score(h) - score, c.points);
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);

  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations().front()), HomeRun(c, 0, 6));
  EXPECT_EQ(Score(h) - score, 2 * c.points);
  EXPECT_EQ(Moves(h), 2);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameAutoPlay();
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Score(h), score);
}

TEST_P(FamilyTest, ASavedGameComesBackAsItWasLeft) {
  const GameCase& c = Case();
  QTemporaryDir prefs;
  QString position, stockText;
  {
    TableHarness first(700, 500, prefs.path());
    PatienceGame* played = Deal(first, c, 77);
    ASSERT_NE(played, nullptr);
    for (int i = 0; i < 3; ++i) first.Click(first.PointOnPile(played->Stock()));
    first.Table().GameAutoPlay();
    position = first.TableText();
    stockText = first.Window().mStockText;
    first.Table().SaveGame();
  }
  TableHarness again(700, 500, prefs.path());
  again.Prefs().SetShowGameLoadedMessage(false);
  ASSERT_NE(Deal(again, c, 5), nullptr);
  EXPECT_EQ(again.Game()->mGameNumber, 77);
  EXPECT_EQ(again.TableText(), position);
  EXPECT_EQ(again.Window().mStockText, stockText);
  again.Table().GameRestart();
  EXPECT_EQ(again.Window().mStockText, QString::number(Count(again.Game<PatienceGame>()->Stock())));
  EXPECT_EQ(Moves(again), 0);
}

// Every card home but one King, which a double click sends: the game is won and counted
// once.
TEST_P(FamilyTest, TheLastCardHomeWinsOnce) {
  const GameCase& c = Case();
  Arrange(c, *game, {}, true);
  StackClass* first = game->Foundations().front();
  ASSERT_EQ(Count(first), 13);
  ASSERT_TRUE(game->Stock()->IsEmpty());
  game->Tableau().back()->AddCard(first->mTopCard);
  gTable->Draw(true);
  h.DoubleClick(h.PointOnPile(game->Tableau().back()));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won ") + QString::fromUtf8(c.name) + QLatin1Char('!')});
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(first));
  EXPECT_EQ(game->mStats.mWins, 1);
}

}  // namespace
}  // namespace t36
