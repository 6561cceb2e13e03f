#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "games/accordian/AccordianGame.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

// Positions for the row games' tests: the row, the stock and the piles out of play laid
// out from text, the moves under test then played through the table.
namespace row_test {

using pyramid_test::Count;
using pyramid_test::Text;

template <class Game>
class RowTest : public pyramid_test::PairsTest<Game> {
 protected:
  using Base = pyramid_test::PairsTest<Game>;
  using Base::game;
  using Base::h;
  explicit RowTest(const char* name) : Base(name) {}

  // The row from text, one card a place from the first ("QH 5C 7D"), the stock's cards
  // bottom first ("[KH] [2C]"); every other card face down out of play.
  void Row(const QString& row, const char* stock = "") {
    std::vector<std::pair<StackClass*, QString>> piles;
    const QStringList cards = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int k = 0; k < cards.size(); ++k) piles.emplace_back(game->PlaceAt(k), cards[k]);
    if (game->Stock()) piles.emplace_back(game->Stock(), QString::fromLatin1(stock));
    TableHarness::Arrange(piles, game->OutOfPlay());
  }
  // The cards of the row, in row order.
  QString RowText() const {
    QStringList cards;
    for (const StackClass* place : game->Places())
      if (!place->IsEmpty()) cards << Text(place);
    return cards.join(QLatin1Char(' '));
  }
  // Every card of the deck in order, these first, as the text of a full row.
  static QString FullRow(const char* first) {
    QStringList cards = QString::fromLatin1(first).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (const char* suit : {"C", "D", "H", "S"})
      for (const char* rank : kRanks)
        if (const QString card = QString::fromLatin1(rank) + QLatin1String(suit); !cards.contains(card)) cards << card;
    return cards.join(QLatin1Char(' '));
  }
  // The row's places hold its cards from the first place on, one each, with no gap.
  void ExpectClosedUp() const {
    bool gap = false;
    for (const StackClass* place : game->Places()) {
      EXPECT_LE(Count(place), 1) << place->mStackID;
      if (place->IsEmpty()) gap = true;
      EXPECT_FALSE(gap && !place->IsEmpty()) << "a gap before place " << place->mStackID;
    }
  }

  // The card of place `from` dragged onto place `to`: taken, the row then reads `after`,
  // as one move and one undo step earning `points`, which undo takes back whole;
  // refused (`after` empty), nothing changes and nothing is counted.
  struct Drop {
    const char* row;
    int from, to;
    const char* after;
  };
  void ExpectDrops(int deal, int points, std::initializer_list<Drop> cases) {
    for (const Drop& c : cases) {
      SCOPED_TRACE(std::string(c.row) + ": " + std::to_string(c.from) + " onto " + std::to_string(c.to));
      this->Deal(deal);
      Row(QString::fromLatin1(c.row));
      const QString before = h.TableText();
      const int score = this->Score();
      h.DragCard(game->PlaceAt(c.from)->mTopCard, game->PlaceAt(c.to));
      EXPECT_FALSE(h.Table().mDragStack);
      if (*c.after) {
        EXPECT_EQ(RowText(), QString::fromLatin1(c.after));
        ExpectClosedUp();
        EXPECT_EQ(this->Moves(), 1);
        EXPECT_EQ(this->Score(), score + points);
        ASSERT_EQ(game->mUndo.size(), 1u);
        h.Table().GameUndo();
        EXPECT_EQ(this->Score(), score);
      } else {
        EXPECT_EQ(this->Moves(), 0);
        EXPECT_TRUE(game->mUndo.empty());
      }
      EXPECT_EQ(h.TableText(), before);
    }
  }

  // A press on the stock deals its top card face up to the end of the row as one move
  // and one undo step, the stock text counting down; on an empty stock nothing happens.
  void ExpectStockDealsToTheEnd(const char* row, const char* stock, const char* after, const char* stockText) {
    Row(QString::fromLatin1(row), stock);
    const int moves = this->Moves();
    const size_t steps = game->mUndo.size();
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(RowText(), QString::fromLatin1(after));
    EXPECT_EQ(game->PlaceAt(static_cast<int>(RowText().count(QLatin1Char(' '))))->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(this->Moves(), moves + 1);
    EXPECT_EQ(game->mUndo.size(), steps + 1);
    EXPECT_EQ(h.Window().mStockText, QString::fromLatin1(stockText));
  }
  void ExpectEmptyStockIgnoresPresses() {
    Row(QStringLiteral("AS 2S"));
    const QString before = h.TableText();
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(this->Moves(), 0);
    EXPECT_TRUE(game->mUndo.empty());
  }
};

}  // namespace row_test
