/*
 * Asks the shared list code for as many entries as the catalogue has bundles, none without a
 * catalogue.
 */
#include "screens/BundleView.h"

#include "screens/MainScreenParts.h"

using namespace screens::main_parts;

void BundleView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemBundle);
    m.Remap(listBundle);
    m.Remap(listNode);
}
void BundleView::Show() { ShowItems(kBigStep); }
void BundleView::Hide(std::function<void()> cb) { HideItems(this, kBigStep, std::move(cb)); }
void BundleView::UpdateView() {
    // Set first, because Rebuild is given only the view and the count.
    listNode = listBundle;
    LevelDataManager* cat = Catalogue();
    Rebuild(this, cat ? static_cast<int>(cat->BundleInfos().size()) : 0);
}
