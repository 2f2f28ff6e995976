#pragma once
// Reading and writing whole files, with the system's reason when it fails.
#include <QByteArray>
#include <QString>
#include <optional>

namespace trevalo {

// Larger files cannot be scenes (a full scene is under 3 MB) and are refused before they are read.
constexpr qint64 MaxSceneFileBytes = 256LL * 1024 * 1024;

// The whole file, or nothing with the message for the user in `error`.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString& error, qint64 maxBytes = MaxSceneFileBytes);

// Writes through a temporary file that replaces the target only once it is complete, so a failed write
// leaves the file that was there. False with the message for the user in `error`.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace trevalo
