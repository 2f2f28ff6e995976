/*
 * Readies the named surfaces and the editing state, and fixes the order in which the first picture
 * is drawn. The constructor binds the public references to entries of one map, which the name
 * lookups search as well. Tinting reads the presets from State, so they have to be filled first,
 * and it leaves its results in that same map.
 */
#include "render/studio.h"

#include <cassert>

#include "assets/catalogue.h"
#include "color/tint.h"

namespace trevalo {

namespace {

Surface& Named(std::map<std::string, Surface>& surfaces, const char* name)
{
    const auto it = surfaces.find(name);
    assert(it != surfaces.end());
    return it->second;
}

}  // namespace

// surfaces_ is initialised first because it is declared first. A std::map never moves its entries,
// so the references stay bound even if others are added.
Studio::Studio()
    : surfaces_(BuildPictureCatalogue()),
      Image1(Named(surfaces_, "Image1")), ura(Named(surfaces_, "ura")), bg(Named(surfaces_, "bg")),
      Image2(Named(surfaces_, "Image2")), Image3(Named(surfaces_, "Image3")), pre(Named(surfaces_, "pre")),
      preura(Named(surfaces_, "preura")), blocktemp(Named(surfaces_, "blocktemp"))
{
    ResolveSprites();
}

Surface* Studio::FindSurface(const std::string& name)
{
    const auto it = surfaces_.find(name);
    return it == surfaces_.end() ? nullptr : &it->second;
}

const Surface* Studio::FindSurface(const std::string& name) const
{
    const auto it = surfaces_.find(name);
    return it == surfaces_.end() ? nullptr : &it->second;
}

void Studio::Repaint(const std::function<void()>& repaint) const
{
    // Calling an empty std::function throws, and without a window the callback may be unset.
    if (repaint) repaint();
}

void Studio::SetStartupState()
{
    State.Tag = 0;
    State.PlaceKind = BlockKind::Cube;
    State.CurrentZ = 1;
    State.CurrentColor = 0;
}

void Studio::FillColorPresets() { State.ColorPresets = DefaultColorPresets; }

void Studio::BuildTintedSprites()
{
    static const char* const families[][2] = {{"block", "block_"}, {"block21", "block21_"}, {"block22", "block22_"}};
    const Surface& cube = *FindSurface("block");
    for (const auto& [source, prefix] : families) {
        for (int i = 0; i <= 5; ++i) {
            TintSprite(blocktemp, *FindSurface(source), State.ColorPresets[i]);
            // With source "block" and i = 3 the result goes to "block_3"; the next tint overwrites
            // blocktemp.
            BitBlt(*FindSurface(prefix + std::to_string(i)), 0, 0, cube.Width(), cube.Height(), blocktemp, 0, 0,
                   RasterOp::Copy);
        }
    }
    // Part of ComposedKey, so a scene composed from the former sprites no longer matches.
    ++spriteGeneration_;
}

void Studio::StartUpWithoutWindow()
{
    SetStartupState();
    FillColorPresets();
    BuildTintedSprites();
    DrawPalette(BlockKind::Cube);
    DrawFrame(Image3);
    DrawFloor(200, 0, 0);
    State.HoverX = NoCell;
    State.HoverY = NoCell;
    DrawFloor(120, 30, -50);
    DrawScene();
}

void Studio::ClearScene()
{
    Cells.ClearWorkingRange();
    RefreshView(State.HoverX, State.HoverY);
    // Drawn once more into the back buffer only; the screen already shows the refreshed view.
    DrawScene();
}

}  // namespace trevalo
