#pragma once
// The window's pictures beside the view, as the program draws them at 1×, for end-to-end tests that
// compare the screen with them enlarged.
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "app/qt_bridge.h"
#include "studio/studio.h"

namespace trevalo::testing {

// Each pixel a k × k square.
inline QImage Enlarged(const QImage& picture, int k)
{
    QImage out(picture.size() * k, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, picture.pixel(x / k, y / k));
    return out;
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

}  // namespace trevalo::testing
