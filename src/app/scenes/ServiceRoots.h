// The service trees both scenes bring along (a copy that finds its service already running
// destroys itself): translations, the level catalogue, music and effects, the coin effect,
// the panel manager with every panel registered, and the hidden console.
#pragma once
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "framework/GuiManager.h"

namespace app::screens_ui {

// The panels, by name, with their registration flags.
std::vector<Tovrel::GuiManager::UiItemShow> PanelRegistrations();

void AddServiceRoots(std::vector<std::unique_ptr<engine::Node>>& roots);
// Adds the screens' panels to a panel manager that is already running without them (one a
// scene brought that was started on its own, such as a level opened from the command line).
void EnsurePanelRegistrations();

}  // namespace app::screens_ui
