#pragma once
#include <QString>
#include <array>
#include <vector>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"
#include "games/common/Rules.h"

class CardClass;
class StackClass;

// What part a pile plays. The role decides the defaults: what a press lifts, what a
// drop is offered, how a move scores, which piles a double click and automatic play
// look at, and what a win is.
enum class PileRole { Foundation, Tableau, Cell, Reserve, Stock, Waste, Other };

// How a pile spreads its cards, in fractions of a card's width and height.
struct Fan {
  double upX = 0, upY = 0;      // the next card over a face-up card
  double downX = 0, downY = 0;  // the next card over a face-down card
};
inline constexpr Fan kSquared{};
inline constexpr Fan kFanDown{0, 0.26, 0, 0.07};  // a column: face-down cards closer
inline constexpr Fan kFanRight{0.2, 0, 0, 0};

// One row of a game's pile table: `count` piles of one kind, created together.
struct PileRow {
  PileRole role = PileRole::Other;
  int count = 1;
  PlaceholderKind placeholder = PlaceholderKind::None;
  QString help;
  Fan fan;
  bool autoFlip = false;  // turns a face-down card left on top face up
  int fullCount = 0;      // shows the full-pile marker at this many cards (0: never)
};

// The shared base of the games. A game declares its piles as data (Declare, in its
// constructor, in the order that fixes their stack IDs), answers the rule questions
// (CanLift, Takes) and places its piles (SetStackPositions); the move protocol is here:
//
//   press      PileAt -> Press: the stock deals (PressStock), elsewhere the pressed card
//              is selected when CanLift allows it;
//   drop       the piles the dragged cards overlap, largest overlap first, each asked
//              Drop -> Takes; the first that takes them gets them through CommitDrop;
//   commit     one undo snapshot, the move, one move counted, the score by role (onto a
//              foundation +1, off one -1), AfterMove, the status line, the win test;
//   home       a double click and automatic play send top cards of PlayPiles to
//              FoundationFor, the one foundation search, through PlayHome;
//   win        by default every card on the foundations.
//
// A game overrides a hook wherever its rules say otherwise.
class PatienceGame : public GameClass {
 public:
  void Initialize() override;
  void MouseDown(int x, int y) override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void SetDataAfterRestore() override;

  // --- The piles, in creation order within a role.
  const std::vector<StackClass*>& PilesOf(PileRole role) const { return mByRole[static_cast<size_t>(role)]; }
  const std::vector<StackClass*>& Foundations() const { return PilesOf(PileRole::Foundation); }
  const std::vector<StackClass*>& Tableau() const { return PilesOf(PileRole::Tableau); }
  const std::vector<StackClass*>& Cells() const { return PilesOf(PileRole::Cell); }
  const std::vector<StackClass*>& Reserves() const { return PilesOf(PileRole::Reserve); }
  // The first pile of the role, or null.
  StackClass* Stock() const { return First(PileRole::Stock); }
  StackClass* Waste() const { return First(PileRole::Waste); }
  // The piles one Declare made, in order.
  const std::vector<StackClass*>& Group(int declaration) const { return mGroups[static_cast<size_t>(declaration)]; }
  // Other for a pile this game did not make.
  PileRole RoleOf(const StackClass* pile) const;
  bool Is(const StackClass* pile, PileRole role) const;

 protected:
  explicit PatienceGame(QString name);

  // Adds a row to the pile table; returns its index for Group().
  int Declare(PileRow row);
  // The usual row of foundations: built up in suit from the Ace unless said otherwise,
  // the full-pile marker at 13 cards.
  static PileRow FoundationRow(int count, const rules::Build& build = rules::kUpInSuit,
                                PlaceholderKind empty = PlaceholderKind::Ace);

  // --- Rule questions.
  // Whether a press on `card` lifts it with every card lying on it. By default the top
  // card of any pile but a foundation or stock, face up.
  virtual bool CanLift(const StackClass* pile, const CardClass* card) const;
  // Whether the pile takes `moving` with the `count` - 1 cards lying on it. By default a
  // foundation takes one card up in suit from the Ace, a tableau pile what Builds allows
  // (FillsSpace when empty), a cell one card when empty, and nothing else takes cards.
  virtual bool Takes(const StackClass* pile, const CardClass* moving, int count) const;
  virtual bool Builds(const CardClass* top, const CardClass* moving) const;
  virtual bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const;
  // Cards dropped back on the pile they came from: taken at no cost (no snapshot, no
  // move) or refused, in which case the next overlapped pile is asked. By default only
  // a foundation takes its card back.
  virtual bool TakesBack(const StackClass* pile) const;
  // Whether cards taken back by their own pile still make a move of their own.
  virtual bool CountsPutBack(const StackClass* /*pile*/) const { return false; }

