/*
 * Chooses where the player goes after clearing a pack, from the current selection and the
 * catalogue's sizes. UpdateView words the title, text and button for that choice, and OnBtnClear
 * works it out again at the tap, so both must keep using LastPackOfBundle and NextBundle to agree.
 */
#include "screens/LevelClearPanel.h"

#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "i18n/I18N.h"
#include "platform/Log.h"
#include "screens/ScreenUtil.h"

namespace {

// A missing node or one without an I18NText is skipped, leaving its label as it was.
void SetKey(engine::Node* root, const char* path, const char* key) {
    engine::Node* n = root->Find(path);
    if (auto* t = n ? n->GetComponent<Tovrel::I18NText>() : nullptr) t->SetLangKey(key);
}

}  // namespace

void LevelClearPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<LevelClearPanel> self(this);
    screens::WireButton(this, "BtnClear", [self] { self->OnBtnClear(); });
}

bool LevelClearPanel::LastPackOfBundle() {
    const Global& g = Global::Instance();
    LevelDataManager* m = LevelDataManager::Instance();
    if (!m) return false;
    // SelPack counts from 0: in a bundle of 4 packs, index 3 gives 4 >= 4, the last one.
    if (const std::vector<PackInfo>* packs = m->FindSelPackInfos()) return g.SelPack() + 1 >= static_cast<int>(packs->size());
    platform::Log::Warning("[LevelClearPanel] the selection names no bundle");
    return false;
}

int LevelClearPanel::NextBundle() {
    const int next = Global::Instance().SelBundle() + 1;
    LevelDataManager* m = LevelDataManager::Instance();
    // With 5 bundles, selected index 4 gives next 5, which is out of range, so -1; a missing
    // catalogue gives -1 too.
    return m && next < static_cast<int>(m->BundleInfos().size()) ? next : -1;
}

void LevelClearPanel::UpdateView() {
    // Re-arms the button for this opening; without it a reused panel would ignore its tap.
    m_left = false;
    const bool bundleDone = LastPackOfBundle();
    engine::Node* root = node();
    SetKey(root, "LabTitle", bundleDone ? "BundleClear" : "PackClear");
    SetKey(root, "TextDesc", bundleDone ? "BundleClearDesc" : "PackClearDesc");
    SetKey(root, "BtnClear/Label", !bundleDone ? "NextPack" : NextBundle() >= 0 ? "NextBundle" : "Home");
}

void LevelClearPanel::OnBtnClear() {
    if (m_left) return;
    m_left = true;
    OnBtnClose();
    Global& g = Global::Instance();
    if (!LastPackOfBundle()) {
        g.CheckToNextPackLevel();
        return;
    }
    // The next bundle's packs, on the menu; after the last bundle, the menu's bundle list.
    if (const int next = NextBundle(); next >= 0) {
        g.SetSelBundle(next);
        g.OpenPackView = true;
    }
    Global::SwitchTo("Main");
}
