#include "scene/grid.h"

namespace trevalo {

void CellGrid::ClearWorkingRange()
{
    ++generation_;
    for (int x = WorkMinXY; x <= WorkMaxXY; ++x)
        for (int y = WorkMinXY; y <= WorkMaxXY; ++y)
            for (int z = WorkMinZ; z <= WorkMaxZ; ++z) cells_[Index(x, y, z)] = TBlockCell{};
}

std::string CoordinateText(int hoverX, int hoverY, int currentZ)
{
    return "x:" + std::to_string(hoverX + CoordinateOffsetX) + "  y:" + std::to_string(hoverY + CoordinateOffsetY) +
           "  z:" + std::to_string(currentZ);
}

}  // namespace trevalo
