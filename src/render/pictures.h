#pragma once
// Every picture of the main window, by the names the program uses for them, and the ones the drawing
// routines need resolved once at start-up, so that no drawing path looks a name up.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "scene/block_kind.h"
#include "scene/edit_state.h"
#include "scene/palette.h"

namespace trevalo {

// A block sprite as the compositor draws it: ANDed mask, then XORed picture, in a box of this size.
struct SpriteRef {
    const Surface* Mask = nullptr;
    const Surface* Sprite = nullptr;
    int Width = 0;
    int Height = 0;
};

// The translucent picture of what a left click would place, for one kind.
struct GhostPicture {
    int Kind = 0;
    const Surface* Sprite = nullptr;
    bool FixedColors = false;  // tinted with (0, 0, 0) instead of the current preset
    const Surface* Mask = nullptr;
    int Width = 0;
    int Height = 0;
    int RaiseBy = 0;  // the 24 × 22 pictures start three rows above the box
    float Opacity = 0;
};

// One preview of the kind palette.
struct PreviewPicture {
    int Kind = 0;
    const Surface* Sprite = nullptr;
    const Surface* Mask = nullptr;
    int Left = 0;  // centred in the panel
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

constexpr int GhostKindCount = 5;  // cube, slab, both ramps, Face Block
constexpr int PreviewCount = 4;    // the palette shows every kind but the Face Block

class Pictures {
    // Declared first: the references below are bound into it.
    std::map<std::string, Surface> surfaces_;

public:
    // Builds the built-in pictures and resolves every name the drawing needs. A picture that is missing
    // is a fault of the program itself: it is reported and the program stops here, at start-up.
    Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // The one lookup by name, for names made at run time and for the window's own pictures; nullptr for
    // a name that is not a picture of ours.
    Surface* Find(const std::string& name);
    const Surface* Find(const std::string& name) const;

    Surface& Image1;     // the visible view, 240 × 160
    Surface& ura;        // back buffer of the view: every frame is composed here, then copied to Image1 in one piece
    Surface& bg;         // the bare floor, the starting point of every frame
    Surface& Image2;     // the floor tile; its width sets the horizontal step of the projection
    Surface& Image3;     // the window background that receives the frame
    Surface& pre;        // the visible kind palette, 49 × 113
    Surface& preura;     // back buffer of the palette, 49 × 161, never cleared
    Surface& blocktemp;  // scratch that every tint writes; callers copy out of it at once

    // The red base sprites of the three coloured families and the eighteen tinted copies made of them.
    struct TintFamily {
        const Surface* Base = nullptr;
        std::array<Surface*, ColorCount> Tinted{};
    };
    std::array<TintFamily, 3> TintFamilies;

    // The scene's colours from now on, as BlockSprite numbers them: the six presets at first. Each
    // colour's sprites are made when first drawn, and kept by their face colour, so that going back to
    // colours drawn before costs nothing; a preset's face draws the preset's own sprites.
    void UseColors(const Palette& colors) const;
    // What the compositor draws for a cell of this kind and colour number; nullptr for a kind that
    // draws nothing, and for a colour number the colours lack. The Face Block halves have one fixed
    // colouring, whatever their colour number.
    const SpriteRef* BlockSprite(int kind, int colorIndex) const
    {
        if (kind < 0 || kind >= KindSlots) return nullptr;
        const KindSprites& k = byKind_[kind];
        if (k.Fixed) return k.Fixed;
        if (!k.Colored || colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= faces_.size()) return nullptr;
        const SpriteRef* made = byColor_[static_cast<std::size_t>(colorIndex)][k.Family];
        return made ? made : MakeSprites(colorIndex, k.Family);
    }
    // The tint that makes a face colour (color/tint.h), worked out once per face.
    ColorPreset TintOf(FaceColor face) const;
    // The tint of a colour number of these colours; for one they lack, the first colour's.
    ColorPreset TintOf(const Palette& colors, int colorIndex) const
    {
        return TintOf(colors[colors.Has(colorIndex) ? colorIndex : 0]);
    }
    // The widest and tallest box of any block sprite.
    int WidestBlock = 0, TallestBlock = 0;

    // The floor tile's base picture and mask, the cell highlight, the ghosts and the palette previews.
    const Surface& FloorBase;
    const Surface& FloorMask;
    const Surface& Highlight;
    const Surface& HighlightMask;
    std::array<GhostPicture, GhostKindCount> Ghosts;
    std::array<PreviewPicture, PreviewCount> Previews;
    // Preview i tinted so, as TintSprite makes it: made once for the grey and once for each colour in
    // turn, since the palette is drawn again at every choice.
    const Surface& TintedPreview(std::size_t i, const ColorPreset& tint) const;

    // The frame pieces.
    const Surface &FrameLeftTop, &FrameRightTop, &FrameLeftBottom, &FrameRightBottom, &FrameLeft, &FrameRight;

private:
    static constexpr int KindSlots = BlockKind::FaceRight + 1;  // every kind that draws lies below
    static constexpr std::size_t FamilyCount = 3;
    struct KindSprites {
        const SpriteRef* Fixed = nullptr;
        bool Colored = false;
        std::size_t Family = 0;  // of a tinted kind: the cube's, the first ramp piece's or the second's
    };
    std::array<KindSprites, KindSlots> byKind_{};
    std::vector<SpriteRef> blockSprites_;  // what byKind_ and the presets point into; never grows after start-up
    std::array<std::array<const SpriteRef*, PresetCount>, FamilyCount> presetSprites_{};

    // The sprites of one face colour, made once; the presets' are their named pictures.
    struct Tinted {
        ColorPreset Tint;
        bool Made = false;
        std::array<Surface, FamilyCount> Own;
        std::array<SpriteRef, FamilyCount> Sprites;
    };
    Tinted& TintedOf(FaceColor face) const;  // with its tint worked out
    const SpriteRef* MakeSprites(int colorIndex, std::size_t family) const;
    mutable std::map<FaceColor, Tinted> tinted_;  // never moves an entry; cleared only between drawings
    mutable std::vector<FaceColor> faces_;        // the colours in use, by number
    mutable std::vector<std::array<const SpriteRef*, FamilyCount>> byColor_;  // made so far, by number
    mutable std::uint64_t colorsSerial_ = 0;
    struct PreviewTint {
        bool Made = false;
        ColorPreset Tint;
        Surface Picture;
    };
    mutable std::array<std::array<PreviewTint, 2>, PreviewCount> previewTints_;  // the grey, the last colour
};

}  // namespace trevalo
