#pragma once
// Pictures kept as text rows, one string per row, one letter per pixel.
#include <string>
#include <vector>

namespace trevalo {

using PixelMap = std::vector<std::string>;

namespace maps {
extern const PixelMap kBlock, kBlockmask, kBlock21, kBlock21mask, kBlock22, kBlock22mask;
extern const PixelMap kCur, kCurm, kBlock_30, kBlock_31, kImage2;
extern const PixelMap kBlock30p, kBlock30pmask, kBlock2, kBlock2mask, kBlock21p, kBlock21pm, kBlock22p, kBlock22pm;
extern const PixelMap kImagelt, kImagert, kImagelb, kImagerb, kImagel, kImager;
extern const PixelMap kCursor6, kCursor7;
}  // namespace maps

}  // namespace trevalo
