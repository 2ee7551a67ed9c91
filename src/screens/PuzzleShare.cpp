/*
 * Turns a level's text into a link and hands it to the platform; an exception while making the
 * link becomes an empty string, and a refusal to share becomes false and a tip.
 */
#include "screens/PuzzleShare.h"

#include <stdexcept>

#include "i18n/Tips.h"
#include "data/DataBase.h"
#include "platform/Log.h"
#include "platform/SystemInfo.h"
#include "rules/PuzzleLink.h"

namespace screens {

std::string PuzzleLink(const std::string& levelText, const std::string& title) {
    try {
        return puzzle_link::LinkFor(platform::SystemInfo::PuzzlePage(), puzzle_link::Encode(levelText, title));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Share] the puzzle cannot be made a link: ") + e.what());
        return {};
    }
}

bool ShareLink(const std::string& link, const std::string& title) {
    if (platform::SystemInfo::ShareLink(title, link)) {
        platform::Log::Info("[Share] shared " + link);
        Tovrel::DataBase::ShowTip(Tovrel::tips::Text("LinkCopied", "Link copied"));
        return true;
    }
    platform::Log::Warning("[Share] the platform could not share " + link);
    Tovrel::DataBase::ShowTip(Tovrel::tips::Text("LinkShareFailed", "The link could not be shared"));
    return false;
}

std::string SharePuzzle(const std::string& levelText, const std::string& title) {
    std::string link = PuzzleLink(levelText, title);
    // PuzzleLink has logged an empty link already, so it is not shared and no tip appears. The
    // link is returned even when the platform refuses it: an empty result means only that none
    // could be made.
    if (!link.empty()) ShareLink(link, title);
    return link;
}

}  // namespace screens
