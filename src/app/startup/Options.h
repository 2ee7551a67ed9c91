// The command line of the game binary:
//   tessera [--headless] [--data-dir DIR] [--fresh-data] [--seed N] [--clock ISO]
//           [--play B/P/L | --play-text T | --open LINK] [--script FILE] [--screenshot-dir DIR] [--scene NAME]
//           [--help] [--version]
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;
    bool freshData = false;
    std::optional<uint64_t> seed;
    std::string clock;
    std::string play;       // "BUNDLE/PACK/LEVEL"
    std::string playText;   // a level text
    std::string open;       // a puzzle link
    std::string script;
    std::string screenshotDir;
    std::string scene;      // the first scene instead of "Main" (the demo: "Demo")
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad command line returns nothing and puts the reason in error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
// The --help text (GNU style: what it does, every option, where the save file lives).
const char* Usage();
// The --version text.
std::string VersionText();

}  // namespace app
