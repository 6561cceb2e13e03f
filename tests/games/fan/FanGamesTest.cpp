// The deals, layouts and own rules of Fan, Demon Fan, Cromwell, House on the Hill,
// Shamrocks, Super Flower Garden and Trefoil, through the table on fixed deals.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <vector>

#include "cards/DeckClass.h"
#include "games/fan/FanGame.h"
#include "tests/games/fan/ArrangeCards.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 5150;

// Small harness cards are 40 x 54; on a table 800 wide a block 12.5 cards wide starts at
// 150 and one 13 cards wide at 140.
struct Position {
  int pile;  // fan number, or -n for foundation n, 0 for the redeal button
  int x, y;
};
struct DealCase {
  const char* game;
  int fans;
  int dealt;      // cards to a fan
  int shortFans;  // the last fans get one card each
  int faceDownUnder;
  bool acesDealt;  // the Aces start on the foundations, spades, hearts, clubs, diamonds
  int fanPlaceholder;  // 18: no picture
  std::vector<Position> positions;
};
const DealCase kDeals[] = {
    {"Fan", 18, 3, 1, 0, false, 13,
     {{-1, 310, 5}, {-4, 430, 5}, {1, 150, 64}, {5, 550, 64}, {12, 250, 183}, {16, 250, 242}, {18, 450, 242}}},
    {"Demon Fan", 18, 3, 1, 2, false, 18,
     {{-1, 250, 5}, {-4, 370, 5}, {0, 450, 5}, {1, 150, 64}, {10, 550, 123}, {16, 250, 242}, {18, 450, 242}}},
    {"Cromwell", 26, 4, 0, 0, false, 18,
     {{-1, 240, 5}, {-8, 520, 5}, {1, 140, 64}, {6, 540, 64}, {7, 140, 118}, {18, 540, 172}, {24, 540, 226},
      {25, 140, 280}, {26, 220, 280}}},
    {"House on the Hill", 36, 3, 2, 0, false, 18,
     {{-1, 240, 5}, {-8, 520, 5}, {1, 140, 64}, {19, 140, 226}, {31, 140, 334}, {36, 540, 334}}},
    {"Shamrocks", 18, 3, 1, 0, false, 18, {{-1, 310, 5}, {-4, 430, 5}, {1, 150, 64}, {15, 550, 183}, {17, 350, 242}}},
    {"Super Flower Garden", 18, 3, 1, 0, false, 18, {{-1, 250, 5}, {0, 450, 5}, {4, 450, 64}, {16, 250, 242}}},
    {"Trefoil", 16, 3, 0, 0, true, 18,
     {{-1, 250, 5}, {-4, 370, 5}, {0, 450, 5}, {1, 150, 64}, {15, 550, 183}, {16, 350, 242}}},
};

class FanGamesDealTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(FanGamesDealTest, DealsAndLaysOutTheGame) {
  const DealCase& d = GetParam();
  const QString name = QString::fromUtf8(d.game);
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(name, kDeal));
  auto* game = h.Game<FanGame>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  ASSERT_EQ(static_cast<int>(game->Tableau().size()), d.fans);
  const int foundations = static_cast<int>(game->Foundations().size());

  // Stack IDs: foundations, fans, then the redeal button.
  for (int k = 0; k < foundations; ++k) EXPECT_EQ(game->Foundations()[static_cast<size_t>(k)]->mStackID, k);
  for (int n = 1; n <= d.fans; ++n)
    EXPECT_EQ(game->Tableau()[static_cast<size_t>(n - 1)]->mStackID, foundations + n - 1);
  if (StackClass* redeal = game->RedealButton()) {
    EXPECT_EQ(redeal->mStackID, foundations + d.fans);
    EXPECT_EQ(TableHarness::PlaceholderShown(redeal), 17);
  }
  EXPECT_EQ(h.Table().mStacks.size(), static_cast<size_t>(foundations + d.fans + (game->RedealButton() ? 1 : 0)));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Tableau()[0]), d.fanPlaceholder);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[0]), 1);

  // The deck's cards come off its top, the first ones onto fan1, the last one on top of
  // the last fan.
  const DeckClass& deck = *h.Table().mDeck;
  if (!d.acesDealt) {
    std::vector<CardClass*> first;
    for (int k = 1; k <= d.dealt; ++k) first.push_back(deck.Card(deck.Count() - k));
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), TableHarness::Cards(game->Tableau()[0]).begin()));
    EXPECT_EQ(game->Tableau().back()->mTopCard, deck.Card(0));
  }
  for (int n = 1; n <= d.fans; ++n) {
    StackClass* fan = game->Tableau()[static_cast<size_t>(n - 1)];
    const int cards = n > d.fans - d.shortFans ? 1 : d.dealt;
    EXPECT_EQ(Count(fan), cards) << n;
    EXPECT_EQ(fan->GetNumCards(kFaceDown), std::min(d.faceDownUnder, cards - 1)) << n;
    EXPECT_EQ(fan->mTopCard->mFace, kFaceUp) << n;
  }
  for (int k = 0; k < foundations; ++k) {
    static const char* aces[] = {"AS", "AH", "AC", "AD"};
    EXPECT_EQ(TableHarness::PileText(game->Foundations()[static_cast<size_t>(k)]), d.acesDealt ? aces[k] : "") << k;
  }

  for (const Position& p : d.positions) {
    const StackClass* pile = p.pile > 0   ? game->Tableau()[static_cast<size_t>(p.pile - 1)]
                             : p.pile < 0 ? game->Foundations()[static_cast<size_t>(-p.pile - 1)]
                                          : game->RedealButton();
    ASSERT_NE(pile, nullptr) << p.pile;
    EXPECT_EQ(pile->mPosX, p.x) << p.pile;
    EXPECT_EQ(pile->mPosY, p.y) << p.pile;
  }

  const QString dealt = h.TableText();
  ASSERT_TRUE(h.NewGame(name, kDeal));
  EXPECT_EQ(h.TableText(), dealt);

  // Too narrow to centre: the margin stays at 5, the columns keep their spacing.
  TableHarness narrow(400, 500);
  ASSERT_TRUE(narrow.NewGame(name, kDeal));
  auto* g = narrow.Game<FanGame>();
  const int step = d.fans > 18 ? 80 : 100;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g->Tableau()[static_cast<size_t>(k)]->mPosX, 5 + step * k);
}

INSTANTIATE_TEST_SUITE_P(Games, FanGamesDealTest, ::testing::ValuesIn(kDeals), [](const auto& info) {
  std::string id;
  for (const char* c = info.param.game; *c; ++c)
    if (*c != ' ') id += *c;
  return id;
});

// In a fan of three cards the Kings go to the bottom, the one dealt last lowest, then
// the other cards as dealt, then the Aces, the one dealt first on top.
TEST(ShamrocksTest, EachFanOfThreeHasItsKingsUnderAndItsAcesOnTop) {
  TableHarness h(800, 500);
  int kingsMoved = 0, acesMoved = 0;
  for (int32_t deal = 1; deal <= 60; ++deal) {
    ASSERT_TRUE(h.NewGame(QStringLiteral("Shamrocks"), deal));
    auto* game = h.Game<FanGame>();
    const DeckClass& deck = *h.Table().mDeck;
    for (int n = 1; n <= 17; ++n) {
      std::vector<CardClass*> dealt, kings, others, aces;
      for (int k = 0; k < 3; ++k) dealt.push_back(deck.Card(deck.Count() - 1 - 3 * (n - 1) - k));
      for (CardClass* card : dealt) (card->mRank == 13 ? kings : card->mRank == 1 ? aces : others).push_back(card);
      std::vector<CardClass*> wanted(kings.rbegin(), kings.rend());
      wanted.insert(wanted.end(), others.begin(), others.end());
      wanted.insert(wanted.end(), aces.rbegin(), aces.rend());
      StackClass* fan = game->Tableau()[static_cast<size_t>(n - 1)];
      EXPECT_EQ(TableHarness::Cards(fan), wanted) << deal << " fan " << n;
      // Laid out again: in place and in order.
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(wanted[static_cast<size_t>(k)]->mStackOrder, k);
        EXPECT_EQ(wanted[static_cast<size_t>(k)]->mPosX, wanted[0]->mPosX + k * 7);
      }
      if (wanted != dealt) (kings.empty() ? acesMoved : kingsMoved)++;
    }
    EXPECT_EQ(Count(game->Tableau()[17]), 1);
    EXPECT_EQ(game->Tableau()[17]->mBottomCard, deck.Card(0));
  }
  EXPECT_GT(kingsMoved, 0);
  EXPECT_GT(acesMoved, 0);
}

