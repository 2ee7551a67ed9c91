// The first level's lesson: on the first level of the first bundle, until the player first
// presses a piece, a hand drags the first piece still in the tray to its place on the board,
// over and over. Once the player has passed a level ("tutorialDone" in the save) it never
// shows again. The hand is drawn in code like the rest of the art.
#pragma once
#include "board/Arena.h"
#include "engine/Components.h"
#include "engine/Task.h"

namespace app {

class TutorialHand : public engine::ComponentT<TutorialHand> {
public:
    static constexpr const char* kNodeName = "TutorialHand";

    // Editor values: the board it teaches, and the timing of one loop (seconds).
    engine::WeakRef<Arena> arena;
    float fadeSeconds = 0.25f, pressSeconds = 0.2f, moveSeconds = 1.1f, restSeconds = 0.6f;

    TutorialHand() = default;
    TutorialHand(const TutorialHand& o)
        : ComponentT(o), arena(o.arena), fadeSeconds(o.fadeSeconds), pressSeconds(o.pressSeconds),
          moveSeconds(o.moveSeconds), restSeconds(o.restSeconds) {}
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(arena); }

    // Whether the lesson is due on this board now: the first level of the first bundle's first
    // pack from the catalogue, no level passed yet, and a piece still in the tray.
    static bool IsDue(const Arena& arena);
    // The hand, drawn pointing up with its fingertip at the node's pivot; its node is hidden.
    static engine::Node* BuildHand(engine::Node* parent);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Task Lesson();
    void End();
    int m_pressListener = 0;
    bool m_over = false;
};

}  // namespace app
