#include "app/mainform.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <utility>

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/glyph_button.h"
#include "app/keys.h"
#include "app/sound.h"
#include "app/qt_bridge.h"
#include "app/subform.h"
#include "app/surface_view.h"
#include "assets/catalogue.h"
#include "scene/projection.h"

namespace trevalo {

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int w = width(), h = height(), z = zoom_;
    for (const QRect& edge : {QRect(0, 0, w, z), QRect(0, h - z, w, z), QRect(0, 0, z, h), QRect(w - z, 0, z, h)})
        p.fillRect(edge, Qt::black);
}

Tmainform::Running::Running(Tmainform& form) : form_(form)
{
    form_.maxHandlerDepth_ = std::max(form_.maxHandlerDepth_, ++form_.handlerDepth_);
}

Tmainform::Running::~Running()
{
    if (--form_.handlerDepth_ == 0) form_.NoteSceneChange();
}

Tmainform::Tmainform(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window),
      recovery_(services.RecoveryFolder.isEmpty() ? RecoveryFolder()
                                                  : QFile::encodeName(services.RecoveryFolder).toStdString())
{
    SetUpRecovery(services);
    sound_ = services.Sound;
    if (!sound_) sound_ = (ownSound_ = std::make_unique<DeviceSound>()).get();
    dialogs_ = services.Dialogs;
    if (!dialogs_) dialogs_ = (ownDialogs_ = std::make_unique<DesktopFileDialogs>()).get();
    messages_ = services.Messages;
    if (!messages_) messages_ = (ownMessages_ = std::make_unique<DesktopMessageBoxes>()).get();
    setObjectName("mainform");
    setWindowTitle("Trevalo");
    setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(ApplicationIcon(), Black))));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    studio.SetObserver(this);
    BuildControls();
    BuildMenu();
    setFocusPolicy(Qt::StrongFocus);  // the form sees every key first
    FormCreate();
    SetZoom(RememberedZoom());
    // Placed before it is first shown. Moving it from its show event races the window manager's own
    // placement: Qt may then keep the screen's origin as the window's position, and every point it maps
    // to the screen (the menu, the system move, dialogs) lands in the wrong place.
    CentreOnScreen();
}

Tmainform::~Tmainform() { studio.SetObserver(nullptr); }

void Tmainform::ViewChanged(std::span<const Rect> areas)
{
    // Synchronous, so that nothing is left pending that another handler would have to run inside this
    // one; and only where the view changed.
    if (!Image1 || areas.empty()) return;
    QRegion region;
    for (const Rect& r : areas) region += QRect(r.X, r.Y, r.W, r.H);
    Image1->RepaintPicture(region);
}

void Tmainform::PaletteChanged()
{
    if (pre) pre->repaint();
}

void Tmainform::PlaySound(const std::string& name) { sound_->Play(name); }

SurfaceView* Tmainform::MakeView(const Surface& surface, const QString& name, const QRect& geometry)
{
    auto* view = new SurfaceView(surface, this, name);
    Place(view, geometry);
    return view;
}

QToolButton* Tmainform::MakeButton(int number, const QRect& geometry, const QString& tooltip)
{
    const Glyph glyph = ButtonGlyph(number);
    auto* button = new GlyphButton(ToQImage(glyph.Picture, glyph.Transparent), this);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setAutoRaise(true);           // flat until the pointer is over it
    button->setFocusPolicy(Qt::NoFocus);  // every key goes to the form
    Place(button, geometry);
    if (!tooltip.isEmpty()) button->setToolTip(tooltip);
    return button;
}

