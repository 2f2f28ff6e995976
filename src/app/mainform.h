#pragma once
// The main window: a frameless form, 321 × 233 at its smallest, whose look is drawn by the core. Each event goes to the
// handler of the control it happened on; the handlers call the core's routines.
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/colors_dialog.h"
#include "app/dialogs.h"
#include "app/drop_file.h"
#include "app/save_runner.h"
#include "studio/recovery_keeper.h"
#include "studio/studio.h"

class QAction;
class QDropEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QTimer;
class QToolButton;

namespace trevalo {

struct Command;
class ChoiceButton;
class ExportRunner;
class SoundOutput;
class SurfaceView;
class Tsubform;
class WindowMover;

// Draws a one-pixel black outline on white, like a plain rectangle shape; the pixel is a zoom × zoom
// square.
class TShape : public QWidget {
public:
    using QWidget::QWidget;
    // The control whose keyboard focus the outline marks, in the desktop's highlight colour.
    void MarkFocusOf(const QWidget* control) { focusOf_ = control; }
    void SetZoom(int zoom)
    {
        zoom_ = zoom;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int zoom_ = 1;
    const QWidget* focusOf_ = nullptr;
};

// The outside services the window's commands use; those left out are the real ones.
struct Services {
    SoundOutput* Sound = nullptr;
    FileDialogs* Dialogs = nullptr;
    MessageBoxes* Messages = nullptr;
    // The clock that the recovery copy's deadline is kept by.
    std::function<std::chrono::steady_clock::time_point()> Clock = {};
    // Where recovery copies are kept; empty for the state folder.
    QString RecoveryFolder = {};
    // What the colours' window asks; null for the desktop's own dialogs.
    const ColorQuestions* Colors = nullptr;
};

class Tmainform : public QWidget, private StudioObserver {
    Q_OBJECT
public:
    explicit Tmainform(const Services& services = {}, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The splash shown modally when this window is first shown, and then gone for good, out of the way
    // of assistive technology too; none in tests.
    void SetSplash(std::unique_ptr<Tsubform> splash);
    // A file to open once the window and splash have shown, as if it were dropped onto the window but
    // whatever its name ends in: the user named it.
    void OpenOnceShown(const QString& path) { startupFile_ = path; }
    // Loads a file exactly as a drop of that one file onto the window does; with `anyName`, also one
    // whose name does not say it is a scene.
    void OpenAsDropped(const QString& path, bool anyName = false);

    Studio studio;       // the editing session: the scene, the editing state and every picture
    TDropFile dd{this};  // files dropped onto the window

    // Controls, in stacking order from the bottom. The names are the layout's own and stay; each says
    // here what it is.
    SurfaceView* Image3 = nullptr;        // the window's background with the drawn frame, 321 × 233 at first
    TShape* Shape1 = nullptr;             // the one-pixel black outline around the view
    SurfaceView* Image1 = nullptr;        // the view, 240 × 160 at first: floor, blocks, highlight and ghost
    QLabel* Label1 = nullptr;             // the title "Trevalo 1.0.0"; a drag on it moves the window
    QToolButton* SpeedButton6 = nullptr;  // the cross: closes the window
    SurfaceView* pre = nullptr;           // the kind palette: cube, slab and the two ramps
    SurfaceView* Image4 = nullptr;        // the tab with the word BRICK above the kind palette
    SurfaceView* Image5 = nullptr;        // the tab with the word COLOR above the colour swatches
    SurfaceView* Image6 = nullptr;        // the six colour swatches
    QToolButton* SpeedButton1 = nullptr;  // load a scene ("Load File")
    QToolButton* SpeedButton2 = nullptr;  // save the scene ("Save File")
    QToolButton* SpeedButton3 = nullptr;  // the star: NEW, clears the scene
    QToolButton* SpeedButton4 = nullptr;  // the cube and brush: the next floor scheme ("BGcolor change")
    QToolButton* SpeedButton7 = nullptr;  // the sketch pad: export the view as a picture
    SurfaceView* Image7 = nullptr;        // the red cube emblem at the left end of the title
    QLabel* Label2 = nullptr;             // the coordinate text of the hovered cell and the level; drags too
    QToolButton* SpeedButton5 = nullptr;  // the pen: opens PopupMenu1 where it is released

    // The kinds of the palette and the colour swatches as the keyboard and assistive technology reach
    // them: radio buttons over their places, checked for the kind and colour chosen.
    std::vector<ChoiceButton*> kindChoices;
    std::vector<ChoiceButton*> colorChoices;

    // The menu of the pen button; the six shift items are there but never shown.
    QMenu* PopupMenu1 = nullptr;
    QAction* putFaceBlock1 = nullptr;  // put "Face Block": the next placement is a Face Block
    QAction* rotate1801 = nullptr;     // rotate 180: half a turn of the whole scene
    QAction* incX1 = nullptr;          // inc X … dec Z: one-cell moves of the whole scene, hidden
    QAction* decX1 = nullptr;
    QAction* incY1 = nullptr;
    QAction* decY1 = nullptr;
    QAction* incZ1 = nullptr;
    QAction* decZ1 = nullptr;

    // Handlers. Those of commands are run by RunCommand, which holds the guard against nested handlers;
    // the event plumbing holds it around the others.
    void FormCreate();
    void FormShow();
    void FormKeyDown(const Command* command);  // the key's command, if any, then the coordinate text
    void Image1MouseMove(int X, int Y);
    void preMouseDown(Qt::MouseButton Button, int X, int Y);
    void Image6MouseDown(Qt::MouseButton Button, int X, int Y, Qt::KeyboardModifiers Shift = Qt::NoModifier);
    void Label1MouseDown(Qt::MouseButton Button);
    // Shift and a left press start a selection instead of placing; during a paste, the left button
    // places it and any other ends it.
    void Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift = Qt::NoModifier);
    void Image1MouseUp(Qt::MouseButton Button);
    // A press and a release on the view at view pixel (x, y): the middle button's drag pans the view, and
    // a middle click removes at its release; every other press is Image1MouseDown's and Image1MouseUp's.
    void Image1Press(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers);
    void DragView(int x, int y);  // a move during a middle-button drag
    // The buttons found held at a move, or before a press: a drag whose button is not among them lost
    // its release.
    void NoteHeld(Qt::MouseButtons held);
    void Image1Release(Qt::MouseButton button, int x, int y);
    // The wheel over view pixel (x, y) pans the view up and down, and with Shift, or sideways, across;
    // the pointer's cell is hovered again where the view moved under it.
    // With Ctrl, the wheel zooms the view by one device pixel a notch, the world's pixel under the
    // pointer's device pixel `device` (in the view's room) staying under it.
    void Image1Wheel(QPoint angleDelta, int x, int y, Qt::KeyboardModifiers modifiers, QPoint device = {});
    // The view pans by quarters of itself (Ctrl and the arrows).
    void PanView(int quartersAcross, int quartersDown);
    // The pointer over the window's background at art pixel (x, y) during a paste: beside the view, the
    // view comes along a step toward it, and the ghost follows to the view's edge.
    void PasteBesideTheView(int x, int y);
    void SpeedButton5MouseUp(int X, int Y);
    // The hovered cell moved by the keyboard, dx along x and dy along y, kept on the floor; with none
    // hovered, the cell a pointer at the view's (120, 80) picks, unmoved.
    void MoveKeyboardCursor(int dx, int dy);
    void ClickView(Qt::MouseButton button);  // a press and a release on the hovered cell
    void OpenMenuBesideThePen();             // the pen's menu by a key: just right of the pen button
    void ShowKeysSheet();                    // every command with keys and what it does, in a window of its own
    void LoadScene(const QString& path);
    // With `anyName`, the first file opens whatever its name ends in (a name the user gave).
    void WMDropFiles(const QDropEvent& drop, bool anyName = false);

