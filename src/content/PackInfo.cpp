/*
 * Turns the text of a pack file into packs of unparsed levels, at a bundle's first request.
 * BundleInfo makes an empty list and ReadPackFile appends to it. The text is read twice: once into
 * a document that supplies the packs, and once as a stream of tokens to find repeated names, which
 * the document no longer shows.
 */
#include "content/PackInfo.h"

#include <set>

#include "platform/Json.h"
#include "platform/Log.h"

namespace {
// Walks the tokens of the text and notes the keys of the top-level object.
class TopLevelKeys : public nlohmann::json_sax<platform::Json> {
public:
    std::set<std::string> seen;
    std::vector<std::string> repeated;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& k) override {
        // Depth 1 is directly inside the outermost object; keys of nested objects arrive at depth
        // 2 or more and are passed over.
        if (m_depth == 1 && !seen.insert(k).second) repeated.push_back(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // As deep as the parser goes, no deeper: the walk itself does not recurse.
    bool Enter() { return ++m_depth <= platform::json::kMaxDepth; }
    bool Leave() {
        --m_depth;
        return true;
    }
    int m_depth = 0;
};
}  // namespace

std::vector<std::string> RepeatedPackNames(std::string_view text) {
    TopLevelKeys keys;
    // The walk also stops where the nesting passes kMaxDepth. Names noted before a stop are
    // dropped with it.
    if (!platform::Json::sax_parse(text, &keys)) return {};
    return keys.repeated;
}

void PackInfo::CreateLevelDatas(const std::vector<std::string>& datas) {
    // Built aside and moved in at the end, so an exception while building leaves the earlier
    // levels in place.
    std::vector<LevelData> levels;
    levels.reserve(datas.size());
    for (size_t i = 0; i < datas.size(); ++i) levels.emplace_back(datas[i], packName, static_cast<int32_t>(i));
    levelDatas = std::move(levels);
}

const std::vector<LevelData>& PackInfo::LevelDatas() const {
    // Static, because the caller gets a reference that must outlive this call.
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
    for (const std::string& name : RepeatedPackNames(text))
        platform::Log::Error("pack file names the pack \"" + name + "\" more than once; only its last list of levels is read");
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_array()) throw FormatError("pack \"" + name + "\" is not an array of level texts");
        std::vector<std::string> texts;
        texts.reserve(value.size());
        // An element that is not a string is kept as its JSON text, so the number 5 becomes the
        // level text "5".
        for (const auto& element : value)
            texts.push_back(element.is_string() ? element.get<std::string>() : element.dump());
        // The reference holds until the next emplace_back, which may move the packs; it is used up
        // before then.
        PackInfo& pack = packs.emplace_back(name);
        pack.CreateLevelDatas(texts);
    }
}

const std::vector<PackInfo>& BundleInfo::PackInfos() {
    if (!packInfos) CreatePackInfos();
    return *packInfos;
}

void BundleInfo::CreatePackInfos() {
    // Filled before the reading starts, so HasPackInfos is true even if ReadPackFile throws, and
    // PackInfos does not build again. A rebuild destroys the old list, and references to its packs
    // end with it.
    packInfos.emplace();
    if (!packFiles) return;
    ReadPackFile(*packFiles, *packInfos);
}
