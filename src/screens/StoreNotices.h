// Shows the player what the save store announces (StoreNotice): a tip for a save that failed
// or could not be read, a message box when another game holds the data folder. The store only
// announces; the words, in the player's language, are chosen here.
#pragma once

namespace screens {

// Shows every notice waiting, and from the first call on every later one as it comes. Called
// by the screens when they open; without a panel manager the notices wait for the next call.
void ShowStoreNotices();

}  // namespace screens
