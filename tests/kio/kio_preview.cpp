// A headless KDE preview, as Dolphin asks for one: KIO::filePreview of one file through KIO's thumbnail
// worker and whatever thumbnail plugins Qt 5 finds. Writes the preview as a PNG.
// Usage: kio_preview FILE SIZE OUTPUT.png
#include <KFileItem>
#include <KIO/PreviewJob>
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: kio_preview FILE SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    const int size = QString(argv[2]).toInt();
    const QString output = argv[3];
    KFileItemList items{KFileItem(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])))};
    const QStringList plugins = KIO::PreviewJob::availablePlugins();
    KIO::PreviewJob* job = KIO::filePreview(items, QSize(size, size), &plugins);
    job->setScaleType(KIO::PreviewJob::Scaled);  // as Dolphin shows it, without the cache
    int status = 1;
    QObject::connect(job, &KIO::PreviewJob::gotPreview, [&](const KFileItem&, const QPixmap& preview) {
        status = preview.toImage().save(output, "PNG") ? 0 : 3;
    });
    QObject::connect(job, &KIO::PreviewJob::failed, [&](const KFileItem& item) {
        std::fprintf(stderr, "kio_preview: no preview of %s (mime type %s)\n", qPrintable(item.url().toString()),
                     qPrintable(item.mimetype()));
    });
    QObject::connect(job, &KJob::result, &app, &QCoreApplication::quit);
    QTimer::singleShot(60000, &app, [&] {
        std::fputs("kio_preview: no answer within 60 s\n", stderr);
        app.exit(4);
    });
    app.exec();
    return status;
}
