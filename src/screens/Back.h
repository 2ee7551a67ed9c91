// The player's Back, one action for every way of asking (the browser's history, a phone's back
// button): the top panel closes, else the screen goes back one step (a level to the menu, the
// levels to the packs, the packs to the bundles).
#pragma once

namespace screens {

// False when there is nothing to go back from (the main menu's first view, no panel open):
// there Back leaves the game.
bool GoBack();

}  // namespace screens
