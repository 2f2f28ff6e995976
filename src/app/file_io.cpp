#include "app/file_io.h"

#include <QCoreApplication>
#include <QFile>

#include "files/atomic_file.h"

namespace trevalo {

namespace {

constexpr const char* Context = "trevalo::Files";

QString Sentence(QString text) { return text.endsWith('.') ? text : text + '.'; }

QString CannotOpen(const QString& path, const QString& reason)
{
    return Sentence(QCoreApplication::translate("trevalo::Files", "Cannot open file \"%1\": %2").arg(path, reason));
}

// The reasons the file routines give in words of their own, for the catalogues; the system's own
// reasons come in the system's language.
[[maybe_unused]] constexpr const char* OwnReasons[] = {
    QT_TRANSLATE_NOOP("trevalo::Files", "Not a regular file"),
    QT_TRANSLATE_NOOP("trevalo::Files",
                      "The file has other names (hard links), which replacing it would separate from it"),
    QT_TRANSLATE_NOOP("trevalo::Files", "the file is too large to be a scene"),
    QT_TRANSLATE_NOOP("trevalo::Files", "out of memory"),
    QT_TRANSLATE_NOOP("trevalo::Files", "the folder belongs to another user"),
    QT_TRANSLATE_NOOP("trevalo::Files", "other users may write the folder"),
};

}  // namespace

std::string SystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString FromSystemName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::optional<std::string> ReadSceneFile(const QString& path, QString& error, std::uint64_t maxBytes, FileStamp* stamp)
{
    std::string reason;
    std::optional<std::string> bytes = ReadWholeFile(SystemName(path), reason, maxBytes, stamp);
    if (!bytes) error = CannotOpen(path, ReasonInWords(reason));
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    // Not QSaveFile: it reports success when a write was cut short (a full disk, a size limit) and puts
    // the truncated file in place of the old one.
    const std::string reason = WriteFileAtomically(SystemName(path), std::string_view(bytes.constData(), bytes.size()));
    if (reason.empty()) return true;
    error = CannotCreate(path, ReasonInWords(reason));
    return false;
}

QString CannotCreate(const QString& path, const QString& reason)
{
    return Sentence(QCoreApplication::translate("trevalo::Files", "Cannot create file \"%1\": %2").arg(path, reason));
}

QString ReasonInWords(const std::string& reason) { return QCoreApplication::translate(Context, reason.c_str()); }

}  // namespace trevalo