// fan3 stands right under foundation2: a card released over both overlaps fan3 more.
TEST(ShamrocksTest, AFullFanRefusesAFittingCardWithAMessageAndEndsTheRelease) {
  struct LimitCase {
    const char* fan3;
    bool message;
  };
  for (const LimitCase& c : {LimitCase{"9D 8D 9C", true}, LimitCase{"9D 8D JC", false}, LimitCase{"8D 9C", false}}) {
    SCOPED_TRACE(c.fan3);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QStringLiteral("Shamrocks"), kDeal));
    auto* game = h.Game<FanGame>();
    StackClass* fan3 = game->Tableau()[2];
    StackClass* foundation2 = game->Foundations()[1];
    ASSERT_EQ(fan3->mPosX, foundation2->mPosX);
    TableHarness::Arrange({{fan3, c.fan3}, {foundation2, arrange::UpFromAce('H', 7)}, {game->Tableau()[0], "8H"}},
                          game->Tableau().back());
    CardClass* card = game->Tableau()[0]->mTopCard;
    const bool fits = Count(fan3) < 3;
    const QPoint from = h.PointOnCard(card);
    h.DragTo(from, from + QPoint(fan3->mPosX + 14 - card->mPosX, 40 - card->mPosY));
    EXPECT_EQ(h.DialogMessages(),
              c.message ? QStringList{QStringLiteral("A fan cannot hold more than 3 cards.")} : QStringList{});
    if (!c.message) {
      EXPECT_TRUE(h.Dialogs().empty());
    } else {
      EXPECT_TRUE(h.Dialogs().back().explanation.isEmpty());
    }
    // Refused by a full fan it goes back; otherwise the fan or the foundation takes it.
    EXPECT_EQ(card->GetStack(), c.message ? game->Tableau()[0] : fits ? fan3 : foundation2);
    EXPECT_EQ(game->mMoves->GetMoves(), c.message ? 0 : 1);
    EXPECT_EQ(game->mUndo.size(), c.message ? 0u : 1u);
  }
}

// Pressed on `pressed` (0 the bottom card), the fan lifts that card with the cards on it
// only when they run down in its suit.
TEST(CromwellTest, ACardLiftsWithTheRunDownInSuitOnIt) {
  struct LiftCase {
    const char* fan;
    int pressed;
    int lifted;  // 0: nothing
  };
  const LiftCase cases[] = {
      {"9H 8H 7H", 0, 3}, {"9H 8H 7H", 1, 2}, {"5D 9C", 1, 1},  {"2S AS", 0, 2},   {"9H 7H", 0, 0},
      {"9H 8H 8H", 0, 0}, {"7H 8H", 0, 0},    {"9H 8D 7H", 0, 0}, {"AS KS", 0, 0}, {"KH QH JH 10C", 0, 0},
  };
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Cromwell"), kDeal));
  auto* game = h.Game<FanGame>();
  for (const LiftCase& c : cases) {
    SCOPED_TRACE(std::string(c.fan) + " pressed at " + std::to_string(c.pressed));
    StackClass* fan = game->Tableau()[0];
    TableHarness::Arrange({{fan, c.fan}}, game->Tableau().back());
    const QString before = h.TableText();
    const QPoint from = h.PointOnCard(TableHarness::Cards(fan)[static_cast<size_t>(c.pressed)]);
    h.Press(from);
    h.Drag(from + QPoint(0, 30));
    const DragStackClass* drag = h.Table().mDragStack.get();
    EXPECT_EQ(drag ? drag->GetNumCards(kAllFaces) : 0, c.lifted);
    h.Release(from + QPoint(0, 30));
    EXPECT_EQ(h.TableText(), before);
  }
}

