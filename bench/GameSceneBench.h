// What the game-scene benchmarks share: a headless game scene with its own settings
// store, alive for one benchmark, and the timing helpers.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/GameScene.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"
#include "skins/content/SkinPack.h"

namespace pn::bench {

namespace fs = std::filesystem;

// A headless game scene with its own settings store, alive for one benchmark.
struct GameSceneFixture {
    fs::path dataDir = fs::temp_directory_path() / "pn_stage_bench";
    Engine engine;
    std::unique_ptr<Display> display;
    // The whole pack, as the game loads it.
    GameContent content{LoadContentPack(DefaultAssetsDir()).stages, LoadRoomContent(DefaultAssetsDir()).room,
                        LoadSkinPack(DefaultAssetsDir()).skins};

    GameSceneFixture() {
        Log::SetStderr(false);
        fs::remove_all(dataDir);
        SettingsStore::Install(OpenSettingsStore(dataDir));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(engine);
        engine.RegisterScene("GameScene", [this](Engine& e) { BuildGameScene(e, content); });
        engine.LoadSceneNow("GameScene");
        engine.Step(1.0 / 60);
    }
    ~GameSceneFixture() {
        engine.Shutdown();
        display->Detach();
        SettingsStore::Uninstall();
        fs::remove_all(dataDir);
    }
};

inline double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

}  // namespace pn::bench
