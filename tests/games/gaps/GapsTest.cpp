#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameScoreClass.h"
#include "games/gaps/GapsGame.h"
#include "tests/harness/TableHarness.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// What tells the two games apart; each test runs on both.
struct Variant {
  const char* name;
  int rowLength;
  int highest;  // the highest rank in play
  int points;   // a card's worth
  int redeals;
  const char* refusal;
  int deal;    // a deal whose only run is one 2 ...
  int runRow;  // ... at the start of this row
  const char* dealtRow;  // that row as dealt
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

const Variant kGaps{"Gaps", 13, 13, 5, 2, "Only two redeals are allowed.", 1, 3,
                    "2D 8H 4C QC 5H 6C 2S JS 5C 6H JC 7C KD"};
const Variant kCommons{"House of Commons", 10, 10, 4, 1, "Only one redeal is allowed.", 4, 0,
                       "2H 9C -- 2D 6C 10D 6D 4S 7S 9H"};

class GapsTest : public ::testing::TestWithParam<Variant> {
 protected:
  void SetUp() override { Deal(V().deal); }
  static const Variant& V() { return GetParam(); }

  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(QString::fromUtf8(V().name), number));
    game = h.Game<GapsGame>();
    ASSERT_NE(game, nullptr);
  }
  int L() const { return V().rowLength; }
  StackClass* P(int index) const { return game->Tableau()[static_cast<size_t>(index)]; }
  StackClass* Button() const { return game->RedealButton(); }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t UndoSteps() const { return game->mUndo.size(); }
  static QString Name(const StackClass* pile) {
    return pile->mTopCard ? TableHarness::CardName(pile->mTopCard) : QStringLiteral("--");
  }
  QString RowText(int row) const {
    QStringList names;
    for (const StackClass* place : game->Row(row)) names << Name(place);
    return names.join(QLatin1Char(' '));
  }
  int Gaps(int row) const {
    int n = 0;
    for (const StackClass* place : game->Row(row)) n += place->IsEmpty();
    return n;
  }

  // The grid laid out anew: from each index given, the cards named ("--" a gap) on the
  // places that follow; every other card in play fills the places left, in the deck's
  // order, the last of them staying gaps; the cards out of play go to the holder. The
  // grid so holds every card in play and four gaps, as between any two moves.
  void Lay(const std::map<int, QString>& rows) {
    std::vector<std::pair<StackClass*, QString>> named;
    std::set<int> taken;
    for (const auto& [start, text] : rows) {
      int index = start;
      for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        named.emplace_back(P(index), token == QLatin1String("--") ? QString() : token);
        taken.insert(index++);
      }
    }
    named.emplace_back(game->Holder(), QString());
    std::vector<CardClass*> rest = TableHarness::Arrange(named);
    auto next = rest.begin();
    for (int index = 0; index < 4 * L(); ++index) {
      if (taken.count(index)) continue;
      while (next != rest.end() && ((*next)->mRank == 1 || (*next)->mRank > V().highest))
        TableHarness::PutOn(game->Holder(), *next++, kFaceDown);
      if (next != rest.end()) TableHarness::PutOn(P(index), *next++, kFaceUp);
    }
    for (; next != rest.end(); ++next) TableHarness::PutOn(game->Holder(), *next, kFaceDown);
    h.Table().Draw(true);
  }
  // Drags the card at `from` into the place `to`; whether it landed there.
  bool Drops(int from, int to) {
    CardClass* card = P(from)->mTopCard;
    h.DragCard(card, P(to));
    return card && P(to)->mTopCard == card;
  }
  void DoubleClick(int index) { h.DoubleClick(h.PointOnPile(P(index))); }
  void PressButton() { h.Click(h.PointOnPile(Button())); }
  QString HelpShown(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }
  // "2H 3H 4H ..." from 2 up to `last` in the suit.
  static QString Suit(const char* suit, int last) {
    static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    QStringList names;
    for (int rank = 2; rank <= last; ++rank) names << QString::fromLatin1(ranks[rank]) + QLatin1String(suit);
    return names.join(QLatin1Char(' '));
  }

  TableHarness h;
  GapsGame* game = nullptr;
};

