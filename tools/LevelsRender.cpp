// `render`: a picture of a level drawn by the game's own renderer.
#include "LevelsCommon.h"

namespace levels_tool {

int Render(const Args&, std::ostream&) {
    // Drawing needs the software renderer of the SDL backend, which this build does not have yet.
    throw std::runtime_error("render is not available: this build has no software renderer");
}

}  // namespace levels_tool
