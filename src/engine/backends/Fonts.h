// The fallback list of fonts: one sans family per script, opened per pixel size on demand.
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
    // when first needed); false (and a log line) when none is found.
    bool Load(const std::string& dir);
    int count() const { return static_cast<int>(files_.size()); }
    const std::string& file(int i) const { return files_[static_cast<size_t>(i)]; }
    bool Has(int font, char32_t cp) const;
    const FontCoverage& Coverage() const { return coverage_; }
    // The font at a pixel size (cached); null when it cannot be opened.
    TTF_Font* Get(int font, int px, bool bold);

private:
    std::vector<std::string> files_;
    // One small instance per font for coverage questions, opened on the first question.
    mutable std::vector<TTF_Font*> probes_;
    mutable std::vector<bool> probeTried_;
    FontCoverage coverage_;  // one small instance per font for coverage questions
    std::map<std::tuple<int, int, bool>, TTF_Font*> sized_;
};

}  // namespace engine::backends
