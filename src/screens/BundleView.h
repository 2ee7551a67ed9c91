// The list view of the bundles of the catalogue.
#pragma once
#include <functional>

#include "engine/Components.h"
#include "i18n/I18N.h"
#include "screens/BundleItem.h"
#include "screens/ListView.h"

// Combines a component with the shared ListView logic for BundleItem entries: UpdateView rebuilds
// the list, and Show and Hide bring its entries in and out.
class BundleView : public engine::ComponentT<BundleView>, public ListView<BundleItem> {
public:
    engine::WeakRef<engine::Node> itemBundle, listBundle;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};
