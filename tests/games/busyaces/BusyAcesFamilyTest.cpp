// What the Busy Aces games share, game by game: the deal, the layout, the stock's one
// card a click, a saved game in mid-play and the win.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cctype>

#include "cards/DeckClass.h"
#include "tests/games/busyaces/BusyAcesTestSupport.h"

using namespace busyaces_test;

namespace {

struct Game {
  const char* name;
  int decks;
  int foundations;
  int tableau;
  // The foundations' cards after the deal, one word a foundation ("-" for none).
  const char* started;
  bool baseCard;  // the card after the tableau goes onto the first foundation
  int points;     // a card played home
  int extraData;  // after the deal
  int start, step;  // a foundation's first rank, and the next one's
  const char* foundationHelp;
  const char* tableauHelp;
  const char* stockHelp;
  const char* wasteHelp;
  int foundationEmpty, tableauEmpty, stockEmpty;  // placeholder kinds
};

const char* const kUpInSuit = "Foundation: Builds upward in suit.";
const char* const kDownInSuit = "Tableau: Builds downward in suit.";
const char* const kNoRedeals = "Stock: Deals 1 card to the waste pile. No redeals.";
const char* const kOneRedeal = "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.";
const char* const kWaste = "Waste: Holds cards dealt from stock.";
const char* const kWasteTop = "Waste: Holds cards dealt from stock. Top card available for play.";
const char* const kNone = "- - - - - - - -";

const Game kGames[] = {
    {"Busy Aces", 2, 8, 12, kNone, false, 4, 0, 1, 1, kUpInSuit, kDownInSuit, kNoRedeals, kWaste, 1, 0, 18},
    {"Congress", 2, 8, 8, kNone, false, 5, 0, 1, 1, kUpInSuit, "Tableau: Builds downward regardless of suit or color.",
     kNoRedeals, kWaste, 1, 18, 18},
    {"Courtyard", 2, 8, 12, kNone, false, 4, 0, 1, 1, kUpInSuit, kDownInSuit, kNoRedeals, kWasteTop, 1, 18, 18},
    {"Deuces", 2, 8, 10, "2S 2H 2C 2D 2S 2H 2C 2D", false, 4, 0, 2, 1, kUpInSuit, kDownInSuit, kOneRedeal, kWasteTop,
     2, 0, 17},
    {"Fortune’s Favor", 1, 4, 12, "AS AH AC AD", false, 3, 0, 1, 1, kUpInSuit, kDownInSuit, kNoRedeals, kWaste, 1, 0,
     18},
    // The base card sets the foundations' picture: foundationEmpty 0 stands for its rank.
    {"Simplicity", 1, 4, 12, "- - - -", true, 3, 0, 1, 1, kUpInSuit, "Tableau: Builds downward in alternate color.",
     kNoRedeals, kWaste, 0, 0, 18},
    {"Square", 2, 8, 12, kNone, false, 4, 0, 2, 1, kUpInSuit, kDownInSuit, kOneRedeal, kWasteTop, 2, 0, 17},
    {"The Spark", 2, 8, 12, kNone, false, 5, 1, 13, -1, "Foundation: Builds downward in suit.",
     "Tableau: Builds upward in suit.", "Stock: Alternately deals 3 cards to each waste pile. No redeals.", kWaste,
     13, 0, 18},
};

std::string TestName(const ::testing::TestParamInfo<Game>& info) {
  std::string s;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) s += *c;  // the apostrophe's bytes are dropped
  return s;
}

class BusyAcesFamilyTest : public ::testing::TestWithParam<Game>, public FamilyTest {
 protected:
  void SetUp() override { Deal(Name()); }
  QString Name() const { return QString::fromUtf8(GetParam().name); }
};

