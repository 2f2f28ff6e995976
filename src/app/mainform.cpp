#include "app/mainform.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "app/accessible.h"
#include "app/beside.h"
#include "app/colors_dialog.h"
#include "app/commands.h"
#include "app/dialogs.h"
#include "app/export_runner.h"
#include "app/file_io.h"
#include "app/focus.h"
#include "app/fonts.h"
#include "app/glyph_button.h"
#include "app/qt_bridge.h"
#include "app/settings.h"
#include "app/sound.h"
#include "app/subform.h"
#include "app/surface_view.h"
#include "app/window_mover.h"
#include "app/words.h"
#include "assets/catalogue.h"
#include "render/palette.h"
#include "color/tint.h"
#include "scene/projection.h"

namespace trevalo {

namespace {

// How often a pending recovery copy's deadline is looked at.
constexpr std::chrono::milliseconds RecoveryLook{100};

}  // namespace

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (focusOf_ && ShowsFocusMark(*focusOf_)) return DrawFocusMark(p, rect(), zoom_);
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
    if (--form_.handlerDepth_ != 0) return;
    form_.NoteSceneChange();
    form_.CheckChoices();
}

Tmainform::OwnServices::OwnServices(const Services& given)
    : ownSound(given.Sound ? nullptr : std::make_unique<DeviceSound>()),
      ownDialogs(given.Dialogs ? nullptr : std::make_unique<DesktopFileDialogs>()),
      ownMessages(given.Messages ? nullptr : std::make_unique<DesktopMessageBoxes>()),
      Sound(given.Sound ? given.Sound : ownSound.get()), Dialogs(given.Dialogs ? given.Dialogs : ownDialogs.get()),
      Messages(given.Messages ? given.Messages : ownMessages.get())
{}

Tmainform::Tmainform(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), services_(services),
      keeper_(services.RecoveryFolder.isEmpty() ? RecoveryFolder() : SystemName(services.RecoveryFolder),
              services.Clock)
{
    colorQuestions_ = services.Colors;
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setInterval(RecoveryLook);
    connect(recoveryTimer_, &QTimer::timeout, this, &Tmainform::RecoveryTick);
    exports_ = new ExportRunner(this, services_.Messages);
    // A close that waited for the exports comes again once they have ended.
    connect(
        exports_, &ExportRunner::Idle, this,
        [this] {
            if (std::exchange(closeAfterExports_, false)) close();
        },
        Qt::QueuedConnection);
    saves_ = new SaveRunner(this, [this] { SaveHasEnded(); });
    InstallAccessibleRoles();
    setObjectName("mainform");
    setWindowTitle("Trevalo");
    setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(ApplicationIcon(), Black))));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    studio.SetObserver(this);
    BuildControls();
    ConnectControls();
    BuildMenu();
    BuildChoices();
    SetTabOrder();
    // The form has the focus at first and sees every key; Tab moves it to the controls, which hand
    // every key but a press on to the form, and a click beside them gives it back to the form.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    FormCreate();
    CheckChoices();
    SetZoom(RememberedZoom());
    // The window's size and the view's zoom as a window last left them, within the screen; the view
    // looks where it looked then, and off the world, it comes back to it.
    if (const std::optional<std::pair<int, int>> size = RememberedWindowSize())
        resize(FittedSize(QSize(size->first, size->second) * zoom_));
    viewZoom_ = std::clamp(RememberedViewZoom(), 0, MaxViewFactor());
    LayOut();
    if (const std::optional<std::pair<int, int>> camera = RememberedCamera())
        studio.MoveCamera(camera->first, camera->second);
    // Placed before it is first shown. Moving it from its show event races the window manager's own
    // placement: Qt may then keep the screen's origin as the window's position, and every point it maps
    // to the screen (the menu, the system move, dialogs) lands in the wrong place.
    CentreOnScreen();
}

Tmainform::~Tmainform()
{
    delete keysSheet_;  // a window of its own
    delete exports_;    // waits for exports under way, while the services are here
    delete saves_;      // and for a save
    studio.SetObserver(nullptr);
}

