#pragma once
// What the drawing routines work on, built directly and without an editing session: the pictures, a
// grid, an editing state and the view cache. Render tests drive the routines on it one at a time and
// check each against the program's own numbers.
#include <memory>

#include "color/tint.h"
#include "render/compositor.h"
#include "render/floor.h"
#include "render/frame.h"
#include "render/palette.h"
#include "render/pictures.h"
#include "scene/block_kind.h"
#include "scene/edit_state.h"
#include "scene/grid.h"
#include "studio/view_cache.h"

namespace trevalo::testing {

struct Drawing {
    // The editing state the window starts with: no floor drawn, cube, level 1, the first colour.
    static EditState StartState()
    {
        EditState s;
        s.PlaceKind = BlockKind::Cube;
        s.CurrentZ = LowestLevel;
        s.ColorPresets = DefaultColorPresets;
        return s;
    }

    // The tinted sprites are made; with `startUp`, also the palette, the frame and the floor in the scheme
    // the user first sees, as the window's start-up draws them, with no hovered cell.
    explicit Drawing(bool startUp = true)
    {
        BuildTintedSprites(pictures, state.ColorPresets);
        if (!startUp) return;
        DrawPalette(pictures, state, Palette(), BlockKind::Cube);
        DrawFrame(pictures, pictures.Image3);
        ShowFloor(1);
        state.HoverX = state.HoverY = NoCell;
    }

    // The floor in a scheme, as the floor button draws it; the next refresh redraws the whole view.
    void ShowFloor(int scheme)
    {
        const FloorScheme& s = *FloorSchemeAt(scheme);
        DrawFloor(pictures, s.Hue, s.SatDelta, s.ValDelta);
        view.FloorChanged();
    }
    // Every block into the back buffer, on top of what it holds.
    void DrawBlocks()
    {
        DrawScene(*cells, pictures, pictures.ura);
        view.UraOverwritten();
    }
    // The view for hovered cell (hx, hy), NoCell for none, through the cache.
    void RefreshView(int hx, int hy) { view.RefreshView(*cells, state, hx, hy); }

    Pictures pictures;
    std::unique_ptr<CellGrid> cells = CellGrid::Create();
    EditState state = StartState();
    ViewCache view{pictures};
};

}  // namespace trevalo::testing
