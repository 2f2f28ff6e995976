#pragma once
// Reading and writing whole files, with the system's reason when it fails.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "files/whole_file.h"

namespace trevalo {

// A file name as the core takes it (the system's encoding), and back.
std::string SystemName(const QString& name);
QString FromSystemName(const std::string& name);

// The whole file, or nothing with the message for the user in `error`.
std::optional<std::string> ReadSceneFile(const QString& path, QString& error,
                                         std::uint64_t maxBytes = MaxSceneFileBytes, FileStamp* stamp = nullptr);

// Writes through a temporary file that replaces the target only once it is complete, so a failed write
// leaves the file that was there. False with the message for the user in `error`.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error);

// The message for a file that could not be written: "Cannot create file "…": <reason>."
QString CannotCreate(const QString& path, const QString& reason);
// A reason the core gave, in the user's language where it is one of the core's own.
QString ReasonInWords(const std::string& reason);

}  // namespace trevalo
