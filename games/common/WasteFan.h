#pragma once

class CardClass;
class GameClass;
class StackClass;

// A fan over the waste pile holding the cards of the last three-card deal still unplayed,
// spread sideways so that only its top card is in play; created after the waste pile so
// that it is drawn over it.
namespace play {

// The fan's cards onto the squared waste pile beneath it, in the order they were dealt.
void GatherFanOntoWaste(StackClass* fan, StackClass* waste);

// A press on the stock: the fan's cards gathered onto the waste pile and up to three new
// cards dealt face up into the fan, as one move. On an empty stock the waste pile and the
// fan are turned over onto it: an undo step but no move. Flips the buffer.
void DealThreeIntoFan(GameClass& game, StackClass* stock, StackClass* waste, StackClass* fan);

// Before the fan's last card flies home: the waste pile shows again where it lay, as the
// flight only erases the fan (empty by then).
void UncoverWasteUnderLastFanCard(CardClass* card, StackClass* fan, StackClass* waste);

}  // namespace play
