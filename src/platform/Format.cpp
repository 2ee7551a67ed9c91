/*
 * Fills text patterns with arguments. FormatV walks the pattern once, copying plain characters and
 * passing each valid placeholder's argument and style to Render. Render chooses by the argument's
 * kind, and floats without a fixed style go on to FloatToString.
 */
#include "platform/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace platform {

std::string FloatToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
#if defined(__cpp_lib_to_chars)
    // Narrowed to float first: 0.1f widened to double would print as 0.10000000149011612, but as a
    // float it gives "0.1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
#else
    // A C++ library without floating-point to_chars (the browser build's): the fewest
    // digits that read back as the same float.
    const float f = static_cast<float>(v);
    // Nine significant digits are enough to restore any finite float, so the last pass always
    // holds a usable text.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return buf;
#endif
}

// "F" gives two decimals and "F0" none. A bad or out-of-range count such as "F1x" or "F25" falls
// back to two; other styles are ignored, and text arguments ignore them all.
static std::string Render(const FormatArg& a, std::string_view style) {
    bool fixed = !style.empty() && (style[0] == 'F' || style[0] == 'f');
    int decimals = 2;
    if (fixed && style.size() > 1) {
        int d = 0;
        auto [p, ec] = std::from_chars(style.data() + 1, style.data() + style.size(), d);
        if (ec == std::errc() && p == style.data() + style.size() && d >= 0 && d <= 20) decimals = d;
    }
    switch (a.kind) {
        case FormatArg::Kind::Int:
            if (fixed) {
                // At most 20 characters of sign and digits, a point and 20 decimals, so 64 bytes
                // suffice.
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(a.i));
                return buf;
            }
            return std::to_string(a.i);
        case FormatArg::Kind::Float:
            if (fixed) {
                // The largest double has 309 digits before the point; with sign, point and 20
                // decimals that is 331 characters.
                char buf[512];
                std::snprintf(buf, sizeof buf, "%.*f", decimals, a.f);
                return buf;
            }
            return FloatToString(a.f);
        case FormatArg::Kind::Text:
            return a.s;
    }
    return {};
}

std::string FormatV(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0, n = pattern.size();
    while (i < n) {
        char c = pattern[i];
        if (c == '{') {
            // "{{0}}" comes out as "{0}": the doubled braces each give one and the 0 is plain
            // text.
            if (i + 1 < n && pattern[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                std::string_view style;
                // "{1:F1}" splits into index "1" and style "F1".
                if (auto colon = inner.find(':'); colon != std::string_view::npos) {
                    style = inner.substr(colon + 1);
                    inner = inner.substr(0, colon);
                }
                size_t idx = 0;
                auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), idx);
                // The index must be digits to its end and name an existing argument. With two
                // arguments "{5}" fails here, so its brace is copied below and the rest follows as
                // plain text.
                if (ec == std::errc() && p == inner.data() + inner.size() && !inner.empty() && idx < args.size()) {
                    out += Render(args[idx], style);
                    i = close + 1;
                    continue;
                }
            }
            out += c;  // not a placeholder we can fill: keep it as written
            ++i;
        } else if (c == '}') {
            out += '}';
            // A lone closing brace is kept as it stands.
            i += (i + 1 < n && pattern[i + 1] == '}') ? 2 : 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace platform
