#pragma once
// The editing session: the scene, what the user is doing, every picture, and the verbs that change
// them. The window forwards its events here; trevalo-render, the tests and the benchmarks drive the
// same object.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/picture_format.h"
#include "files/scene_file.h"
#include "render/export.h"
#include "render/pictures.h"
#include "render/selection.h"
#include "scene/edit.h"
#include "scene/edit_state.h"
#include "scene/grid.h"
#include "scene/mirror.h"
#include "scene/piece.h"
#include "scene/projection.h"
#include "studio/history.h"
#include "studio/modes.h"
#include "studio/saved_scene.h"
#include "studio/scene_view.h"

namespace trevalo {

// The hovered cell as the coordinate text counts it, and what stands on it at the current level.
struct HoveredCell {
    enum class Shape { Empty, Cube, Slab, RampRisingLeft, RampRisingRight, FaceBlock };
    int X = 0, Y = 0, Level = 0;
    Shape What = Shape::Empty;
    std::optional<int> Color;  // for a cube, a slab or a ramp
    bool operator==(const HoveredCell&) const = default;
};

// What a front end hears from the session. Every call comes synchronously, inside the verb.
class StudioObserver {
public:
    virtual ~StudioObserver() = default;
    // The view Image1 changed inside these rectangles (view pixels) and must be shown again at once.
    virtual void ViewChanged(std::span<const Rect> /*areas*/) {}
    // The palette pre changed and must be shown again at once.
    virtual void PaletteChanged() {}
    // The scene's colours changed (an edit of them, its undo, a load): the swatches show them anew.
    virtual void ColorsChanged() {}
    // A built-in sound to start without waiting: "X1" after a placing press, "X2" after a removal.
    virtual void PlaySound(const std::string& /*name*/) {}
};

// A press on the view as the session tells presses apart.
enum class ViewButton { Left, Other };
struct PressModifiers {
    bool Shift = false;
    bool Ctrl = false;
};

class Studio {
public:
    explicit Studio(StudioObserver* observer = nullptr);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    void SetObserver(StudioObserver* observer) { observer_ = observer; }

    // --- start-up ---------------------------------------------------------------------------------
    // Everything drawn before the window first shows, in its fixed order: the editing state and the
    // colour presets, the eighteen tinted sprites, the palette with the cube chosen, the frame into
    // Image3; then `between`, where the window places its own pieces; then the floor, with no hovered
    // cell, in the scheme the user first sees.
    void StartUp(const std::function<void()>& between = {});

    // --- reading ----------------------------------------------------------------------------------
    const CellGrid& Cells() const { return *cells_; }
    const EditState& State() const { return state_; }
    const Surface& Image1() const { return pictures_.Image1; }  // the view
    const Surface& ura() const { return pictures_.ura; }
    const Surface& bg() const { return pictures_.bg; }
    const Surface& pre() const { return pictures_.pre; }        // the kind palette
    const Surface& Image3() const { return pictures_.Image3; }  // the window background with its frame
    // The window's other pictures by name; nullptr for a name that is not ours.
    const Surface* FindSurface(const std::string& name) const { return pictures_.Find(name); }
    int TileWidth() const { return pictures_.Image2.Width(); }

