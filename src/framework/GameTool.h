// Helpers many screens share: delayed calls, waiting for an animation's end, converting
// a position between two rects, and the game's language code for the device language.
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
};

}  // namespace Tovrel
