// The window's zoom and size, and the view's own zoom. The window's zoom enlarges the whole layout, its
// pictures, glyphs and words by a whole factor on top of the desktop's own, so the pixel art stays crisp.
// The window grows from its smallest size in whole art pixels: the frame is drawn at the new size, the
// title band's right end and its buttons keep to the right corner, and the view takes all the room
// inside. The view's zoom is a whole number of device pixels per art pixel of the scene, the window's
// factor unless the user zooms the view itself.
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "app/focus.h"
#include "app/fonts.h"
#include "app/glyph_button.h"
#include "app/mainform.h"
#include "app/qt_bridge.h"
#include "app/settings.h"
#include "app/surface_view.h"

namespace trevalo {

namespace {

// A place in the layout, at the zoom.
QRect Zoomed(const QRect& geometry, int zoom) { return {geometry.topLeft() * zoom, geometry.size() * zoom}; }

}  // namespace

void Tmainform::Place(QWidget* control, const QRect& geometry, Anchor anchor)
{
    layout_.push_back({control, geometry, anchor});
    control->setGeometry(Zoomed(geometry, zoom_));
}

QRect Tmainform::PlaceAtSize(const Placed& placed, QSize art)
{
    const int across = art.width() - LayoutWidth, down = art.height() - LayoutHeight;
    QRect r = placed.Geometry;
    switch (placed.How) {
    case Anchor::Left: break;
    case Anchor::Right: r.translate(across, 0); break;
    case Anchor::Across: r.setWidth(r.width() + across); break;
    case Anchor::Both: r.setSize(r.size() + QSize(across, down)); break;
    }
    return r;
}

QSize Tmainform::ArtSize() const { return ArtSizeOf(size()); }

QSize Tmainform::ArtSizeOf(QSize size) const
{
    return QSize(size.width() / zoom_, size.height() / zoom_).expandedTo({LayoutWidth, LayoutHeight});
}

QSize Tmainform::FittedSize(QSize asked) const
{
    // Whole art pixels, from the smallest window up to the screen's free area.
    QSize art(asked.width() / zoom_, asked.height() / zoom_);
    if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
        art = art.boundedTo(shown->availableGeometry().size() / zoom_);
    return art.expandedTo({LayoutWidth, LayoutHeight}) * zoom_;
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
    const QSize art = ArtSize();
    zoom_ = zoom;
    for (SurfaceView* view : {Image3, pre, Image4, Image5, Image6, Image7}) view->SetZoom(zoom);
    for (QToolButton* button :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7})
        static_cast<GlyphButton*>(button)->SetZoom(zoom);
    Shape1->SetZoom(zoom);
    for (auto* choices : {&kindChoices, &colorChoices})
        for (ChoiceButton* choice : *choices) choice->SetZoom(zoom);
    Label1->setFont(UiFont(LabelPixelSize * zoom, true));
    Label2->setFont(CoordinateFont(zoom));
    if (Image1->testAttribute(Qt::WA_SetCursor)) SetCursors();  // once start-up has set them
    UseSizeHints();
    if (!isMaximized() && !fullScreen_) resize(FittedSize(art * zoom));
    LayOut();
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

void Tmainform::UseSizeHints()
{
    // The smallest window and the steps of a resize are art pixels at the zoom.
    setMinimumSize(LayoutWidth * zoom_, LayoutHeight * zoom_);
    setSizeIncrement(zoom_, zoom_);
    setBaseSize(0, 0);
}

void Tmainform::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!grips_.empty()) LayOut();
}

void Tmainform::LayOut()
{
    const QSize art = ArtSize();
    for (const Placed& placed : layout_) placed.Control->setGeometry(Zoomed(PlaceAtSize(placed, art), zoom_));
    // The first start's background is the frame drawn once at start-up; any other size is drawn a
    // part at a time as it is painted, so a window filling a large screen keeps no copy of it.
    if (art == QSize(LayoutWidth, LayoutHeight)) Image3->SetDrawer({}, {});
    else
        Image3->SetDrawer(
            [this, art](Surface& into, QPoint from) {
                studio.DrawFrameOf(into, art.width(), art.height(), from.x(), from.y());
            },
            art);
    // Grips along the frame's edges and in its corners, where the window system does not frame the
    // window itself (maximised or full screen, nothing resizes by hand).
    const bool resizable = !isMaximized() && !fullScreen_;
    const int w = art.width(), h = art.height(), e = GripThickness, c = GripCorner;
    for (const auto& [grip, edges] : grips_) {
        // Along an edge between the corners, or in a corner, which reaches along both edges.
        const bool across = edges & (Qt::LeftEdge | Qt::RightEdge), down = edges & (Qt::TopEdge | Qt::BottomEdge);
        QRect place(across ? 0 : c, down ? 0 : c, across ? (down ? c : e) : w - 2 * c, down ? e : h - 2 * c);
        if (edges & Qt::RightEdge) place.moveRight(w - 1);
        if (edges & Qt::BottomEdge) place.moveBottom(h - 1);
        grip->setGeometry(Zoomed(place, zoom_));
        grip->setVisible(resizable);
        grip->raise();
    }
    FitView();
}

