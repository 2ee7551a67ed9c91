// Entry point. Until the window backend exists this runs a short headless demo of the
// engine core: a scene, a tween and a timed task, and reports what happened.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppInfo.h"
#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GameTool.h"
#include "platform/Files.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    std::string dataDir;
    // The bounds test ignores a --data-dir with no value after it. The increment skips the value,
    // and a repeated option overrides the earlier one.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--data-dir") && i + 1 < argc) dataDir = argv[++i];
    if (!dataDir.empty()) platform::Files::SetPersistentDataPath(dataDir);
    engine::Resources::SetRoot(engine::Resources::Locate(argv[0]));

    std::printf("%s %s: headless demo (the window arrives with the backends)\n", app::kAppName, app::kAppVersion);
    engine::Engine eng;
    engine::NullRenderer renderer;
    eng.SetRenderer(&renderer);
    // Runs when the scene is loaded. The root is moved into the engine's list and owns the tile,
    // so the tile is looked up by name afterwards.
    eng.RegisterScene("Demo", [](std::vector<std::unique_ptr<engine::Node>>& roots) {
        auto root = std::make_unique<engine::Node>("Canvas");
        root->StretchToParent();
        auto* tile = root->CreateChild("Tile");
        tile->AddComponent<engine::Image>()->SetColor(engine::Color::Hex(0x56B4E9));
        roots.push_back(std::move(root));
    });
    eng.LoadScene("Demo");
    engine::Node* tile = eng.FindNode("Tile");
    engine::tween::Scale(tile, 2.0f, 0.5f)->SetEase(engine::Ease::OutBack);
    bool fired = false;
    Tovrel::GameTool::Delay(tile->GetComponent<engine::Image>(), 0.25f, [&] { fired = true; });
    int drawn = 0;
    // Sixty steps make one second, past both the 0.5 s tween (30 frames) and the 0.25 s delay (15
    // frames).
    for (int f = 0; f < 60; ++f) drawn += eng.Step(1.0f / 60) ? 1 : 0;
    // The last argument steps a 61st frame. Arguments have no fixed order of evaluation, but the
    // tween is over by then, so the printed scale does not depend on it.
    std::printf("scale %.2f, delayed call %s, %d frames drawn, then idle: %s\n", tile->localScale().x,
                fired ? "ran" : "did not run", drawn, eng.Step(1.0f / 60) ? "drew" : "drew nothing");
    return 0;
}
