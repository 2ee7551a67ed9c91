// tessera-icon: draws the application icon at build time, for the desktop's icon theme and
// the web page's manifest (no icon is committed; like the sounds, it is made from code).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/art/AppIcon.h"
#include "platform/Log.h"

namespace {

const char* kUsage =
    "Usage: tessera-icon --size N --out FILE.png\n"
    "  or:  tessera-icon --hicolor DIR [--name NAME] [--sizes N,N,...]\n"
    "Draw the application icon as a PNG with a transparent background.\n"
    "\n"
    "  --size N --out FILE   one icon of N x N pixels (may be given several times)\n"
    "  --hicolor DIR         every standard size as DIR/NxN/apps/NAME.png\n"
    "  --name NAME           the icon's name in the theme (tessera)\n"
    "  --sizes N,N,...       the sizes for --hicolor (16,22,24,32,48,64,128,256,512)\n"
    "  -h, --help            show this help and exit\n";

// Separates command-line mistakes from drawing failures: main returns 2 for this type and 1 for
// other standard exceptions.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int WholeNumber(const std::string& s) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Refuses partly read text: "12abc" converts to 12 but uses only 2 of 5 characters. An empty
    // or overflowing text arrives here with `used` at zero.
    if (used == 0 || used != s.size()) throw UsageError("not a whole number: " + s);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        std::vector<std::pair<int, std::string>> jobs;
        std::string hicolor, name = "tessera";
        std::vector<int> sizes = app_icon::StandardSizes();
        // Holds a size until its --out arrives; zero means none is waiting.
        int pendingSize = 0;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "-h" || a == "--help") {
                std::fputs(kUsage, stdout);
                return 0;
            }
            // Apart from help, each option takes a value, so this is checked before the name is
            // recognised. An unknown option in last place is therefore reported as lacking a
            // value.
            if (i + 1 >= args.size()) throw UsageError(a.rfind("--", 0) == 0 ? a + " needs a value" : "unexpected " + a);
            const std::string& v = args[++i];
            if (a == "--size") pendingSize = WholeNumber(v);
            else if (a == "--out") {
                if (!pendingSize) throw UsageError("--out needs a --size before it");
                jobs.emplace_back(pendingSize, v);
                // Clearing the size makes each --out need its own --size, which lets the pair be
                // repeated.
                pendingSize = 0;
            } else if (a == "--hicolor") hicolor = v;
            else if (a == "--name") name = v;
            else if (a == "--sizes") {
                sizes.clear();
                // For "16,22" the pieces start at 0 and 3, and the next start, 6, ends the loop.
                // Using <= lets an empty last piece through, so "16," is refused by WholeNumber
                // instead of being silently shortened.
                for (size_t at = 0; at <= v.size();) {
                    size_t comma = v.find(',', at);
                    if (comma == std::string::npos) comma = v.size();
                    sizes.push_back(WholeNumber(v.substr(at, comma - at)));
                    at = comma + 1;
                }
            } else throw UsageError("unrecognised option '" + a + "'");
        }
        if (pendingSize) throw UsageError("--size needs an --out after it");
        // The name becomes a file name inside the theme folder: nothing that leaves it.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
            throw UsageError("--name wants a plain file name, not " + name);
        // Runs after all arguments are read, so --name and --sizes work on either side of
        // --hicolor. These jobs join any from --size and --out; size 16 goes to DIR/16x16/apps.
        if (!hicolor.empty())
            for (int s : sizes) {
                auto dir = std::filesystem::path(hicolor) / (std::to_string(s) + "x" + std::to_string(s)) / "apps";
                std::filesystem::create_directories(dir);
                jobs.emplace_back(s, (dir / (name + ".png")).string());
            }
        if (jobs.empty()) throw UsageError("nothing to draw: give --size N --out FILE or --hicolor DIR");
        platform::Log::SetEchoToStderr(false);  // the renderer reports missing fonts; an icon has no text
        // Drawing starts only once the whole command line is accepted, so a usage mistake leaves
        // no icon drawn. Icons finished before a later failure stay on disk.
        for (auto& [size, file] : jobs) app_icon::Render(size, file);
        // Reached only when no job threw.
        return 0;
    } catch (const UsageError& e) {
        // This handler must come before the std::exception one, which would also match a
        // UsageError and return 1.
        std::fprintf(stderr, "tessera-icon: %s\nTry 'tessera-icon --help' for more information.\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessera-icon: %s\n", e.what());
        return 1;
    }
}
