// Composite formatting as the game's texts use it: {0}, {1}, "{{" and "}}", {0:F} for two
// fixed decimals. A malformed pattern never throws: bad placeholders stay as written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

struct FormatArg {
    enum class Kind { Int, Float, Text } kind = Kind::Text;
    int64_t i = 0;
    double f = 0;
    std::string s;

    FormatArg(const char* v) : kind(Kind::Text), s(v ? v : "") {}
    FormatArg(std::string v) : kind(Kind::Text), s(std::move(v)) {}
    FormatArg(std::string_view v) : kind(Kind::Text), s(v) {}
    FormatArg(bool v) : kind(Kind::Text), s(v ? "True" : "False") {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind(Kind::Int), i(static_cast<int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T v) : kind(Kind::Float), f(static_cast<double>(v)) {}
};

std::string FormatV(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view pattern, A&&... args) {
    return FormatV(pattern, std::vector<FormatArg>{FormatArg(std::forward<A>(args))...});
}

// A float as the game shows it by default: shortest round-trip text ("0.5", "3").
std::string FloatToString(double v);

}  // namespace platform
