#include "content/PackInfo.h"

#include <unordered_map>

#include "platform/Json.h"
#include "platform/Log.h"

namespace {

using platform::Log;

// What one read of a pack file gathers: the packs in the order their names first appear,
// each with its last value, as a parsed object keeps them: a list of level texts (for a member
// of the list that is not a text, what it is instead) or what stands there instead of a list.
class PackCollector {
public:
    struct Level {
        std::string text;
        const char* notAText = nullptr;  // "a number", "an array"... for a member that is none
    };
    struct Pack {
        std::string name;
        std::vector<Level> levels;
        const char* notAnArray = nullptr;
    };
    std::vector<Pack> packs;
    const char* notAnObject = nullptr;

    void StartPack(std::string name) {
        auto [it, added] = m_packOf.try_emplace(name, packs.size());
        m_current = it->second;
        if (added) {
            packs.push_back({std::move(name), {}, nullptr});
        } else {
            Log::Error("pack file names the pack \"" + name + "\" more than once; only its last list of levels is read");
            packs[m_current] = {std::move(name), {}, nullptr};
        }
    }
    // Each only after a pack's name (a top level that is no object has none).
    void AddLevel(std::string text) {
        if (!packs.empty()) packs[m_current].levels.push_back({std::move(text), nullptr});
    }
    void AddNotAText(const char* what) {
        if (!packs.empty()) packs[m_current].levels.push_back({{}, what});
    }
    void NotAnArray(const char* what) {
        if (!packs.empty()) packs[m_current].notAnArray = what;
    }
    void NotAnObject(const char* what) {
        if (!notAnObject) notAnObject = what;
    }

    // The packs as the game takes them: none when the top is not an object; those before the
    // first one that is not a list otherwise. Each fault logged.
    void Finish() {
        if (notAnObject) {
            Log::Error(std::string("pack file is not a JSON object of packs but ") + notAnObject + "; the bundle has no packs");
            packs.clear();
            return;
        }
        for (size_t i = 0; i < packs.size(); ++i) {
            if (!packs[i].notAnArray) continue;
            Log::Error("pack \"" + packs[i].name + "\" is not an array of level texts but " + packs[i].notAnArray +
                       "; it and the packs after it are not read");
            packs.resize(i);
            return;
        }
    }

private:
    std::unordered_map<std::string, size_t> m_packOf;
    size_t m_current = 0;
};

// The general reader: nlohmann's SAX walk, for any text the quick one below does not take.
class PackSax : public nlohmann::json_sax<platform::Json> {
public:
    explicit PackSax(PackCollector& c) : m_c(c) {}
    std::string error;

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a Boolean"); }
    bool number_integer(number_integer_t) override { return Scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a number"); }
    bool binary(binary_t&) override { return Scalar("binary data"); }
    bool string(string_t& s) override {
        if (m_depth == 2 && m_inPack) m_c.AddLevel(std::move(s));
        else Scalar("a string");
        return true;
    }
    bool start_object(std::size_t) override {
        if (m_depth > 0) Container("an object");
        return Enter();
    }
    bool start_array(std::size_t) override {
        if (m_depth == 0) m_c.NotAnObject("an array");
        else if (m_depth == 1) m_inPack = true;
        else Container("an array");
        return Enter();
    }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& k) override {
        if (m_depth == 1) {
            m_inPack = false;
            m_c.StartPack(std::move(k));
        }
        return true;
    }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        error = "at byte " + std::to_string(at) + ": " + e.what();
        return false;
    }

private:
    bool Scalar(const char* what) {
        if (m_depth == 0) m_c.NotAnObject(what);
        else if (m_depth == 1) m_c.NotAnArray(what);
        else if (m_depth == 2 && m_inPack) m_c.AddNotAText(what);
        return true;
    }
    void Container(const char* what) {
        if (m_depth == 1) m_c.NotAnArray(what);
        else if (m_depth == 2 && m_inPack) m_c.AddNotAText(what);
    }
    // As deep as the game's JSON parser goes, no deeper: the walk itself does not recurse.
    bool Enter() {
        if (++m_depth <= platform::json::kMaxDepth) return true;
        error = "nested deeper than " + std::to_string(platform::json::kMaxDepth) + " levels";
        return false;
    }
    bool Leave() {
        if (--m_depth == 1) m_inPack = false;
        return true;
    }
    PackCollector& m_c;
    int m_depth = 0;
    bool m_inPack = false;
};

