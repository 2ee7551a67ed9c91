// The fallback list of fonts: one sans family per script, each opened once on demand and set
// to the pixel size asked for.
// The font files come from the system's font packages: a build copies them next to the
// executables ("fonts/"), an installed game finds them through fontconfig; the order decides
// which font draws a shared character.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::backends {

class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The file names we look for, in fallback order.
    static const std::vector<std::string>& FileNames();
    // The family a file of the list belongs to, as fontconfig names it.
    static const std::string& FamilyOf(const std::string& fileName);
    // The build's folder of copies: beside the assets folder, else beside the executable;
    // empty when there is none (an installed game).
    static std::string LocateDir();

    // Finds the fonts of the list in dir, or on the system for those dir lacks (each opened
    // when first needed); false (and a log line) when none is found. When not one of them
    // opens, the build's own copies stand in (the folders beside the assets and the
    // executable), else any sans font of the system; the log says which.
    bool Load(const std::string& dir);
    // Where the build's own copies may be, in the order they are tried.
    static std::vector<std::string> CopyDirs();
    int count() const { return static_cast<int>(files_.size()); }
    const std::string& file(int i) const { return files_[static_cast<size_t>(i)]; }
    bool Has(int font, char32_t cp) const;
    const FontCoverage& Coverage() const { return coverage_; }
    // The font set to a pixel size and style; null when it cannot be opened. The pointer
    // stays the font's, so it holds that size only until the next Get of the same font.
    TTF_Font* Get(int font, int px, bool bold);

private:
    TTF_Font* Open(int font) const;
    void SetFiles(std::vector<std::string> files);
    // A font file that opens, from the build's copies or the system; empty when none does.
    static std::string FallbackFile(const std::string& notFrom);
    std::vector<std::string> files_;
    // One instance per font, opened on the first question about it.
    mutable std::vector<TTF_Font*> fonts_;
    mutable std::vector<bool> tried_;
    mutable std::vector<int> sizes_;
    mutable std::vector<bool> bold_;
    FontCoverage coverage_;
};

}  // namespace engine::backends
