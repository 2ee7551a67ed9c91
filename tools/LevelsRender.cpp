// `render`: a picture of a level drawn by the game's own renderer.
#include <iostream>

#include "LevelsCommon.h"
#include "app/art/LevelPicture.h"
#include "platform/Log.h"

namespace levels_tool {

int Render(const Args& args, std::ostream& out) {
    auto file = args.Get("--out");
    if (!file || file->empty()) throw UsageError("render needs --out F.png");
    // The renderer reports missing fonts; a level picture has no text, so only errors matter.
    platform::Log::SetEchoToStderr(false);
    level_picture::Render(LevelTextFrom(args), args.Has("--solved"), *file);
    out << *file << "\n";
    return 0;
}

}  // namespace levels_tool
