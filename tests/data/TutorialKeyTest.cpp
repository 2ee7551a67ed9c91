// The first level's lesson is remembered under "tutorialDone": read back as a Boolean (any
// other value is kept aside with the file and read as not done), written with every save,
// and keys this version does not know stay in the file.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/Log.h"

using platform::Json;
using namespace datatest;

namespace {

class TutorialKeyTest : public DataFixture {};

TEST_F(TutorialKeyTest, ReadBackAsABooleanAndKeptWithTheRest) {
    struct Case {
        const char* file;
        bool done;
        bool keptAside;
    } cases[] = {
        {R"({})", false, false},
        {R"({"tutorialDone": true})", true, false},
        {R"({"tutorialDone": false})", false, false},
        {R"({"tutorialDone": "yes"})", false, true},
        {R"({"tutorialDone": 1})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteSave(c.file);
        platform::LogCapture log;
        Global& g = Restart();
        EXPECT_EQ(g.TutorialDone(), c.done);
        EXPECT_EQ(!FilesStartingWith("dummy.json.corrupt-").empty(), c.keptAside);
    }
    WriteSave(R"({"tutorialDone": false, "futureKey": {"a": 1}})");
    Restart().SetTutorialDone(true);
    EXPECT_EQ(Save()["tutorialDone"], true);
    EXPECT_EQ(Save()["futureKey"], Json::parse(R"({"a": 1})"));
}

}  // namespace
