/*
 * Builds the coordinate text: x and y get the display offsets, z is shown unshifted.
 */
#include "scene/edit_state.h"

namespace trevalo {

std::string CoordinateText(int hoverX, int hoverY, int currentZ)
{
    return "x:" + std::to_string(hoverX + CoordinateOffsetX) + "  y:" + std::to_string(hoverY + CoordinateOffsetY) +
           "  z:" + std::to_string(currentZ);
}

}  // namespace trevalo
