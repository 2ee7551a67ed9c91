/*
 * Reads the list of level bundles from a settings asset and builds from it a node whose
 * LevelDataManager holds the pack texts, and a list of bundle sprites. Both follow the order of
 * BundleEntries, so one index means the same bundle in each. Bad settings are logged and give a
 * shorter or empty list.
 */
#include "app/scenes/Catalogue.h"

#include "content/LevelDataManager.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "screens/ScreenUtil.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

const std::vector<BundleEntry>& BundleEntries() {
    // Built on the first call and kept for the rest of the run, so an empty list after a failed
    // load stays empty too.
    static const std::vector<BundleEntry> entries = [] {
        std::vector<BundleEntry> out;
        auto j = engine::Resources::LoadSettings("LevelBundles");
        if (!j) {
            platform::Log::Error("[Catalogue] no settings asset LevelBundles: the catalogue is empty");
            return out;
        }
        const auto& list = platform::json::Get(*j, "bundles");
        if (!list.is_array()) {
            platform::Log::Error("[Catalogue] LevelBundles has no \"bundles\" list");
            return out;
        }
        for (const auto& b : list) {
            auto name = platform::json::ToString(platform::json::Get(b, "bundleName"));
            auto file = platform::json::ToString(platform::json::Get(b, "packFile"));
            // Skipping moves later bundles up: with the second of three nameless, the third gets
            // index 1.
            if (!name || name->empty()) {
                platform::Log::Error("[Catalogue] a bundle of LevelBundles has no name; skipped");
                continue;
            }
            out.push_back({*name, file.value_or("")});
        }
        return out;
    }();
    return entries;
}

std::unique_ptr<Node> CatalogueRoot() {
    auto root = std::make_unique<Node>("LevelDataManager");
    auto* m = root->AddComponent<LevelDataManager>();
    for (const BundleEntry& b : BundleEntries()) {
        std::optional<std::string> text;
        if (!b.packFile.empty()) text = engine::Resources::LoadText(b.packFile);
        // The bundle is still added, with no text, so that the positions keep matching those of
        // BundleTypeSprites.
        if (!text) platform::Log::Error("[Catalogue] bundle " + b.name + " has no pack file " + b.packFile);
        m->bundleInfos.emplace_back(b.name, std::move(text));
    }
    return root;
}

std::vector<engine::SpritePtr> BundleTypeSprites() {
    std::vector<engine::SpritePtr> out;
    for (const BundleEntry& b : BundleEntries()) out.push_back(screens::NamedSprite("art/bundle/" + b.name));
    return out;
}

}  // namespace app::screens_ui
