// The games dealt and laid out: piles, faces, stack IDs, help texts, the order in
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
  const char* aces;   // the suits of the Aces that start on the foundations, left to right
  bool waste;
  bool fannedWaste;
  double faceDownFan;
  bool autoFlip;
  QString tableauHelp;
  QString stockHelp;
  int rightGroup = 0;  // the last columns, whose help text is `rightHelp`
  QString rightHelp;
  QString wasteHelp = QStringLiteral("Waste: Holds cards dealt from stock.");
};

const QString kInSuit = QStringLiteral("Tableau: Builds downward in suit.");
const QString kAlternate = QStringLiteral("Tableau: Builds downward in alternating color.");
const QString kWasteStock = QStringLiteral("Stock: Deals 1 card to the waste pile. No redeals.");
const QString kFaceDownsTakeAny =
    QStringLiteral("Tableau: Builds downward in alternating color. Play any card on face-down cards.");

const DealCase kDeals[] = {
    {"FortyThieves", kFortyThieves, 10, 4, 0, 64, "", true, true, 0.0, true, kInSuit, kWasteStock},
    {"Josephine", kJosephine, 10, 4, 0, 64, "", true, false, 0.0, true, kInSuit, kWasteStock},
    {"Indian", kIndian, 10, 3, 1, 74, "", true, false, 0.12, true,
     QStringLiteral("Tableau: Builds downward. A card may be built on any suit but its own."), kWasteStock},
    {"Emporer", kEmporer, 10, 4, 3, 64, "", true, false, 0.15, false, kFaceDownsTakeAny, kWasteStock},
    {"Dieppe", kDieppe, 8, 0, 0, 96, "SHCDSHCD", true, false, 0.0, true,
     QStringLiteral("Tableau: Builds downward regardless of suit or color."),
     QStringLiteral("Stock: Thrice deals 1 card to each tableau column.")},
    {"Blockade", kBlockade, 12, 1, 0, 92, "", false, false, 0.0, true, kInSuit,
     QStringLiteral("Stock: Fills empty spaces or deals 1 card to each tableau column. No redeals.")},
    {"Club", kClub, 11, 3, 1, 71, "", true, false, 0.07, true, kAlternate, kWasteStock, 3,
     QStringLiteral("Tableau: Builds downward in alternating color. Cannot move cards to left 8 columns.")},
    {"Deauville", kDeauville, 10, 4, 3, 64, "", true, false, 0.15, false, kFaceDownsTakeAny, kWasteStock},
    {"Lucas", kLucas, 13, 3, 0, 57, "SSHHCCDD", true, false, 0.0, true, kInSuit, kWasteStock},
    {"Maria", kMaria, 9, 4, 0, 68, "", true, false, 0.0, true, kAlternate, kWasteStock},
    {"Midshipman", kMidshipman, 9, 4, 2, 68, "", true, false, 0.12, true, kAlternate, kWasteStock},
    {"NapoleonsSquare", kNapoleonsSquare, 12, 4, 0, 56, "", true, false, 0.0, true, kInSuit, kWasteStock, 0, {},
     QStringLiteral("Waste: Holds cards dealt from stock. Top card available for play.")},
    {"NumberTen", kNumberTen, 10, 4, 2, 64, "", true, false, 0.12, true, kAlternate, kWasteStock},
    {"QuadrupleLine", kQuadrupleLine, 12, 4, 0, 48, "SSHHCCDD", true, false, 0.0, true, kInSuit, kWasteStock},
    {"RankAndFile", kRankAndFile, 10, 4, 3, 64, "", true, false, 0.15, true, kAlternate, kWasteStock},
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
  ASSERT_EQ(h.Table().mStacks.size(), static_cast<size_t>(9 + dc.columns + (dc.waste ? 1 : 0)));
  const auto foundations = game->Foundations();
  const auto tableau = game->Tableau();
  ASSERT_EQ(tableau.size(), static_cast<size_t>(dc.columns));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(foundations[k]->mStackID, k);
  for (int k = 0; k < dc.columns; ++k) EXPECT_EQ(tableau[k]->mStackID, 8 + k);
  EXPECT_EQ(game->Stock()->mStackID, 8 + dc.columns);
  ASSERT_EQ(game->Waste() != nullptr, dc.waste);
  if (dc.waste) {
    EXPECT_EQ(game->Waste()->mStackID, 9 + dc.columns);
  }

  QString column;
  for (int k = 0; k < dc.dealt; ++k) column += k < dc.faceDown ? QStringLiteral("d") : QStringLiteral("u");
  for (StackClass* pile : tableau) {
    const bool right = pile->mStackID >= 8 + dc.columns - dc.rightGroup;
    QString faces;
    for (const CardClass* c : TableHarness::Cards(pile)) faces += c->mFace == kFaceDown ? QStringLiteral("d") : QStringLiteral("u");
    EXPECT_EQ(faces, column);
    EXPECT_EQ(pile->mHelpText, right ? dc.rightHelp : dc.tableauHelp);
    EXPECT_DOUBLE_EQ(pile->mFaceDownDisplaceY, dc.faceDownFan);
    EXPECT_DOUBLE_EQ(pile->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(pile->mAutoFlip, dc.autoFlip);
  }
  const QString aces = QString::fromLatin1(dc.aces);
  for (size_t k = 0; k < foundations.size(); ++k) {
    StackClass* f = foundations[k];
    EXPECT_EQ(Text(f), aces.isEmpty() ? QString() : QStringLiteral("A") + aces[static_cast<qsizetype>(k)]);
    EXPECT_EQ(f->mHelpText, QStringLiteral("Foundation: Builds upward in suit."));
    EXPECT_EQ(f->mFullNumCards, 13);
  }
  EXPECT_EQ(Count(game->Stock()), dc.stock);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), dc.stock);
  EXPECT_EQ(h.Window().mStockText, QString::number(dc.stock));
  EXPECT_EQ(game->Stock()->mHelpText, dc.stockHelp);
  // Empty piles show: a foundation the Ace, a column a blank, the waste pile an X, the stock nothing.
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(foundations[0]), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(tableau[0]), 0);
  if (dc.waste) {
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
    EXPECT_TRUE(game->Waste()->IsEmpty());
    EXPECT_DOUBLE_EQ(game->Waste()->mFaceUpDisplaceY, dc.fannedWaste ? 0.26 : 0.0);
    EXPECT_EQ(game->Waste()->mHelpText, dc.wasteHelp);
  }
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_TRUE(game->mUndo.empty());
}

