// The small shared pieces of the screens' look, drawn in code: cards, labels, pill buttons,
// polygon pictures, the coin icon and counter, and the panel card every panel starts from.
// The palette, the text sizes and the seven sign-in rewards are the editor values of the trees.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"

namespace app::screens_ui {

struct Palette {
    engine::Color bgTop = engine::Color::Hex(0x2A3344);
    engine::Color bgBottom = engine::Color::Hex(0x141923);
    engine::Color bar = engine::Color::Hex(0x1B2130);
    engine::Color card = engine::Color::Hex(0xF7F4EE);
    engine::Color cardTop = engine::Color::Hex(0xFFFFFF);
    engine::Color well = engine::Color::Hex(0xE7E1D6);  // sunken parts of a card
    engine::Color ink = engine::Color::Hex(0x1E2430);
    engine::Color inkSoft = engine::Color::Hex(0x5C6373);
    engine::Color onDark = engine::Color::Hex(0xF4F6FA);
    engine::Color accent = engine::Color::Hex(0x0072B2);
    engine::Color go = engine::Color::Hex(0x009E73);
    engine::Color warm = engine::Color::Hex(0xE69F00);
    engine::Color neutral = engine::Color::Hex(0x8A909C);
    engine::Color gold = engine::Color::Hex(0xF2B705);
    engine::Color goldDark = engine::Color::Hex(0xB9800A);
    engine::Color locked = engine::Color::Hex(0x596071);
    // One colour per bundle, in catalogue order (more bundles reuse them).
    std::vector<engine::Color> bundles{engine::Color::Hex(0xE69F00), engine::Color::Hex(0x56B4E9),
                                       engine::Color::Hex(0x009E73), engine::Color::Hex(0xCC79A7),
                                       engine::Color::Hex(0x0072B2)};
    float small = 28, medium = 36, large = 52;
};
const Palette& Colors();

// The coins of the seven steps of the daily sign-in.
extern const std::vector<int> kSignRewards;
// Where the coin counter sits on both screens; the coin effect flies there.
constexpr engine::Vec2 kCoinCounterPos{628, 1262};

// The key of a translated text. Every key the trees use goes through here, so the
// translation table's test finds them in the sources.
inline const char* K(const char* key) { return key; }

// The coin counter pill (a BtnCoin with its label) under parent, centred at pos.
engine::Node* AddCoinCounter(engine::Node* parent, engine::Vec2 pos);
engine::Node* AddCard(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                      engine::Color color, float radius = 32, float shadow = 10);
engine::Node* AddText(engine::Node* parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 pos, engine::Vec2 box, engine::Color color, const std::string& key = "",
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Node* AddPill(engine::Node* parent, const std::string& name, const std::string& key, engine::Vec2 pos,
                      engine::Vec2 size, engine::Color color, float textSize = 36);
engine::Node* AddCoinIcon(engine::Node* parent, const std::string& name, engine::Vec2 pos, float diameter);
engine::Node* AddPolygon(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                         std::vector<engine::PolygonGraphic::Poly> polys);

// A panel's card from the framework's card: its title translated and shrunk to fit, its close
// button's label too (translated from closeKey when given), or no close button at all.
std::unique_ptr<engine::Node> PanelCard(const std::string& name, const char* titleKey, engine::Vec2 size,
                                        bool closeButton = true, const char* closeKey = nullptr);

}  // namespace app::screens_ui
