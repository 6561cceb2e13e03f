/*
 * Answers which cards a two-sided set of foundations takes and where a card goes home. Takes is
 * the central test: FoundationFor runs it over both rows, and the refusal methods pick out one
 * case in which it says no. Begun suits are not recorded here but read from the piles at each
 * call. Until SetGroups has run, both rows are empty and no card is taken.
 */
#include "games/common/TwoSided.h"

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "games/common/PatienceGame.h"
#include "games/common/Play.h"

namespace {

// Left and Right return references, so their empty fallback has to outlive the call.
const std::vector<StackClass*> kNone;

// "Ace", "Two" ... "King", and the article the refusal puts before it.
QString RankName(int rank) {
  static const char* names[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
  return rank >= 1 && rank <= 13 ? QString::fromLatin1(names[rank - 1]) : QString();
}
QString WithArticle(const QString& name) {
  // A and E are enough for these names: Ace and Eight are the two that begin with a vowel.
  const bool vowel = name.startsWith(QLatin1Char('A')) || name.startsWith(QLatin1Char('E'));
  return (vowel ? QStringLiteral("An ") : QStringLiteral("A ")) + name;
}
QString SideName(bool left) { return left ? QStringLiteral("left") : QStringLiteral("right"); }

}  // namespace

const std::vector<StackClass*>& TwoSidedFoundations::Left() const {
  return mGame && mLeftGroup >= 0 ? mGame->Group(mLeftGroup) : kNone;
}

const std::vector<StackClass*>& TwoSidedFoundations::Right() const {
  return mGame && mRightGroup >= 0 ? mGame->Group(mRightGroup) : kNone;
}

bool TwoSidedFoundations::SuitBegun(bool left, const CardClass* card) const {
  if (!card) return false;
  for (const StackClass* pile : left ? Left() : Right())
    if (card->IsSameSuitAs(pile->mBottomCard)) return true;
  return false;
}

bool TwoSidedFoundations::Takes(const StackClass* pile, const CardClass* card) const {
  if (!pile || !card || !Holds(pile)) return false;
  const bool left = IsLeft(pile);
  const Side& side = left ? mLeft : mRight;
  if (pile->IsEmpty()) return card->mRank == side.firstRank && !SuitBegun(left, card);
  // The full check stops a build that wraps from King to Ace from going on past the last card.
  return side.build(pile->mTopCard, card) && !pile->IsFull();
}

StackClass* TwoSidedFoundations::FoundationFor(const CardClass* card) const {
  if (!card) return nullptr;
  // If the right side begins with Kings, a King tries it before a left pile that has reached the
  // Queen can take it.
  if (card->mRank == mRight.firstRank)
    for (StackClass* pile : Right())
      if (Takes(pile, card)) return pile;
  // Pointers in the list keep the two vectors from being copied.
  for (const auto* side : {&Left(), &Right()})
    for (StackClass* pile : *side)
      if (Takes(pile, card)) return pile;
  return nullptr;
}

bool TwoSidedFoundations::RefusesSecondFirstCard(const StackClass* pile, const CardClass* card, QString* message,
                                                 QString* explanation) const {
  if (!pile || !card || !pile->IsEmpty() || !Holds(pile)) return false;
  const bool left = IsLeft(pile);
  const int first = (left ? mLeft : mRight).firstRank;
  // The opposite suit test to Takes: a card of the wrong rank gives false here and gets no text.
  if (card->mRank != first || !SuitBegun(left, card)) return false;
  const QString name = RankName(first);
  if (message)
    *message = WithArticle(name) + QStringLiteral(" of this suit has already been played on the ") + SideName(left) +
               QStringLiteral(" side.");
  if (explanation)
    *explanation = QStringLiteral("This ") + name + QStringLiteral(" must be played on the ") + SideName(!left) +
                   QStringLiteral(" side.");
  return true;
}

bool TwoSidedFoundations::RefuseDroppedSecondFirstCard(const StackClass* pile) const {
  const DragStackClass* drag = play::DraggedCards();
  QString message, explanation;
  // Order matters: the null check guards both later reads, and a count of one makes the bottom
  // card the whole drag.
  if (!drag || drag->GetNumCards(kAllFaces) != 1 ||
      !RefusesSecondFirstCard(pile, drag->mBottomCard, &message, &explanation))
    return false;
  play::RefuseDrop(message, explanation);
  return true;
}
