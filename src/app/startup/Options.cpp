/*
 * Turns the command line into an Options value and holds the texts for --help and --version.
 * ParseOptions walks the arguments once, checks the form of the scene, clock and seed values as it
 * meets them, and then checks the combinations that depend on several options together. The first
 * mistake ends the parse with a reason in error and no Options, so a caller never gets a
 * half-filled result. Levels, links and script files are passed on as text, and opening them is
 * left to later code.
 */
#include "app/startup/Options.h"

#include <charconv>

#include "app/startup/AppInfo.h"
#include "platform/Clock.h"

namespace app {

// Returns one string literal, joined from the pieces below, so the caller has nothing to free. The
// list is not tied to ParseOptions: an option added there must be added here by hand.
const char* Usage() {
    return "Usage: tessera [OPTION]...\n"
           "Drag every piece from the tray onto the board until the pieces cover it.\n"
           "With no option the game opens its window at the main menu.\n"
           "\n"
           "  --play BUNDLE/PACK/LEVEL  open that level (0-based numbers, e.g. 0/0/0)\n"
           "  --play-text TEXT          open a level given as its level text\n"
           "  --open LINK               open a puzzle link (checked first; a bad one is refused)\n"
           "  --scene NAME              start in that scene (Main, Game, Demo)\n"
           "  --data-dir DIR            keep the save file in DIR instead of the usual place\n"
           "  --fresh-data              remove the game's files from the --data-dir folder first\n"
           "  --headless                no window: off-screen drawing, recorded sound,\n"
           "                            game time stepped at 1/60 s as fast as possible\n"
           "  --script FILE             play an automation script, then exit\n"
           "                            (status 0 when every expectation held)\n"
           "  --screenshot-dir DIR      where the script's screenshots go\n"
           "  --seed N                  seed the random numbers\n"
           "  --clock ISO               start the wall clock at a local time,\n"
           "                            e.g. 2026-12-23T10:00:00\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "The save file is $XDG_DATA_HOME/tessera/dummy.json\n"
           "(~/.local/share/tessera/dummy.json when XDG_DATA_HOME is not set).\n"
           "See tessera(6) for the script commands.\n";
}

std::string VersionText() {
    // Starting from a std::string makes each + join text; two plain char pointers cannot be added.
    return std::string("tessera ") + kAppVersion +
           "\n"
           "Copyright (C) 2026 the Tessera developers.\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// args holds the arguments without the program name, since anything unrecognised is an error, the
// first entry included. error is left untouched on success.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // value as an option. An empty value is refused, which lets an empty string in Options
        // mean "not given". a stays bound to the option itself, so the message names it even after
        // i moves.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Flags such as --help only set a field and parsing goes on, so "--help --bogus" still
        // fails.
        if (a == "--headless") o.headless = true;
        else if (a == "--fresh-data") o.freshData = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--screenshot-dir") { if (!value(o.screenshotDir)) return std::nullopt; }
        else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene != "Main" && o.scene != "Game" && o.scene != "Demo") {
                error = "no scene " + o.scene + " (there are Main, Game and Demo)";
                return std::nullopt;
            }
        }
        else if (a == "--play") { if (!value(o.play)) return std::nullopt; }
        else if (a == "--play-text") { if (!value(o.playText)) return std::nullopt; }
        else if (a == "--open") { if (!value(o.open)) return std::nullopt; }
        else if (a == "--clock") {
            if (!value(o.clock)) return std::nullopt;
            // Only the form is checked here; o.clock keeps the text.
            if (!platform::Clock::ParseIso(o.clock)) {
                error = "--clock wants a local time like 2026-12-23T10:00:00, not " + o.clock;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return std::nullopt;
            uint64_t n = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // from_chars stops at the first non-digit: "12x" leaves p at the x and is refused.
            // "-1" and numbers beyond 64 bits set ec.
            if (ec != std::errc() || p != s.data() + s.size()) {
                error = "--seed wants a whole number, not " + s;
                return std::nullopt;
            }
            o.seed = n;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of options does not matter. --play with --open counts 2
    // and fails; --play given twice counts 1, and the later value wins.
    if (int(!o.play.empty()) + int(!o.playText.empty()) + int(!o.open.empty()) > 1) {
        error = "--play, --play-text and --open exclude each other";
        return std::nullopt;
    }
    // Emptying a folder is only done to one the caller named: never the player's own data.
    if (o.freshData && o.dataDir.empty()) {
        error = "--fresh-data needs --data-dir (it empties that folder)";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
