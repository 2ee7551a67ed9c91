// The last line of defence for text: with not one usable font among the game's own, the
// build's copy stands in, and the log says which file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/backends/Fonts.h"
#include "platform/Log.h"

TEST(Fonts, WithNoUsableFontTheBuildsOwnCopyStandsInAndTheLogSaysWhich) {
    namespace fs = std::filesystem;
    using engine::backends::FontSet;
    const std::string copies = FontSet::LocateDir();
    if (copies.empty()) GTEST_SKIP() << "this build has no copies of the fonts";
    // Every font file there, and not one a font (damaged copies, a half-finished download).
    const fs::path d = fs::temp_directory_path() / ("tessera-fonts-" + std::to_string(::getpid()));
    fs::create_directories(d);
    for (const std::string& name : FontSet::FileNames()) std::ofstream(d / name) << "not a font";
    platform::LogCapture log;
    FontSet fonts;
    ASSERT_TRUE(fonts.Load(d.string()));
    ASSERT_EQ(fonts.count(), 1);
    EXPECT_TRUE(fonts.Has(0, U'A'));
    EXPECT_TRUE(fs::equivalent(fs::path(fonts.file(0)).parent_path(), copies));
    EXPECT_TRUE(log.Contains("no usable font among the game's own; falling back to " + fonts.file(0)));
    fs::remove_all(d);
}
