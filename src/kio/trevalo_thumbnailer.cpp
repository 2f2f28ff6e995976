// KDE's thumbnailer for scene files: the picture trevalo-render --thumbnail writes, made by the Qt-free
// core inside KIO's thumbnail worker. KDE's file managers (KIO on KDE Frameworks 5, Qt 5) load only
// their own plugins, never the desktop's thumbnailer entries. This is the one file that sees Qt 5.
#include <KIO/ThumbnailCreator>
#include <KPluginFactory>
#include <QFile>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "files/picture_encoding.h"
#include "files/picture_format.h"
#include "files/whole_file.h"
#include "studio/studio.h"

class TrevaloThumbnailer : public KIO::ThumbnailCreator {
    Q_OBJECT
public:
    TrevaloThumbnailer(QObject* parent, const QVariantList& args) : KIO::ThumbnailCreator(parent, args) {}

    KIO::ThumbnailResult create(const KIO::ThumbnailRequest& request) override
    {
        std::string reason;
        const std::optional<std::string> text =
            trevalo::ReadWholeFile(QFile::encodeName(request.url().toLocalFile()).toStdString(), reason);
        if (!text) return KIO::ThumbnailResult::fail();
        auto studio = std::make_unique<trevalo::Studio>();
        studio->SetHistoryCapBytes(0);
        studio->StartUp();
        if (!studio->Load(*text).Valid) return KIO::ThumbnailResult::fail();
        // The very PNG that trevalo-render writes, read back: the same pixels and clearness by making.
        const QSize size = request.targetSize();
        const trevalo::Studio::ExportJob job =
            studio->PrepareThumbnail(*trevalo::PictureFormatOfSuffix("png"), std::min(size.width(), size.height()));
        std::vector<std::uint8_t> png;
        if (job.Why != trevalo::Studio::Exported::Failure::None || !job.Write(trevalo::IntoMemory(png)))
            return KIO::ThumbnailResult::fail();
        const QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
        return image.isNull() ? KIO::ThumbnailResult::fail() : KIO::ThumbnailResult::pass(image);
    }
};

K_PLUGIN_CLASS_WITH_JSON(TrevaloThumbnailer, "trevalo_thumbnailer.json")

#include "trevalo_thumbnailer.moc"
