// The pack files the game ships, read as the catalogue reads them, for tests that look at
// every shipped level.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/PackInfo.h"

namespace shipped {

inline std::filesystem::path LevelsDir() { return std::filesystem::path(TESSERA_SOURCE_DIR) / "assets/levels"; }

inline std::vector<PackInfo> Packs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<PackInfo> packs;
    ReadPackFile(ss.str(), packs);
    return packs;
}

}  // namespace shipped
