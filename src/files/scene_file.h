#pragma once
// The scene file: "# Trevalo version 1.0.1", "# Size=N", then one line of nine comma-separated integers
// per occupied cell, every line ended by CR LF. Files of version 1.0.0 (eight fields, no GroupZ) load too.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scene/grid.h"
#include "scene/piece.h"

namespace trevalo {

inline constexpr std::string_view SceneVersionLine = "# Trevalo version 1.0.1";
inline constexpr std::string_view OldVersionLine = "# Trevalo version 1.0.0";
// A scene with colours other than the six presets names them after its cells, in lines that are comments
// to a reader of the cells alone (which shows each block in the preset its cell line names, the one
// nearest to its colour): the number of colours, each colour in order, then every cell whose colour
// number differs from the one its cell line gives, with its own. Absent, the colours are the presets.
inline constexpr std::string_view PaletteLine = "# Palette=";      // then 1..256
inline constexpr std::string_view ColorLine = "# Color=";          // then rrggbb, once per colour
inline constexpr std::string_view CellColorLine = "# CellColor=";  // then x,y,z,colour number

// The whole file for the occupied cells of the working range, x-major, then y, then z.
std::string WriteSceneText(const CellGrid& cells);
// The same file, looking only at the cells named by their place in the grid (CellGrid::IndexOf), in
// ascending order: when those are all the cells that can be occupied, the text is WriteSceneText's.
std::string WriteSceneText(const CellGrid& cells, std::span<const std::uint32_t> sortedIndices);

// Converts one field: leading spaces, then "+" or "-" and decimal digits, or "$" and one to eight
// hexadecimal digits (the 32-bit pattern, so "$FFFFFFFF" is -1); nothing after the digits. False for
// anything else, and for a decimal magnitude above 2147483647.
bool ConvertInteger(std::string_view field, std::int32_t& value);

// What was wrong with the first bad colour line: the number of colours, a colour code, a colour before
// the number or past it, fewer colours than the number, a cell's colour (for no block, or a number the
// colours lack), or a second number of colours.
enum class ColorFault { None, Size, Code, Before, TooMany, TooFew, Cell, Twice };

struct SceneReadResult {
    bool Valid = true;
    int BadLine = 0;    // 1-based number of the first line that broke the rules; 0 when valid
    int CellLines = 0;  // cell lines stored in full
    // When the bad line stored some of its fields before failing: where, and what the cell held before.
    bool BadLineStored = false;
    int BadX = 0, BadY = 0, BadZ = 0;
    TBlockCell BadCellBefore;
    // A bad colour line leaves the cells in the presets their lines name: the first one, and why (line 0
    // for a colour line without the number of colours).
    ColorFault ColorsFault = ColorFault::None;
    int ColorsBadLine = 0;
    // Some cell line gave a colour number that the scene's colours lack (its block is not drawn).
    bool OutsideColors = false;
};

// Reads the text into the grid line by line, storing each field as soon as it converts, and calls
// onStored with the cell's place after every complete cell line. Stops at the first bad line. The grid's
// colours are the presets until all cells are read; then the colour lines give the grid its colours
// and the cells theirs, unless one is bad. A line whose x, y or z
// lies outside the working range is bad. Never empties the grid itself.
SceneReadResult ReadSceneText(std::string_view text, CellGrid& cells,
                              const std::function<void(int x, int y, int z)>& onStored = {});

// The cells of a scene text that is pasted rather than loaded: line ends at its end are dropped, then
// it is read as a load reads it, and each place's last line counts. Cells left empty (kind 0) are not
// part of it. Nothing when the reader calls the text invalid. `scratch` is read into: its working
// range must be empty, and is empty again afterwards.
// `colors`, when given, gets the text's colours, which the cells' colour numbers name.
std::optional<Piece> ReadPieceText(std::string_view text, CellGrid& scratch, Palette* colors = nullptr);

// The blocks of the scene file at `path`, read whole into `cells` (emptied first). False, with `cells`
// left empty, when the file cannot be read or holds no valid scene.
bool ReadSceneFileBlocks(const std::string& path, CellGrid& cells);

}  // namespace trevalo
