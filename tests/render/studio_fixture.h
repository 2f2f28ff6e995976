#pragma once
#include "render/studio.h"

namespace trevalo::testing {

// A studio after the start-up drawing.
inline void StartUp(Studio& s) { s.StartUpWithoutWindow(); }

}  // namespace trevalo::testing
