// What the five games of the Klondike family share, checked game by game: the deal, the
// layout, the piles' texts, the press and drop rules, scoring, undo, saving and the win.
#include <gtest/gtest.h>

#include <functional>

#include "storage/Stat.h"
#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::Card;
using klondike_test::CardOn;
using klondike_test::Count;

struct Game {
  const char* name;
  int points;        // per card played to a foundation
  int cardSize;      // default
  int tableauKind;   // placeholder of an empty tableau pile
  int stockKind;     // placeholder of the empty stock
  const char* tableauHelp;
  const char* stockHelp;
};

const Game kGames[] = {
    {"Klondike", 5, 3, 13, 18, "Tableau: Builds downward in alternating color.",
     "Stock: Deals 1 card to the waste pile. No redeals."},
    {"Klondike Deal 1", 3, 3, 13, 17, "Tableau: Builds downward in alternating color.",
     "Stock: Deals 1 card to the waste pile. Redeals allowed."},
    {"Klondike Deal 3", 4, 3, 13, 17, "Tableau: Builds downward in alternating color.",
     "Stock: Deals 3 cards to the waste pile. Redeals allowed."},
    {"Thumb and Pouch", 3, 3, 0, 18, "Tableau: Builds downward. A card may be built on any suit but its own.",
     "Stock: Deals 1 card to the waste pile. No redeals."},
    {"Whitehead", 5, 2, 0, 18, "Tableau: Builds downward in the same color.",
     "Stock: Deals 1 card to the waste pile. No redeals."},
};

QString Name(const Game& g) { return QString::fromUtf8(g.name); }
std::string TestName(const ::testing::TestParamInfo<Game>& info) {
  std::string s = info.param.name;
  std::erase(s, ' ');
  return s;
}

class FamilyTest : public ::testing::TestWithParam<Game> {
 protected:
  void Deal(int32_t deal = 1) {
    ASSERT_TRUE(h.NewGame(Name(GetParam()), deal));
    ASSERT_EQ(h.Game()->mName, Name(GetParam()));
  }
  bool IsWhitehead() const { return std::string(GetParam().name) == "Whitehead"; }
  TableHarness h;
  klondike_test::Table t{h};
};

TEST_P(FamilyTest, DealsOneToSevenCardsAndTheRestToTheStock) {
  Deal();
  EXPECT_EQ(h.Table().mCardSize, GetParam().cardSize);
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(Count(t.Tableau(n)), n);
    EXPECT_EQ(t.Tableau(n)->GetNumCards(kFaceUp), IsWhitehead() ? n : 1);
    EXPECT_EQ(t.Tableau(n)->mTopCard->mFace, kFaceUp);
  }
  EXPECT_EQ(t.Stock()->GetNumCards(kFaceDown), 24);
  EXPECT_EQ(Count(t.Stock()), 24);
  EXPECT_TRUE(t.Waste()->IsEmpty());
  for (StackClass* f : t.Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("24"));
  EXPECT_FALSE(h.Window().mUndoEnabled);

  // Every game of the family draws the deck in the same order: deal 1 as Klondike lays it.
  EXPECT_EQ(TableHarness::PileText(t.Tableau(4)).remove(QLatin1Char('[')).remove(QLatin1Char(']')),
            QStringLiteral("7H AS 5D QH"));
  EXPECT_EQ(TableHarness::CardName(t.Stock()->mTopCard), QStringLiteral("[KD]"));

  klondike_test::ExpectDealFollowsItsNumber(h, Name(GetParam()));
}

TEST_P(FamilyTest, PilesShowTheirPlaceholdersAndHelpTexts) {
  Deal();
  t.Arrange({});
  const klondike_test::PileLooks expected[] = {
      {t.Foundation(1), 1, "Foundation: Builds upward in suit."},
      {t.Tableau(7), GetParam().tableauKind, GetParam().tableauHelp},
      {t.Waste(), 14, "Waste: Holds cards dealt from stock."},
  };
  for (const klondike_test::PileLooks& e : expected) e.Check(h);
  EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), GetParam().stockKind);
  Deal();
  h.Move(h.PointOnPile(t.Stock()));
  EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(GetParam().stockHelp));
}