    // --- verbs ------------------------------------------------------------------------------------
    // The pointer over view pixel (x, y): the cell under it, or none, becomes the hovered one, and the
    // view follows.
    FloorCell HoverAt(int viewX, int viewY);
    // The floor cell (x, y) becomes the hovered one (NoCell for none), and the view follows.
    void HoverCell(int x, int y);
    // A left press: the block of the chosen kind and colour at the hovered cell and level if its whole
    // footprint is free. Sounds whether or not anything was placed.
    void Place();
    // Any other press: the whole block at the hovered cell and level, if there is one.
    void Remove();
    // The whole scene one cell or level along an axis: every cell takes the content of (x + dx, y + dy,
    // z + dz). False, and nothing happens, for an empty scene or a move past the bounds.
    bool Shift(int dx, int dy, int dz);
    void Rotate();  // half a turn about the centre of the occupied area
    void Clear();   // NEW
    // Empties the grid, then reads a scene file's text into it while the view shows it growing. With an
    // observer, the view is refreshed after stored lines at most once per LoadFrameInterval, and once
    // more at the end; with none, only at the end, and the interval does not matter.
    SceneReadResult Load(std::string_view text);
    std::chrono::milliseconds LoadFrameInterval{16};
    // Lines are stored far faster than a frame: the clock is read only every so many of them.
    static constexpr int LinesPerClockReading = 64;
    // A load as the user asks for it, in one undo step: for a bad file, the view shows what was stored
    // before the bad line while `showInvalid` tells the user ("Invalid file"), then the scene is
    // emptied.
    SceneReadResult LoadText(std::string_view text, const std::function<void()>& showInvalid = {});
    // The scene as a scene file's text, as a save writes it.
    std::string SceneText() const { return WriteSceneText(*cells_); }
    // The view as a picture file of that format, each pixel enlarged to a scale × scale square. Without
    // the overlay, as the picture export writes it, the view then shows the same until the next move
    // (the hovered cell is kept); with it, the view for the hovered cell. Empty when there was no memory.
    std::vector<std::uint8_t> Picture(const PictureFormat& format, int scale = 1, bool withOverlay = false);
    // The scene as a picture file with export options: the view or the whole scene, on the floor or
    // transparent (in a format with an alpha channel; opaque in another), cropped, enlarged. The view
    // Image1 is not touched. Says why when there is no picture.
    struct Exported {
        std::vector<std::uint8_t> Bytes;
        enum class Failure { None, NothingToCrop, TooLarge, NoMemory } Why = Failure::None;
        Rect Size;  // the picture's size, also when it was too large
    };
    Exported Export(const PictureFormat& format, ExportOptions options) const;
    // The same export drawn and ready to encode. It holds its own copy of the picture at 1x, so it may
    // be encoded on another thread while the scene changes, and the enlarged picture is never held
    // whole.
    struct ExportJob {
        Exported::Failure Why = Exported::Failure::None;  // None, NothingToCrop or TooLarge
        Rect Size;                                        // the picture's size, also when it is too large
        const PictureFormat* Format = nullptr;
        ExportPicture Picture;
        // The file into the sink; false when the sink stopped it or there was no memory.
        bool Write(const EncodeSink& sink) const;
    };
    ExportJob PrepareExport(const PictureFormat& format, ExportOptions options) const;
    // A file manager's thumbnail, at most size × size: the whole scene cropped to its blocks with
    // ThumbnailMargin around them (transparent around them where the format keeps transparency), or the
    // view when no block is drawn; enlarged by the largest whole factor that fits, or, when even 1x is
    // larger, shrunk by the smallest whole factor that fits (ShrunkPicture). Every level is drawn.
    static constexpr int ThumbnailMargin = 2;
    ExportJob PrepareThumbnail(const PictureFormat& format, int size) const;
    // The size the export will have; nothing when cropping finds no block.
    std::optional<Rect> ExportSize(const ExportOptions& options) const;
    // The largest picture a write makes: no side above MaxPictureSide, at most MaxPictureBytes of pixels.
    static constexpr long long MaxPictureSide = 16384;
    static constexpr long long MaxPictureBytes = 256LL << 20;
    static bool FitsPictureLimit(long long width, long long height)
    {
        return width <= MaxPictureSide && height <= MaxPictureSide && width * height * 4 <= MaxPictureBytes;
    }

    void ChooseKind(int kind);  // a palette band: the kind and the palette's preview of it
    void ChooseFaceBlock();     // the menu's Face Block: the palette keeps showing the kind chosen before
    void ChooseColor(std::optional<int> color);  // a swatch, or none; the palette is redrawn either way
    // --- the scene's colours (studio/colors.cpp) ----------------------------------------------------
    // The colours the cells' colour numbers name: the six presets in a new scene. Each change of them is
    // one undo step, and the scene is unsaved when they differ from its file's. The current colour
    // follows its colour where it moves, and stays a colour of the scene.
    const Palette& Colors() const { return cells_->Colors(); }
    // Colours added after the others, the first of them the current one; false, and nothing changes,
    // when they do not fit within MaxPaletteColors.
    bool AddColors(std::span<const FaceColor> faces);
    // A colour changed: every block of it shows the new one.
    bool ChangeColor(int index, FaceColor face);
    // A colour moved to stand at `to`; its blocks keep it.
    bool MoveColor(int from, int to);
    // A colour removed, its blocks taking `replacement` (a number of the colours as they stand before).
    // False when it is the only colour, or the replacement is the colour itself or none of them.
    bool RemoveColor(int index, int replacement);
    // Whether any block of the working range is in this colour.
    bool ColorInUse(int index) const;
    // The colours as a whole made these, in one step: the blocks of old colour i take colour
    // renumber[i] (all keep theirs when renumber is empty). False when nothing changed.
    bool SetColors(const Palette& colors, std::span<const int> renumber = {});

