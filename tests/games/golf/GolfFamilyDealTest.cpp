/*
 * Verifies the fresh deal of nine games. Shape turns the whole table into one string, which is
 * compared with the string in the game's DealCase row. The cards are then read back pile by pile,
 * in the order the deal fills the piles, and must match what DrawOrder gives for the same deal
 * number. Cards placed by name are left out of that comparison and have a test of their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/golf/AmbroseClass.h"
#include "games/golf/BlackHoleClass.h"
#include "games/golf/DoubleOrQuitsClass.h"
#include "games/golf/KingsWayClass.h"
#include "games/golf/StripteaseClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

// Each pile by stack ID as its card count, "v" and the face-down count when there are
// face-down cards, ":" and its placeholder kind.
QString Shape(TableHarness& h) {
  QStringList shape;
  for (StackClass* pile : AllPiles(h)) {
    QString s = QString::number(Count(pile));
    // The "v" part is dropped at zero: five face-up cards on placeholder 18 read "5:18", a
    // face-down stock of 16 reads "16v16:18".
    if (const int down = pile->GetNumCards(kFaceDown)) s += QStringLiteral("v") + QString::number(down);
    shape << s + QStringLiteral(":") + QString::number(TableHarness::PlaceholderShown(pile));
  }
  return shape.join(QLatin1Char(' '));
}

QString Repeat(const char* item, int times) {
  QStringList items;
  for (int k = 0; k < times; ++k) items << QString::fromLatin1(item);
  return items.join(QLatin1Char(' '));
}

struct DealCase {
  const char* game;
  int decks;
  QString shape;
  QString stockText;          // empty for games without a stock
  std::vector<int> drawOrder;  // stack IDs in the order the deal fills them
  QStringList named;           // cards the deal takes out by name first
};

class GolfDealTest : public GolfTest {};

TEST_F(GolfDealTest, EachGameDealsItsPilesInTheShuffledOrder) {
  const QStringList kings{"KS", "KH", "KC", "KD"};
  // 35 column cards, 16 in the stock and 1 on the hole make 52. The hole, ID 8, is filled before
  // the stock, ID 7, which takes what is left.
  const QString course = Repeat("5:18", 7) + " 16v16:18 1:14";
  const DealCase cases[] = {
      {"Golf", 1, course, "16", {0, 1, 2, 3, 4, 5, 6, 8, 7}, {}},
      {"Mini Golf", 1, course, "16", {0, 1, 2, 3, 4, 5, 6, 8, 7}, {}},
      {"Provisional", 1, course + " 0:16", "16", {0, 1, 2, 3, 4, 5, 6, 8, 7}, {}},
      {"King’s Way", 2, Repeat("6v1:18", 8) + " " + Repeat("0:1", 8) + " 55v55:17 1:14 0:18", "55",
       {0, 1, 2, 3, 4, 5, 6, 7, 17, 16}, kings},
      {"Double or Quits", 1, Repeat("1:18", 7) + " 44v44:17 0:14 1:0", "44", {0, 1, 2, 3, 4, 5, 6, 9, 7}, kings},
      {"Black Hole", 1, Repeat("3:18", 17) + " 1:0", "",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {"AS"}},
      {"Ambrose", 1, "5:18 " + Repeat("6:18", 6) + " 5:18 2v2:18 2v2:18 1:14 1:14", "",
       {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9}, {}},
      {"Triple Mulligan", 1, Repeat("4:18", 12) + " 1:18 1:18 1:18 1:14", "",
       {15, 12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
      {"Striptease", 1, Repeat("13v1:18", 4) + " " + Repeat("0:14", 4), "", {0, 1, 2, 3},
       {"QS", "QH", "QC", "QD"}},
  };
  for (const DealCase& c : cases) {
    for (int deal : {7, 123456}) {
      SCOPED_TRACE(std::string(c.game) + " deal " + std::to_string(deal));
      // Cleared so that a count left by the previous row cannot show up in a game without a stock,
      // whose row expects empty text.
      h.Window().mStockText.clear();
      ASSERT_NE(Deal<GameClass>(c.game, deal), nullptr);
      EXPECT_EQ(Shape(h), c.shape);
      EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
      EXPECT_EQ(h.Window().mStockText, c.stockText);
      EXPECT_EQ(h.Game()->mExtraData, 0);
      EXPECT_EQ(Undos(), 0u);

      QStringList dealt;
      for (int id : c.drawOrder)
        for (const CardClass* card : TableHarness::Cards(h.Pile(id)))
          if (!c.named.contains(Plain(card))) dealt << Plain(card);
      QStringList expected = DrawOrder(c.decks, deal);
      // Filtering goes by name, so both copies of each King drop out in King’s Way and 96 of its
      // 104 cards are compared.
      expected.removeIf([&](const QString& name) { return c.named.contains(name); });
      EXPECT_EQ(dealt, expected);
    }
  }
}

TEST_F(GolfDealTest, NamedCardsHeadTheirPiles) {
  auto* kw = Deal<KingsWayClass>("King’s Way", 31);
  QStringList feet;
  // Two decks hold each King twice, and the columns take them in the same suit order both times.
  for (StackClass* column : kw->Tableau()) feet << TableHarness::CardName(column->mBottomCard);
  EXPECT_EQ(feet.join(' '), "KS KH KC KD KS KH KC KD");

  auto* st = Deal<StripteaseClass>("Striptease", 31);
  EXPECT_EQ(TableHarness::CardName(st->Tableau()[0]->mBottomCard) +
                TableHarness::CardName(st->Tableau()[1]->mBottomCard) +
                TableHarness::CardName(st->Tableau()[2]->mBottomCard) +
                TableHarness::CardName(st->Tableau()[3]->mBottomCard),
            "QSQHQCQD");
  // This is the one face-down card that "13v1" counts in the column's shape.
  EXPECT_EQ(st->Tableau()[0]->mBottomCard->mNextCard->mFace, kFaceDown);

  auto* bh = Deal<BlackHoleClass>("Black Hole", 31);
  EXPECT_EQ(Text(bh->Waste()), "AS");

  // Kings met while dealing the reserves and the foundation go to the bottom of the stock.
  for (int deal = 1; deal <= 40; ++deal) {
    // An even shuffle puts a King among the first eight cards in about half of all deals, so forty
    // deals give this rule plenty of work. Each of these piles holds one card, so checking the top
    // card is enough.
    auto* dq = Deal<DoubleOrQuitsClass>("Double or Quits", deal);
    std::vector<StackClass*> piles = dq->Reserves();
    piles.push_back(dq->Foundations()[0]);
    for (StackClass* pile : piles) ASSERT_NE(pile->mTopCard->mRank, 13) << "deal " << deal;
  }
}

}  // namespace
