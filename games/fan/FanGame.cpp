/*
 * Turns a Setup into a playable fan game on top of PatienceGame. The constructor declares the
 * piles, and the deal, layout and move tests then read the stored setup. Play follows PatienceGame
 * except where a fan limit, a foundation rule, overlapping fans or the redeal button needs its own
 * answer. A redeal gathers the fans into the stock, or into the button when there is none, and
 * DealRedeal lays them out again.
 */
#include "games/fan/FanGame.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

namespace {

// "twice", "six times": how often the fans may be redealt, in words.
QString TimesInWords(int n) {
  // The empty first entry only lines the words up with their numbers; 0 never reads it. A count
  // past the table, such as 7, gives "7 times".
  static const char* const kTimes[] = {"", "once", "twice", "three times", "four times", "five times", "six times"};
  return n > 0 && n < static_cast<int>(std::size(kTimes)) ? QString::fromLatin1(kTimes[n])
                                                          : QStringLiteral("%1 times").arg(n);
}

}  // namespace

FanGame::FanGame(QString name, const Setup& setup) : PatienceGame(std::move(name)), mSetup(setup) {
  // Created in this order, which fixes the stack IDs saved games record; a game's own
  // piles follow.
  QString fanHelp = setup.build.Help("Tableau");
  if (setup.fanLimit > 0) fanHelp += QStringLiteral(" Holds %1 cards or less.").arg(setup.fanLimit);
  Declare(FoundationRow(setup.foundations, setup.foundationBuild));
  Declare({.role = PileRole::Tableau,
           .count = setup.fans,
           .placeholder = setup.fanPlaceholder,
           .help = fanHelp,
           .fan = setup.fan,
           .autoFlip = setup.autoFlip});
  // Without redeals no button is declared and mRedealButton stays -1, which RedealButton reports
  // as null.
  if (setup.redeals > 0)
    mRedealButton = Declare(
        {.placeholder = PlaceholderKind::Redeal,
         .help = QStringLiteral("Redeal: Click to shuffle and redeal the fans. <REDEAL_TEXT> of %1 redeals left.")
                     .arg(setup.redeals)});
}

StackClass* FanGame::RedealButton() const {
  // Also null while the group has no pile yet, so front() is never called on an empty group.
  if (mRedealButton < 0 || Group(mRedealButton).empty()) return nullptr;
  return Group(mRedealButton).front();
}

StackClass* FanGame::RedealInto() const { return Stock() ? Stock() : RedealButton(); }

void FanGame::SetStackPositions() {
  const FanRows& rows = mSetup.grid;
  const CardGrid grid = CardGrid::Centred(rows.width);
  grid.PlaceRow(Foundations(), mSetup.foundationColumn, 0);
  const std::span<StackClass* const> fans = Tableau();
  // Fans past the last row height are not placed. kFiveAcross gives four of the six heights and
  // the rest are 0, so it suits at most 20 fans.
  for (size_t first = 0, row = 0; first < fans.size() && row < rows.rows.size(); first += rows.columns, ++row) {
    const auto inRow = fans.subspan(first, std::min(rows.columns, fans.size() - first));
    // With 18 fans, five across, the last row holds 3, so (5 - 3) / 2 = 1 column is skipped and
    // the row starts 2.5 card widths in.
    const size_t skipped = rows.centreLastRow ? (rows.columns - inRow.size()) / 2 : 0;
    grid.PlaceRow(inRow, static_cast<double>(skipped) * rows.step, rows.rows[row], rows.step);
  }
  grid.Place(RedealButton(), mSetup.redealColumn, 0);
  grid.Place(Stock(), mSetup.stockColumn, 0);
}

int FanGame::DealtTo(size_t fan) const {
  // With 18 fans and one short fan, index 17 gives 17 + 1 >= 18 and gets one card, while index 16
  // gets the full number.
  return fan + static_cast<size_t>(mSetup.shortFans) >= Tableau().size() ? 1 : mSetup.dealt;
}

void FanGame::DealFans() {
  const auto& fans = Tableau();
  for (size_t k = 0; k < fans.size(); ++k) {
    const int cards = DealtTo(k);
    // Keeps the top card face up: a short fan has min(2, 1 - 1) = 0 cards down. The hidden cards
    // are dealt first so that they lie underneath.
    const int down = std::min(mSetup.dealtFaceDown, cards - 1);
    play::DealFaceDown(fans[k], down);
    play::DealFaceUp(fans[k], cards - down);
  }
}