// Seven columns of one card width, centred and never left of 5 pixels; the top row at
// y = 5 and the tableau a tenth of a card height below it.
TEST_P(FamilyTest, LayoutFitsTheTableWithTheRulesSidebarOpenOrClosed) {
  for (int width : {520, 780}) {
    TableHarness narrow(width, 440);
    ASSERT_TRUE(narrow.NewGame(Name(GetParam()), 1));
    const int cw = narrow.Table().GetCardWidth(), ch = narrow.Table().GetCardHeight();
    const int left = std::max(5, (width - 7 * cw) / 2);
    klondike_test::Table nt{narrow};
    for (int n = 1; n <= 7; ++n) {
      EXPECT_EQ(nt.Tableau(n)->mPosX, left + (n - 1) * cw);
      EXPECT_EQ(nt.Tableau(n)->mPosY, int(5 + 1.1 * ch));
    }
    EXPECT_EQ(nt.Stock()->mPosX, left + 6 * cw);
    EXPECT_LE(nt.Stock()->mPosX + cw, width);
    if (narrow.Pile(klondike_test::kFan)) {
      // Three cards in the fan end short of the stock.
      narrow.Click(narrow.PointOnPile(nt.Stock()));
      EXPECT_LT(nt.Fan()->mTopCard->mPosX + cw, nt.Stock()->mPosX);
    }
  }
}

TEST(FamilyLayoutTest, WorkedExamples) {
  // Large cards are 71 x 96 here, as on screen.
  TableHarness wide(520, 440);
  ASSERT_TRUE(wide.NewGame(QStringLiteral("Klondike"), 1));
  klondike_test::Table t{wide};
  EXPECT_EQ(t.Tableau(1)->mPosX, 11);
  EXPECT_EQ(t.Tableau(7)->mPosX, 437);
  EXPECT_EQ(t.Tableau(1)->mPosY, 110);
  EXPECT_EQ(t.Waste()->mPosX, 366);
  EXPECT_EQ(t.Stock()->mPosX, 437);
  ASSERT_TRUE(wide.NewGame(QStringLiteral("Klondike Deal 3"), 1));
  EXPECT_EQ(t.Waste()->mPosX, 330);
  EXPECT_EQ(t.Fan()->mPosX, 330);

  TableHarness narrow(450, 440);
  ASSERT_TRUE(narrow.NewGame(QStringLiteral("Klondike"), 1));
  EXPECT_EQ(klondike_test::Table{narrow}.Tableau(1)->mPosX, 5);
}

// Pressing a card of tableau 2 lifts what the game allows; Klondike alone answers a
// refused press with a message.
struct PressCase {
  const char* game;
  const char* pile;
  const char* pressed;
  int lifted;
  bool message;
};

class PressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressTest, LiftsWhatTheGameAllows) {
  const PressCase& c = GetParam();
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
  klondike_test::Table t{h};
  t.Arrange({{t.Tableau(2), QString::fromUtf8(c.pile)}});
  const QString before = h.TableText();
  EXPECT_EQ(t.Lift(CardOn(t.Tableau(2), QString::fromUtf8(c.pressed))), c.lifted);
  EXPECT_EQ(h.DialogMessages().size(), c.message ? 1 : 0);
  if (c.message) {
    EXPECT_EQ(h.DialogMessages().value(0), QStringLiteral("You must move the entire column or just the end card."));
  }
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(t.UndoEntries(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Family, PressTest, ::testing::Values(
    PressCase{"Klondike", "[KS] [QS] 9H 8C 7D", "9H", 3, false},  // the whole face-up run
    PressCase{"Klondike", "[KS] [QS] 9H 8C 7D", "7D", 1, false},  // the end card
    PressCase{"Klondike", "[KS] [QS] 9H 8C 7D", "8C", 0, true},
    PressCase{"Klondike", "[KS] [QS] 9H 8C 7D", "QS", 0, true},
    PressCase{"Klondike", "[KS] 9H", "9H", 1, false},
    PressCase{"Klondike Deal 1", "[KS] [QS] 9H 8C 7D", "8C", 2, false},
    PressCase{"Klondike Deal 1", "[KS] [QS] 9H 8C 7D", "QS", 0, false},
    PressCase{"Klondike Deal 3", "[KS] [QS] 9H 8C 7D", "8C", 2, false},
    PressCase{"Klondike Deal 3", "[KS] [QS] 9H 8C 7D", "9H", 3, false},
    PressCase{"Thumb and Pouch", "[KS] [QS] 9H 8C 7D", "8C", 2, false},
    PressCase{"Thumb and Pouch", "[KS] [QS] 9H 8C 7D", "KS", 0, false},
    PressCase{"Whitehead", "9S 8S 7S", "9S", 3, false},  // a run in suit
    PressCase{"Whitehead", "9S 8S 7S", "8S", 2, false},
    PressCase{"Whitehead", "9S 8C", "9S", 0, false},  // colour alone is not enough
    PressCase{"Whitehead", "9S 8C", "8C", 1, false},
    // Gargantua and Steps: any face-up card, with whatever lies on it.
    PressCase{"Gargantua", "[KS] [QS] 9H 5C 7D", "9H", 3, false},
    PressCase{"Gargantua", "[KS] [QS] 9H 5C 7D", "5C", 2, false},
    PressCase{"Gargantua", "[KS] [QS] 9H 5C 7D", "7D", 1, false},
    PressCase{"Gargantua", "[KS] [QS] 9H 5C 7D", "QS", 0, false},
    PressCase{"Steps", "[KS] 9H 5C 7D", "9H", 3, false}, PressCase{"Steps", "[KS] 9H 5C 7D", "KS", 0, false},
    // Harp: the end card, or a face-up King wherever it lies with all that lies on it.
    PressCase{"Harp", "[KS] 9H 8C 7D", "7D", 1, false}, PressCase{"Harp", "[KS] 9H 8C 7D", "8C", 0, false},
    PressCase{"Harp", "[KS] 9H 8C 7D", "9H", 0, false}, PressCase{"Harp", "[QS] KH 5C 7D", "KH", 3, false},
    PressCase{"Harp", "[KS] 9H", "KS", 0, false},
    // Triangle: a run down in suit, whatever its length; the end card always.
    PressCase{"Triangle", "10S 9S 8S 7S", "9S", 3, false}, PressCase{"Triangle", "10S 9S 8S 7S", "10S", 4, false},
    PressCase{"Triangle", "9S 8C", "9S", 0, false}, PressCase{"Triangle", "9S 8C", "8C", 1, false},
    PressCase{"Triangle", "9S 7S", "9S", 0, false}, PressCase{"Triangle", "8S 9S", "8S", 0, false},
    // Somerset: the end card alone.
    PressCase{"Somerset", "9S 8H 7C", "7C", 1, false}, PressCase{"Somerset", "9S 8H 7C", "8H", 0, false},
    PressCase{"Somerset", "9S 8H 7C", "9S", 0, false}));

// Where any face-up card can be lifted (or a King, in Harp), a press on a face-down top
// card turns it up: no move, no undo step.
TEST(PressTest, FaceDownTopCardTurnsUp) {
  for (const char* game : {"Klondike Deal 1", "Klondike Deal 3", "Thumb and Pouch", "Gargantua", "Harp", "Steps"}) {
    TableHarness h;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(game), 1));
    klondike_test::Table t{h};
    t.Arrange({{t.Tableau(2), QStringLiteral("[KS] [QS]")}});
    h.Click(h.PointOnCard(t.Tableau(2)->mTopCard));
    EXPECT_EQ(TableHarness::PileText(t.Tableau(2)), QStringLiteral("[KS] QS")) << game;
    h.Click(h.PointOnCard(t.Tableau(2)->mBottomCard));  // under a card: nothing
    EXPECT_EQ(TableHarness::PileText(t.Tableau(2)), QStringLiteral("[KS] QS")) << game;
    EXPECT_EQ(t.Moves(), 0);
    EXPECT_EQ(t.UndoEntries(), 0u);
  }
}

// A drag from tableau 1 onto tableau 4 or foundation 1, taken or refused.
struct DropCase {
  const char* game;
  bool toFoundation;  // else tableau 4
  const char* target;
  const char* moving;  // tableau 1, the dragged card first
  bool taken;
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTest, TakesWhatTheRuleAllows) {
  const DropCase& c = GetParam();
  TableHarness h;
  ASSERT_TRUE(h.NewGame(QString::fromUtf8(c.game), 1));
  klondike_test::Table t{h};
  StackClass* target = c.toFoundation ? t.Foundation(1) : t.Tableau(4);
  t.Arrange({{t.Tableau(1), QString::fromUtf8(c.moving)}, {target, QString::fromUtf8(c.target)}});
  const QString moving = QString::fromUtf8(c.moving);
  const QString before = TableHarness::PileText(target);
  h.DragCard(t.Tableau(1)->mBottomCard, target);
  if (c.taken) {
    EXPECT_EQ(TableHarness::PileText(target), (before + QLatin1Char(' ') + moving).trimmed());
    EXPECT_TRUE(t.Tableau(1)->IsEmpty());
    EXPECT_EQ(t.Moves(), 1);
    EXPECT_EQ(t.UndoEntries(), 1u);
  } else {
    EXPECT_EQ(TableHarness::PileText(target), before);
    EXPECT_EQ(TableHarness::PileText(t.Tableau(1)), moving);
    EXPECT_EQ(t.Moves(), 0);
    EXPECT_EQ(t.UndoEntries(), 0u);
  }
}

