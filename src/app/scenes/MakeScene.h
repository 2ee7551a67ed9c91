// The scene "Make": the puzzle editor and My puzzles (screens/MakeScreen.h), built in code.
#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace app {

inline constexpr const char* kMakeScene = "Make";
void BuildMakeScene(std::vector<std::unique_ptr<engine::Node>>& roots);
void RegisterMakeScene(engine::Engine& eng);

}  // namespace app
