#include "app/startup/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Json.h"

namespace app {

namespace {
constexpr float kDesignShape = 450.0f / 800.0f;  // width over height of the portrait window
constexpr int kFrameRoom = 48;                     // title bar and frame outside the client area
constexpr int kMinW = 150, kMinH = 200;            // the window's own minimum
}  // namespace

WindowRect FirstWindow(const WindowRect& usable, float scale) {
    const float s = std::isfinite(scale) && scale > 0.25f ? std::min(scale, 8.0f) : 1.0f;
    float h = 800.0f * s;
    const float roomH = static_cast<float>(std::max(kMinH, usable.h - kFrameRoom));
    const float roomW = static_cast<float>(std::max(kMinW, usable.w - 16));
    h = std::min(h, roomH);
    float w = h * kDesignShape;
    if (w > roomW) {
        w = roomW;
        h = w / kDesignShape;
    }
    WindowRect r;
    r.w = std::max(kMinW, static_cast<int>(std::lround(w)));
    r.h = std::max(kMinH, static_cast<int>(std::lround(h)));
    // Centred in the work area, the title bar's room above the client area.
    r.x = usable.x + (usable.w - r.w) / 2;
    r.y = usable.y + std::max(kFrameRoom - 16, (usable.h - r.h + kFrameRoom - 16) / 2);
    return r;
}

std::optional<WindowRect> ReadPlacement(const std::string& json, const std::vector<WindowRect>& usable) {
    auto doc = platform::json::Parse(json);
    if (!doc || !doc->is_object()) return std::nullopt;
    WindowRect r;
    for (auto [key, field] : {std::pair{"x", &r.x}, {"y", &r.y}, {"w", &r.w}, {"h", &r.h}}) {
        auto it = doc->find(key);
        if (it == doc->end() || !it->is_number_integer()) return std::nullopt;
        const long long v = it->get<long long>();
        if (v < -100000 || v > 100000) return std::nullopt;
        *field = static_cast<int>(v);
    }
    if (r.w < kMinW || r.h < kMinH) return std::nullopt;
    // Some of the top edge must be on a screen, or the player could not grab the window.
    for (const WindowRect& u : usable) {
        const int left = std::max(r.x, u.x), right = std::min(r.x + r.w, u.x + u.w);
        if (right - left >= 64 && r.y >= u.y - kFrameRoom && r.y < u.y + u.h - 32) return r;
    }
    return std::nullopt;
}

std::string WritePlacement(const WindowRect& r) {
    platform::Json j = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    return platform::json::Dump(j);
}

std::string PlacementFile() { return platform::Files::PersistentDataPath() + "/window.json"; }

}  // namespace app
