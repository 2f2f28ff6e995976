#pragma once
// Everything the main window owns, without the window: the scene grids, the editing state, every
// picture surface and the routines that draw them. The Qt shell shows the surfaces and forwards events;
// the command-line renderer drives the same object without a display.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "files/scene_file.h"
#include "render/surface.h"
#include "scene/grid.h"

namespace trevalo {

class Studio {
    // Declared first: the named references below are bound into it.
    std::map<std::string, Surface> surfaces_;

public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    // --- the scene -----------------------------------------------------------------------------
    std::unique_ptr<CellGrid> CellsStore = CellGrid::Create();
    std::unique_ptr<CellGrid> CellsCopyStore = CellGrid::Create();
    CellGrid& Cells = *CellsStore;          // the scene
    CellGrid& CellsCopy = *CellsCopyStore;  // scratch of the whole-scene moves
    EditState State;

    // --- pictures, by the names the program uses for them ----------------------------------------
    // nullptr for a name that is not a picture of ours.
    Surface* FindSurface(const std::string& name);
    const Surface* FindSurface(const std::string& name) const;

    Surface& Image1;     // the visible view, 240 × 160
    Surface& ura;        // back buffer of the view: every frame is composed here, then copied to Image1 in one piece
    Surface& bg;         // the bare floor, the starting point of every frame
    Surface& Image2;     // the floor tile; its width sets the horizontal step of the projection
    Surface& Image3;     // the window background that receives the frame
    Surface& pre;        // the visible kind palette, 49 × 113
    Surface& preura;     // back buffer of the palette, 49 × 161, never cleared
    Surface& blocktemp;  // scratch that every tint writes; callers copy out of it at once

    // Starts a built-in sound ("X1" after a placing press, "X2" after a removal) without waiting for it.
    std::function<void(const std::string&)> PlaySound;
    // Called when a visible surface must be shown again at once.
    std::function<void()> RepaintView;     // Image1
    std::function<void()> RepaintPalette;  // pre

    // --- start-up --------------------------------------------------------------------------------
    void SetStartupState();  // Tag 0, PlaceKind 1, CurrentZ 1, CurrentColor 0
    void FillColorPresets();
    // The eighteen coloured block sprites, by tinting the red base sprites with each preset in turn.
    void BuildTintedSprites();
    // Everything the window's creation draws, in the same order, for uses without a window: state,
    // presets, tinted sprites, palette, frame, the floor drawn twice with no hovered cell between, the
    // empty scene.
    void StartUpWithoutWindow();

    // --- drawing ---------------------------------------------------------------------------------
    // Every block of the working range into ura, on top of what ura holds.
    void DrawScene();
    // The one path to the screen: floor, blocks, highlight and ghost of the hovered cell, then Image1.
    void RefreshView(int hx, int hy);
    void DrawFloor(int Hue, int SatDelta, int ValDelta);
    // DrawFloor with background scheme 0..7; false for any other number.
    bool DrawFloorScheme(int scheme);
    static constexpr int FloorSchemeCount = 8;
    void DrawPalette(int SelectedKind);
    void DrawFrame(Surface& Target);

    // --- commands ----------------------------------------------------------------------------------
    void ClearScene();  // the NEW button
    void PlaceBlock();  // a left press on the view
    void RemoveBlock(); // any other press on the view
    void ShiftScene(int dx, int dy, int dz);
    void RotateScene();
    // Empties the grid, then reads a scene file's text into it while the view shows it growing. The view
    // is refreshed after stored lines at most once per LoadFrameInterval, and once more at the end, so it
    // shows every line that was stored.
    SceneReadResult LoadSceneText(std::string_view text);
    std::chrono::milliseconds LoadFrameInterval{16};
    void SpeedButton4Click();  // the background button: next floor scheme, then a refresh

    int TileWidth() const { return Image2.Width(); }

private:
    struct SpriteRef {
        const Surface* Mask = nullptr;
        const Surface* Sprite = nullptr;
        int Width = 0;
        int Height = 0;
    };
    void ResolveSprites();
    // The mask and sprite of a cell, or nullptr where nothing is drawn for it.
    const SpriteRef* SpriteFor(int kind, int colorIndex) const;
    void DrawSceneInto(Surface& target) const;
    void DrawOverlay(int hx, int hy);
    void Repaint(const std::function<void()>& repaint) const;

    SpriteRef cubes_[6];
    SpriteRef ramps21_[6];
    SpriteRef ramps22_[6];
    SpriteRef faces_[2];

    // The floor with all blocks, as the last full redraw left it, and what it was drawn from.
    Surface composed_;
    struct ComposedKey {
        std::uint64_t Grid = ~0ull;
        std::uint64_t Floor = 0;
        std::uint64_t Sprites = 0;
        bool operator==(const ComposedKey&) const = default;
    } composedKey_;
    std::uint64_t floorGeneration_ = 1;
    std::uint64_t spriteGeneration_ = 1;
};

// Opacity-weighted blend of Source into Target wherever Mask is pure black, rounding half to even.
// Used by the hover overlay and the palette previews.
void BlendSprite(Surface& Target, int X, int Y, int Width, int Height, const Surface& Source, const Surface& Mask,
                 float Opacity);

// The kind band of the palette under a pointer row, or none (between the bands and below them).
std::optional<int> KindBandAt(int y);
// The colour swatch under a pointer position, or none.
std::optional<int> SwatchAt(int x, int y);

// Round to nearest, ties to the even integer.
int RoundHalfEven(double v);

}  // namespace trevalo
