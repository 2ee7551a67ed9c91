// Pack files: any text gives some (possibly empty) list of packs and log lines, never a crash.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/PackInfo.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<PackInfo> packs;
    try {
        ReadPackFile(text, packs);
    } catch (const std::invalid_argument&) {
        // A malformed pack raises its format error; the packs before it stay.
    }
    for (auto& p : packs) {
        for (auto& l : p.LevelDatas()) {
            try {
                (void)l.Shapes().size();
            } catch (const std::exception&) {
            }
        }
    }
    return 0;
}
