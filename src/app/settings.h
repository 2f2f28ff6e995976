#pragma once
// What the program remembers between runs: the zoom and the export's options, in
// $XDG_CONFIG_HOME/trevalo/trevalo.conf (~/.config/trevalo/ by default). Settings an earlier version kept
// under "Unknown Organization" are read once from there, moved here, and the old file removed.
#include <QString>

#include "render/export.h"

namespace trevalo {

// The file the settings are kept in.
QString SettingsFile();

int RememberedZoomSteps();  // the zoom less 1; 0 when none is remembered
void RememberZoomSteps(int steps);

// The plain view at first; "up to the current level" is up to currentLevel.
ExportOptions RememberedExportOptions(int currentLevel);
void RememberExportOptions(const ExportOptions& options);

void ForgetSettings();  // every setting, as on a first run

}  // namespace trevalo
