#include "app/file_io.h"

#include <QFile>

#include "files/atomic_file.h"

namespace trevalo {

namespace {

QString Sentence(QString text) { return text.endsWith('.') ? text : text + '.'; }

QString CannotOpen(const QString& path, const QString& reason)
{
    return Sentence(QString("Cannot open file \"%1\": %2").arg(path, reason));
}

}  // namespace

std::string SystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString FromSystemName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::optional<std::string> ReadSceneFile(const QString& path, QString& error, std::uint64_t maxBytes)
{
    std::string reason;
    std::optional<std::string> bytes = ReadWholeFile(SystemName(path), reason, maxBytes);
    if (!bytes) error = CannotOpen(path, QString::fromLocal8Bit(reason.c_str()));
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    // Not QSaveFile: it reports success when a write was cut short (a full disk, a size limit) and puts
    // the truncated file in place of the old one.
    const std::string reason = WriteFileAtomically(SystemName(path), std::string_view(bytes.constData(), bytes.size()));
    if (reason.empty()) return true;
    error = CannotCreate(path, QString::fromLocal8Bit(reason.c_str()));
    return false;
}

QString CannotCreate(const QString& path, const QString& reason)
{
    return Sentence(QString("Cannot create file \"%1\": %2").arg(path, reason));
}

}  // namespace trevalo
