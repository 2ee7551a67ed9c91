// The harness commands for puzzle links: "open-link LINK" (as --open or a paste does),
// "paste TEXT" (the desktop's Ctrl+V with TEXT on the clipboard), "share-puzzle TITLE TEXT"
// (what a Share button does), "open-shared" (the last shared link, opened as received),
// "expect-shared TEXT" and "open-received" (the list of received puzzles).
#pragma once

namespace app {

void RegisterLinkCommands();

}  // namespace app
