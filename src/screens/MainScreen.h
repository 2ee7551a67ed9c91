// The main screen: start-up of the game's services, the daily greeting, the player level,
// and the choice of a bundle, a pack and a level in three list views stacked in one
// switcher, whose entries slide or pop in and out one after another.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"

class ViewList;
class BundleItem;
class PackItem;
class LevelItem;

class Main : public engine::ComponentT<Main> {
public:
    engine::WeakRef<ViewList> viewList;
    std::vector<engine::SpritePtr> bundleTypes;
    engine::WeakRef<engine::Slider> sliderExperience;
    engine::WeakRef<engine::Text> textLevel;
    // Optional: "LevelsDone" with the solved and the total level count.
    engine::WeakRef<Tovrel::I18NText> textSolved;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateView();
    // The numbers of the menu and its lists again, in the digits of a new language.
    void RefreshNumbers();

    void OnSelBundle(BundleItem* item);
    void OnSelPack(PackItem* item);
    void OnSelLevel(LevelItem* item);
    void OnStartGame();
    void OnBtnSetting();
    void OnBtnSign();
    void OnBtnTest();
    // Back one view: levels to packs, packs to bundles.
    void OnBtnBack();

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(viewList);
        m.Remap(sliderExperience);
        m.Remap(textLevel);
        m.Remap(textSolved);
    }

private:
    // The player level, its bar and the solved count.
    void ShowPlayer();
    int m_langListener = 0;
};

class IView {
public:
    virtual ~IView() = default;
    virtual void Show() = 0;
    virtual void UpdateView() = 0;
    virtual void Hide(std::function<void()> cb) = 0;
};

class ViewList : public engine::ComponentT<ViewList> {
public:
    static constexpr float kHideSeconds = 0.6f;

    int m_curViewIdx = 0;
    bool isSeling = false;

    void Start() override;
    void SelView(int viewIdx);
    void SelViewByEffect(int viewIdx);
    int curViewIdx() const { return m_curViewIdx; }

private:
    IView* ViewAt(int idx) const;
};

// What the three views share: rebuilding the entries from the template, staggered show/hide.
template <class Item>
class ListView : public IView {
public:
    engine::WeakRef<engine::Node> listNode;
    std::vector<engine::WeakRef<Item>> items;

protected:
    void Rebuild(engine::Component* self, int count);
    void ShowItems(float step);
    void HideItems(engine::Component* self, float step, std::function<void()> cb);
};

class BundleView : public engine::ComponentT<BundleView>, public ListView<BundleItem> {
public:
    engine::WeakRef<engine::Node> itemBundle, listBundle;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};

class PackView : public engine::ComponentT<PackView>, public ListView<PackItem> {
public:
    engine::WeakRef<engine::Node> itemPack, listPack;
    engine::WeakRef<Tovrel::I18NText> textBundle;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};

class LevelView : public engine::ComponentT<LevelView>, public ListView<LevelItem> {
public:
    engine::WeakRef<engine::Node> itemLevel, listLevel;
    engine::WeakRef<Tovrel::I18NText> textPack;
    void Show() override;
    void UpdateView() override;
    void Hide(std::function<void()> cb) override;
    void RemapReferences(const engine::CloneMap& m) override;
};

class BundleItem : public engine::ComponentT<BundleItem> {
public:
    engine::WeakRef<Tovrel::I18NText> textBuddle;
    engine::WeakRef<engine::Text> textStar;
    engine::WeakRef<engine::Text> textMedal;
    engine::WeakRef<engine::Node> nodeRecent;
    engine::WeakRef<engine::Image> imageType;
    engine::WeakRef<engine::Image> imageBg;
    std::vector<engine::SpritePtr> spritesType;
    std::vector<engine::SpritePtr> spritesBg;
    int BuddleIdx = 0;

    void Awake() override;
    void SetData(int bundleIdx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;
};

class PackItem : public engine::ComponentT<PackItem> {
public:
    engine::WeakRef<Tovrel::I18NText> textPack;
    engine::WeakRef<engine::Text> textProgress;
    engine::WeakRef<engine::Node> transformBg;
    int PackIdx = 0;

    void Awake() override;
    void SetData(int idx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;
};

class LevelItem : public engine::ComponentT<LevelItem> {
public:
    engine::WeakRef<engine::Text> textLevel;
    engine::WeakRef<engine::Image> imageBtn;
    std::vector<engine::SpritePtr> spriteList;  // by level state: passed, current, locked
    int LevelIdx = 0;

    void Awake() override;
    void SetData(int idx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;
};

// Each change of the toggle on its node shows the next of its panels.
class SwitchPanels : public engine::ComponentT<SwitchPanels> {
public:
    std::vector<engine::WeakRef<engine::Node>> Panels;
    int activePanel = 0;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& m) override {
        for (auto& p : Panels) m.Remap(p);
    }
};

// Drags its content node up and down within the area of its own node (the level list on a
// small screen). A press that became a drag does not also choose the entry under it.
class DragScroll : public engine::ComponentT<DragScroll>, public engine::IBeginDragHandler, public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::WeakRef<engine::Node> content;
    bool dragging() const { return m_dragging; }
    void OnBeginDrag(const engine::PointerEvent& e) override { m_dragging = true; }
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override { m_dragging = false; }
    // The content height beyond the visible area (0 when it fits).
    float Overflow() const;
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(content); }

private:
    bool m_dragging = false;
};
