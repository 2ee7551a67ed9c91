/*
 * Fills the level list with one entry per level of the selected pack and staggers the entries'
 * showing and hiding by kLevelStep.
 */
#include "screens/LevelView.h"

#include "screens/MainScreenParts.h"

using namespace screens::main_parts;

void LevelView::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemLevel);
    m.Remap(listLevel);
    m.Remap(textPack);
    m.Remap(listNode);
}
void LevelView::Show() { ShowItems(kLevelStep); }
void LevelView::Hide(std::function<void()> cb) { HideItems(this, kLevelStep, std::move(cb)); }
void LevelView::UpdateView() {
    // Rebuild works on the base's listNode, so this comes first. Without a pack the count is 0,
    // which hides the template.
    listNode = listLevel;
    LevelDataManager* cat = Catalogue();
    const PackInfo* pack = cat ? cat->FindSelPackInfo() : nullptr;
    Rebuild(this, pack ? static_cast<int>(pack->LevelCnt()) : 0);
    if (auto* t = textPack.get())
        if (pack) t->SetLangKey(pack->packName);
    // Drops any scroll offset left from the pack shown before.
    if (engine::Node* list = listLevel.get()) list->SetLocalPosition({0, 0, 0});
}
