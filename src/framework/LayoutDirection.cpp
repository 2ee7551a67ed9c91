/*
 * Turns marked trees over when the direction flag changes: SetRightToLeft raises OnChanged, each
 * listening LayoutMirror answers with Apply, and MirrorSubtree flips what lies inside its node.
 * Flipping is a toggle, so m_mirrored records which way round each tree is.
 */
#include "framework/LayoutDirection.h"

namespace Tovrel {

using engine::Node;
using engine::Vec2;

namespace {
bool& Flag() {
    static bool rtl = false;
    return rtl;
}

// Min and max swap as they flip, to keep min at or below max: anchors 0 to 0.25 become 0.75 to 1,
// and a pivot of 0 becomes 1.
void MirrorNode(Node& n) {
    const Vec2 mn = n.anchorMin(), mx = n.anchorMax(), pv = n.pivot(), pos = n.anchoredPosition();
    n.SetAnchors({1 - mx.x, mn.y}, {1 - mn.x, mx.y});
    n.SetPivot({1 - pv.x, pv.y});
    n.SetAnchoredPosition({-pos.x, pos.y});
    const auto e = n.localEulerAngles();
    if (e.z != 0) n.SetLocalEulerAngles({e.x, e.y, -e.z});
}

void Walk(Node& n) {
    // A nested LayoutMirror has its own listener; flipping it here as well would turn it back.
    if (n.GetComponent<KeepLeftToRight>() || n.GetComponent<LayoutMirror>()) return;
    for (auto& c : n.children()) Walk(*c);
    MirrorNode(n);
    for (auto& c : n.components())
        if (!Node::IsComponentDestroyed(c.get())) c->MirrorX();
    n.MarkDrawDirty(Node::kDrawSubtree);
}
}  // namespace

bool LayoutDirection::RightToLeft() { return Flag(); }

void LayoutDirection::SetRightToLeft(bool rtl) {
    if (Flag() == rtl) return;
    // Set before the event, since Apply reads the flag and ignores the event's argument.
    Flag() = rtl;
    OnChanged().Invoke(rtl);
}

engine::Event<bool>& LayoutDirection::OnChanged() {
    static engine::Event<bool> e;
    return e;
}

void MirrorSubtree(Node& root) {
    // The root's own rect sits in a parent that does not flip (the screen, the panel layer):
    // only what lies inside it turns round, so it keeps its place.
    for (auto& c : root.children()) Walk(*c);
    for (auto& c : root.components())
        if (!Node::IsComponentDestroyed(c.get())) c->MirrorX();
    root.MarkDrawDirty(Node::kDrawSubtree);
}

bool LaidOutRightToLeft(const Node* n) {
    for (; n; n = n->parent()) {
        if (n->GetComponent<KeepLeftToRight>()) return false;
        if (auto* m = n->GetComponent<LayoutMirror>()) return m->mirrored();
    }
    return false;
}

void LayoutMirror::Apply() {
    if (!node() || m_mirrored == LayoutDirection::RightToLeft()) return;
    MirrorSubtree(*node());
    m_mirrored = !m_mirrored;
}

void LayoutMirror::Awake() {
    if (!m_listener) m_listener = LayoutDirection::OnChanged().AddListener([this](bool) { Apply(); });
    // Catches a direction set before this tree woke.
    Apply();
}

void LayoutMirror::OnDestroy() {
    if (m_listener) LayoutDirection::OnChanged().RemoveListener(m_listener);
    m_listener = 0;
}

}  // namespace Tovrel
