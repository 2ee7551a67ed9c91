// Drawing only what changed: each node keeps what it drew last (its meshes and texts in
// screen space, their bounds, its subtree's bounds); a frame rebuilds the nodes marked
// changed, collects the rectangles where the picture differs, and repaints just those.
// What does not move is kept in the renderer's cached layer and copied back under what does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class Engine;
class Node;

namespace detail {

// One draw call as recorded: a mesh with its vertices already in screen space, or a text.
// Positions are kept split into the transform's linear part and its translation (a vertex is
// lin + (tx, ty), the same sum a fresh transform makes), so a node that only moves is placed
// again by adding the new translation: the same numbers as drawing it anew, for less.
struct DrawItem {
    bool text = false;
    bool placed = false;  // drawn through a transform (a mesh given in local coordinates, a text)
    TextureId tex = 0;
    // The vertices in screen space, worked out only when drawn: a node that moves every frame
    // and is laid down from a kept picture never needs them.
    mutable std::vector<Vertex> v;
    mutable bool stale = false;  // v's positions are not yet lin + (tx, ty)
    float tx = 0, ty = 0;
    std::vector<Vec2> lin;  // per vertex: the linear part of its screen position
    std::vector<uint32_t> i;
    std::string str;
    TextRequest req;
    Affine world;
    Rect rect;
    float alpha = 1;
    Vec2 linMin, linMax;  // what the bounds cover, before the translation
    Rect bounds;
    uint64_t localHash = 0;  // everything drawn but the translation
    uint64_t hash = 0;       // localHash with the translation
};

struct DrawCache {
    std::vector<DrawItem> items;
    Rect own;      // the items' bounds together
    Rect subtree;  // own and every drawn descendant's, as last drawn
    Affine world;  // local -> screen, press scale included
    Rect rect;     // the node's rect when its components last drew
    float alpha = 1;
    bool drawn = false;  // false: never drawn, or taken off the screen since
    uint64_t moved = 0;  // the last frame its place on the screen was worked out again
};

}  // namespace detail

class Redraw {
public:
    explicit Redraw(Engine& e) : eng_(e) {}
    // Draws what changed since the last frame (everything with force). True when it drew.
    bool Render(bool force);
    bool HasWork() const;
    // The next frame looks at every node, not only the marked ones (a change made without
    // saying where), or repaints the whole screen too (exposed, resized, a new renderer).
    void RevalidateAll() { all_ = true; }
    void RepaintAll() { all_ = whole_ = true; }

    // Called by nodes: something was marked; a drawn subtree leaves the screen (hidden,
    // taken out, moved in the order), so its last bounds need repainting.
    static void NoteChange();
    static void Removed(Node* n);

    // What the last frame repainted: its rectangles, their bounding box, and whether the
    // cached layer was repainted whole.
    const std::vector<Rect>& lastRects() const { return lastRects_; }
    Rect lastRegion() const { return lastRegion_; }
    bool lastRebuiltLayer() const { return lastRebuilt_; }

    // What every frame leaves true, on which drawing only the changes relies: a node's bounds
    // hold everything it drew, and its subtree's bounds hold its own and every shown drawn
    // child's (a repaint skips a subtree outside them; a hidden one repaints them). Nodes
    // marked since are left out. Empty when it holds, else the first fault. Debug builds
    // check it after every frame; the tests call it.
    std::string CheckInvariants() const;

private:
    bool Frame(bool force);
    static std::string CheckSubtree(const Node* n);
    enum class Range { All, Below, Above };
    // What an ancestor's change asks of a subtree: nothing, a new place, or drawing anew.
    enum class Force { None, Moved, All };
    void Walk(Node* n, const Affine& parentWorld, float parentAlpha, Force forced);
    void Record(Node* n, detail::DrawCache& c);
    void Move(Node* n, detail::DrawCache& c, const Affine& world);
    void Redrawn(Node* n, detail::DrawCache& c, const Rect& now);
    void AddDamage(const Rect& r, bool above);
    void Replay(Node* n, Range range, const Rect* clip, bool& passed);
    void ReplayRoots(Range range, const Rect* clip);
    template <class F>
    static bool VisitDrawn(const Node* n, F&& f);
    void ReplayGroup(Node* n);
    static uint64_t SignGroup(const Node* n, Vec2& at);
    static bool OnlyMeshes(const Node* n);
    Node* ChooseGroup(Node* split) const;
    void ResetSubtree(Node* n);
    bool OnSplitPath(const Node* n) const;
    Node* ChooseSplit();
    void PlainFrame();
    void RepaintLayer();

    Engine& eng_;
    bool all_ = true, whole_ = true;
    bool marked_ = true;  // some node was marked since the last frame
    bool passed_ = false;
    std::vector<Rect> below_, above_;  // damage under the split (in the layer) and above it
    WeakRef<Node> split_;              // the first node drawn over the layer, not into it
    std::vector<const Node*> splitPath_;
    bool splitHidden_ = false;  // the split or an ancestor is hidden: its path marks where it lies
    WeakRef<Node> group_;  // drawn as one group over the layer: the split or an ancestor moving with it
    struct Recent {
        WeakRef<Node> node;
        uint64_t lastFrame = 0;
        int frames = 0;
    };
    std::vector<Recent> recent_;  // nodes that drew something new lately
    std::vector<Node*> roots_, rootsScratch_;
    uint64_t layerSerial_ = 0;
    bool layerValid_ = false;
    std::vector<Rect> lastRects_;
    Rect lastRegion_;
    bool lastRebuilt_ = false;
    std::vector<detail::DrawItem> scratch_;
};

}  // namespace engine