    // A press on the kind palette at row y (panel pixels): the kind of the band there, if any.
    void PressPalette(int y);
    // A press on the colour swatches at (x, y): that colour, or none; the palette is redrawn either way.
    // With Ctrl, a colour recolours the selected blocks too.
    void PressSwatch(int x, int y, PressModifiers modifiers = {});
    // The level, and the ghost at the next refresh. StepLevel goes one up (+1) or down (−1); both keep
    // the level within LowestLevel..HighestLevel.
    void StepLevel(int step);
    void SetLevel(int level);
    // How the view draws the levels above the current one, then the view: shown as they are (at first),
    // faint, or hidden. It lives for the run, outside the history and the file; exports leave it aside.
    void SetUpperLevels(UpperLevels upper);
    // The hovered cell and what stands on it at the current level, for those who cannot see the view
    // (the window words it: "x:27 y:17 level 1: red cube"); nothing when no cell is hovered.
    std::optional<HoveredCell> Hovered() const;
    void StepUpperLevels();  // shown → faint → hidden → shown
    UpperLevels Upper() const { return view_.Upper(); }
    void NextFloorScheme();  // the floor in the next background scheme, then the view
    // The floor in scheme 0..7, then the view; Tag as the floor button leaves it once it has shown that
    // scheme, so that the next press shows the scheme after it. False, and nothing happens, for another
    // number.
    bool ShowFloorScheme(int scheme);

    // The last change to the scene taken back, or the last one taken back made again; then the view.
    // False, and nothing happens, when there is none. Placing, removing, shifting, turning, NEW and
    // loading are changes; the hovered cell, level, kind, colour and floor are not.
    bool Undo();
    bool Redo();
    const History& UndoHistory() const { return history_; }
    void SetHistoryCapBytes(std::size_t capBytes) { history_.SetCapBytes(capBytes); }

    // Everything the session changes in the scene while one of these lives is one undo step, such as a
    // load that turns out invalid and the clearing after it.
    class Step {
    public:
        explicit Step(Studio& studio);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Studio& studio_;
    };

    // --- what the user does on the view, as the user means it ---------------------------------------
    // A press on the view: during a paste the left button places it and any other ends it; else the
    // left button places a block, or with Shift starts a selecting drag, and any other removes one.
    // With Ctrl, the left button starts a fill's drag and any other a clear's. Any press during a
    // fill's or a clear's drag cancels it, and does nothing else.
    void PressView(ViewButton button, PressModifiers modifiers = {});
    // The left button's release ends a selecting drag; the release of the button that started a fill's
    // or a clear's drag fills or clears its rectangle.
    void ReleaseView(ViewButton button);
    // The buttons a move over the view finds held, or a press finds held before its own. A drag whose
    // button is no longer among them lost its release (a dialog or another window took it): it ends,
    // with nothing filled or cleared, and a selecting drag keeps what it selected.
    void NoteHeld(bool left, bool other);
    void Escape();  // cancels a fill's or a clear's drag, or ends a paste, or else clears the selection
    // The undo and redo keys: during a paste or a fill's or a clear's drag they only end it.
    void AskUndo();
    void AskRedo();

    // --- the mirror (studio/edits.cpp) -------------------------------------------------------------
    // While it is on, a placement, a removal, a fill and a clear also act on the images across its
    // axes, in one step with one sound; each image is placed where a click there would place it. The
    // view shows its axes and the ghost's images. It lives for the run: no part of the history or file.
    // M and Shift+M over a cell: the axis across x (or y) steps as SwitchedAxis says; with no hovered
    // cell, nothing happens.
    void SwitchMirror(bool acrossY);
    const Mirror& Mirroring() const { return mirror_; }
    void SetMirror(const Mirror& mirror);