TEST_P(GapsTest, DealsTheRowsWithTheAcesOutAndScoresTheRunsDealt) {
  EXPECT_EQ(RowText(V().runRow), V().dealtRow);
  int cards = 0;
  for (int row = 0; row < 4; ++row) {
    cards += L() - Gaps(row);
    EXPECT_EQ(game->RunLength(row), row == V().runRow ? 1 : 0);
  }
  EXPECT_EQ(cards, 4 * (V().highest - 1));
  for (const StackClass* place : game->Tableau()) {
    if (!place->mTopCard) continue;
    EXPECT_EQ(place->mTopCard->mFace, kFaceUp);
    EXPECT_GT(place->mTopCard->mRank, 1);
    EXPECT_LE(place->mTopCard->mRank, V().highest);
  }
  // The cards out of play: the courts face down as the deck held them, then the Aces face up.
  const std::vector<CardClass*> out = TableHarness::Cards(game->Holder());
  ASSERT_EQ(out.size(), static_cast<size_t>(4 + 4 * (13 - V().highest)));
  for (size_t k = 0; k < out.size(); ++k) {
    const bool ace = k + 4 >= out.size();
    EXPECT_EQ(out[k]->mRank == 1, ace);
    EXPECT_EQ(out[k]->mFace, ace ? kFaceUp : kFaceDown);
  }
  EXPECT_EQ(Score(), -52 + V().points);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(game->GetNumRedealsLeft(), V().redeals);

  // Pile kinds, pictures and help texts.
  EXPECT_EQ(Button()->mStackID, 4 * L());
  EXPECT_EQ(game->Holder()->mStackID, 4 * L() + 1);
  EXPECT_EQ(h.Table().mStacks.size(), static_cast<size_t>(4 * L() + 2));
  for (int index = 0; index < 4 * L(); ++index)
    EXPECT_EQ(TableHarness::PlaceholderShown(P(index)), index % L() == 0 ? 2 : 0) << index;
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
  EXPECT_EQ(HelpShown(P(1)), "Tableau: Move cards into gaps if same suit and one higher than card left of gap.");
  EXPECT_EQ(HelpShown(Button()),
            QStringLiteral("Redeal: Click to shuffle and redeal all cards not in suit and sequence. %1 of %1 "
                           "redeals left.")
                .arg(V().redeals));

  const QString dealt = h.TableText();
  Deal(V().deal);
  EXPECT_EQ(h.TableText(), dealt);
}

// The rows touch side by side, centred, a tenth of a card height apart; the redeal pile
// a row lower under the first column; a table too narrow keeps no margin at all.
TEST_P(GapsTest, LayoutCentresTheRowsAndKeepsNoMarginWhenNarrow) {
  struct Case {
    int width, size;
    int left;
  } cases[] = {{700, 1, (700 - 40 * L()) / 2}, {900, 2, (900 - 56 * L()) / 2}, {400, 2, 0}};
  const int heights[] = {0, 54, 76};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 600);
    h.Table().ChangeCardSize(c.size);
    const int w = c.size == 1 ? 40 : 56, ch = heights[c.size];
    const int last = 4 * L() - 1;
    EXPECT_EQ(P(0)->mPosX, c.left);
    EXPECT_EQ(P(0)->mPosY, 5);
    EXPECT_EQ(P(L() - 1)->mPosX, c.left + (L() - 1) * w);
    EXPECT_EQ(P(L())->mPosY, static_cast<int>(5 + 1.1 * ch));
    EXPECT_EQ(P(2 * L())->mPosY, static_cast<int>(5 + 2.2 * ch));
    EXPECT_EQ(P(last)->mPosX, c.left + (L() - 1) * w);
    EXPECT_EQ(P(last)->mPosY, static_cast<int>(5 + 3.3 * ch));
    EXPECT_EQ(Button()->mPosX, c.left);
    EXPECT_EQ(Button()->mPosY, static_cast<int>(5 + 4.4 * ch));
    EXPECT_EQ(game->Holder()->mPosX, -10000);
  }
}

