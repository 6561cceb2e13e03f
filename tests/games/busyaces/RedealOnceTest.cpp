// The one redeal of Deuces and Square: the waste pile turned over into the stock, its
// limit, its undo and a saved game that has used it.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/busyaces/BusyAcesTestSupport.h"

using namespace busyaces_test;

namespace {

struct OnceGame {
  const char* name;
  int stock;  // cards after the deal
};

std::string TestName(const ::testing::TestParamInfo<OnceGame>& info) { return info.param.name; }

class RedealOnceTest : public ::testing::TestWithParam<OnceGame>, public FamilyTest {
 protected:
  void SetUp() override { Deal(QString::fromUtf8(GetParam().name)); }
  // The stock's cards onto the waste pile as clicks would deal them, without moves.
  void DealStockOut() {
    while (CardClass* card = Stock()->mTopCard) {
      Stock()->RemoveCard(card);
      card->mFace = kFaceUp;
      Waste()->AddCard(card);
    }
    gTable->Draw(true);
  }
};

TEST_P(RedealOnceTest, TheWastePileIsTurnedOverOnce) {
  const int n = GetParam().stock;
  ClickStock();
  DealStockOut();
  ASSERT_EQ(Count(Waste()), n);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");

  // The waste pile comes back face down, to be dealt again in the same order: an undo
  // step but no move.
  const QString beforeRedeal = h.TableText();
  CardClass* firstDealt = Waste()->mBottomCard;
  ClickStock();
  EXPECT_EQ(Stock()->GetNumCards(kFaceDown), n);
  EXPECT_EQ(Stock()->mTopCard, firstDealt);
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(h.Window().mStockText, QString::number(n));
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");

  // Undo gives the redeal back, picture and all.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
  ClickStock();
  ASSERT_EQ(game->mExtraData, 1);

  // Used up, the empty stock shows no picture: only its corner takes a press, which says
  // why nothing happens while the waste pile holds cards.
  DealStockOut();
  const QString dealtOut = h.TableText();
  h.Click(QPoint(Stock()->mPosX + 20, Stock()->mPosY + 20));
  EXPECT_TRUE(h.Dialogs().empty());
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(Undos(), 2u);

  // With the waste pile empty too, a press does nothing at all.
  Lay({{F(1), ""}});
  while (CardClass* card = Stock()->mTopCard) {
    Stock()->RemoveCard(card);
    F(1)->AddCard(card);
  }
  ClickStock();
  EXPECT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(Undos(), 2u);
}

TEST_P(RedealOnceTest, ASavedGameKeepsItsRedeal) {
  h.Prefs().SetShowGameLoadedMessage(false);
  DealStockOut();
  ClickStock();  // the redeal
  ClickStock();
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(QString::fromUtf8(GetParam().name), 5);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");
  EXPECT_EQ(h.Window().mStockText, QString::number(GetParam().stock - 1));
}

const OnceGame kOnce[] = {{"Deuces", 86}, {"Square", 92}};
INSTANTIATE_TEST_SUITE_P(Games, RedealOnceTest, ::testing::ValuesIn(kOnce), TestName);

}  // namespace
