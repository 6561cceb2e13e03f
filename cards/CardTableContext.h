#pragma once
#include <cstdint>

class BufferedCanvasClass;
class CardbackClass;
class StackFullMarkerClass;
class DragStackClass;
class DeckClass;

// What the card model needs of the card table. The table implements it and sets
// gCardTable while it is open; cards, piles and pictures draw and measure through it.
// With no table (nullptr) piles still lay out (without squeeze) but nothing draws.
class CardTableContext {
 public:
  virtual ~CardTableContext() = default;

  // The off-screen buffer everything is drawn into. Must not be null.
  virtual BufferedCanvasClass* GetCanvas() = 0;
  // The table's size, which piles squeeze against. By default the canvas's size.
  virtual int GetTableWidth();
  virtual int GetTableHeight();

  virtual CardbackClass* GetCardback() = 0;                // may be null
  virtual StackFullMarkerClass* GetStackFullMarker() = 0;  // may be null
  virtual DragStackClass* GetDragStack() = 0;              // null while nothing is dragged
  virtual DeckClass* GetDeck() = 0;                        // may be null
  // The current game's deal number (pile shuffles reseed with it); 0 without a game.
  virtual int32_t GetGameNumber() = 0;

  // Slides the dragged stack to (toX, toY), flipping every frame, and leaves it drawn
  // there. The default jumps straight there in one frame.
  virtual void AnimateDragStack(int toX, int toY);
};

extern CardTableContext* gCardTable;

// The open table's buffer, or nullptr.
inline BufferedCanvasClass* CurrentCanvas() { return gCardTable ? gCardTable->GetCanvas() : nullptr; }
