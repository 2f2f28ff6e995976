/*
 * Builds the program's pictures by name: some decoded from pixel maps, some drawn by code, some
 * copied from earlier entries and some left blank for later drawing. Each call makes a new map
 * that the caller owns. The two cursors are made apart from it, as character rows with a hot spot.
 */
#include "assets/catalogue.h"

#include "assets/decode.h"
#include "scene/projection.h"

namespace trevalo {

std::map<std::string, Surface> BuildPictureCatalogue()
{
    using namespace maps;
    std::map<std::string, Surface> s;
    // The three helpers differ only in the palette that gives the characters their colours; a name
    // used twice would silently replace the earlier picture.
    const auto sprite = [&](const char* name, const PixelMap& rows) { s[name] = Decode(rows, SpritePalette()); };
    const auto mask = [&](const char* name, const PixelMap& rows) { s[name] = Decode(rows, MaskPalette()); };
    const auto frame = [&](const char* name, const PixelMap& rows) { s[name] = Decode(rows, FramePalette()); };

    sprite("block", kBlock), mask("blockmask", kBlockmask);
    sprite("block21", kBlock21), mask("block21mask", kBlock21mask);
    sprite("block22", kBlock22), mask("block22mask", kBlock22mask);
    sprite("block_30", kBlock_30), sprite("block_31", kBlock_31);
    sprite("Image2", kImage2);
    sprite("cur", kCur), mask("curm", kCurm);
    sprite("block2", kBlock2), mask("block2mask", kBlock2mask);
    sprite("block21p", kBlock21p), mask("block21pm", kBlock21pm);
    sprite("block22p", kBlock22p), mask("block22pm", kBlock22pm);
    sprite("block30p", kBlock30p), mask("block30pmask", kBlock30pmask);
    // Until the start-up tint overwrites them, the coloured variants are copies of their red base.
    for (int i = 0; i <= 5; ++i) {
        // The base must already be in the map: indexing a missing name would insert an empty
        // surface and copy that.
        s["block_" + std::to_string(i)] = s["block"];
        s["block21_" + std::to_string(i)] = s["block21"];
        s["block22_" + std::to_string(i)] = s["block22"];
    }
    s["blocktemp"] = s["block2"];
    frame("Imagelt", kImagelt), frame("Imagert", kImagert);
    frame("Imagelb", kImagelb), frame("Imagerb", kImagerb);
    frame("Imagel", kImagel), frame("Imager", kImager);
    s["Image4"] = LabelTab("BRICK");
    s["Image5"] = LabelTab("COLOR");
    s["Image6"] = ColorSwatches();
    s["Image7"] = TitleEmblem();
    // Surfaces without a picture of their own start white at their control's size.
    s["Image1"] = Surface(ViewWidth, ViewHeight);
    // These share the size of Image1.
    s["bg"] = Surface(ViewWidth, ViewHeight);
    s["ura"] = Surface(ViewWidth, ViewHeight);
    s["pre"] = Surface(49, 113);
    s["preura"] = Surface(49, 161);
    s["Image3"] = Surface(321, 233);
    return s;
}

namespace {

// Pads a cursor to 32 by 32 with '.', keeping the drawing in the upper-left corner so that the hot
// spot needs no shift.
CursorImage Widen(const PixelMap& rows, int hotX, int hotY)
{
    CursorImage c{std::vector<std::string>(32, std::string(32, '.')), hotX, hotY};
    // Overwrites the start of each row and leaves the rest as padding. More than 32 rows would run
    // past the grid, and a longer row would widen its line.
    for (std::size_t y = 0; y < rows.size(); ++y) c.Rows[y].replace(0, rows[y].size(), rows[y]);
    return c;
}

}  // namespace

// Both hot spots lie on the left edge, at rows 14 and 15 counted from 0.
CursorImage Cursor6() { return Widen(maps::kCursor6, 0, 14); }
CursorImage Cursor7() { return Widen(maps::kCursor7, 0, 15); }

}  // namespace trevalo
