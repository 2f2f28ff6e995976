// The window's zoom: the whole layout, its pictures, glyphs and words enlarged by a whole factor on top of
// the desktop's own, so the pixel art stays crisp.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "app/focus.h"
#include "app/fonts.h"
#include "app/glyph_button.h"
#include "app/mainform.h"
#include "app/qt_bridge.h"
#include "app/settings.h"
#include "app/surface_view.h"

namespace trevalo {

namespace {

// The window's size at zoom 1: its background picture's.
constexpr int LayoutWidth = 321, LayoutHeight = 233;

// A place in the layout, at the zoom.
QRect Zoomed(const QRect& geometry, int zoom) { return {geometry.topLeft() * zoom, geometry.size() * zoom}; }

}  // namespace

void Tmainform::Place(QWidget* control, const QRect& geometry)
{
    layout_.emplace_back(control, geometry);
    control->setGeometry(Zoomed(geometry, zoom_));
}

int Tmainform::MaxZoom() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return 1;
    const QRect free = shown->availableGeometry();
    return std::max(1, std::min(free.width() / LayoutWidth, free.height() / LayoutHeight));
}

int Tmainform::RememberedZoom() const { return std::clamp(RememberedZoomSteps() + 1, 1, MaxZoom()); }

void Tmainform::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, MaxZoom());
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (const auto& [control, geometry] : layout_) control->setGeometry(Zoomed(geometry, zoom));
    for (SurfaceView* view : {Image3, Image1, pre, Image4, Image5, Image6, Image7}) view->SetZoom(zoom);
    for (QToolButton* button :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7})
        static_cast<GlyphButton*>(button)->SetZoom(zoom);
    Shape1->SetZoom(zoom);
    for (auto* choices : {&kindChoices, &colorChoices})
        for (ChoiceButton* choice : *choices) choice->SetZoom(zoom);
    Label1->setFont(UiFont(LabelPixelSize * zoom, true));
    Label2->setFont(CoordinateFont(zoom));
    if (Image1->testAttribute(Qt::WA_SetCursor)) SetCursors();  // once start-up has set them
    setFixedSize(LayoutWidth * zoom, LayoutHeight * zoom);
    // On X the window stays on screen; where the compositor places windows, it does.
    if (const QScreen* shown = screen()) {
        const QRect free = shown->availableGeometry();
        QPoint at = pos();
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - height())));
        if (at != pos()) move(at);
    }
    RememberZoomSteps(zoom - 1);
}

void Tmainform::SetCursors()
{
    const qreal ratio = devicePixelRatioF();
    const HotSpotIn hotSpot =
        QGuiApplication::platformName() == "xcb" ? HotSpotIn::DevicePixels : HotSpotIn::LogicalPixels;
    Image1->setCursor(ToCursor(Cursor6(), zoom_, ratio, hotSpot));
    Image6->setCursor(ToCursor(Cursor7(), zoom_, ratio, hotSpot));
}

void Tmainform::ZoomIn() { SetZoom(zoom_ + 1); }

void Tmainform::ZoomOut() { SetZoom(zoom_ - 1); }

void Tmainform::ZoomReset() { SetZoom(1); }

}  // namespace trevalo
