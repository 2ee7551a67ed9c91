// The direction the screens are laid out in. In a right-to-left language every row reads
// from the right: a tree marked with LayoutMirror is shown as in a mirror (anchors, pivots and
// positions flip across the vertical axis, texts align to the other side, grids and bars fill
// from the right, pictures that point somewhere point the other way), while texts themselves
// and pictures without a direction stay as drawn. The flag is the framework's; whoever sets
// the language sets it, and every live marked tree follows at once.
#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Node.h"

namespace Tovrel {

class LayoutDirection {
public:
    static bool RightToLeft();
    // Changing it re-lays every live LayoutMirror tree.
    static void SetRightToLeft(bool rtl);
    static engine::Event<bool>& OnChanged();
};

// Flips one subtree across the vertical axis of each node's parent: the node's horizontal
// anchors, pivot, position and rotation, then what its components keep by side. Children go
// first, so a component that lays out its children (a slider's fill) sees them flipped.
// Stops at nodes carrying KeepLeftToRight or a LayoutMirror of their own (the root excepted).
// Flipping twice gives the tree back as it was.
void MirrorSubtree(engine::Node& root);

// Whether n is shown mirrored now: its nearest LayoutMirror is (and no KeepLeftToRight lies
// between). Code that places a node at run time in left-to-right units flips x when it is.
bool LaidOutRightToLeft(const engine::Node* n);

// Put on the root of a screen or panel: the tree follows the layout direction from the moment
// it wakes (a panel made in Arabic opens mirrored) and whenever the direction changes.
class LayoutMirror : public engine::ComponentT<LayoutMirror> {
public:
    LayoutMirror() = default;
    // A copy of a template starts as the template was built: left to right.
    LayoutMirror(const LayoutMirror& o) : ComponentT(o) {}
    bool mirrored() const { return m_mirrored; }
    // Brings the tree to the current direction (nothing to do when it is there).
    void Apply();
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_mirrored = false;
    int m_listener = 0;
};

// A subtree that keeps its left-to-right layout in every language: the board, a level picture.
class KeepLeftToRight : public engine::ComponentT<KeepLeftToRight> {};

}  // namespace Tovrel
