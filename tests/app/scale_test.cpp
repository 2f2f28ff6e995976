// The scale factors from the environment, rounded to whole ones as Qt rounds the screen's own; and the
// cursors drawn at the whole factor in use.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/qt_bridge.h"
#include "app/scale.h"

namespace trevalo {
namespace {

TEST(WholeScaleFactors, RoundEveryFactorAsTheScreensFactorIsRounded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},
        {"1.25", "1"},
        {"1.5", "2"},
        {"1.75", "2"},
        {"2", "2"},
        {"2.5", "3"},
        {"3", "3"},
        {"0.75", "1"},                               // never below 1
        {"1.5;1.25", "2;1"},                         // one per screen, in order
        {"DP-1=1.5;HDMI-1=2.5", "DP-1=2;HDMI-1=3"},  // by screen name
        {"", ""},
        {"big", "big"},
        {"-2", "-2"},  // not factors: left to Qt
    };
    for (const auto& [given, rounded] : cases) EXPECT_EQ(WholeScaleFactors(given), QByteArray(rounded)) << given;
}

TEST(ToCursor, EachCursorPixelIsAnEvenSquareAtTheZoomAndTheScreensFactor)
{
    static int argc = 1;
    static char name[] = "scale_tests";
    static char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    struct Case {
        int Zoom;
        qreal Ratio;
        HotSpotIn HotSpot;
        int Square;   // device pixels to a side of each cursor pixel
        int HotStep;  // the hot spot's unit, in cursor pixels
    };
    const Case cases[] = {
        {1, 1, HotSpotIn::LogicalPixels, 1, 1}, {2, 1, HotSpotIn::DevicePixels, 2, 2},
        {1, 2, HotSpotIn::DevicePixels, 2, 2},  {1, 2, HotSpotIn::LogicalPixels, 2, 1},
        {2, 3, HotSpotIn::DevicePixels, 6, 6},  {3, 2, HotSpotIn::LogicalPixels, 6, 3},
    };
    for (const CursorImage& art : {Cursor6(), Cursor7()})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << ", ratio " << c.Ratio);
            const QCursor cursor = ToCursor(art, c.Zoom, c.Ratio, c.HotSpot);
            EXPECT_EQ(cursor.hotSpot(), QPoint(art.HotX, art.HotY) * c.HotStep);
            EXPECT_EQ(cursor.pixmap().devicePixelRatio(), c.Ratio);
            const QImage picture = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(picture.size(), QSize(32, 32) * c.Square);
            int wrong = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const char letter = art.Rows[y / c.Square][x / c.Square];
                    const QRgb want = letter == 'K'   ? qRgb(0, 0, 0)
                                      : letter == 'W' ? qRgb(255, 255, 255)
                                                      : qRgba(0, 0, 0, 0);
                    wrong += picture.pixel(x, y) != want;
                }
            EXPECT_EQ(wrong, 0);
        }
}

}  // namespace
}  // namespace trevalo