// A press on a gap or on a 2 at a row start lifts nothing; any other card lifts, the
// cards of a run too, though no gap but their own takes them.
TEST_P(GapsTest, WhatAPressLifts) {
  Lay({{0, "2H 3H 4H 6S"}, {L(), "--"}, {L() + 3, "2C"}});
  EXPECT_EQ(h.Lifted(P(L())->mTopCard), 0);
  EXPECT_EQ(h.Lifted(P(0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(P(L() + 3)->mTopCard), 1);
  const QString before = h.TableText();
  EXPECT_EQ(h.Lifted(P(2)->mTopCard), 1);
  EXPECT_FALSE(Drops(2, L()));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoSteps(), 0u);
  // A gap is pressed with nothing on it.
  h.Click(h.PointOnPile(P(L())));
  EXPECT_EQ(h.TableText(), before);
}

// A gap takes the next card of its left neighbour's suit; a row start a 2 only.
TEST_P(GapsTest, AGapTakesTheNextCardOfItsLeftNeighbour) {
  const int s1 = L(), s2 = 2 * L();
  struct Case {
    const char* what;
    std::map<int, QString> lay;
    int from, to;
    bool taken;
  } cases[] = {
      {"next in suit", {{0, "7C 9D 5H --"}, {s1, "6H"}}, s1, 3, true},
      {"next in suit, no run in the row", {{s1, "3S 4S --"}, {s2, "5S"}}, s2, s1 + 2, true},
      {"another suit", {{0, "7C 9D 5H --"}, {s1, "6D"}}, s1, 3, false},
      {"two ranks up", {{0, "7C 9D 5H --"}, {s1, "7H"}}, s1, 3, false},
      {"a rank down", {{0, "7C 9D 5H --"}, {s1, "4H"}}, s1, 3, false},
      {"after a gap", {{0, "7C -- --"}, {s1, "8C"}}, s1, 2, false},
      {"a 2 on a gap inside a row", {{0, "7C 9D -- --"}, {s1, "3S 2D"}}, s1 + 1, 2, false},
      {"a 2 on an empty row start", {{0, "7C"}, {s1, "--"}, {s2, "3S 2D"}}, s2 + 1, s1, true},
      {"another card on an empty row start", {{0, "7C"}, {s1, "--"}, {s2, "3S 9D"}}, s2 + 1, s1, false},
      {"after its predecessor at the row end above", {{s1 - 1, "8D -- 6C"}, {s2, "9D"}}, s2, s1, false},
      {"onto a card", {{0, "7C 9D 5H 2S"}, {s1, "6H"}}, s1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(V().deal);
    Lay(c.lay);
    const int score = Score();
    const QString before = h.TableText();
    EXPECT_EQ(Drops(c.from, c.to), c.taken);
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    EXPECT_EQ(UndoSteps(), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_EQ(h.TableText(), before);
    } else {
      EXPECT_TRUE(P(c.from)->IsEmpty());
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), before);
      EXPECT_EQ(Score(), score);
      EXPECT_EQ(Moves(), 0);
    }
  }
  // Released over two gaps, the card is offered first to the one it overlaps more; that
  // one refuses it, the other takes it.
  Deal(V().deal);
  Lay({{0, "7C -- 9D"}, {s1, "6H -- 8S"}, {s2, "4S 7H"}});
  CardClass* seven = P(s2 + 1)->mTopCard;
  const int ch = seven->mHeight;
  const QPoint from = h.PointOnCard(seven);
  const QPoint grab = from - QPoint(seven->mPosX, seven->mPosY);
  h.DragTo(from, QPoint(P(1)->mPosX, P(1)->mPosY + ch * 4 / 10) + grab);  // more over the upper gap
  EXPECT_EQ(P(s1 + 1)->mTopCard, seven);
  EXPECT_TRUE(P(1)->IsEmpty());
}

