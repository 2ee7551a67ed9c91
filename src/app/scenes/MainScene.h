// The scene "Main": the service trees, the top bar (player level, title, coins), the
// settings, daily and message buttons, and the bundle, pack and level views in their
// switcher with a way back from each view to the one before.
#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace app {

void BuildMainScene(std::vector<std::unique_ptr<engine::Node>>& roots);
void RegisterMainScene(engine::Engine& eng);

}  // namespace app