// The deck is dealt from its top: the columns one after another, bottom card first, then
// the rest onto the stock with the last card drawn on top. Dieppe and Lucas first take the
// Aces, the copy nearer the top of the deck to the left foundation of its suit.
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
  for (const QChar suit : QString::fromLatin1(dc.aces)) {
    const QString ace = QStringLiteral("A") + suit;
    expectedHome << ace;
    draws.removeAt(draws.indexOf(ace));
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

constexpr int kUnderStock = -2;  // the waste pile stands under the stock, level with the columns
constexpr int kNoWaste = -1;

struct LayoutCase {
  QString name;
  int width;
  int cardSize;  // harness cards: 1 is 40x54, 2 is 56x76, 3 is 71x96
  int foundation1X, foundation8X, tableau1X, lastColumnX, tableauY, stockX;
  int wasteX = kUnderStock;  // otherwise in the top row beside the stock
  int ninthColumnX = 0;      // Club's right-hand group begins half a card on (0: not checked)
};

// The block is centred when it fits and starts 5 pixels in when it does not (Lucas: at
// the very edge); halves drop.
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
      {kDeauville, 700, 2, 84, 476, 28, 532, 88, 616},
      {kMaria, 700, 1, 160, 440, 140, 460, 64, 520},          // foundations half a card in
      {kMaria, 700, 3, 40, 537, 5, 573, 110, 679},            // -22.75 -> 5
      {kBlockade, 700, 1, 150, 430, 110, 550, 64, 510, kNoWaste},
      {kBlockade, 600, 2, 61, 453, 5, 621, 88, 565, kNoWaste},  // -36 -> 5
      {kLucas, 700, 1, 130, 410, 90, 570, 64, 530, 490},
      {kLucas, 700, 2, 56, 448, 0, 672, 88, 616, 560},        // -14 -> 0
      {kClub, 700, 1, 120, 400, 120, 540, 64, 540, 500, 460},
      {kClub, 700, 2, 28, 420, 28, 616, 88, 616, 560, 504},
      {kClub, 700, 3, 5, 502, 5, 750, 110, 750, 679, 608},    // -58.25 -> 5
      {kMidshipman, 700, 1, 160, 440, 140, 460, 64, 520},     // foundations half a card in
      {kMidshipman, 700, 3, 40, 537, 5, 573, 110, 679},       // -22.75 -> 5
      {kNapoleonsSquare, 700, 1, 150, 430, 110, 550, 64, 550, 510},
      {kNapoleonsSquare, 520, 1, 60, 340, 20, 460, 64, 460, 420},  // (520 - 480) / 2 = 20
      {kNapoleonsSquare, 700, 2, 70, 462, 14, 630, 88, 630, 574},
      {kNumberTen, 700, 1, 160, 440, 120, 480, 64, 540},
      {kNumberTen, 701, 3, 76, 573, 5, 644, 110, 750},        // -57.75 -> 5
      {kQuadrupleLine, 700, 1, 110, 390, 110, 550, 64, 550, 510},
      {kQuadrupleLine, 600, 2, 5, 397, 5, 621, 88, 621, 565},  // -36 -> 5
      {kRankAndFile, 700, 2, 84, 476, 28, 532, 88, 616},
      {kRankAndFile, 701, 1, 160, 440, 120, 480, 64, 540},    // 120.5 -> 120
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
    ASSERT_EQ(game->Waste() == nullptr, lc.wasteX == kNoWaste);
    if (lc.wasteX == kUnderStock) {
      EXPECT_EQ(game->Waste()->mPosX, lc.stockX);
      EXPECT_EQ(game->Waste()->mPosY, lc.tableauY);
    } else if (lc.wasteX != kNoWaste) {
      EXPECT_EQ(game->Waste()->mPosX, lc.wasteX);
      EXPECT_EQ(game->Waste()->mPosY, 5);
    }
    if (lc.ninthColumnX) {
      EXPECT_EQ(tableau[8]->mPosX, lc.ninthColumnX);
    }
    for (const StackClass* column : tableau) EXPECT_EQ(column->mPosY, lc.tableauY);
  }
}

}  // namespace
