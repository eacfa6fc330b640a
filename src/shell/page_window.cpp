/*
 * Sets the drawing state first, then fills one fixed rectangle.
 */
#include "shell/page_window.h"

#include "ui/graph.h"
#include "ui/layout.h"

void DrawPageWindow() {
  SetFillStyle(SolidFill, 7);
  SetColor(4);
  SetLineStyle(SolidLn, 0, ThickWidth);
  FillRegion(PageWindow);
}