void Tmainform::ViewChanged(std::span<const Rect> areas)
{
    // Synchronous, so that nothing is left pending that another handler would have to run inside this
    // one; and only where the view changed.
    if (!Image1 || areas.empty()) return;
    // What the view shows at the hovered cell, in words, worded again only when it changed; assistive
    // technology hears each change.
    if (std::optional<HoveredCell> hovered = studio.Hovered(); hovered != described_) {
        described_ = hovered;
        Image1->setAccessibleDescription(hovered ? CellDescription(*hovered, studio.Colors()) : QString());
    }
    QRegion region;
    for (const Rect& r : areas) region += QRect(r.X, r.Y, r.W, r.H);
    Image1->RepaintPicture(region);
}

void Tmainform::PaletteChanged()
{
    if (pre) pre->repaint();
}

void Tmainform::ColorsChanged()
{
    described_.reset();  // the hovered block's colour may have another name now
    if (Image6) Image6->repaint();
    for (ChoiceButton* choice : colorChoices) {
        const int color = choice->Value();
        const bool there = studio.Colors().Has(color);
        choice->setAccessibleName(there ? ColorName(studio.Colors()[color]) : QString());
        choice->setEnabled(there);
    }
    if (colorsDialog_ && colorsDialog_->isVisible()) colorsDialog_->ShowColors();
}

void Tmainform::ShowColors()
{
    if (!colorsDialog_) {
        const ColorQuestions questions = colorQuestions_ ? *colorQuestions_ : DesktopColorQuestions();
        colorsDialog_ = new ColorsDialog(studio, this, questions,
                                         [this](const std::function<void()>& change) { Handle([&] { change(); }); });
    }  // kept, hidden, once closed: it opens again as it was left
    colorsDialog_->ShowColors();
    colorsDialog_->show();
    colorsDialog_->raise();
    colorsDialog_->activateWindow();
}

void Tmainform::PlaySound(const std::string& name) { services_.Sound->Play(name); }

SurfaceView* Tmainform::MakeView(const Surface& surface, const QString& name, const QRect& geometry, Anchor anchor)
{
    auto* view = new SurfaceView(surface, this, name);
    Place(view, geometry, anchor);
    return view;
}

QToolButton* Tmainform::MakeButton(int number, const QRect& geometry, const QString& tooltip, Anchor anchor)
{
    const Glyph glyph = ButtonGlyph(number);
    auto* button = new GlyphButton(ToQImage(glyph.Picture, glyph.Transparent), this);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setAutoRaise(true);  // flat until the pointer is over it
    Place(button, geometry, anchor);
    if (!tooltip.isEmpty()) button->setToolTip(tooltip);
    return button;
}

namespace {

// "Open Scene (Ctrl+O)": a control's name, and its keys when it has some.
QString NameAndKeys(const Command& command)
{
    const QString keys = KeysOf(command, Words::Users);
    return keys.isEmpty() ? ControlNameOf(command) : QString("%1 (%2)").arg(ControlNameOf(command), keys);
}

}  // namespace

