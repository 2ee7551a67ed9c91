/*
 * Fills one entry of the pack list and passes a tap on it to the main screen. SetData decides from
 * the index whether the entry is a pack or the endless one past the last pack, and IsEndless
 * answers from that decision, so it means something only once SetData has run. The counts are read
 * while SetData runs, so later progress shows only when it is called again.
 */
#include "screens/PackItem.h"

#include "data/Global.h"
#include "i18n/Tips.h"
#include "platform/Format.h"
#include "screens/MainScreenParts.h"
#include "screens/ScreenUtil.h"

using namespace screens::main_parts;

void PackItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textPack);
    m.Remap(textProgress);
    m.Remap(transformBg);
    m.Remap(nodeLock);
}

// The tap looks the main screen up when it happens and does nothing if there is none.
void PackItem::Awake() {
    engine::WeakRef<PackItem> self(this);
    screens::WireButton(this, node(), [self] {
        if (Main* m = MainOf(self.get())) m->OnSelPack(self.get());
    });
}

void PackItem::SetData(int p) {
    PackIdx = p;
    node()->SetName("Pack_" + std::to_string(p));
    LevelDataManager* cat = Catalogue();
    Global& g = Global::Instance();
    std::string name;
    int levels = 0;
    const std::vector<PackInfo>* packList = cat ? cat->FindSelPackInfos() : nullptr;
    const int packs = packList ? static_cast<int>(packList->size()) : 0;
    // With 4 packs, indices 0 to 3 are packs and 4 is the endless entry.
    m_endless = p >= packs;
    if (m_endless) {
        // The bundle's endless puzzles: how many were solved, or a lock until its last pack is done.
        node()->SetName("Endless");
        const bool open = g.EndlessUnlocked(g.SelBundle());
        if (auto* t = textPack.get()) t->SetLangKey("Endless");
        if (auto* t = textProgress.get()) {
            t->SetText(open ? platform::Format(Tovrel::tips::Text("EndlessSolved", "{0} solved"),
                                               platform::FormatInteger(g.EndlessSolved(g.SelBundle())))
                            : "");
        }
        if (auto* n = nodeLock.get()) n->SetActive(!open);
        // Made while the list is looked at, so the tap opens it at once.
        if (open) screens::PrepareEndless(g.SelBundle());
        return;
    }
    if (auto* n = nodeLock.get()) n->SetActive(false);
    // A pack that is not found leaves the name empty and the level count 0.
    if (const PackInfo* pack = cat ? cat->FindPackInfo(g.SelBundle(), p) : nullptr) {
        name = pack->packName;
        levels = static_cast<int>(pack->LevelCnt());
    }
    if (auto* t = textPack.get()) t->SetLangKey(name);
    if (auto* t = textProgress.get())
        t->SetText(Fraction(g.GetPackUnlockLevelCnt(g.SelBundle(), p), levels));
}

// Hide runs between the same two ends as Show, swapped.
void PackItem::Show(float delay) { Slide(this, transformBg.get(), kSlideX, 0, delay); }
void PackItem::Hide(float delay) { Slide(this, transformBg.get(), 0, kSlideX, delay); }
