/*
 * Compares the game classes with a second statement of their rules. Each test deals a game and
 * hands Walk a function that makes oracles; an oracle turns a pressed pile and card into an
 * Expect, and Walk holds the undo entries, score and move count against it. The oracles read the
 * live piles through captured game pointers, so their answers change with the position. Striptease
 * is played by dragging and has its own loop of the same form.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/golf/AmbroseClass.h"
#include "games/golf/BlackHoleClass.h"
#include "games/golf/DoubleOrQuitsClass.h"
#include "games/golf/GolfClass.h"
#include "games/golf/KingsWayClass.h"
#include "games/golf/MiniGolfClass.h"
#include "games/golf/ProvisionalClass.h"
#include "games/golf/StripteaseClass.h"
#include "games/golf/TripleMulliganClass.h"
#include "tests/games/golf/GolfTestSupport.h"

using namespace golf_test;

// The press-only games, searched move by move along a path through a deal: at every
// position each card on the table is pressed in turn, and a card must move exactly when
// the game's rules, restated here from rank arithmetic, allow it, scoring and counting
// as they say; each move is then undone and must give the position back. The path goes
// on with one of the legal moves.
namespace {

// What a press should do: nothing, or a move that scores `points` and adds `counted`
// to the move count.
struct Expect {
  bool move = false;
  int points = 0;
  int counted = 1;
};
const Expect kNone{};
// A move that earns nothing but counts as one, such as dealing from the stock in Golf or parking a
// card in Provisional's reserve.
const Expect kDeal{true, 0, 1};

int Gap(const CardClass* a, const CardClass* b) { return std::abs(a->mRank - b->mRank); }
// A gap of 12 occurs only between Ace (1) and King (13), which closes the ranks into a circle.
// Equal ranks have gap 0 and do not fit, and a missing hole card fits nothing.
bool NextTo(const CardClass* hole, const CardClass* card) { return hole && (Gap(hole, card) == 1 || Gap(hole, card) == 12); }
bool NextToNoWrap(const CardClass* hole, const CardClass* card) { return hole && Gap(hole, card) == 1; }
bool Red(const CardClass* c) { return c->mSuit == 2 || c->mSuit == 3; }
bool In(const std::vector<StackClass*>& piles, const StackClass* p) {
  return std::find(piles.begin(), piles.end(), p) != piles.end();
}
bool IsTop(const StackClass* pile, const CardClass* card) { return pile->mTopCard == card; }

using Oracle = std::function<Expect(StackClass*, CardClass*)>;

class GolfPressSearchTest : public GolfTest {
 protected:
  // Walks `steps` moves from the deal; `rules` is asked anew at every step.
  void Walk(int steps, const std::function<Oracle()>& rules) {
    for (int step = 0; step < steps && !h.Game()->mWon; ++step) {
      std::vector<std::pair<int, int>> legal;  // stack ID, card index
      const QString before = h.TableText();
      for (size_t id = 0; id < h.Table().mStacks.size(); ++id) {
        const size_t cards = TableHarness::Cards(h.Pile(static_cast<int>(id))).size();
        for (size_t i = 0; i < cards; ++i) {
          StackClass* pile = h.Pile(static_cast<int>(id));
          CardClass* card = TableHarness::Cards(pile)[i];
          if (pile->mPosX < 0) continue;  // off the table
          // Asked before the press, while the oracle still sees the position it has to judge.
          const Expect expect = rules()(pile, card);
          const size_t undos = Undos();
          const int score = Score();
          const int moves = Moves();
          Click(card);
          SCOPED_TRACE(("step " + QString::number(step) + " press " + Plain(card) + " on pile " +
                        QString::number(id) + "\n" + before).toStdString());
          // A new undo entry is the sign that something moved. A failing ASSERT leaves Walk only,
          // so the calling test goes on with its next deal.
          ASSERT_EQ(Undos() > undos, expect.move);
          if (!expect.move) {
            ASSERT_EQ(h.TableText(), before);
            continue;
          }
          EXPECT_EQ(Score() - score, expect.points);
          EXPECT_EQ(Moves() - moves, expect.counted);
          legal.emplace_back(static_cast<int>(id), static_cast<int>(i));
          // A winning press ends the walk at once, before the undo and the comparison that follow
          // it.
          if (h.Game()->mWon) return;
          h.Table().GameUndo();
          ASSERT_EQ(h.TableText(), before);
          ASSERT_EQ(Score(), score);
        }
      }
      if (legal.empty()) return;
      // The step number picks the move, which keeps runs repeatable without always taking the
      // first pile: at step 3 with five legal moves, 21 % 5 = 1 takes the second.
      const auto [id, i] = legal[static_cast<size_t>(step * 7) % legal.size()];
      // This press is not undone; it makes the position for the next step.
      Click(TableHarness::Cards(h.Pile(id))[static_cast<size_t>(i)]);
    }
  }
};

TEST_F(GolfPressSearchTest, GolfMiniGolfAndProvisional) {
  for (int deal : {5, 77}) {
    auto* golf = Deal<GolfClass>("Golf", deal);
    Walk(25, [golf] {
      return [golf](StackClass* p, CardClass* c) {
        const CardClass* hole = golf->Waste()->mTopCard;
        if (p == golf->Stock()) return kDeal;
        // The King has to be ruled out separately, because a Queen on it would pass NextToNoWrap.
        if (!In(golf->Tableau(), p) || !IsTop(p, c) || hole->mRank == 13) return kNone;
        return NextToNoWrap(hole, c) ? Expect{true, 5} : kNone;
      };
    });
    auto* mini = Deal<MiniGolfClass>("Mini Golf", deal);
    Walk(25, [mini] {
      return [mini](StackClass* p, CardClass* c) {
        if (p == mini->Stock()) return kDeal;
        const bool fits = In(mini->Tableau(), p) && IsTop(p, c) && NextTo(mini->Waste()->mTopCard, c);
        return fits ? Expect{true, 4} : kNone;
      };
    });
    auto* prov = Deal<ProvisionalClass>("Provisional", deal);
    Walk(25, [prov] {
      return [prov](StackClass* p, CardClass* c) {
        const bool fits = NextTo(prov->Waste()->mTopCard, c);
        if (p == prov->Stock()) return kDeal;
        if (p == prov->Cells()[0]) return fits ? Expect{true, 3} : kNone;
        if (!In(prov->Tableau(), p) || !IsTop(p, c)) return kNone;
        if (fits) return Expect{true, 3};
        // A card that does not fit still moves while the reserve is empty, for no points.
        return prov->Cells()[0]->IsEmpty() ? kDeal : kNone;
      };
    });
  }
}

TEST_F(GolfPressSearchTest, BlackHoleAmbroseAndTripleMulligan) {
  for (int deal : {5, 77}) {
    auto* bh = Deal<BlackHoleClass>("Black Hole", deal);
    Walk(25, [bh] {
      return [bh](StackClass* p, CardClass*) {
        // Any card of a fan plays the fan's top card.
        const bool fits = In(bh->Tableau(), p) && NextTo(bh->Waste()->mTopCard, p->mTopCard);
        return fits ? Expect{true, 3} : kNone;
      };
    });
    auto* am = Deal<AmbroseClass>("Ambrose", deal);
    Walk(25, [am] {
      return [am](StackClass* p, CardClass* c) {
        if (p == am->Reserves()[0] || p == am->Reserves()[1]) return kDeal;
        // One fitting hole is enough here; which of the two gets the card is left to FairwayTest.
        const bool fits = In(am->Tableau(), p) && IsTop(p, c) &&
                          (NextTo(am->Holes()[0]->mTopCard, c) || NextTo(am->Holes()[1]->mTopCard, c));
        return fits ? Expect{true, 5} : kNone;
      };
    });
    auto* tm = Deal<TripleMulliganClass>("Triple Mulligan", deal);
    Walk(25, [tm] {
      return [tm](StackClass* p, CardClass* c) {
        if (p == tm->Reserves()[0] || p == tm->Reserves()[1] || p == tm->Reserves()[2]) return kDeal;
        const bool fits = In(tm->Tableau(), p) && IsTop(p, c) && NextTo(tm->Waste()->mTopCard, c);
        return fits ? Expect{true, 5} : kNone;
      };
    });
  }
}

TEST_F(GolfPressSearchTest, KingsWay) {
  for (int deal : {5, 77}) {
    auto* kw = Deal<KingsWayClass>("King’s Way", deal);
    Walk(40, [kw] {
      const std::vector<StackClass*> tableau = kw->Tableau();
      const std::vector<StackClass*> reserves = kw->Reserves();
      return [kw, tableau, reserves](StackClass* p, CardClass* c) {
        const CardClass* waste = kw->Waste()->mTopCard;
        if (p == kw->Stock()) return Expect{true, 0, 0};  // a card turned is no move
        if (p == kw->Waste()) return waste->mRank == 1 ? kDeal : kNone;
        // The reserve card's own rank is not asked, only that the waste shows a 2 of the other
        // colour.
        if (In(reserves, p)) return waste && waste->mRank == 2 && Red(waste) != Red(c) ? kDeal : kNone;
        // A column's last card is the King dealt at its foot, which never plays.
        if (!In(tableau, p) || !IsTop(p, c) || Count(p) == 1 || !waste) return kNone;
        return Red(waste) != Red(c) && NextToNoWrap(waste, c) ? Expect{true, 4} : kNone;
      };
    });
  }
}

TEST_F(GolfPressSearchTest, DoubleOrQuits) {
  // Indexed by rank: twice the rank, less 13 when that is over 13. So 6 gives 12, 7 gives 14 - 13
  // = 1 and 12 gives 24 - 13 = 11. The King's entry is 0, which matches no card, so nothing
  // follows a King.
  static constexpr int kDoubled[14] = {0, 2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 0};
  for (int deal : {5, 77}) {
    auto* dq = Deal<DoubleOrQuitsClass>("Double or Quits", deal);
    Walk(40, [dq] {
      return [dq](StackClass* p, CardClass*) {
        if (p == dq->Stock()) return kDeal;
        if (p == dq->Foundations()[0] || !p->mTopCard) return kNone;
        return p->mTopCard->mRank == kDoubled[dq->Foundations()[0]->mTopCard->mRank] ? Expect{true, 5} : kNone;
      };
    });
  }
}

// Striptease moves by dragging: every tableau end card dragged onto every waste pile.
TEST_F(GolfPressSearchTest, StripteaseDrops) {
  auto fits = [](const StackClass* waste, const CardClass* card) {
    const CardClass* top = waste->mTopCard;
    if (!top) return true;
    // Sorting the two ranks first makes each test work in both directions. Jack (11) and King (13)
    // count as neighbours here, as the Queens between them stay at the foot of their columns.
    const int a = std::min(top->mRank, card->mRank), b = std::max(top->mRank, card->mRank);
    return b - a == 1 || b - a == 12 || (a == 11 && b == 13);
  };
  auto* st = Deal<StripteaseClass>("Striptease", 9);
  for (int step = 0; step < 30; ++step) {
    const QString before = h.TableText();
    std::vector<std::pair<int, int>> legal;
    for (int t = 0; t < 4; ++t)
      for (int w = 0; w < 4; ++w) {
        StackClass* from = h.Pile(t);
        StackClass* to = h.Pile(4 + w);
        CardClass* card = from->mTopCard;
        // A column's last card and face-down cards are not dragged, so the search says nothing
        // about them.
        if (Count(from) <= 1 || card->mFace != kFaceUp) continue;
        const bool expected = fits(to, card);
        const size_t undos = Undos();
        h.DragCard(card, to);
        SCOPED_TRACE((Plain(card) + " onto " + Text(to)).toStdString());
        // Read after the drop: the card must top the waste pile exactly when the rule allowed it,
        // and only then is there one new undo entry.
        ASSERT_EQ(h.Pile(4 + w)->mTopCard == card, expected);
        ASSERT_EQ(Undos(), undos + (expected ? 1 : 0));
        if (!expected) {
          ASSERT_EQ(h.TableText(), before);
          continue;
        }
        legal.emplace_back(t, w);
        h.Table().GameUndo();
        ASSERT_EQ(h.TableText(), before);
      }
    if (legal.empty()) break;
    const auto [t, w] = legal[static_cast<size_t>(step * 5) % legal.size()];
    h.DragCard(h.Pile(t)->mTopCard, h.Pile(4 + w));
  }
  // Fails if the search ended without a single move being played.
  EXPECT_GT(st->mMoves->GetMoves(), 0);
}

}  // namespace
