// Fuzz target for files dropped onto the window: any names, one per line of the input, in any number,
// any case of the suffix, very long paths. The drop component must keep at most its 65 names and the
// true count, and take the first file's suffix by the rule the window decides on.
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/drop_file.h"

namespace {

// Drop events belong to a GUI application; one without a display does.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "drop_list_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QUrl> urls;
    for (const QString& name : text.split('\n', Qt::SkipEmptyParts)) urls << QUrl::fromLocalFile(name);
    QMimeData mime;
    mime.setUrls(urls);
    QStringList local;
    for (const QUrl& url : mime.urls())
        if (url.isLocalFile()) local << url.toLocalFile();
    const QDropEvent drop(QPointF(3, 4), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    trevalo::TDropFile dd(nullptr);
    dd.ReadDrop(drop);
    if (dd.FileCount != local.size() || dd.FileNames.size() > trevalo::TDropFile::MaxFileNames) std::abort();
    if (dd.FileNames != local.mid(0, trevalo::TDropFile::MaxFileNames)) std::abort();
    if (dd.FileName != (local.isEmpty() ? QString() : local.first())) std::abort();
    // The suffix starts at the last dot after the last slash, and only a scene's loads.
    const QString ext = dd.FileExt;
    if (!ext.isEmpty() &&
        (!ext.startsWith('.') || !dd.FileName.endsWith(ext) || ext.mid(1).contains('/') || ext.mid(1).contains('.')))
        std::abort();
    if (dd.DropX != 3 || dd.DropY != 4) std::abort();
    return 0;
}
