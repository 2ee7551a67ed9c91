/*
 * Each request ends either in a running scale tween or, for an unknown name or a null node, in cb
 * being called before the function returns and a null result. Follow-up work therefore belongs in
 * cb, which works the same way in both cases.
 */
#include "framework/GuiEffect.h"

namespace Tovrel {

engine::TweenPtr GuiEffect::ShowEffect(const std::string& effect, engine::Node* node, std::function<void()> cb) {
    if (effect == "def" && node) return DefShow(node, std::move(cb));
    if (cb) cb();
    return nullptr;
}

engine::TweenPtr GuiEffect::HideEffect(const std::string& effect, engine::Node* node, std::function<void()> cb) {
    if (effect == "def" && node) return DefHide(node, std::move(cb));
    if (cb) cb();
    return nullptr;
}

engine::TweenPtr GuiEffect::DefShow(engine::Node* node, std::function<void()> cb) {
    // The tween is given just its end value, so the start is set first.
    node->SetLocalScale({kSmallScale, kSmallScale, 0});
    auto t = engine::tween::Scale(node, engine::Vec3{1, 1, 1}, kDuration);
    t->SetEase(engine::Ease::OutBack, engine::kBackOvershoot);
    if (cb) t->OnComplete(std::move(cb));
    return t;
}

engine::TweenPtr GuiEffect::DefHide(engine::Node* node, std::function<void()> cb) {
    node->SetLocalScale({1, 1, 1});
    auto t = engine::tween::Scale(node, engine::Vec3{kSmallScale, kSmallScale, 0}, kDuration);
    t->SetEase(engine::Ease::InBack, engine::kBackOvershoot);
    if (cb) t->OnComplete(std::move(cb));
    return t;
}

}  // namespace Tovrel
