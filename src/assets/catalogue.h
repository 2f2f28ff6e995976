#pragma once
// The built-in pictures of the main window, by name, as they ship (before any start-up drawing).
#include <map>
#include <string>
#include <vector>
#include <cstdint>

#include "gfx/surface.h"

namespace trevalo {

std::map<std::string, Surface> BuildPictureCatalogue();

// Pictures of the window chrome that are not drawing surfaces of the main window.
Surface LabelTab(const std::string& word);  // Image4 "BRICK", Image5 "COLOR"
Surface ColorSwatches();                    // Image6
Surface TitleEmblem();                      // Image7; white is transparent
Surface SplashPicture();                    // 260 × 118
Surface ApplicationIcon();                  // 32 × 32, black is transparent
Surface DocumentIcon();                     // 32 × 32, black is transparent
// 16 × 16 drawings of the two icons, for sizes below 32 where the big ones cannot be scaled by a whole
// factor; black is transparent.
Surface SmallApplicationIcon();
Surface SmallDocumentIcon();

// A button picture and the colour that shows the button through it (that of its bottom-left pixel).
struct Glyph {
    Surface Picture;
    Pixel Transparent = White;
};
Glyph ButtonGlyph(int speedButton);  // 1..7

// A 32 × 32 two-colour cursor with its hot spot.
struct CursorImage {
    std::vector<std::string> Rows;  // 32 rows of 32 letters: '.' transparent, 'K' black, 'W' white
    int HotX = 0;
    int HotY = 0;
};
CursorImage Cursor6();  // the pencil over the view
CursorImage Cursor7();  // the dropper over the colour swatches

// 16-bit mono PCM at 22,050 samples per second.
struct SoundClip {
    static constexpr int SampleRate = 22050;
    std::vector<std::int16_t> Samples;
};
SoundClip SoundX1();  // the click after a placing press, 1,683 samples
SoundClip SoundX2();  // the pop after a removal, 1,909 samples
// The clip as a RIFF WAVE file.
std::vector<std::uint8_t> WaveFile(const SoundClip& clip);

}  // namespace trevalo
