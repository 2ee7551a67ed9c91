// Helpers many screens share: delayed calls, waiting for an animation's end, converting
// a position between two rects, the game's language code for the device language, and the
// analytics reports.
#pragma once
#include <functional>
#include <string>

#include "engine/Components.h"
#include "engine/Task.h"
#include "platform/SystemInfo.h"

namespace Tovrel {

class GameTool {
public:
    // Starts on context a task that waits `second` seconds of game time, then calls cb once.
    static void Delay(engine::Component* context, float second, std::function<void()> cb);
    // The same task, not started.
    static engine::Task Delay(float second, std::function<void()> cb);
    // A task that checks once a frame whether ani's state aniName played past its end.
    static engine::Task AnimFinish(engine::Component* context, engine::Animator* ani, std::string aniName,
                                   std::function<void()> action);
    // The position of `from` in the local coordinates of `to`.
    static engine::Vec2 SwitchToRect(const engine::Node* from, const engine::Node* to);
    static engine::Vec2 PivotOffset(const engine::Node* r);
    static std::string GetSystemLan();
    static std::string LanguageCode(platform::SystemLanguage lang);
    static void AutoFixArea(engine::Node* tf) {}

    // Analytics: the app event `key` with "Plat" and "Desc", in that order.
    static void LogEvent(const std::string& key, const std::string& plat, const std::string& desc);
    // The app event "fb_mobile_level_achieved" with "fb_level" = level.
    static void FinishLevel(const std::string& level);
    // Opening a level reports nothing; the game screen calls it with the level identifier.
    static void StartLevel(const std::string& level) {}
};

}  // namespace Tovrel
