/*
 * Registers, under string names, functions that restyle an image and its child nodes when a look
 * is applied. Switch and level looks have fixed names; the bundle looks are made in a loop over
 * the catalogue, backgrounds named by index and pictures by bundle name. A static flag makes later
 * calls return at once.
 */
#include "app/art/SpriteLooks.h"

#include <memory>
#include <optional>

#include "app/scenes/Catalogue.h"
#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "content/LevelDataManager.h"
#include "framework/LayoutDirection.h"
#include "screens/ScreenUtil.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

void InstallSpriteLooks() {
    static bool done = false;
    if (done) return;
    done = true;
    const Palette& c = Colors();
    // The direction is asked each time a look is applied: "on" puts the knob at 32, or at -32 when
    // mirrored, and "off" the reverse.
    auto knob = [](engine::Image& img, float x) {
        // "On" is the end a row's reading ends at: the right, or the left when mirrored.
        if (Node* k = img.node()->Find("Knob")) k->SetAnchoredPosition({Tovrel::LaidOutRightToLeft(k) ? -x : x, 0});
    };
    screens::RegisterSpriteLook("art/switch-on", [c, knob](engine::Image& img) {
        img.SetColor(c.go);
        knob(img, 32);
    });
    screens::RegisterSpriteLook("art/switch-off", [c, knob](engine::Image& img) {
        img.SetColor(c.neutral);
        knob(img, -32);
    });
    // Each state sets the outline, lock and check both ways, so an entry going from current to
    // passed loses its outline and keeps nothing of the old state.
    auto levelLook = [](Color col, bool lock, bool current, bool pass) {
        return [col, lock, current, pass](engine::Image& img) {
            img.SetColor(col);
            img.topColor = col.Lighten(0.15f);
            img.outlineWidth = current ? 5 : 0;
            img.outlineColor = Color::White();
            // The number takes the label colour of its face (dark on amber, white on green).
            if (auto* t = screens::LabelOf(img.node())) t->SetColor(palette::TextOn(col));
            if (Node* l = img.node()->Find("Lock")) l->SetActive(lock);
            if (Node* k = img.node()->Find("Check")) k->SetActive(pass);
        };
    };
    screens::RegisterSpriteLook("art/level-pass", levelLook(c.go, false, false, true));
    screens::RegisterSpriteLook("art/level-current", levelLook(c.warm, false, true, false));
    screens::RegisterSpriteLook("art/level-lock", levelLook(c.locked, true, false, false));
    const auto& bundles = BundleEntries();
    for (size_t i = 0; i < bundles.size(); ++i) {
        // Colours repeat when bundles outnumber them: with five colours, index 7 takes colour 2.
        Color col = c.bundles[i % c.bundles.size()];
        screens::RegisterSpriteLook("art/bundle-bg/" + std::to_string(i), [col](engine::Image& img) {
            img.SetColor(col.Darken(palette::kBundleCardDarken));
            img.topColor = col;
        });
        // The picture follows the bundle's level type, read from its first level when first drawn.
        auto icon = std::make_shared<std::optional<std::vector<engine::PolygonGraphic::Poly>>>();
        screens::RegisterSpriteLook("art/bundle/" + bundles[i].name, [col, icon, i](engine::Image& img) {
            img.SetColor(col.Darken(0.1f));
            if (auto* g = img.node()->GetComponent<engine::PolygonGraphic>()) {
                // The shared pointer lets copies of this look use one cache. An unknown level type
                // or geometry falls back to the square, and that result is kept too, so the level
                // data should exist before the first draw.
                if (!*icon) {
                    auto type = LevelDataManager::Exists() ? LevelDataManager::Instance()->GetBundleLevelType(int32_t(i)) : std::nullopt;
                    const Geometry* geometry = type ? GeometryFor(*type, false) : nullptr;
                    *icon = GeometryIcon(geometry ? *geometry : geometries::Square());
                }
                // A copy, because the inset changes the points in place and would shrink the
                // cached icon again at each draw. It maps 0 to 0.18 and 1 to 0.82, keeping the
                // centre at 0.5.
                auto polys = **icon;
                // Inset so the icon sits inside the rounded picture.
                for (auto& p : polys)
                    for (auto& q : p.points) q = Vec2{0.18f, 0.18f} + q * 0.64f;
                g->SetPolys(std::move(polys));
            }
        });
    }
}

}  // namespace app::screens_ui
