#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/bouquet/BouquetGame.h"
#include "tests/harness/TableHarness.h"

// Helpers for the Bouquet family's tests: a game on the table by the test's parameter,
// positions laid out from text, and the table read back. The moves under test are played
// through the harness's presses, drags, releases and double clicks.
// Readable names for parameterised cases.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace bouquet {

inline const QString kBouquet = QStringLiteral("Bouquet");
inline const QString kBrigade = QStringLiteral("Brigade");
inline const QString kStonewall = QStringLiteral("Stonewall");

inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
// Points a card on a foundation earns, by the game's difficulty.
inline int Points(const QString& name) { return name == kBrigade ? 3 : name == kBouquet ? 4 : 5; }

inline std::string TestName(const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

class FamilyTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override { Deal(1); }
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;  // no question about the game in progress
    ASSERT_TRUE(h.NewGame(GetParam(), number));
    game = h.Game<BouquetGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  StackClass* R(int k) const { return game->Reserves()[static_cast<size_t>(k)]; }
  StackClass* LastColumn() const { return game->Tableau().back(); }
  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  int Score() const { return h.Game()->mScore->GetScore(); }
  size_t UndoEntries() const { return h.Game()->mUndo.size(); }

  // Lays out a position: each listed pile gets its cards, every other pile is emptied.
  // The rest of the pack goes home in rank order onto the foundations not listed
  // (spades, hearts, clubs, diamonds from the left) as far as it can, and what is left
  // face down onto the last tableau pile, where nothing plays it. Then redraws.
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) {
    std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    std::vector<StackClass*> open;
    std::vector<int> suits;
    const int order[] = {4, 3, 1, 2};
    for (int k = 0; k < 4; ++k)
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == F(k); })) {
        open.push_back(F(k));
        suits.push_back(order[k]);
      }
    TableHarness::BuildHome(rest, open, [&](size_t k, int) { return suits[k]; });
    for (CardClass* card : rest)
      if (card) TableHarness::PutOn(LastColumn(), card, kFaceDown);
    gTable->Draw(true);
  }
  TableHarness h;
  BouquetGame* game = nullptr;
};

}  // namespace bouquet