// The start cards leave the deck first, the copy nearer its top to the left; then the
// tableau piles get a card each and the stock the rest, as the deck lies.
TEST_P(BusyAcesFamilyTest, DealsOneCardToEachTableauPileAndTheRestToTheStock) {
  const Game& g = GetParam();
  DeckClass deck(g.decks, 1);
  deck.Shuffle(1);
  QStringList draws;
  while (CardClass* card = deck.DrawCard()) {
    card->mFace = kFaceUp;
    draws << TableHarness::CardName(card);
  }
  const QStringList started = QString::fromLatin1(g.started).split(' ');
  for (const QString& card : started)
    if (card != "-") draws.removeAt(draws.indexOf(card));

  ASSERT_EQ(game->Foundations().size(), size_t(g.foundations));
  ASSERT_EQ(game->Tableau().size(), size_t(g.tableau));
  for (int k = 1; k <= g.foundations; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(F(k)->mStackID, k - 1);
    const QString first = g.baseCard && k == 1 ? draws[g.tableau] : started.value(k - 1);
    EXPECT_EQ(Text(F(k)), first == "-" ? QString() : first);
    EXPECT_EQ(F(k)->mHelpText, g.foundationHelp);
    EXPECT_EQ(F(k)->mFullNumCards, 13);
  }
  QStringList dealt;
  for (int k = 1; k <= g.tableau; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(T(k)->mStackID, g.foundations + k - 1);
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(Count(T(k)), 1);
    EXPECT_EQ(T(k)->mHelpText, g.tableauHelp);
    EXPECT_TRUE(T(k)->mAutoFlip);
    EXPECT_EQ(T(k)->mFaceUpDisplaceX + T(k)->mFaceUpDisplaceY, 0.0);
    dealt << Text(T(k));
  }
  if (g.baseCard) dealt << Text(F(1));
  for (CardClass* card : TableHarness::Cards(Stock())) {
    EXPECT_EQ(card->mFace, kFaceDown);
    card->mFace = kFaceUp;
    dealt << TableHarness::CardName(card);
  }
  EXPECT_EQ(dealt, draws);
  EXPECT_EQ(Stock()->mStackID, g.foundations + g.tableau);
  EXPECT_EQ(Waste()->mStackID, g.foundations + g.tableau + 1);
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
  EXPECT_EQ(HelpOver(Stock()), g.stockHelp);
  EXPECT_EQ(HelpOver(Waste()), g.wasteHelp);
  EXPECT_EQ(game->mExtraData, g.extraData);
  EXPECT_EQ(Score(), -52 * g.decks);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);

  // The pictures of empty piles.
  const int foundationEmpty = g.foundationEmpty ? g.foundationEmpty : F(1)->mBottomCard->mRank;
  Lay({});
  EXPECT_EQ(TableHarness::PlaceholderShown(F(g.foundations)), foundationEmpty);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(1)), g.tableauEmpty);
  EXPECT_EQ(TableHarness::PlaceholderShown(Waste()), 14);
  while (CardClass* card = Stock()->mTopCard) {
    Stock()->RemoveCard(card);
    T(1)->AddCard(card);
  }
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), g.stockEmpty);

  // The same number deals the same again.
  Deal(Name());
  const QString first = h.TableText();
  Deal(Name(), 2);
  EXPECT_NE(h.TableText(), first);
  Deal(Name());
  EXPECT_EQ(h.TableText(), first);
}

// A click deals the stock's top card face up to the waste pile: one move, one undo step,
// no points; the empty stock then does nothing (a stock with its redeal left aside).
class OneCardStockTest : public BusyAcesFamilyTest {};
TEST_P(OneCardStockTest, TheStockDealsOneCardAClick) {
  const int stock = Count(Stock());
  const QString before = h.TableText();
  CardClass* top = Stock()->mTopCard;
  ClickStock();
  EXPECT_EQ(Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Score(), -52 * GetParam().decks);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.Window().mStockText, QString::number(stock));

  for (int k = 0; k < stock; ++k) ClickStock();
  EXPECT_EQ(Count(Waste()), stock);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), stock);
  if (GetParam().stockEmpty == 17) return;  // the redeal, tested with its game
  const QString dealtOut = h.TableText();
  ClickStock();
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(Moves(), stock);
  EXPECT_EQ(Undos(), size_t(stock));
  EXPECT_TRUE(h.Dialogs().empty());
}

// A game saved in mid-play comes back as it was, counters and all.
TEST_P(BusyAcesFamilyTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  for (int k = 0; k < 5; ++k) ClickStock();
  h.Table().GameAutoPlay();
  const QString position = h.TableText();
  const int moves = Moves(), score = Score(), extra = game->mExtraData;
  const QString stockText = h.Window().mStockText;
  h.Table().SaveGame();
  Deal(Name(), 7);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(game->mExtraData, extra);
  EXPECT_EQ(h.Window().mStockText, stockText);
}

