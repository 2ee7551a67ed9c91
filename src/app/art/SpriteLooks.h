// How every named sprite of the screens is drawn: the switches, the three states of a level
// entry, and each bundle's background and picture.
#pragma once

namespace app::screens_ui {

// Registers the looks (once per process).
void InstallSpriteLooks();

}  // namespace app::screens_ui
