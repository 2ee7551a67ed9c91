// Level texts: parsing must raise only its documented errors, never crash or hang.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules/LevelData.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    LevelData level(text, "fuzz", 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // Huge declared sizes are refused by running out of fields, not by allocating them.
            auto type = level.Type();
            (void)type;
            size_t cells = 0;
            for (auto& row : level.GridCellTypes()) cells += row.size();
            size_t pieceCells = 0;
            for (auto& s : level.Shapes()) pieceCells += s.cellPositions.size();
            if (pieceCells > cells) __builtin_trap();  // every piece cell is a grid cell
            if (level.YCells() > 0 && level.XCells() > 0 && cells > 0) {
                (void)level.VisualXCells();
                (void)level.VisualYCells();
            }
        } catch (const std::out_of_range&) {
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