constexpr bool T = true, F = false;
INSTANTIATE_TEST_SUITE_P(Family, DropTest, ::testing::Values(
    // Klondike and its two deals: down in alternating colour, a King on an empty pile.
    DropCase{"Klondike", F, "9S", "8H", T}, DropCase{"Klondike", F, "9D", "8H", F},
    DropCase{"Klondike", F, "10S", "8H", F}, DropCase{"Klondike", F, "9C", "8H 7C", T},
    DropCase{"Klondike", F, "", "KD", T}, DropCase{"Klondike", F, "", "QD", F},
    DropCase{"Klondike", F, "AH", "2S", F}, DropCase{"Klondike", F, "8H", "9S", F},
    DropCase{"Klondike Deal 1", F, "9S", "8H", T}, DropCase{"Klondike Deal 1", F, "", "QD", F},
    DropCase{"Klondike Deal 3", F, "9C", "8H 7C", T}, DropCase{"Klondike Deal 3", F, "9D", "8H", F},
    // Thumb and Pouch: down in any other suit, anything on an empty pile.
    DropCase{"Thumb and Pouch", F, "7D", "6H", T}, DropCase{"Thumb and Pouch", F, "7H", "6H", F},
    DropCase{"Thumb and Pouch", F, "7S", "6H", T}, DropCase{"Thumb and Pouch", F, "2C", "AH", T},
    DropCase{"Thumb and Pouch", F, "AH", "2C", F}, DropCase{"Thumb and Pouch", F, "", "QH JS", T},
    DropCase{"Thumb and Pouch", F, "QH", "KS", F},
    // Whitehead: down in the same colour, anything on an empty pile.
    DropCase{"Whitehead", F, "9S", "8C", T}, DropCase{"Whitehead", F, "9H", "8C", F},
    DropCase{"Whitehead", F, "10S", "8C", F}, DropCase{"Whitehead", F, "9S", "8C 7C", T},
    DropCase{"Whitehead", F, "2H", "AD", T}, DropCase{"Whitehead", F, "", "QD", T},
    DropCase{"Whitehead", F, "QS", "KS", F},
    // Foundations, the same in every game: up in suit from the Ace, one card at a time.
    DropCase{"Klondike", T, "", "AH", T}, DropCase{"Klondike", T, "", "2H", F},
    DropCase{"Klondike", T, "AH", "2H", T}, DropCase{"Klondike", T, "AH", "2D", F},
    DropCase{"Klondike", T, "AH", "3H", F}, DropCase{"Klondike", T, "AS 2S", "3S 2H", F},
    DropCase{"Klondike Deal 1", T, "AH", "2H", T}, DropCase{"Klondike Deal 3", T, "AS 2S", "3S 2H", F},
    DropCase{"Thumb and Pouch", T, "AS 2S", "3S 2H", F}, DropCase{"Thumb and Pouch", T, "", "AD", T},
    DropCase{"Whitehead", T, "AH", "2H", T}, DropCase{"Whitehead", T, "AH", "2D", F},
    // Gargantua and Harp: down in alternating colour; only a King, with what lies on it,
    // on an empty column.
    DropCase{"Gargantua", F, "9S", "8H", T}, DropCase{"Gargantua", F, "9D", "8H", F},
    DropCase{"Gargantua", F, "10S", "8H", F}, DropCase{"Gargantua", F, "9C", "8H 5C", T},
    DropCase{"Gargantua", F, "", "KD", T}, DropCase{"Gargantua", F, "", "KD QS", T},
    DropCase{"Gargantua", F, "", "QD", F}, DropCase{"Gargantua", F, "8H", "9S", F},
    DropCase{"Gargantua", F, "AH", "KS", F},
    DropCase{"Harp", F, "9S", "8H", T}, DropCase{"Harp", F, "9H", "8D", F},
    DropCase{"Harp", F, "", "KD QS", T}, DropCase{"Harp", F, "", "QD", F},
    // Steps: down in alternating colour; any card or run on an empty column.
    DropCase{"Steps", F, "9S", "8H", T}, DropCase{"Steps", F, "9H", "8D", F},
    DropCase{"Steps", F, "", "QD", T}, DropCase{"Steps", F, "", "QH JS", T},
    DropCase{"Steps", F, "", "KD", T}, DropCase{"Steps", F, "KS", "QS", F},
    // Triangle: down in suit; any card or run on an empty column.
    DropCase{"Triangle", F, "9S", "8S", T}, DropCase{"Triangle", F, "9S", "8C", F},
    DropCase{"Triangle", F, "9S", "8H", F}, DropCase{"Triangle", F, "10S", "8S", F},
    DropCase{"Triangle", F, "", "QD", T}, DropCase{"Triangle", F, "", "8S 7S", T},
    DropCase{"Triangle", F, "KH 10S", "9S 8S", T}, DropCase{"Triangle", F, "AS", "KS", F},
    // Somerset: down in alternating colour; any card on an empty column.
    DropCase{"Somerset", F, "9S", "8H", T}, DropCase{"Somerset", F, "9H", "8D", F},
    DropCase{"Somerset", F, "8S", "6H", F}, DropCase{"Somerset", F, "", "KD", T},
    DropCase{"Somerset", F, "", "2C", T}, DropCase{"Somerset", F, "AH", "KS", F},
    // Their foundations: up in suit from any Ace, one card at a time.
    DropCase{"Gargantua", T, "", "AH", T}, DropCase{"Gargantua", T, "", "2H", F},
    DropCase{"Gargantua", T, "AH", "2H", T}, DropCase{"Gargantua", T, "AH", "2D", F},
    DropCase{"Gargantua", T, "AH", "3H", F}, DropCase{"Gargantua", T, "AS 2S", "3S 2H", F},
    DropCase{"Harp", T, "", "AD", T}, DropCase{"Harp", T, "AH", "3H", F},
    DropCase{"Steps", T, "AH", "2H", T}, DropCase{"Steps", T, "AS 2S", "3S 2H", F},
    DropCase{"Triangle", T, "", "AC", T}, DropCase{"Triangle", T, "AS 2S", "3S 2S", F},
    DropCase{"Somerset", T, "AH", "2H", T}, DropCase{"Somerset", T, "", "2H", F}));

