#include "app/glyph_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <cmath>

#include "app/focus.h"

namespace trevalo {

GlyphButton::GlyphButton(const QImage& glyph, QWidget* parent) : QToolButton(parent), glyph_(glyph)
{
    // Kept as the icon too, for the style's size hints and for anything that asks the button for it.
    setIcon(QIcon(QPixmap::fromImage(glyph_)));
    setIconSize(glyph_.size());
    setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was
}

QPoint GlyphButton::GlyphOrigin() const
{
    // Where it lies at 1×, enlarged: an odd margin would otherwise split differently at each zoom.
    return QPoint((width() / zoom_ - glyph_.width()) / 2, (height() / zoom_ - glyph_.height()) / 2) * zoom_;
}

void GlyphButton::SetZoom(int zoom)
{
    zoom_ = zoom;
    update();
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();  // the panel only; the glyph follows unscaled
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;  // the focus is marked below, the same in every style
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // Enlarged by the nearest whole factor, never smoothed; on a fractional screen the painter's last
    // step is a plain pixel repeat too.
    const int factor = std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
    const int enlarged = factor * zoom_;
    QImage scaled =
        enlarged == 1 ? glyph_ : glyph_.scaled(glyph_.size() * enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(factor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(GlyphOrigin(), scaled);
    if (ShowsFocusMark(*this)) DrawFocusMark(painter, rect(), zoom_);
}

void GlyphButton::keyPressEvent(QKeyEvent* event) { PressOnKey(*this, *event); }

void GlyphButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace trevalo
