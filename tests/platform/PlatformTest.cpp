// Platform services: formatting, ticks, JSON look-ups, atomic writes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SystemInfo.h"

using namespace platform;

// Braces are read from the left: in "{{{0}}}" the first pair gives a literal "{", then {0} takes
// the argument, and the closing pair gives "}". So 5 comes out as "{5}".
TEST(Format, CompositeFormatting) {
    EXPECT_EQ(Format("{0}_{1}", "p7", 3), "p7_3");
    EXPECT_EQ(Format("[{0},{1}]", 3, 4), "[3,4]");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("{0:F}%", 12.345), "12.35%");  // two fixed decimals (rounded)
    EXPECT_EQ(Format("{0:F}", 3), "3.00");
    EXPECT_EQ(Format("{0}", 0.5), "0.5");
    EXPECT_EQ(Format("{1} {0}", "a", "b"), "b a");
    // Malformed or missing placeholders stay as written instead of failing.
    EXPECT_EQ(Format("{2} {x} {", 1), "{2} {x} {");
}

// The clock is shared by the whole process. SetFixed pins it, Advance moves the pinned time, and
// SetSource(nullptr) at the end unpins it so that later tests do not run on New Year 2027.
TEST(Clock, TicksAndCalendarDates) {
    EXPECT_EQ(Clock::TicksOf(1970, 1, 1), kUnixEpochTicks);
    EXPECT_EQ(Clock::TicksOf(1, 1, 1), 0);
    // The last second of a day, so that adding a single second must change the date.
    int64_t t = Clock::TicksOf(2026, 12, 23, 23, 59, 59);
    EXPECT_EQ(Clock::DateOf(t), (CivilDate{2026, 12, 23}));
    EXPECT_EQ(Clock::DateOf(t + kTicksPerSecond), (CivilDate{2026, 12, 24}));
    // 29 February exists only in leap years. The round trip through ticks must not slide to 1
    // March.
    EXPECT_EQ(Clock::DateOf(Clock::TicksOf(2028, 2, 29)), (CivilDate{2028, 2, 29}));
    ASSERT_TRUE(Clock::SetFixed("2026-12-31T23:59:30"));
    // 23:59:30 plus 31 seconds is 00:00:01, which carries through day, month and year at once.
    Clock::Advance(31);
    EXPECT_EQ(Clock::DateOf(Clock::NowTicks()), (CivilDate{2027, 1, 1}));
    EXPECT_FALSE(Clock::SetFixed("yesterday"));
    Clock::SetSource(nullptr);
    EXPECT_FALSE(Clock::IsFixed());
}

TEST(Json, AbsentKeysGiveInvalidValuesAndOrderIsKept) {
    auto j = json::Parse(R"({"b": 1, "a": "2", "c": [true], "big": "638700000000000000"})");
    ASSERT_TRUE(j);
    EXPECT_FALSE(json::IsValid(json::Get(*j, "missing")));
    // "c" has one element, so index 5 is out of range and is treated like an absent key.
    EXPECT_FALSE(json::IsValid(json::Get(json::Get(*j, "c"), 5)));
    // An invalid value can be passed to Get again, so a chain of look-ups needs just one check at
    // its end.
    EXPECT_FALSE(json::IsValid(json::Get(json::Get(*j, "missing"), "deeper")));
    EXPECT_EQ(json::ToInt(json::Get(*j, "b")), 1);
    EXPECT_EQ(json::ToInt(json::Get(*j, "a")), std::nullopt);  // a string is not an integer
    // ToInt64 does read digits held in a string, where ToInt gave nothing for "2". The number is
    // far beyond 32 bits.
    EXPECT_EQ(json::ToInt64(json::Get(*j, "big")), 638700000000000000LL);
    EXPECT_EQ(json::ToBool(json::Get(json::Get(*j, "c"), 0)), true);
    // "b" was written before "a": iteration follows the text, not the alphabet.
    EXPECT_EQ(j->begin().key(), "b");
    EXPECT_FALSE(json::Parse("{broken"));
}

