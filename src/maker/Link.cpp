#include "maker/Link.h"

#include "platform/Log.h"

namespace maker {

namespace {
ShareHandler& Handler() {
    static ShareHandler h;
    return h;
}

// Stands in for the link packing until it is part of the game: the level text as it is.
std::string Pack(const std::string& levelText, const std::string& title) { return "#p=" + levelText + "|" + title; }
}  // namespace

std::string LinkOf(const std::string& levelText, const std::string& title) { return Pack(levelText, title); }

void SetShareHandler(ShareHandler handler) { Handler() = std::move(handler); }

void Share(const std::string& link, const std::string& title) {
    platform::Log::Info("[Make] link: " + link);
    if (Handler()) Handler()(link, title);
}

}  // namespace maker
