// The keys sheet's place beside the main window: the side with the most room, no larger than it, and the
// window system's choice where there is too little.
#include <gtest/gtest.h>

#include "app/beside.h"

namespace trevalo {
namespace {

TEST(PlaceBeside, TheSideWithTheMostRoomNoLargerThanIt)
{
    struct Case {
        const char* Name;
        QRect Window, Available;
        QMargins Frame;
        std::optional<QPoint> At;
        QSize Size;
    };
    const QSize wanted(520, 560);
    const QMargins none, framed(4, 20, 4, 4);
    const Case cases[] = {
        // Centred on 1280 x 800: right of it (480 pixels, one more than on the left), as wide as that,
        // and raised until its foot is on the screen.
        {"centred", {479, 283, 321, 233}, {0, 0, 1280, 800}, none, QPoint(800, 240), {480, 560}},
        {"centred, framed", {479, 283, 321, 233}, {0, 0, 1280, 800}, framed, QPoint(800, 216), {472, 560}},
        // A desktop at scale 2 on 1600 x 1000 is 800 x 500: 240 pixels either side is too narrow, and
        // the sheet is no taller than the screen.
        {"scale 2", {240, 134, 321, 233}, {0, 0, 800, 500}, framed, std::nullopt, {520, 476}},
        {"at the left edge", {0, 100, 321, 233}, {0, 0, 1920, 1080}, none, QPoint(321, 100), {520, 560}},
        {"at the right edge", {1599, 100, 321, 233}, {0, 0, 1920, 1080}, none, QPoint(1079, 100), {520, 560}},
        {"maximised", {0, 0, 1920, 1050}, {0, 0, 1920, 1050}, none, std::nullopt, {520, 560}},
        {"under a top panel", {100, 10, 321, 233}, {0, 30, 1920, 1050}, none, QPoint(421, 30), {520, 560}},
        {"a second screen", {2000, 50, 321, 233}, {1920, 0, 1280, 1024}, none, QPoint(2321, 50), {520, 560}},
    };
    for (const Case& c : cases) {
        const BesidePlace place = PlaceBeside(c.Window, c.Available, wanted, c.Frame, 300);
        EXPECT_EQ(place.At, c.At) << c.Name;
        EXPECT_EQ(place.Size, c.Size) << c.Name;
        if (!place.At) continue;
        // Beside the window, never over it, and on the screen.
        const QRect frame(*place.At, place.Size.grownBy(c.Frame));  // its corner is the frame's
        EXPECT_FALSE(frame.intersects(c.Window)) << c.Name;
        EXPECT_TRUE(c.Available.contains(frame)) << c.Name;
    }
}

}  // namespace
}  // namespace trevalo
