// A made puzzle handed on: its link, and the share that passes the link to the platform
// (the system's share sheet, the clipboard). The share is set by whoever can do it; until
// then a link is only logged.
#pragma once
#include <functional>
#include <string>

namespace maker {

// The link's text for a level with exactly one answer and its title; empty (logged) when the
// level cannot travel as a link.
std::string LinkOf(const std::string& levelText, const std::string& title);

using ShareHandler = std::function<void(const std::string& link, const std::string& title)>;
void SetShareHandler(ShareHandler handler);
// Passes the link on; logs it in every case, so scripts can read it.
void Share(const std::string& link, const std::string& title);

}  // namespace maker