void Tmainform::BuildControls()
{
    Image3 = MakeView(studio.Image3(), "Image3", {0, 0, LayoutWidth, LayoutHeight}, Anchor::Both);
    Shape1 = new TShape(this);
    Shape1->setObjectName("Shape1");
    Image1 = MakeView(studio.Image1(), "Image1", {ViewLeft, ViewTop, studio.View().Width(), studio.View().Height()},
                      Anchor::Both);
    Image1->setMouseTracking(true);  // moves without a button held pick the hovered cell too
    Image1->setAccessibleName(tr("Scene"));
    Image1->setFocusPolicy(Qt::TabFocus);  // its focus is marked by the outline around it
    Shape1->MarkFocusOf(Image1);

    Label1 = new QLabel("Trevalo 1.0.0", this);
    Label1->setObjectName("Label1");
    Place(Label1, {24, 3, 249, 16}, Anchor::Across);
    Label1->setFont(UiFont(LabelPixelSize, true));
    SetTextColor(Label1, Qt::white);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SpeedButton6 = MakeButton(6, {300, 3, 16, 16}, {}, Anchor::Right);
    pre = MakeView(studio.pre(), "pre", {8, 56, 49, 113});
    Image4 = MakeView(*studio.FindSurface("Image4"), "Image4", {9, 37, 51, 14});
    Image5 = MakeView(*studio.FindSurface("Image5"), "Image5", {9, 169, 51, 14});
    Image6 = MakeView(*studio.FindSurface("Image6"), "Image6", {9, 185, 51, 32});
    // Each swatch names its colour, for those who cannot tell the colours apart.
    Image6->ToolTipAt = [this](int x, int y) {
        const std::optional<int> color = SwatchAt(x, y);
        return color && studio.Colors().Has(*color) ? ColorName(studio.Colors()[*color]) : QString();
    };
    SpeedButton1 = MakeButton(1, {96, 32, 30, 20}, tr("Load File"));
    SpeedButton2 = MakeButton(2, {130, 32, 30, 20}, tr("Save File"));
    SpeedButton3 = MakeButton(3, {64, 32, 30, 20}, tr("NEW"));
    SpeedButton4 = MakeButton(4, {162, 32, 30, 20}, tr("BGcolor change"));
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

    SpeedButton5 = MakeButton(5, {280, 2, 17, 17}, {}, Anchor::Right);
    // The frame's grips resize the window by hand.
    for (const Qt::Edges edges : {Qt::Edges(Qt::TopEdge), Qt::Edges(Qt::BottomEdge), Qt::Edges(Qt::LeftEdge),
                                  Qt::Edges(Qt::RightEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
                                  Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge}) {
        auto* grip = new QWidget(this);
        grip->setObjectName(QStringLiteral("grip%1").arg(grips_.size()));
        const bool corner = (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
        const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        grip->setCursor(corner                                   ? (falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                        : edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor
                                                                 : Qt::SizeVerCursor);
        grips_.emplace_back(grip, edges);
    }
    // At a scale of 2 or more, the view's last column and row of device pixels lie half an art pixel
    // inside it, and Qt, which rounds the position to find the widget, gives them to the outline
    // around it. The outline hands them on, so that the pointer picks to the device pixel.
    Shape1->setMouseTracking(true);
}

void Tmainform::ConnectControls()
{
    WindowMover::Parts parts;
    parts.Window = this;
    parts.View = Image1;
    parts.Outline = Shape1;
    parts.Title = Label1;
    parts.Coordinates = Label2;
    parts.PenButton = SpeedButton5;
    parts.PenReleased = [this](QPoint at) { SpeedButton5MouseUp(at.x(), at.y()); };
    parts.TitlePressed = [this](Qt::MouseButton b) { Label1MouseDown(b); };
    parts.Zoom = [this] { return Image1->Scale(); };
    parts.ViewOffset = [this] { return Image1->Offset(); };
    parts.Grips = grips_;
    parts.FitSize = [this](QSize asked) { return FittedSize(asked); };
    mover_ = new WindowMover(parts);
    connect(Image1, &SurfaceView::Moved, this, [this](int x, int y, Qt::MouseButtons held) {
        const QPoint p = mover_->PointerInView({x, y});
        Handle([&] {
            NoteHeld(held);
            DragView(p.x(), p.y());
            Image1MouseMove(p.x(), p.y());
        });
    });
    connect(Image1, &SurfaceView::Pressed, this,
            [this](Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m, Qt::MouseButtons held) {
                const QPoint p = mover_->PointerInView({x, y});
                const Qt::MouseButtons before = held & ~b;
                Handle([&] {
                    NoteHeld(before);
                    Image1Press(b, p.x(), p.y(), m);
                });
            });
    connect(Image1, &SurfaceView::Released, this, [this](Qt::MouseButton b, int x, int y) {
        const QPoint p = mover_->PointerInView({x, y});
        Handle([&] { Image1Release(b, p.x(), p.y()); });
    });
    connect(Image1, &SurfaceView::Wheeled, this,
            [this](QPoint delta, int x, int y, Qt::KeyboardModifiers m, QPoint device) {
                const QPoint p = mover_->PointerInView({x, y});
                Handle([&] { Image1Wheel(delta, p.x(), p.y(), m, device); });
            });
    // During a paste, the ghost taken past the view's edge, over the window around it, brings the view
    // along.
    Image3->setMouseTracking(true);
    connect(Image3, &SurfaceView::Moved, this, [this](int x, int y, Qt::MouseButtons) {
        if (studio.Pasting()) Handle([&] { PasteBesideTheView(x, y); });
    });
    connect(pre, &SurfaceView::Pressed, this,
            [this](Qt::MouseButton b, int x, int y) { Handle([&] { preMouseDown(b, x, y); }); });
    connect(Image6, &SurfaceView::Pressed, this, [this](Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m) {
        Handle([&] { Image6MouseDown(b, x, y, m); });
    });
    // The buttons' commands, names and keys. A tooltip is the button's own hint, or else its name, with
    // its keys after it, once: "NEW (Ctrl+N)".
    for (const Command& command : Commands()) {
        if (!command.Button) continue;
        auto* button = findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(command.Button));
        if (command.RunOnClick) connect(button, &QToolButton::clicked, this, [this, &command] { RunCommand(command); });
        if (!command.ControlName) continue;
        button->setAccessibleName(ControlNameOf(command));
        button->setAccessibleDescription(DescriptionOf(command));
        const QString keys = KeysOf(command, Words::Users);
        const QString hint = button->toolTip().isEmpty() ? ControlNameOf(command) : button->toolTip();
        button->setToolTip(keys.isEmpty() ? hint : QString("%1 (%2)").arg(hint, keys));
    }
    // The palette's kinds name themselves and their keys where the pointer rests on them.
    pre->ToolTipAt = [](int, int y) {
        const std::optional<int> kind = KindBandAt(y);
        for (const Command& command : Commands())
            if (kind && command.Kind == *kind) return NameAndKeys(command);
        return QString();
    };
}

void Tmainform::BuildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setSeparatorsCollapsible(false);  // the last visible line is a separator, and it shows
    for (const Command& command : Commands()) {
        if (!command.Caption) continue;
        QAction* item = PopupMenu1->addAction(CaptionOf(command));
        item->setObjectName(command.Name);
        item->setVisible(command.Shown);
        connect(item, &QAction::triggered, this, [this, &command] { RunCommand(command); });
        if (command.SeparatorAfter) PopupMenu1->addSeparator()->setObjectName(command.SeparatorAfter);
    }
    const std::pair<QAction**, const char*> named[] = {
        {&putFaceBlock1, "putFaceBlock1"},
        {&rotate1801, "rotate1801"},
        {&incX1, "incX1"},
        {&decX1, "decX1"},
        {&incY1, "incY1"},
        {&decY1, "decY1"},
        {&incZ1, "incZ1"},
        {&decZ1, "decZ1"},
    };
    for (const auto& [action, name] : named) *action = PopupMenu1->findChild<QAction*>(name);
}

void Tmainform::BuildChoices()
{
    for (const Command& command : Commands()) {
        if (!command.Kind) continue;
        const Rect band = KindBandArea(command.Kind);
        auto* choice = new ChoiceButton(pre, command.Name, {band.X, band.Y, band.W, band.H}, command.Kind);
        choice->setAccessibleName(ControlNameOf(command));
        choice->setAccessibleDescription(DescriptionOf(command));
        connect(choice, &QAbstractButton::clicked, this, [this, &command] { RunCommand(command); });
        kindChoices.push_back(choice);
    }
    pre->setAccessibleName(tr("Kinds"));
    for (int color = 0; color < ColorCount; ++color) {
        const Rect area = SwatchArea(color);
        auto* choice =
            new ChoiceButton(Image6, QStringLiteral("color%1").arg(color), {area.X, area.Y, area.W, area.H}, color);
        choice->setAccessibleName(ColorName(studio.Colors()[color]));
        choice->setAccessibleDescription(tr("the colour of the blocks placed next"));
        connect(choice, &QAbstractButton::clicked, this, [this, color] { Handle([&] { studio.ChooseColor(color); }); });
        colorChoices.push_back(choice);
    }
    Image6->setAccessibleName(tr("Colours"));
    // The outline shows the view's focus: it is drawn again whenever the focus moves.
    // The outline alone is captured: the form is half destroyed when its own focus goes at its end.
    connect(qApp, &QApplication::focusChanged, Shape1, [outline = Shape1] { outline->update(); });
}

void Tmainform::CheckChoices()
{
    for (ChoiceButton* kind : kindChoices) kind->Check(studio.State().PlaceKind);
    for (ChoiceButton* color : colorChoices) color->Check(studio.State().CurrentColor);
}

void Tmainform::SetTabOrder()
{
    // The scene first, then as the window reads: the title bar's buttons, the row of buttons, the kinds
    // and the colours down the left; and round again.
    std::vector<QWidget*> order = {Image1,       SpeedButton5, SpeedButton6, SpeedButton3,
                                   SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton7};
    order.insert(order.end(), kindChoices.begin(), kindChoices.end());
    order.insert(order.end(), colorChoices.begin(), colorChoices.end());
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Tmainform::FormCreate()
{
    // The window takes the size of its background picture, its smallest, and dropped files are accepted
    // on all of it.
    UseSizeHints();
    resize(studio.Image3().Width(), studio.Image3().Height());
    dd.AcceptDrops();
    studio.StartUp([this] {
        // Once the frame is drawn: a one-pixel outline around the view, the pencil over the view and
        // the dropper over the colour swatches.
        Place(Shape1, {Image1->x() - 1, Image1->y() - 1, Image1->width() + 2, Image1->height() + 2}, Anchor::Both);
        SetCursors();
    });
}

void Tmainform::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool Tmainform::event(QEvent* event)
{
    // A dialog over the window takes the release of any drag under way: the drag ends now, and the next
    // click is a click. The dialog is mostly a handler's own (a key's save), so this runs inside that
    // handler rather than as one of its own.
    if (event->type() == QEvent::WindowBlocked) NoteHeld(Qt::NoButton);
    return QWidget::event(event);
}

void Tmainform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // The window system's pointer positions, before they are rounded for the widgets.
    mover_->WatchWindow(windowHandle());
    if (QWindow* window = windowHandle()) {
        // A screen of another factor: the cursors follow it, as the pictures do, and the view's factor,
        // counted in device pixels, fits its room again.
        connect(window, &QWindow::screenChanged, this, [this] {
            if (Image1->testAttribute(Qt::WA_SetCursor)) SetCursors();
            LayOut();
        });
    }
    // The splash comes up once the window itself is on screen.
    QTimer::singleShot(0, this, &Tmainform::FormShow);
}

void Tmainform::SetSplash(std::unique_ptr<Tsubform> splash) { subform_ = std::move(splash); }

void Tmainform::FormShow()
{
    QCoreApplication::processEvents();
    if (const std::unique_ptr<Tsubform> splash = std::move(subform_)) splash->exec();  // shown once, never again
    // A scene left by a window that did not close normally is offered first; restored, it takes the
    // place of a file named on the command line. That file comes in once the window and splash have
    // been seen, so the user watches it load.
    const bool restored = OfferRecovery();
    const QString file = std::exchange(startupFile_, QString());
    if (!restored && !file.isEmpty()) OpenAsDropped(file, true);
}

void Tmainform::OpenAsDropped(const QString& path, bool anyName)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    const QDropEvent drop(QPointF(0, 0), Qt::CopyAction, &files, Qt::NoButton, Qt::NoModifier);
    Handle([&] { WMDropFiles(drop, anyName); });
}

