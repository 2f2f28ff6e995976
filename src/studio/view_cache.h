#pragma once
// The view's cache: the floor with every block as the last redraw left it, what it was drawn from, and
// where the overlay now in the back buffer lies. Each refresh redraws and copies only what changed: the
// last overlay's place, the new overlay, and the boxes of the cells an edit wrote; anything else redraws
// the whole view. The session edits the grid, then tells the cache what changed, then refreshes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/surface.h"
#include "render/compositor.h"
#include "render/overlay.h"
#include "render/pictures.h"
#include "render/selection.h"
#include "scene/edit.h"
#include "scene/edit_state.h"
#include "scene/grid.h"

namespace trevalo {

// What lies over the scene besides the hovered cell's highlight and ghost.
struct ViewMarks {
    const SelectionOutline* Outline = nullptr;  // drawn over everything when given
    const PasteGhost* Paste = nullptr;  // when given, drawn at the hovered cell instead of its highlight and ghost
    const MirrorLines* Axes = nullptr;  // drawn over everything when given, like the outline
    std::span<const Placement> Images;  // the mirror's images of the ghost, drawn like it
};

class ViewCache {
public:
    explicit ViewCache(Pictures& pictures) : pictures_(pictures) {}
    ViewCache(const ViewCache&) = delete;
    ViewCache& operator=(const ViewCache&) = delete;

    // bg or the tinted sprites were drawn anew: the next refresh redraws the whole view.
    void FloorChanged() { ++floorGeneration_; }
    void SpritesChanged() { ++spriteGeneration_; }
    // Something other than a refresh drew into ura: the next refresh copies the whole view back.
    void UraOverwritten() { uraIsComposedPlusOverlay_ = false; }
    // The view's surfaces were made anew at another size: the next refresh draws all of it.
    void Resized()
    {
        composedKey_ = {};
        uraIsComposedPlusOverlay_ = false;
        changedBoxes_ = {};
        shownOverlay_ = {};
        shownOutline_ = {};
        shownOutlineDots_.Clear();
        shownAxes_ = {};
    }
    // The selection's outline or the mirror's axes were made anew: the next refresh draws them again
    // where they were and are.
    void OutlineChanged() { outlineStale_ = true; }

    // After a placement, a removal or an undo step that wrote these cells: the cached floor-and-blocks
    // picture is redrawn in their boxes only, if it was up to date before them (the grid's generation
    // then was generationBefore) and drawn at this origin. An empty list means that nothing can be
    // kept, unless `complete` says that the list names every cell whose drawing changed, as after a
    // change of the scene's colours that no drawn block shows.
    void CellsChanged(const CellGrid& cells, const std::vector<ChangedCell>& changed, std::uint64_t generationBefore,
                      ScreenPoint origin, bool complete = false);

    // How the levels above the current one are drawn from the next refresh on. A change of it, or of
    // the level while it is not Shown, redraws only the boxes of the cells on the levels whose drawing
    // changed.
    void SetUpperLevels(UpperLevels upper) { upper_ = upper; }
    UpperLevels Upper() const { return upper_; }

    // Floor, blocks, highlight and ghost of (hx, hy) or the marks' paste there (nothing for NoCell),
    // then the marks' outline over all of them, into ura, then Image1. Returns the rectangles of Image1 that changed,
    // valid until the next call. Everything is drawn with the first view's pixel (0, 0) at `origin`, over
    // bg, which must already be the floor there; a picture drawn for another origin is moved along, and
    // only what came into the view is drawn.
    std::span<const Rect> RefreshView(const CellGrid& cells, const EditState& state, int hx, int hy,
                                      const ViewMarks& marks = {}, ScreenPoint origin = {});

    const Surface& Composed() const { return composed_; }

private:
    struct Key {
        std::uint64_t Grid = ~0ull;
        std::uint64_t Floor = 0;
        std::uint64_t Sprites = 0;
        LevelCut Cut;
        ScreenPoint Origin;
        bool operator==(const Key&) const = default;
    };
    Key KeyFor(std::uint64_t gridGeneration, const LevelCut& cut, ScreenPoint origin) const
    {
        return {gridGeneration, floorGeneration_, spriteGeneration_, cut, origin};
    }
    // The cached picture, drawn for another origin but otherwise current, moved along to this one.
    void OriginChanged(const CellGrid& cells, ScreenPoint origin);
    // The cut for the current level: every cut that draws all levels as they are is the same one.
    LevelCut CutAt(int level) const { return upper_ == UpperLevels::Shown ? LevelCut{} : LevelCut{upper_, level}; }
    // Redraws boxes of composed_ as its key says, and notes them for ura.
    void RedrawBoxes(const CellGrid& cells, std::array<Rect, 4>& boxes);
    void CutChanged(const CellGrid& cells, const LevelCut& cut);

    Pictures& pictures_;
    OverlayPainter overlay_;
    OverlayArea shownOverlay_;               // where the overlay now in ura lies
    Rect shownOutline_;                      // where the outline now in ura lies
    ViewDots shownOutlineDots_;              // its pixels
    Rect shownAxes_;                         // where the mirror's axes now in ura lie
    bool outlineStale_ = false;              // the outline in ura is not the one to show
    bool uraIsComposedPlusOverlay_ = false;  // false once anything else drew into ura
    // Redrawn in composed_ and not yet in ura: apart while they lie apart, such as a block and its mirror
    // images, so that the floor between them is not drawn again.
    std::array<Rect, 4> changedBoxes_{};
    Surface composed_;  // the floor with all blocks
    Key composedKey_;   // what composed_ was drawn from
    std::uint64_t floorGeneration_ = 1;
    std::uint64_t spriteGeneration_ = 1;
    UpperLevels upper_ = UpperLevels::Shown;
    std::array<Rect, 20> shown_{};  // what the last refresh changed in Image1
};

}  // namespace trevalo