    // --- many blocks at once (studio/edits.cpp) ----------------------------------------------------
    // Blocks of the current kind and colour over the rectangle box (its z range is not read) at the
    // current level: a cube on every cell; a slab or ramp with anchors from (MinX, MaxY) every second x
    // and every second y downwards, where the whole footprint lies in the rectangle; a Face Block every
    // second x on every y. Each is placed where a click at its anchor would place it, the others are
    // skipped. A rectangle that holds no footprint of the kind places what a click on `pressed` places.
    // With the mirror on, only the part of the rectangle on the side of its axes where `pressed` lies
    // is filled so (StartSide), leaving out blocks across an axis (the click's too), and every block
    // placed brings its images. One undo step, and "X1" once, whatever was placed.
    void FillBox(const SceneBox& box, FloorCell pressed);
    // Removes, whole, every block with a cell in the rectangle at the current level: one undo step and
    // "X2"; false, and nothing happens, when none has.
    bool ClearBox(const SceneBox& box);
    // A fill's or a clear's drag under way.
    using BoxDrag = EditModes::BoxDrag;
    BoxDrag BoxDragging() const { return modes_.Dragging(); }
    void CancelBoxDrag();  // without a change
    // Every selected block in `color`, as one undo step without a sound; the colour becomes the current
    // one, as a swatch makes it. False, and only the colour is chosen, when no block is selected.
    bool RecolorSelection(int color);

    // --- selecting, copying and pasting parts of the scene (studio/pieces.cpp) --------------------
    // None of these is a change of the scene, except removing the selected blocks and placing a paste.
    //
    // A drag selects a box of cells: it reaches from the cell hovered at the start (or, with none, the
    // first cell hovered after it) to the last one hovered, in x and y, and in z from the level at the
    // start up to the highest. A drag that hovers no cell selects nothing.
    void StartSelecting();
    void StopSelecting() { modes_.StopSelecting(); }
    bool Selecting() const { return modes_.Selecting(); }
    void SelectAll();       // every block shown: the smallest box that holds them all
    void ClearSelection();  // and the view follows; a drag under way selects nothing more
    // The box whose blocks are selected: those whose group triple lies in it. NEW, a load, a moved or
    // turned scene, and the undo or redo of one of those, leave nothing selected. Copying, removing and
    // recolouring act on the selected blocks the view shows: with the levels above hidden, on none of
    // theirs; faint ones count.
    const std::optional<SceneBox>& Selection() const { return modes_.Selection(); }
    // The selected blocks as the text a save of a scene holding only them writes, at their own places;
    // nothing when no block is selected.
    std::optional<std::string> SelectionText() const;
    // Removes the selected blocks in one undo step, with the removal's sound; false, and nothing
    // happens, when no block is selected.
    bool DeleteSelection();

    // A paste: the cells of a scene text follow the hovered cell as a ghost, their corner with the
    // lowest x, y and z on it at the current level, until they are placed or the paste ends.
    using PasteStart = EditModes::PasteStart;
    PasteStart StartPaste(std::string_view text);
    bool Pasting() const { return modes_.Pasting(); }
    void TurnPaste();  // half a turn of the pasted blocks, as the scene turns
    // A left click during a paste: every pasted block at the hovered cell and level in one undo step,
    // which ends the paste, or none, when one would leave the working range, land on a taken cell or
    // join a block there; "X1" either way. True when they were placed.
    bool PlacePaste();
    void EndPaste();  // without a change; NEW and a load end it too

