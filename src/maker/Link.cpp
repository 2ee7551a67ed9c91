#include "maker/Link.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/SystemInfo.h"
#include "rules/PuzzleLink.h"

namespace maker {

namespace {
ShareHandler& Handler() {
    static ShareHandler h;
    return h;
}
}  // namespace

std::string LinkOf(const std::string& levelText, const std::string& title) {
    try {
        return puzzle_link::LinkFor(platform::SystemInfo::PuzzlePage(), puzzle_link::Encode(levelText, title));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Make] the puzzle cannot be made a link: ") + e.what());
        return {};
    }
}

void SetShareHandler(ShareHandler handler) { Handler() = std::move(handler); }

void Share(const std::string& link, const std::string& title) {
    platform::Log::Info("[Make] link: " + link);
    if (Handler()) Handler()(link, title);
}

}  // namespace maker
