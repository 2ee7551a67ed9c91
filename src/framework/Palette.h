// The game's one palette and its type scale. Every colour the board, the panels, the
// framework's trees, the ads' drawing and the demo use is a row of one table, reached by its
// role, so a theme changes in one place; text comes in three sizes on the 750-unit canvas.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace palette {

enum class Ink : uint8_t {
    // The seven colour-blind-safe piece hues (Okabe–Ito), then a neutral grey: pieces differ
    // in lightness as well as hue. The other roles below reuse them.
    Orange,
    SkyBlue,
    BluishGreen,
    Yellow,
    Blue,
    Vermillion,
    ReddishPurple,
    PieceGrey,
    // The board: a calm dark gradient, empty cells a little lighter, block cells darker.
    BoardTop,
    BoardBottom,
    EmptyCell,
    CellLine,
    BlockCell,
    BlockCellInner,
    BoardRim,    // opaque: neighbouring rims overlap
    PieceLight,  // a piece tile's top edge
    PieceShade,  // its lower edges
    PieceEdge,   // the thin line around it
    // The menus and panels.
    ScreenTop,
    ScreenBottom,
    Bar,  // a dark strip
    Card,
    CardTop,
    Well,  // sunken parts of a card
    Ink,
    InkSoft,
    OnDark,
    Neutral,
    Gold,
    GoldDark,
    Locked,
    White,
    Mask,       // the half-dark cover under a panel
    Veil,       // dark glass: round buttons, the coin counter, a card's shadow
    Clear,      // takes pointer hits and draws nothing
    TipBg,
    TipEdge,    // keeps the tip apart from a dark board behind it
    Console,
    // A "go" face deep enough for a white label (the piece hue is too light for it), and the dark glass under a badge's label on a coloured card.
    ButtonGo,
    Badge,
    // The adverts' own drawing.
    AdBackdrop,
    AdBannerTop,
    AdBoard,
    AdOnDark,
    AdButton,
    Count
};

// The colour of a role.
const engine::Color& Colour(Ink role);
// The piece colours, in the order pieces take them.
const std::vector<engine::Color>& PieceColours();
// One colour per bundle, in catalogue order (more bundles reuse them).
const std::vector<engine::Color>& BundleColours();

// The roles of the panels' buttons.
inline constexpr Ink kAccent = Ink::Blue;   // the main action of a panel that is not "go"
inline constexpr Ink kGo = Ink::ButtonGo;   // the main action
inline constexpr Ink kWarm = Ink::Orange;   // offers and the current level: amber, with dark labels

// The label colour for text on a face of colour bg: the dark ink or white, whichever stands
// further apart from it (WCAG contrast), so amber faces get dark labels and deep ones white.
const engine::Color& TextOn(const engine::Color& bg);
// The WCAG 2 contrast ratio of two opaque colours (1 to 21) and a colour's relative luminance.
float Contrast(const engine::Color& a, const engine::Color& b);
float Luminance(const engine::Color& c);
// How much a bundle's colour is darkened behind white text on its card.
inline constexpr float kBundleCardDarken = 0.38f;

// The type scale: small, medium and large text.
inline constexpr float kTextSmall = 28, kTextMedium = 36, kTextLarge = 52;

}  // namespace palette
