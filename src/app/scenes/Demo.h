// The demo scene, until the real scenes exist: a panel opened through the panel manager,
// a button that counts taps, a tip, one sentence in English, Chinese, Arabic and Thai from
// a small translation table, a hexagon tile and its tweens. It exercises every backend.
#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace app {

inline constexpr const char* kDemoScene = "Demo";
extern const char* const kDemoTable;

void BuildDemoScene(std::vector<std::unique_ptr<engine::Node>>& roots);
void RegisterDemoScene(engine::Engine& eng);

}  // namespace app
