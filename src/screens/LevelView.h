// The list view of the levels of the selected pack.
#pragma once
#include <functional>

#include "engine/Components.h"
#include "i18n/I18N.h"
#include "screens/LevelItem.h"
#include "screens/ListView.h"

// Feeds level entries into the shared list code: UpdateView rebuilds them for the selected pack,
// and Show and Hide then run over the entries it built.
class LevelView : public engine::ComponentT<LevelView>, public ListView<LevelItem> {
public:
    engine::WeakRef<engine::Node> itemLevel, listLevel;
    engine::WeakRef<Tovrel::I18NText> textPack;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};
