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
    int count = cat ? Safely("pack list", [&] { return static_cast<int>(cat->GetSelPackInfos().size()); }, 0) : 0;
    // The bundle's endless puzzles follow its packs, as one more entry.
    Rebuild(this, count > 0 ? count + 1 : 0);
    if (auto* t = textBundle.get())
        if (cat) t->SetLangKey(Safely("bundle name", [&] { return cat->GetSelBundleInfo().bundleName; }, std::string()));
}
