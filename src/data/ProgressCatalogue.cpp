/*
 * Answers how many bundles, packs and levels there are by asking the bundle list on each call,
 * keeping no counts of its own. Pack and level lookups share one bounds check, and an index out of
 * range counts as zero.
 */
#include "data/ProgressCatalogue.h"

#include "content/PackInfo.h"

namespace {
// Reading a pack file logs what is wrong with it and never throws.
const std::vector<PackInfo>* Packs(std::vector<BundleInfo>& bundles, int bundle) {
    if (bundle < 0 || bundle >= static_cast<int>(bundles.size())) return nullptr;
    return &bundles[static_cast<size_t>(bundle)].PackInfos();
}
}  // namespace

int BundleListCatalogue::BundleCnt() { return static_cast<int>(m_bundles->size()); }

int BundleListCatalogue::PackCnt(int bundle) {
    auto* packs = Packs(*m_bundles, bundle);
    return packs ? static_cast<int>(packs->size()) : 0;
}

int BundleListCatalogue::LevelCnt(int bundle, int pack) {
    auto* packs = Packs(*m_bundles, bundle);
    if (!packs || pack < 0 || pack >= static_cast<int>(packs->size())) return 0;
    return static_cast<int>((*packs)[static_cast<size_t>(pack)].LevelCnt());
}
