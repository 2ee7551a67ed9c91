// The received puzzles under My puzzles on the Make screen: the newest few rows (title, solved
// mark, Play, Delete) and a way to the whole list (the panel "ReceivedPanel").
#pragma once
#include "engine/Node.h"

namespace app {

inline constexpr int kReceivedRowsOnMake = 2;
// Empties the slot and fills it from the save; Delete fills it again.
void FillReceivedSlot(engine::Node* slot);
// Makes the Make screen fill its slot so.
void InstallReceivedSlot();

}  // namespace app
