// Honeybees: six hives built up round the corner by any suit but the covered card's,
// six flowers whose end cards play, four honeybees of one card.
#include <gtest/gtest.h>

#include "games/freecell/HoneybeesClass.h"
#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

const QString kName = QStringLiteral("Honeybees");

class HoneybeesTest : public OneGameTest<HoneybeesClass> {
 protected:
  HoneybeesTest() : OneGameTest(kName) {}
  void SetUp() override { Deal(5); }
  StackClass* Hive(size_t k) const { return g->Foundations()[k]; }
  StackClass* Flower(size_t k) const { return g->Tableau()[k]; }
  StackClass* Bee(size_t k) const { return g->Cells()[k]; }
  // The listed piles as given (the last flower not among them); the cards left over on
  // the last flower under a three of clubs, so the named cards are what plays.
  void Place(const std::vector<std::pair<StackClass*, QString>>& piles) {
    ArrangeOnto(h, piles, Flower(5), 3);
  }
};

TEST_F(HoneybeesTest, DealsAHiveCardEachAndTheRestToTheFlowers) {
  const int flowers[] = {7, 8, 8, 8, 8, 7};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(Hive(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(Hive(k)->GetNumCards(kAllFaces), 1);
    EXPECT_EQ(Flower(k)->GetNumCards(kFaceUp), flowers[k]);
    EXPECT_EQ(Flower(k)->GetNumCards(kAllFaces), flowers[k]);
  }
  for (StackClass* bee : g->Cells()) EXPECT_TRUE(bee->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);
  // The first card drawn starts the first hive.
  const DeckClass& deck = *h.Table().mDeck;
  EXPECT_EQ(Hive(0)->mBottomCard, deck.Card(deck.Count() - 1));
  // Hives, flowers, honeybees: the stack IDs saved games record.
  int id = 0;
  for (const auto* group : {&g->Foundations(), &g->Tableau(), &g->Cells()})
    for (StackClass* p : *group) EXPECT_EQ(p->mStackID, id++);
  EXPECT_EQ(id, 16);
  const struct {
    StackClass* pile;
    int placeholder;
    QString help;
  } kinds[] = {
      {Hive(5), 0, QStringLiteral("Hive: Builds upward. A card may be built on any suit but its own.")},
      {Flower(0), 18, QStringLiteral("Flower: End card available for play.")},
      {Bee(3), 16, QStringLiteral("Honeybee: Can hold 1 card.")},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(TableHarness::PlaceholderShown(k.pile), k.placeholder);
    EXPECT_EQ(k.pile->mFullNumCards, 0);  // a hive may grow past thirteen
    h.Move(h.PointOnPile(k.pile));
    EXPECT_EQ(h.Window().mStackText, k.help);
  }
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  ExpectTheNumberNamesTheDeal(5);
}

TEST_F(HoneybeesTest, LayoutIsAHexagonOfHivesBesideTheFlowers) {
  // Small cards are 40 x 54 in the harness; the block is 10.5 cards wide.
  struct Place {
    int width;
    int left;
  };
  for (const Place p : {Place{700, 140}, Place{701, 140}, Place{400, 5}}) {
    SCOPED_TRACE(p.width);
    h.Table().Event_Resize(p.width, 500);
    const int l = p.left;
    const int at[][2] = {{l, 45}, {l + 40, 5}, {l + 80, 5}, {l + 120, 45}, {l + 40, 86}, {l + 80, 86}};
    for (size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(Hive(k)->mPosX, at[k][0]) << "hive " << k;
      EXPECT_EQ(Hive(k)->mPosY, at[k][1]) << "hive " << k;
      EXPECT_EQ(Flower(k)->mPosX, l + 180 + 40 * static_cast<int>(k)) << "flower " << k;
      EXPECT_EQ(Flower(k)->mPosY, 5);
    }
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(Bee(k)->mPosX, l + 40 * static_cast<int>(k));
      EXPECT_EQ(Bee(k)->mPosY, 153);  // 5 + 2.75 x 54 = 153.5, truncated
    }
  }
}

TEST_F(HoneybeesTest, AHiveTakesTheNextRankOfAnotherSuit) {
  struct Drop {
    const char* hive;
    const char* card;
    bool taken;
  };
  const Drop drops[] = {
      {"5C", "6D", true},  {"5C", "6H", true},  {"5C", "6S", true},  {"5C", "6C", false},
      {"5C", "7H", false}, {"5C", "4H", false}, {"KS", "AH", true},  {"KS", "AS", false},
      {"AH", "2S", true},  {"AH", "2H", false}, {"QD", "KC", true},  {"QD", "AC", false},
  };
  for (const bool fromBee : {false, true}) {
    for (const Drop& d : drops) {
      SCOPED_TRACE(std::string(d.card) + " on " + d.hive + (fromBee ? " from a honeybee" : " from a flower"));
      StackClass* from = fromBee ? Bee(2) : Flower(1);
      Place({{Hive(3), QString::fromLatin1(d.hive)},
             {from, QString::fromLatin1(fromBee ? "" : "8D ") + QString::fromLatin1(d.card)}});
      CardClass* card = Top(from);
      const int score = Score();
      h.DragCard(card, Hive(3));
      EXPECT_EQ(Top(Hive(3)) == card, d.taken);
      EXPECT_EQ(Moves(), d.taken ? 1 : 0);
      EXPECT_EQ(Undos(), d.taken ? 1u : 0u);
      EXPECT_EQ(Score() - score, d.taken ? 4 : 0);  // four points a card at this difficulty
      EXPECT_EQ(Top(d.taken ? Hive(3) : from), card);
    }
  }
}