int Tmainform::DeviceRatio() const { return std::max(1, qRound(devicePixelRatioF())); }

int Tmainform::WindowFactor() const { return zoom_ * DeviceRatio(); }

int Tmainform::ViewFactor() const { return std::clamp(viewZoom_ ? viewZoom_ : WindowFactor(), 1, MaxViewFactor()); }

int Tmainform::MaxViewFactor() const { return MaxViewZoom * DeviceRatio(); }

void Tmainform::FitView(std::optional<QPoint> keep)
{
    // The view's room in device pixels, and as many art pixels of the world as it holds at the view's
    // factor (the whole world at most); the picture lies in the middle of the room.
    const int ratio = DeviceRatio(), factor = ViewFactor();
    const QSize room = Image1->size() * ratio;
    const int w = std::clamp(room.width() / factor, 1, CanvasWidth),
              h = std::clamp(room.height() / factor, 1, CanvasHeight);
    const QPoint offset(std::max(0, (room.width() - w * factor) / 2), std::max(0, (room.height() - h * factor) / 2));
    const Rect camera = studio.View().Camera();
    QPoint corner(camera.X, camera.Y);
    // The world's art pixel at that device pixel of the room stays there.
    const QPoint before = keep ? Image1->PixelAtDevice(*keep) : QPoint();
    Image1->SetDeviceZoom(factor, offset);
    if (keep) corner += before - Image1->PixelAtDevice(*keep);
    if (w != camera.W || h != camera.H) studio.ResizeView(w, h, corner.x(), corner.y());
    else studio.MoveCamera(corner.x(), corner.y());
}

void Tmainform::ZoomView(int factor, std::optional<QPoint> at)
{
    factor = std::clamp(factor, 1, MaxViewFactor());
    if (factor == ViewFactor() && viewZoom_) return;
    viewZoom_ = factor;
    // About the middle of the room, unless a point is held.
    FitView(at ? *at : QPoint(Image1->width(), Image1->height()) * DeviceRatio() / 2);
}

void Tmainform::ZoomViewIn() { ZoomView(ViewFactor() + 1); }

void Tmainform::ZoomViewOut() { ZoomView(ViewFactor() - 1); }

void Tmainform::FitWholeFloor()
{
    // The largest factor at which the room holds the whole world, and the world in the middle.
    const QSize room = Image1->size() * DeviceRatio();
    ZoomView(std::max(1, std::min(room.width() / CanvasWidth, room.height() / CanvasHeight)));
    const Rect camera = studio.View().Camera();
    studio.MoveCamera((CanvasWidth - camera.W) / 2, (CanvasHeight - camera.H) / 2);
}

void Tmainform::ViewAtWindowFactor()
{
    if (!viewZoom_) return;
    viewZoom_ = 0;
    FitView(QPoint(Image1->width(), Image1->height()) * DeviceRatio() / 2);
}

void Tmainform::DefaultWindow()
{
    // The first start's window: its smallest size, the view at the window's factor on the first view.
    if (fullScreen_) SwitchFullScreen();
    if (isMaximized()) showNormal();
    viewZoom_ = 0;
    resize(LayoutWidth * zoom_, LayoutHeight * zoom_);
    LayOut();
    const Rect first = SceneView::DefaultCamera();
    studio.MoveCamera(first.X, first.Y);
}

void Tmainform::SwitchFullScreen()
{
    if (fullScreen_) {
        fullScreen_ = false;
        showNormal();
        if (std::exchange(filledByHand_, false)) setGeometry(beforeFullScreen_);
        return;
    }
    fullScreen_ = true;
    beforeFullScreen_ = geometry();
    showFullScreen();
    // Where no window manager takes the request (bare X), the window takes the screen itself; a
    // compositor always takes it.
    if (QGuiApplication::platformName() != "xcb") return;
    QTimer::singleShot(FullScreenWait, this, [this] {
        const QScreen* shown = screen();
        if (!fullScreen_ || !shown || size() == shown->geometry().size()) return;
        filledByHand_ = true;
        setGeometry(shown->geometry());
    });
}

void Tmainform::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || grips_.empty()) return;
    // The window manager gave the screen back by its own keys.
    if (fullScreen_ && !filledByHand_ && !isFullScreen()) fullScreen_ = false;
    LayOut();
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
