// Where the game finds its data: a build's assets beside the executable win over an installed
// copy, an installed copy is found relative to its executable wherever it was moved, and a
// folder named "assets" without the game's settings is not taken for the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Resources.h"

namespace fs = std::filesystem;

TEST(EngineResources, FindsTheDataOfABuildOrOfAMovedInstall) {
    fs::path root = fs::temp_directory_path() / ("tessera-locate-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto dataFolder = [](const fs::path& dir) {
        fs::create_directories(dir / "settings");
        std::ofstream(dir / "settings" / "LevelBundles.json") << "[]";
    };
    const std::string exe = (root / "bin" / "tessera").string();
    fs::create_directories(root / "bin" / "assets");  // a stray folder without settings
    fs::create_directories(root / "cwd");
    EXPECT_EQ(engine::Resources::FindDataDir(exe, (root / "cwd").string()), "");

    dataFolder(root / "cwd" / "assets");
    EXPECT_EQ(fs::path(engine::Resources::FindDataDir(exe, (root / "cwd").string())), root / "cwd" / "assets");

    // Installed under a prefix other than the build's: found relative to the executable.
    const fs::path installed = engine::Resources::InstalledDataDirFor(exe);
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(installed.string().rfind(root.string(), 0), 0u) << installed;  // inside the moved prefix
    dataFolder(installed);
    EXPECT_EQ(fs::path(engine::Resources::FindDataDir(exe, (root / "cwd").string())), installed);

    dataFolder(root / "bin" / "assets");  // a build folder: `make run` never picks up an install
    EXPECT_EQ(fs::path(engine::Resources::FindDataDir(exe, (root / "cwd").string())), root / "bin" / "assets");
    fs::remove_all(root);
}
