/*
 * Holds the colours as a compile-time table indexed by Ink and picks readable label colours from
 * it. Colour returns references into that table, which stay valid for the whole run; TextOn
 * compares Contrast values, which rest on Luminance.
 */
#include "framework/Palette.h"

#include <array>
#include <cmath>
#include <utility>

namespace palette {

using engine::Color;

namespace {

// Rows follow the order of Ink exactly, so a new role goes in at the same place in both.
constexpr std::array<Color, static_cast<size_t>(Ink::Count)> kTable{
    // pieces
    Color::Hex(0xE69F00), Color::Hex(0x56B4E9), Color::Hex(0x009E73), Color::Hex(0xF0E442),
    Color::Hex(0x0072B2), Color::Hex(0xD55E00), Color::Hex(0xCC79A7), Color::Hex(0x9A9A9A),
    // board
    Color::Hex(0x1E2636), Color::Hex(0x111621), Color::Hex(0x2A3345), Color::Hex(0x3E4A60),
    Color::Hex(0x0B0E14), Color::Hex(0x1A1F2A), Color::Hex(0x7D8AA3),
    Color(1, 1, 1, 0.5f), Color(0, 0, 0, 0.32f), Color(0, 0, 0, 0.4f),
    // menus and panels
    Color::Hex(0x2A3344), Color::Hex(0x141923), Color::Hex(0x1B2130), Color::Hex(0xF7F4EE),
    Color::Hex(0xFFFFFF), Color::Hex(0xE7E1D6), Color::Hex(0x1E2430), Color::Hex(0x5C6373),
    Color::Hex(0xF4F6FA), Color::Hex(0x646B7A), Color::Hex(0xF2B705), Color::Hex(0x8F6300),
    Color::Hex(0x596071), Color(1, 1, 1, 1), Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.35f),
    Color(0, 0, 0, 0), Color::Hex(0x2B3342, 0.94f), Color(1, 1, 1, 0.3f), Color(0.02f, 0.03f, 0.05f, 0.85f),
    Color::Hex(0x007A5A), Color(0, 0, 0, 0.32f),
    // adverts
    Color(0.03f, 0.04f, 0.07f, 0.94f), Color::Hex(0x2A3650), Color::Hex(0x1F2A3D), Color::Hex(0xC9CFDB),
    Color(1, 1, 1, 0.16f),
};
// A role left without a colour would read as transparent black: the last row must be set.
static_assert(kTable.back().a > 0, "every role of the palette has its colour");

}  // namespace

const Color& Colour(Ink role) {
    const auto i = static_cast<size_t>(role);
    // Ink::Count, or a cast value past the end, gets the piece grey.
    return i < kTable.size() ? kTable[i] : kTable[static_cast<size_t>(Ink::PieceGrey)];
}

// Channels are made linear before weighting; the weights add up to 1, so black gives 0 and white
// 1. Alpha is ignored.
float Luminance(const Color& c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    // The lighter one goes on top, so argument order does not matter: black and white give 1.05 /
    // 0.05 = 21.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}

const Color& TextOn(const Color& bg) {
    const Color& ink = Colour(Ink::Ink);
    const Color& white = Colour(Ink::White);
    // On Orange the dark ink reaches about 6.9 and white about 2.3, so ink wins; a tie goes to
    // white.
    return Contrast(ink, bg) > Contrast(white, bg) ? ink : white;
}

const std::vector<Color>& PieceColours() {
    // Relies on the piece roles coming first in Ink; the + 1 takes in PieceGrey, making eight.
    static const std::vector<Color> v{kTable.begin(), kTable.begin() + static_cast<size_t>(Ink::PieceGrey) + 1};
    return v;
}

const std::vector<Color>& BundleColours() {
    static const std::vector<Color> v{Colour(Ink::Orange), Colour(Ink::SkyBlue), Colour(Ink::BluishGreen),
                                      Colour(Ink::ReddishPurple), Colour(Ink::Blue)};
    return v;
}

}  // namespace palette
