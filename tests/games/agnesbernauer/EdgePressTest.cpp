// Raglan and King Albert where two piles touch (a pile's rectangle includes its edges): a
// press or a double click exactly on the shared edge goes to the lower-numbered of two
// columns but to the higher-numbered of two reserves.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kRaglan = QStringLiteral("Raglan");
const QString kKingAlbert = QStringLiteral("King Albert");

class EdgePressTest : public GameTest {
 protected:
  // The card a press at the point lifts (read while it is dragged a little), or nothing;
  // the release puts it back.
  QString LiftedAt(QPoint p) {
    h.Press(p);
    h.Drag(p + QPoint(0, 3));
    const DragStackClass* drag = h.Table().mDragStack.get();
    const QString lifted = drag && drag->mBottomCard ? TableHarness::CardName(drag->mBottomCard) : QString();
    h.Release(p + QPoint(0, 3));
    return lifted;
  }
  // A point on the left edge of `pile`, `dx` pixels to the right of it, at height `y`.
  static QPoint OnLeftEdge(const StackClass* pile, int dx, int y) { return {pile->mPosX + dx, y}; }
};

TEST_F(EdgePressTest, RaglanLiftsTheHigherReservesCardOnTheirSharedEdge) {
  Deal(kRaglan, 7);
  Arrange({{R(1), QStringLiteral("5H")}, {R(2), QStringLiteral("9S")}});
  ASSERT_EQ(R(1)->mPosX + h.Table().GetCardWidth(), R(2)->mPosX);  // they touch
  const int y = R(2)->mPosY + 10;
  EXPECT_EQ(LiftedAt(OnLeftEdge(R(2), -1, y)), QStringLiteral("5H"));
  EXPECT_EQ(LiftedAt(OnLeftEdge(R(2), 0, y)), QStringLiteral("9S"));
  EXPECT_EQ(LiftedAt(OnLeftEdge(R(2), 1, y)), QStringLiteral("9S"));
}

// Every pair of touching reserves, and the first two columns, on both sides of their
// shared edge and on it. The second column's card there is covered and lifts nothing.
TEST_F(EdgePressTest, APressOnASharedEdge) {
  for (const QString& name : {kRaglan, kKingAlbert}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name, 7);
    const QString dealt = h.TableText();
    struct Case {
      QPoint at;
      const StackClass* lifts;  // whose top card is lifted; null: nothing
    };
    const int columnY = T(0)->mPosY + 10;
    std::vector<Case> cases = {{OnLeftEdge(T(1), -1, columnY), T(0)},
                               {OnLeftEdge(T(1), 0, columnY), T(0)},
                               {OnLeftEdge(T(1), 1, columnY), nullptr}};
    const auto& reserves = game->Reserves();
    for (size_t k = 1; k < reserves.size(); ++k) {
      const int y = reserves[k]->mPosY + 10;
      cases.push_back({OnLeftEdge(reserves[k], -1, y), reserves[k - 1]});
      cases.push_back({OnLeftEdge(reserves[k], 0, y), reserves[k]});
      cases.push_back({OnLeftEdge(reserves[k], 1, y), reserves[k]});
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "press at " << c.at.x() << "," << c.at.y());
      EXPECT_EQ(LiftedAt(c.at), c.lifts ? TableHarness::CardName(c.lifts->mTopCard) : QString());
    }
    EXPECT_EQ(h.TableText(), dealt);
    EXPECT_EQ(Moves(h), 0);
  }
}

// Two Kings left, each next for its foundation, on touching piles: a double click on the
// shared edge sends home the card of the pile a press there goes to, and only that one.
TEST_F(EdgePressTest, ADoubleClickOnASharedEdge) {
  for (const QString& name : {kRaglan, kKingAlbert}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name, 7);
    struct Case {
      StackClass* left;
      StackClass* right;
      int dx;  // from the right pile's left edge
      StackClass* home;
    };
    std::vector<Case> cases = {{T(0), T(1), 0, T(0)}, {T(0), T(1), 1, T(1)}};
    const auto& reserves = game->Reserves();
    for (size_t k = 1; k < reserves.size(); ++k) {
      cases.push_back({reserves[k - 1], reserves[k], -1, reserves[k - 1]});
      cases.push_back({reserves[k - 1], reserves[k], 0, reserves[k]});
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "stacks " << c.left->mStackID << " and " << c.right->mStackID << ", dx "
                                        << c.dx);
      ArrangeHome({{c.left, QStringLiteral("KS")}, {c.right, QStringLiteral("KH")}});
      h.DoubleClick(OnLeftEdge(c.right, c.dx, c.right->mPosY + 10));
      EXPECT_TRUE(c.home->IsEmpty());
      EXPECT_EQ(Count(c.left) + Count(c.right), 1);
      EXPECT_FALSE(h.Game()->mWon);
    }
  }
}

}  // namespace
