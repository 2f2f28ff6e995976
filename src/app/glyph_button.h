#pragma once
// A flat button that shows its pixel-art glyph pixel for pixel: at its own size, centred, and enlarged
// only by whole factors on high-density screens. A plain QToolButton insets the icon by the style's
// frame and scales it smoothly, which blurs a 16 × 16 glyph on a 16 × 16 button. Tab reaches it, and
// Space, Return and Enter press it; other keys go on to the window.
#include <QImage>
#include <QToolButton>

namespace trevalo {

class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    GlyphButton(const QImage& glyph, QWidget* parent);

    // The glyph's top-left corner in the button.
    QPoint GlyphOrigin() const;
    // Each glyph pixel as a zoom × zoom square; the button's size is the caller's.
    void SetZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QImage glyph_;
    int zoom_ = 1;
};

}  // namespace trevalo
