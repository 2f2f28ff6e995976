#include "app/surface_view.h"

#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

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

void SurfaceView::SetZoom(int zoom)
{
    zoom_ = zoom;
    update();
}

void SurfaceView::RepaintPicture(const QRegion& pictureArea)
{
    QRegion area;
    for (const QRect& r : pictureArea) area += QRect(r.topLeft() * zoom_, r.size() * zoom_);
    repaint(area);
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
    for (const QRect& shown : event->region()) {
        // The picture pixels under the rectangle, whole.
        const QRect area(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                         QPoint(shown.right() / zoom_, shown.bottom() / zoom_));
        Convert(area);
        painter.drawImage(QRect(area.topLeft() * zoom_, area.size() * zoom_), image_, area);
    }
}

bool SurfaceView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !ToolTipAt) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(qFloor(help->pos().x() / double(zoom_)), qFloor(help->pos().y() / double(zoom_)));
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x() / zoom_), qFloor(event->position().y() / zoom_));
    emit Pressed(event->button(), p.x(), p.y(), event->modifiers());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x() / zoom_), qFloor(event->position().y() / zoom_));
    emit Released(event->button(), p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p(qFloor(event->position().x() / zoom_), qFloor(event->position().y() / zoom_));
    emit Moved(p.x(), p.y(), event->buttons());
}

void SurfaceView::wheelEvent(QWheelEvent* event)
{
    // Only a picture that listens takes the wheel; others leave it to the window.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SurfaceView::Wheeled))) {
        event->ignore();
        return;
    }
    const QPoint p(qFloor(event->position().x() / zoom_), qFloor(event->position().y() / zoom_));
    emit Wheeled(event->angleDelta(), p.x(), p.y(), event->modifiers());
    event->accept();
}

}  // namespace trevalo
