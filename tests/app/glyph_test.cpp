// The close and menu glyphs on screen, pixel for pixel, at the scale the test runs with (1× and 2×).
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "app/glyph_button.h"
#include "app/mainform.h"
#include "support/shell_fakes.h"
#include "support/studio_access.h"
#include "assets/catalogue.h"

using namespace trevalo;

class GlyphTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;  // before any window: recovery copies go there

private slots:
    void glyphsArePixelExact_data();
    void glyphsArePixelExact();
};

void GlyphTest::glyphsArePixelExact_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("close button") << 6;
    QTest::newRow("menu button") << 5;
    QTest::newRow("NEW button") << 3;
}

void GlyphTest::glyphsArePixelExact()
{
    QFETCH(int, number);
    Tmainform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = form.findChild<GlyphButton*>(QStringLiteral("SpeedButton%1").arg(number));
    QVERIFY(button);
    const Glyph glyph = ButtonGlyph(number);
    const QImage shot = button->grab().toImage();
    const int factor = static_cast<int>(std::lround(shot.devicePixelRatio()));
    QCOMPARE(factor, static_cast<int>(std::lround(qEnvironmentVariableIntValue("TREVALO_EXPECTED_SCALE"))));
    const QPoint origin = button->GlyphOrigin() * factor;
    int checked = 0;
    for (int y = 0; y < glyph.Picture.Height(); ++y)
        for (int x = 0; x < glyph.Picture.Width(); ++x) {
            const Pixel p = glyph.Picture.Get(x, y);
            if (p == glyph.Transparent) continue;
            // Every screen pixel of a glyph pixel shows its colour exactly: whole factors, no smoothing.
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb got = shot.pixel(origin + QPoint(x * factor + dx, y * factor + dy));
                    QVERIFY2(got == qRgb(RedOf(p), GreenOf(p), BlueOf(p)),
                             qPrintable(QString("glyph pixel %1,%2").arg(x).arg(y)));
                }
            ++checked;
        }
    QVERIFY(checked > 20);
}

QTEST_MAIN(GlyphTest)
#include "glyph_test.moc"
