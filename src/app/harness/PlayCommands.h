// The harness commands that open a level and drive the board: "play", "play-text",
// "place-piece" and "solve".
#pragma once

namespace app::play {

// Registers "place-piece K X Y" and "solve" with the harness, and "play B/P/L" and
// "play-text TEXT", which open a level as the command line's --play and --play-text do.
void RegisterPlayCommands();

}  // namespace app::play
