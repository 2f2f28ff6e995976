#include "app/file_io.h"

#include <QFile>
#include <QFileInfo>

#include "files/atomic_file.h"

namespace trevalo {

namespace {

QString Sentence(QString text) { return text.endsWith('.') ? text : text + '.'; }

QString CannotOpen(const QString& path, const QString& reason)
{
    return Sentence(QString("Cannot open file \"%1\": %2").arg(path, reason));
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString& error, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        error = CannotOpen(path, "it is a folder");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = CannotOpen(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        error = CannotOpen(path, "the file is too large to be a scene");
        return std::nullopt;
    }
    QByteArray bytes;
    // Read in pieces so that a file growing while it is read cannot take all memory.
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError) {
            error = CannotOpen(path, file.errorString());
            return std::nullopt;
        }
        if (piece.isEmpty()) break;
        bytes += piece;
        if (bytes.size() > maxBytes) {
            error = CannotOpen(path, "the file is too large to be a scene");
            return std::nullopt;
        }
    }
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    // Not QSaveFile: it reports success when a write was cut short (a full disk, a size limit) and puts
    // the truncated file in place of the old one.
    const std::string reason =
        WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (reason.empty()) return true;
    error = Sentence(QString("Cannot create file \"%1\": %2").arg(path, QString::fromLocal8Bit(reason.c_str())));
    return false;
}

}  // namespace trevalo
