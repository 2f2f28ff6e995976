#pragma once
#include "render/studio.h"

namespace trevalo::testing {

// A studio after the start-up drawing: presets, tinted sprites, palette, frame and the start-up floor.
inline void StartUp(Studio& s)
{
    s.SetStartupState();
    s.FillColorPresets();
    s.BuildTintedSprites();
    s.DrawPalette(1);
    s.DrawFrame(s.Image3);
    s.DrawFloor(200, 0, 0);
    s.State.HoverX = NoCell;
    s.State.HoverY = NoCell;
    s.DrawFloor(120, 30, -50);
    s.DrawScene();
}

}  // namespace trevalo::testing
