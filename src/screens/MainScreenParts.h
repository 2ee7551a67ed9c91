// What the main screen's parts share: the entries' slide and pop animations, catalogue
// lookups that log a failure instead of throwing, and the way from an entry to its screen.
#pragma once
#include <string>

#include "console/VConsole.h"
#include "content/LevelDataManager.h"
#include "engine/Components.h"
#include "engine/Tween.h"
#include "framework/GameTool.h"
#include "platform/Numbers.h"
#include "screens/DragScroll.h"
#include "screens/MainScreen.h"

namespace screens::main_parts {

inline constexpr float kSlideX = 1000;
inline constexpr float kEntrySeconds = 0.5f;
inline constexpr float kBigStep = 0.1f, kLevelStep = 0.02f;

inline LevelDataManager* Catalogue() { return LevelDataManager::Instance(); }

// "3/21" in the player's digits.
inline std::string Fraction(int64_t done, int64_t all) {
    return platform::FormatInteger(done) + "/" + platform::FormatInteger(all);
}

inline Main* MainOf(engine::Component* c) { return c && c->node() ? c->node()->GetComponentInParent<Main>() : nullptr; }

// True while a drag of the list under c is on: the release that ends it chooses nothing.
inline bool ScrollDragging(engine::Component* c) {
    auto* s = c && c->node() ? c->node()->GetComponentInParent<DragScroll>() : nullptr;
    return s && s->dragging();
}

inline void Slide(engine::Component* owner, engine::Node* n, float fromX, float toX, float delay) {
    if (!n) return;
    engine::tween::Kill(n);
    n->SetLocalPosition({fromX, 0, 0});
    engine::WeakRef<engine::Node> ref(n);
    Tovrel::GameTool::Delay(owner, delay, [ref, toX] {
        if (engine::Node* m = ref.get()) engine::tween::LocalMoveX(m, toX, kEntrySeconds)->SetEase(engine::Ease::InBack);
    });
}

inline void Pop(engine::Component* owner, engine::Node* n, float from, float to, float delay) {
    if (!n) return;
    engine::tween::Kill(n);
    n->SetLocalScale({from, from, from});
    engine::WeakRef<engine::Node> ref(n);
    Tovrel::GameTool::Delay(owner, delay, [ref, to] {
        if (engine::Node* m = ref.get()) engine::tween::Scale(m, engine::Vec3{to, to, to}, kEntrySeconds);
    });
}

}  // namespace screens::main_parts
