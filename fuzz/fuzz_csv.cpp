// Translation tables: any text reads into some table; looking up every cell never crashes.
#include <cstdint>
#include <exception>
#include <string>

#include "i18n/CSVReader.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Tovrel::CSVObject table = Tovrel::CSVReader::Read(text);
        for (auto& [column, rows] : table.Dic())
            for (auto& [key, value] : rows) (void)Tovrel::CSVValueToString(table.GetVal(column, key));
    } catch (const std::exception&) {
        // A malformed table (a duplicate key) raises its error; the translations layer reports it.
    }
    return 0;
}
