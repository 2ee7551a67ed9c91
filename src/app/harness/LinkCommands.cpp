#include "app/harness/LinkCommands.h"

#include "app/harness/Harness.h"
#include "app/scenes/ReceivedLevel.h"
#include "engine/AppEvents.h"
#include "framework/GuiManager.h"
#include "platform/SystemInfo.h"
#include "screens/PuzzleShare.h"
#include "screens/ScreenUtil.h"

namespace app {

namespace {
// A puzzle that opens closes the panels first; their hide effects end before the script goes
// on, so nothing covers the board (as the play commands do).
void UntilPanelsClosed(Harness& h) {
    h.Step(Harness::kFrame);
    if (!h.engine().activeScene().empty() && h.engine().activeScene() != "Game") return;
    for (int i = 0; i < 120 && Tovrel::GuiManager::Exists() && Tovrel::GuiManager::Instance()->GetActivePanelCnt() > 0; ++i)
        h.Step(Harness::kFrame);
}
}  // namespace

void RegisterLinkCommands() {
    // A refused link is the game's own behaviour (a message, nothing saved): the command holds
    // either way, and a script checks what the player was told.
    Harness::Register("open-link", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.rest.empty()) {
            err = "usage: open-link LINK";
            return false;
        }
        OpenPuzzleLink(h.engine(), c.rest);
        UntilPanelsClosed(h);
        return true;
    });
    Harness::Register("paste", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.rest.empty()) {
            err = "usage: paste TEXT";
            return false;
        }
        engine::AppEvents::TextPasted().Invoke(c.rest);
        UntilPanelsClosed(h);
        return true;
    });
    Harness::Register("share-puzzle", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (c.args.size() != 2) {
            err = "usage: share-puzzle \"TITLE\" LEVEL_TEXT";
            return false;
        }
        if (screens::SharePuzzle(c.args[1], c.args[0]).empty()) {
            err = "the level cannot be made a link";
            return false;
        }
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("open-shared", [](Harness& h, const Harness::Call&, std::string& err) {
        const std::string& link = platform::SystemInfo::LastShared();
        if (link.empty()) {
            err = "no link was shared";
            return false;
        }
        OpenPuzzleLink(h.engine(), link);
        UntilPanelsClosed(h);
        return true;
    });
    Harness::Register(
        "expect-shared",
        [](Harness&, const Harness::Call& c, std::string& err) {
            const std::string& link = platform::SystemInfo::LastShared();
            if (link.find(c.rest) != std::string::npos) return true;
            err = "the last shared link is \"" + link + "\", without \"" + c.rest + "\"";
            return false;
        },
        true);
    Harness::Register("open-received", [](Harness& h, const Harness::Call&, std::string&) {
        screens::OpenPanel("ReceivedPanel");
        for (int i = 0; i < 30; ++i) h.Step(Harness::kFrame);
        return true;
    });
}

}  // namespace app
