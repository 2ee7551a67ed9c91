// The game program: reads the command line, sets up the platform services and backends,
// loads the first scene and runs the loop (a window that draws only when something
// changed, or headless frames of 1/60 s as fast as possible), or plays a script.
#pragma once
#include <string>

#include "app/Options.h"

namespace app {

int RunApp(int argc, char** argv);
// The command line of this run.
const Options& CurrentOptions();
// Removes everything inside dir (not dir itself); creates it when missing.
bool EmptyDirectory(const std::string& dir, std::string& error);

}  // namespace app
