// The Fifty games whose tableau spaces fill themselves from the waste pile or the stock
// (British Square, Wheatsheaf): the fill, the stock without redeal, and the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

struct Game {
  QString name;
  int points;
  // A card that goes home by a double click, the foundation (by creation index) that
  // takes it and what that foundation holds first.
  const char* home;
  int foundation;
  const char* foundationCards;
};

void PrintTo(const Game& game, std::ostream* os) { *os << game.name.toStdString(); }

const Game kGames[] = {
    {kBritishSquare, 3, "2S", 1, "AS"},
    {kWheatsheaf, 5, "2S", 1, "AS"},
};

class TableauSpacesTest : public FiftyFixture, public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override { Deal(GetParam().name); }
  // The card to play on the third pile; the first pile empty, every other pile holding
  // a card that goes nowhere, and the last the cards no pile names, face down; two cards
  // in the stock, 6H on top.
  void ArrangeWith(const QString& waste) {
    const Game& g = GetParam();
    std::vector<std::pair<StackClass*, QString>> piles = {
        {Foundation(g.foundation), QString::fromLatin1(g.foundationCards)},
        {Tableau(3), QString::fromLatin1(g.home)},
        {Waste(), waste},
        {Stock(), "[6D] [6H]"}};
    const char* fillers[] = {"9D", "9H", "9C", "8D", "8H", "8S", "7D", "7H", "7S", "6C", "6S", "5D", "5H"};
    const auto& tableau = game->Tableau();
    size_t f = 0;
    for (size_t k = 1; k + 1 < tableau.size(); ++k)
      if (k != 2) piles.emplace_back(tableau[k], QString::fromLatin1(fillers[f++]));
    Arrange(piles, tableau.back());
  }
};

// The pile a move empties takes the waste pile's top card at once, face up, or the
// stock's when the waste pile is empty: part of the move, one undo step. Of two empty
// piles the later fills.
TEST_P(TableauSpacesTest, APileThatEmptiesFillsAtOnce) {
  enum class By { Drop, DoubleClick, AutoPlay };
  for (By by : {By::Drop, By::DoubleClick, By::AutoPlay}) {
    for (const char* waste : {"8C 7C", ""}) {
      SCOPED_TRACE(std::string(waste) + ", by " + std::to_string(static_cast<int>(by)));
      Deal(GetParam().name);
      ArrangeWith(QString::fromLatin1(waste));
      const QString position = h.TableText();
      CardClass* next = *waste ? Waste()->mTopCard : Stock()->mTopCard;
      const int stock = Count(Stock());
      switch (by) {
        case By::Drop: h.DragCard(Tableau(3)->mTopCard, Foundation(GetParam().foundation)); break;
        case By::DoubleClick: h.DoubleClick(h.PointOnPile(Tableau(3))); break;
        case By::AutoPlay: h.Table().GameAutoPlay(); break;
      }
      EXPECT_EQ(Top(Foundation(GetParam().foundation)), GetParam().home);
      EXPECT_EQ(Tableau(3)->mTopCard, next);
      EXPECT_EQ(next->mFace, kFaceUp);
      EXPECT_TRUE(Tableau(1)->IsEmpty());
      EXPECT_EQ(Count(Stock()), *waste ? stock : stock - 1);
      EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
      EXPECT_EQ(Moves(h), 1);
      EXPECT_EQ(UndoEntries(h), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    }
  }
  // With the waste pile and the stock both empty a pile stays empty and takes nothing.
  Deal(GetParam().name);
  ArrangeWith(QString());
  EmptyStock(game->Tableau().back());
  h.DoubleClick(h.PointOnPile(Tableau(3)));
  EXPECT_TRUE(Tableau(3)->IsEmpty());
  h.DragCard(Tableau(2)->mTopCard, Tableau(3));
  EXPECT_TRUE(Tableau(3)->IsEmpty());
  EXPECT_EQ(Moves(h), 1);
}

// One card a press onto the waste pile; the empty stock does nothing.
TEST_P(TableauSpacesTest, TheStockDealsOneCardAndIsNotRedealt) {
  const QString dealt = h.TableText();
  const QString top = Top(Stock()).mid(1).chopped(1);
  ClickStock();
  EXPECT_EQ(Top(Waste()), top);
  EXPECT_EQ(h.Window().mStockText, "87");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  for (int k = 0; k < 88; ++k) ClickStock();
  ASSERT_TRUE(Stock()->IsEmpty());
  const QString out = h.TableText();
  ClickStock();
  EXPECT_EQ(h.TableText(), out);
  EXPECT_EQ(UndoEntries(h), 88u);
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
}

TEST_P(TableauSpacesTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameComesBack(
      GetParam().name, 1234,
      [](TableHarness& t, PatienceGame& played) {
        for (int k = 0; k < 5; ++k) t.Click(t.PointOnPile(played.Stock()));
        t.Table().GameAutoPlay();
      },
      [](TableHarness& t, PatienceGame& restored) {
        EXPECT_EQ(t.Window().mStockText, QString::number(Count(restored.Stock())));
      });
}

INSTANTIATE_TEST_SUITE_P(Games, TableauSpacesTest, ::testing::ValuesIn(kGames), GameName<Game>);

}  // namespace
