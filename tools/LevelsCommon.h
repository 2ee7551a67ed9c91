// Shared pieces of the level tools: argument reading, level text input and JSON printing.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels_tool {

using Json = nlohmann::ordered_json;

// A command-line mistake (an unknown command or option, a missing argument): exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Args {
    std::vector<std::string> positional;
    // Options by name ("--area" → "900x1200"); flags have an empty value.
    std::vector<std::pair<std::string, std::string>> options;

    // Reads argv; options named in `withValue` take the next argument as their value.
    static Args Parse(const std::vector<std::string>& argv, const std::vector<std::string>& withValue);
    std::optional<std::string> Get(const std::string& name) const;
    bool Has(const std::string& name) const { return Get(name).has_value(); }
};

// The level text from the one positional argument or from --file (trailing line breaks
// removed, as editors add them). Two texts, or a text and --file, are a usage error; a file
// is measured before it is read, and a text longer than any board (kMaxLevelTextBytes) or one
// whose sizes or cell count are nonsense (LevelTextFault) is refused before it is parsed.
std::string LevelTextFrom(const Args& args);
// A level at fault, refused with the reason: exit status 1.
class LevelFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// An option's value that is not what it must be: a command-line mistake like any other
// (exit status 2).
class BadValue : public UsageError {
public:
    using UsageError::UsageError;
};

// Numbers of options, refused (BadValue naming the option and the range) unless they are
// all of the text, finite and within range: "1e30", "0", "-5", "12abc" and "nan" never reach
// a computation as a size or a count.
int64_t WholeNumber(const std::string& text, const char* option, int64_t lo, int64_t hi);
// A size or a length: greater than 0 and at most `max`.
float PositiveNumber(const std::string& text, const char* option, float max);
// "900x1200" → (900, 1200), both as PositiveNumber.
std::pair<float, float> ParseSize(const std::string& text, const char* option, float max);

// Pretty JSON with arrays of plain values on one line, so grids stay readable.
void PrintJson(std::ostream& out, const Json& j);

int Inspect(const Args& args, std::ostream& out);
int Layout(const Args& args, std::ostream& out);
int Render(const Args& args, std::ostream& out);

}  // namespace levels_tool
