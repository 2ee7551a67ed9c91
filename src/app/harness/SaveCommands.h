// The harness commands of the player data: `expect-save POINTER JSON` and `restart`.
#pragma once

namespace app {

void RegisterSaveCommands();

}  // namespace app
