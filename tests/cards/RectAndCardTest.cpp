/*
 * Pins down the edge rules of rectangles, the rounding of layout values, and a single card's
 * comparisons, hit test and picture loading. The rectangle and layout tests stand alone, while the
 * card tests share a fixture whose art can be told to have no faces. Tests that set that flag
 * clear it again before they end. Most cases sit in tables, so a new rule usually means a new row.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardClass.h"
#include "cards/Layout.h"
#include "cards/RectClass.h"
#include "platform/MessageDialog.h"

TEST(RectClass, OverlapExcludesEdgesWhilePointTestIncludesThem) {
  struct Case {
    RectClass a, b;
    std::optional<RectClass> overlap;
  };
  const Case cases[] = {
      {{10, 10, 20, 20}, {25, 25, 10, 10}, RectClass(25, 25, 5, 5)},
      {{10, 10, 20, 20}, {30, 10, 5, 5}, std::nullopt},     // touching along x = 30
      {{10, 10, 20, 20}, {30, 30, 5, 5}, std::nullopt},     // touching at a corner
      {{0, 0, 100, 100}, {20, 30, 10, 10}, RectClass(20, 30, 10, 10)},
      {{5, 5, 0, 10}, {0, 0, 20, 20}, std::nullopt},        // no width
      {{-10000, -10000, 71, 96}, {0, 0, 600, 600}, std::nullopt},
  };
  for (const auto& c : cases) {
    // Asked both ways round, since the overlap must not depend on which rectangle does the asking.
    EXPECT_EQ(c.a.GetRectOverlap(c.b), c.overlap);
    EXPECT_EQ(c.b.GetRectOverlap(c.a), c.overlap);
  }
  // x = 30 is the right edge of the first rectangle (10 + 20) and the left edge of the second, so
  // the point lies in both, though the table above gives this pair no overlap.
  EXPECT_TRUE(RectClass(10, 10, 20, 20).IsPointInside(30, 12));
  EXPECT_TRUE(RectClass(30, 10, 5, 5).IsPointInside(30, 12));
  // With both edges included, even an empty rectangle contains its own origin.
  EXPECT_TRUE(RectClass(0, 0, 0, 0).IsPointInside(0, 0));
  EXPECT_FALSE(RectClass(0, 0, 0, 0).IsPointInside(1, 0));
}

TEST(Layout, PositionsTruncateTowardZeroAndOffsetsRoundHalvesAway) {
  // 520.0 / 7 * 3 is about 222.86, which would become 223 if positions were rounded.
  const std::pair<double, int> px[] = {{12.99, 12}, {-12.99, -12}, {0.5, 0}, {-0.5, 0}, {520.0 / 7 * 3, 222}};
  for (auto [v, want] : px) EXPECT_EQ(Px(v), want) << v;
  // 96 * 0.26 is 24.96 and 96 * 0.07 is 6.72, so truncation would give 24 and 6 here.
  const std::pair<double, int> round[] = {{96 * 0.26, 25}, {96 * 0.07, 7}, {2.5, 3}, {-2.5, -3}, {2.49, 2}};
  for (auto [v, want] : round) EXPECT_EQ(RoundPx(v), want) << v;
}

class CardTest : public CardsTest {};

TEST_F(CardTest, RankTestsFollowTheirTruthTable) {
  // For each test, the rank of self that answers true for other ranks A..K (0: none).
  struct Row {
    const char* name;
    bool (CardClass::*test)(const CardClass*) const;
    int self[13];
  };
  // The column is the other card's rank less one. King order ends at 13, and ace order puts 1 on
  // 13 but nothing on 1. The remaining rows wrap round: by twos, 12 takes 1 and 13 takes 2.
  const Row rows[] = {
      {"King", &CardClass::IsKingHigherThan, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}},
      {"Ace", &CardClass::IsAceHigherThan, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}},
      {"Consecutive", &CardClass::IsConsecutiveHigherThan, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}},
      {"ByTwos", &CardClass::IsByTwosHigherThan, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2}},
      {"ByThrees", &CardClass::IsByThreesHigherThan, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 3}},
      {"ByFours", &CardClass::IsByFoursHigherThan, {5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4}},
  };
  for (const Row& row : rows)
    for (int other = 1; other <= 13; ++other) {
      CardClass o(other, 1, 3);
      for (int self = 1; self <= 13; ++self) {
        // The suit differs from the other card's, so a rank test that also demanded equal suits
        // would fail.
        CardClass s(self, 2, 3);
        EXPECT_EQ((s.*row.test)(&o), self == row.self[other - 1]) << row.name << " " << self << " on " << other;
      }
      // Uses a rank that answers true for this other card, or an ace where there is none, so that
      // false comes from the null pointer and not from the rank.
      CardClass s(row.self[other - 1] ? row.self[other - 1] : 1, 1, 3);
      EXPECT_FALSE((s.*row.test)(nullptr)) << row.name;
    }
}

TEST_F(CardTest, SuitColourAndRankTests) {
  // Suits 1 and 4 share one colour, 2 and 3 the other.
  CardClass clubs(5, 1, 3), diamonds(5, 2, 3), hearts(9, 3, 3), spades(9, 4, 3);
  EXPECT_TRUE(diamonds.IsSameColorAs(&hearts));
  EXPECT_TRUE(clubs.IsSameColorAs(&spades));
  EXPECT_FALSE(hearts.IsSameColorAs(&spades));
  EXPECT_FALSE(clubs.IsSameColorAs(&diamonds));
  EXPECT_TRUE(hearts.IsSameRankAs(&spades));
  EXPECT_FALSE(hearts.IsSameSuitAs(&spades));
  EXPECT_TRUE(hearts.IsSameSuitAs(&hearts));
  EXPECT_FALSE(hearts.IsSameColorAs(nullptr));
  EXPECT_FALSE(hearts.IsSameSuitAs(nullptr));
  EXPECT_FALSE(hearts.IsSameRankAs(nullptr));
}

TEST_F(CardTest, PointInsideIncludesEdges) {
  CardClass card(1, 1, 3);
  card.mPosX = 10;
  card.mPosY = 20;
  // The far corner is 10 + 71 and 20 + 96, and still counts as inside.
  EXPECT_TRUE(card.IsPointInside(81, 116));
  EXPECT_TRUE(card.IsPointInside(10, 20));
  EXPECT_FALSE(card.IsPointInside(82, 116));
  EXPECT_FALSE(card.IsPointInside(81, 117));
  EXPECT_FALSE(card.IsPointInside(9, 20));
}

TEST_F(CardTest, SetPictureTakesSizeAndOffsetsAndKeepsThePictureOnFailure) {
  CardClass card(1, 1, 3);
  EXPECT_EQ(card.mPicture, art.CardFace(1, 1, 3));
  EXPECT_EQ(card.mWidth, 71);
  EXPECT_EQ(card.mHeight, 96);
  EXPECT_EQ(card.mOffsetCornerCurve, 10);
  EXPECT_EQ(card.mOffsetShadow, 5);
  EXPECT_EQ(card.mFace, kFaceUp);

  struct Case {
    int rank, suit, size;
    int width, curve, shadow;  // expected afterwards, starting from a large ace of clubs
    bool newPicture;
  };
  // A bad rank or suit with a valid size keeps the width of 71 but takes that size's offsets, 8
  // and 4. A size outside 1 to 3 leaves the offsets at 10 and 5 as well.
  const Case cases[] = {
      {10, 3, 2, 57, 8, 4, true},  {12, 4, 1, 43, 5, 3, true},   {0, 1, 2, 71, 8, 4, false},
      {14, 1, 2, 71, 8, 4, false}, {5, 0, 2, 71, 8, 4, false},   {5, 5, 2, 71, 8, 4, false},
      {5, 2, 0, 71, 10, 5, false}, {5, 2, 4, 71, 10, 5, false},
  };
  for (const Case& c : cases) {
    // Made afresh for each row, because a refused call keeps earlier values and would otherwise
    // show those of the row before.
    CardClass k(1, 1, 3);
    k.SetPicture(c.rank, c.suit, c.size);
    EXPECT_EQ(k.mWidth, c.width) << c.rank << "/" << c.suit << "/" << c.size;
    EXPECT_EQ(k.mOffsetCornerCurve, c.curve);
    EXPECT_EQ(k.mOffsetShadow, c.shadow);
    EXPECT_EQ(k.mPicture == art.CardFace(1, 1, 3), !c.newPicture);
  }

  // A size whose pictures are missing keeps the old picture, with the new offsets.
  art.missingFaces = true;
  card.SetPicture(1, 1, 1);
  EXPECT_EQ(card.mWidth, 71);
  EXPECT_EQ(card.mOffsetCornerCurve, 5);
  art.missingFaces = false;
}

TEST_F(CardTest, ACardWithoutAPictureTellsThePlayerOnce) {
  int shown = 0;
  QString text;
  SetMessagePresenter([&](const MessageDialog& d, QWidget*) {
    ++shown;
    text = d.message;
    return MessageDialog::Button::Action;
  });
  // Must be set before the deck is built, as cards take their pictures on construction.
  art.missingFaces = true;
  {
    // All 52 cards lack a picture, yet they stay in the deck and bring up one message between
    // them.
    DeckClass deck(1, 3);
    EXPECT_EQ(deck.Count(), 52);
  }
  art.missingFaces = false;
  // The presenter holds references to this test's locals, so it has to go before they do.
  SetMessagePresenter(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text, "Error creating card image. The application will quit.");
}