void Tmainform::BuildControls()
{
    Image3 = MakeView(studio.Image3(), "Image3", {0, 0, 321, 233});
    Shape1 = new TShape(this);
    Shape1->setObjectName("Shape1");
    Image1 = MakeView(studio.Image1(), "Image1", {68, 56, 240, 160});
    Image1->setMouseTracking(true);  // moves without a button held pick the hovered cell too

    Label1 = new QLabel("Trevalo 1.0.0", this);
    Label1->setObjectName("Label1");
    Place(Label1, {24, 3, 249, 16});
    Label1->setFont(UiFont(LabelPixelSize, true));
    SetTextColor(Label1, Qt::white);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SpeedButton6 = MakeButton(6, {300, 3, 16, 16}, {});
    pre = MakeView(studio.pre(), "pre", {8, 56, 49, 113});
    Image4 = MakeView(*studio.FindSurface("Image4"), "Image4", {9, 37, 51, 14});
    Image5 = MakeView(*studio.FindSurface("Image5"), "Image5", {9, 169, 51, 14});
    Image6 = MakeView(*studio.FindSurface("Image6"), "Image6", {9, 185, 51, 32});
    SpeedButton1 = MakeButton(1, {96, 32, 30, 20}, "Load File");
    SpeedButton2 = MakeButton(2, {130, 32, 30, 20}, "Save File");
    SpeedButton3 = MakeButton(3, {64, 32, 30, 20}, "NEW");
    SpeedButton4 = MakeButton(4, {162, 32, 30, 20}, "BGcolor change");
    SpeedButton7 = MakeButton(7, {194, 32, 30, 20}, {});
    Image7 = MakeView(*studio.FindSurface("Image7"), "Image7", {6, 3, 16, 16});
    Image7->SetTransparentColor(White);

    Label2 = new QLabel(QString::fromStdString(InitialCoordinateText), this);
    Label2->setObjectName("Label2");
    // Wider than designed, into the white space before the frame: the widest text, "x:-12  y:-22  z:12",
    // needs 76 pixels even in the condensed face.
    Place(Label2, {232, 35, 76, 16});
    Label2->setFont(CoordinateFont());
    SetTextColor(Label2, Qt::black);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SpeedButton5 = MakeButton(5, {280, 2, 17, 17}, {});

    for (QLabel* label : {Label1, Label2}) label->installEventFilter(this);
    // At a scale of 2 or more, the view's last column and row of device pixels lie half an art pixel
    // inside it, and Qt, which rounds the position to find the widget, gives them to the outline
    // around it. The outline hands them on, so that the pointer picks to the device pixel.
    Shape1->setMouseTracking(true);
    Shape1->installEventFilter(this);
    SpeedButton5->installEventFilter(this);
    connect(Image1, &SurfaceView::Moved, this, [this](int x, int y) {
        const QPoint p = PointerInView({x, y});
        Image1MouseMove(p.x(), p.y());
    });
    connect(Image1, &SurfaceView::Pressed, this,
            [this](Qt::MouseButton b, int, int, Qt::KeyboardModifiers m) { Image1MouseDown(b, m); });
    connect(Image1, &SurfaceView::Released, this, [this](Qt::MouseButton b, int, int) { Image1MouseUp(b); });
    connect(pre, &SurfaceView::Pressed, this, &Tmainform::preMouseDown);
    connect(Image6, &SurfaceView::Pressed, this, &Tmainform::Image6MouseDown);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tmainform::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tmainform::SpeedButton4Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tmainform::SpeedButton6Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tmainform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tmainform::SpeedButton2Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tmainform::SpeedButton7Click);
}

void Tmainform::BuildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setSeparatorsCollapsible(false);  // the last visible line is a separator, and it shows
    const auto item = [this](const char* name, const QString& caption, bool visible) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(name);
        a->setVisible(visible);
        return a;
    };
    putFaceBlock1 = item("putFaceBlock1", QStringLiteral("put  \"Face Block\""), true);
    PopupMenu1->addSeparator()->setObjectName("N1");
    rotate1801 = item("rotate1801", "rotate 180", true);
    PopupMenu1->addSeparator()->setObjectName("N2");
    incX1 = item("incX1", "inc X", false);
    decX1 = item("decX1", "dec X", false);
    incY1 = item("incY1", "inc Y", false);
    decY1 = item("decY1", "dec Y", false);
    incZ1 = item("incZ1", "inc Z", false);
    decZ1 = item("decZ1", "dec Z", false);
    connect(putFaceBlock1, &QAction::triggered, this, &Tmainform::putFaceBlock1Click);
    connect(rotate1801, &QAction::triggered, this, &Tmainform::rotate1801Click);
    const auto shift = [this](QAction* a, int dx, int dy, int dz) {
        connect(a, &QAction::triggered, this, [this, dx, dy, dz] {
            Running running(*this);
            studio.Shift(dx, dy, dz);
        });
    };
    shift(incX1, -1, 0, 0), shift(decX1, 1, 0, 0);
    shift(incY1, 0, -1, 0), shift(decY1, 0, 1, 0);
    shift(incZ1, 0, 0, -1), shift(decZ1, 0, 0, 1);
}

