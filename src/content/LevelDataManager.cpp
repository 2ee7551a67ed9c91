/*
 * Looks up bundles, packs and levels by index, where the Get calls throw on a bad index and the
 * Find calls return nullptr. Both go from the outside in, level through pack and pack through
 * bundle, so a bad outer index stops the lookup before an inner one is tried. Packs are built when
 * a bundle is first asked for them, and a pack's levels are parsed when its list is first taken,
 * so a plain lookup can do that work and write to the log. The Sel calls keep no selection of
 * their own but ask the registered source each time.
 */
#include "content/LevelDataManager.h"

#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace {

template <class T>
T& At(std::vector<T>& list, int32_t index, const char* what) {
    // The size is made signed before 1 is taken off, so an empty list reads "outside 0..-1"
    // instead of a huge wrapped number.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int64_t>(list.size()) - 1));
    return list[static_cast<size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& list, int32_t index, const char* what) {
    // The cast only shares the check above; nothing is written, and the result is const again.
    return At(const_cast<std::vector<T>&>(list), index, what);
}

template <class T>
T* Find(std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

template <class T>
const T* Find(const std::vector<T>& list, int32_t index) {
    return Find(const_cast<std::vector<T>&>(list), index);
}

LevelDataManager::SelectionSource& Source() {
    // Built on first use, so a source can be registered during static initialisation, whatever the
    // order of the files.
    static LevelDataManager::SelectionSource source;
    return source;
}

}  // namespace

void LevelDataManager::SetSelectionSource(SelectionSource source) { Source() = std::move(source); }

// With no source all three indices are -1, which the Get calls reject and the Find calls turn into
// nullptr.
LevelDataManager::Selection LevelDataManager::CurrentSelection() { return Source() ? Source()() : Selection{}; }

BundleInfo& LevelDataManager::GetBundleInfo(int32_t b) { return At(bundleInfos, b, "bundle"); }

const std::vector<PackInfo>& LevelDataManager::GetPackInfos(int32_t b) { return GetBundleInfo(b).PackInfos(); }

const PackInfo& LevelDataManager::GetPackInfo(int32_t b, int32_t p) { return At(GetPackInfos(b), p, "pack"); }

const LevelData& LevelDataManager::GetLevelInfo(int32_t b, int32_t p, int32_t l) {
    // All three arguments are replaced together, and the replacements are still range-checked
    // below.
    if (testLevel) {
        b = bundle;
        p = pack;
        l = level;
    }
    return At(GetLevelInfos(b, p), l, "level");
}

const std::vector<LevelData>& LevelDataManager::GetLevelInfos(int32_t b, int32_t p) { return GetPackInfo(b, p).LevelDatas(); }

int32_t LevelDataManager::GetBundleAllLevelCnt(int32_t b) {
    size_t n = 0;
    // LevelCnt reads only the list's size; going through LevelDatas here would parse every level.
    for (const PackInfo& p : GetPackInfos(b)) n += p.LevelCnt();
    return static_cast<int32_t>(n);
}

std::optional<LevelData::LevelType> LevelDataManager::GetBundleLevelType(int32_t b) {
    for (const PackInfo& p : GetPackInfos(b)) {
        // Guards front(), which is undefined on an empty list.
        if (p.LevelCnt() == 0) continue;
        const LevelData& first = p.LevelDatas().front();
        if (first.Parse()) return first.Type();
        platform::Log::Warning("[LevelDataManager] bundle " + std::to_string(b) + " has no readable first level: " + first.ParseError());
        // An unreadable first level ends the search; later levels and packs are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

BundleInfo* LevelDataManager::FindBundleInfo(int32_t b) { return Find(bundleInfos, b); }

const std::vector<PackInfo>* LevelDataManager::FindPackInfos(int32_t b) {
    BundleInfo* bundle = FindBundleInfo(b);
    return bundle ? &bundle->PackInfos() : nullptr;
}

const PackInfo* LevelDataManager::FindPackInfo(int32_t b, int32_t p) {
    const std::vector<PackInfo>* packs = FindPackInfos(b);
    return packs ? Find(*packs, p) : nullptr;
}

const std::vector<LevelData>* LevelDataManager::FindLevelInfos(int32_t b, int32_t p) {
    const PackInfo* pack = FindPackInfo(b, p);
    return pack ? &pack->LevelDatas() : nullptr;
}

BundleInfo* LevelDataManager::FindSelBundleInfo() { return FindBundleInfo(CurrentSelection().bundle); }
const std::vector<PackInfo>* LevelDataManager::FindSelPackInfos() { return FindPackInfos(CurrentSelection().bundle); }
const PackInfo* LevelDataManager::FindSelPackInfo() {
    // Taken once, so bundle and pack come from the same answer.
    const Selection s = CurrentSelection();
    return FindPackInfo(s.bundle, s.pack);
}
const std::vector<LevelData>* LevelDataManager::FindSelLevelInfos() {
    const Selection s = CurrentSelection();
    return FindLevelInfos(s.bundle, s.pack);
}

BundleInfo& LevelDataManager::GetSelBundleInfo() { return GetBundleInfo(CurrentSelection().bundle); }

const std::vector<PackInfo>& LevelDataManager::GetSelPackInfos() { return GetSelBundleInfo().PackInfos(); }

const PackInfo& LevelDataManager::GetSelPackInfo() { return At(GetSelPackInfos(), CurrentSelection().pack, "pack"); }

const std::vector<LevelData>& LevelDataManager::GetSelLevelInfos() { return GetSelPackInfo().LevelDatas(); }

// The source is asked three times here, once per index, so its answer must not change between the
// calls.
const LevelData& LevelDataManager::GetSelLevelInfo() { return At(GetSelLevelInfos(), CurrentSelection().level, "level"); }
