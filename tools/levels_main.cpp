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
    "      a picture of the level drawn by the game's renderer\n"
    "  solve TEXT | --file F [--limit N] [--distinct]\n"
    "      the number of solutions (stopping at N; with --distinct up to swapping identical\n"
    "      pieces), the difficulty and the first solution, as JSON\n"
    "  validate FILE... [--limit N]\n"
    "      checks every level of every pack file (it parses, fits the game's board and tray, has\n"
    "      exactly one distinct solution, and the difficulty never falls); one line per level;\n"
    "      exit 1 on any fault\n"
    "  generate --geometry square|triangle|hex-v|hex-h|isosceles|diamond --width W --height H\n"
    "           --pieces A-B --count N --seed S [--unique] [--sizes A-B] [--outline rect|notched|holed|rounded|mixed]\n"
    "           [--blocks N] [--margin M] [--attempts N] [--difficulty A-B] [--name PACK] [--into PACKFILE]\n"
    "      a pack of new levels that fit the game's board and tray, easiest first (to stdout, or\n"
    "      replacing pack PACK in PACKFILE); --unique: one solution up to swapping identical pieces\n"
    "Every refusal (a bad option, a malformed level) prints the reason and exits 1.\n";

}  // namespace

namespace levels_tool {
int Solve(const Args& args, std::ostream& out);
int Validate(const Args& args, std::ostream& out);
int Generate(const Args& args, std::ostream& out);
}  // namespace levels_tool

int main(int argc, char** argv) {
    using namespace levels_tool;
    std::vector<std::string> rest(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc >= 2 ? argv[1] : "";
    try {
        const std::vector<std::string> valued = {"--file", "--area", "--max-cell", "--tray", "--shapes-in-row",
                                                 "--template", "--out", "--limit", "--geometry", "--width",
                                                 "--height", "--pieces", "--sizes", "--count", "--seed", "--outline",
                                                 "--blocks", "--margin", "--attempts", "--name", "--into",
                                                 "--difficulty"};
        Args args = Args::Parse(rest, valued);
        if (command == "inspect") return Inspect(args, std::cout);
        if (command == "layout") return Layout(args, std::cout);
        if (command == "render") return Render(args, std::cout);
        if (command == "solve") return Solve(args, std::cout);
        if (command == "validate") return Validate(args, std::cout);
        if (command == "generate") return Generate(args, std::cout);
        if (command == "-h" || command == "--help" || command == "help") {
            std::cout << kUsage;
            return 0;
        }
        throw UsageError(command.empty() ? "no command" : "unknown command " + command);
    } catch (const UsageError& e) {
        std::cerr << "tessera-levels: " << e.what() << "\n" << kUsage;
        return 1;
    } catch (const std::exception& e) {
        // A malformed level text or a level the board refuses.
        std::cerr << "tessera-levels: " << e.what() << "\n";
        return 1;
    }
}
