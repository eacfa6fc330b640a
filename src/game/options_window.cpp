#include "game/options_window.h"

#include "options/stored_settings.h"
#include "ui/graph.h"
#include "ui/options_dialog.h"
#include "ui/page_window.h"

void OpenOptionsWindow() {
  Settings kept = CurrentSettings();
  SavedStrips saved;
  SaveStrips(saved);
  const DrawingState drawing = GetDrawingState();
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), ClipOn);
  Options chosen = kept.Opt;
  OptionsDialog(chosen);
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), ClipOn);
  RestoreStrips(saved);
  SetDrawingState(drawing);
  if (FormatSettings({chosen, false, {}}) == FormatSettings({kept.Opt, false, {}})) return;
  kept.Opt = chosen;
  StoreSettings(kept);
}
