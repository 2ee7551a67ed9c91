// Pack files and bundles: packs in file order, every level of a pack parsed once when the pack
// loads into a level or its error, the partial list after a bad member, the same packs from
// both readers.
#include <gtest/gtest.h>

#include "content/PackInfo.h"
#include "platform/Log.h"

namespace {

const char* kTwoPacks = R"({"p2": ["0,0,False,1,1,2", "b", "c"], "p1": ["a", "b", "c", "d", "e"]})";

TEST(PackInfoTest, PacksFollowFileOrderAndAPacksLevelsAreParsedWhenItLoads) {
    platform::LogCapture log;
    BundleInfo b("b", std::string(kTwoPacks));
    EXPECT_FALSE(b.HasPackInfos());
    const auto& packs = b.PackInfos();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].packName, "p2");  // file order, not name order
    EXPECT_EQ(packs[1].packName, "p1");
    EXPECT_EQ(packs[1].LevelCnt(), 5u);
    EXPECT_FALSE(log.Contains("cannot be played"));  // counted, not loaded
    ASSERT_EQ(packs[1].LevelDatas().size(), 5u);
    const LevelData& good = packs[0].LevelDatas()[0];
    EXPECT_TRUE(good.IsLevelFileParsed());
    EXPECT_EQ(good.Shapes().size(), 1u);
    // A malformed level is kept in its place as an error, told once, when its pack loads.
    const LevelData& l = packs[1].LevelDatas()[4];
    EXPECT_EQ(l.Id(), "p1_4");
    EXPECT_EQ(l.LevelText(), "e");
    EXPECT_FALSE(l.IsLevelFileParsed());
    EXPECT_FALSE(l.Parse());
    EXPECT_NE(l.ParseError().find("field 2 is missing"), std::string::npos);
    EXPECT_THROW(l.Shapes(), std::out_of_range);
    EXPECT_TRUE(log.Contains("pack \"p1\" level 4 cannot be played: level text has 1 fields"));
    EXPECT_EQ(&b.PackInfos(), &packs);  // built once
}

TEST(PackInfoTest, BundlesWithoutUsablePackFilesHaveNoPacks) {
    platform::LogCapture log;
    BundleInfo none("none", std::nullopt);
    EXPECT_TRUE(none.PackInfos().empty());
    BundleInfo garbage("garbage", std::string("{not json"));
    EXPECT_TRUE(garbage.PackInfos().empty());
    EXPECT_TRUE(log.Contains("not JSON"));
    BundleInfo empty("empty", std::string("{}"));
    EXPECT_TRUE(empty.PackInfos().empty());
}

TEST(PackInfoTest, FaultsAreLoggedAndLeaveWhatCameBefore) {
    struct Case {
        const char* text;
        std::vector<std::string> packs;
        const char* logged;
    } cases[] = {
        {R"({"p1": ["a"], "p2": "oops", "p3": ["c"]})", {"p1"}, "pack \"p2\" is not an array of level texts but a string"},
        {R"({"p1": ["a"], "p2": {"x": []}})", {"p1"}, "but an object"},
        {R"(["a", "b"])", {}, "not a JSON object of packs but an array"},
        {"7", {}, "not a JSON object of packs but a number"},
        {R"({"a": [)", {}, "not JSON"},
        // The parsed object keeps one "a" (the last list, at the first one's place). An escaped
        // spelling is the same name; keys deeper down are not packs.
        {R"({"a": ["x"], "b": [{"k": 1, "k": 2}], "\u0061": ["y", "z"], "b": [], "c": []})", {"a", "b", "c"},
         "names the pack \"b\" more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        std::vector<PackInfo> packs;
        ReadPackFile(c.text, packs);
        std::vector<std::string> names;
        for (const PackInfo& p : packs) names.push_back(p.packName);
        EXPECT_EQ(names, c.packs);
        EXPECT_TRUE(log.Contains(c.logged));
    }
    std::vector<PackInfo> packs;
    ReadPackFile(cases[5].text, packs);
    EXPECT_EQ(packs[0].LevelDatas().size(), 2u);
    EXPECT_EQ(packs[0].LevelDatas()[1].LevelText(), "z");
    // A member of a list that is no text keeps its place, unplayable.
    ASSERT_EQ(packs[1].LevelDatas().size(), 0u);
    packs.clear();
    // A claimed size beyond any board is refused before anything is built; the pack goes on.
    platform::LogCapture log;
    ReadPackFile(R"({"p": [3, "0,0,False,1,1,2", "0,0,False,2000000000,2000000000,2"]})", packs);
    ASSERT_EQ(packs[0].LevelDatas().size(), 3u);
    EXPECT_EQ(packs[0].LevelDatas()[0].ParseError(), "the level is a number, not a level text");
    EXPECT_TRUE(packs[0].LevelDatas()[1].IsLevelFileParsed());
    EXPECT_THROW(packs[0].LevelDatas()[2].Shapes(), std::length_error);
    EXPECT_TRUE(log.Contains("level 2 cannot be played: the board is 2000000000 x 2000000000: 4000000000000000000 cells, more than the 10000"));
}

// The shipped files take the quick reader; these texts the general one. Both give the same.
TEST(PackInfoTest, TheQuickAndTheGeneralReaderAgree) {
    const char* plain = "{ \"p\" : [ \"0,0,False,1,1,2\" , \"0,0,False,1,2,2,2\" ] ,\n\"q\":[]}";
    const char* escaped = "{\"p\": [\"0,0,False,1,1,2\", \"0,0,False,1,2,2,\\u0032\"], \"q\": []}";
    std::vector<PackInfo> a, b;
    ReadPackFile(plain, a);
    ReadPackFile(escaped, b);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(a[p].packName, b[p].packName);
        ASSERT_EQ(a[p].LevelDatas().size(), b[p].LevelDatas().size());
        for (size_t l = 0; l < a[p].LevelDatas().size(); ++l)
            EXPECT_EQ(a[p].LevelDatas()[l].LevelText(), b[p].LevelDatas()[l].LevelText());
    }
    // Trailing text after the object is not JSON, whichever reader sees it.
    std::vector<PackInfo> none;
    ReadPackFile(R"({"p": ["x"]} x)", none);
    EXPECT_TRUE(none.empty());
}

TEST(PackInfoTest, CreateLevelDatasReplacesTheLevels) {
    PackInfo p("p9");
    EXPECT_FALSE(p.HasLevelDats());
    EXPECT_TRUE(p.LevelDatas().empty());
    p.CreateLevelDatas({"a", "b"});
    p.CreateLevelDatas({"c"});
    ASSERT_TRUE(p.HasLevelDats());
    ASSERT_EQ(p.LevelDatas().size(), 1u);
    EXPECT_EQ(p.LevelDatas()[0].Id(), "p9_0");
    EXPECT_EQ(p.LevelDatas()[0].LevelText(), "c");
}

}  // namespace
