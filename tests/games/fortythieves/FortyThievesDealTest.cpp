// The five games dealt and laid out: piles, faces, stack IDs, help texts, the order in
// which the shuffled deck is dealt, and the positions at several widths and card sizes.
#include <gtest/gtest.h>

#include "cards/Layout.h"
#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

struct DealCase {
  const char* id;
  QString name;
  int columns;
  int dealt;          // cards per column
  int faceDown;       // of which face down
  int stock;          // cards in the stock
  bool acesHome;      // the Aces start on the foundations
  bool fannedWaste;
  double faceDownFan;
  bool autoFlip;
  QString tableauHelp;
  QString stockHelp;
};

const QString kInSuit = QStringLiteral("Tableau: Builds downward in suit.");
const QString kWasteStock = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");

const DealCase kDeals[] = {
    {"FortyThieves", kFortyThieves, 10, 4, 0, 64, false, true, 0.0, true, kInSuit, kWasteStock},
    {"Josephine", kJosephine, 10, 4, 0, 64, false, false, 0.0, true, kInSuit, kWasteStock},
    {"Indian", kIndian, 10, 3, 1, 74, false, false, 0.12, true,
     QStringLiteral("Tableau: Builds downward. A card may be built on any suit but its own."), kWasteStock},
    {"Emporer", kEmporer, 10, 4, 3, 64, false, false, 0.15, false,
     QStringLiteral("Tableau: Builds downward in alternating color. Play any card on face-down cards."), kWasteStock},
    {"Dieppe", kDieppe, 8, 0, 0, 96, true, false, 0.0, true,
     QStringLiteral("Tableau: Builds downward regardless of suit or color."),
     QStringLiteral("Stock: Thrice deals 1 card to each tableau column.")},
};

void PrintTo(const DealCase& dc, std::ostream* os) { *os << dc.id; }

class DealTest : public ::testing::TestWithParam<DealCase> {};

QString Name(const CardClass* card) { return TableHarness::CardName(card).remove('[').remove(']'); }

TEST_P(DealTest, PilesFacesAndTexts) {
  const DealCase& dc = GetParam();
  TableHarness h;
  ASSERT_TRUE(h.NewGame(dc.name, 4242));
  auto* game = h.Game<Game>();
  ASSERT_NE(game, nullptr);

  // Stack IDs: foundations 0-7, columns next, then stock and waste pile.
  ASSERT_EQ(h.Table().mStacks.size(), static_cast<size_t>(10 + dc.columns));
  const auto foundations = game->Foundations();
  const auto tableau = game->Tableau();
  ASSERT_EQ(tableau.size(), static_cast<size_t>(dc.columns));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(foundations[k]->mStackID, k);
  for (int k = 0; k < dc.columns; ++k) EXPECT_EQ(tableau[k]->mStackID, 8 + k);
  EXPECT_EQ(game->Stock()->mStackID, 8 + dc.columns);
  EXPECT_EQ(game->Waste()->mStackID, 9 + dc.columns);

  QString column;
  for (int k = 0; k < dc.dealt; ++k) column += k < dc.faceDown ? QStringLiteral("d") : QStringLiteral("u");
  for (StackClass* pile : tableau) {
    QString faces;
    for (const CardClass* c : TableHarness::Cards(pile)) faces += c->mFace == kFaceDown ? QStringLiteral("d") : QStringLiteral("u");
    EXPECT_EQ(faces, column);
    EXPECT_EQ(pile->mHelpText, dc.tableauHelp);
    EXPECT_DOUBLE_EQ(pile->mFaceDownDisplaceY, dc.faceDownFan);
    EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(pile->mAutoFlip, dc.autoFlip);
  }
  for (StackClass* f : foundations) {
    EXPECT_EQ(Count(f), dc.acesHome ? 1 : 0);
    EXPECT_EQ(f->mHelpText, QStringLiteral("Foundation: Builds upward in suit."));
    EXPECT_EQ(f->mFullNumCards, 13);
  }
  EXPECT_EQ(Count(game->Stock()), dc.stock);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), dc.stock);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_DOUBLE_EQ(game->Waste()->mFaceUpDisplaceY, dc.fannedWaste ? 0.26 : 0.0);
  EXPECT_EQ(h.Window().mStockText, QString::number(dc.stock));
  EXPECT_EQ(game->Stock()->mHelpText, dc.stockHelp);
  EXPECT_EQ(game->Waste()->mHelpText, QStringLiteral("Waste: Holds cards dealt from stock."));
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_TRUE(game->mUndo.empty());
}

