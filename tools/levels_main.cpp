// tessera-levels: tools for the people who make levels, built on the game's own classes.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "LevelsCommon.h"

namespace {

const char* kUsage =
    "usage: tessera-levels COMMAND ...\n"
    "  inspect TEXT | --file F\n"
    "      the parsed level as JSON\n"
    "  layout TEXT | --file F --area WxH --max-cell M [--tray WxH --shapes-in-row N --template WxH]\n"
    "      tile size, cell positions and tile sets as the board lays them out; with --tray the tray\n"
    "  render TEXT | --file F --out F.png [--solved]\n"
    "      a picture of the level drawn by the game's renderer\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace levels_tool;
    std::vector<std::string> rest(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc >= 2 ? argv[1] : "";
    try {
        const std::vector<std::string> valued = {"--file", "--area", "--max-cell", "--tray", "--shapes-in-row",
                                                 "--template", "--out"};
        Args args = Args::Parse(rest, valued);
        if (command == "inspect") return Inspect(args, std::cout);
        if (command == "layout") return Layout(args, std::cout);
        if (command == "render") return Render(args, std::cout);
        if (command == "-h" || command == "--help" || command == "help") {
            std::cout << kUsage;
            return 0;
        }
        throw UsageError(command.empty() ? "no command" : "unknown command " + command);
    } catch (const UsageError& e) {
        std::cerr << "tessera-levels: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        // A malformed level text or a level the board refuses.
        std::cerr << "tessera-levels: " << e.what() << "\n";
        return 1;
    }
}
