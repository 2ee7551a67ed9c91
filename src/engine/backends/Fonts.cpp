#include "engine/backends/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "engine/Resources.h"
#include "engine/backends/SystemFonts.h"
#include "platform/Log.h"

namespace engine::backends {

namespace fs = std::filesystem;

const std::vector<std::string>& FontSet::FileNames() {
    // Latin, Greek, Cyrillic and Vietnamese first (digits and punctuation for every script),
    // then the scripts the first font lacks, then CJK: WenQuanYi for Chinese, Noto CJK for
    // the kana and Hangul it may miss.
    static const std::vector<std::string> names{
        "NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf", "NotoSansThai-Regular.ttf",
        "NotoSansHebrew-Regular.ttf", "wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"};
    return names;
}

const std::string& FontSet::FamilyOf(const std::string& fileName) {
    static const std::map<std::string, std::string> families{
        {"NotoSans-Regular.ttf", "Noto Sans"},           {"NotoSansArabic-Regular.ttf", "Noto Sans Arabic"},
        {"NotoSansThai-Regular.ttf", "Noto Sans Thai"},  {"NotoSansHebrew-Regular.ttf", "Noto Sans Hebrew"},
        {"wqy-microhei.ttc", "WenQuanYi Micro Hei"},     {"NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"}};
    static const std::string none;
    auto it = families.find(fileName);
    return it == families.end() ? none : it->second;
}

std::vector<std::string> FontSet::CopyDirs() {
    std::vector<std::string> candidates;
    if (!Resources::Root().empty()) candidates.push_back((fs::path(Resources::Root()).parent_path() / "fonts").string());
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back((fs::path(base) / "fonts").string());
        SDL_free(base);
    }
    return candidates;
}

std::string FontSet::LocateDir() {
    const std::vector<std::string> candidates = CopyDirs();
    // Only a folder holding copies of our fonts: an installed game's share/ has a "fonts"
    // folder too (the system's), whose files sit in subfolders fontconfig knows about.
    std::error_code ec;
    for (auto& c : candidates)
        for (auto& name : FileNames())
            if (fs::is_regular_file(fs::path(c) / name, ec)) return c;
    return {};
}

std::string FontSet::FallbackFile(const std::string& notFrom) {
    std::error_code ec;
    auto opens = [](const std::string& f) {
        TTF_Font* font = TTF_OpenFont(f.c_str(), 16);
        if (font) TTF_CloseFont(font);
        return font != nullptr;
    };
    for (const std::string& d : CopyDirs()) {
        if (!notFrom.empty() && fs::equivalent(d, notFrom, ec)) continue;
        for (const std::string& name : FileNames()) {
            const fs::path p = fs::path(d) / name;
            if (fs::is_regular_file(p, ec) && opens(p.string())) return p.string();
        }
    }
    const std::string any = FindAnySystemFont();
    return !any.empty() && opens(any) ? any : std::string();
}

void FontSet::SetFiles(std::vector<std::string> files) {
    for (auto* f : fonts_)
        if (f) TTF_CloseFont(f);
    files_ = std::move(files);
    fonts_.assign(files_.size(), nullptr);
    tried_.assign(files_.size(), false);
    sizes_.assign(files_.size(), 0);
    bold_.assign(files_.size(), false);
}

FontSet::~FontSet() {
    if (!TTF_WasInit()) return;
    for (auto* f : fonts_)
        if (f) TTF_CloseFont(f);
}

bool FontSet::Load(const std::string& dir) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        platform::Log::Error(std::string("[Text] font engine did not start: ") + TTF_GetError());
        return false;
    }
    // Only the file list is made here: a font is opened when a character first asks for it,
    // so an English screen never pays for the large CJK collections (time and memory).
    std::error_code ec;
    for (auto& name : FileNames()) {
        // A build has its own copies beside the executables; an installed game asks the
        // system for the fonts of its font packages.
        fs::path p = fs::path(dir) / name;
        std::string file = !dir.empty() && fs::exists(p, ec) ? p.string() : FindSystemFont(FamilyOf(name), name);
        if (file.empty()) {
            platform::Log::Warning("[Text] font missing: " + name);
            continue;
        }
        files_.push_back(file);
    }
    SetFiles(files_);
    // A file that does not open (damaged, or not a font) is no font: when not one opens,
    // text would not be drawn at all. Normally the first one opens and the search ends there.
    bool usable = false;
    for (int k = 0; k < count() && !usable; ++k) usable = Open(k) != nullptr;
    if (!usable) {
        const std::string fallback = FallbackFile(dir);
        if (!fallback.empty()) {
            platform::Log::Warning("[Text] no usable font among the game's own; falling back to " + fallback);
            SetFiles({fallback});
        } else {
            SetFiles({});
        }
    }
    if (files_.empty()) platform::Log::Error("[Text] no font found; text will not be drawn");
    coverage_.count = count();
    coverage_.has = [this](int f, char32_t cp) { return Has(f, cp); };
    for (int k = 0; k < count(); ++k)
        if (files_[static_cast<size_t>(k)].find("NotoSansCJK") != std::string::npos) coverage_.japaneseFont = k;
    return !files_.empty();
}

bool FontSet::Has(int font, char32_t cp) const {
    if (font < 0 || font >= count()) return false;
    TTF_Font* f = Open(font);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

// One open font per file, whatever its size: each FreeType face keeps its own copy of the
// font's tables (and HarfBuzz another), megabytes for a handful of sizes. The size and style
// are set on the way out; the lines drawn are cached, so sizes rarely alternate.
TTF_Font* FontSet::Open(int font) const {
    auto k = static_cast<size_t>(font);
    if (!tried_[k]) {
        tried_[k] = true;
        fonts_[k] = TTF_OpenFontIndex(files_[k].c_str(), 16, 0);
        if (!fonts_[k]) platform::Log::Warning("[Text] cannot open font " + files_[k] + ": " + TTF_GetError());
        else TTF_SetFontHinting(fonts_[k], TTF_HINTING_LIGHT);
        sizes_[k] = 16;
        bold_[k] = false;
    }
    return fonts_[k];
}

TTF_Font* FontSet::Get(int font, int px, bool bold) {
    if (font < 0 || font >= count() || px <= 0) return nullptr;
    TTF_Font* f = Open(font);
    if (!f) return nullptr;
    auto k = static_cast<size_t>(font);
    if (sizes_[k] != px && TTF_SetFontSize(f, px) == 0) sizes_[k] = px;
    if (sizes_[k] != px) return nullptr;
    if (bold_[k] != bold) {
        TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        bold_[k] = bold;
    }
    return f;
}

}  // namespace engine::backends
