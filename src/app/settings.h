#pragma once
// What the program remembers between runs: the zoom, the export's options and the recovery copies that
// ended, in
// $XDG_CONFIG_HOME/trevalo/trevalo.conf (~/.config/trevalo/ by default). Settings an earlier version kept
// under "Unknown Organization" are read once from there, moved here, and the old file removed.
#include <QString>
#include <optional>
#include <utility>
#include <QStringList>

#include "render/export.h"

namespace trevalo {

// The file the settings are kept in.
QString SettingsFile();

int RememberedZoomSteps();  // the zoom less 1; 0 when none is remembered
void RememberZoomSteps(int steps);

// Where the view's corner lay in the world when a window last closed; nothing when none is remembered.
std::optional<std::pair<int, int>> RememberedCamera();
void RememberCamera(int x, int y);
// The window's size in art pixels and the view's own zoom (device pixels per art pixel; 0 for the
// window's) as a window last left them; nothing, or 0, when none is remembered.
std::optional<std::pair<int, int>> RememberedWindowSize();
void RememberWindowSize(int width, int height);
int RememberedViewZoom();
void RememberViewZoom(int zoom);

// The plain view at first; "up to the current level" is up to currentLevel.
ExportOptions RememberedExportOptions(int currentLevel);
void RememberExportOptions(const ExportOptions& options);

// Recovery copies, by ID, whose windows were done with them (the scene saved or closed away) but could
// not remove them: no later start offers them as lost work. Noting them says false when the settings
// could not be written.
QStringList EndedRecoveryCopies();
bool NoteEndedRecoveryCopies(const QStringList& ids);
void KeepEndedRecoveryCopies(const QStringList& ids);  // those still there, after a start

void ForgetSettings();  // every setting, as on a first run

}  // namespace trevalo
