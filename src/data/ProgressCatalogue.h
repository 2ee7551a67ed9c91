// The shape of the level catalogue as the progress store needs it: how many bundles, how many
// packs each bundle has and how many levels each pack has. Kept apart from the catalogue
// component so the store (and its tests) can run over any list of bundles.
#pragma once
#include <vector>

class BundleInfo;

class IProgressCatalogue {
public:
    virtual ~IProgressCatalogue() = default;
    virtual int BundleCnt() = 0;
    // Builds the bundle's pack list first when it was not built yet.
    virtual int PackCnt(int bundle) = 0;
    virtual int LevelCnt(int bundle, int pack) = 0;
};

// Over a list of bundles owned elsewhere (the catalogue's own list, or a test's). A pack file
// that fails half way counts the packs read before the fault, with the error in the log.
class BundleListCatalogue : public IProgressCatalogue {
public:
    explicit BundleListCatalogue(std::vector<BundleInfo>& bundles) : m_bundles(&bundles) {}
    int BundleCnt() override;
    int PackCnt(int bundle) override;
    int LevelCnt(int bundle, int pack) override;

private:
    std::vector<BundleInfo>* m_bundles;
};
