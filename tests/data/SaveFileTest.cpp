// The save file against what else may lie in the data folder: a file far too large, keys given
// twice, links and folders in place of files, and a second game on the same folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DataFixture.h"
#include "platform/Log.h"
#include "platform/analytics/Analytics.h"

using platform::Files;
using Tovrel::StoreNotice;
using namespace datatest;
namespace fs = std::filesystem;

namespace {

class SaveFileTest : public DataFixture {
protected:
    void TearDown() override {
        Files::SetTemporaryNamerForTests(nullptr);
        if (m_otherGame >= 0) ::close(m_otherGame);
        Files::SetWritesRefused(false);
        DataFixture::TearDown();
    }
    // Another process's lock on the folder: a lock taken through a file description of its
    // own conflicts with the store's, as another game's would.
    void OtherGameHoldsTheFolder() {
        fs::create_directories(dir);
        m_otherGame = ::open((dir / Files::kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(m_otherGame, 0);
        ASSERT_EQ(::flock(m_otherGame, LOCK_EX | LOCK_NB), 0);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    int m_otherGame = -1;
};

TEST_F(SaveFileTest, AFileLargerThanAnySaveIsNotReadButKeptAsideAndThePlayerIsTold) {
    // Valid JSON, so only their size gives them away: one string of 5 MB; under 4 MB, but
    // two million numbers (a hundred megabytes and more as a document).
    struct Case {
        std::string text;
        const char* logs;
    };
    std::string numbers = "{\"coin\": 30, \"lvDatas\": [[";
    for (int i = 0; i < 2'000'000; ++i) numbers += "0,";
    numbers += "0]]}";
    const Case cases[] = {{"{\"coin\": 30, \"x\": \"" + std::string(5u << 20, 'a') + "\"}", "more than any save"},
                          {numbers, "holds too many values"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logs);
        fs::remove_all(dir);
        WriteSave(c.text);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.Coin(), 0);
        EXPECT_TRUE(log.Contains(c.logs));
        auto aside = FilesStartingWith("dummy.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::Size(aside[0]), c.text.size());
        EXPECT_EQ(g.TakeNotices(), std::vector<StoreNotice>{StoreNotice::SaveUnreadable});
        // Found again at the next start, the same file is not kept twice.
        WriteSave(c.text);
        Restart();
        EXPECT_EQ(FilesStartingWith("dummy.json.corrupt-").size(), 1u);
    }
}

TEST_F(SaveFileTest, ThePlayerIsToldOfAnUnreadableSaveOnlyWhenNothingCouldStandIn) {
    struct Case {
        const char* save;
        bool backup;
        bool told;
    };
    const Case cases[] = {{"{not json", false, true}, {"{not json", true, false}, {"{\"coin\": \"lots\"}", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save) + (c.backup ? " with a backup" : ""));
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.backup) {
            Global& g = Restart();
            g.SetCoin(5);
            g.SetCoin(6);
        }
        WriteSave(c.save);
        Global& g = Restart();
        EXPECT_EQ(!g.TakeNotices().empty(), c.told);
    }
}

TEST_F(SaveFileTest, AKeyGivenTwiceKeepsTheLastValueLogsBothAndKeepsTheFile) {
    const std::string text = R"({"coin": 10, "lang": "FR", "coin": 99, "lastLevelSave": {"level": 1, "level": 2}})";
    WriteSave(text);
    platform::LogCapture log;
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), 99);
    EXPECT_TRUE(log.Contains("gives /coin twice: first 10, then 99"));
    EXPECT_TRUE(log.Contains("gives /lastLevelSave/level twice: first 1, then 2"));
    auto aside = FilesStartingWith("dummy.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(aside[0]), text);
    g.SetCoin(100);
    EXPECT_EQ(SaveText().find("\"coin\"", SaveText().find("\"coin\"") + 1), std::string::npos) << "written once";
}

TEST_F(SaveFileTest, ASaveThatIsALinkIsWrittenThroughAndTheBackupIsARealCopy) {
    // The save lives in a synced folder; the data folder holds a link to it.
    const fs::path synced = dir.string() + "-synced";
    fs::create_directories(synced);
    fs::create_directories(dir);
    std::ofstream(synced / "save.json") << R"({"coin": 10})";
    fs::create_symlink(synced / "save.json", SavePath());
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), 10);
    g.SetCoin(20);
    EXPECT_TRUE(fs::is_symlink(SavePath())) << "the link stays a link";
    EXPECT_EQ(Save()["coin"], 20);
    EXPECT_FALSE(fs::is_symlink(dir / "dummy.json.bak"));
    EXPECT_EQ(platform::json::Parse(*Files::ReadAllText((dir / "dummy.json.bak").string()))->at("coin"), 10);
    for (auto& e : fs::directory_iterator(synced)) EXPECT_EQ(e.path().filename(), "save.json") << "no temporary left";
    fs::remove_all(synced);
}

TEST_F(SaveFileTest, APlantedTemporaryLinkIsNeverWrittenThroughAndABackupFolderIsLogged) {
    const fs::path victim = dir.string() + "-victim.txt", planted = dir / "dummy.json.tmp";
    std::ofstream(victim) << "keep me";
    fs::create_directories(dir);
    fs::create_symlink(victim, planted);
    fs::create_directories(dir / "dummy.json.bak");
    platform::LogCapture log;
    Global& g = Restart();
    EXPECT_TRUE(log.Contains("dummy.json.bak is a folder, not a file: it is moved aside"));
    // What a stopped save leaves beside the file goes at the start: the link, not its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(planted)));
    // Planted while the game runs: never the name a save writes to.
    fs::create_symlink(victim, planted);
    g.SetCoin(3);
    EXPECT_EQ(Save()["coin"], 3);
    // And were it that name, the file is made new, never opened through the link.
    Files::SetTemporaryNamerForTests([](const std::string& path) { return path + ".tmp"; });
    g.SetCoin(4);
    Files::SetTemporaryNamerForTests(nullptr);
    EXPECT_EQ(Save()["coin"], 3);
    EXPECT_EQ(Files::ReadAllText(victim.string()), "keep me");
    auto aside = FilesStartingWith("dummy.json.bak.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0])) << "the folder is kept, out of the way";
    EXPECT_TRUE(fs::is_regular_file(dir / "dummy.json.bak")) << "and backups are made again";
    fs::remove(victim);
}

TEST_F(SaveFileTest, ASecondGameOnTheFolderReadsTheSaveButNeverWrites) {
    WriteSave(R"({"coin": 40})");
    OtherGameHoldsTheFolder();
    const std::vector<std::string> before = Names();
    const std::string text = SaveText();
    platform::analytics::Analytics::ResetForTests();
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), 40);
    EXPECT_EQ(g.TakeNotices(), std::vector<StoreNotice>{StoreNotice::AnotherGameOpen});
    g.SetCoin(70);
    g.SetLang("DE");
    platform::analytics::Analytics::ActivateApp();
    EXPECT_EQ(g.Coin(), 70) << "the game plays on";
    EXPECT_EQ(SaveText(), text);
    EXPECT_EQ(Names(), before) << "no file made, renamed or removed";
    EXPECT_TRUE(g.TakeNotices().empty()) << "a refused save is not a failed one";

    // Once the other game has gone, the next start owns the folder again.
    ::close(m_otherGame);
    m_otherGame = -1;
    Global& owner = Restart();
    EXPECT_TRUE(owner.TakeNotices().empty());
    owner.SetCoin(80);
    EXPECT_EQ(Save()["coin"], 80);
}

}  // namespace
