// The save file: defaults, round trips, key order and spelling, the sign-in date, and what
// happens to unreadable files and failed writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "DataFixture.h"
#include "platform/Math.h"
#include "platform/Log.h"

using platform::Json;
using namespace datatest;

namespace {

// Drives the store through real files in the fixture's directory: a test calls setters or writes
// dummy.json itself, lets Restart drop the state in memory and load again, then compares the
// getters, the raw file and the copies named corrupt-. The expected counters rest on the fixture's
// catalogue, with packs of 10, 3 and 5 levels in bundle 0 and one of 2 in bundle 1. Expected names
// and dates rest on its clock, fixed at 2026-12-23 10:00. The store is a single shared instance,
// so after a Restart the tests go on with the reference it returns.
class DataBaseTest : public DataFixture {};

TEST_F(DataBaseTest, FirstRunWithoutAFileUsesEveryDefaultAndWritesTheKeysInOrder) {
    Global& g = Global::Instance();
    g.Init();
    EXPECT_FALSE(g.Mutex());
    EXPECT_EQ(g.Coin(), 0);
    EXPECT_EQ(g.SignCnt(), 0);
    EXPECT_EQ(g.Lang(), "");
    EXPECT_EQ(g.LastSignTime(), 0);
    EXPECT_TRUE(g.Notice());
    EXPECT_FALSE(g.Review());
    EXPECT_EQ(g.SelBundle(), -1);
    EXPECT_EQ(g.SelPack(), -1);
    EXPECT_EQ(g.SelLevel(), -1);
    EXPECT_EQ(g.Experience(), 0);
    // One counter for each pack of the catalogue, even with no file to read: three for bundle 0
    // and one for bundle 1.
    EXPECT_EQ(g.listLevelComplete(), (std::vector<std::vector<int>>{{0, 0, 0}, {0}}));
    EXPECT_FALSE(g.HasLastLevelSaveData());
    EXPECT_FALSE(g.HasSignIn());
    EXPECT_EQ(g.CoinAdd, 25);
    EXPECT_EQ(g.HintCoin, 50);
    EXPECT_FALSE(platform::Files::Exists(SavePath()));  // created by the first save

    // The value is the default already, but the setter still writes, so the text below holds
    // nothing but defaults. The comparison is exact: key order, indentation and the quoted
    // lastSignTime all count, and a new key in the default document has to be added here too.
    g.SetNotice(true);
    EXPECT_EQ(SaveText(), R"({
  "mutex": false,
  "coin": 0,
  "signCnt": 0,
  "lang": "",
  "lastSignTime": "0",
  "notice": true,
  "review": false,
  "buddle": -1,
  "pack": -1,
  "level": -1,
  "experience": 0,
  "lvDatas": [
    [
      0,
      0,
      0
    ],
    [
      0
    ]
  ],
  "dailyDate": "",
  "dailyStreak": 0,
  "tutorialDone": false,
  "saveVersion": 1
})");
}

TEST_F(DataBaseTest, AFileWithoutASaveVersionLoadsAsBeforeAndTheNextSaveAddsIt) {
    // The lvDatas here have the catalogue's shape, three packs and one, with counters within each
    // pack's size, so loading has nothing to bring into range.
    WriteSave(R"({"coin": 40, "lang": "DE", "buddle": 1, "pack": 0, "level": 2, "lvDatas": [[3, 0, 0], [1]]})");
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), 40);
    EXPECT_EQ(g.Lang(), "DE");
    EXPECT_EQ(g.SelBundle(), 1);
    EXPECT_EQ(g.listLevelComplete(), (std::vector<std::vector<int>>{{3, 0, 0}, {1}}));
    EXPECT_TRUE(FilesStartingWith("dummy.json.corrupt-").empty());  // nothing about it is unusable
    g.SetCoin(41);
    EXPECT_EQ(Save()["saveVersion"], Tovrel::DataBase::kSaveVersion);
    EXPECT_EQ(Restart().Coin(), 41);
}