TEST(Json, AbsurdNestingIsRefusedInsteadOfOverflowingTheStack) {
    std::string err;
    std::string deep = "{\"coin\": 90, \"x\": " + std::string(300000, '[') + std::string(300000, ']') + "}";
    EXPECT_FALSE(json::Parse(deep, &err));
    // The brackets balance and the rest is well formed, so depth is the one thing to refuse; the
    // message proves it was that limit and not a syntax error.
    EXPECT_NE(err.find("nested deeper"), std::string::npos);
    // Brackets inside strings do not count; ordinary depth parses.
    std::string fine = "{\"s\": \"" + std::string(1000, '[') + "\", \"a\": " + std::string(100, '[') + std::string(100, ']') + "}";
    auto j = json::Parse(fine);
    ASSERT_TRUE(j);
    Json copy = *j;  // copies recurse per level: fine at this depth
    EXPECT_EQ(copy["s"].get<std::string>().size(), 1000u);
}

TEST(Json, OurParserReadsWhatTheLibraryReadsAndNamesEveryRepeatedKey) {
    // Small and large objects (the large ones look keys up through a hash), nesting, arrays.
    std::string many = "{";
    for (int i = 0; i < 50; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    // "k7" comes a second time, after fifty keys, and its new value holds a repeated "x" of its
    // own. The large object and the nested one are thus both tested for repeats.
    many += "\"k7\": {\"deep\": [1, {\"x\": 1, \"x\": [2]}]}}";
    const char* texts[] = {R"({"b": 1, "a": [1, 2.5, "s", null, true, {"z": {}}], "c": {"d": []}})", "[]", "3", "\"s\"",
                           R"({"a": 1, "b": {"c": 2}, "a": {"n": 3}})", many.c_str()};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        std::vector<json::Duplicate> dups;
        // The comparison below is on dumped text, so a difference in key order fails as surely as
        // a difference in values.
        auto ours = json::Parse(t, nullptr, &dups);
        ASSERT_TRUE(ours);
        EXPECT_EQ(ours->dump(), Json::parse(t).dump()) << "same values, same order, the last of a repeated key";
    }
    std::vector<json::Duplicate> dups;
    json::Parse(R"({"a": 1, "b": {"c": 2}, "a": {"n": 3}})", nullptr, &dups);
    ASSERT_EQ(dups.size(), 1u);
    // The place is given as a path from the root, with array indexes as steps: "/k7/deep/1/x"
    // further down is key "x" in the second element of "deep".
    EXPECT_EQ(dups[0].where, "/a");
    EXPECT_EQ(dups[0].first, "1");
    EXPECT_EQ(dups[0].last, R"({"n":3})");
    // The list still holds the entry from the parse before. A size of 2 shows that Parse starts it
    // afresh instead of adding to it.
    json::Parse(many, nullptr, &dups);
    ASSERT_EQ(dups.size(), 2u);
    EXPECT_EQ(dups[0].where, "/k7");
    EXPECT_EQ(dups[0].first, "7");
    // The later value is reported with its own repeats already settled: the inner "x" is just [2].
    EXPECT_EQ(dups[0].last, R"({"deep":[1,{"x":[2]}]})");
    EXPECT_EQ(dups[1].where, "/k7/deep/1/x");
    EXPECT_EQ(dups[1].last, "[2]");
    std::string err;
    EXPECT_FALSE(json::Parse(R"({"a": })", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(json::Parse("{} x"));
}

TEST(Json, AKeyIndexFollowsItsObject) {
    Json o = Json::object();
    json::KeyIndex index;
    // At adds a missing key at the end of the object and returns its value for assignment.
    for (int i = 0; i < 100; ++i) index.At(o, "k" + std::to_string(i)) = i;
    EXPECT_EQ(o.size(), 100u);
    EXPECT_EQ(o.begin().key(), "k0") << "appended in order";
    EXPECT_EQ(*index.Find(o, "k42"), 42);
    EXPECT_EQ(index.Find(o, "nope"), nullptr);
    o["late"] = 1;  // changed behind its back: it notices
    ASSERT_NE(index.Find(o, "late"), nullptr);
    // For a key already there At returns the existing value, so the size stays at 101: the hundred
    // keys and "late".
    index.At(o, "k5") = "five";
    EXPECT_EQ(o["k5"], "five");
    EXPECT_EQ(o.size(), 101u);
}

TEST(Files, AtomicWriteReplacesOrLeavesTheOldFile) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tessera-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string f = (dir / "save.json").string();
    ASSERT_TRUE(Files::WriteAllTextAtomic(f, "one"));
    ASSERT_TRUE(Files::WriteAllTextAtomic(f, "two"));
    EXPECT_EQ(Files::ReadAllText(f), "two");
    LogCapture cap;
    Files::FailNextWrites(1);
    EXPECT_FALSE(Files::WriteAllTextAtomic(f, "three"));
    EXPECT_EQ(Files::ReadAllText(f), "two");
    EXPECT_FALSE(Files::Exists(f + ".tmp"));
    // This failure is a real one, not injected: the parent folders do not exist and the write does
    // not make them. With the injected one it accounts for the two log lines expected below.
    EXPECT_FALSE(Files::WriteAllTextAtomic((dir / "no" / "such" / "dir.json").string(), "x"));
    EXPECT_GE(cap.Count("[Files]"), 2);
    fs::remove_all(dir);
}

// Processes whose parent is this one and whose name is one of `names`, zombies included.
static int ChildrenNamed(std::initializer_list<std::string> names) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator("/proc")) {
        auto stat = platform::Files::ReadAllText((e.path() / "stat").string());
        // Entries that are no process have no such file, and a process may end between the listing
        // and the read.
        if (!stat) continue;
        // pid (comm) state ppid ...
        const size_t open = stat->find('('), close = stat->rfind(')');
        // The name may itself contain spaces or parentheses, which is why its end is the last ')'
        // and not the first.
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string comm = stat->substr(open + 1, close - open - 1);
        // Four characters lead from ')' to the parent's id: the parenthesis, a space, the state
        // letter and a space. In "12 (sh) Z 345" that lands on 345, and atoi stops at the next
        // space.
        const int ppid = std::atoi(stat->c_str() + close + 4);
        if (ppid == ::getpid() && std::find(names.begin(), names.end(), comm) != names.end()) ++n;
    }
    return n;
}

