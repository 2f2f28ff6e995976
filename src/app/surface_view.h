#pragma once
// A widget that shows one core picture at its own size, or enlarged by the window's zoom, unsmoothed,
// and reports the pointer in the picture's pixels.
#include <QImage>
#include <QWidget>
#include <functional>

#include "gfx/surface.h"

namespace trevalo {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(const Surface& surface, QWidget* parent, const QString& name);
    // Pixels of this colour show what lies beneath (the emblem's white).
    void SetTransparentColor(Pixel color);
    // Each picture pixel as a zoom × zoom square of the widget; the widget's size is the caller's.
    void SetZoom(int zoom);
    // Repaints at once where these picture pixels lie.
    void RepaintPicture(const QRegion& pictureArea);
    // The tooltip for a picture pixel, where parts of the picture are things of their own; none
    // where it gives an empty text.
    std::function<QString(int x, int y)> ToolTipAt;

signals:
    void Pressed(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers);
    void Released(Qt::MouseButton button, int x, int y);
    void Moved(int x, int y, Qt::MouseButtons held);
    // A wheel turned over the picture, or a touchpad's scroll: how far (eighths of a degree, as Qt
    // counts them), at which picture pixel, with what held.
    void Wheeled(QPoint angleDelta, int x, int y, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The picture as Qt draws it, brought up to date only where a paint needs it: a paint of a small
    // rectangle converts that rectangle, never the whole picture.
    void Convert(const QRect& area);
    QImage image_;

    const Surface& surface_;
    int zoom_ = 1;
    bool transparent_ = false;
    Pixel transparentColor_ = White;
};

}  // namespace trevalo
