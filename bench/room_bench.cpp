// The room screen's frame with every item and decoration in place (the fullest the room
// gets), on the real game scene at 540 x 960 on the software renderer, against a bare
// clear-and-present frame of the same size timed alternately with it (per_bare).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GameSceneBench.h"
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
using bench::AgainstBare;

// Sets the stored levels first, builds the scene from them, opens the room panels directly instead
// of by taps, then times whole frames through AgainstBare.
void BM_FullRoomFrame(benchmark::State& state) {
    const QuietLog quiet;
    const fs::path dataDir = fs::temp_directory_path() / "pn_room_bench";
    // A store left by an interrupted run would carry its old values into this one.
    fs::remove_all(dataDir);
    SettingsStore::Install(OpenSettingsStore(dataDir));
    // Declared outside the block below because the scene builder holds it by reference; the skin
    // list stays empty here.
    const GameContent content{LoadContentPack(DefaultAssetsDir()).stages,
                              LoadRoomContent(DefaultAssetsDir()).room,
                              {},
                              DefaultAssetsDir()};
    const RoomCatalog& room = content.room;
    // Stored before the scene is built, so the level is already there when it loads: a room of 12
    // items stores 12.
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
        // Skips without returning, so the teardown below still runs.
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
            for (int i = 0; i < 30; ++i) frame();  // pictures rasterised and cached
            AgainstBare timing;
            // Time also draws a bare frame, but returns only the room frame's seconds, so the
            // reported time leaves the bare one out.
            for (auto _ : state) state.SetIterationTime(timing.Time(frame));
            timing.Report(state);
        }
        // The engine shuts down while its display is still attached and the settings store still
        // installed; the store goes only after both are destroyed.
        engine.Shutdown();
        display->Detach();
    }
    SettingsStore::Uninstall();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_FullRoomFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