// With two packs two foundations build each suit; the lower-numbered one that fits
// takes a card sent up, and Aces fill the foundations in the order they go up.
TEST(TwoPackFanTest, ACardGoesUpToTheFirstFoundationThatTakesIt) {
  for (const char* name : {"Cromwell", "House on the Hill"}) {
    SCOPED_TRACE(name);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<FanGame>();
    const auto& f = game->Foundations();
    TableHarness::Arrange({{f[1], "AH 2H 3H 4H 5H"},
                           {f[5], "AH 2H 3H 4H 5H"},
                           {game->Tableau()[0], "6H"},
                           {game->Tableau()[18], "AS"},
                           {game->Tableau()[20], "AC"}},
                          game->Tableau().back());
    h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
    EXPECT_EQ(Count(f[1]), 6);
    EXPECT_EQ(Count(f[5]), 5);
    h.Table().GameAutoPlay();
    EXPECT_EQ(TableHarness::PileText(f[0]), "AS");
    EXPECT_EQ(TableHarness::PileText(f[2]), "AC");
    EXPECT_EQ(game->mMoves->GetMoves(), 3);
  }
}

// fan1 grows long enough to reach over fan2, which holds one card: a press or double
// click where the two meet goes to fan2's card, drawn on top there.
TEST(FanOverlapTest, APressWhereFansOverlapGoesToTheCardOnTop) {
  for (const char* name : {"Fan", "Demon Fan", "Cromwell", "House on the Hill", "Super Flower Garden", "Trefoil"}) {
    SCOPED_TRACE(name);
    TableHarness h(800, 500);
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(name), kDeal));
    auto* game = h.Game<FanGame>();
    StackClass* fan1 = game->Tableau()[0];
    StackClass* fan2 = game->Tableau()[1];
    TableHarness::Arrange({{fan1, "QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AS"}, {fan2, "AD"}},
                          game->Tableau().back());
    const QPoint overlap(fan2->mPosX + 2, fan2->mPosY + 20);
    ASSERT_TRUE(fan1->IsPointInside(overlap.x(), overlap.y()));
    ASSERT_EQ(fan1->GetCardFromPoint(overlap.x(), overlap.y()), fan1->mTopCard);

    h.DragTo(overlap, h.PointOnPile(game->Foundations()[3]));
    EXPECT_EQ(TableHarness::PileText(game->Foundations()[3]), "AD");
    EXPECT_EQ(TableHarness::PileText(fan1).right(2), "AS");
    h.Table().GameUndo();
    game = h.Game<FanGame>();

    h.DoubleClick(overlap);
    EXPECT_EQ(TableHarness::PileText(game->Foundations()[0]), "AD");
    EXPECT_TRUE(game->Tableau()[1]->IsEmpty());
    EXPECT_EQ(TableHarness::PileText(game->Tableau()[0]).right(2), "AS");
  }
}

// A move that uncovers a face-down card turns it up; one undo turns it down again.
TEST(DemonFanTest, AFaceDownCardLeftOnTopTurnsUp) {
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("Demon Fan"), kDeal));
  auto* game = h.Game<FanGame>();
  TableHarness::Arrange(
      {{game->Tableau()[0], "8S"}, {game->Tableau()[1], "[KD] [4C] 7H"}, {game->Tableau()[2], "[2D] AS"}},
      game->Tableau().back());
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), "[KD] 4C");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[2]), "2D");
  EXPECT_EQ(TableHarness::PileText(game->Foundations()[0]), "AS");
  // A face-down card never lifts.
  h.DragTo(h.PointOnCard(game->Tableau()[1]->mBottomCard), h.PointOnPile(game->Tableau()[3]));
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), "[KD] 4C");

  h.Table().GameUndo();
  h.Table().GameUndo();
  game = h.Game<FanGame>();
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[1]), "[KD] [4C] 7H");
  EXPECT_EQ(TableHarness::PileText(game->Tableau()[2]), "[2D] AS");
}

}  // namespace
