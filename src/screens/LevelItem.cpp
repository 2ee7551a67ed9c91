/*
 * Fills one level entry from its index and the state Global gives it, and passes a tap up to the
 * Main above it in the node tree.
 */
#include "screens/LevelItem.h"

#include "data/Global.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "screens/MainScreenParts.h"
#include "screens/ScreenUtil.h"

using namespace screens::main_parts;

void LevelItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textLevel);
    m.Remap(imageBtn);
}

void LevelItem::Awake() {
    engine::WeakRef<LevelItem> self(this);
    screens::WireButton(this, node(), [self] {
        LevelItem* it = self.get();
        if (!it || ScrollDragging(it)) return;
        if (Main* m = MainOf(it)) m->OnSelLevel(it);
    });
}

void LevelItem::SetData(int l) {
    LevelIdx = l;
    node()->SetName("Level_" + std::to_string(l));
    const Global::LevelState s = Global::Instance().GetSelLevelState(l);
    const size_t si = static_cast<size_t>(s);
    // The state's number is the index into spriteList, so the sprites must stand in enum order; a
    // state past the end keeps the old picture.
    if (si < spriteList.size()) screens::ShowSprite(imageBtn.get(), spriteList[si]);
    const bool locked = s == Global::LevelState::Lock;
    // Indices count from 0 and labels from 1: index 4 shows 5, and a locked level shows no number.
    if (auto* t = textLevel.get()) t->SetText(locked ? std::string() : platform::FormatInteger(l + 1));
    if (auto* b = node()->GetComponent<engine::Button>()) b->interactable = !locked;
}

void LevelItem::Show(float delay) {
    if (auto* img = imageBtn.get()) Pop(this, img->node(), 0, 1, delay);
}
void LevelItem::Hide(float delay) {
    if (auto* img = imageBtn.get()) Pop(this, img->node(), 1, 0, delay);
}
