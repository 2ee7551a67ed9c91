// The game's command line, and --fresh-data's emptying of the named data folder only.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/Options.h"

using app::ParseOptions;

TEST(BackendsOptions, ParsesEveryOptionOfTheCommandLine) {
    std::string err;
    auto o = ParseOptions({"--headless", "--data-dir", "d", "--fresh-data", "--seed", "42", "--clock",
                           "2026-12-23T10:00:00", "--play", "0/1/2", "--script", "s.txt", "--screenshot-dir", "out",
                           "--scene", "Demo"},
                          err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->freshData);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->clock, "2026-12-23T10:00:00");
    EXPECT_EQ(o->play, "0/1/2");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->screenshotDir, "out");
    EXPECT_EQ(o->scene, "Demo");
    EXPECT_TRUE(ParseOptions({"--clock", "2028-02-29T23:59:59"}, err)) << "a leap day exists";
    auto t = ParseOptions({"--play-text", "1,2,3"}, err);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->playText, "1,2,3");
    EXPECT_FALSE(t->headless);
    auto v = ParseOptions({"--version"}, err);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->version);
    EXPECT_FALSE(v->help);
}

TEST(BackendsOptions, RefusesBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--seed", "12x"}, "--seed wants a whole number"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--clock", "tomorrow"}, "--clock wants a local time"},
        {{"--clock", "2027-02-30"}, "--clock wants a local time"},
        {{"--clock", "2026-02-29T10:00:00"}, "--clock wants a local time"},
        {{"--clock", "2027-04-31"}, "--clock wants a local time"},
        {{"--play", "0/0/0", "--play-text", "x"}, "exclude each other"},
        // Emptying a folder nobody named would be the player's own data.
        {{"--fresh-data"}, "--fresh-data needs --data-dir"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(ParseOptions(c.args, err)) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(BackendsOptions, FreshDataEmptiesTheFolderButKeepsIt) {
    namespace fs = std::filesystem;
    fs::path d = fs::temp_directory_path() / (std::string("tessera-fresh-test-") + std::to_string(::getpid()));
    fs::remove_all(d);
    std::string err;
    ASSERT_TRUE(app::EmptyDirectory(d.string(), err)) << err;  // created when missing
    EXPECT_TRUE(fs::is_directory(d));
    fs::create_directories(d / "sub" / "deeper");
    std::ofstream(d / "dummy.json") << "{}";
    std::ofstream(d / "sub" / "deeper" / "x") << "x";
    ASSERT_TRUE(app::EmptyDirectory(d.string(), err)) << err;
    EXPECT_TRUE(fs::is_directory(d));
    EXPECT_TRUE(fs::is_empty(d));
    // A file in place of the folder is refused, not deleted.
    fs::path f = fs::temp_directory_path() / (std::string("tessera-fresh-file-") + std::to_string(::getpid()));
    std::ofstream(f) << "keep";
    EXPECT_FALSE(app::EmptyDirectory(f.string(), err));
    EXPECT_TRUE(fs::exists(f));
    fs::remove(f);
    fs::remove_all(d);
}
