// The harness commands that drive the puzzle editor through the same editor state the Make
// screen shows: make-new, make-cell, make-paint, make-erase, make-cut, make-undo, make-redo,
// make-check, make-keep, make-link, make-rename, make-delete, make-edit.
#pragma once

namespace app::make {

void RegisterMakeCommands();

}  // namespace app::make
