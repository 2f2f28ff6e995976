/*
 * Keeps the user's choices between runs: zooms, camera, window size, export options and the list
 * of ended recovery copies. Each call opens its own settings object through Open, which on its
 * first use in a run also brings over what the old file holds. Reads fall back to a default or to
 * nothing when a value is missing. Writes are left to QSettings to flush, except where the caller
 * must know that they reached the file.
 */
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace trevalo {

namespace {

const char* const ZoomSteps = "view/zoomSteps";
const char* const CameraX = "view/cameraX";
const char* const CameraY = "view/cameraY";
const char* const ViewZoom = "view/zoom";
const char* const WindowWidth = "window/width";
const char* const WindowHeight = "window/height";
const char* const EndedCopies = "recovery/endedCopies";

// Where an earlier version's QSettings() put them: the program set no organisation name.
QString OldSettingsFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Unknown Organization",
                     QCoreApplication::applicationName())
        .fileName();
}

// The settings, with any left at the old place moved in first (once a run).
std::unique_ptr<QSettings> Open()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "trevalo", "trevalo");
    static bool looked = false;
    // The flag is set before the move is tried, so a failed move waits for the next run.
    if (!std::exchange(looked, true)) {
        const QString old = OldSettingsFile();
        // Were both names the same, the removal below would delete the settings in use.
        if (old != settings->fileName() && QFileInfo(old).isFile()) {
            {
                const QSettings earlier(old, QSettings::NativeFormat);
                // A key already present wins: an old zoom of 3 does not replace a newer 2.
                for (const QString& key : earlier.allKeys())
                    if (!settings->contains(key)) settings->setValue(key, earlier.value(key));
            }
            // Forces the write now, so that the status is known before the old file goes; after an
            // error that file stays for another try.
            settings->sync();
            if (settings->status() == QSettings::NoError) {
                QFile::remove(old);
                QDir().rmdir(QFileInfo(old).path());  // only when empty
            }
        }
    }
    return settings;
}

}  // namespace

QString SettingsFile() { return Open()->fileName(); }

// A missing or unreadable number counts as 0 and a negative one is raised to 0; the upper limit is
// left to the caller, as it depends on the screen.
int RememberedZoomSteps() { return std::max(0, Open()->value(ZoomSteps, 0).toInt()); }

// The window passes its zoom less one, so zoom 3 is kept as 2.
void RememberZoomSteps(int steps) { Open()->setValue(ZoomSteps, steps); }

namespace {

// Both numbers or nothing: a width without a readable height gives no pair.
std::optional<std::pair<int, int>> RememberedPair(const char* first, const char* second)
{
    const std::unique_ptr<QSettings> settings = Open();
    bool a = false, b = false;
    const int va = settings->value(first).toInt(&a), vb = settings->value(second).toInt(&b);
    if (!a || !b) return std::nullopt;
    return std::pair{va, vb};
}

// Written only when it changed, so that a window that changed nothing leaves the file as it was.
void RememberPair(const char* first, const char* second, int a, int b)
{
    // An absent pair equals no pair, so the first one is always written.
    if (RememberedPair(first, second) == std::pair{a, b}) return;
    const std::unique_ptr<QSettings> settings = Open();
    settings->setValue(first, a);
    settings->setValue(second, b);
}

}  // namespace

std::optional<std::pair<int, int>> RememberedCamera() { return RememberedPair(CameraX, CameraY); }

void RememberCamera(int x, int y) { RememberPair(CameraX, CameraY, x, y); }

std::optional<std::pair<int, int>> RememberedWindowSize() { return RememberedPair(WindowWidth, WindowHeight); }

void RememberWindowSize(int width, int height) { RememberPair(WindowWidth, WindowHeight, width, height); }

// With 0 the view has no zoom of its own, which is also the answer when none was kept.
int RememberedViewZoom() { return std::max(0, Open()->value(ViewZoom, 0).toInt()); }

void RememberViewZoom(int zoom)
{
    if (RememberedViewZoom() != zoom) Open()->setValue(ViewZoom, zoom);
}

// Only the fact that an export stopped at the current level is kept, not the level: saved at level
// 5 and read back at level 2, it gives 2.
ExportOptions RememberedExportOptions(int currentLevel)
{
    const std::unique_ptr<QSettings> settings = Open();
    ExportOptions o;
    if (settings->value("export/upToCurrentLevel", false).toBool()) o.TopLevel = currentLevel;
    o.Whole = settings->value("export/whole", false).toBool();
    o.Transparent = settings->value("export/transparent", false).toBool();
    if (settings->value("export/crop", false).toBool())
        o.CropMargin = std::clamp(settings->value("export/margin", 0).toInt(), 0, MaxCropMargin);
    // Clamped because the file may hold anything: a scale of 0 becomes 1.
    o.Scale = std::clamp(settings->value("export/scale", 1).toInt(), 1, MaxExportScale);
    return o;
}

void RememberExportOptions(const ExportOptions& o)
{
    const std::unique_ptr<QSettings> settings = Open();
    settings->setValue("export/whole", o.Whole);
    settings->setValue("export/transparent", o.Transparent);
    settings->setValue("export/crop", o.CropMargin.has_value());
    // Without cropping the last margin stays in the file, but it is not read back while the crop
    // flag is false.
    if (o.CropMargin) settings->setValue("export/margin", *o.CropMargin);
    settings->setValue("export/scale", o.Scale);
    settings->setValue("export/upToCurrentLevel", o.TopLevel.has_value());
}

QStringList EndedRecoveryCopies() { return Open()->value(EndedCopies).toStringList(); }

// Adds to the kept list without duplicates: a, b joined by b, c gives a, b, c. True means the list
// was written out without an error.
bool NoteEndedRecoveryCopies(const QStringList& ids)
{
    const std::unique_ptr<QSettings> settings = Open();
    QStringList ended = settings->value(EndedCopies).toStringList();
    for (const QString& id : ids)
        if (!ended.contains(id)) ended << id;
    settings->setValue(EndedCopies, ended);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// Replaces the list instead of adding to it; an empty one removes the key.
void KeepEndedRecoveryCopies(const QStringList& ids)
{
    const std::unique_ptr<QSettings> settings = Open();
    if (ids.isEmpty()) settings->remove(EndedCopies);
    else settings->setValue(EndedCopies, ids);
}

void ForgetSettings() { Open()->clear(); }

}  // namespace trevalo