// Cards dropped back on the pile they came from go back, with nothing to undo.
TEST_P(FamilyTest, DropBackOnItsOwnPileIsRefused) {
  Deal();
  CardClass* card = t.Tableau(7)->mTopCard;
  const QPoint from = h.PointOnCard(card);
  h.DragTo(from, from + QPoint(4, 10));
  EXPECT_EQ(t.Tableau(7)->mTopCard, card);
  EXPECT_EQ(Count(t.Tableau(7)), 7);
  EXPECT_EQ(t.Moves(), 0);
  EXPECT_EQ(t.UndoEntries(), 0u);
}

TEST_P(FamilyTest, ScoresEachCardPlayedToAFoundation) {
  Deal();
  const int start = t.Score();
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("-52"));
  h.DoubleClick(h.PointOnCard(Card(QStringLiteral("AC"))));  // on top of tableau 2 in deal 1
  EXPECT_EQ(TableHarness::PileText(t.Foundation(1)), QStringLiteral("AC"));
  EXPECT_EQ(t.Score() - start, GetParam().points);
  EXPECT_EQ(h.Window().mScoreText, QString::number(-52 + GetParam().points));
  EXPECT_EQ(t.Moves(), 1);
  // Stock deals and tableau moves score nothing.
  h.Click(h.PointOnPile(t.Stock()));
  EXPECT_EQ(t.Score() - start, GetParam().points);
}

