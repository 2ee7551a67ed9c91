/*
 * Turns text requests into pixels and answers how wide a text is and how many lines it takes.
 * Markup is parsed into styled lines, optionally wrapped, and each line is split into runs that
 * are shaped one by one; drawing lays the runs into one white texture per line and tints it piece
 * by piece. Measuring uses the same split and shaping as drawing, so wrapping decisions match what
 * appears. Both work at the pixel size given by the letterbox, which should therefore be set
 * first. The cached textures belong to the SDL renderer, so this object must be destroyed before
 * it.
 */
#include "engine/backends/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/IcuText.h"
#include "platform/Language.h"

namespace engine::backends {

namespace {

// Counts whole texts, not lines. Layout evicts before it inserts, so the cache never exceeds this.
constexpr size_t kMaxCachedTexts = 384;
// There is no eviction order here: once the map has grown past this, the next new width empties it
// first.
constexpr size_t kMaxCachedWidths = 4096;
// Marks text outside colour tags, which takes the label's own colour at draw time, so a
// label whose colour animates keeps its cached lines.
constexpr Color kUntagged{-1, -1, -1, -1};

// Rounded to the nearest byte, halves up.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Direction and script are settings of the shared font handle, so this must run before each sizing
// or rendering of a run; otherwise the previous run's settings apply. Odd bidi levels run right to
// left. Text of no particular script is shaped as Latin.
void ConfigureRun(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(run.script == Script::Common ? Script::Latin : run.script));
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    fonts_.Load(FontSet::LocateDir());
    analysis_ = std::make_unique<IcuTextAnalysis>();
}

SdlText::~SdlText() {
    for (auto& [k, e] : cache_)
        for (auto& l : e.lines)
            if (l.tex) SDL_DestroyTexture(l.tex);
}

// Sums the advances of the runs. A run whose font is missing or whose sizing fails adds nothing,
// just as RenderLine leaves it out.
float SdlText::MeasureLinePx(const StyledLine& line, int px, bool bold) {
    LineRuns lr = SplitRuns(line, fonts_.Coverage(), *analysis_, platform::CurrentLanguageTag());
    int total = 0;
    for (auto& run : lr.runs) {
        TTF_Font* f = fonts_.Get(run.font, px, bold);
        if (!f) continue;
        ConfigureRun(f, run);
        std::string s = EncodeUtf8(std::u32string_view(line.text).substr(run.start, run.length));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) total += w;
    }
    return static_cast<float>(total);
}

float SdlText::MeasureWidth(std::string_view plainText, float fontSize, bool bold) {
    if (fonts_.count() == 0) return ApproxFontMetrics().MeasureWidth(plainText, fontSize, bold);
    float scale = lb_.scale > 0 ? lb_.scale : 1;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    std::string key(plainText);
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    key += platform::CurrentLanguageTag();
    if (auto it = widthCache_.find(key); it != widthCache_.end()) return it->second;
    float best = 0;
    for (auto& l : ParseStyled(plainText, false, kUntagged)) best = std::max(best, MeasureLinePx(l, px, bold));
    float w = best / scale;
    if (widthCache_.size() > kMaxCachedWidths) widthCache_.clear();
    widthCache_[key] = w;
    return w;
}

int SdlText::WrappedLineCount(std::string_view plainText, float fontSize, bool bold, float wrapWidth) {
    if (fonts_.count() == 0) return IFontMetrics::WrappedLineCount(plainText, fontSize, bold, wrapWidth);
    const float scale = lb_.scale > 0 ? lb_.scale : 1;
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // The same steps as Layout, so the count is the drawn one.
    auto lines = ParseStyled(plainText, false, kUntagged);
    CutLongLines(lines);
    return static_cast<int>(Wrap(lines, px, bold, wrapWidth * scale).size());
}

// Each line is wrapped on its own, so breaks already in the text stay. Widths asked for while
// wrapping are shaped afresh, not cached.
std::vector<StyledLine> SdlText::Wrap(const std::vector<StyledLine>& lines, int px, bool bold, float widthPx) {
    std::vector<StyledLine> out;
    auto measure = [&](const StyledLine& l) { return MeasureLinePx(l, px, bold); };
    for (auto& line : lines)
        for (auto& piece : WrapLine(line, widthPx, measure, *analysis_, platform::CurrentLanguageTag()))
            out.push_back(std::move(piece));
    return out;
}