TEST(SystemInfo, OpenURLLeavesNoChildBehindAndPassesTheURLWhole) {
    namespace fs = std::filesystem;
    const fs::path bin = fs::temp_directory_path() / ("tessera-opener-" + std::to_string(::getpid()));
    fs::create_directories(bin);
    const fs::path got = bin / "got";
    // A stand-in opener that records its argument and lingers a little, as a real one does.
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic((bin / "xdg-open").string(),
                                                    "#!/bin/sh\nprintf '%s' \"$1\" > \"" + got.string() + ".tmp\"\n"
                                                    "mv \"" + got.string() + ".tmp\" \"" + got.string() + "\"\nsleep 0.2\n"));
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv runs, since changing the variable can invalidate the pointer from
    // getenv.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
    // Quotes, a space, a command substitution and backticks: a shell that parsed this would change
    // the text or create "pwned" in the working folder.
    const std::string url = "https://example.org/a b?q='x'&r=\"$(touch pwned)\";`id`";
    for (int press = 0; press < 3; ++press) EXPECT_TRUE(platform::SystemInfo::OpenURL(url));
    for (int i = 0; i < 200 && !fs::exists(got); ++i) ::usleep(10000);
    EXPECT_EQ(platform::Files::ReadAllText(got.string()).value_or(""), url);
    ::usleep(400000);  // the openers have finished
    EXPECT_EQ(ChildrenNamed({"sh", "xdg-open"}), 0) << "a child of ours is left (a zombie)";
    EXPECT_FALSE(fs::exists("pwned"));
    ::setenv("PATH", (bin.string() + "-none").c_str(), 1);  // no opener at all
    // With no opener to be found the caller must hear of it, even though the failure arises when
    // the program is started.
    EXPECT_FALSE(platform::SystemInfo::OpenURL(url));
    ::setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(bin);
}
