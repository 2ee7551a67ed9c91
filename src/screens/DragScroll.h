#pragma once
#include "engine/Components.h"

// Drags its content node up and down within the area of its own node (the level list on a
// small screen). A press that became a drag does not also choose the entry under it.
class DragScroll : public engine::ComponentT<DragScroll>, public engine::IBeginDragHandler, public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::WeakRef<engine::Node> content;
    bool dragging() const { return m_dragging; }
    void OnBeginDrag(const engine::PointerEvent& e) override { m_dragging = true; }
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override { m_dragging = false; }
    // The content height beyond the visible area (0 when it fits).
    float Overflow() const;
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(content); }

private:
    bool m_dragging = false;
};
