// The game's one Back action, shared by every way a player says "back": Escape on a desktop
// or in the page, the phone's back key, the browser's history Back. It closes the panel on
// top, else goes back one screen, else (on the main menu's first view) asks whether to quit.
#pragma once

namespace screens {

enum class BackResult {
    ClosedPanel,  // the top panel (or the console) was closed
    BackScreen,   // one screen back: levels to packs to bundles, a level to its list
    AskedToQuit,  // on the main menu's first view: the quit question opened
    AtRoot,       // on the main menu's first view, and asking to quit was not wanted
    Ignored,      // nothing to go back from (a full-screen advert covers the game, no scene)
};

// askToQuit false: at the root, report AtRoot and open nothing (the browser's history Back
// leaves the page from there instead).
BackResult GoBack(bool askToQuit = true);

// Hands the platform's Back (engine::AppEvents::BackRequested) to GoBack; once per process.
void ConnectBackKey();

}  // namespace screens