// Each card that joins the run of its row earns its points; those past a break earn none.
TEST_P(GapsTest, CardsJoiningARowRunScore) {
  const int s = L(), other = 2 * L() + 3;  // the card comes from inside a row
  struct Case {
    const char* what;
    std::map<int, QString> lay;
    int from, to;
    int cards;
  } cases[] = {
      {"a 2, a gap after it", {{s, "-- --"}, {other, "2H"}}, other, s, 1},
      {"a 2 with three of its suit after it", {{s, "-- 3H 4H 5H 8C"}, {other, "2H"}}, other, s, 4},
      {"a 2, another suit after it", {{s, "-- 3C"}, {other, "2H"}}, other, s, 1},
      {"into a run, the cards after it joining", {{s, "2H 3H 4H 5H -- 7H 8H 10C"}, {other, "6H"}}, other, s + 4, 3},
      {"past a break", {{s, "2H 3H 4H 9C 6S 5C 3S --"}, {other, "4S"}}, other, s + 7, 0},
      {"no 2 at the row start", {{s, "3H 4H --"}, {other, "5H"}}, other, s + 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(V().deal);
    Lay(c.lay);
    const int score = Score();
    ASSERT_TRUE(Drops(c.from, c.to));
    EXPECT_EQ(Score() - score, c.cards * V().points);
  }
  // The last card of a full row run.
  Deal(V().deal);
  Lay({{s, Suit("D", V().highest - 1) + " --"}, {other, V().highest == 13 ? "KD" : "10D"}});
  const int score = Score();
  ASSERT_TRUE(Drops(other, s + L() - 2));
  EXPECT_EQ(Score() - score, V().points);
}

TEST_P(GapsTest, DoubleClickSendsACardToItsGap) {
  const int s1 = L(), s2 = 2 * L(), s3 = 3 * L();
  struct Case {
    const char* what;
    std::map<int, QString> lay;
    int clicked;
    int to;  // -1: nothing moves
    int cards;  // that score
  } cases[] = {
      {"a 2 to the first empty row start", {{0, "9C 9D 9H 9S 7C 2D"}, {s1, "-- 8S"}, {s2, "7D"}, {s3, "--"}}, 5, s1, 1},
      {"a 2 with every row start taken", {{0, "9C 9D 9H 9S 7C 2D"}, {s1, "8C"}, {s2, "7D"}, {s3, "7H"}}, 5, -1, 0},
      // It leaves its run behind, and the run's points with it.
      {"a 2 from one row start to another", {{0, "2H 3H 4H"}, {s1, "8C"}, {s2, "-- 3D"}, {s3, "7S"}}, 0, s2, 1 - 3},
      {"the card after its predecessor", {{0, "7C 9D 5H --"}, {s1, "6H"}}, s1, 3, 0},
      {"already after its predecessor", {{0, "7C 9D 5H 6H --"}}, 3, -1, 0},
      {"its predecessor at a row end", {{s1 - 1, "5H -- 7C"}, {s2, "6H"}}, s2, -1, 0},
      {"into a row run", {{s1, "2S 3S --"}, {s2, "4S"}}, s2, s1 + 2, 1},
      {"a gap", {{0, "7C --"}}, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(V().deal);
    Lay(c.lay);
    const QString before = h.TableText();
    const int score = Score();
    const CardClass* card = P(c.clicked)->mTopCard;
    DoubleClick(c.clicked);
    if (c.to < 0) {
      EXPECT_EQ(h.TableText(), before);
      EXPECT_EQ(UndoSteps(), 0u);
      EXPECT_EQ(Moves(), 0);
      continue;
    }
    EXPECT_EQ(P(c.to)->mTopCard, card);
    EXPECT_TRUE(P(c.clicked)->IsEmpty());
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(Score() - score, c.cards * V().points);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(Score(), score);
  }
}

// A 2 sent from one empty row start to another and back takes its run's points with it,
// and finds them again where a run forms: the score never climbs by shuttling.
TEST_P(GapsTest, ARunShuttledBetweenRowStartsScoresOnce) {
  Lay({{0, "2H 3H 4H 5H 9C"}, {L(), "--"}, {2 * L(), "8D"}, {3 * L(), "7S"}});
  const int score = Score();
  DoubleClick(0);
  EXPECT_EQ(Name(P(L())), "2H");
  EXPECT_EQ(RowText(0).left(11), "-- 3H 4H 5H");
  EXPECT_EQ(Score(), score - 3 * V().points);
  for (int trip = 0; trip < 3; ++trip) {
    DoubleClick(L());
    EXPECT_EQ(Name(P(0)), "2H");
    EXPECT_EQ(Score(), score);
    DoubleClick(0);
    EXPECT_EQ(Score(), score - 3 * V().points);
  }
  DoubleClick(L());
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), 8);
}

// Gathers what no run holds, shuffles it by the deal number and deals it back, one gap
// after each run: one move, no points.
TEST_P(GapsTest, TheRedealLeavesOneGapAfterEachRun) {
  struct Case {
    const char* what;
    const char* row;
    int kept;
  } cases[] = {
      {"an empty row start", "--", 0},
      {"another card at the row start", "7H 8H", 0},
      {"a run broken by another suit", "2H 3H 4H 5S", 3},
      {"a run broken by a rank", "2H 3H 5H", 2},
      {"a run ended by a gap", "2H 3H -- --", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(V().deal);
    Lay({{0, c.row}});
    const QString kept = RowText(0).left(c.kept * 3 - (c.kept > 0));
    const int score = Score();
    const QString before = h.TableText();
    PressButton();
    EXPECT_EQ(game->RunLength(0), c.kept);
    EXPECT_EQ(RowText(0).left(kept.size()), kept);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(Gaps(row), 1) << "row " << row;
      EXPECT_TRUE(game->Row(row)[static_cast<size_t>(game->RunLength(row))]->IsEmpty()) << "row " << row;
    }
    EXPECT_TRUE(Button()->IsEmpty());
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(game->mExtraData, 1);
    EXPECT_EQ(HelpShown(Button()).contains(QStringLiteral(" %1 of ").arg(V().redeals - 1)), true);
    // Undone and made again, it deals the same.
    const QString after = h.TableText();
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mExtraData, 0);
    PressButton();
    EXPECT_EQ(h.TableText(), after);
  }
  // A full run gives only the row's last place.
  Deal(V().deal);
  Lay({{0, Suit("C", V().highest)}});
  const QString row0 = RowText(0);
  PressButton();
  EXPECT_EQ(RowText(0), row0.left(row0.lastIndexOf(QLatin1Char(' '))) + QStringLiteral(" --"));
}

