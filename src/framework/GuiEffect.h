// Show and hide effects of panels, by name. "def" is a scale pop (back-out in, back-in out,
// 0.5 s); any other name is instant.
#pragma once
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Tween.h"

namespace Tovrel {

class GuiEffect {
public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kSmallScale = 0.3f;

    // The running tween is returned so a caller can finish it early; null when instant.
    static engine::TweenPtr ShowEffect(const std::string& effect, engine::Node* node, std::function<void()> cb);
    static engine::TweenPtr HideEffect(const std::string& effect, engine::Node* node, std::function<void()> cb);

private:
    static engine::TweenPtr DefShow(engine::Node* node, std::function<void()> cb);
    static engine::TweenPtr DefHide(engine::Node* node, std::function<void()> cb);
};

}  // namespace Tovrel
