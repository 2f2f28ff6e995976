/*
 * Resolves the names of the built-in pictures into references, pointers and sizes, so that drawing
 * works without name lookups. The constructor reads three constant tables, for block sprites,
 * ghosts and previews, and turns their rows into the records the drawing code uses. After that,
 * UseColors sets which face colour each colour number stands for, and MakeSprites fills in the
 * sprites of a number when BlockSprite first meets it. Tints and sprites are cached by face colour
 * in tinted_, while byColor_ only points at them by number and is emptied whenever the colours
 * change.
 */
#include "render/pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "assets/catalogue.h"
#include "color/tint.h"

namespace trevalo {

namespace {

// Uses find, not operator[], which would quietly add an empty picture under a misspelt name. The
// reference stays valid because a std::map does not move its entries.
Surface& Named(std::map<std::string, Surface>& surfaces, const std::string& name)
{
    const auto it = surfaces.find(name);
    if (it == surfaces.end()) {
        std::fprintf(stderr, "trevalo: the built-in picture \"%s\" is missing\n", name.c_str());
        std::abort();
    }
    return it->second;
}

// One ghost by picture names. Width and height may come from different pictures, and neither has
// to be the sprite drawn.
struct GhostRow {
    int Kind;
    const char* Sprite;
    bool FixedColors;
    const char* Mask;
    const char* WidthFrom;
    const char* HeightFrom;
    int RaiseBy;
    float Opacity;
};

// A row's position is its index in Ghosts, and OverlayPainter keeps its tinted pictures by the
// same index.
constexpr GhostRow GhostTable[GhostKindCount] = {
    {BlockKind::Cube, "block", false, "blockmask", "Image2", "Image2", 0, 0.6f},
    {BlockKind::SlabCube, "block2", false, "block2mask", "block2", "block2", 3, 0.5f},
    {BlockKind::RampRight, "block21p", false, "block21pm", "block21p", "block21p", 3, 0.5f},
    {BlockKind::RampLeft, "block22p", false, "block22pm", "block22p", "block21p", 3, 0.5f},
    {BlockKind::FaceLeft, "block30p", true, "block30pmask", "block30p", "block30p", 0, 0.5f},
};

// What each kind draws, one row per kind (or run of kinds): the mask, the picture (the name of a
// coloured family, with the colour number after it, or one fixed picture), and the picture whose size
// is the box.
struct BlockSpriteRow {
    int FirstKind, LastKind;
    const char* Mask;
    const char* Picture;
    bool Colored;
    const char* SizeFrom;
};

// The coloured rows are numbered 0, 1, 2 in this order, and that number also indexes TintFamilies.
// Their order must therefore match the constructor's families list, or a colour that is no preset
// would be tinted from another shape's base.
constexpr BlockSpriteRow BlockSpriteTable[] = {
    {BlockKind::Cube, BlockKind::LastCubeKind, "blockmask", "block_", true, "Image2"},
    {BlockKind::RampRight, BlockKind::RampRight, "block21mask", "block21_", true, "block21"},
    {BlockKind::RampLeft, BlockKind::RampLeft, "block22mask", "block22_", true, "block21"},
    {BlockKind::FaceLeft, BlockKind::FaceLeft, "blockmask", "block_30", false, "block21"},
    {BlockKind::FaceRight, BlockKind::FaceRight, "blockmask", "block_31", false, "block21"},
};

struct PreviewRow {
    int Kind;
    const char* Sprite;
    const char* Mask;
    const char* CentreBy;  // the cube is centred by the width of `block`, the others by their 2 × 2 pictures
    const char* WidthFrom;
    const char* HeightFrom;
    int Top;
};

// Left is computed from CentreBy's width, Top is given outright.
constexpr PreviewRow PreviewTable[PreviewCount] = {
    {BlockKind::Cube, "block", "blockmask", "block", "Image2", "Image2", 0},
    {BlockKind::SlabCube, "block2", "block2mask", "block2", "block2", "block2", 26},
    {BlockKind::RampRight, "block21p", "block21pm", "block21p", "block21p", "block21p", 52},
    {BlockKind::RampLeft, "block22p", "block22pm", "block21p", "block21p", "block21p", 78},
};

}  // namespace

Pictures::Pictures()
    : surfaces_(BuildPictureCatalogue()), Image1(Named(surfaces_, "Image1")), ura(Named(surfaces_, "ura")),
      bg(Named(surfaces_, "bg")), Image2(Named(surfaces_, "Image2")), Image3(Named(surfaces_, "Image3")),
      pre(Named(surfaces_, "pre")), preura(Named(surfaces_, "preura")), blocktemp(Named(surfaces_, "blocktemp")),
      FloorBase(Named(surfaces_, "block")), FloorMask(Named(surfaces_, "blockmask")),
      Highlight(Named(surfaces_, "cur")), HighlightMask(Named(surfaces_, "curm")),
      FrameLeftTop(Named(surfaces_, "Imagelt")), FrameRightTop(Named(surfaces_, "Imagert")),
      FrameLeftBottom(Named(surfaces_, "Imagelb")), FrameRightBottom(Named(surfaces_, "Imagerb")),
      FrameLeft(Named(surfaces_, "Imagel")), FrameRight(Named(surfaces_, "Imager"))
{
    const auto named = [&](const std::string& name) -> Surface& { return Named(surfaces_, name); };
    // The tinted sprites are found by the names the program composes for them ("block_3", "block21_0").
    static const char* const families[3][2] = {{"block", "block_"}, {"block21", "block21_"}, {"block22", "block22_"}};
    for (std::size_t f = 0; f < TintFamilies.size(); ++f) {
        TintFamilies[f].Base = &named(families[f][0]);
        for (int c = 0; c < ColorCount; ++c) TintFamilies[f].Tinted[c] = &named(families[f][1] + std::to_string(c));
    }
    const auto sprite = [&](const char* mask, const std::string& picture, const char* sizeFrom) {
        const Surface& box = named(sizeFrom);
        return SpriteRef{&named(mask), &named(picture), box.Width(), box.Height()};
    };
    // Room for every row in every colour is more than is used, as a fixed row adds one sprite:
    // with six colours 30 are reserved and 3 × 6 + 2 = 20 added. A reallocation would leave the
    // pointers taken below dangling.
    blockSprites_.reserve(std::size(BlockSpriteTable) * ColorCount);  // byKind_ points into it
    std::size_t familiesMade = 0;
    for (const BlockSpriteRow& r : BlockSpriteTable) {
        KindSprites kinds;
        if (r.Colored) {
            kinds.Colored = true;
            kinds.Family = familiesMade++;
            for (int c = 0; c < ColorCount; ++c)
                presetSprites_[kinds.Family][static_cast<std::size_t>(c)] =
                    &blockSprites_.emplace_back(sprite(r.Mask, r.Picture + std::to_string(c), r.SizeFrom));
        } else {
            kinds.Fixed = &blockSprites_.emplace_back(sprite(r.Mask, r.Picture, r.SizeFrom));
        }
        // A run of kinds shares one record, so all cube kinds draw the same sprites. Kinds in no
        // row keep the empty record, for which BlockSprite returns nullptr.
        for (int kind = r.FirstKind; kind <= r.LastKind; ++kind) byKind_[kind] = kinds;
    }
    UseColors(Palette());
    // Sprites tinted later take their box from a preset's sprite, so these maxima hold for them
    // too.
    for (const SpriteRef& s : blockSprites_)
        WidestBlock = std::max(WidestBlock, s.Width), TallestBlock = std::max(TallestBlock, s.Height);
    for (int i = 0; i < GhostKindCount; ++i) {
        const GhostRow& r = GhostTable[i];
        Ghosts[i] = {r.Kind,
                     &named(r.Sprite),
                     r.FixedColors,
                     &named(r.Mask),
                     named(r.WidthFrom).Width(),
                     named(r.HeightFrom).Height(),
                     r.RaiseBy,
                     r.Opacity};
    }
    for (int i = 0; i < PreviewCount; ++i) {
        const PreviewRow& r = PreviewTable[i];
        // Left rounds down: a picture 24 wide in the panel of 49 starts at (49 - 24) / 2 = 12.
        Previews[i] = {r.Kind,
                       &named(r.Sprite),
                       &named(r.Mask),
                       (pre.Width() - named(r.CentreBy).Width()) / 2,
                       r.Top,
                       named(r.WidthFrom).Width(),
                       named(r.HeightFrom).Height()};
    }
}

void Pictures::UseColors(const Palette& colors) const
{
    // An equal serial keeps byColor_ and its pointers, so calling this before each drawing costs
    // little.
    if (colors.Serial() == colorsSerial_) return;
    colorsSerial_ = colors.Serial();
    faces_.assign(colors.Faces().begin(), colors.Faces().end());
    // Emptied before tinted_ may be cleared below, because these pointers lead into its entries. A
    // sprite pointer that a caller still holds from before does not survive that clearing.
    byColor_.assign(faces_.size(), {});
    // A run that has tried many colours lets go of the sprites of those it no longer uses.
    constexpr std::size_t KeptColors = 4096;
    if (tinted_.size() > KeptColors) tinted_.clear();
}

// An entry may hold just a tint: TintOf adds one without making sprites, and MakeSprites completes
// it later.
Pictures::Tinted& Pictures::TintedOf(FaceColor face) const
{
    const auto [it, added] = tinted_.try_emplace(face);
    if (added) it->second.Tint = TintForFace(face);
    return it->second;
}

ColorPreset Pictures::TintOf(FaceColor face) const { return TintedOf(face).Tint; }

// Makes all three families at once, so the face is looked up once per colour number. The index
// must lie within faces_, which BlockSprite checks before calling.
const SpriteRef* Pictures::MakeSprites(int colorIndex, std::size_t family) const
{
    const FaceColor face = faces_[static_cast<std::size_t>(colorIndex)];
    Tinted& t = TintedOf(face);
    if (!t.Made) {
        t.Made = true;
        const int preset = PresetOf(face);
        for (std::size_t f = 0; f < FamilyCount; ++f) {
            if (preset >= 0) {
                // A preset copies only the reference to its named pictures; Own stays empty.
                t.Sprites[f] = *presetSprites_[f][static_cast<std::size_t>(preset)];
                continue;
            }
            // Mask and box are the same in every colour of a family, so the first preset's serve
            // here.
            const SpriteRef& shape = *presetSprites_[f][0];
            const Surface& base = *TintFamilies[f].Base;
            t.Own[f] = Surface(base.Width(), base.Height());
            TintSprite(t.Own[f], base, t.Tint);
            // Points into the entry itself, so an entry must not be copied or moved once its
            // sprites are made.
            t.Sprites[f] = {shape.Mask, &t.Own[f], shape.Width, shape.Height};
        }
    }
    byColor_[static_cast<std::size_t>(colorIndex)] = {&t.Sprites[0], &t.Sprites[1], &t.Sprites[2]};
    return byColor_[static_cast<std::size_t>(colorIndex)][family];
}

const Surface& Pictures::TintedPreview(std::size_t i, const ColorPreset& tint) const
{
    // Slot 0 holds the grey and slot 1 the last other tint. Choosing another kind in the same
    // colour thus swaps between kept pictures. The returned reference shows new pixels once its
    // slot is tinted again.
    PreviewTint& kept = previewTints_[i][tint == GreyPreview ? 0 : 1];
    if (!kept.Made || !(kept.Tint == tint)) {
        const Surface& sprite = *Previews[i].Sprite;
        kept.Picture = Surface(sprite.Width(), sprite.Height());
        TintSprite(kept.Picture, sprite, tint);
        kept.Tint = tint;
        kept.Made = true;
    }
    return kept.Picture;
}

// Unlike Named, an unknown name is an ordinary answer here and does not stop the program.
Surface* Pictures::Find(const std::string& name)
{
    const auto it = surfaces_.find(name);
    return it == surfaces_.end() ? nullptr : &it->second;
}

const Surface* Pictures::Find(const std::string& name) const
{
    const auto it = surfaces_.find(name);
    return it == surfaces_.end() ? nullptr : &it->second;
}

}  // namespace trevalo
