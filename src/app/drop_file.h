#pragma once
// What was dropped onto the window: the first file decides, the rest are recorded.
#include <QString>
#include <QStringList>

class QDropEvent;
class QWidget;

namespace trevalo {

class TDropFile {
public:
    explicit TDropFile(QWidget* owner) : owner_(owner) {}

    static constexpr int MaxFileNames = 65;

    // Makes the owner window a drop target.
    bool AcceptDrops();
    // Fills every field from a drop of local files.
    bool ReadDrop(const QDropEvent& drop);

    // The extension of a path: from the last "." after the last "/" to the end, dot included.
    static QString ExtensionOf(const QString& path);

    QWidget* DropTarget = nullptr;
    QString FileName;
    QString FileExt;
    int DropX = 0;
    int DropY = 0;
    int FileCount = 0;
    QStringList FileNames;  // at most MaxFileNames; FileCount tells how many there were

private:
    QWidget* owner_;
};

}  // namespace trevalo
