// The screens' node trees, drawn in code: every panel of the menus and the result, the
// game's service trees that both scenes bring along (a copy that finds its service already
// running destroys itself), and the looks of the code-drawn pictures the screens show. The
// palette, sizes and the seven sign-in rewards below are the editor values of these trees.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/GuiManager.h"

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

// The bundle pictures ("art/bundle/<geometry>"), handed to the store by the main screen.
std::vector<engine::SpritePtr> BundleTypeSprites();
// Registers how every named sprite of the screens is drawn (once per process).
void InstallSpriteLooks();

// The panels, by name, with their registration flags.
std::vector<Tovrel::GuiManager::UiItemShow> PanelRegistrations();

// The service trees both scenes bring: panel manager (with every panel), translations,
// music and effects, the coin effect, the level catalogue, and the hidden console.
void AddServiceRoots(std::vector<std::unique_ptr<engine::Node>>& roots);
// Adds the screens' panels to a panel manager that is already running without them (one a
// scene brought that was started on its own, such as a level opened from the command line).
void EnsurePanelRegistrations();

// The coin counter pill (a BtnCoin with its label) under parent, centred at pos.
engine::Node* AddCoinCounter(engine::Node* parent, engine::Vec2 pos);
// Small shared pieces of the look.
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
// Unit-square polygons (0..1) of the little icons.
std::vector<engine::Vec2> CirclePoints(int n = 24, float r = 0.5f);
std::vector<engine::PolygonGraphic::Poly> StarPolys(engine::Color c);
std::vector<engine::PolygonGraphic::Poly> LockPolys(engine::Color c);
std::vector<engine::PolygonGraphic::Poly> CheckPolys(engine::Color c);

}  // namespace app::screens_ui
