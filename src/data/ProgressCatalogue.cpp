/*
 * Counts packs and levels from the bundles' pack lists, which the counting methods reach through
 * one helper that checks the bundle index and logs a malformed pack file. A bad index or a list
 * that was never built counts as 0, so a caller can ask without checking first.
 */
#include "data/ProgressCatalogue.h"

#include <exception>

#include "content/PackInfo.h"
#include "platform/Log.h"

namespace {
const std::vector<PackInfo>* Packs(std::vector<BundleInfo>& bundles, int bundle) {
    if (bundle < 0 || bundle >= static_cast<int>(bundles.size())) return nullptr;
    BundleInfo& b = bundles[static_cast<size_t>(bundle)];
    try {
        return &b.PackInfos();
    } catch (const std::exception& e) {
        platform::Log::Error("[ProgressCatalogue] the pack file of bundle " + std::to_string(bundle) + " is malformed: " + e.what());
    }
    // A failed build keeps the packs read before the fault; this no longer throws.
    return b.HasPackInfos() ? &b.PackInfos() : nullptr;
}
}  // namespace

int BundleListCatalogue::BundleCnt() { return static_cast<int>(m_bundles->size()); }

int BundleListCatalogue::PackCnt(int bundle) {
    auto* packs = Packs(*m_bundles, bundle);
    return packs ? static_cast<int>(packs->size()) : 0;
}

int BundleListCatalogue::LevelCnt(int bundle, int pack) {
    auto* packs = Packs(*m_bundles, bundle);
    // The list is fetched before the pack index is checked, as its length is the upper limit.
    if (!packs || pack < 0 || pack >= static_cast<int>(packs->size())) return 0;
    return static_cast<int>((*packs)[static_cast<size_t>(pack)].LevelDatas().size());
}
