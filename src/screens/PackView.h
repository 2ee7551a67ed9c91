// The list view of the packs of the selected bundle.
#pragma once
#include <functional>

#include "engine/Components.h"
#include "i18n/I18N.h"
#include "screens/PackItem.h"
#include "screens/ListView.h"

// Feeds pack entries into the shared list code: UpdateView rebuilds them for the selected bundle,
// and Show and Hide then run over the entries it built.
class PackView : public engine::ComponentT<PackView>, public ListView<PackItem> {
public:
    engine::WeakRef<engine::Node> itemPack, listPack;
    engine::WeakRef<Tovrel::I18NText> textBundle;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};
