#pragma once
#include <functional>

class GameClass;
class StackClass;

// How cards leave play for the discard pile in the pairing games. Each card is taken off
// its pile first, so that the table shows what lay under it while the card flies, and it
// lands keeping its face.
namespace discard {

// The pile's top card to the discard pile: part of a move, nothing counted.
void TopCard(StackClass* pile, StackClass* discard);
// The pile's top card leaves alone (a King): one move and one undo step, no points.
void Alone(GameClass& game, StackClass* pile, StackClass* discard);
// The dragged card and its partner, the pile's top card: one move and one undo step; the
// dragged card lands first and its partner on it, each scored as it lands.
void Pair(GameClass& game, StackClass* pile, StackClass* discard);
// The same, with the game's own steps after the pair (closing a row up, refilling the
// emptied piles) run before the win test.
void Pair(GameClass& game, StackClass* pile, StackClass* discard, const std::function<void()>& thenBeforeWinTest);

}  // namespace discard
