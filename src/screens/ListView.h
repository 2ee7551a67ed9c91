// What the main screen's three list views share: the entries rebuilt from the list's first
// child as template, shown and hidden one after another.
#pragma once
#include <functional>
#include <vector>

#include "console/VConsole.h"
#include "engine/Components.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"
#include "screens/ViewList.h"

template <class Item>
class ListView : public IView {
public:
    engine::WeakRef<engine::Node> listNode;
    std::vector<engine::WeakRef<Item>> items;

protected:
    void Rebuild(engine::Component* self, int count);
    void ShowItems(float step);
    void HideItems(engine::Component* self, float step, std::function<void()> cb);
};

template <class Item>
void ListView<Item>::Rebuild(engine::Component* self, int count) {
    engine::Node* list = listNode.get();
    items.clear();
    if (!list || list->childCount() == 0) {
        Tovrel::VConsole::Error("[{0}] its list has no entry template", self->node()->name());
        return;
    }
    // From the end: outside a frame a destroyed node leaves its list at once.
    for (size_t i = list->childCount(); i-- > 1;) engine::Node::Destroy(list->GetChild(i));
    engine::Node* tmpl = list->GetChild(0);
    engine::Engine* eng = engine::Engine::Current();
    for (int i = 0; i < count; ++i) {
        engine::Node* n = tmpl;
        if (i > 0) {
            if (!eng) break;
            n = eng->Instantiate(*tmpl, list);
            n->SetLocalScale({1, 1, 1});
        }
        Item* item = n->GetComponent<Item>();
        if (!item) continue;
        item->SetData(i);
        items.emplace_back(item);
    }
    // No entries: the template stays hidden rather than showing stale data.
    tmpl->SetActive(count > 0);
}

template <class Item>
void ListView<Item>::ShowItems(float step) {
    for (size_t i = 0; i < items.size(); ++i)
        if (Item* it = items[i].get()) it->Show(static_cast<float>(i) * step);
}

template <class Item>
void ListView<Item>::HideItems(engine::Component* self, float step, std::function<void()> cb) {
    for (size_t i = 0; i < items.size(); ++i)
        if (Item* it = items[i].get()) it->Hide(static_cast<float>(i) * step);
    Tovrel::GameTool::Delay(self, ViewList::kHideSeconds, std::move(cb));
}
