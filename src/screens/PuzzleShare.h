// "Share" for a made puzzle: its link, handed to the platform's sharing (the share sheet
// where there is one, else the clipboard), and a tip that says what happened.
#pragma once
#include <string>

namespace screens {

// The link of the level text with that title on the game's page; empty (logged) when the
// level cannot travel as a link. With share, it is handed on and the player told.
std::string PuzzleLink(const std::string& levelText, const std::string& title);
std::string SharePuzzle(const std::string& levelText, const std::string& title);
// Hands a link made already on, and tells the player; false when the platform took nothing.
bool ShareLink(const std::string& link, const std::string& title);

}  // namespace screens
