// KDE's thumbnailer for scene files: the picture trevalo-render --thumbnail draws, made by the Qt-free
// core inside KIO's thumbnail worker. KDE's file managers (KIO on KDE Frameworks 5, Qt 5) load only
// their own plugins, never the desktop's thumbnailer entries. This is the one file that sees Qt 5.
#include <KIO/ThumbnailCreator>
#include <KPluginFactory>
#include <QFile>
#include <QImage>

#include <memory>

#include "files/picture_format.h"
#include "studio/studio.h"

namespace {

// The thumbnail as trevalo-render writes it into a PNG: its pixels enlarged by its scale, clear where
// no block covers them.
QImage ToImage(const trevalo::ExportPicture& picture)
{
    const int scale = picture.Scale;
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int px = x / scale, py = y / scale;
            const trevalo::Pixel p = picture.Pixels.Get(px, py);
            const bool clear = picture.Coverage && picture.Coverage->Get(px, py) != trevalo::White;
            row[x] = clear ? qRgba(0, 0, 0, 0) : qRgb(trevalo::RedOf(p), trevalo::GreenOf(p), trevalo::BlueOf(p));
        }
    }
    return image;
}

}  // namespace

class TrevaloThumbnailer : public KIO::ThumbnailCreator {
    Q_OBJECT
public:
    TrevaloThumbnailer(QObject* parent, const QVariantList& args) : KIO::ThumbnailCreator(parent, args) {}

    KIO::ThumbnailResult create(const KIO::ThumbnailRequest& request) override
    {
        QFile file(request.url().toLocalFile());
        // A scene is text of a few megabytes at most; anything larger is no scene.
        if (!file.open(QIODevice::ReadOnly) || file.size() > (64 << 20)) return KIO::ThumbnailResult::fail();
        const QByteArray text = file.readAll();
        auto studio = std::make_unique<trevalo::Studio>();
        studio->SetHistoryCapBytes(0);
        studio->StartUp();
        if (!studio->Load(text.toStdString()).Valid) return KIO::ThumbnailResult::fail();
        const QSize size = request.targetSize();
        const trevalo::Studio::ExportJob job =
            studio->PrepareThumbnail(*trevalo::PictureFormatOfSuffix("png"), std::min(size.width(), size.height()));
        if (job.Why != trevalo::Studio::Exported::Failure::None) return KIO::ThumbnailResult::fail();
        return KIO::ThumbnailResult::pass(ToImage(job.Picture));
    }
};

K_PLUGIN_CLASS_WITH_JSON(TrevaloThumbnailer, "trevalo_thumbnailer.json")

#include "trevalo_thumbnailer.moc"