// The quick reader, for the pack files the game ships: an object of arrays of plain strings
// (printable ASCII, no escapes) with white space between. It takes a text only when it is
// sure the general reader would read the same; false leaves the text to that one.
class QuickPackReader {
public:
    explicit QuickPackReader(std::string_view text) : m_s(text) {}

    bool Read(PackCollector& out) {
        std::vector<PackCollector::Pack> packs;
        if (!Expect('{')) return false;
        if (!Peek('}')) {
            for (;;) {
                std::string_view name;
                if (!String(name) || !Expect(':') || !Expect('[')) return false;
                PackCollector::Pack& pack = packs.emplace_back();
                pack.name = std::string(name);
                if (!Peek(']')) {
                    for (;;) {
                        std::string_view level;
                        if (!String(level)) return false;
                        pack.levels.push_back({std::string(level), nullptr});
                        if (Peek(']')) break;
                        if (!Expect(',')) return false;
                    }
                }
                ++m_i;  // the ']'
                if (Peek('}')) break;
                if (!Expect(',')) return false;
            }
        }
        ++m_i;  // the '}'
        SkipSpace();
        if (m_i != m_s.size()) return false;
        // A name given twice is the general reader's business (it logs it).
        std::unordered_map<std::string_view, bool> seen;
        for (const auto& p : packs)
            if (!seen.emplace(p.name, true).second) return false;
        out.packs = std::move(packs);
        return true;
    }

private:
    void SkipSpace() {
        while (m_i < m_s.size() && (m_s[m_i] == ' ' || m_s[m_i] == '\n' || m_s[m_i] == '\r' || m_s[m_i] == '\t')) ++m_i;
    }
    bool Peek(char c) {
        SkipSpace();
        return m_i < m_s.size() && m_s[m_i] == c;
    }
    bool Expect(char c) {
        if (!Peek(c)) return false;
        ++m_i;
        return true;
    }
    bool String(std::string_view& out) {
        if (!Expect('"')) return false;
        const size_t start = m_i;
        for (; m_i < m_s.size(); ++m_i) {
            const auto c = static_cast<unsigned char>(m_s[m_i]);
            if (c == '"') {
                out = m_s.substr(start, m_i - start);
                ++m_i;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x7f) return false;
        }
        return false;
    }
    std::string_view m_s;
    size_t m_i = 0;
};

}  // namespace

void PackInfo::CreateLevelDatas(const std::vector<std::string>& datas) {
    std::vector<LevelData> levels;
    levels.reserve(datas.size());
    for (size_t i = 0; i < datas.size(); ++i) levels.emplace_back(datas[i], packName, static_cast<int32_t>(i));
    SetLevelDatas(std::move(levels));
}

void PackInfo::SetLevelDatas(std::vector<LevelData> levels) {
    levelDatas = std::move(levels);
    m_loaded = false;
}

size_t PackInfo::LevelCnt() const { return levelDatas ? levelDatas->size() : 0; }

const std::vector<LevelData>& PackInfo::LevelDatas() const {
    static const std::vector<LevelData> none;
    if (!levelDatas) return none;
    if (!m_loaded) {
        // The pack is loaded: every level parsed here, once, into a level or its error, so no
        // later read (drawing, set-up) parses or fails anew.
        m_loaded = true;
        for (const LevelData& l : *levelDatas)
            if (!l.Parse())
                Log::Error("pack \"" + packName + "\" level " + std::to_string(l.LevelIndex()) + " cannot be played: " + l.ParseError());
    }
    return *levelDatas;
}

void ReadPackFile(std::string_view text, std::vector<PackInfo>& packs) {
    PackCollector found;
    if (!QuickPackReader(text).Read(found)) {
        found = PackCollector();
        PackSax sax(found);
        if (!platform::Json::sax_parse(text, &sax)) {
            Log::Error("pack file is not JSON (" + sax.error + "); the bundle has no packs");
            return;
        }
        found.Finish();
    }
    for (PackCollector::Pack& p : found.packs) {
        PackInfo& pack = packs.emplace_back(std::move(p.name));
        std::vector<LevelData> levels;
        levels.reserve(p.levels.size());
        for (size_t i = 0; i < p.levels.size(); ++i) {
            const auto index = static_cast<int32_t>(i);
            if (p.levels[i].notAText) levels.push_back(LevelData::NotAText(pack.packName, index, p.levels[i].notAText));
            else levels.emplace_back(std::move(p.levels[i].text), pack.packName, index);
        }
        pack.SetLevelDatas(std::move(levels));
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