TEST_F(DataBaseTest, EveryKeyRoundTrips) {
    Global& g = Global::Instance();
    g.Init();
    const int64_t ticks = platform::Clock::TicksOf(2026, 12, 22, 8, 30);
    // Each value set from here on differs from its default, so a key that was not written or not
    // read shows up after the restart.
    g.SetMutex(true);
    g.SetCoin(321);
    g.SetSignCnt(4);
    g.SetLang("FR");
    g.SetLastSignTime(ticks);
    g.SetNotice(false);
    g.SetReview(true);
    // The selection has to stand before UnlockNextLevel, which works on the selected level: bundle
    // 0, pack 2, level 0 moves that pack's counter from 0 to 1. Selecting level 3 afterwards
    // changes the selection alone, hence "0_2_3" beside counters of 0, 0, 1.
    g.SetSelBundle(0);
    g.SetSelPack(2);
    g.SetSelLevel(0);
    ASSERT_TRUE(g.UnlockNextLevel());  // pack 2's counter 0 -> 1
    g.SetSelLevel(3);
    g.SetExperience(17);
    g.SaveLastLevelData(Json::parse(R"({"hints":[],"positions":{},"bundle":0,"pack":2,"level":3})"));

    // Tick counts of this size, about 6.4e17, lie beyond 2^53, where a reader that keeps numbers
    // as doubles would round them; a string keeps every digit.
    EXPECT_EQ(Save()["lastSignTime"], Json(std::to_string(ticks)));  // a string of digits

    Global& r = Restart();
    EXPECT_TRUE(r.Mutex());
    EXPECT_EQ(r.Coin(), 321);
    EXPECT_EQ(r.CoinShown(), 321);
    EXPECT_EQ(r.SignCnt(), 4);
    EXPECT_EQ(r.Lang(), "FR");
    EXPECT_EQ(r.LastSignTime(), ticks);
    EXPECT_FALSE(r.Notice());
    EXPECT_TRUE(r.Review());
    EXPECT_EQ(r.GetCurLevelStr(), "0_2_3");
    EXPECT_EQ(r.Experience(), 17);
    EXPECT_EQ(r.listLevelComplete(), (std::vector<std::vector<int>>{{0, 0, 1}, {0}}));
    ASSERT_TRUE(r.GetLastLevelSaveData(0, 2, 3));
}

TEST_F(DataBaseTest, StoredFormsAreReadAsTheKeyTableSays) {
    struct Case {
        const char* file;
        int64_t lastSignTime;
        bool notice;
        bool levelInProgress;
    };
    // The null case for notice expects true: null gives the key's default, not the false that a
    // plain conversion would suggest.
    const Case cases[] = {
        {R"({"lastSignTime": "638700000000000000"})", 638700000000000000, true, false},
        {R"({"lastSignTime": 638700000000000000})", 638700000000000000, true, false},  // a number works too
        {R"({"notice": false})", 0, false, false},
        {R"({"notice": null, "lastSignTime": null})", 0, true, false},  // null is absent
        {R"({"lastLevelSave": null})", 0, true, false},
        {R"({"lastLevelSave": {"hints":[],"positions":{},"bundle":0,"pack":0,"level":0}})", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteSave(c.file);
        Global& g = Restart();
        EXPECT_EQ(g.LastSignTime(), c.lastSignTime);
        EXPECT_EQ(g.Notice(), c.notice);
        EXPECT_EQ(g.HasLastLevelSaveData(), c.levelInProgress);
    }
}

TEST_F(DataBaseTest, UnknownKeysSurviveAndKeysKeepTheirPlace) {
    // The file puts coin before mutex, the reverse of the default order. Keys already there keep
    // their places and the absent ones follow in default order, so signCnt comes fourth although
    // only coin and lang were set.
    WriteSave(R"({"coin": 5, "future": {"a": [1, 2]}, "mutex": true})");
    Global& g = Restart();
    g.SetCoin(6);
    g.SetLang("DE");
    Json j = Save();
    EXPECT_EQ(j["future"], Json::parse(R"({"a": [1, 2]})"));
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 4)), (std::vector<std::string>{"coin", "future", "mutex", "signCnt"}));
    EXPECT_EQ(j["coin"], 6);
}

TEST_F(DataBaseTest, ASetterRewritesTheFileEvenWhenTheValueIsUnchanged) {
    Global& g = Global::Instance();
    g.Init();
    g.SetReview(false);
    // The store does not read the file again before it saves. It writes its whole document from
    // memory, so the marker disappears even though review stays false.
    WriteSave(R"({"marker": 1})");  // changed behind the store's back
    g.SetReview(false);
    EXPECT_FALSE(Save().contains("marker"));
    EXPECT_EQ(Save()["review"], false);
}