    // --- commands: each is a row of the table of commands (commands.cpp), with its keys -----------
    void RunCommand(const Command& command);
    void SpeedButton1Click();  // load
    void SpeedButton2Click();  // save
    void SpeedButton3Click();  // NEW
    void SpeedButton4Click();  // the next floor scheme
    void SpeedButton6Click();  // close
    void SpeedButton7Click();  // picture export
    void putFaceBlock1Click();
    // The window of all the scene's colours, beside this one; raised when it is open already.
    void ShowColors();
    ColorsDialog* ColorsWindow() const { return colorsDialog_; }
    void rotate1801Click();
    void EditUndo();
    void EditRedo();
    void CopyPicture();  // the export, with the remembered options, onto the clipboard
    void StepLevel(int step);
    void ShiftScene(int dx, int dy, int dz);
    // Parts of the scene through the clipboard (mainform_pieces.cpp).
    void EditCopy();    // the selected blocks as a scene file's text
    void EditCut();     // copied, then removed in one undo step
    void EditDelete();  // removed in one undo step
    void EditPaste();   // the clipboard's scene text, as a ghost to place
    void EditSelectAll();
    void EditEscape();  // ends a paste, or else clears the selection
    void TurnPaste();   // during a paste
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

    // The MIME type of a scene's text on the clipboard, offered beside plain text.
    static constexpr const char* SceneMimeType = "application/x-trevalo-scene";
    // The export's options as the user last chose them in the "Export" dialog, for the current level;
    // the plain view at first.
    ExportOptions RememberedExportOptions() const;
    static void RememberExportOptions(const ExportOptions& options);

