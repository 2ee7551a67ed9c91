// Text for the SDL renderer: shaped by SDL2_ttf (HarfBuzz) with our font fallback, bidi
// reordering and line breaks (ICU), each line kept as a texture of the renderer, the most
// recently drawn texts first. Where the lines go inside a label's rect is TextBlock's, which
// the web renderer shares.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/backends/Fonts.h"
#include "engine/backends/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::backends {

class SdlText : public IFontMetrics {
public:
    // Loads the fonts; without any, nothing is drawn and widths are estimated.
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool hasFonts() const { return fonts_.count() > 0; }
    // The output's letterbox: text is shaped at the size it appears there.
    void SetLetterbox(const Letterbox& lb) { lb_ = lb; }
    // `blit`: upright text may be copied as pictures (a software renderer), instead of
    // textured triangles.
    void Draw(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha, bool blit);
    float MeasureWidth(std::string_view plainText, float fontSize, bool bold = false) override;
    int WrappedLineCount(std::string_view plainText, float fontSize, bool bold, float wrapWidth) override;
    size_t cacheSize() const { return cache_.size(); }

private:
    struct Piece {
        float x0 = 0, x1 = 0;  // pixel columns of the line texture
        Color color;
        bool tagged = false;   // colour came from markup (otherwise the label's colour)
    };
    struct Line {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool rtl = false;
        std::vector<Piece> pieces;
    };
    struct CacheEntry {
        std::vector<Line> lines;
        std::list<std::string>::iterator lru;
    };
    const CacheEntry& Layout(const TextRequest& req, int px, float wrapWidthPx);
    Line RenderLine(const StyledLine& line, int px, bool bold);
    float MeasureLinePx(const StyledLine& line, int px, bool bold);
    std::vector<StyledLine> Wrap(const std::vector<StyledLine>& lines, int px, bool bold, float widthPx);

    SDL_Renderer* renderer_;
    Letterbox lb_;
    FontSet fonts_;
    // Where lines break and which way text runs (ICU).
    std::unique_ptr<TextAnalysis> analysis_;
    std::unordered_map<std::string, CacheEntry> cache_;
    std::list<std::string> lru_;  // most recent first
    std::unordered_map<std::string, float> widthCache_;
    std::vector<int> idx_;
};

}  // namespace engine::backends