// The last redeal takes the button's picture: only its corner point still answers, with
// the limit. Undoing it brings the picture back.
TEST_P(GapsTest, TheRedealsRunOut) {
  for (int k = 0; k < V().redeals; ++k) {
    EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
    PressButton();
  }
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 18);
  const QString played = h.TableText();
  const int score = Score(), moves = Moves();
  const size_t undo = UndoSteps();
  const QPoint corner(Button()->mPosX, Button()->mPosY);
  h.Click(corner + QPoint(15, 15));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Move(corner);
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Redeal: Click to shuffle and redeal all cards not in suit and "
                                                  "sequence. 0 of %1 redeals left.")
                                       .arg(V().redeals));
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{QString::fromUtf8(V().refusal)});
  EXPECT_EQ(h.TableText(), played);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(UndoSteps(), undo);

  h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, V().redeals - 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), 17);
}

// A release with automatic play always on plays nothing: it only starts the clock.
TEST_P(GapsTest, NothingPlaysByItself) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Lay({{0, "7C 9D 5H --"}, {L(), "6H"}});
  game->mStarted = false;
  const QString before = h.TableText();
  h.Lifted(P(2)->mTopCard);
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_TRUE(game->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_P(GapsTest, ASavedGameComesBackWithItsRedeals) {
  PressButton();
  for (int index = 0; index < 4 * L(); ++index)
    if (P(index)->mTopCard) {
      DoubleClick(index);
      if (Moves() > 1) break;
    }
  ASSERT_EQ(Moves(), 2);
  h.ExpectSavedGameRestores();
  game = h.Game<GapsGame>();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Button()), V().redeals == 1 ? 18 : 17);
}

// Won when every row holds one suit from the 2 up and ends in a gap, whatever suit each
// row holds; tested after every drop and double click, also one that moves nothing.
TEST_P(GapsTest, WonWhenEveryRowIsInSuitAndSequence) {
  const int top = V().highest;
  const QString hearts = Suit("H", top) + " --", diamonds = Suit("D", top) + " --", clubs = Suit("C", top) + " --",
                spades = Suit("S", top) + " --", late = "-- " + Suit("C", top);
  QString swapped = diamonds, heartsWithADiamond = hearts;
  swapped.replace("5D", "5H");
  heartsWithADiamond.replace("5H", "5D");
  struct Case {
    const char* what;
    std::map<int, QString> lay;
    bool won;
  } cases[] = {
      {"every row in suit", {{0, spades}, {L(), hearts}, {2 * L(), clubs}, {3 * L(), diamonds}}, true},
      {"a card of another suit in two rows",
       {{0, heartsWithADiamond}, {L(), swapped}, {2 * L(), clubs}, {3 * L(), spades}}, false},
      {"a row one place late", {{0, hearts}, {L(), diamonds}, {2 * L(), late}, {3 * L(), spades}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal(V().deal);
    Lay(c.lay);
    for (int index = 0; index < 4 * L(); ++index)
      if (P(index)->IsEmpty()) {
        DoubleClick(index);
        break;
      }
    EXPECT_EQ(game->mWon, c.won);
  }
}

TEST_P(GapsTest, TheLastCardIntoItsRowWinsOnce) {
  const int top = V().highest;
  Lay({{0, Suit("H", top) + " --"},
       {L(), Suit("D", top) + " --"},
       {2 * L(), Suit("C", top) + " --"},
       {3 * L(), Suit("S", top - 1) + (top == 13 ? " -- KS" : " -- 10S")}});
  const int score = Score();
  ASSERT_TRUE(Drops(4 * L() - 1, 4 * L() - 2));
  EXPECT_EQ(Score() - score, V().points);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won %1!").arg(QString::fromUtf8(V().name))});
  EXPECT_EQ(h.Database().GetStats(QString::fromUtf8(V().name)).mWins, 1);
  DoubleClick(0);
  PressButton();
  EXPECT_EQ(h.Database().GetStats(QString::fromUtf8(V().name)).mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GapsTest, ::testing::Values(kGaps, kCommons),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.highest == 13 ? "Gaps" : "HouseOfCommons");
                         });

}  // namespace
