/*
 * Shows the received puzzles inside the slot that the Make scene leaves for them.
 * InstallReceivedSlot gives MakeScreen a function that calls FillReceivedSlot, which empties the
 * slot and builds it again from the saved list. Deleting a puzzle changes the list first and then
 * posts another fill, so the rows are always made from the data and not patched one by one.
 */
#include "app/scenes/ReceivedList.h"

#include "app/art/ScreenParts.h"
#include "app/scenes/ReceivedLevel.h"
#include "data/Global.h"
#include "i18n/Tips.h"
#include "screens/MakeScreen.h"
#include "screens/ScreenUtil.h"

namespace app {

using engine::Node;

// Accepts null because the posted refill may run after the slot is gone and its weak reference
// gives nothing.
void FillReceivedSlot(Node* slot) {
    if (!slot) return;
    // The children are gathered first, since destroying them while walking the slot's own list
    // would change that list under the loop.
    std::vector<Node*> old;
    for (const auto& c : slot->children()) old.push_back(c.get());
    for (Node* n : old) Node::DestroyImmediate(n);
    const auto& c = screens_ui::Colors();
    const std::vector<ReceivedPuzzle> all = Global::Instance().ReceivedPuzzles();
    engine::WeakRef<Node> slotRef(slot);
    if (all.empty()) {
        screens_ui::AddText(slot, "TextReceivedNone", "", c.small, {0, -40}, {600, 60}, c.onDark, screens_ui::K("LinkNone"));
        return;
    }
    const float rowH = 96;
    for (size_t i = 0; i < all.size() && i < static_cast<size_t>(kReceivedRowsOnMake); ++i) {
        const ReceivedPuzzle& p = all[i];
        // Rows are 96 high with a gap of 8, so their centres lie at -48, -152, -256 and so on.
        Node* row = screens_ui::AddCard(slot, "Received" + std::to_string(i), {0, -rowH / 2 - float(i) * (rowH + 8)}, {700, rowH},
                                        c.card, 24, 6);
        row->GetComponent<engine::Image>()->topColor = c.cardTop;
        row->GetComponent<engine::Image>()->raycastTarget = false;
        // The sender's title as it came: markup in it is only text.
        Node* title = screens_ui::AddText(row, "TextTitle", p.title.empty() ? Tovrel::tips::Text("LinkUntitled", "A puzzle for you") : p.title,
                                          c.small, {-150, 14}, {360, 44}, c.ink, "", engine::TextAnchor::MiddleLeft);
        title->GetComponent<engine::Text>()->richText = false;
        title->GetComponent<engine::Text>()->bold = true;
        title->AddComponent<screens::FitText>();
        Node* solved = screens_ui::AddText(row, "Solved", "", 24, {-150, -24}, {360, 30}, c.go, screens_ui::K("LinkSolved"),
                                           engine::TextAnchor::MiddleLeft);
        solved->AddComponent<screens::FitText>();
        // The label is made for every row and only switched on for a solved puzzle.
        solved->SetActive(p.solved);
        Node* play = screens_ui::AddPill(row, "BtnPlay", screens_ui::K("LinkPlay"), {150, 0}, {124, 64}, c.go, 26);
        play->Find("Label")->AddComponent<screens::FitText>();
        Node* del = screens_ui::AddPill(row, "BtnDelete", screens_ui::K("LinkDelete"), {284, 0}, {112, 64}, c.neutral, 22);
        del->Find("Label")->AddComponent<screens::FitText>();
        // The listeners outlive `all`, so they capture a copy of the id and not the reference p.
        const std::string id = p.id;
        screens::WireButton(play->GetComponent<engine::Button>(), play, [id] {
            std::string error;
            // The error text is dropped here, as PlayReceived itself tells the player about a
            // refused puzzle.
            if (engine::Engine* e = engine::Engine::Current()) PlayReceived(*e, id, error);
        });
        screens::WireButton(del->GetComponent<engine::Button>(), del, [id, slotRef] {
            // After the refill the later rows move up, and a puzzle that was beyond the limit can
            // take the free place.
            Global::Instance().DeleteReceived(id);
            // The rows go after this tap has been handled.
            if (engine::Engine* e = engine::Engine::Current()) e->Post([slotRef] { FillReceivedSlot(slotRef.get()); });
        });
    }
    if (all.size() > static_cast<size_t>(kReceivedRowsOnMake)) {
        // The pill is 64 high and centred 36 below the point where the next row would start, so it
        // begins 12 under the last row.
        Node* more = screens_ui::AddPill(slot, "BtnAllReceived", screens_ui::K("LinkReceived"), {0, -kReceivedRowsOnMake * (rowH + 8) - 36}, {360, 64}, c.accent, 26);
        screens::WireButton(more->GetComponent<engine::Button>(), more, [] { screens::OpenPanel("ReceivedPanel"); });
    }
}

// Must run before the screen asks for its filler. Calling it again just assigns the same function.
void InstallReceivedSlot() { MakeScreen::ReceivedFiller() = [](Node* slot) { FillReceivedSlot(slot); }; }

}  // namespace app
