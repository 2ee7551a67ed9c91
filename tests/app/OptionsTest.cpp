// The game's command line, and --fresh-data's removal of the game's own files only.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/startup/App.h"
#include "app/startup/Options.h"

using app::ParseOptions;

// ParseOptions gives back an empty result on failure and puts the reason in err, so a parse is
// asserted before its fields are read.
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
    // 2028 is divisible by four, so 29 February is a real date there; the same day in 2026 is
    // refused in the next test.
    EXPECT_TRUE(ParseOptions({"--clock", "2028-02-29T23:59:59"}, err)) << "a leap day exists";
    // Parsed on its own because --play-text cannot stand beside --play.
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
    // says need only be part of the message: it is searched for anywhere in err.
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
        // A fresh err for each case, so a message left by the previous one cannot satisfy the
        // search.
        std::string err;
        EXPECT_FALSE(ParseOptions(c.args, err)) << c.says;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(BackendsOptions, FreshDataRemovesOnlyTheGamesFilesAndRefusesAnyOtherFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Removing it first makes the first call meet a missing folder.
    const fs::path d = fs::temp_directory_path() / (std::string("tessera-fresh-test-") + std::to_string(::getpid()));
    fs::remove_all(d);
    std::string err;
    ASSERT_TRUE(app::ClearGameData(d.string(), err)) << err;  // created when missing
    EXPECT_TRUE(fs::is_directory(d));
    // Numbered leftovers such as dummy.json.tmp-12-3 count as the game's own and must go, while
    // dummy.json.notes further down does not, although it starts the same way.
    const char* own[] = {"dummy.json", "dummy.json.bak", "dummy.json.tmp", "dummy.json.tmp-12-3", "dummy.json.bak.tmp-4-5",
                         "dummy.json.corrupt-638700000000000000", "analytics.jsonl", "analytics.jsonl.1", "window.json",
                         "window.json.tmp-6-7"};
    // Each stream is a temporary, closed at the end of its statement, so the files are written
    // before the folder is cleared.
    for (const char* f : own) std::ofstream(d / f) << "x";
    ASSERT_TRUE(app::ClearGameData(d.string(), err)) << err;
    for (const char* f : own) EXPECT_FALSE(fs::exists(d / f)) << f;

    // A folder with anything else in it is someone's: nothing at all is removed.
    const char* foreign[] = {".bashrc", "Documents/thesis.txt", "dummy.json.notes"};
    for (const char* f : foreign) {
        SCOPED_TRACE(f);
        // One of the game's own files lies beside the foreign one; that it survives shows the
        // folder is judged before anything is removed.
        std::ofstream(d / "dummy.json") << "{}";
        fs::create_directories((d / f).parent_path());
        std::ofstream(d / f) << "mine";
        EXPECT_FALSE(app::ClearGameData(d.string(), err));
        EXPECT_NE(err.find("holds more than the game's files"), std::string::npos) << err;
        EXPECT_TRUE(fs::exists(d / "dummy.json"));
        EXPECT_TRUE(fs::exists(d / f));
        // Back to an empty folder, since a foreign file left from this round would by itself cause
        // the next refusal.
        fs::remove_all(d);
        fs::create_directories(d);
    }
    // A file in place of the folder is refused, not deleted.
    const fs::path f = fs::temp_directory_path() / (std::string("tessera-fresh-file-") + std::to_string(::getpid()));
    std::ofstream(f) << "keep";
    EXPECT_FALSE(app::ClearGameData(f.string(), err));
    EXPECT_TRUE(fs::exists(f));
    fs::remove(f);
    fs::remove_all(d);
}

TEST(BackendsOptions, FreshDataOnAFolderWithMoreThanTheGamesFilesIsACommandLineMistake) {
    namespace fs = std::filesystem;
    const fs::path d = fs::temp_directory_path() / (std::string("tessera-fresh-cli-") + std::to_string(::getpid()));
    fs::create_directories(d);
    std::ofstream(d / "thesis.txt") << "mine";
    std::error_code ec;
    // The link /proc/self/exe leads to the running test program, so the game is looked for beside
    // it, whatever the working directory is.
    const fs::path game = fs::read_symlink("/proc/self/exe", ec).parent_path() / "tessera";
    const std::string cmd = "'" + game.string() + "' --headless --data-dir '" + d.string() + "' --fresh-data >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    // std::system returns a wait status, from which the exit code has to be unpacked. Asking for
    // exactly 2 also tells a refusal from a game that was not found, for which the shell reports
    // 127.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_TRUE(fs::exists(d / "thesis.txt"));
    fs::remove_all(d);
}
