// What scripts check of the player data, and the restart that plays a killed process: the
// save file as it lies on disk at a JSON pointer, and starting again from that file alone.
#pragma once
#include <string>

namespace engine {
class Engine;
}

class SaveProbe {
public:
    // True when the save file on disk holds `jsonText` at `pointer` ("/coin", "/lvDatas/0/2",
    // "" for the whole document); otherwise false with the reason.
    static bool ExpectSave(const std::string& pointer, const std::string& jsonText, std::string& error);
    // Puts `jsonText` at `pointer` in the save file on disk (an empty document when there is
    // none), as an earlier run might have left it; the game reads it at the next restart.
    static bool SetSave(const std::string& pointer, const std::string& jsonText, std::string& error);

    // Ends the process state as a kill would — every node tree goes without writing anything,
    // the store is dropped unsaved — and loads `firstScene`, which reads the save file again.
    static bool RestartFromSave(engine::Engine& eng, const std::string& firstScene, std::string& error);
};
