/*
 * Holds the pointer to the open table and the defaults a table may inherit: canvas-sized bounds,
 * and a drag move made in one jump.
 */
#include "cards/CardTableContext.h"

#include "cards/BufferedCanvasClass.h"
#include "cards/DragStackClass.h"

CardTableContext* gCardTable = nullptr;

int CardTableContext::GetTableWidth() { return GetCanvas()->Width(); }
int CardTableContext::GetTableHeight() { return GetCanvas()->Height(); }

void CardTableContext::AnimateDragStack(int toX, int toY) {
  DragStackClass* drag = GetDragStack();
  if (!drag) return;
  drag->SetPosition(toX, toY);
  drag->Draw();
  GetCanvas()->FlipBuffer();
}
