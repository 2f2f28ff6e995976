#include "app/surface_view.h"

#include <QMouseEvent>
#include <QtMath>
#include <QPaintEvent>
#include <QPainter>

#include "app/qt_bridge.h"

namespace trevalo {

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent, const QString& name)
    : QWidget(parent), surface_(surface)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SetTransparentColour(Pixel colour)
{
    transparent_ = true;
    transparentColour_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceView::Convert(const QRect& area)
{
    const QImage::Format format = transparent_ ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image_.size() != QSize(surface_.Width(), surface_.Height()) || image_.format() != format)
        image_ = QImage(surface_.Width(), surface_.Height(), format);
    const QRect r = area.intersected(image_.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Pixel* src = surface_.Row(y);
        auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const Pixel p = src[x];
            dst[x] = transparent_ && p == transparentColour_ ? qRgba(0, 0, 0, 0) : qRgb(RedOf(p), GreenOf(p), BlueOf(p));
        }
    }
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    // Only the rectangle being painted: a pointer move repaints the overlay's few hundred pixels.
    const QRect area = event->rect();
    Convert(area);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), image_, area);
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    emit Pressed(event->button(), p.x(), p.y());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    emit Released(event->button(), p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    emit Moved(p.x(), p.y());
}

}  // namespace trevalo
