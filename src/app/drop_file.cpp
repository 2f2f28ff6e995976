/*
 * Turns a drop on the owner window into plain fields, keeping only local files and taking name and
 * extension from the first.
 */
#include "app/drop_file.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace trevalo {

bool TDropFile::AcceptDrops()
{
    DropTarget = owner_;
    owner_->setAcceptDrops(true);
    return true;
}

QString TDropFile::ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    // A dot in a folder's name does not count: "/a.b/scene" gives nothing.
    if (dot < 0 || dot < path.lastIndexOf('/')) return {};
    return path.mid(dot);
}

bool TDropFile::ReadDrop(const QDropEvent& drop)
{
    QStringList files;
    for (const QUrl& url : drop.mimeData()->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    FileCount = static_cast<int>(files.size());
    FileName = files.isEmpty() ? QString() : files.constFirst();
    FileExt = ExtensionOf(FileName);
    DropX = static_cast<int>(drop.position().x());
    DropY = static_cast<int>(drop.position().y());
    // With 70 files this keeps 65, while FileCount stays 70.
    FileNames = files.mid(0, MaxFileNames);
    return true;
}

}  // namespace trevalo
