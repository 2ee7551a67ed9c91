/*
 * Rebuilds the level entries from the catalogue's selected pack and staggers their pop; a failed
 * lookup counts as no levels.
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
    // Rebuild works on the base's listNode, so this comes first.
    listNode = listLevel;
    LevelDataManager* cat = Catalogue();
    int count = cat ? Safely("level list", [&] { return static_cast<int>(cat->GetSelLevelInfos().size()); }, 0) : 0;
    Rebuild(this, count);
    if (auto* t = textPack.get())
        if (cat) t->SetLangKey(Safely("pack name", [&] { return cat->GetSelPackInfo().packName; }, std::string()));
    // A position left from the pack shown before must not carry over.
    if (engine::Node* list = listLevel.get()) list->SetLocalPosition({0, 0, 0});
}
