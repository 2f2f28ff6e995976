#pragma once
// What the end-to-end tests compare the screen with: trevalo-render's pictures, and the window's
// pictures beside the view as the program draws them at 1×, enlarged.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "app/qt_bridge.h"
#include "studio/studio.h"

namespace trevalo::testing {

// A scene of two cubes, blue at (0, 0) and red at (2, 0), on level 1.
inline const QByteArray TwoCubes = "# Trevalo version 1.0.1\r\n# Size=3\r\n0,0,1,0,0,1,1,1,2\r\n2,0,1,2,0,1,1,1,0\r\n";

// Two cubes far apart, blue at (0, 0) and white at (10, 10), for a view that moves between them.
inline const QByteArray FarCubes = "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,2\r\n10,10,1,10,10,1,1,1,4\r\n";

// The bytes written to a new file in the folder; its path, or empty when the write failed.
inline QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile f(folder.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return f.fileName();
}

// The picture `renderer` (a trevalo-render) writes of a scene file with these options; null when it
// failed.
inline QImage RenderedBy(const QString& renderer, const QString& scene, const QStringList& options)
{
    const QString out = QDir::temp().filePath(QString("trevalo-e2e-%1.png").arg(QCoreApplication::applicationPid()));
    if (QProcess::execute(renderer, options + QStringList{scene, out}) != 0) return {};
    QImage picture(out);
    QFile::remove(out);
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Each pixel a k × k square.
inline QImage Enlarged(const QImage& picture, int k)
{
    QImage out(picture.size() * k, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, picture.pixel(x / k, y / k));
    return out;
}

// The cursor's own picture with each pixel a k × k square: black, white, or clear.
inline QImage CursorEnlarged(const CursorImage& cursor, int k)
{
    QImage picture(32 * k, 32 * k, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const char c = cursor.Rows[y / k][x / k];
            picture.setPixel(x, y, c == 'K' ? qRgb(0, 0, 0) : c == 'W' ? qRgb(255, 255, 255) : qRgba(0, 0, 0, 0));
        }
    return picture;
}

// The window's pictures beside the view as they are at 1×, from the program's own drawing, each with
// where it lies in the window: what the window at start-up shows there.
struct SidePicture {
    QString Name;
    QRect Area;
    QImage Picture;
};
inline std::vector<SidePicture> SidePictures()
{
    trevalo::Studio studio;
    studio.StartUp();
    const auto image = [](const trevalo::Surface& s) {
        return trevalo::ToQImage(s).convertToFormat(QImage::Format_RGB32);
    };
    const QImage frame = image(studio.Image3());
    // The emblem's white shows the frame beneath it.
    QImage emblem = frame.copy(6, 3, 16, 16);
    const trevalo::Surface& image7 = *studio.FindSurface("Image7");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image7.Get(x, y) != trevalo::White) emblem.setPixel(x, y, image(image7).pixel(x, y));
    return {
        {"the kind palette", {8, 56, 49, 113}, image(studio.pre())},
        {"the swatches", {9, 185, 51, 32}, image(*studio.FindSurface("Image6"))},
        {"the BRICK tab", {9, 37, 51, 14}, image(*studio.FindSurface("Image4"))},
        {"the COLOR tab", {9, 169, 51, 14}, image(*studio.FindSurface("Image5"))},
        {"the emblem", {6, 3, 16, 16}, emblem},
        {"the frame's foot", {0, 218, 321, 15}, frame.copy(0, 218, 321, 15)},
        {"the frame's right side", {310, 56, 11, 160}, frame.copy(310, 56, 11, 160)},
    };
}

// The first button whose glyph `screen` does not show, as its 1× picture enlarged k times and centred on
// the button, around a window whose corner lies at `window`; empty when it shows them all. The glyph's
// transparent pixels show the button's face, which the style draws.
inline QString DifferingGlyph(const QImage& screen, QPoint window, int k)
{
    const std::pair<int, QRect> buttons[] = {
        {1, {96, 32, 30, 20}}, {2, {130, 32, 30, 20}}, {3, {64, 32, 30, 20}},  {4, {162, 32, 30, 20}},
        {5, {280, 2, 17, 17}}, {6, {300, 3, 16, 16}},  {7, {194, 32, 30, 20}},
    };
    for (const auto& [number, button] : buttons) {
        const Glyph glyph = ButtonGlyph(number);
        const QImage art = ToQImage(glyph.Picture);
        const QPoint origin = button.topLeft() + QPoint((button.width() - glyph.Picture.Width()) / 2,
                                                        (button.height() - glyph.Picture.Height()) / 2);
        for (int y = 0; y < glyph.Picture.Height() * k; ++y)
            for (int x = 0; x < glyph.Picture.Width() * k; ++x) {
                const Pixel p = glyph.Picture.Get(x / k, y / k);
                if (p == glyph.Transparent) continue;
                const QPoint at = window + origin * k + QPoint(x, y);
                if (!screen.rect().contains(at) || qRgb(qRed(screen.pixel(at)), qGreen(screen.pixel(at)),
                                                        qBlue(screen.pixel(at))) != art.pixel(x / k, y / k))
                    return QString("the glyph of button %1").arg(number);
            }
    }
    return {};
}

// The first of the pictures beside the view that `screen` does not show, as its 1× picture enlarged k
// times, around a window whose corner lies at `window`; empty when it shows them all. The buttons'
// glyphs count among them.
inline QString DifferingSidePicture(const QImage& screen, QPoint window, int k)
{
    for (const auto& [name, area, picture] : SidePictures()) {
        const QImage shown =
            screen.copy(QRect(window + area.topLeft() * k, area.size() * k)).convertToFormat(QImage::Format_RGB32);
        if (shown != Enlarged(picture, k)) return name;
    }
    return DifferingGlyph(screen, window, k);
}

}  // namespace trevalo::testing
