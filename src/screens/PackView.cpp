/*
 * Builds the selected bundle's list of packs and leaves showing and hiding it to the shared list
 * helpers.
 */
#include "screens/PackView.h"

#include "screens/MainScreenParts.h"

using namespace screens::main_parts;

void PackView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemPack);
    m.Remap(listPack);
    m.Remap(textBundle);
    m.Remap(listNode);
}
void PackView::Show() { ShowItems(kBigStep); }
void PackView::Hide(std::function<void()> cb) { HideItems(this, kBigStep, std::move(cb)); }
void PackView::UpdateView() {
    listNode = listPack;
    LevelDataManager* cat = Catalogue();
    const std::vector<PackInfo>* packs = cat ? cat->FindSelPackInfos() : nullptr;
    // Without a catalogue or packs the count is 0 and no entry is made, not even the endless one.
    // 4 packs make 5 entries, and PackItem::SetData takes index 4 for the endless one.
    const int count = packs ? static_cast<int>(packs->size()) : 0;
    // The bundle's endless puzzles follow its packs, as one more entry.
    Rebuild(this, count > 0 ? count + 1 : 0);
    if (auto* t = textBundle.get())
        if (const BundleInfo* bundle = cat ? cat->FindSelBundleInfo() : nullptr) t->SetLangKey(bundle->bundleName);
}
