// Save files: load whatever is on disk, save, load again: the second load must read back
// exactly the document the first save wrote, and nothing may crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/DataBase.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {
struct Store : Tovrel::DataBase {};

const std::string& Dir() {
    static std::string d = [] {
        auto p = std::filesystem::temp_directory_path() / ("tessera-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        platform::Files::SetPersistentDataPath(p.string());
        return p.string();
    }();
    return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    Dir();
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!platform::Files::WriteAllTextAtomic(Tovrel::DataBase::SavePath(), text)) return 0;

    Store first;
    first.LoadData();
    if (!first.SaveData()) return 0;
    auto written = platform::Files::ReadAllText(Tovrel::DataBase::SavePath());

    Store second;
    second.LoadData();
    if (!second.SaveData()) return 0;
    auto rewritten = platform::Files::ReadAllText(Tovrel::DataBase::SavePath());
    if (written != rewritten) std::abort();  // a round trip changed the document
    return 0;
}
