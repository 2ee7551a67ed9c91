// Shows the player what the save store announces (StoreNotice): a tip for a save that failed
// or could not be read, a message box when another game holds the data folder; and acts on
// what it asks for: its tips (ShowTip, UseCoin's not-enough-coins) and the next scene after a
// finished pack. The store only announces; the words, in the player's language, and the panel
// manager's calls are here.
#pragma once

namespace screens {

// Shows every notice waiting, and from the first call on every later one as it comes. Called
// by the screens when they open; without a panel manager the notices wait for the next call.
void ShowStoreNotices();

// Listens, once a run, to the store's tips and scene wishes; before that a tip is only logged.
// Called where the panel manager is made and by ShowStoreNotices.
void ConnectStore();

}  // namespace screens
