#include "app/surface_view.h"

#include <QMouseEvent>
#include <QtMath>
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

void SurfaceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), transparent_ ? ToQImage(surface_, transparentColour_) : ToQImage(surface_));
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