void Tmainform::RunCommand(const Command& command)
{
    if (!command.Guarded) return command.Run(*this);
    Running running(*this);
    command.Run(*this);
}

void Tmainform::keyPressEvent(QKeyEvent* event)
{
    // A command that takes the guard itself (closing: its question and its save are handlers of their
    // own) runs outside it, as its button's click does.
    const Command* command = CommandForKey(*event);
    if (command && !command->Guarded) {
        RunCommand(*command);
        RewriteCoordinates();
    } else Handle([&] { FormKeyDown(command); });
    QWidget::keyPressEvent(event);
}

void Tmainform::FormKeyDown(const Command* command)
{
    // Every key rewrites the coordinate text, whether it names a command or not.
    if (command) command->Run(*this);
    RewriteCoordinates();
}

void Tmainform::RewriteCoordinates()
{
    const EditState& s = studio.State();
    if (s.HasHover()) Label2->setText(QString::fromStdString(CoordinateText(s.HoverX, s.HoverY, s.CurrentZ)));
}

void Tmainform::NoteHeld(Qt::MouseButtons held)
{
    // A drag whose release the window never saw (a dialog took it, or another window) ends at the next
    // move or press without its button, with nothing placed, removed or panned further.
    if (!(held & Qt::MiddleButton)) panDrag_.reset();
    studio.NoteHeld(held & Qt::LeftButton, held & ~Qt::LeftButton);
}

