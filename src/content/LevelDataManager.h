// The catalogue of bundles, packs and levels, alive for the whole run. Lookups by index, and
// lookups of the player's current selection; an index outside its list throws
// std::out_of_range.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/PackInfo.h"
#include "framework/Singleton.h"

class LevelDataManager : public Tovrel::SingletonComponent<LevelDataManager> {
public:
    static constexpr const char* kTypeName = "LevelDataManager";

    // The player's current selection; -1 while nothing is selected.
    struct Selection {
        int32_t bundle = -1, pack = -1, level = -1;
    };

    // Editor values.
    std::vector<BundleInfo> bundleInfos;
    bool testLevel = false;  // GetLevelInfo then always answers with the three indices below
    int32_t bundle = 0, pack = 0, level = 0;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelDataManager>(*this); }

    std::vector<BundleInfo>& BundleInfos() { return bundleInfos; }
    BundleInfo& GetBundleInfo(int32_t bundleIndex);
    const std::vector<PackInfo>& GetPackInfos(int32_t bundleIndex);
    const PackInfo& GetPackInfo(int32_t bundleIndex, int32_t packIndex);
    const LevelData& GetLevelInfo(int32_t bundleIndex, int32_t packIndex, int32_t levelIndex);
    const std::vector<LevelData>& GetLevelInfos(int32_t bundleIndex, int32_t packIndex);
    // Builds the bundle's packs if needed; reads no level text.
    int32_t GetBundleAllLevelCnt(int32_t bundleIndex);
    // The level type of the bundle's first level (a bundle is one geometry), loading the
    // pack that holds it; none when the bundle has no level or it does not parse.
    std::optional<LevelData::LevelType> GetBundleLevelType(int32_t bundleIndex);

    // The same lookups for screens that show what there is: nullptr where an index (or the
    // selection) names nothing, never an exception. They ignore testLevel.
    BundleInfo* FindBundleInfo(int32_t bundleIndex);
    const std::vector<PackInfo>* FindPackInfos(int32_t bundleIndex);
    const PackInfo* FindPackInfo(int32_t bundleIndex, int32_t packIndex);
    const std::vector<LevelData>* FindLevelInfos(int32_t bundleIndex, int32_t packIndex);
    BundleInfo* FindSelBundleInfo();
    const std::vector<PackInfo>* FindSelPackInfos();
    const PackInfo* FindSelPackInfo();
    const std::vector<LevelData>* FindSelLevelInfos();

    // The selection lookups; they ignore testLevel.
    BundleInfo& GetSelBundleInfo();
    const std::vector<PackInfo>& GetSelPackInfos();
    const PackInfo& GetSelPackInfo();
    const std::vector<LevelData>& GetSelLevelInfos();
    const LevelData& GetSelLevelInfo();

    // Where the selection comes from: the progress store registers itself at start-up, so
    // the catalogue does not depend on the store.
    using SelectionSource = std::function<Selection()>;
    static void SetSelectionSource(SelectionSource source);

private:
    static Selection CurrentSelection();
};