// Works in two passes, because the common baseline is known only once every run has been rendered.
// The caller takes over the texture. A line with nothing to render comes back without one but with
// a height, and still holds its place in the block.
SdlText::Line SdlText::RenderLine(const StyledLine& line, int px, bool bold) {
    Line out;
    LineRuns lr = SplitRuns(line, fonts_.Coverage(), *analysis_, platform::CurrentLanguageTag());
    out.rtl = lr.rtl;
    struct Part {
        SDL_Surface* surf;
        int x, adv, asc;
        const TextRun* run;
    };
    std::vector<Part> parts;
    int x = 0, asc = 0, desc = 0, width = 0;
    // The first font sets the minimum height, so empty lines get one and a fallback font can only
    // enlarge it.
    if (TTF_Font* f0 = fonts_.Get(0, px, bold)) {
        asc = TTF_FontAscent(f0);
        desc = -TTF_FontDescent(f0);
    }
    for (auto& run : lr.runs) {
        TTF_Font* f = fonts_.Get(run.font, px, bold);
        if (!f) continue;
        ConfigureRun(f, run);
        std::string s = EncodeUtf8(std::u32string_view(line.text).substr(run.start, run.length));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 || w <= 0) continue;
        // White glyphs take on any colour by modulation at draw time, so one texture serves every
        // label colour.
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surf) continue;
        int a = TTF_FontAscent(f);
        asc = std::max(asc, a);
        desc = std::max(desc, -TTF_FontDescent(f));
        parts.push_back({surf, x, w, a, &run});
        width = std::max(width, x + std::max(w, surf->w));
        x += w;
    }
    out.h = std::max(1, asc + desc);
    out.w = width;
    if (parts.empty()) return out;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) {
        // White with zero alpha underneath: blending white glyphs onto it keeps their
        // coverage as alpha, and neighbouring runs that overhang merge instead of erasing.
        SDL_FillRect(dst, nullptr, SDL_MapRGBA(dst->format, 255, 255, 255, 0));
        for (auto& p : parts) {
            SDL_SetSurfaceBlendMode(p.surf, SDL_BLENDMODE_BLEND);
            // Lines up the baselines: with a line ascent of 20, a run of ascent 16 starts 4 rows
            // down.
            SDL_Rect r{p.x, asc - p.asc, p.surf->w, p.surf->h};
            SDL_BlitSurface(p.surf, nullptr, dst, &r);
        }
        out.tex = SDL_CreateTextureFromSurface(renderer_, dst);
        if (out.tex) {
            SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(out.tex, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(dst);
    }
    // Runs even when no texture was made, since it also frees the run surfaces. The last piece
    // extends to the full width to include its overhang.
    for (size_t k = 0; k < parts.size(); ++k) {
        Piece pc;
        pc.x0 = static_cast<float>(parts[k].x);
        pc.x1 = k + 1 == parts.size() ? static_cast<float>(out.w) : static_cast<float>(parts[k].x + parts[k].adv);
        pc.tagged = parts[k].run->color.r >= 0;
        pc.color = parts[k].run->color;
        out.pieces.push_back(pc);
        SDL_FreeSurface(parts[k].surf);
    }
    return out;
}

// The returned reference holds only until a later call evicts the entry. On a miss the least
// recently drawn texts go first, then the new one is built.
const SdlText::CacheEntry& SdlText::Layout(const TextRequest& req, int px, float wrapWidthPx) {
    // Where a wrapped text breaks, and which forms Han characters take, depend on the language.
    std::string key = TextCacheKey(req.text, px, req.bold, req.richText, req.wrap, wrapWidthPx) +
                      platform::CurrentLanguageTag();
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Splicing moves the node without invalidating the iterator kept in the entry.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second;
    }
    while (cache_.size() >= kMaxCachedTexts && !lru_.empty()) {
        auto old = cache_.find(lru_.back());
        if (old != cache_.end()) {
            // Lines hold bare texture pointers, so erasing the entry alone would leak them.
            for (auto& l : old->second.lines)
                if (l.tex) SDL_DestroyTexture(l.tex);
            cache_.erase(old);
        }
        lru_.pop_back();
    }
    auto lines = ParseStyled(req.text, req.richText, kUntagged);
    CutLongLines(lines);
    if (req.wrap) lines = Wrap(lines, px, req.bold, wrapWidthPx);
    CacheEntry e;
    for (auto& l : lines) e.lines.push_back(RenderLine(l, px, req.bold));
    lru_.push_front(key);
    e.lru = lru_.begin();
    return cache_.emplace(key, std::move(e)).first->second;
}

