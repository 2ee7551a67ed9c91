// The game program: reads the command line, sets up the platform services and backends,
// loads the first scene and runs the loop (a window that draws only when something
// changed, or headless frames of 1/60 s as fast as possible), or plays a script.
#pragma once
#include <string>

#include "app/startup/Options.h"

namespace engine {
class Engine;
}

namespace app {

int RunApp(int argc, char** argv);
// The command line of this run.
const Options& CurrentOptions();
void SetCurrentOptions(const Options& o);
// Registers the scenes and loads the first one: the level or scene the options name, else
// "Main". Returns the command line's mistake (a level
// that cannot be opened, an unknown scene), empty when there is none.
std::string LoadFirstScene(engine::Engine& eng);
// The harness commands of the game's parts (the board, the save file, ads, restart).
void RegisterHarnessCommands();
// --fresh-data: removes the game's own files from dir (made when missing); refuses, removing
// nothing, a folder that holds anything else or that another game is using.
bool ClearGameData(const std::string& dir, std::string& error);

}  // namespace app
