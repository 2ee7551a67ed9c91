// The player's Back, one action for every way of asking: Escape on a desktop or in the page,
// a phone's back key, the browser's history Back. The top panel closes (through its own
// button, so it does what that tap does), else the screen goes back one step (a level to its
// list, the levels to the packs, the packs to the bundles); on the main menu's first view the
// desktop and the phone ask whether to quit, and the browser leaves the game.
#pragma once

namespace screens {

enum class BackResult {
    ClosedPanel,  // the top panel (or the console) closed
    BackScreen,   // one screen back
    AskedToQuit,  // on the main menu's first view: the quit question opened
    AtRoot,       // on the main menu's first view, with no question wanted
    Ignored,      // nothing to do: a full-screen advert covers the game, or no scene is up
};

// The action. askToQuit false: at the root report AtRoot and open nothing.
BackResult Back(bool askToQuit);

// The browser's form: false when there is nothing to go back from (the main menu's first
// view), where Back leaves the game.
bool GoBack();

// Hands the platform's Back (engine::AppEvents::BackRequested: Escape, a phone's back key) to
// Back with the quit question; once per process.
void ConnectBackKey();

}  // namespace screens
