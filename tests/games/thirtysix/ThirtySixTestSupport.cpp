/*
 * Turns short pile names and card texts into positions on a dealt table, then checks what drags,
 * presses and stock clicks do to them. The drop and lift checks start each case with a new deal,
 * look up its piles, overwrite the deal with the case's cards and only then act. The redeal check
 * plays the deal as it comes. Results are read as table text, score, move count and undo entries.
 * Undo rebuilds the piles, so a pile pointer must not be used across one.
 */
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {

std::string TestName(const ::testing::TestParamInfo<GameCase>& info) {
  std::string name;
  // Test names may not hold hyphens or spaces, so only letters are kept: "Thirty-Six" becomes
  // "ThirtySix". Digits go too, so two games in one suite must differ in their letters.
  for (const char* c = info.param.name; *c; ++c)
    if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')) name += *c;
  return name;
}

// Here k counts from 0 and rank runs from 1 to 13; the "?" entries fill index 0. In a rotating
// game with no dealt Aces, foundation 0 begins with spades, so rank 2 gives "2H" and rank 3 "3C".
QString HomeCard(const GameCase& c, size_t k, int rank) {
  static const char* ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* suits[] = {"?", "C", "D", "H", "S"};
  const int suit = SuitOnFoundation(c, FoundationSuit(c, k), rank);
  return QString::fromLatin1(ranks[rank]) + QString::fromLatin1(suits[suit]);
}

QString HomeRun(const GameCase& c, size_t k, int count) {
  QStringList cards;
  for (int rank = 1; rank <= count; ++rank) cards << HomeCard(c, k, rank);
  return cards.join(QLatin1Char(' '));
}

StackClass* Pile(const PatienceGame& game, const char* name) {
  const QString text = QString::fromLatin1(name);
  // Names count from 1 and the piles from 0, so "c2" gives index 1. For "s" and "w" there is no
  // digit and n wraps to a huge value, which their cases never read.
  const auto n = static_cast<size_t>(text.mid(1).toInt() - 1);
  switch (name[0]) {
    case 'f': return game.Foundations().at(n);
    case 'c': return game.Tableau().at(n);
    case 'x': return game.Cells().at(n);
    case 's': return game.Stock();
    case 'w': return game.Waste();
    default: return nullptr;
  }
}

void Arrange(const GameCase& c, PatienceGame& game, const std::vector<std::pair<StackClass*, QString>>& piles,
             bool home) {
  // Holds the cards that no pile text names; entries may be null, hence the check in the loop
  // below.
  std::vector<CardClass*> left = TableHarness::Arrange(piles);
  if (home)
    TableHarness::BuildHome(left, game.Foundations(),
                            [&c](size_t k, int rank) { return SuitOnFoundation(c, FoundationSuit(c, k), rank); });
  for (CardClass* card : left)
    if (card) {
      card->mFace = kFaceDown;
      game.Stock()->AddCard(card);
    }
  gTable->Draw(true);
}

void DragOnto(TableHarness& h, CardClass* card, StackClass* pile) {
  // A card already on the target pile is moved four pixels down, so press and release both happen
  // on its own pile.
  if (card && card->GetStack() == pile) {
    const QPoint p = h.PointOnCard(card);
    h.DragTo(p, p + QPoint(0, 4));
  } else {
    h.DragCard(card, pile);
  }
}

PatienceGame* Deal(TableHarness& h, const GameCase& c, int number) {
  // Must come before NewGame, which could otherwise ask about the game in progress.
  if (h.Game()) h.Game()->mStarted = false;
  if (!h.NewGame(QString::fromUtf8(c.name), number)) return nullptr;
  return h.Game<PatienceGame>();
}

void ExpectDrops(TableHarness& h, const GameCase& c, std::initializer_list<Drop> cases) {
  for (const Drop& d : cases) {
    SCOPED_TRACE(std::string(d.from) + " [" + d.cards + "] onto " + d.to + " [" + d.onto + "]");
    PatienceGame* game = Deal(h, c, 1);
    ASSERT_NE(game, nullptr);
    StackClass* from = Pile(*game, d.from);
    StackClass* to = Pile(*game, d.to);
    // With one pile as both source and target, the pile is laid out once from `cards`, and `onto`
    // is ignored.
    if (from == to)
      Arrange(c, *game, {{from, QString::fromLatin1(d.cards)}});
    else
      Arrange(c, *game, {{from, QString::fromLatin1(d.cards)}, {to, QString::fromLatin1(d.onto)}});
    std::vector<CardClass*> cards = TableHarness::Cards(from);
    ASSERT_GE(cards.size(), static_cast<size_t>(d.lifted));
    // Counts back from the top: for "9C 8D 7S" with 2 lifted, index 3 - 2 = 1 picks the 8D. The
    // check above keeps the subtraction from wrapping; `lifted` must be at least 1.
    CardClass* card = cards[cards.size() - static_cast<size_t>(d.lifted)];
    const QString position = h.TableText();
    const int score = Score(h);
    const bool fromHome = game->Is(from, PileRole::Foundation);
    const bool toHome = game->Is(to, PileRole::Foundation);
    DragOnto(h, card, to);
    EXPECT_EQ(card->GetStack(), d.taken ? to : from);
    EXPECT_EQ(Moves(h), d.taken ? 1 : 0);
    EXPECT_EQ(UndoEntries(h), d.taken ? 1u : 0u);
    // Points change only when a card enters or leaves the foundations. At 4 points a card, waste
    // to foundation expects 4, foundation to column -4, and foundation to foundation 0.
    const int points = d.taken && toHome != fromHome ? (toHome ? c.points : -c.points) : 0;
    EXPECT_EQ(Score(h) - score, points);
    EXPECT_TRUE(h.Dialogs().empty());
    // Comes after the checks on `from`, `to` and `card`, since undo replaces the piles. From here
    // only the table's text is compared.
    if (d.taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
}

void ExpectLifts(TableHarness& h, const GameCase& c, std::initializer_list<LiftCase> cases) {
  for (const LiftCase& l : cases) {
    SCOPED_TRACE(std::string(l.pile) + " [" + l.cards + "] at card " + std::to_string(l.depth));
    PatienceGame* game = Deal(h, c, 1);
    ASSERT_NE(game, nullptr);
    StackClass* pile = Pile(*game, l.pile);
    Arrange(c, *game, {{pile, QString::fromLatin1(l.cards)}});
    EXPECT_EQ(h.Lifted(TableHarness::Cards(pile).at(static_cast<size_t>(l.depth))), l.lifted);
  }
}

void ExpectOneRedeal(TableHarness& h, const GameCase& c) {
  PatienceGame* game = Deal(h, c, 1);
  ASSERT_NE(game, nullptr);
  // Undo builds the piles anew.
  StackClass* stock = game->Stock();
  StackClass* waste = game->Waste();
  auto undo = [&] {
    h.Table().GameUndo();
    stock = game->Stock();
    waste = game->Waste();
  };
  const QString dealt = Text(stock);
  const int count = Count(stock);
  auto helpOverStock = [&] {
    h.Move(QPoint(stock->mPosX + 1, stock->mPosY + 1));
    const QString help = h.Window().mStackText;
    // The help text is copied before the pointer leaves the stock.
    h.Move(QPoint(1, 499));
    return help;
  };
  EXPECT_EQ(helpOverStock(), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  for (int k = 0; k < count; ++k) h.Click(h.PointOnPile(stock));
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 17);
  h.Click(h.PointOnPile(stock));
  EXPECT_EQ(Text(stock), dealt);
  EXPECT_TRUE(waste->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QString::number(count));
  EXPECT_EQ(Moves(h), count);
  EXPECT_EQ(UndoEntries(h), static_cast<size_t>(count + 1));
  // The redeal count is part of what undo restores: 1 here, 0 again after the undo below.
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 18);
  EXPECT_EQ(helpOverStock(), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");

  undo();
  EXPECT_EQ(Count(waste), count);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 17);
  EXPECT_EQ(h.Window().mStockText, "0");

  h.Click(h.PointOnPile(stock));
  for (int k = 0; k < 3; ++k) h.Click(h.PointOnPile(stock));
  undo();  // rebuilt after the redeal: still no picture
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 18);
  // Three cards were dealt and one taken back, so two lie on the waste pile and count - 2 clicks
  // empty the stock.
  for (int k = 0; k < count - 2; ++k) h.Click(h.PointOnPile(stock));
  // On a stock that still held cards, the next click would deal one instead of asking for a second
  // redeal.
  ASSERT_TRUE(stock->IsEmpty());
  const QString dealtOut = h.TableText();
  const size_t entries = UndoEntries(h);
  h.Click(QPoint(stock->mPosX, stock->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("The stock can only be redealt once.")});
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(UndoEntries(h), entries);
}

}  // namespace t36