TEST_F(DataBaseTest, HasSignInComparesLocalCalendarDates) {
    using platform::Clock;
    struct Case {
        int64_t signedAt;
        const char* now;
        bool expected;
    };
    // Dates are compared, not elapsed time: one minute across midnight counts as a new day, while
    // almost 24 hours within the 23rd count as the same one.
    const Case cases[] = {
        {Clock::TicksOf(2026, 12, 22, 23, 59), "2026-12-23T00:00:00", false},  // yesterday, a minute ago
        {Clock::TicksOf(2026, 12, 23, 0, 0, 1), "2026-12-23T23:59:59", true},
        {Clock::TicksOf(2026, 12, 23, 23, 59), "2026-12-24T00:00:00", false},
    };
    Global& g = Global::Instance();
    g.Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        g.SetLastSignTime(c.signedAt);
        ASSERT_TRUE(Clock::SetFixed(c.now));
        EXPECT_EQ(g.HasSignIn(), c.expected);
    }
}

TEST_F(DataBaseTest, UseCoinSpendsUpToTheBalanceAndRefusesMore) {
    struct Case {
        int cost;
        bool ok;
        int left;
    };
    // The balance is 50 in both cases: a cost of 50 leaves exactly 0, and 51 is refused whole,
    // with the balance kept and a single tip shown.
    const Case cases[] = {{50, true, 0}, {51, false, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        Global& g = Restart();
        g.SetCoin(50);
        // The fixture collects tips for the whole test, so those of the previous case have to go
        // first.
        tips.clear();
        EXPECT_EQ(g.UseCoin(c.cost), c.ok);
        EXPECT_EQ(g.Coin(), c.left);
        EXPECT_EQ(Save()["coin"], c.left);
        EXPECT_EQ(tips, c.ok ? std::vector<std::string>{} : std::vector<std::string>{"资源不足"});
    }
}

TEST_F(DataBaseTest, AnUnreadableFileIsKeptAsideAndTheBackupTakesOver) {
    struct Case {
        const char* text;
        bool withBackup;
    };
    // Text cut off in the middle and valid JSON that is not an object are treated alike: the file
    // as a whole is unusable, unlike one with a single bad key.
    const Case cases[] = {{"{\"coin\": 90", false}, {"[1, 2]", false}, {"", false}, {"{\"coin\": 90", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.withBackup ? " with backup" : ""));
        // Backups and kept copies of the previous case would otherwise supply coins or break the
        // count of exactly one copy.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.withBackup) {
            // It takes two saves to get a backup: the first writes 70, the second moves that file
            // to the backup and writes 80. WriteSave then replaces only the main file, so loading
            // falls back to 70, one save behind.
            Global& g = Restart();
            g.SetCoin(70);
            g.SetCoin(80);  // the 70 file becomes the backup
        }
        WriteSave(c.text);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.Coin(), c.withBackup ? 70 : 0);
        EXPECT_TRUE(log.Contains("kept the unreadable save file aside"));
        auto aside = FilesStartingWith("dummy.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(platform::Files::ReadAllText(aside[0]), std::string(c.text));  // nothing lost
        // The name ends in the clock's ticks, which can be predicted here because the clock is
        // fixed.
        EXPECT_EQ(aside[0], SavePath() + ".corrupt-" + std::to_string(platform::Clock::NowTicks()));
    }
}

TEST_F(DataBaseTest, AMissingSaveBesideABackupLoadsTheBackup) {
    // A crash after the old file became the backup and before the new one landed.
    Global& g = Global::Instance();
    g.Init();
    // The second save turns the file with 40 into the backup. With the main file gone, only the
    // latest change, to 45, is lost.
    g.SetCoin(40);
    g.SetCoin(45);
    std::filesystem::remove(SavePath());
    EXPECT_EQ(Restart().Coin(), 40);
}