// The last card played home wins, announced and counted once, also when automatic play
// runs after the release.
TEST_P(BusyAcesFamilyTest, TheLastCardHomeWinsOnce) {
  h.Prefs().SetAlwaysAutoPlay(true);
  const Game& g = GetParam();
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 1; k <= g.foundations; ++k)
    piles.push_back({F(k), Sequence(suits[(k - 1) % 4], g.start, k == 1 ? 12 : 13, g.step)});
  piles.push_back({T(1), Sequence("S", g.start, 13, g.step).split(' ').last()});
  Lay(piles);
  ASSERT_TRUE(Stock()->IsEmpty());
  EXPECT_TRUE(Drags(T(1), F(1)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won " + Name() + "!"});
}

INSTANTIATE_TEST_SUITE_P(Games, BusyAcesFamilyTest, ::testing::ValuesIn(kGames), TestName);
// The Spark deals three cards a click, to two heaps in turn: tested with its game.
INSTANTIATE_TEST_SUITE_P(Games, OneCardStockTest, ::testing::ValuesIn(std::begin(kGames), std::end(kGames) - 1),
                         TestName);

// Where the piles lie on a table 700 pixels wide at each game's own card size (medium
// 56 x 76 here, large 71 x 96).
TEST(BusyAcesLayoutTest, PilesLieWhereTheirGamesPutThem) {
  struct Spot {
    const char* game;
    char role;  // F, T, S (stock), W (waste)
    int n;
    int x, y;
  } spots[] = {
      {"Busy Aces", 'F', 1, 126, 5},   {"Busy Aces", 'F', 8, 518, 5},   {"Busy Aces", 'T', 1, 126, 88},
      {"Busy Aces", 'T', 6, 406, 88},  {"Busy Aces", 'T', 7, 126, 164}, {"Busy Aces", 'T', 12, 406, 164},
      {"Busy Aces", 'W', 1, 518, 88},  {"Busy Aces", 'S', 1, 518, 164},
      {"Congress", 'T', 1, 126, 5},    {"Congress", 'T', 4, 126, 233},  {"Congress", 'F', 1, 210, 5},
      {"Congress", 'F', 4, 210, 233},  {"Congress", 'F', 5, 266, 5},    {"Congress", 'F', 8, 266, 233},
      {"Congress", 'T', 5, 350, 5},    {"Congress", 'T', 8, 350, 233},  {"Congress", 'W', 1, 434, 119},
      {"Congress", 'S', 1, 490, 119},
      {"Courtyard", 'F', 1, 196, 119}, {"Courtyard", 'F', 4, 364, 119}, {"Courtyard", 'F', 5, 196, 195},
      {"Courtyard", 'F', 8, 364, 195}, {"Courtyard", 'T', 1, 196, 5},   {"Courtyard", 'T', 4, 364, 5},
      {"Courtyard", 'T', 5, 112, 5},   {"Courtyard", 'T', 8, 112, 233}, {"Courtyard", 'T', 9, 448, 5},
      {"Courtyard", 'T', 12, 448, 233}, {"Courtyard", 'S', 1, 532, 81}, {"Courtyard", 'W', 1, 532, 157},
      {"Deuces", 'F', 1, 196, 119},    {"Deuces", 'F', 8, 364, 195},    {"Deuces", 'T', 1, 196, 5},
      {"Deuces", 'T', 4, 364, 5},      {"Deuces", 'T', 5, 112, 81},     {"Deuces", 'T', 7, 112, 233},
      {"Deuces", 'T', 8, 448, 81},     {"Deuces", 'T', 10, 448, 233},   {"Deuces", 'S', 1, 532, 81},
      {"Deuces", 'W', 1, 532, 157},
      {"Fortune’s Favor", 'F', 1, 101, 5}, {"Fortune’s Favor", 'F', 4, 314, 5}, {"Fortune’s Favor", 'W', 1, 456, 5},
      {"Fortune’s Favor", 'S', 1, 527, 5}, {"Fortune’s Favor", 'T', 1, 101, 110}, {"Fortune’s Favor", 'T', 6, 456, 110},
      {"Fortune’s Favor", 'T', 7, 101, 206}, {"Fortune’s Favor", 'T', 12, 456, 206},
      {"Simplicity", 'F', 1, 101, 5},  {"Simplicity", 'F', 4, 314, 5},  {"Simplicity", 'W', 1, 456, 5},
      {"Simplicity", 'S', 1, 527, 5},  {"Simplicity", 'T', 1, 101, 110}, {"Simplicity", 'T', 12, 456, 206},
      {"Square", 'F', 1, 196, 119},    {"Square", 'F', 8, 364, 195},    {"Square", 'T', 1, 196, 5},
      {"Square", 'T', 5, 112, 5},      {"Square", 'T', 8, 112, 233},    {"Square", 'T', 9, 448, 5},
      {"Square", 'T', 12, 448, 233},   {"Square", 'S', 1, 532, 81},     {"Square", 'W', 1, 532, 157},
      {"The Spark", 'F', 1, 126, 5},   {"The Spark", 'F', 8, 518, 5},   {"The Spark", 'T', 1, 182, 88},
      {"The Spark", 'T', 6, 462, 88},  {"The Spark", 'T', 7, 182, 164}, {"The Spark", 'T', 12, 462, 164},
      {"The Spark", 'S', 1, 182, 248}, {"The Spark", 'W', 1, 266, 248},
  };
  FamilyTest t;
  for (const Spot& s : spots) {
    SCOPED_TRACE(std::string(s.game) + " " + s.role + std::to_string(s.n));
    if (!t.game || t.game->mName != QString::fromUtf8(s.game)) t.Deal(QString::fromUtf8(s.game));
    const StackClass* pile = s.role == 'F' ? t.F(s.n) : s.role == 'T' ? t.T(s.n) : s.role == 'S' ? t.Stock() : t.Waste();
    EXPECT_EQ(QPoint(pile->mPosX, pile->mPosY), QPoint(s.x, s.y));
  }
}

}  // namespace