    // --- what is saved ----------------------------------------------------------------------------
    // Whether the blocks of the working range differ from those the file last held: the last save or
    // load, or the empty floor before the first. Placing a block and removing it again leaves the
    // scene saved.
    bool Unsaved() const { return saved_.Unsaved(*cells_); }
    // The scene as it stands is what its file holds, as after a save or a load; with a name, that file
    // (in the system's encoding) is the scene's file from now on, saved to or opened from.
    // `stamp` is the file as it was read or written, when known.
    void MarkSaved() { saved_.Mark(*cells_, *cells_, saved_.File(), saved_.Written()); }
    void MarkSaved(std::string file, std::optional<FileStamp> stamp = std::nullopt)
    {
        saved_.Mark(*cells_, *cells_, std::move(file), true, stamp);
    }
    void MarkOpened(std::string file, std::optional<FileStamp> stamp = std::nullopt)
    {
        saved_.Mark(*cells_, *cells_, std::move(file), false, stamp);
    }
    // A file that was opened but whose colours could not be read: the scene is unsaved until it is saved.
    void MarkOpenedNotAsIs(std::string file, std::optional<FileStamp> stamp = std::nullopt)
    {
        MarkOpened(std::move(file), stamp);
        saved_.NotTheFile();
    }
    // The file holds these blocks, and the scene is unsaved against them.
    void MarkSaved(const CellGrid& saved) { saved_.Mark(*cells_, saved, saved_.File(), saved_.Written()); }
    // These blocks were saved to `file`, which is the scene's file from now on; the scene may have
    // changed since, and is unsaved against them.
    void MarkSaved(const CellGrid& saved, std::string file, std::optional<FileStamp> stamp)
    {
        saved_.Mark(*cells_, saved, std::move(file), true, stamp);
    }
    // Whether the scene's file on disk is no longer the one last read or written here, as when another
    // window saved over it or it was removed: looked at now. From then on, until the next save or load,
    // the scene is unsaved against what the file holds now.
    bool SceneFileChangedOnDisk() { return saved_.ChangedOnDisk(); }
    // A scene restored from a recovery copy: its first save asks where, rather than write unasked to the
    // file the copy named.
    bool SceneFileNeedsChoosing() const { return saved_.AsksBeforeWriting(); }
    // The file the scene was last saved to or loaded from; empty for none. Whether it was saved to it,
    // in this run or before a restored recovery copy was made, rather than only opened from it.
    const std::string& SceneFile() const { return saved_.File(); }
    bool SceneFileWritten() const { return saved_.Written(); }
    // A recovery copy's text, loaded in one undo step, for a scene last saved as `file`: the scene is
    // unsaved against what that file holds now, or against the empty floor when it holds no scene.
    void RestoreCopy(std::string_view text, std::string file);
    // Whether a change is under way: a Step lives, such as a load whose bad line is being reported.
    bool Changing() const { return stepDepth_ > 0; }
    // Grows with every change of the scene; equal values mean the same scene.
    std::uint64_t SceneGeneration() const { return cells_->Generation(); }

    // While false, the view is not drawn: the verbs change the scene and the state only, and the first
    // refresh once it is true again draws the whole view. For callers that want the scene and not its
    // pictures, such as the fuzzing of the session.
    void SetViewShown(bool shown) { view_.SetShown(shown); }
    // The view: its size, the world's rectangle it shows, and what it last drew.
    const SceneView& View() const { return view_; }
    // The view shows the world's rectangle moved by (dx, dy) pixels (or with its corner at (x, y)), kept
    // inside the world; then the marks and the view follow. Never a change of the scene: no undo step,
    // nothing unsaved. False when the view did not move.
    bool Pan(int dx, int dy) { return MoveCamera(view_.Camera().X + dx, view_.Camera().Y + dy); }
    // The view made width × height pixels, its camera's corner where it was or at (x, y), kept inside
    // the world; then drawn whole, and the observer hears of all of it.
    void ResizeView(int width, int height);
    void ResizeView(int width, int height, int x, int y);
    // Part of the frame of a window of width × height pixels: its pixels from (x, y) on, as many as
    // `into` holds. A larger window's background is drawn so, a part at a time, and never kept whole.
    void DrawFrameOf(Surface& into, int width, int height, int x, int y) const;
    bool MoveCamera(int x, int y);
    // The view moved, as little as it takes, so that floor cell (x, y)'s tile at the current level lies
    // in it, as the keyboard's cursor brings the view along; false when it already did.
    bool BringCellIntoView(int x, int y);

    void Refresh();                 // the view for the hovered cell, with highlight and ghost
    void ShowViewWithoutOverlay();  // the view as a picture export writes it; the hovered cell is kept

private:
    friend struct StudioTestAccess;