  // --- Hooks of the protocol.
  // The pile a press at the point goes to: the first of PressOrder(every pile) that holds it.
  virtual StackClass* PileAt(int x, int y) const;
  // The order in which a press and a double click test these piles, which decides where
  // two piles share an edge: by default as given (creation order).
  virtual std::vector<StackClass*> PressOrder(std::vector<StackClass*> piles) const { return piles; }
  virtual void Press(StackClass* pile, int x, int y);
  // By default one card from the stock face up onto the waste pile, as a move.
  virtual void PressStock(StackClass* stock);
  // Offers the dragged cards to one pile; true when the drop ends there.
  virtual bool Drop(StackClass* pile);
  // The score of a move just made by CommitDrop or PlayHome, before AfterMove: by
  // default a card put on a foundation earns a card's points, one taken off costs them.
  virtual void ScoreMove(const StackClass* from, const StackClass* to);
  // Inside every committed move and every card sent home, before the win test.
  virtual void AfterMove(StackClass* /*from*/, StackClass* /*to*/) {}
  // Just before a card flies home (a pile it covers may have to show again first).
  virtual void BeforeFlightHome(CardClass* /*card*/) {}
  // The piles whose top cards a double click and automatic play offer, in that order;
  // by default tableau piles, cells, reserves and waste piles in creation order.
  virtual std::vector<StackClass*> PlayPiles() const;
  // What a double click at the point offers: by default the first play pile there, in
  // PressOrder.
  virtual std::vector<StackClass*> DoubleClickPiles(int x, int y) const;
  // What automatic play offers: by default the play piles.
  virtual std::vector<StackClass*> AutoPlayPiles() const;
  // Whether automatic play may run now; a game that says no tells the player why. The
  // timer starts either way.
  virtual bool MayAutoPlay() { return true; }
  // A free card a double click offered that no foundation takes.
  virtual void NoWayHome(CardClass* /*card*/) {}
  // Where a card goes home: the first foundation that Takes it, or null.
  virtual StackClass* FoundationFor(const CardClass* card) const;
  virtual bool IsWon() const;
  // The status line after a move: by default the stock's count, when there is a stock.
  virtual void ShowStatus();

  // --- The one way a move is made.
  // The dragged cards onto the pile.
  void CommitDrop(StackClass* pile);
  // The card flies face up to the foundation, counted and scored.
  void PlayHome(CardClass* card, StackClass* foundation);
  // One card from the stock face up onto each of the piles in turn while the stock lasts
  // (the piles after its last card get none): one move and one undo step.
  void DealToEach(StackClass* stock, rules::Piles piles);
  // Inside a move: the last empty tableau pile takes the waste pile's top card, or the
  // stock's while the waste pile is empty, face up, as part of that move (no undo entry,
  // move or score of its own); `to`, where the move ended, is drawn again first over what
  // the dragged cards left. Then the status line and the screen.
  void RefillLastSpace(StackClass* to);
  // A press that plays the pile's top card home at once, nothing lifted: one undo step
  // when a foundation takes it, none when none does; then the win test.
  void PressHome(StackClass* pile);
  // Forgets every pile's cards (the deck has just been shuffled): a deal starts here.
  void ClearPiles();
  const std::vector<StackClass*>& AllPiles() const { return mAll; }

 private:
  // The card home when a foundation takes it, the undo entry taken before the first.
  bool SendHome(CardClass* card, bool& saved);
  StackClass* First(PileRole role) const;
  void Score(const StackClass* from, const StackClass* to);

  std::vector<PileRow> mRows;
  std::vector<StackClass*> mAll;                        // index == stack ID
  std::vector<PileRole> mRoles;                         // by stack ID
  std::array<std::vector<StackClass*>, 7> mByRole;      // by PileRole
  std::vector<std::vector<StackClass*>> mGroups;        // by declaration
};
