// An entry of the main screen for a pack: its name and levels opened; a tap chooses it.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"

class PackItem : public engine::ComponentT<PackItem> {
public:
    engine::WeakRef<Tovrel::I18NText> textPack;
    engine::WeakRef<engine::Text> textProgress;
    engine::WeakRef<engine::Node> transformBg;
    // Optional: a lock shown on the endless entry while it is locked.
    engine::WeakRef<engine::Node> nodeLock;
    int PackIdx = 0;
    // The entry after the last pack stands for the bundle's endless puzzles.
    bool IsEndless() const { return m_endless; }

    void Awake() override;
    void SetData(int idx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;

private:
    bool m_endless = false;
};
