/*
 * Scrolls by adding the vertical drag to the content's position, held between 0 and the height
 * that does not fit.
 */
#include "screens/DragScroll.h"

#include <algorithm>

float DragScroll::Overflow() const {
    engine::Node* c = content.get();
    if (!c) return 0;
    float h = c->RectSize().y;
    if (auto* g = c->GetComponent<engine::GridLayoutGroup>()) {
        int n = 0;
        for (auto& ch : c->children()) n += ch->activeSelf() ? 1 : 0;
        // Five rows of 100 with spacing 10 and padding 20 above and below give 580; in a 400 high
        // area 180 remain to scroll.
        const int rows = g->Rows(n);
        h = g->padding.top + g->padding.bottom + static_cast<float>(rows) * g->cellSize.y +
            static_cast<float>(std::max(rows - 1, 0)) * g->spacing.y;
    }
    return std::max(0.0f, h - node()->RectSize().y);
}

void DragScroll::OnDrag(const engine::PointerEvent& e) {
    engine::Node* c = content.get();
    if (!c) return;
    engine::Vec3 p = c->localPosition();
    p.y = std::clamp(p.y + e.delta.y, 0.0f, Overflow());
    c->SetLocalPosition(p);
}
