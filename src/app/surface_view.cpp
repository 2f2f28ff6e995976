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
        const Pixel* __restrict src = surface_.Row(y) + r.left();
        auto* __restrict dst = reinterpret_cast<QRgb*>(image_.bits() + static_cast<qsizetype>(y) * image_.bytesPerLine()) + r.left();
        const int n = r.width();
        // Red and blue change places, and the pixel becomes opaque: a loop the compiler vectorises.
        for (int x = 0; x < n; ++x)
            dst[x] = 0xFF000000u | ((src[x] & 0xFFu) << 16) | (src[x] & 0xFF00u) | ((src[x] >> 16) & 0xFFu);
        if (transparent_)
            for (int x = 0; x < n; ++x)
                if (src[x] == transparentColour_) dst[x] = 0;
    }
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    // Only the rectangles being painted: a pointer move repaints the overlay's few hundred pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& area : event->region()) {
        Convert(area);
        painter.drawImage(area.topLeft(), image_, area);
    }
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