void SdlText::Draw(const TextRequest& req, const Affine& world, const Rect& localRect, float alpha, bool blit) {
    if (fonts_.count() == 0 || req.text.empty() || req.fontSize <= 0) return;
    const TextPixelSize size = ShapedTextSize(world, req.fontSize, lb_.scale);
    if (size.px == 0) return;
    const int px = size.px;
    const float unit = 1.0f / size.pxScale;  // local units per texture pixel
    // Unwrapped text passes 0, so a change of the label's width does not lay it out again.
    const CacheEntry& e = Layout(req, px, req.wrap ? localRect.width * size.pxScale : 0);
    if (e.lines.empty()) return;
    const TextBlock block(req.fontSize, req.lineSpacing, static_cast<int>(req.alignment), localRect, e.lines.size());
    bool axisAligned = std::fabs(world.b) < 1e-5f && std::fabs(world.c) < 1e-5f;

    for (size_t li = 0; li < e.lines.size(); ++li) {
        const Line& line = e.lines[li];
        if (!line.tex || line.w <= 0) continue;
        const TextBlock::LineBox box = block.Line(li, static_cast<float>(line.w) * unit, static_cast<float>(line.h) * unit, line.rtl);
        const float x0 = box.x0, y0 = box.y0, y1 = box.y1;
        Vec2 shift{0, 0};
        if (axisAligned) {
            // Land texels on pixels: a half-pixel offset blurs small text.
            Vec2 p = lb_.ToPixels(world.Apply({x0, y1}));
            // One shift for the whole line keeps its pieces together: a corner at 10.3 moves by
            // -0.3.
            shift = {std::round(p.x) - p.x, std::round(p.y) - p.y};
        }
        if (blit && axisAligned && world.a > 0 && world.d > 0) {
            // Upright text in software: each piece is a blit with the colour as a modulation,
            // instead of SDL's textured triangles, which sample and blend pixel by pixel.
            for (auto& pc : line.pieces) {
                // Markup replaces the label's colour but still fades with it: tag alpha 1, label
                // 0.5 and `alpha` 0.5 give 0.25.
                Color col8 = pc.tagged ? Color{pc.color.r, pc.color.g, pc.color.b, pc.color.a * req.color.a} : req.color;
                col8.a *= alpha;
                Vec2 p0 = lb_.ToPixels(world.Apply({x0 + pc.x0 * unit, y1})) + shift;
                Vec2 p1 = lb_.ToPixels(world.Apply({x0 + pc.x1 * unit, y0})) + shift;
                SDL_Rect src{static_cast<int>(pc.x0), 0, static_cast<int>(pc.x1 - pc.x0), line.h};
                // Whole pixels (SDL's software copy would truncate a hair below one).
                const float dx0 = std::round(p0.x), dy0 = std::round(p0.y);
                // The size is the difference of rounded edges, so neighbours meet without a gap:
                // edges 10, 40.4 and 70.8 become widths 30 and 31.
                SDL_FRect dst{dx0, dy0, std::round(p1.x) - dx0, std::round(p1.y) - dy0};
                if (src.w <= 0 || !(dst.w > 0) || !(dst.h > 0)) continue;
                SDL_SetTextureColorMod(line.tex, ToByte(col8.r), ToByte(col8.g), ToByte(col8.b));
                SDL_SetTextureAlphaMod(line.tex, ToByte(col8.a));
                SDL_RenderCopyF(renderer_, line.tex, &src, &dst);
            }
            // Modulation stays with the cached texture, so it is reset to neutral after use.
            SDL_SetTextureColorMod(line.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(line.tex, 255);
            continue;
        }
        static std::vector<SDL_Vertex> sv;
        sv.clear();
        idx_.clear();
        for (auto& pc : line.pieces) {
            Color col8 = pc.tagged ? Color{pc.color.r, pc.color.g, pc.color.b, pc.color.a * req.color.a} : req.color;
            col8.a *= alpha;
            SDL_Color sc{ToByte(col8.r), ToByte(col8.g), ToByte(col8.b), ToByte(col8.a)};
            float u0 = pc.x0 / static_cast<float>(line.w), u1 = pc.x1 / static_cast<float>(line.w);
            float lx0 = x0 + pc.x0 * unit, lx1 = x0 + pc.x1 * unit;
            Vec2 corners[4] = {{lx0, y0}, {lx1, y0}, {lx1, y1}, {lx0, y1}};
            // Texture rows start at the top while local y grows upward, hence v is 1 at y0.
            Vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
            int base = static_cast<int>(sv.size());
            for (int k = 0; k < 4; ++k) {
                Vec2 p = lb_.ToPixels(world.Apply(corners[k])) + shift;
                sv.push_back({{p.x, p.y}, sc, {uvs[k].x, uvs[k].y}});
            }
            // Two triangles per piece; the second piece, with base 4, uses 4, 5, 6 and 4, 6, 7.
            idx_.insert(idx_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        SDL_RenderGeometry(renderer_, line.tex, sv.data(), static_cast<int>(sv.size()), idx_.data(),
                           static_cast<int>(idx_.size()));
    }
}

}  // namespace engine::backends
