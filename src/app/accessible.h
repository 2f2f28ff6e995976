#pragma once
// What assistive technology is told each control is, where Qt cannot know it: the window is a frame,
// the view a graphic, the kind palette and the swatches groups of radio buttons, which assistive
// technology can press.
namespace trevalo {

// Once, before the window is made; later calls change nothing.
void InstallAccessibleRoles();

}  // namespace trevalo
