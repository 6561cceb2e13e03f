#include <gtest/gtest.h>

#include "games/golf/DoubleOrQuitsClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

namespace {

const QString kReserves = "2C 5D 9H JS KC 6D 3H";

class DoubleOrQuitsTest : public GolfTest {
 protected:
  void SetUp() override { game = Deal<DoubleOrQuitsClass>("Double or Quits", 14); }
  // The reserves of kReserves, the waste pile and stock as given (bottom first), and
  // `foundation` on top of the foundation; every other card lies face down under it.
  void Position(const char* foundation, const char* waste, const char* stock) {
    Lay(h, game->Foundations()[0],
        {{game->Reserves()[0], "2C"}, {game->Reserves()[1], "5D"}, {game->Reserves()[2], "9H"},
         {game->Reserves()[3], "JS"}, {game->Reserves()[4], "KC"}, {game->Reserves()[5], "6D"},
         {game->Reserves()[6], "3H"}, {game->Waste(), waste}, {game->Stock(), stock}});
    Raise(h, game->Foundations()[0], foundation);
  }
  QString Reserves() {
    QStringList r;
    for (StackClass* p : game->Reserves()) r << Text(p);
    return r.join(' ');
  }
  // A press on the empty stock's corner, the one point an empty pile without picture has.
  void PressEmptyStock() { h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY)); }
  DoubleOrQuitsClass* game = nullptr;
};

TEST_F(DoubleOrQuitsTest, TheFoundationDoublesWhateverTheSuit) {
  struct Case {
    const char* foundation;
    const char* card;
    bool played;
  } cases[] = {{"7S", "AH", true}, {"QS", "JD", true}, {"8S", "3C", true},  {"6S", "QH", true},
               {"AS", "2S", true}, {"10S", "7C", true}, {"9S", "5H", true}, {"JC", "9D", true},
               {"AS", "3D", false}, {"8S", "9D", false}, {"7S", "KD", false}, {"KS", "KD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.foundation);
    game = Deal<DoubleOrQuitsClass>("Double or Quits", 14);
    Position(c.foundation, c.card, "");
    const int score = Score();
    Click(game->Waste());
    EXPECT_EQ(Plain(game->Foundations()[0]->mTopCard), c.played ? c.card : c.foundation);
    EXPECT_EQ(Score() - score, c.played ? 5 : 0);
    EXPECT_EQ(Undos(), c.played ? 1u : 0u);
    EXPECT_EQ(Reserves(), kReserves);  // a waste card leaves the reserves alone
  }
}

TEST_F(DoubleOrQuitsTest, APlayedReserveIsRefilledInTheSameMove) {
  Position("AS", "7C 8C", "[10D] [4H]");
  Click(game->Reserves()[0]);  // the 2 on the Ace: the waste card takes its place
  EXPECT_EQ(Text(game->Reserves()[0]), "8C");
  EXPECT_EQ(Text(game->Waste()), "7C");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  Click(game->Reserves()[4]);  // a King never plays
  EXPECT_EQ(Undos(), 1u);

  Position("8S", "", "[10D] [4H]");
  const int score = Score();
  Click(game->Reserves()[6]);  // the 3 on the 8; the waste pile is empty, so the stock refills
  EXPECT_EQ(Text(game->Reserves()[6]), "4H");
  EXPECT_EQ(h.Window().mStockText, "1");
  EXPECT_EQ(Score(), score + 5);
  EXPECT_EQ(Moves(), 2);
  Raise(h, game->Foundations()[0], "4S");
  Click(game->Stock());  // the stock deals its last card: a move that scores nothing
  EXPECT_EQ(Text(game->Waste()), "10D");
  EXPECT_EQ(Moves(), 3);
  Click(game->Waste());  // 10 on 4 does not fit
  Raise(h, game->Foundations()[0], "5S");
  Click(game->Waste());
  Raise(h, game->Foundations()[0], "AD");
  Click(game->Reserves()[0]);  // nothing left to refill from: the reserve stays empty
  EXPECT_TRUE(game->Reserves()[0]->IsEmpty());

  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Reserves()[0]), "2C");
  h.Table().GameUndo();
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Reserves()[6]), "3H");
  EXPECT_EQ(Text(game->Stock()), "[10D] [4H]");
  EXPECT_EQ(h.Window().mStockText, "2");
}

TEST_F(DoubleOrQuitsTest, TheStockIsTurnedOverTwice) {
  Position("AS", "", "[4H] [10D] [QC]");
  auto dealAll = [&] {
    QStringList cards;
    while (!game->Stock()->IsEmpty()) {
      Click(game->Stock());
      cards << Plain(game->Waste()->mTopCard);
    }
    return cards.join(' ');
  };
  EXPECT_EQ(dealAll(), "QC 10D 4H");
  const int moves = Moves();
  PressEmptyStock();
  EXPECT_EQ(Text(game->Stock()), "[4H] [10D] [QC]");
  EXPECT_EQ(Moves(), moves);  // a redeal is no move
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(dealAll(), "QC 10D 4H");
  PressEmptyStock();
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(dealAll(), "QC 10D 4H");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  const size_t undos = Undos();
  const QString position = h.TableText();
  PressEmptyStock();
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt twice."});
  EXPECT_EQ(Undos(), undos);
  EXPECT_EQ(h.TableText(), position);

  // A saved game keeps both redeals used.
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Table().SaveGame();
  game = Deal<DoubleOrQuitsClass>("Double or Quits", 3);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(h.Window().mStockText, "0");
  // Undoing the deals and the second redeal gives the redeal picture back.
  for (int k = 0; k < 4; ++k) h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);

  // With the waste pile empty too, the empty stock says nothing.
  Lay(h, game->Foundations()[0], {{game->Stock(), ""}, {game->Waste(), ""}});
  const size_t dialogs = h.Dialogs().size();
  PressEmptyStock();
  EXPECT_EQ(h.Dialogs().size(), dialogs);
}

TEST_F(DoubleOrQuitsTest, TheFortyEighthCardWinsWithTheKingsInTheStock) {
  const char* cycle[] = {"A", "2", "4", "8", "3", "6", "Q", "J", "9", "5", "10", "7"};
  QStringList built;
  for (const char* suit : {"C", "D", "H", "S"})
    for (const char* rank : cycle) built << QString::fromLatin1(rank) + suit;
  const QByteArray last = built.takeLast().toLatin1();  // 7S
  const QByteArray foundation = built.join(' ').toLatin1();
  Lay(h, game->Stock(),
      {{game->Reserves()[0], ""}, {game->Reserves()[1], ""}, {game->Reserves()[2], ""}, {game->Reserves()[3], ""},
       {game->Reserves()[4], ""}, {game->Reserves()[5], ""}, {game->Reserves()[6], ""}, {game->Waste(), ""},
       {game->Foundations()[0], foundation.constData()}});
  Lay(h, game->Waste(), {{game->Reserves()[2], last.constData()}});
  ASSERT_EQ(Count(game->Foundations()[0]), 47);
  ASSERT_EQ(Count(game->Stock()), 4);
  Click(game->Reserves()[2]);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Double or Quits!");
}

}  // namespace
