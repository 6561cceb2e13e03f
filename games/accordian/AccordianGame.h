#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

#include "cards/CardClass.h"
#include "games/common/PatienceGame.h"

namespace accordian {

// Two cards match when they share a suit or a rank.
inline bool SameSuitOrRank(const CardClass* a, const CardClass* b) {
  return a && b && (a->IsSameSuitAs(b) || a->IsSameRankAs(b));
}

}  // namespace accordian

// The row games: single cards in one long row of places, laid out line by line, which
// cards leave by a rule on their neighbours; after every removal the row closes up, so it
// never has a gap and a card's place is its index in the row. Cards out of play lie on a
// hidden pile off the table. A stock, where the game has one, deals its top card to the
// end of the row. Nothing is ever played by itself.
class AccordianGame : public PatienceGame {
 public:
  void SetStackPositions() override;

  // The row's places, in row order.
  const std::vector<StackClass*>& Places() const { return Tableau(); }
  // The place at that index of the row, or null beyond either end.
  StackClass* PlaceAt(int index) const;
  // The hidden pile of the cards out of play.
  StackClass* OutOfPlay() const { return Group(mOutOfPlay).front(); }
  // The discard pile, or null where cards leave for the hidden pile only.
  StackClass* Discard() const { return mDiscard < 0 ? nullptr : Group(mDiscard).front(); }

  static const QString kStockHelp;

 protected:
  struct Setup {
    int places = 52;
    QString placeHelp;
    bool stock = true;
    bool discard = false;
    // The row runs in lines of `lineLength` places from column `firstColumn` of a block
    // twelve cards wide, its first place `firstCell` places into the first line (the
    // stock and the discard pile lie at the first line's left end).
    int firstColumn = 0;
    int lineLength = 12;
    int firstCell = 0;
  };
  AccordianGame(QString name, Setup setup);

  // The index of the place in the row, -1 for any other pile.
  int IndexOf(const StackClass* pile) const;

  // The stock's top card face up to the end of the row, as one move.
  void PressStock(StackClass* stock) override;
  std::vector<StackClass*> PlayPiles() const override { return {}; }

  // Whether the dragged card may cover the card of `pile`: the pile lies one of `steps`
  // places from the card's own (negative: toward the start of the row) and the two cards
  // share a suit or a rank.
  bool MayCover(const StackClass* pile, std::initializer_list<int> steps) const;
  // The covered card leaves play and the dragged card takes its place, as one move that
  // scores a card; the row closes up, then the win test.
  void Cover(StackClass* pile);
  // The card with every card lying on it to the hidden pile, at once.
  void PutOutOfPlay(CardClass* card);
  void CloseUp();

 private:
  Setup mSetup;
  int mOutOfPlay = -1;
  int mDiscard = -1;
};