void Tmainform::DragView(int x, int y)
{
    if (!panDrag_) return;
    // The world stays under the pointer: the camera moves against it.
    const QPoint moved = QPoint(x, y) - panDrag_->From;
    panDrag_->Farthest = std::max({panDrag_->Farthest, std::abs(moved.x()), std::abs(moved.y())});
    studio.MoveCamera(panDrag_->Camera.x() - moved.x(), panDrag_->Camera.y() - moved.y());
}

void Tmainform::Image1MouseMove(int X, int Y)
{
    // A fill's, a clear's or a selection's drag past the view's edge brings the view along, as far as
    // the pointer went past it, a step at most each move.
    if (studio.Selecting() || studio.BoxDragging() != Studio::BoxDrag::None) {
        const auto past = [](int at, int size) {
            return at < 0 ? std::max(at, -EdgeStep) : at >= size ? std::min(at - size + 1, EdgeStep) : 0;
        };
        studio.Pan(past(X, studio.View().Width()), past(Y, studio.View().Height()));
    }
    // The refresh repaints the view synchronously, so nothing is left pending that another handler
    // would have to run inside this one.
    const FloorCell cell = studio.HoverAt(X, Y);
    if (studio.State().HasHover())
        Label2->setText(QString::fromStdString(CoordinateText(cell.X, cell.Y, studio.State().CurrentZ)));
}