    // The deepest nesting of handlers seen so far: 1 means no handler ever ran inside another.
    int MaxHandlerDepth() const { return maxHandlerDepth_; }

    // Where the window sits before the user moves it: centred on the screen.
    void CentreOnScreen();

    // --- zoom by whole factors (mainform_zoom.cpp) -------------------------------------------------
    // Every pixel of the window as a zoom × zoom square on top of the desktop's own factor: 1 is the
    // desktop's size. Kept within 1..MaxZoom(), remembered as the steps above 1, and on X the window
    // stays on screen.
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);
    // The largest zoom whose smallest window the screen's free area holds; 1 at least.
    int MaxZoom() const;
    // The zoom the last run left, within what the screen shows.
    int RememberedZoom() const;
    // The pencil over the view and the dropper over the swatches, at the zoom and the screen's factor.
    void SetCursors();

    // --- the window's size and the view's own zoom (mainform_zoom.cpp) ---------------------------
    // The window in art pixels: LayoutWidth × LayoutHeight at the smallest, in whole art pixels at the
    // zoom; a window system's size between two art pixels counts as the smaller.
    static constexpr int LayoutWidth = 321, LayoutHeight = 233;
    QSize ArtSize() const;
    QSize ArtSizeOf(QSize size) const;  // of a window of that size
    // The window's size (in widget pixels) nearest below `asked` that is whole art pixels, no smaller
    // than the smallest window and no larger than the screen's free area.
    QSize FittedSize(QSize asked) const;
    // Device pixels per art pixel: the desktop's whole factor, the window's (that times the zoom) and
    // the view's, which is the window's until the user zooms the view, from 1 to MaxViewZoom times the
    // desktop's.
    int DeviceRatio() const;
    int WindowFactor() const;
    int ViewFactor() const;
    int MaxViewFactor() const;
    static constexpr int MaxViewZoom = 8;
    // The view at `factor`, the world's pixel under device pixel `at` of the view's room (the middle by
    // default) kept there, as far as the world's edge lets it.
    void ZoomView(int factor, std::optional<QPoint> at = std::nullopt);
    void ZoomViewIn();
    void ZoomViewOut();
    void FitWholeFloor();       // the largest factor that shows the whole world, in the middle
    void ViewAtWindowFactor();  // the view back at the window's factor
    void DefaultWindow();       // the first start's window: the smallest, at the window's factor, first view
    void SwitchFullScreen();

