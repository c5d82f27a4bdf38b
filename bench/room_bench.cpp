// The room screen's frame with every item and decoration in place (the fullest the room
// gets), on the real game scene at 540 x 960 on the software renderer, as a ratio to a
// bare clear-and-present frame of the same display measured in the same run ("vs_bare").
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/scenes/GameScene.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "economy/RoomManager.h"
#include "economy/content/RoomContent.h"
#include "foundation/StoredCounters.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Seconds per frame of FRAME, over enough frames to settle.
template <class Frame>
double SecondsPerFrame(Frame frame, int frames = 120) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}

void BM_FullRoomFrame(benchmark::State& state) {
    const QuietLog quiet;
    const fs::path dataDir = fs::temp_directory_path() / "pn_room_bench";
    fs::remove_all(dataDir);
    SettingsStore::Install(OpenSettingsStore(dataDir));
    const GameContent content{LoadContentPack(DefaultAssetsDir()).stages,
                              LoadRoomContent(DefaultAssetsDir()).room,
                              {},
                              DefaultAssetsDir()};
    const RoomCatalog& room = content.room;
    RoomLevel::SetValue(static_cast<int32_t>(room.Items.size()));
    ClearedStageLevel::SetValue(10);
    {
        DisplayOptions options;
        options.headless = true;
        auto display = Display::Create(options);
        Engine engine;
        display->Attach(engine);
        engine.RegisterScene("GameScene", [&](Engine& e) { BuildGameScene(e, content); });
        engine.LoadSceneNow("GameScene");
        engine.Step(1.0 / 60);
        const RoomManager* roomManager =
            StageManager::Singleton ? StageManager::Singleton->_roomMng.Get() : nullptr;
        if (!roomManager || room.Empty()) {
            state.SkipWithError("the game scene has no room");
        } else {
            roomManager->_roomPanel->SetActive(true);
            roomManager->_roomItemsPanel->SetActive(true);
            const auto frame = [&] {
                engine.Step(1.0 / 60);
                display->RenderFrame();
                display->Present();
            };
            const auto bare = [&] {
                display->RenderFrame();
                display->Present();
            };
            for (int i = 0; i < 30; ++i) frame();  // pictures rasterised and cached
            // The baseline on the same display: the scene hidden, so only clear and present remain.
            for (GameObject* root : engine.RootObjects()) root->SetActive(false);
            const double bareSeconds = SecondsPerFrame(bare);
            for (GameObject* root : engine.RootObjects()) root->SetActive(true);
            const auto start = Clock::now();
            for (auto _ : state) frame();
            const double frameSeconds = std::chrono::duration<double>(Clock::now() - start).count() /
                                        static_cast<double>(state.iterations());
            state.counters["bare_ms"] = bareSeconds * 1e3;
            state.counters["vs_bare"] = frameSeconds / bareSeconds;
        }
        engine.Shutdown();
        display->Detach();
    }
    SettingsStore::Uninstall();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_FullRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
