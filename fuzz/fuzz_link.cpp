// Puzzle links: any text is refused with a reason or decodes to a level that parses and packs
// back to the same link content; never a crash, a hang or an allocation the size of a claim.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "rules/LevelData.h"
#include "rules/PuzzleLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string link(reinterpret_cast<const char*>(data), size);
    const puzzle_link::Decoded d = puzzle_link::Decode(link);
    if (!d.Ok()) {
        if (!d.levelText.empty()) __builtin_trap();  // a refused link hands nothing on
        return 0;
    }
    if (d.title.size() > puzzle_link::kMaxTitleBytes) __builtin_trap();
    LevelData level(d.levelText, "fuzz", 0);
    try {
        level.ParseLevelFile();
    } catch (const std::exception&) {
        __builtin_trap();  // what decodes is always a level text
    }
    const puzzle_link::Decoded again = puzzle_link::Decode(puzzle_link::Encode(d.levelText, d.title));
    if (!again.Ok() || again.levelText != d.levelText || again.title != d.title) __builtin_trap();
    return 0;
}
