// Pack files and bundles: packs in file order, lazy levels, the partial list after a bad member.
#include <gtest/gtest.h>

#include "content/PackInfo.h"
#include "platform/Log.h"

namespace {

const char* kTwoPacks = R"({"p2": ["0,0,False,1,1,2", "b", "c"], "p1": ["a", "b", "c", "d", "e"]})";

TEST(PackInfoTest, PacksFollowFileOrderAndLevelsStayUnparsed) {
    BundleInfo b("b", std::string(kTwoPacks));
    EXPECT_FALSE(b.HasPackInfos());
    const auto& packs = b.PackInfos();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].packName, "p2");  // file order, not name order
    EXPECT_EQ(packs[1].packName, "p1");
    ASSERT_EQ(packs[1].LevelDatas().size(), 5u);
    const LevelData& l = packs[1].LevelDatas()[4];
    EXPECT_EQ(l.Id(), "p1_4");
    EXPECT_EQ(l.LevelText(), "e");
    EXPECT_FALSE(l.IsLevelFileParsed());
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

TEST(PackInfoTest, AMemberThatIsNotAnArrayLeavesThePacksBeforeIt) {
    BundleInfo b("b", std::string(R"({"p1": ["a"], "p2": "oops", "p3": ["c"]})"));
    EXPECT_THROW(b.PackInfos(), FormatError);
    ASSERT_TRUE(b.HasPackInfos());
    const auto& packs = b.PackInfos();  // no second build, no second error
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].packName, "p1");

    BundleInfo notObject("n", std::string(R"(["a", "b"])"));
    EXPECT_THROW(notObject.PackInfos(), FormatError);
    EXPECT_TRUE(notObject.PackInfos().empty());
}

TEST(PackInfoTest, PackNamesUsedTwiceAreFoundInTheRawTextAndLogged) {
    // The parsed object keeps one "a" (the last list, at the first one's place); the raw text
    // still shows both. An escaped spelling is the same name; keys deeper down are not packs.
    const char* text = R"({"a": ["x"], "b": [{"k": 1, "k": 2}], "\u0061": ["y", "z"], "b": [], "c": []})";
    EXPECT_EQ(RepeatedPackNames(text), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(RepeatedPackNames(kTwoPacks).empty());
    EXPECT_TRUE(RepeatedPackNames("{\"a\": [").empty());  // not JSON
    platform::LogCapture log;
    std::vector<PackInfo> packs;
    ReadPackFile(text, packs);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].LevelDatas().size(), 2u);
    EXPECT_TRUE(log.Contains("names the pack \"a\" more than once"));
    EXPECT_TRUE(log.Contains("names the pack \"b\" more than once"));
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
