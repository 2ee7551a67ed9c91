// Bundles and packs of the level catalogue, and the reading of pack files: a JSON object whose
// members are the packs (name → array of level texts), taken in file order. Plain classes, so
// the tools and tests use them without the engine.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/LevelData.h"

class PackInfo {
public:
    std::string packName;

    PackInfo() = default;
    explicit PackInfo(std::string name) : packName(std::move(name)) {}

    // Replaces the levels with one LevelData per text, indexed from 0.
    void CreateLevelDatas(const std::vector<std::string>& datas);
    // Replaces the levels with these (the pack file's reader hands them over).
    void SetLevelDatas(std::vector<LevelData> levels);
    bool HasLevelDats() const { return levelDatas.has_value(); }
    // How many levels the pack holds, without loading it.
    size_t LevelCnt() const;
    // The pack's levels; empty while none were made. The first call loads the pack: it parses
    // every level, once, into a level or its error (logged), so a level handed out never
    // parses or fails later. Counting and listing the packs does not load them.
    const std::vector<LevelData>& LevelDatas() const;

private:
    std::optional<std::vector<LevelData>> levelDatas;
    mutable bool m_loaded = false;
};

// Appends the packs of a pack file to `packs`, in file order; their levels are parsed when
// each pack is first used (PackInfo::LevelDatas). Never throws: what is wrong is logged and left out. Text that is not JSON, or
// whose top level is not an object, gives no packs; a member that is not an array ends the
// packs before it; a name given twice keeps its place and its last list of levels.
void ReadPackFile(std::string_view text, std::vector<PackInfo>& packs);

class BundleInfo {
public:
    std::string bundleName;
    // The text of the bundle's pack file; none when the bundle has no pack file.
    std::optional<std::string> packFiles;

    BundleInfo() = default;
    BundleInfo(std::string name, std::optional<std::string> packFileText)
        : bundleName(std::move(name)), packFiles(std::move(packFileText)) {}

    // The packs, built from the pack file on the first request (ReadPackFile), once.
    const std::vector<PackInfo>& PackInfos();
    // Builds the packs anew from the pack file.
    void CreatePackInfos();
    bool HasPackInfos() const { return packInfos.has_value(); }

private:
    std::optional<std::vector<PackInfo>> packInfos;
};