void Tmainform::preMouseDown(Qt::MouseButton, int, int Y) { studio.PressPalette(Y); }

void Tmainform::Image6MouseDown(Qt::MouseButton, int X, int Y, Qt::KeyboardModifiers Shift)
{
    studio.PressSwatch(X, Y, {false, Shift.testFlag(Qt::ControlModifier)});
}

namespace {

ViewButton ViewButtonOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? ViewButton::Left : ViewButton::Other;
}

}  // namespace

void Tmainform::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift)
{
    studio.PressView(ViewButtonOf(Button), {Shift.testFlag(Qt::ShiftModifier), Shift.testFlag(Qt::ControlModifier)});
}

void Tmainform::Image1MouseUp(Qt::MouseButton Button) { studio.ReleaseView(ViewButtonOf(Button)); }

void Tmainform::Image1Press(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers)
{
    // During a paste, a selecting drag or a fill's or a clear's drag, the middle button is any other
    // press, as it always was: it ends or cancels them.
    if (button == Qt::MiddleButton && !studio.Pasting() && !studio.Selecting() &&
        studio.BoxDragging() == Studio::BoxDrag::None) {
        const Rect camera = studio.View().Camera();
        panDrag_ = PanDrag{{x, y}, {camera.X, camera.Y}};
        return;
    }
    Image1MouseDown(button, modifiers);
}

void Tmainform::Image1Release(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::MiddleButton && panDrag_) {
        const PanDrag drag = *panDrag_;
        panDrag_.reset();
        if (drag.Farthest > ClickSlack) return;
        // A click, not a pan: the view goes back to where it was, and the block under the pointer goes.
        studio.MoveCamera(drag.Camera.x(), drag.Camera.y());
        Image1MouseMove(x, y);
        Image1MouseDown(button);
        Image1MouseUp(button);
        return;
    }
    Image1MouseUp(button);
}

void Tmainform::Image1Wheel(QPoint angleDelta, int x, int y, Qt::KeyboardModifiers modifiers, QPoint device)
{
    if (modifiers & Qt::ControlModifier) {
        // Turned away from the user, the wheel zooms in, a device pixel a notch.
        zoomWheelRest_ += angleDelta.y() ? angleDelta.y() : angleDelta.x();
        const int notches = zoomWheelRest_ / 120;
        zoomWheelRest_ -= notches * 120;
        if (notches == 0) return;
        ZoomView(ViewFactor() + notches, device);
        // The pointer's pixel of the view, at the new factor.
        const QPoint pixel = Image1->PixelAtDevice(device);
        Image1MouseMove(pixel.x(), pixel.y());
        return;
    }
    // Whole notches of 120 eighths of a degree; a touchpad's small steps add up to them.
    wheelRest_ += angleDelta;
    const int across = wheelRest_.x() / 120, down = wheelRest_.y() / 120;
    wheelRest_ -= QPoint(across * 120, down * 120);
    // Turned away from the user, the wheel shows what lies above; Shift turns it sideways.
    int dx = -across * PanPerNotch, dy = -down * PanPerNotch;
    if (modifiers & Qt::ShiftModifier) dx += dy, dy = 0;
    if ((dx != 0 || dy != 0) && studio.Pan(dx, dy)) Image1MouseMove(x, y);
}

