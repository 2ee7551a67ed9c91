#include "engine/backends/SystemFonts.h"

#include <filesystem>

#if TESSERA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine::backends {

#if TESSERA_HAVE_FONTCONFIG
namespace {
std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, 0, &s) == FcResultMatch && s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

std::string FindSystemFont(const std::string& family, const std::string& preferredFile) {
    // The configuration is loaded once and kept for the process (its cache is shared).
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config || family.empty()) return {};
    // Only fonts of exactly this family: a substitute for it would lack the script's glyphs,
    // and the fallback list already moves on to the next font for those.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_STYLE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    std::string preferred, regular, any;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        std::string file = StringOf(fonts->fonts[i], FC_FILE);
        if (file.empty()) continue;
        if (std::filesystem::path(file).filename() == preferredFile) preferred = file;
        if (regular.empty() && StringOf(fonts->fonts[i], FC_STYLE) == "Regular") regular = file;
        if (any.empty()) any = file;
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return !preferred.empty() ? preferred : !regular.empty() ? regular : any;
}

std::string FindAnySystemFont() {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file = match ? StringOf(match, FC_FILE) : "";
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}
#else
std::string FindSystemFont(const std::string&, const std::string&) { return {}; }
std::string FindAnySystemFont() { return {}; }
#endif

}  // namespace engine::backends
