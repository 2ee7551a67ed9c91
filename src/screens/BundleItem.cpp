/*
 * Shows one bundle as a menu entry and hands a tap on it to Main. SetData stores the index and
 * fills the view from the catalogue and the saved progress; Show and Hide only move the
 * background's node.
 */
#include "screens/BundleItem.h"

#include "data/Global.h"
#include "platform/Format.h"
#include "screens/MainScreenParts.h"
#include "screens/ScreenUtil.h"

using namespace screens::main_parts;

void BundleItem::RemapReferences(const engine::CloneMap& m) {
    m.Remap(textBuddle);
    m.Remap(textStar);
    m.Remap(textMedal);
    m.Remap(nodeRecent);
    m.Remap(imageType);
    m.Remap(imageBg);
}

void BundleItem::Awake() {
    // The button's handler keeps a weak reference, so it holds no raw pointer to an item that may
    // be gone.
    engine::WeakRef<BundleItem> self(this);
    screens::WireButton(this, node(), [self] {
        if (Main* m = MainOf(self.get())) m->OnSelBundle(self.get());
    });
}

void BundleItem::SetData(int b) {
    BuddleIdx = b;
    node()->SetName("Bundle_" + std::to_string(b));
    LevelDataManager* cat = Catalogue();
    Global& g = Global::Instance();
    // What the catalogue does not hold shows as nothing: the menu stays up.
    const BundleInfo* bundle = cat ? cat->FindBundleInfo(b) : nullptr;
    if (auto* t = textBuddle.get())
        if (bundle) t->SetLangKey(bundle->bundleName);
    // Compared only here, so a later change of selection needs another SetData.
    if (engine::Node* n = nodeRecent.get()) n->SetActive(b == g.SelBundle());
    // A negative index wraps to a huge value, so -1 fails both size checks below.
    const size_t bi = static_cast<size_t>(b);
    if (bi < spritesType.size()) screens::ShowSprite(imageType.get(), spritesType[bi]);
    if (bi < spritesBg.size()) screens::ShowSprite(imageBg.get(), spritesBg[bi]);
    // A non-null bundle implies a non-null cat, so this test covers both; otherwise the total is
    // 0.
    const int packs = bundle ? static_cast<int>(cat->GetPackInfos(b).size()) : 0;
    const int levels = bundle ? static_cast<int>(cat->GetBundleAllLevelCnt(b)) : 0;
    if (auto* t = textMedal.get()) t->SetText(Fraction(g.GetBundleFinishPackCnt(b), packs));
    if (auto* t = textStar.get()) t->SetText(Fraction(g.GetBundleUnlockLevelCnt(b), levels));
}

void BundleItem::Show(float delay) {
    if (auto* bg = imageBg.get()) Slide(this, bg->node(), kSlideX, 0, delay);
}
void BundleItem::Hide(float delay) {
    if (auto* bg = imageBg.get()) Slide(this, bg->node(), 0, kSlideX, delay);
}
