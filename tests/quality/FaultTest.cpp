// Faults injected through the file layer while the game runs: writes refused by the kernel
// (a full disk, a folder that takes no new file) in the middle of a level, and save files
// damaged on disk when the whole game starts. The game goes on, says so in the log, and the
// player keeps what reached the disk and, once writes work again, everything since.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../board/DragFixture.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using playtest::PlayFixture;

// Three rows of two: pieces 0, 1, 2 from the top.
const char* const kThreeRows = "t,0,False,3,2,2,2,3,3,4,4";

class FaultTest : public PlayFixture {
protected:
    void TearDown() override {
        platform::Files::SetTemporaryNamerForTests(nullptr);
        PlayFixture::TearDown();
    }
};

rlimit g_fsize{};

// Temporary files are named uniquely; a test that plants something in their place names them.
void FixTemporaryNames() {
    platform::Files::SetTemporaryNamerForTests([](const std::string& path) { return path + ".tmp"; });
}

TEST_F(FaultTest, WritesRefusedMidLevelKeepTheLastGoodFileAndCatchUpLater) {
    struct Case {
        const char* name;
        // Makes the next writes fail (or, for the backup, only the backup's); returns false
        // when this machine cannot stage the fault.
        std::function<bool(const fs::path& dir)> inject;
        std::function<void(const fs::path& dir)> heal;
        bool saveFails;
    };
    const Case cases[] = {
        // The kernel refuses to let a file grow (as a full disk does, and for root too): a
        // file size limit of a few bytes, its signal ignored so write() returns the error.
        {"full disk",
         [](const fs::path&) {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small{16, 16};
             ::getrlimit(RLIMIT_FSIZE, &g_fsize);
             small.rlim_max = g_fsize.rlim_max;
             return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [](const fs::path&) { ::setrlimit(RLIMIT_FSIZE, &g_fsize); }, true},
        // A folder that takes no new file, which also holds for root (permissions do not): a
        // folder stands where the temporary file goes.
        {"unwritable folder",
         [](const fs::path& d) {
             FixTemporaryNames();
             return fs::create_directories(d / "dummy.json.tmp" / "x");
         },
         [](const fs::path& d) {
             platform::Files::SetTemporaryNamerForTests(nullptr);
             fs::remove_all(d / "dummy.json.tmp");
         },
         true},
        // The backup cannot be made: the save itself must still land.
        {"backup refused",
         [](const fs::path& d) {
             FixTemporaryNames();
             return fs::create_directories(d / "dummy.json.bak.tmp" / "x");
         },
         [](const fs::path& d) {
             platform::Files::SetTemporaryNamerForTests(nullptr);
             fs::remove_all(d / "dummy.json.bak.tmp");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (arena) {
            engine::Node* top = arena->node();
            while (top->parent()) top = top->parent();
            engine::Node::Destroy(top);
            Step();
            arena = nullptr;
        }
        for (const auto& f : FilesStartingWith("dummy.json")) fs::remove_all(f);
        Global::Reset();
        Global::Instance().Init();
        Open({kThreeRows});
        Place(0, 0, 0);
        Global& g = Global::Instance();
        g.SetCoin(40);
        const std::string before = SaveText();
        if (!c.inject(dir)) {
            std::printf("%s: this machine cannot stage the fault; skipped\n", c.name);
            continue;
        }

        platform::LogCapture log;
        Place(1, 0, 1);
        // The game went on: the piece lies on the board.
        EXPECT_EQ(At(0, 1), &Piece(1));
        EXPECT_TRUE(Piece(1).isOnGrid);
        if (c.saveFails) {
            EXPECT_EQ(SaveText(), before);  // the last good file, whole
            EXPECT_TRUE(log.Contains("[Files] cannot"));
            EXPECT_TRUE(log.Contains("the next save tries again"));
        } else {
            EXPECT_EQ(Saved()["positions"].size(), 2u);
        }
        g.SetCoin(g.Coin() + 25);
        EXPECT_EQ(g.Coin(), 65);

        c.heal(dir);
        g.SetMutex(g.Mutex());
        const Json expected{{"0", Pos(0, 0)}, {"1", Pos(0, 1)}};
        EXPECT_EQ(Saved()["positions"], expected);
        EXPECT_EQ(Save()["coin"], 65);
        EXPECT_FALSE(fs::exists(dir / "dummy.json.tmp"));
        Global& again = Restart();
        EXPECT_EQ(again.Coin(), 65);
        EXPECT_EQ(platform::json::Get(again.jsonNode(), "lastLevelSave")["positions"], expected);
    }
}

// The real game program, started on a data folder whose save file was damaged beforehand.
class DamagedSaveTest : public datatest::DataFixture {
protected:
    static fs::path GameBinary() {
        std::error_code ec;
        return fs::read_symlink("/proc/self/exe", ec).parent_path() / "tessera";
    }
    // Runs the game headless on `dir` with the script; the exit status (-1 when the process
    // did not end normally, as in a crash) and what it printed.
    int RunGame(const std::string& script, std::string& output) {
        fs::path scriptFile = dir.string() + "-script.txt", outFile = dir.string() + "-out.txt";
        std::ofstream(scriptFile) << script;
        std::string cmd = "'" + GameBinary().string() + "' --headless --data-dir '" + dir.string() +
                          "' --clock 2026-12-23T10:00:00 --script '" + scriptFile.string() + "' >'" + outFile.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(outFile);
        std::stringstream ss;
        ss << in.rdbuf();
        output = ss.str();
        fs::remove(scriptFile);
        fs::remove(outFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Collects the day's reward (20 coins on a first sign-in) and plays a move.
const char* const kFirstDay = R"(wait 1
expect-scene Main
expect-visible SignInPanel
tap GuiManager/SignInPanel/BtnCollect
wait 1
tap GuiManager/CoinCollectPanel/BtnCollect
wait 2.5
play 0/0/0
place-piece 1 3 1
expect-save /lastLevelSave/positions {"1":{"x":3,"y":1}}
)";

TEST_F(DamagedSaveTest, TheGameStartsPlaysAndKeepsTheDamagedFileAside) {
    if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game binary is not built beside the tests";
    const std::string truncated = R"({"mutex": false, "coin": 90, "signCnt": 2, "lang": "FR", "lastSi)";
    std::string garbage;
    for (int i = 0; i < 600; ++i) garbage += static_cast<char>((i * 37) & 0xff);
    const std::string deep = "{\"coin\": 90, \"x\": " + std::string(300000, '[') + std::string(300000, ']') + "}";
    struct Case {
        const char* name;
        std::string text;      // the save file's bytes
        bool asFolder = false; // a folder stands where the file should be
        bool keptAside = true; // the original is kept under a new name, byte for byte
        int coin = 20;         // after the day's reward
    };
    const Case cases[] = {
        {"truncated", truncated},
        {"binary garbage", garbage},
        {"empty", ""},
        {"invalid UTF-8 in a string", "{\"coin\": 90, \"lang\": \"\xff\xfe\"}"},
        {"nested deeper than the stack", deep},
        {"a folder", "", true},
        // Known keys of the wrong type fall back alone; the rest of the file stays.
        {"wrong types", R"({"coin": "lots", "mutex": 1, "lvDatas": {"a": 1}, "lastLevelSave": 7, "lang": "FR", "extra": [1]})"},
        {"a level in progress of another form", R"({"coin": 30, "lastLevelSave": {"positions": [1], "hints": "x", "bundle": "0"}})",
         false, false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.asFolder) fs::create_directories(dir / "dummy.json" / "inner");
        else std::ofstream(dir / "dummy.json", std::ios::binary) << c.text;

        std::string out;
        EXPECT_EQ(RunGame(kFirstDay, out), 0) << out;
        Json save = Save();
        ASSERT_TRUE(save.is_object()) << out;
        EXPECT_EQ(save["coin"], c.coin);
        auto aside = FilesStartingWith("dummy.json.corrupt-");
        EXPECT_EQ(aside.size(), c.keptAside ? 1u : 0u) << out;
        if (c.keptAside && aside.size() == 1) {
            if (c.asFolder) EXPECT_TRUE(fs::is_directory(fs::path(aside[0]) / "inner"));
            else EXPECT_EQ(platform::Files::ReadAllText(aside[0]), c.text);
            EXPECT_NE(out.find("[DataBase]"), std::string::npos);
        }
        if (std::string(c.name) == "wrong types") {
            EXPECT_EQ(save["lang"], "FR");
            EXPECT_EQ(save["extra"], Json::array({1}));
        }
    }
}

// Killed between the last drop's save and the completion's clear: the save holds level 1-1
// with both pieces on their places. Continuing it completes the level the normal way.
TEST_F(DamagedSaveTest, AFullBoardSavedBeforeTheCompletionCompletesWhenContinued) {
    if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game binary is not built beside the tests";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Json full{{"hints", Json::array()},
                    {"positions", Json{{"0", Json{{"x", 0}, {"y", 0}}}, {"1", Json{{"x", 3}, {"y", 1}}}}},
                    {"bundle", 0}, {"pack", 0}, {"level", 0}};
    std::ofstream(dir / "dummy.json") << Json{{"lastLevelSave", full}}.dump();
    std::string out;
    EXPECT_EQ(RunGame(R"(wait 1
expect-visible ContinuePanel
tap GuiManager/ContinuePanel/BtnOK
wait 0.5
expect-scene Game
expect-sound success
expect-save /lastLevelSave null
wait 1
expect-visible ResultPanel
expect-save /lvDatas/0/0 1
wait 1.5
expect-save /experience 1
)", out), 0) << out;
}

}  // namespace