    // --- keeping the user's work (mainform_recovery.cpp) ------------------------------------------
    // A copy of an unsaved scene is on disk no later than this after a change, changes or not.
    static constexpr std::chrono::milliseconds RecoveryDeadline = RecoveryKeeper::Deadline;
    // A save is written on a thread of its own. The commands start it and go on; the questions before
    // closing or replacing the scene wait for its result.
    enum class SaveWait { Started, ForResult };
    // The save command: the dialog, shown again after a No to replacing a file, then the write. True
    // once the scene is written (or, with Started, the write started); false when the user cancelled or
    // the write failed (and was reported).
    bool SaveScene(SaveWait wait = SaveWait::ForResult);
    // A save to the scene's own file, without a dialog; the dialog where the scene has no file, where it
    // was restored from a recovery copy and not yet saved, or after telling the user why its file cannot
    // be written. True once the scene is written (or the write started).
    bool SaveToSceneFile(SaveWait wait = SaveWait::ForResult);
    // Writes the scene to `path`, which becomes its file once the write is done; a write that fails is
    // told, and, with `fallBackToDialog`, followed by the save dialog. A file that changed on disk since
    // it was read or written here is written over only if the user says so.
    bool WriteScene(const QString& path, SaveWait wait = SaveWait::ForResult, bool fallBackToDialog = false);
    // Waits for a save under way and tells its outcome, as its end would have (with `mayFallBack`, a
    // failure gets the save dialog). False when it failed.
    bool FinishSave(bool mayFallBack = true);
    bool SaveRunning() const;
    // Before the scene is replaced or cleared: an unsaved scene is offered to be saved first, with
    // `question`. True to go on: the scene is saved, the user discarded it, or it was not unsaved.
    bool MayReplaceScene(const QString& question);
    static constexpr const char* OpenQuestion = QT_TR_NOOP("Save changes to the scene before opening another?");
    // The desktop session is ending: the copy is written now, and the window then closes unasked.
    void SessionEnding();
    // The program is told to end at once (a signal): the copy is written now if the scene is unsaved,
    // removed if not. The caller ends the process.
    void KeepForRecoveryNow();
    // Where this window's copy is written (empty before its first write), and waiting for its writer.
    QString RecoveryCopyPath() const;
    void FlushRecovery();
    // Picture exports and clipboard copies under way or waiting.
    ExportRunner& Exports() { return *exports_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ViewChanged(std::span<const Rect> areas) override;
    void PaletteChanged() override;
    void ColorsChanged() override;
    void PlaySound(const std::string& name) override;
    void BuildControls();
    void ConnectControls();
    void BuildMenu();
    void BuildChoices();
    void SetTabOrder();
    void CheckChoices();  // the kind and colour chosen, checked
    void RewriteCoordinates();
    bool CopySelection();  // false when no block is selected
    // Marks a handler as running for as long as it lives.
    class Running {
    public:
        explicit Running(Tmainform& form);
        ~Running();  // the outermost one notes any change of the scene for its recovery copy
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Tmainform& form_;
    };
    // Runs an input handler under the guard.
    template <class Handler>
    void Handle(Handler&& handler)
    {
        Running running(*this);
        handler();
    }
    int handlerDepth_ = 0;
    int maxHandlerDepth_ = 0;
    bool closeAfterExports_ = false;                 // a close asked to wait for the exports under way
    QPointer<QWidget> keysSheet_;                    // while it is open
    static constexpr QSize KeysSheetSize{520, 560};  // where the screen has room for it
    QPointer<ColorsDialog> colorsDialog_;            // once opened
    const ColorQuestions* colorQuestions_ = nullptr;
    std::optional<HoveredCell> described_;  // what the view's description says
    // Repaints what the closed dialog uncovered, without running any input handler in between.
    void SettleAfterDialog();
    // The file a save dialog writes to: the dialog is shown again, as it was left, after a No to
    // replacing a file. Nothing when the user cancelled it; `filterSuffix` is the chosen filter's.
    std::optional<QString> SaveTarget(const std::function<std::optional<SaveChoice>()>& dialog,
                                      QString* filterSuffix = nullptr);
    // The picture format an export to `path` writes, chosen with the filter of that suffix.
    static const PictureFormat& ExportFormat(const QString& path, const QString& filterSuffix);
    // The export drawn, ready to encode, or nothing after telling the user why there is none.
    std::optional<Studio::ExportJob> PrepareExport(const PictureFormat& format, const ExportOptions& options,
                                                   const QString& path);

    // The outside services: those given, or the real ones, owned here.
    struct OwnServices {
        explicit OwnServices(const Services& given);
        std::unique_ptr<SoundOutput> ownSound;
        std::unique_ptr<FileDialogs> ownDialogs;
        std::unique_ptr<MessageBoxes> ownMessages;
        SoundOutput* Sound;
        FileDialogs* Dialogs;
        MessageBoxes* Messages;
    } services_;

    // How a control's place in the smallest window changes as the window grows: it keeps to the left or
    // the right corner, grows across, or grows both ways.
    enum class Anchor { Left, Right, Across, Both };
    struct Placed {
        QWidget* Control;
        QRect Geometry;  // in the smallest window, in art pixels
        Anchor How;
    };
    static QRect PlaceAtSize(const Placed& placed, QSize art);
    QToolButton* MakeButton(int number, const QRect& geometry, const QString& tooltip, Anchor anchor = Anchor::Left);
    // Puts a control at its place in the layout, enlarged by the zoom; the layout keeps the place.
    void Place(QWidget* control, const QRect& geometry, Anchor anchor = Anchor::Left);
    std::vector<Placed> layout_;
    int zoom_ = 1;
    // Every control placed for the window's size and zoom, the frame drawn at the size, and the view
    // fitted to its room.
    void LayOut();
    void UseSizeHints();  // the smallest size and the steps of a resize, for the window system
    // The view's size and factor from its room; the camera keeps its corner, or with `keep`, the world's
    // pixel at that device pixel of the room.
    void FitView(std::optional<QPoint> keep = std::nullopt);
    int viewZoom_ = 0;  // the view's own factor, in device pixels; 0 for the window's
    // Whether the window fills the screen (F11), by the window manager or, where there is none, by
    // itself; and where it was before.
    bool fullScreen_ = false, filledByHand_ = false;
    QRect beforeFullScreen_;
    static constexpr int FullScreenWait = 300;  // ms for a window manager to fill the screen
    // The frame's grips, which resize the window by hand: top, bottom, left, right, then the corners
    // top-left, top-right, bottom-left, bottom-right; in art pixels, how thick and how long a corner is.
    std::vector<std::pair<QWidget*, Qt::Edges>> grips_;
    static constexpr int GripThickness = 3, GripCorner = 12;
    SurfaceView* MakeView(const Surface& surface, const QString& name, const QRect& geometry,
                          Anchor anchor = Anchor::Left);
    // The view's top-left corner in the window, in art pixels; its size is the view's own.
    static constexpr int ViewLeft = 68, ViewTop = 56;
    // A middle-button drag under way: where it was pressed, where the camera was, and how far the
    // pointer has gone from there (art pixels, the larger of across and down). No further than
    // ClickSlack, it is a click.
    struct PanDrag {
        QPoint From, Camera;
        int Farthest = 0;
    };
    std::optional<PanDrag> panDrag_;
    static constexpr int ClickSlack = 2;
    static constexpr int PanPerNotch = 16;  // art pixels for a wheel's notch
    // The farthest a drag past the view's edge, or a paste's ghost beside it, moves the view at one
    // move, in art pixels.
    static constexpr int EdgeStep = 8;
    QPoint wheelRest_;       // eighths of a degree not yet a whole notch
    int zoomWheelRest_ = 0;  // the same for the view's zoom

    // The save's end, told once no handler runs; a handler that runs meanwhile puts it off this long.
    static constexpr int SaveOutcomeRetry = 20;  // ms
    void SaveHasEnded();
    bool SaveEnded(SaveRunner::Outcome& outcome, SaveWait wait, bool mayFallBack);
    SaveRunner* saves_ = nullptr;

    // Recovery: the keeper decides when the copy is written; a timer looks while it asks.
    void NoteSceneChange();
    void RecoveryTick();
    void ShowRecoveryTrouble();
    // The copies this window could not remove, noted in the settings as ended.
    void NoteLeftBehind();
    // The scene is saved or closed away for good: its copy goes, or is noted as ended; the user is told
    // if even that could not be done.
    void EndRecovery();
    bool copyMayComeBack_ = false;  // a copy left behind could not be noted as ended
    // At start: the newest orphan, offered; true when it was restored.
    bool OfferRecovery();
    void DiscardOrphans(const std::vector<std::string>& ended);   // every other orphan, for good
    void TellSetAside(const std::vector<std::string>& setAside);  // copies that could not be read
    void Restore(OrphanCopy& orphan);
    QString SceneDescription() const;
    RecoveryKeeper keeper_;
    QTimer* recoveryTimer_ = nullptr;

    std::unique_ptr<Tsubform> subform_;
    QString startupFile_;
    bool shown_ = false;
    WindowMover* mover_ = nullptr;  // moves by hand, and the pointer's true place
    ExportRunner* exports_ = nullptr;
};

}  // namespace trevalo
