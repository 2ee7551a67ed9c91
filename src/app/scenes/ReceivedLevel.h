// A puzzle that came as a link: read as outside input (the packing, its size, a board that
// shows whole, exactly one answer), kept in the list of received puzzles and played as a
// level of the scene "Game". A refused link changes nothing and tells the player why.
#pragma once
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "rules/PuzzleLink.h"

namespace app {

// The translation key of a fault's message ("LinkErrDamaged", ...).
const char* LinkFaultKey(puzzle_link::Fault f);
// The message in the player's language.
std::string LinkFaultMessage(puzzle_link::Fault f);

// Every check a link passes before it is played; None when it may be. Needs a current engine
// (the fit is checked on a real board). The decoded puzzle comes back in `out`.
puzzle_link::Fault CheckPuzzleLink(std::string_view link, puzzle_link::Decoded& out, std::string& detail);

// Checks the link and, when it holds, adds it to the received puzzles and loads it into the
// scene "Game". A refused link is logged and the player is told why; nothing is saved.
puzzle_link::Fault OpenPuzzleLink(engine::Engine& eng, std::string_view link);

// Plays a puzzle of the received list again (checked again: the save is outside input too).
bool PlayReceived(engine::Engine& eng, const std::string& id, std::string& error);

// Does the text look like a puzzle link at all (so a paste of something else is ignored)?
bool LooksLikePuzzleLink(std::string_view text);

}  // namespace app
