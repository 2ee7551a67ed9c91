// The list of received puzzles: each row its title, whether it was solved, Play and Delete.
// The newest come first; the panel shows kRows of them a page.
#pragma once
#include <functional>
#include <string>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class ReceivedPanel : public engine::ComponentT<ReceivedPanel, Tovrel::PanelBase> {
public:
    static constexpr int kRows = 6;
    // Rows are named kRowPrefix + n (from 0), each with "TextTitle", "Solved", "BtnPlay" and
    // "BtnDelete"; "TextNone" shows when the list is empty; "BtnPrev" and "BtnNext" page.
    static constexpr const char* kRowPrefix = "Row";

    // How a row's Play opens its puzzle (the app loads the game); false when it could not.
    static void SetOpener(std::function<bool(const std::string& id)> opener);

    void Awake() override;
    void UpdateView() override;
    void OnBtnPlay(int row);
    void OnBtnDelete(int row);

private:
    int m_page = 0;
    std::vector<std::string> m_shownIds;
};
