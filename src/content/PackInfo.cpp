#include "content/PackInfo.h"

#include "platform/Json.h"
#include "platform/Log.h"

void PackInfo::CreateLevelDatas(const std::vector<std::string>& datas) {
    std::vector<LevelData> levels;
    levels.reserve(datas.size());
    for (size_t i = 0; i < datas.size(); ++i) levels.emplace_back(datas[i], packName, static_cast<int32_t>(i));
    levelDatas = std::move(levels);
}

const std::vector<LevelData>& PackInfo::LevelDatas() const {
    static const std::vector<LevelData> none;
    return levelDatas ? *levelDatas : none;
}

void ReadPackFile(std::string_view text, std::vector<PackInfo>& packs) {
    // Members must come back in file order: the pack index is the position in the file.
    std::string error;
    std::optional<platform::Json> parsed = platform::json::Parse(text, &error);
    if (!parsed) {
        platform::Log::Error("pack file is not JSON (" + error + "); the bundle has no packs");
        return;
    }
    const platform::Json& doc = *parsed;
    if (!doc.is_object()) throw FormatError("pack file is not a JSON object of packs");
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_array()) throw FormatError("pack \"" + name + "\" is not an array of level texts");
        std::vector<std::string> texts;
        texts.reserve(value.size());
        for (const auto& element : value)
            texts.push_back(element.is_string() ? element.get<std::string>() : element.dump());
        PackInfo& pack = packs.emplace_back(name);
        pack.CreateLevelDatas(texts);
    }
}

const std::vector<PackInfo>& BundleInfo::PackInfos() {
    if (!packInfos) CreatePackInfos();
    return *packInfos;
}

void BundleInfo::CreatePackInfos() {
    packInfos.emplace();
    if (!packFiles) return;
    ReadPackFile(*packFiles, *packInfos);
}
