#pragma once
// A widget that shows one core picture at its own size, or enlarged by the window's zoom, unsmoothed,
// and reports the pointer in the picture's pixels. The view's picture is enlarged by a factor of its own
// instead, in device pixels, and may lie inside a larger widget, whose rest is white.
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
    // Each picture pixel as a factor × factor square of device pixels, whatever the window's zoom, with
    // the picture's corner `offset` device pixels into the widget.
    void SetDeviceZoom(int factor, QPoint offset);
    // A picture of that size that is never kept whole: each paint has `draw` fill a surface with the
    // picture's pixels from the corner it names on, as many as the surface holds.
    void SetDrawer(std::function<void(Surface& into, QPoint from)> draw, QSize size);
    // Widget pixels a picture pixel takes, and where the picture's corner lies in the widget.
    qreal Scale() const;
    QPointF Offset() const;
    // The picture pixel under a point of the widget (outside the picture where no pixel is).
    QPoint PixelAt(QPointF position) const;
    QPoint PixelAtDevice(QPoint device) const { return PixelAt(QPointF(device) / Ratio()); }
    int DeviceZoom() const { return deviceZoom_; }
    QPoint DeviceOffset() const { return deviceOffset_; }
    // Repaints at once where these picture pixels lie.
    void RepaintPicture(const QRegion& pictureArea);
    // The tooltip for a picture pixel, where parts of the picture are things of their own; none
    // where it gives an empty text.
    std::function<QString(int x, int y)> ToolTipAt;

signals:
    void Pressed(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held);
    void Released(Qt::MouseButton button, int x, int y);
    void Moved(int x, int y, Qt::MouseButtons held);
    // A wheel turned over the picture, or a touchpad's scroll: how far (eighths of a degree, as Qt
    // counts them), at which picture pixel, with what held, and at which device pixel of the widget.
    void Wheeled(QPoint angleDelta, int x, int y, Qt::KeyboardModifiers modifiers, QPoint device);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The picture as Qt draws it, converted only where a paint needs it, a band of rows at a time: a
    // paint of a small rectangle converts that rectangle, and no copy of the whole picture is kept.
    void Draw(QPainter& painter, const QRect& area);
    qreal Ratio() const;

    const Surface& surface_;
    int zoom_ = 1;
    int deviceZoom_ = 0;  // 0: the window's zoom
    std::function<void(Surface&, QPoint)> draw_;
    QSize drawnSize_;
    QSize PictureSize() const;
    QPoint deviceOffset_;
    bool transparent_ = false;
    Pixel transparentColor_ = White;
};

}  // namespace trevalo
