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

    // Replaces the levels with one unparsed LevelData per text, indexed from 0.
    void CreateLevelDatas(const std::vector<std::string>& datas);
    bool HasLevelDats() const { return levelDatas.has_value(); }
    // The pack's levels; empty while none were made.
    const std::vector<LevelData>& LevelDatas() const;

private:
    std::optional<std::vector<LevelData>> levelDatas;
};

// Appends the packs of a pack file to `packs`, in file order. Text that is not JSON gives no
// packs (with an error in the log). A top level that is not an object, or a member that is
// not an array, throws FormatError; the packs appended before it stay.
void ReadPackFile(std::string_view text, std::vector<PackInfo>& packs);

// Pack names that a pack file's top-level object holds more than once, in the order of their
// second appearance, read from the raw text: a parsed object keeps one member per name, so
// every pack of that name but the last is lost there. Empty for text that is not JSON.
std::vector<std::string> RepeatedPackNames(std::string_view text);

class BundleInfo {
public:
    std::string bundleName;
    // The text of the bundle's pack file; none when the bundle has no pack file.
    std::optional<std::string> packFiles;

    BundleInfo() = default;
    BundleInfo(std::string name, std::optional<std::string> packFileText)
        : bundleName(std::move(name)), packFiles(std::move(packFileText)) {}

    // The packs, built from the pack file on the first request. A build that failed half way
    // keeps the packs read before the fault and is not tried again.
    const std::vector<PackInfo>& PackInfos();
    // Builds the packs anew from the pack file; throws as ReadPackFile does.
    void CreatePackInfos();
    bool HasPackInfos() const { return packInfos.has_value(); }

private:
    std::optional<std::vector<PackInfo>> packInfos;
};
