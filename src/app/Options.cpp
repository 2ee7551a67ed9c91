/*
 * Turns the command line's words into an Options value, or into an error text and no value.
 * ParseOptions walks the words from left to right, and options that take a value also use up the
 * next word. Rules that involve two options are checked after the walk, so their order on the
 * command line does not matter. The first problem found ends the parsing.
 */
#include "app/Options.h"

#include <charconv>

#include "platform/Clock.h"

namespace app {

const char* Usage() {
    return "usage: tessera [--headless] [--data-dir DIR] [--fresh-data] [--seed N] [--clock ISO]\n"
           "               [--play BUNDLE/PACK/LEVEL | --play-text \"LEVEL TEXT\"] [--script FILE]\n"
           "               [--screenshot-dir DIR] [--scene NAME]\n";
}

// Writes error just when it returns nothing. A repeated option keeps its last value, and --help
// merely sets a flag, so a mistake after it is still reported.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value, so the loop does not read it as an option; an empty word counts
        // as missing.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--fresh-data") o.freshData = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--screenshot-dir") { if (!value(o.screenshotDir)) return std::nullopt; }
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--play") { if (!value(o.play)) return std::nullopt; }
        else if (a == "--play-text") { if (!value(o.playText)) return std::nullopt; }
        else if (a == "--clock") {
            if (!value(o.clock)) return std::nullopt;
            if (!platform::Clock::ParseIso(o.clock)) {
                error = "--clock wants a local time like 2026-12-23T10:00:00, not " + o.clock;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return std::nullopt;
            uint64_t n = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // from_chars stops at the first character that is no digit, so "12x" leaves p short of
            // the end; "-1" and numbers beyond 64 bits set ec.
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
    if (!o.play.empty() && !o.playText.empty()) {
        error = "--play and --play-text exclude each other";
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
