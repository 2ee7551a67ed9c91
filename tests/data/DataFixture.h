// A fresh persistent data directory, a fixed local clock and a fresh store for each test,
// with a small catalogue: bundle 0 has packs of 10, 3 and 5 levels, bundle 1 one of 2.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/PackInfo.h"
#include "data/Global.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "screens/StoreNotices.h"

namespace datatest {

// Gives each test its own folder, clock, catalogue and store, and records scene switches and tips
// in vectors instead of showing them. PackFile builds the catalogue's text: an object that maps
// each pack name to a list of identical level strings, where only their number matters. A test
// plants a file with WriteSave, loads it with Restart, and reads the result from the store or,
// through Save, from the file.
inline std::string PackFile(const std::vector<std::pair<std::string, int>>& packs) {
    platform::Json j = platform::Json::object();
    for (auto& [name, count] : packs) {
        platform::Json levels = platform::Json::array();
        for (int i = 0; i < count; ++i) levels.push_back("0,0,False,1,1,1");
        j[name] = levels;
    }
    return j.dump();
}

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tessera-data-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        platform::Files::SetPersistentDataPath(dir.string());
        platform::Clock::SetFixed("2026-12-23T10:00:00");
        bundles = {BundleInfo("b0", PackFile({{"p0", 10}, {"p1", 3}, {"p2", 5}})), BundleInfo("b1", PackFile({{"q0", 2}}))};
        Global::Reset();
        Global::SetCatalogue(std::make_shared<BundleListCatalogue>(bundles));
        Global::SetSceneSwitcher([this](const std::string& s) { scenes.push_back(s); });
        Tovrel::DataBase::SetTipPresenter([this](const std::string& t) { tips.push_back(t); });
        screens::ConnectStore();  // the words of the store's own tips
    }
    void TearDown() override {
        platform::Files::SetOnChanged(nullptr);
        Global::Reset();
        Global::SetCatalogue(nullptr);
        Global::SetSceneSwitcher(nullptr);
        Tovrel::DataBase::SetTipPresenter(nullptr);
        platform::Clock::SetSource(nullptr);
        std::filesystem::remove_all(dir);
    }

    std::string SavePath() const { return (dir / "dummy.json").string(); }
    std::string SaveText() const { return platform::Files::ReadAllText(SavePath()).value_or(""); }
    platform::Json Save() const { return platform::json::Parse(SaveText()).value_or(platform::Json()); }
    void WriteSave(const std::string& text) const {
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(platform::Files::WriteAllTextAtomic(SavePath(), text));
    }
    // The store as a new run finds it: nothing in memory, the file loaded again.
    Global& Restart() {
        Global::Reset();
        Global& g = Global::Instance();
        g.Init();
        return g;
    }
    // From now on `seen` gets every new save document the disk holds after a change of the
    // files, in order (each once): what a kill at any moment could leave behind.
    void WatchSaves() {
        seen.clear();
        auto last = std::make_shared<platform::Json>(Save());
        platform::Files::SetOnChanged([this, last] {
            platform::Json j = Save();
            if (j == *last) return;
            *last = j;
            seen.push_back(std::move(j));
        });
    }
    std::vector<platform::Json> seen;
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }

    std::filesystem::path dir;
    std::vector<BundleInfo> bundles;
    std::vector<std::string> scenes;
    std::vector<std::string> tips;
};

}  // namespace datatest