// The deck is dealt from its top: the columns one after another, bottom card first, then
// the rest onto the stock with the last card drawn on top. Dieppe first takes the Aces,
// the copy nearer the top of the deck to the left foundation of its suit.
TEST_P(DealTest, DealsTheShuffledDeckInOrder) {
  const DealCase& dc = GetParam();
  TableHarness h;
  ASSERT_TRUE(h.NewGame(dc.name, 777));
  auto* game = h.Game<Game>();
  DeckClass deck(2, 1);
  deck.Shuffle(777);
  QStringList draws;
  while (CardClass* card = deck.DrawCard()) draws << Name(card);

  QStringList expectedHome;
  if (dc.acesHome) {
    for (const char* ace : {"AS", "AH", "AC", "AD"}) {
      expectedHome << QString::fromLatin1(ace);
      draws.removeAt(draws.indexOf(QString::fromLatin1(ace)));
    }
    for (const char* ace : {"AS", "AH", "AC", "AD"}) {
      expectedHome << QString::fromLatin1(ace);
      draws.removeAt(draws.indexOf(QString::fromLatin1(ace)));
    }
  }
  QStringList home, dealt;
  for (StackClass* f : game->Foundations())
    for (const CardClass* c : TableHarness::Cards(f)) home << Name(c);
  for (StackClass* pile : game->Tableau())
    for (const CardClass* c : TableHarness::Cards(pile)) dealt << Name(c);
  for (const CardClass* c : TableHarness::Cards(game->Stock())) dealt << Name(c);
  EXPECT_EQ(home, expectedHome);
  EXPECT_EQ(dealt, draws);
}

INSTANTIATE_TEST_SUITE_P(Games, DealTest, ::testing::ValuesIn(kDeals),
                         [](const ::testing::TestParamInfo<DealCase>& info) { return info.param.id; });

struct LayoutCase {
  QString name;
  int width;
  int cardSize;  // harness cards: 1 is 40x54, 2 is 56x76, 3 is 71x96
  int foundation1X, foundation8X, tableau1X, lastColumnX, tableauY, stockX;
};

// The block is centred when it fits and starts 5 pixels in when it does not; halves drop.
TEST(LayoutTest, PilesStandWhereTheWidthAndCardSizePutThem) {
  const LayoutCase cases[] = {
      {kFortyThieves, 700, 1, 160, 440, 120, 480, 64, 540},   // (700 - 460) / 2 = 120
      {kFortyThieves, 701, 1, 160, 440, 120, 480, 64, 540},   // 120.5 -> 120
      {kFortyThieves, 700, 2, 84, 476, 28, 532, 88, 616},     // (700 - 644) / 2 = 28
      {kFortyThieves, 700, 3, 76, 573, 5, 644, 110, 750},     // too wide: left 5, past the edge
      {kEmporer, 520, 1, 70, 350, 30, 390, 64, 450},          // (520 - 460) / 2 = 30
      {kDieppe, 700, 2, 84, 476, 84, 476, 88, 560},           // (700 - 532) / 2 = 84
      {kDieppe, 701, 3, 13, 510, 13, 510, 110, 616},          // 13.25 -> 13
      {kDieppe, 600, 3, 5, 502, 5, 502, 110, 608},            // -37.25 -> 5
      {kBlindPatience, 900, 1, 260, 540, 220, 580, 64, 640},  // (900 - 460) / 2 = 220
      {kBlindPatience, 200, 1, 45, 325, 5, 365, 64, 425},     // too narrow: left 5
  };
  for (const LayoutCase& lc : cases) {
    SCOPED_TRACE(QStringLiteral("%1 at %2, size %3").arg(lc.name).arg(lc.width).arg(lc.cardSize).toStdString());
    TableHarness h(lc.width, 500);
    ASSERT_TRUE(h.NewGame(lc.name, 1));
    h.Table().ChangeCardSize(lc.cardSize);
    auto* game = h.Game<Game>();
    const auto tableau = game->Tableau();
    EXPECT_EQ(game->Foundations()[0]->mPosX, lc.foundation1X);
    EXPECT_EQ(game->Foundations()[7]->mPosX, lc.foundation8X);
    EXPECT_EQ(game->Foundations()[0]->mPosY, 5);
    EXPECT_EQ(tableau.front()->mPosX, lc.tableau1X);
    EXPECT_EQ(tableau.back()->mPosX, lc.lastColumnX);
    EXPECT_EQ(tableau.front()->mPosY, lc.tableauY);
    EXPECT_EQ(game->Stock()->mPosX, lc.stockX);
    EXPECT_EQ(game->Stock()->mPosY, 5);
    EXPECT_EQ(game->Waste()->mPosX, lc.stockX);
    EXPECT_EQ(game->Waste()->mPosY, lc.tableauY);
  }
}

}  // namespace