// Each kind of move is undone in one step, score, moves and stock count with it.
TEST_P(FamilyTest, UndoTakesBackEachKindOfMove) {
  struct Kind {
    const char* what;
    std::function<void()> play;
  };
  // Deal 1: the AC tops tableau 2; 4H (4S in Whitehead) can go on the 5S of tableau 6.
  const QString tableauCard = IsWhitehead() ? QStringLiteral("4S") : QStringLiteral("4H");
  const Kind kinds[] = {
      {"stock", [&] { h.Click(h.PointOnPile(t.Stock())); }},
      {"tableau drop", [&] { h.DragCard(Card(tableauCard), t.Tableau(6)); }},
      {"foundation drop", [&] { h.DragCard(Card(QStringLiteral("AC")), t.Foundation(2)); }},
      {"double click", [&] { h.DoubleClick(h.PointOnCard(Card(QStringLiteral("AC")))); }},
      {"auto play", [&] { h.Table().GameAutoPlay(); }},
  };
  for (const Kind& kind : kinds) {
    Deal();
    h.Click(h.PointOnPile(t.Stock()));  // something to come back to
    t.ExpectUndoneInOneStep(kind.play, kind.what);
  }
}

TEST_P(FamilyTest, RestartReturnsToTheDeal) {
  Deal();
  const QString dealt = h.TableText();
  for (int k = 0; k < 3; ++k) h.Click(h.PointOnPile(t.Stock()));
  h.DoubleClick(h.PointOnCard(Card(QStringLiteral("AC"))));
  h.Table().GameRestart();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("24"));
  EXPECT_EQ(t.Moves(), 0);
}

// Automatic play and a double click that move nothing leave nothing to undo.
TEST_P(FamilyTest, AutomaticPlayWithNothingToPlayLeavesNoUndoStep) {
  Deal();
  h.DoubleClick(h.PointOnCard(Card(QStringLiteral("AC"))));
  ASSERT_EQ(t.UndoEntries(), 1u);
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(t.Tableau(7)));
  h.DoubleClick(h.PointOnPile(t.Foundation(1)));
  EXPECT_EQ(t.UndoEntries(), 1u);
  EXPECT_EQ(t.Moves(), 1);
  EXPECT_TRUE(h.Game()->mStarted);
}

// The undo list comes along: the last stock press is taken back.
TEST_P(FamilyTest, SavedGameComesBackAsItWas) {
  klondike_test::ExpectSavedGameComesBack(Name(GetParam()), 77, [](TableHarness& h, const klondike_test::Table& t) {
    for (int k = 0; k < 4; ++k) h.Click(h.PointOnPile(t.Stock()));
    h.Table().GameAutoPlay();
  });
}

// A game plays on until the last card is home, by a drop, a double click or automatic
// play; the win is announced and counted once.
TEST_P(FamilyTest, LastCardHomeWinsOnce) {
  const std::function<void(TableHarness&, klondike_test::Table&)> ways[] = {
      [](TableHarness& h, klondike_test::Table& t) { h.DragCard(Card(QStringLiteral("KH")), t.Foundation(3)); },
      [](TableHarness& h, klondike_test::Table&) { h.DoubleClick(h.PointOnCard(Card(QStringLiteral("KH")))); },
      [](TableHarness& h, klondike_test::Table&) { h.Table().GameAutoPlay(); },
  };
  for (const auto& way : ways) {
    TableHarness w;
    klondike_test::Table wt{w};
    ASSERT_TRUE(w.NewGame(Name(GetParam()), 5));
    wt.Arrange({{wt.Tableau(3), QStringLiteral("KH")}});
    ASSERT_TRUE(wt.Stock()->IsEmpty());
    way(w, wt);
    EXPECT_TRUE(w.Game()->mWon);
    EXPECT_EQ(Count(wt.Foundation(3)), 13);
    ASSERT_EQ(w.DialogMessages(), QStringList{QStringLiteral("You won ") + Name(GetParam()) + QLatin1Char('!')});
    EXPECT_EQ(w.Dialogs().front().explanation, QStringLiteral("Congratulations! This is your first win."));
    const StatClass stats = w.Database().GetStats(Name(GetParam()));
    EXPECT_EQ(stats.mWins, 1);
    EXPECT_EQ(stats.mTotal, 1);
    EXPECT_EQ(w.Finder().mTab, 1);
    // The won table takes no more play.
    w.Table().GameAutoPlay();
    w.Click(w.PointOnPile(wt.Foundation(3)));
    EXPECT_EQ(w.Database().GetStats(Name(GetParam())).mWins, 1);
    EXPECT_EQ(w.Dialogs().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyTest, ::testing::ValuesIn(kGames), TestName);

}  // namespace