    void SetStartupState();  // Tag 0, PlaceKind 1, CurrentZ 1, CurrentColor 0, the presets
    // After the colours changed: the current colour kept among them, the palette and swatches anew.
    void ColorsChanged();
    std::uint64_t shownColors_ = Palette().Serial();  // the colours the palette and swatches show
    // Whether a block may carry a colour number the colours lack, as a file or a paste may give it:
    // once true, for the rest of the run, since the history may bring such a block back.
    bool outsideColors_ = false;
    void DrawSwatches();
    Surface builtInSwatches_;  // the swatches' own picture, of the presets
    void BuildTintedSprites();
    void DrawPalette(int selectedKind);
    void DrawFloor(int hue, int satDelta, int valDelta);
    bool DrawFloorScheme(int scheme);
    // The one path to the screen: floor, blocks, highlight and ghost of (hx, hy), then Image1, through
    // the view cache; the observer hears what changed.
    void RefreshView(int hx, int hy, bool marks = true);
    void ViewChanged(std::span<const Rect> areas) const;
    // An export of the view exports the world's rectangle the view shows now.
    ExportOptions ShownRegion(ExportOptions options) const;
    void ViewChanged(const Rect& area) const { ViewChanged(std::span<const Rect>(&area, 1)); }
    bool UndoOrRedo(bool (History::*apply)(CellGrid&, CellGrid&, std::vector<ChangedCell>*));
    // Whether every cell's group triple lies beside it, so that a removal need search only around the
    // triple. Known after every verb; looked up afresh when the grid was written some other way.
    bool GroupsNear();
    void NoteGroups(bool near);
    // Whether every cell the last edit wrote (changed_) names a triple beside it.
    bool ChangedGroupsNear() const;
    // The selection's outline made anew for the box and the level.
    void UpdateOutline();
    void DropSelection();  // without a refresh, for the verbs that refresh anyway
    // The selection acts on what the view shows: with the levels above hidden, only up to the current
    // level; faint ones are shown too.
    int HighestShown() const;
    std::vector<std::uint32_t> SelectedCells() const;  // the cells of the selected blocks it acts on
    void StartBoxDrag(BoxDrag what);
    void FinishBoxDrag();
    // A change of the scene by cells: an undo step (unless made by the history itself) that notes the
    // cells its edit writes into Changed(), tells the view cache of them, and refreshes the view when it
    // closes.
    class Edit {
    public:
        // Without its own step for the history's undo and redo, which write no new step.
        explicit Edit(Studio& studio, bool ownStep = true);
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;
        // Whether every cell's triple lay beside it before the edit.
        bool GroupsNear() const { return near_; }
        std::vector<ChangedCell>* Changed() { return &studio_.changed_; }
        void Cancel() { cancelled_ = true; }  // nothing was edited: no refresh either
        // Changed() names every cell whose drawing changed, even when it names none.
        void Complete() { complete_ = true; }

    private:
        std::optional<Step> step_;
        Studio& studio_;
        std::uint64_t generation_;
        bool near_;
        bool cancelled_ = false;
        bool complete_ = false;
    };
    // A block and its images where a click at each would place them, in order; what was written goes to
    // `changed`.
    void PlaceMirrored(const Placement& block, int color, std::vector<ChangedCell>* changed);
    Mirror mirror_;
    bool wholeStep_ = false;  // the step under way changes the whole scene: NEW or a load
    bool groupsNear_ = true;
    std::uint64_t groupsNearGeneration_ = ~0ull;

    Pictures pictures_;
    History history_;
    int stepDepth_ = 0;                                       // Steps alive; the outermost one makes the undo step
    std::unique_ptr<CellGrid> cells_ = CellGrid::Create();    // the scene
    std::unique_ptr<CellGrid> scratch_ = CellGrid::Create();  // scratch of the whole-scene moves
    SavedScene saved_;
    EditState state_;
    StudioObserver* observer_ = nullptr;

    mutable ExportScratch exportScratch_;  // kept between exports
    SceneView view_{pictures_};
    std::vector<ChangedCell> changed_;  // scratch for the cells an edit wrote

    EditModes modes_;  // the selecting drag, the selection and the paste
};

}  // namespace trevalo