void Tmainform::FormCreate()
{
    // The window takes the size of its background picture, and dropped files are accepted on all of it.
    setFixedSize(studio.Image3().Width(), studio.Image3().Height());
    dd.AcceptDrops();
    studio.StartUp([this] {
        // Once the frame is drawn: a one-pixel outline around the view, the pencil over the view and
        // the dropper over the colour swatches.
        Place(Shape1, {Image1->x() - 1, Image1->y() - 1, Image1->width() + 2, Image1->height() + 2});
        SetCursors();
    });
}

void Tmainform::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tmainform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // The window system's pointer positions, before they are rounded for the widgets.
    if (QWindow* window = windowHandle()) {
        window->installEventFilter(this);
        // A screen of another factor: the cursors follow it, as the pictures do.
        connect(window, &QWindow::screenChanged, this, [this] {
            if (Image1->testAttribute(Qt::WA_SetCursor)) SetCursors();
        });
    }
    // The splash comes up once the window itself is on screen.
    QTimer::singleShot(0, this, &Tmainform::FormShow);
}

void Tmainform::FormShow()
{
    QCoreApplication::processEvents();
    if (Tsubform* splash = std::exchange(subform_, nullptr)) splash->exec();  // shown once, never again
    // A scene left by a window that did not close normally is offered first; restored, it takes the
    // place of a file named on the command line. That file comes in once the window and splash have
    // been seen, so the user watches it load.
    const bool restored = OfferRecovery();
    const QString file = std::exchange(startupFile_, QString());
    if (!restored && !file.isEmpty()) OpenAsDropped(file);
}

void Tmainform::OpenAsDropped(const QString& path)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    const QDropEvent drop(QPointF(0, 0), Qt::CopyAction, &files, Qt::NoButton, Qt::NoModifier);
    WMDropFiles(drop);
}

void Tmainform::Image1MouseMove(int X, int Y)
{
    Running running(*this);
    // The refresh repaints the view synchronously, so nothing is left pending that another handler
    // would have to run inside this one.
    const FloorCell cell = studio.HoverAt(X, Y);
    if (studio.State().HasHover())
        Label2->setText(QString::fromStdString(CoordinateText(cell.X, cell.Y, studio.State().CurrentZ)));
}

void Tmainform::preMouseDown(Qt::MouseButton, int, int Y)
{
    Running running(*this);
    studio.PressPalette(Y);
}

void Tmainform::Image6MouseDown(Qt::MouseButton, int X, int Y)
{
    Running running(*this);
    studio.PressSwatch(X, Y);
}

void Tmainform::SpeedButton3Click()
{
    Running running(*this);
    studio.Clear();
}

void Tmainform::SpeedButton4Click()
{
    Running running(*this);
    studio.NextFloorScheme();
}

void Tmainform::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift)
{
    Running running(*this);
    if (studio.Pasting()) {
        if (Button == Qt::LeftButton) studio.PlacePaste();
        else studio.EndPaste();
    } else if (Button != Qt::LeftButton) studio.Remove();
    else if (Shift & Qt::ShiftModifier) studio.StartSelecting();
    else studio.Place();
}

void Tmainform::Image1MouseUp(Qt::MouseButton Button)
{
    // The view already shows the refreshed picture, the selection's outline too; a release changes
    // nothing on screen.
    Running running(*this);
    if (Button == Qt::LeftButton) studio.StopSelecting();
}

