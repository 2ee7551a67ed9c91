/*
 * Holds static helpers without state of their own. The waiting ones are coroutines that run once a
 * component starts them; the others convert positions between nodes, map the device language to a
 * two-letter code, and pass events to analytics.
 */
#include "framework/GameTool.h"

#include "engine/Engine.h"
#include "platform/analytics/Analytics.h"

namespace Tovrel {

engine::Task GameTool::Delay(float second, std::function<void()> cb) {
    co_await engine::WaitForSeconds(second);
    if (cb) cb();
}

void GameTool::Delay(engine::Component* context, float second, std::function<void()> cb) {
    if (context) context->StartCoroutine(Delay(second, std::move(cb)));
}

// Waits a frame, checks layer 0 once, and if the state has not ended starts a fresh copy of itself
// on context. Without a context there is a single check. While another state plays, the checks go
// on.
engine::Task GameTool::AnimFinish(engine::Component* context, engine::Animator* ani, std::string aniName,
                                  std::function<void()> action) {
    co_await engine::NextFrame{};
    engine::WeakRef<engine::Animator> a(ani);
    if (!a) co_return;
    auto info = a->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 is one full pass: 0.98 leads to another check, 1.02 runs the action.
    if (info.IsName(aniName) && info.normalizedTime > 1) {
        if (action) action();
        co_return;
    }
    if (context) context->StartCoroutine(AnimFinish(context, ani, std::move(aniName), std::move(action)));
}

// Gives the pivot's place in the node's own rectangle coordinates: width 100, pivot 0.5 and x -50
// give 0.
engine::Vec2 GameTool::PivotOffset(const engine::Node* r) {
    engine::Rect lr = r->rect();
    return {lr.width * r->pivot().x + lr.x, lr.height * r->pivot().y + lr.y};
}

// Goes by way of the screen: the offset of `from` is added before the conversion, and that of `to`
// is taken off the result.
engine::Vec2 GameTool::SwitchToRect(const engine::Node* from, const engine::Node* to) {
    // Screen-space interface: the world position is the screen point.
    engine::Vec3 w = from->position();
    engine::Vec2 s = engine::Vec2{w.x, w.y} + PivotOffset(from);
    engine::Vec2 p;
    to->ScreenPointToLocalPoint(s, p);
    return p - PivotOffset(to);
}

std::string GameTool::LanguageCode(platform::SystemLanguage lang) {
    using L = platform::SystemLanguage;
    switch (lang) {
        case L::Arabic: return "AR";
        // Chinese without a stated script counts as simplified.
        case L::Chinese:
        case L::ChineseSimplified: return "CN";
        case L::ChineseTraditional: return "TW";
        case L::French: return "FR";
        case L::German: return "DE";
        case L::Indonesian: return "ID";
        case L::Italian: return "IT";
        case L::Japanese: return "JA";
        case L::Korean: return "KO";
        case L::Polish: return "PL";
        case L::Portuguese: return "PT";
        case L::Russian: return "RU";
        case L::Spanish: return "ES";
        case L::Thai: return "TH";
        case L::Turkish: return "TR";
        case L::Ukrainian: return "UK";
        case L::Vietnamese: return "VI";
        // Languages not listed fall back to English, so the result is not empty.
        default: return "EN";
    }
}

std::string GameTool::GetSystemLan() { return LanguageCode(platform::SystemInfo::Language()); }

void GameTool::LogEvent(const std::string& key, const std::string& plat, const std::string& desc) {
    platform::analytics::Analytics::LogAppEvent(key, std::nullopt, {{"Plat", plat}, {"Desc", desc}});
}

void GameTool::FinishLevel(const std::string& level) {
    platform::analytics::Analytics::LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}});
}

}  // namespace Tovrel
