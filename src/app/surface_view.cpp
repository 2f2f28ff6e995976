/*
 * Shows a picture of art pixels in a Qt widget and turns pointer positions back into picture
 * pixels. Painting and input share Scale() and Offset(), so what is drawn at a spot and what a
 * click there reports stay in step. A paint works out which picture pixels lie under each exposed
 * rectangle, and Draw converts just those, from the surface or from a drawer callback. Mouse and
 * wheel events go through PixelAt and leave as signals.
 */
#include "app/surface_view.h"

#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "app/qt_bridge.h"

namespace trevalo {

// The surface is held by reference, not copied: it must outlive the view's painting, and a change
// to it shows only at the next repaint.
SurfaceView::SurfaceView(const Surface& surface, QWidget* parent, const QString& name)
    : QWidget(parent), surface_(surface)
{
    setObjectName(name);
    // Qt no longer clears the background first, so paintEvent must cover the exposed pixels
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SetTransparentColor(Pixel color)
{
    transparent_ = true;
    transparentColor_ = color;
    // With see-through pixels the paint no longer covers everything, so Qt must paint what lies
    // beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceView::SetZoom(int zoom)
{
    zoom_ = zoom;
    update();
}

void SurfaceView::SetDeviceZoom(int factor, QPoint offset)
{
    if (factor == deviceZoom_ && offset == deviceOffset_) return;
    deviceZoom_ = factor;
    deviceOffset_ = offset;
    update();
}

// An empty `draw` goes back to the surface. Callbacks can't be compared, so setting one repaints
// even when it is the same.
void SurfaceView::SetDrawer(std::function<void(Surface& into, QPoint from)> draw, QSize size)
{
    if (!draw && !draw_) return;
    draw_ = std::move(draw);
    drawnSize_ = size;
    update();
}

QSize SurfaceView::PictureSize() const { return draw_ ? drawnSize_ : QSize(surface_.Width(), surface_.Height()); }

qreal SurfaceView::Ratio() const { return std::max<qreal>(1, qRound(devicePixelRatioF())); }

// In widget pixels, and it may be fractional: a device zoom of 3 on a screen ratio of 2 gives 1.5.
qreal SurfaceView::Scale() const { return deviceZoom_ ? deviceZoom_ / Ratio() : zoom_; }

QPointF SurfaceView::Offset() const { return deviceZoom_ ? QPointF(deviceOffset_) / Ratio() : QPointF(); }

QPoint SurfaceView::PixelAt(QPointF position) const
{
    // Within a hair of a pixel's edge counts as the pixel after it: positions come in halves of a
    // widget pixel, which a factor such as 3 on a scale of 2 divides inexactly.
    const QPointF p = (position - Offset()) / Scale();
    // Floor rather than truncation, so a point just left of or above the picture gives -1 and not
    // pixel 0.
    return {qFloor(p.x() + 1e-9), qFloor(p.y() + 1e-9)};
}

// Rounds outwards to whole widget pixels: at scale 1.5, picture pixel 1 spans 1.5 to 3, so widget
// pixels 1 and 2 are repainted.
void SurfaceView::RepaintPicture(const QRegion& pictureArea)
{
    const qreal scale = Scale();
    const QPointF offset = Offset();
    QRegion area;
    for (const QRect& r : pictureArea)
        area += QRectF(offset + QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect();
    repaint(area);
}

void SurfaceView::Draw(QPainter& painter, const QRect& area)
{
    constexpr int BandRows = 64;
    const QImage::Format format = transparent_ ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const qreal scale = Scale();
    const QPointF offset = Offset();
    for (int top = area.top(); top <= area.bottom(); top += BandRows) {
        // QRect's bottom is inclusive, hence the + 1: rows 0 to 99 make bands of 64 and 36.
        const QRect band(area.left(), top, area.width(), std::min(BandRows, area.bottom() + 1 - top));
        QImage image(band.size(), format);
        const Pixel* transparent = transparent_ ? &transparentColor_ : nullptr;
        if (draw_) {
            Surface part(band.width(), band.height());
            draw_(part, band.topLeft());
            ConvertInto(image, {0, 0}, part, {0, 0, band.width(), band.height()}, transparent);
        } else {
            ConvertInto(image, {0, 0}, surface_, band, transparent);
        }
        painter.drawImage(QRectF(offset + QPointF(band.topLeft()) * scale, QSizeF(band.size()) * scale), image);
    }
}

// At scale 2, exposed widget pixels 3 to 6 need picture pixels 1 to 3; the 0.999 reaches the far
// side of the last widget pixel without entering the next.
void SurfaceView::paintEvent(QPaintEvent* event)
{
    // Only the rectangles being painted: a pointer move repaints the overlay's few hundred pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect picture(QPoint(0, 0), PictureSize());
    const QRectF shownPicture(Offset(), QSizeF(picture.size()) * Scale());
    for (const QRect& shown : event->region()) {
        // Around a view's picture, the widget is white.
        if (deviceZoom_ && !shownPicture.contains(QRectF(shown))) painter.fillRect(shown, Qt::white);
        // The picture pixels under the rectangle, whole.
        const QRect area =
            QRect(PixelAt(shown.topLeft()), PixelAt(QPointF(shown.right() + 0.999, shown.bottom() + 0.999)))
                .intersected(picture);
        if (!area.isEmpty()) Draw(painter, area);
    }
}

bool SurfaceView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !ToolTipAt) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint p = PixelAt(help->pos());
    const QString text = ToolTipAt(p.x(), p.y());
    // No text here: a tip still showing for a neighbouring part must go.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

// While a button is held, Qt keeps sending events from outside the widget, so receivers must
// expect coordinates beyond the picture.
void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelAt(event->position());
    emit Pressed(event->button(), p.x(), p.y(), event->modifiers(), event->buttons());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelAt(event->position());
    emit Released(event->button(), p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelAt(event->position());
    emit Moved(p.x(), p.y(), event->buttons());
}

void SurfaceView::wheelEvent(QWheelEvent* event)
{
    // Only a picture that listens takes the wheel; others leave it to the window.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SurfaceView::Wheeled))) {
        // An ignored wheel event passes on to the parent widget.
        event->ignore();
        return;
    }
    const QPoint p = PixelAt(event->position());
    const QPointF device = event->position() * Ratio();
    emit Wheeled(event->angleDelta(), p.x(), p.y(), event->modifiers(), QPoint(qFloor(device.x()), qFloor(device.y())));
    event->accept();
}

}  // namespace trevalo
