// tessera-levels: tools for the people who make levels, built on the game's own classes.
// The command line follows GNU conventions: help on standard output with status 0, every
// command-line mistake (an unknown command or option, a missing argument, an option value that
// is not a number in its range, a second level text) as one line on standard error with
// status 2; a level or file at fault, status 1.
#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "LevelsCommon.h"
#include "app/startup/AppInfo.h"
#include "rules/Generator.h"

namespace levels_tool {
// Turns a command line into one call of a level tool and an exit status. A static table describes
// each command: its help text, the options it accepts and the function that runs it. The main
// function looks the first argument up there, answers requests for help, parses the remaining
// arguments by the entry's option list, rejects unknown options and only then runs the command.
// Commands write their results to the stream they are given and return the status. Failures travel
// as exceptions to main, which prints them on standard error.
int Solve(const Args& args, std::ostream& out);
// Defined in a source file of its own, like its neighbours here. The parameters must match that
// definition exactly: the table below takes the function's address, so a mismatch would surface
// only at link time.
int Validate(const Args& args, std::ostream& out);
int Generate(const Args& args, std::ostream& out);
}  // namespace levels_tool

namespace {

using namespace levels_tool;

// One command as data. The table fills it by position, so the order of the fields here must match
// the order of the values in every entry.
struct Verb {
    const char* name;
    const char* synopsis;  // what follows the verb's name
    // May contain the mark {geometries}, which PrintVerbHelp replaces. Its first line has to make
    // sense alone, as Summary falls back on it.
    const char* help;      // what it does and its options
    // Handed to Args::Parse, so it steers the parsing as well as the later check in CheckOptions.
    std::vector<std::string> valued;  // options that take the next argument
    // Read only by CheckOptions. An option the command looks for but that stands in neither list
    // is refused before the command runs.
    std::vector<std::string> flags;
    // The result becomes the exit status of the program: Validate, for example, returns 1 once it
    // has counted a fault.
    int (*run)(const Args&, std::ostream&);
};

// The single list of commands, which lookup, usage text and option checking all read. A new
// command needs an entry here, and preferably a short line in Summary; the order here is the order
// in the usage text.
const std::vector<Verb>& Verbs() {
    // Static, so it is built on the first call and lives until the program ends. FindVerb hands
    // out pointers into it, which would dangle if the vector were local or changed later.
    static const std::vector<Verb> verbs{
        {"inspect", "TEXT | --file F",
         "Print the parsed level as JSON: type, isVertHexagons, xCells, yCells, grid,\n"
         "visualXCells, visualYCells and the shapes with their cells and anchors.\n"
         "A level text that does not parse exits with status 1 and the reason.\n"
         "\n"
         "  --file F    read the level text from F instead of the command line\n",
         {"--file"}, {}, Inspect},
        {"layout", "TEXT | --file F --area WxH --max-cell M [--tray WxH --shapes-in-row N --template WxH]",
         "Print as JSON the tile size, each cell's position and tile set as the board lays\n"
         "the level out in an area; with --tray also the tray's columns, rows and scale.\n"
         "\n"
         "  --file F             read the level text from F\n"
         "  --area WxH           the board's area in design units (required)\n"
         "  --max-cell M         the largest cell size (required)\n"
         "  --tray WxH           the tray's area\n"
         "  --shapes-in-row N    pieces per tray row\n"
         "  --template WxH       the tile template size\n",
         {"--file", "--area", "--max-cell", "--tray", "--shapes-in-row", "--template"}, {}, Layout},
        {"render", "TEXT | --file F --out F.png [--solved]",
         "Draw the level with the game's own renderer into a PNG of the design canvas\n"
         "(750 x 1334), the pieces in the tray or, with --solved, on their own cells.\n"
         "\n"
         "  --file F     read the level text from F\n"
         "  --out F.png  the picture to write (required)\n"
         "  --solved     every piece on its solution cells\n",
         {"--file", "--out"}, {"--solved"}, Render},
        {"solve", "TEXT | --file F [--limit N] [--distinct] [--max-steps N] [--rows]",
         "Count the level's solutions by exact cover under the board's placement rules,\n"
         "stopping at the limit, and print as JSON the count, the level's difficulty (the\n"
         "pieces a search that fills the most constrained cell or piece first puts down\n"
         "before it has seen every solution) and the first solution.\n"
         "\n"
         "  --file F         read the level text from F\n"
         "  --limit N        stop counting at N solutions (10000)\n"
         "  --distinct       count solutions up to swapping identical pieces\n"
         "  --max-steps N    give up after N search steps (20000000); the count is then\n"
         "                   a lower bound and budgetReached true\n"
         "  --rows           print instead the exact-cover rows the search works on (one\n"
         "                   per place of each piece), for another solver\n",
         {"--file", "--limit", "--max-steps"}, {"--distinct", "--rows"}, Solve},
        {"validate", "FILE... [--limit N] [--plot F.png]",
         "Check every level of every pack file: it parses, has a valid type, a grid that\n"
         "is not all blank, connected pieces, exactly one solution up to swapping identical\n"
         "pieces, a board inside the game's board area at its largest cell size and pieces\n"
         "inside their tray slots, and a difficulty no lower than the level's before it in\n"
         "the file; a pack name is used once in a file and across the files. One line per\n"
         "level with its difficulty; exits with status 1 on any fault.\n"
         "\n"
         "  --limit N    stop counting a level's solutions at N (2)\n"
         "  --plot F.png a chart of each file's difficulty curve, a bar per level\n",
         {"--limit", "--plot"}, {}, Validate},
        {"generate",
         "--geometry G --width W --height H --pieces A-B --count N --seed S [--unique]\n"
         "                        [--sizes A-B] [--outline O] [--blocks N] [--margin M] [--attempts N]\n"
         "                        [--difficulty A-B] [--pool N] [--seconds N] [--name PACK] [--into PACKFILE]\n"
         "                        [--append] [--lead T1;T2]",
         "Make a pack of new levels that fit the game's board area and tray, easiest first.\n"
         "The same arguments make the same pack.\n"
         "\n"
         "  --geometry G     {geometries}\n"
         "  --width W, --height H   the board in cells\n"
         "  --pieces A-B     pieces per level\n"
         "  --count N        levels in the pack\n"
         "  --seed S         the random seed\n"
         "  --unique         only levels with one solution up to swapping identical pieces\n"
         "  --difficulty A-B only levels of a difficulty from A to B (see solve)\n"
         "  --sizes A-B      cells per piece\n"
         "  --outline O      rect, notched, holed, rounded or mixed\n"
         "  --blocks N       block cells per level\n"
         "  --margin M       blank margin cells\n"
         "  --attempts N     tries per level before giving up\n"
         "  --seconds N      give up after N seconds, saying what was tried (20)\n"
         "  --pool N         make N levels for each one kept and keep an even climb (1)\n"
         "  --name PACK      the pack's name (generated)\n"
         "  --into PACKFILE  replace pack PACK in PACKFILE instead of printing the pack\n"
         "  --append         with --into, add the levels to pack PACK instead\n"
         "  --lead T1;T2     level texts put first, as they are (each checked)\n",
         {"--geometry", "--width", "--height", "--pieces", "--sizes", "--count", "--seed", "--outline", "--blocks",
          "--margin", "--attempts", "--name", "--into", "--difficulty", "--seconds", "--pool", "--lead"},
         {"--unique", "--append"}, Generate},
    };
    return verbs;
}

// Matches the whole name, case included, and returns null for an unknown or empty one. The caller
// must test for null before using the entry.
const Verb* FindVerb(const std::string& name) {
    for (const Verb& v : Verbs())
        if (name == v.name) return &v;
    return nullptr;
}

// One line a command for the overview (each command's own help says the rest).
std::string Summary(const Verb& v) {
    static const std::map<std::string, std::string> lines{
        {"inspect", "print the parsed level as JSON"},
        {"layout", "print where the board puts each cell, and the tray's grid"},
        {"render", "draw the level into a PNG with the game's renderer"},
        {"solve", "count the level's solutions and give one"},
        {"validate", "check every level of pack files"},
        {"generate", "make a pack of new levels"},
    };
    auto it = lines.find(v.name);
    if (it != lines.end()) return it->second;
    // Reached only by a command that has no line in the map above. It takes the help text up to
    // the first line break, or all of it when there is none.
    return std::string(v.help, std::find(v.help, v.help + std::char_traits<char>::length(v.help), '\n'));
}

void PrintUsage(std::ostream& out) {
    out << "Usage: tessera-levels COMMAND [ARGUMENT]...\n"
           "Tools for making the levels of Tessera.\n\nCommands:\n";
    // Pads names to a column of 10: "solve" gets 5 spaces, "validate" gets 2. A name longer than
    // 10 characters would make the unsigned subtraction wrap round to a huge count and the string
    // constructor throw.
    for (const Verb& v : Verbs())
        out << "  " << v.name << std::string(10 - std::char_traits<char>::length(v.name), ' ') << Summary(v) << "\n";
    out << "\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "\n"
           "'tessera-levels COMMAND --help' describes one command. See tessera-levels(6).\n";
}

// The generator's geometry names, from the rules' own table: "square, triangle ... or diamond".
std::string GeometryNames() {
    const auto all = GenGeometries();
    std::string out;
    for (size_t k = 0; k < all.size(); ++k)
        out += (k == 0 ? "" : k + 1 == all.size() ? " or " : ", ") + all[k].first;
    return out;
}

void PrintVerbHelp(const Verb& v, std::ostream& out) {
    // A copy, since the table's text is a constant and the replacement below needs a string it can
    // change.
    std::string help = v.help;
    const std::string mark = "{geometries}";
    // Replaces the first mark only; help without one is printed unchanged. Taking the names from
    // the generator's table keeps the help in step with it.
    if (size_t at = help.find(mark); at != std::string::npos) help.replace(at, mark.size(), GeometryNames());
    out << "Usage: tessera-levels " << v.name << " " << v.synopsis << "\n" << help
        << "  -h, --help   show this help and exit\n";
}

bool WantsHelp(const std::vector<std::string>& args) {
    // Only as an option, not as a level text or file name that happens to follow --file.
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// Every option must be one the command knows: a mistyped option is a usage error, not a
// flag quietly ignored.
void CheckOptions(const Verb& v, const Args& args) {
    for (const auto& [name, value] : args.options) {
        // Checked against this command's own lists, so an option of another command is refused
        // too: "--plot" belongs to validate, and given to solve it is in neither list and throws.
        bool known = std::find(v.valued.begin(), v.valued.end(), name) != v.valued.end() ||
                     std::find(v.flags.begin(), v.flags.end(), name) != v.flags.end();
        if (!known) throw UsageError(std::string(v.name) + ": unrecognised option '" + name + "'");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Stays empty when no argument was given. No command has an empty name, so the lookup below
    // then fails and the message is "no command".
    const std::string command = argc >= 2 ? argv[1] : "";
    // Everything after the command. The min keeps the start within argv: with argc 1 the range is
    // empty, with argc 4 it holds argv[2] and argv[3].
    std::vector<std::string> rest(argv + std::min(argc, 2), argv + argc);
    // Declared outside the try block so the handler can read it. It follows the message directly,
    // hence the leading space and the closing line break.
    std::string tryHelp = " (try 'tessera-levels --help')\n";
    try {
        if (command == "-h" || command == "--help") {
            PrintUsage(std::cout);
            return 0;
        }
        if (command == "--version") {
            std::cout << "tessera-levels " << app::kAppVersion << "\n";
            return 0;
        }
        if (command == "help") {  // `help` and `help COMMAND`, as git and others have them
            const Verb* v = rest.empty() ? nullptr : FindVerb(rest[0]);
            // The pointer is null both for a bare "help" and for an unknown name, so rest tells
            // the two apart: the first prints the general usage, the second is an error.
            if (!rest.empty() && !v) throw UsageError("unknown command " + rest[0]);
            if (v) PrintVerbHelp(*v, std::cout);
            else PrintUsage(std::cout);
            return 0;
        }
        const Verb* verb = FindVerb(command);
        if (!verb) throw UsageError(command.empty() ? "no command" : "unknown command " + command);
        // From here on a usage error points to the help of this command instead of the general
        // help.
        tryHelp = " (try 'tessera-levels " + command + " --help')\n";
        // Comes before parsing and option checks, so help is shown even when required arguments
        // are missing or another option is wrong.
        if (WantsHelp(rest)) {
            PrintVerbHelp(*verb, std::cout);
            return 0;
        }
        Args args = Args::Parse(rest, verb->valued);
        // Must precede the run, so that a mistyped option stops the command before it has printed
        // or written anything.
        CheckOptions(*verb, args);
        return verb->run(args, std::cout);
    } catch (const UsageError& e) {
        std::cerr << "tessera-levels: " << e.what() << tryHelp;
        return 2;
    } catch (const std::exception& e) {
        // An option's value out of range, a malformed level text or a level the board refuses.
        std::cerr << "tessera-levels: " << e.what() << "\n";
        return 1;
    }
}