void FanGame::InitialDeal() {
  ClearPiles();
  DealFans();
}

void FanGame::DealRedeal() {
  StackClass* stock = RedealInto();
  const int under = mSetup.dealtFaceDown > 0 ? kFaceDown : kFaceUp;
  const auto& fans = Tableau();
  for (size_t k = 0; k < fans.size(); ++k) {
    StackClass* fan = fans[k];
    // Starts at 1 to leave the fan's top card for the animated move. The stock can run short,
    // because cards on the foundations do not come back: 10 cards fill three fans of three and
    // leave one for the fourth.
    for (int n = 1; n < DealtTo(k) && stock->mTopCard; ++n) {
      CardClass* card = stock->mTopCard;
      fan->AddCard(card);
      card->mFace = under;
    }
    gTable->MoveCardToStackAnimated(stock->mTopCard, fan, kFaceUp);
    // When the cards ran out before the flown one, the fan's last card shows.
    if (fan->mTopCard) fan->mTopCard->mFace = kFaceUp;
  }
}

// Counts cards of either face. A limit of 0 switches the test off, so a full fan always has a top
// card.
bool FanGame::IsFullFan(const StackClass* pile) const {
  return mSetup.fanLimit > 0 && Is(pile, PileRole::Tableau) && pile->GetNumCards(kAllFaces) >= mSetup.fanLimit;
}

// Fullness is tested first and overrides every build rule. The setup's foundation rule applies
// only to a started foundation and a single card; empty foundations and fans with room are left to
// PatienceGame.
bool FanGame::Takes(const StackClass* pile, const CardClass* moving, int count) const {
  if (IsFullFan(pile)) return false;
  if (!Is(pile, PileRole::Foundation) || !pile->mTopCard) return PatienceGame::Takes(pile, moving, count);
  return count == 1 && mSetup.foundationBuild(pile->mTopCard, moving);
}

bool FanGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

// The count is ignored, so in a game that lifts runs a King may bring his cards along.
bool FanGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int /*count*/) const {
  return mSetup.kingFillsSpace && moving->mRank == 13;
}

bool FanGame::Drop(StackClass* pile) {
  DragStackClass* drag = play::DraggedCards();
  // The message appears only when the limit alone stands in the way. A card that does not fit, or
  // that returns to its own fan, takes the ordinary path.
  if (drag && pile != drag->mStackFrom && IsFullFan(pile) && Builds(pile->mTopCard, drag->mBottomCard)) {
    gTable->ShowMessage(QStringLiteral("A fan cannot hold more than %1 cards.").arg(mSetup.fanLimit), QString());
    return true;  // the release ends here: the card goes back to its fan
  }
  return PatienceGame::Drop(pile);
}

// Piles are drawn in creation order, so the last one holding the point lies on top.
StackClass* FanGame::PileAt(int x, int y) const {
  return mSetup.pressTopmost ? rules::TopmostPileAt(AllPiles(), x, y) : PatienceGame::PileAt(x, y);
}

// Offers at most the one pile on top, so a double click never falls through to a fan beneath it.
std::vector<StackClass*> FanGame::DoubleClickPiles(int x, int y) const {
  if (!mSetup.pressTopmost) return PatienceGame::DoubleClickPiles(x, y);
  StackClass* pile = rules::TopmostPileAt(PlayPiles(), x, y);
  return pile ? std::vector<StackClass*>{pile} : std::vector<StackClass*>{};
}

void FanGame::Press(StackClass* pile, int x, int y) {
  // The null test matters: without redeals RedealButton() is null too, and a press on no pile
  // would otherwise match it.
  if (!pile || pile != RedealButton()) return PatienceGame::Press(pile, x, y);
  // DealRedeal is called through the lambda as a virtual method, so a game that overrides it deals
  // its own way.
  play::RedealPiles(*this, pile, RedealInto(), Tableau(), mSetup.redeals,
                    QStringLiteral("The fans can only be redealt %1.").arg(TimesInWords(mSetup.redeals)),
                    [this] { DealRedeal(); });
}

void FanGame::SetDataAfterRestore() {
  PatienceGame::SetDataAfterRestore();
  play::HideUsedUpRedealButton(*this, RedealButton(), mSetup.redeals);
}

// mExtraData holds the redeals used, so 6 allowed and 2 used leave 4.
int32_t FanGame::GetNumRedealsLeft() { return RedealButton() ? mSetup.redeals - mExtraData : 0; }
