/*
 * Answers lookups in the bundle, pack and level lists by narrowing one index at a time, each step
 * checked by At. The selection lookups follow the same path with indices fetched anew from the
 * registered source. Packs are built on the way, when a bundle is first asked for them.
 */
#include "content/LevelDataManager.h"

#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace {

template <class T>
T& At(std::vector<T>& list, int32_t index, const char* what) {
    // For an empty list the message reads "outside 0..-1"; the signed cast keeps that -1 from
    // wrapping.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int64_t>(list.size()) - 1));
    return list[static_cast<size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& list, int32_t index, const char* what) {
    // The cast just shares the check above; the element goes back out as const.
    return At(const_cast<std::vector<T>&>(list), index, what);
}

LevelDataManager::SelectionSource& Source() {
    static LevelDataManager::SelectionSource source;
    return source;
}

}  // namespace

void LevelDataManager::SetSelectionSource(SelectionSource source) { Source() = std::move(source); }

// Without a source the indices are all -1, so the selection lookups throw std::out_of_range.
LevelDataManager::Selection LevelDataManager::CurrentSelection() { return Source() ? Source()() : Selection{}; }

BundleInfo& LevelDataManager::GetBundleInfo(int32_t b) { return At(bundleInfos, b, "bundle"); }

const std::vector<PackInfo>& LevelDataManager::GetPackInfos(int32_t b) { return GetBundleInfo(b).PackInfos(); }

const PackInfo& LevelDataManager::GetPackInfo(int32_t b, int32_t p) { return At(GetPackInfos(b), p, "pack"); }

const LevelData& LevelDataManager::GetLevelInfo(int32_t b, int32_t p, int32_t l) {
    // The replaced indices go through the same range checks as the caller's would.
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
    for (const PackInfo& p : GetPackInfos(b)) n += p.LevelDatas().size();
    return static_cast<int32_t>(n);
}

// Skips empty packs and asks the first level found. A bundle index outside the list is caught here
// as well, so it gives a warning and no type instead of an exception.
std::optional<LevelData::LevelType> LevelDataManager::GetBundleLevelType(int32_t b) {
    try {
        for (const PackInfo& p : GetPackInfos(b))
            if (!p.LevelDatas().empty()) return p.LevelDatas().front().Type();
    } catch (const std::exception& e) {
        platform::Log::Warning("[LevelDataManager] bundle " + std::to_string(b) + " has no readable first level: " + e.what());
    }
    return std::nullopt;
}

BundleInfo& LevelDataManager::GetSelBundleInfo() { return GetBundleInfo(CurrentSelection().bundle); }

const std::vector<PackInfo>& LevelDataManager::GetSelPackInfos() { return GetSelBundleInfo().PackInfos(); }

const PackInfo& LevelDataManager::GetSelPackInfo() { return At(GetSelPackInfos(), CurrentSelection().pack, "pack"); }

const std::vector<LevelData>& LevelDataManager::GetSelLevelInfos() { return GetSelPackInfo().LevelDatas(); }

const LevelData& LevelDataManager::GetSelLevelInfo() { return At(GetSelLevelInfos(), CurrentSelection().level, "level"); }
