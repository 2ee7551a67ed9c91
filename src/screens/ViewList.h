// The main screen's three list views stacked in one switcher: one shown at a time, the
// change animated by the old view hiding and the new one showing.
#pragma once
#include <functional>

#include "engine/Components.h"

class IView {
public:
    virtual ~IView() = default;
    virtual void Show() = 0;
    virtual void UpdateView() = 0;
    virtual void Hide(std::function<void()> cb) = 0;
};

class ViewList : public engine::ComponentT<ViewList> {
public:
    static constexpr float kHideSeconds = 0.6f;

    int m_curViewIdx = 0;
    bool isSeling = false;

    void Start() override;
    void SelView(int viewIdx);
    void SelViewByEffect(int viewIdx);
    int curViewIdx() const { return m_curViewIdx; }

private:
    IView* ViewAt(int idx) const;
};