TEST_F(DataBaseTest, AWrongTypedKeyFallsBackAloneAndTheFileIsKept) {
    // Three keys are bad: coin is a string, mutex a number instead of a boolean, and one lvDatas
    // counter a string. Only that counter falls to 0, so [2, "x", 1] reads as 2, 0, 1.
    const char* text = R"({"coin": "lots", "signCnt": 3, "lang": "FR", "mutex": 1, "lvDatas": [[2, "x", 1]]})";
    WriteSave(text);
    platform::LogCapture log;
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), 0);
    EXPECT_FALSE(g.Mutex());
    EXPECT_EQ(g.SignCnt(), 3);
    EXPECT_EQ(g.Lang(), "FR");
    ASSERT_FALSE(g.listLevelComplete().empty());
    EXPECT_EQ(g.listLevelComplete()[0], (std::vector<int>{2, 0, 1}));
    // The log names the keys in the store's order, mutex before coin, not in the file's.
    EXPECT_TRUE(log.Contains("mutex, coin, lvDatas"));
    auto aside = FilesStartingWith("dummy.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(platform::Files::ReadAllText(aside[0]), std::string(text));
    EXPECT_EQ(SaveText(), text);  // the save itself is untouched until the next change
}

TEST_F(DataBaseTest, AFailedWriteLeavesTheOldFileAndTheNextSaveRetries) {
    Global& g = Global::Instance();
    g.Init();
    g.SetCoin(10);
    const std::string before = SaveText();
    platform::LogCapture log;
    platform::Files::FailNextWrites(1);
    g.SetLang("ES");
    EXPECT_EQ(SaveText(), before);
    EXPECT_TRUE(log.Contains("the next save tries again"));
    EXPECT_EQ(g.Lang(), "ES");  // the game goes on with the state in memory
    // Each save writes the whole state, so this one also brings the language from the failed write
    // to the disk.
    g.SetSignCnt(1);
    EXPECT_EQ(Save()["lang"], "ES");
    EXPECT_EQ(Save()["signCnt"], 1);
}

TEST_F(DataBaseTest, ThePlayerIsToldOnceARunThatSavesFailAndWhy) {
    using Tovrel::StoreNotice;
    Global& g = Global::Instance();
    g.Init();
    int raised = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // ends.
    const int listener = Tovrel::DataBase::Noticed().AddListener([&] { ++raised; });
    g.SetCoin(1);
    EXPECT_TRUE(g.TakeNotices().empty());
    // One failure for each of the next three setters, yet the listener is called once.
    platform::Files::FailNextWrites(3);
    g.SetCoin(2);
    g.SetCoin(3);
    g.SetCoin(4);
    EXPECT_EQ(raised, 1);
    // Waiting until a screen takes it, then never again this run.
    EXPECT_EQ(g.TakeNotices(), std::vector<StoreNotice>{StoreNotice::SaveFailedNoSpace});
    g.SetCoin(6);  // writes again
    // A further failure in the same run raises no second notice, and the disk keeps 6 while 7 did
    // not land.
    platform::Files::FailNextWrites(1);
    g.SetCoin(7);
    EXPECT_TRUE(g.TakeNotices().empty());
    EXPECT_EQ(Save()["coin"], 6);
    Tovrel::DataBase::Noticed().RemoveListener(listener);

    // A folder the game may not write in is not a full disk: the notice says which. Root
    // writes anywhere a permission would stop it; a system folder stops it all the same.
    Global& next = Restart();
    // This save lands while the folder can still be written, which makes 8 the value that has to
    // survive the failed one.
    next.SetCoin(8);
    const bool root = ::geteuid() == 0;
    if (root) {
        platform::Files::SetTemporaryNamerForTests([](const std::string&) { return "/sys/tessera-test.tmp"; });
    } else {
        // Without the write permission no file can be created in the folder, but reading and
        // listing still work.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    platform::LogCapture log;
    next.SetCoin(9);
    // Both are put back whichever branch ran: the namer would otherwise reach later saves, and the
    // fixture could not delete a folder without write permission.
    platform::Files::SetTemporaryNamerForTests(nullptr);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(Save()["coin"], 8);
    EXPECT_TRUE(log.Contains("the next save tries again"));
    EXPECT_EQ(next.TakeNotices(), std::vector<StoreNotice>{StoreNotice::SaveFailedNoAccess});
}

}  // namespace

