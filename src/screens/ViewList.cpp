/*
 * Keeps one child view shown, either switched at once or handed over through Hide and Show. Both
 * ways share isSeling, which refuses a second switch until the first has finished, so a view's
 * Hide must run its callback before switching can work again.
 */
#include "screens/ViewList.h"

#include "platform/Format.h"
#include "platform/Log.h"

IView* ViewList::ViewAt(int idx) const {
    engine::Node* child = idx >= 0 ? node()->GetChild(static_cast<size_t>(idx)) : nullptr;
    if (!child) return nullptr;
    for (auto& c : child->components())
        if (auto* v = dynamic_cast<IView*>(c.get())) return v;
    return nullptr;
}

void ViewList::Start() { SelView(m_curViewIdx); }

void ViewList::SelView(int viewIdx) {
    if (isSeling) return;
    isSeling = true;
    m_curViewIdx = viewIdx;
    // An index with no child hides them all; ViewAt then finds no current view, and
    // SelViewByEffect refuses to start from it.
    for (size_t i = 0; i < node()->childCount(); ++i) {
        engine::Node* child = node()->GetChild(i);
        const bool shown = static_cast<int>(i) == viewIdx;
        child->SetActive(shown);
        if (shown)
            if (IView* v = ViewAt(viewIdx)) v->UpdateView();
    }
    isSeling = false;
}

void ViewList::SelViewByEffect(int viewIdx) {
    if (isSeling) return;
    IView* from = ViewAt(m_curViewIdx);
    if (!from || !ViewAt(viewIdx)) {
        platform::Log::Warning(platform::Format("[ViewList] no view {0} or {1}", m_curViewIdx, viewIdx));
        return;
    }
    isSeling = true;
    engine::WeakRef<ViewList> self(this);
    // The index changes only once the old view has hidden, so curViewIdx still names the old one
    // during the animation.
    from->Hide([self, viewIdx] {
        ViewList* v = self.get();
        if (!v) return;
        if (engine::Node* old = v->node()->GetChild(static_cast<size_t>(v->m_curViewIdx))) old->SetActive(false);
        v->m_curViewIdx = viewIdx;
        if (engine::Node* next = v->node()->GetChild(static_cast<size_t>(viewIdx))) next->SetActive(true);
        if (IView* view = v->ViewAt(viewIdx)) {
            view->UpdateView();
            view->Show();
        }
        v->isSeling = false;
    });
}