namespace {

// Keys with an action: a level change or a one-cell move of the whole scene.
struct KeyAction {
    int Key;
    int LevelStep;   // for Up and Down
    int Dx, Dy, Dz;  // for the numeric pad: what Studio::Shift is given
};
// clang-format off
constexpr KeyAction KeyActions[] = {
    {VirtualKey::Up, 1, 0, 0, 0},
    {VirtualKey::Down, -1, 0, 0, 0},
    {VirtualKey::Numpad0 + 3, 0, -1, 0, 0},  // towards +x, the lower right
    {VirtualKey::Numpad0 + 7, 0, 1, 0, 0},   // towards -x, the upper left
    {VirtualKey::Numpad0 + 1, 0, 0, -1, 0},  // towards +y, the lower left
    {VirtualKey::Numpad0 + 9, 0, 0, 1, 0},   // towards -y, the upper right
    {VirtualKey::Numpad0 + 2, 0, 0, 0, 1},   // one level down
    {VirtualKey::Numpad0 + 8, 0, 0, 0, -1},  // one level up
};
// clang-format on

}  // namespace

void Tmainform::keyPressEvent(QKeyEvent* event)
{
    // The desktop's undo and redo keys; then the key goes on like any other, so it rewrites the
    // coordinate text too.
    if (event->matches(QKeySequence::Undo)) EditUndo();
    else if (event->matches(QKeySequence::Redo) || IsCtrlY(*event)) EditRedo();
    else if (event->key() == Qt::Key_C &&
             (event->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier))
        CopyPicture();
    else if (!ZoomKey(*event)) PieceKey(*event);
    FormKeyDown(VirtualKeyCode(event->key(), event->modifiers()));
    QWidget::keyPressEvent(event);
}

bool Tmainform::IsCtrlY(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Y && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

void Tmainform::EditUndo()
{
    Running running(*this);
    // During a paste the key only ends it.
    if (studio.Pasting()) studio.EndPaste();
    else studio.Undo();
}

void Tmainform::EditRedo()
{
    Running running(*this);
    if (studio.Pasting()) studio.EndPaste();
    else studio.Redo();
}

void Tmainform::FormKeyDown(int Key)
{
    Running running(*this);
    for (const KeyAction& a : KeyActions) {
        if (a.Key != Key) continue;
        if (a.LevelStep) studio.StepLevel(a.LevelStep);
        else studio.Shift(a.Dx, a.Dy, a.Dz);
        // Also after a refused shift or at a level limit, so the ghost follows at once.
        studio.Refresh();
    }
    RewriteCoordinates();
}

void Tmainform::RewriteCoordinates()
{
    const EditState& s = studio.State();
    if (s.HasHover()) Label2->setText(QString::fromStdString(CoordinateText(s.HoverX, s.HoverY, s.CurrentZ)));
}

void Tmainform::SpeedButton5MouseUp(int X, int Y)
{
    // At the release point, whichever button it was and wherever it was released. The window's true
    // corner comes from the pointer itself, not from what Qt last heard of the window's position.
    PopupMenu1->popup(windowOrigin_ + SpeedButton5->pos() + QPoint(X, Y));
}

void Tmainform::putFaceBlock1Click()
{
    // The palette keeps showing the kind chosen before; the ghost changes at the next refresh.
    Running running(*this);
    studio.ChooseFaceBlock();
}

void Tmainform::rotate1801Click()
{
    Running running(*this);
    studio.Rotate();
}

void Tmainform::SpeedButton6Click() { close(); }

void Tmainform::Label1MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton) return;
    // The window manager moves the window where Qt knows where the window is: Qt tells it the pointer's
    // screen position as it maps it, and a stale mapping makes the window jump. Elsewhere, and where
    // there is no window manager, we follow the pointer ourselves.
    QWindow* window = windowHandle();
    const bool mapsTruly = window && window->mapToGlobal(QPoint(0, 0)) == windowOrigin_;
    if (mapsTruly && window->startSystemMove()) {
        movedBySystem_ = true;
        return;
    }
    dragging_ = true;
    dragFrom_ = windowOrigin_;
    dragPointerFrom_ = pointer_;
}