TEST_F(DataBaseTest, OutOfRangeValuesAreBroughtIntoRangeAndTheFileIsKept) {
    struct Case {
        const char* text;
        int coin, signCnt, experience, counter0;  // counter0: bundle 0's first pack (10 levels)
        const char* key;
    };
    // Each value goes to the nearest end of its range: signCnt 9 becomes 6, and a counter of 25
    // becomes 10 because the first pack has 10 levels. Negative values become 0.
    const Case cases[] = {
        {R"({"coin": -3})", 0, 0, 0, 0, "coin"},
        {R"({"signCnt": -5})", 0, 0, 0, 0, "signCnt"},
        {R"({"signCnt": 9})", 0, 6, 0, 0, "signCnt"},
        {R"({"experience": -1})", 0, 0, 0, 0, "experience"},
        {R"({"lvDatas": [[-3]]})", 0, 0, 0, 0, "lvDatas"},
        {R"({"lvDatas": [[25]]})", 0, 0, 0, 10, "lvDatas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove_all(dir);
        WriteSave(c.text);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.Coin(), c.coin);
        EXPECT_EQ(g.SignCnt(), c.signCnt);
        EXPECT_EQ(g.Experience(), c.experience);
        EXPECT_EQ(g.GetPackUnlockLevelCnt(0, 0), c.counter0);
        EXPECT_TRUE(log.Contains(std::string("unusable values under ") + c.key));
        auto aside = FilesStartingWith("dummy.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(platform::Files::ReadAllText(aside[0]), std::string(c.text));
    }
}

TEST_F(DataBaseTest, CoinArithmeticSaturates) {
    constexpr int kMax = std::numeric_limits<int>::max();
    WriteSave(R"({"coin": 2147483647})");
    Global& g = Restart();
    EXPECT_EQ(g.Coin(), kMax);
    g.AddCoin(25);
    EXPECT_EQ(g.Coin(), kMax) << "a full purse stays full";
    // A negative cost is refused; subtracting it would add coins, and here overflow an int as
    // well.
    EXPECT_FALSE(g.UseCoin(std::numeric_limits<int>::min()));
    EXPECT_EQ(g.Coin(), kMax);
    EXPECT_TRUE(g.UseCoin(50));
    EXPECT_EQ(g.Coin(), kMax - 50);
    // 2147483597 plus the smallest int is -51, which still fits an int, so it is the floor at 0
    // that acts here and not the saturation.
    g.AddCoin(std::numeric_limits<int>::min());
    EXPECT_EQ(g.Coin(), 0) << "never below nothing";
    EXPECT_EQ(Restart().Coin(), 0);
    EXPECT_EQ(platform::SaturatingAdd(kMax, kMax), kMax);
    EXPECT_EQ(platform::SaturatingAdd(-kMax, -kMax), std::numeric_limits<int>::min());
}

TEST_F(DataBaseTest, DamagedContentIsKeptOnceAndOnlyTheNewestFewCopiesStay) {
    const std::string damaged = R"({"coin": "lots"})";
    WriteSave(damaged);
    // Loading leaves a file with a bad key in place, so each of the three starts meets the same
    // damage again.
    for (int run = 0; run < 3; ++run) Restart();
    ASSERT_EQ(FilesStartingWith("dummy.json.corrupt-").size(), 1u) << "three starts, one damaged content";
    // An unreadable file whose text is already kept is not kept again.
    WriteSave("{not json");
    Restart();
    // The previous start moved the unreadable file away, so it has to be written again for the
    // second one.
    WriteSave("{not json");
    Restart();
    // One copy of the wrong-typed text and one of the unreadable text. Both were taken at the same
    // fixed time, and neither replaced the other.
    EXPECT_EQ(FilesStartingWith("dummy.json.corrupt-").size(), 2u);
    EXPECT_FALSE(platform::Files::Exists(SavePath())) << "moved aside, as before";

    std::vector<std::string> texts;
    for (int i = 0; i < 7; ++i) {
        texts.push_back("{\"coin\": \"lots " + std::to_string(i) + "\"}");
        // The hour runs from 10 to 16, which gives the copies an order of age. The texts differ by
        // their number, so none is skipped as already kept.
        platform::Clock::SetFixed("2026-12-23T1" + std::to_string(i) + ":00:00");
        WriteSave(texts.back());
        Restart();
    }
    std::vector<std::string> kept;
    for (auto& f : FilesStartingWith("dummy.json.corrupt-")) kept.push_back(platform::Files::ReadAllText(f).value_or(""));
    // A directory lists its files in no set order. The texts differ in one rising digit, so
    // sorting restores the order in which they were written, and numbers 2 to 6 remain.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(texts.begin() + 2, texts.end())) << "the five newest";
}