void Tmainform::PasteBesideTheView(int x, int y)
{
    const QRect room(Image1->pos() / zoom_, Image1->size() / zoom_);
    const auto along = [](int at, int low, int high) { return at < low ? -EdgeStep : at > high ? EdgeStep : 0; };
    const int dx = along(x, room.left(), room.right()), dy = along(y, room.top(), room.bottom());
    if ((dx == 0 && dy == 0) || !studio.Pan(dx, dy)) return;
    // The ghost at the view's pixel nearest the pointer.
    const QPoint nearest(std::clamp(x - room.left(), 0, room.width() - 1) * zoom_,
                         std::clamp(y - room.top(), 0, room.height() - 1) * zoom_);
    const QPoint pixel = Image1->PixelAt(nearest);
    Image1MouseMove(std::clamp(pixel.x(), 0, studio.View().Width() - 1),
                    std::clamp(pixel.y(), 0, studio.View().Height() - 1));
}

void Tmainform::PanView(int quartersAcross, int quartersDown)
{
    studio.Pan(quartersAcross * studio.View().Width() / 4, quartersDown * studio.View().Height() / 4);
}

void Tmainform::SpeedButton3Click()
{
    if (MayReplaceScene(tr("Save changes to the scene before clearing it?"))) studio.Clear();
}

void Tmainform::SpeedButton4Click() { studio.NextFloorScheme(); }

void Tmainform::SpeedButton6Click() { close(); }

void Tmainform::EditUndo() { studio.AskUndo(); }

void Tmainform::EditRedo() { studio.AskRedo(); }

void Tmainform::StepLevel(int step)
{
    studio.StepLevel(step);
    studio.Refresh();  // the ghost follows at once, also at a level limit
}

void Tmainform::ShiftScene(int dx, int dy, int dz)
{
    studio.Shift(dx, dy, dz);
    studio.Refresh();  // also after a refused shift
}

// The palette keeps showing the kind chosen before; the ghost changes at the next refresh.
void Tmainform::putFaceBlock1Click() { studio.ChooseFaceBlock(); }

void Tmainform::rotate1801Click() { studio.Rotate(); }

void Tmainform::SpeedButton5MouseUp(int X, int Y)
{
    // At the release point, whichever button it was and wherever it was released. The window's true
    // corner comes from the pointer itself, not from what Qt last heard of the window's position.
    PopupMenu1->popup(mover_->WindowOrigin() + SpeedButton5->pos() + QPoint(X, Y));
}

void Tmainform::MoveKeyboardCursor(int dx, int dy)
{
    const EditState& s = studio.State();
    if (!s.HasHover()) studio.HoverAt(studio.View().Width() / 2, studio.View().Height() / 2);
    else
        studio.HoverCell(std::clamp(s.HoverX + dx, WorkMinXY, WorkMaxXY),
                         std::clamp(s.HoverY + dy, WorkMinXY, WorkMaxXY));
    // The view comes along where the cursor would leave it.
    studio.BringCellIntoView(studio.State().HoverX, studio.State().HoverY);
}

void Tmainform::ClickView(Qt::MouseButton button)
{
    Image1MouseDown(button, Qt::NoModifier);
    Image1MouseUp(button);
}

void Tmainform::OpenMenuBesideThePen()
{
    PopupMenu1->popup(SpeedButton5->mapToGlobal(QPoint(SpeedButton5->width(), 0)));
}

void Tmainform::ShowKeysSheet()
{
    // One sheet, brought up again if it is already open; the window goes on while it is. It is an
    // ordinary window of its own, beside this one rather than kept over it, and the program ends with
    // this window whether or not it is open.
    if (keysSheet_) {
        keysSheet_->show();
        keysSheet_->raise();
        keysSheet_->activateWindow();
        return;
    }
    auto* sheet = new QDialog(nullptr, Qt::Window);
    sheet->setObjectName("KeysSheet");
    sheet->setWindowTitle(tr("Keys"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setAttribute(Qt::WA_QuitOnClose, false);
    auto* text = new QTextBrowser(sheet);
    text->setMarkdown(KeysSheet(SheetFormat::Markdown, Words::Users));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, sheet);
    connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::close);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(text);
    layout->addWidget(buttons);
    keysSheet_ = sheet;
    ShowBeside(sheet, this, KeysSheetSize);
    sheet->activateWindow();
}

void Tmainform::Label1MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) mover_->StartMove();
}

}  // namespace trevalo
