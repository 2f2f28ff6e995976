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

void SurfaceView::SetTransparentColor(Pixel color)
{
    transparent_ = true;
    transparentColor_ = color;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceView::Convert(const QRect& area)
{
    const QImage::Format format = transparent_ ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image_.size() != QSize(surface_.Width(), surface_.Height()) || image_.format() != format)
        image_ = QImage(surface_.Width(), surface_.Height(), format);
    ConvertInto(image_, surface_, area, transparent_ ? &transparentColor_ : nullptr);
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
    emit Pressed(event->button(), p.x(), p.y(), event->modifiers());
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