void Tmainform::NotePointer(const QObject* watched, const QMouseEvent& mouse)
{
    pointer_ = mouse.globalPosition().toPoint();
    const QPoint inWindow = static_cast<const QWidget*>(watched)->mapTo(this, mouse.position().toPoint());
    windowOrigin_ = pointer_ - inWindow;
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == windowHandle()) {
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        const auto* m = static_cast<QMouseEvent*>(event);
        exactPointer_ = m->position();
        if (type != QEvent::MouseMove) movedBySystem_ = false;
        if (!movedBySystem_) return false;
        // The compositor's move kept the release of the press that started it, and until a release Qt
        // gives every move to the label that was pressed. The release comes here, at the first move
        // after the press, and the pointer then moves with no button held.
        movedBySystem_ = false;
        const Qt::MouseButtons held = m->buttons() & ~Qt::LeftButton;
        QMouseEvent release(QEvent::MouseButtonRelease, m->position(), m->scenePosition(), m->globalPosition(),
                            Qt::LeftButton, held, m->modifiers());
        QCoreApplication::sendEvent(watched, &release);
        if (held == m->buttons()) return false;
        QMouseEvent plain(QEvent::MouseMove, m->position(), m->scenePosition(), m->globalPosition(), Qt::NoButton, held,
                          m->modifiers());
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if ((watched != SpeedButton5 && watched != Label1 && watched != Label2 && watched != Shape1) || !mouse)
        return QWidget::eventFilter(watched, event);
    const auto* m = static_cast<QMouseEvent*>(event);
    if (watched == Shape1) return ForwardToView(*m);
    NotePointer(watched, *m);
    if (watched == SpeedButton5) {
        if (type == QEvent::MouseMove) return false;
        // A press of any button belongs to the pen button, so that its release comes back here.
        if (type == QEvent::MouseButtonPress) return m->button() != Qt::LeftButton;
        SpeedButton5MouseUp(qFloor(m->position().x()), qFloor(m->position().y()));
        return false;
    }
    switch (type) {
    case QEvent::MouseButtonPress: Label1MouseDown(m->button()); return true;
    case QEvent::MouseMove:
        if (dragging_) move(dragFrom_ + pointer_ - dragPointerFrom_);
        return dragging_;
    default:
        if (m->button() == Qt::LeftButton) dragging_ = false;
        return false;
    }
}

QPoint Tmainform::PointerInView(QPoint given) const
{
    // The same event's position as the window system gave it, when it is the one rounded to a widget
    // pixel of the picture pixel `given`.
    const QPointF exact = exactPointer_ - QPointF(Image1->pos());
    const auto same = [this](qreal e, int g) { return e >= g * zoom_ - 0.5 && e <= (g + 1) * zoom_ - 0.5; };
    if (!same(exact.x(), given.x()) || !same(exact.y(), given.y())) return given;
    return {qFloor(exact.x() / zoom_), qFloor(exact.y() / zoom_)};
}

bool Tmainform::ForwardToView(const QMouseEvent& mouse)
{
    // In the view's widget pixels: the window system's own position when this event is the one it gave.
    QPointF inView = mouse.position() + QPointF(Shape1->pos() - Image1->pos());
    const QPointF exact = exactPointer_ - QPointF(Image1->pos());
    if (qAbs(exact.x() - inView.x()) <= 0.5 && qAbs(exact.y() - inView.y()) <= 0.5) inView = exact;
    if (!Image1->rect().contains(QPoint(qFloor(inView.x()), qFloor(inView.y())))) return false;
    QMouseEvent forwarded(mouse.type(), inView, mouse.globalPosition(), mouse.button(), mouse.buttons(),
                          mouse.modifiers());
    QApplication::sendEvent(Image1, &forwarded);
    return true;
}

}  // namespace trevalo