TEST_F(HoneybeesTest, OnlyEndCardsLiftAndNothingGoesOnAFlower) {
  Place({{Flower(0), QStringLiteral("9C 8D")}, {Flower(1), QStringLiteral("5H")}, {Hive(0), QStringLiteral("4S")}});
  EXPECT_EQ(LiftCount(h, Top(Flower(0))), 1);
  EXPECT_EQ(LiftCount(h, Flower(0)->mBottomCard), 0);
  EXPECT_EQ(LiftCount(h, Top(Hive(0))), 0);
  // On a flower, a full one or one emptied: the card goes back uncounted.
  h.DragCard(Top(Flower(1)), Flower(0));
  EXPECT_EQ(TableHarness::PileText(Flower(0)), QStringLiteral("9C 8D"));
  h.DragCard(Top(Flower(0)), Flower(1));
  EXPECT_EQ(TableHarness::PileText(Flower(0)), QStringLiteral("9C 8D"));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(HoneybeesTest, ADropOverAHiveAndAHoneybeeTriesTheLargerOverlapFirst) {
  // The two lowest hives stand just above the honeybees' row. Cards let go partly over
  // the fifth hive and more over the honeybee under it go to the honeybee while it is
  // empty, then to the hive.
  Place({{Hive(4), QStringLiteral("5C")}, {Flower(2), QStringLiteral("6D")}, {Flower(3), QStringLiteral("6H")}});
  const int ch = h.Table().GetCardHeight();
  for (StackClass* from : {Flower(2), Flower(3)}) {
    CardClass* card = Top(from);
    const QPoint p = h.PointOnCard(card);
    const QPoint landing(Bee(1)->mPosX, Hive(4)->mPosY + ch - 15);  // 15 rows over the hive
    ASSERT_GT(landing.y() + ch - Bee(1)->mPosY, 15);
    h.DragTo(p, p + landing - QPoint(card->mPosX, card->mPosY));
  }
  EXPECT_EQ(TableHarness::PileText(Bee(1)), QStringLiteral("6D"));
  EXPECT_EQ(TableHarness::PileText(Hive(4)), QStringLiteral("5C 6H"));
  EXPECT_EQ(Moves(), 2);
}

TEST_F(HoneybeesTest, DoubleClickAndAutomaticPlayUseTheFirstHiveThatTakesTheCard) {
  Place({{Hive(0), QStringLiteral("5C")},
         {Hive(1), QStringLiteral("5D")},
         {Hive(2), QStringLiteral("JS")},
         {Flower(0), QStringLiteral("9H 6H")},
         {Flower(1), QStringLiteral("QH")},
         {Bee(0), QStringLiteral("KD")},
         {Bee(1), QString()}});
  // A click on a covered card offers the end card: the six of hearts goes on the first
  // hive, though the second would take it too.
  h.DoubleClick(h.PointOnCard(Flower(0)->mBottomCard));
  EXPECT_EQ(TableHarness::PileText(Hive(0)), QStringLiteral("5C 6H"));
  EXPECT_EQ(Undos(), 1u);
  // Nothing for a hive, an empty honeybee, or a card no hive takes.
  for (StackClass* p : {Hive(1), Bee(1), Flower(0)}) h.DoubleClick(h.PointOnPile(p));
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Moves(), 1);
  // Automatic play: the Queen of hearts on the Jack of spades, then (from the first flower
  // again) the King of diamonds from the honeybee on the Queen.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Hive(2)), QStringLiteral("JS QH KD"));
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Moves(), 3);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // With nothing to play, automatic play leaves no undo step but starts the clock.
  Deal(5);
  Place({});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(g->mStarted);
}

TEST_F(HoneybeesTest, UndoTakesBackEachKindOfMove) {
  Place({{Hive(0), QStringLiteral("5C")},
         {Hive(1), QStringLiteral("8S")},
         {Flower(0), QStringLiteral("6D")},
         {Flower(1), QStringLiteral("10C 6H")},
         {Flower(2), QStringLiteral("9H")}});
  QStringList positions{h.TableText()};
  h.DragCard(Top(Flower(0)), Bee(0));  // to a honeybee
  positions << h.TableText();
  h.DragCard(Top(Bee(0)), Hive(0));  // honeybee to a hive
  positions << h.TableText();
  h.DoubleClick(h.PointOnPile(Flower(2)));  // double click
  positions << h.TableText();
  h.DragCard(Top(Flower(1)), Bee(0));
  positions << h.TableText();
  h.Table().GameAutoPlay();  // the ten of clubs on the nine of hearts
  positions << h.TableText();
  ASSERT_EQ(TableHarness::PileText(Hive(1)), QStringLiteral("8S 9H 10C"));
  ASSERT_EQ(Moves(), 5);
  for (int i = 5; i > 0; --i) {
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), positions[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(h.Game()->mMoves->GetMoves(), i - 1);
  }
}

TEST_F(HoneybeesTest, AGameLeftMidwayComesBackAsItWas) {
  ExpectSavedGameComesBack(kName, 31, [](TableHarness& a) {
    auto* game = a.Game<HoneybeesClass>();
    a.DragCard(Top(game->Tableau()[0]), game->Cells()[0]);
    a.Table().GameAutoPlay();
  });
}

TEST_F(HoneybeesTest, TheLastCardOnAHiveWinsOnce) {
  // Every card on the hives but the six of hearts, which goes on a five of clubs.
  for (CardClass* c : Arrange(h, {{Hive(0), QStringLiteral("5C")}, {Flower(3), QStringLiteral("6H")}}))
    Hive(5)->AddCard(c);
  h.DoubleClick(fctest::Nowhere(h));  // the win test, with a card still out
  EXPECT_FALSE(g->mWon);
  h.DragCard(Top(Flower(3)), Hive(0));
  ExpectWonOnce();
}

}  // namespace
