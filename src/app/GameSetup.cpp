// Start-up shared by window and headless runs.
#include "app/GameSetup.h"

#include <iostream>
#include <system_error>

#include "app/AppConfig.h"
#include "app/PictureWarnings.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/ServiceObjects.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "foundation/GameSound.h"
#include "platform/DataDir.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "skins/content/SkinPack.h"

namespace pn {

GameSetup::~GameSetup() {
    // Destroy steps may still write progress, so the scene goes before the store.
    if (_engine) _engine->Shutdown();
    if (_servicesInstalled) UninstallPlatformServices();
    if (_audioOpen) Audio::Close();
    if (_ownsStore) SettingsStore::Uninstall();
}

std::unique_ptr<GameSetup> GameSetup::Prepare(Engine& engine, const PlayOptions& options) {
    // A broken content pack stops the run here, naming the file, rather than mid-scene.
    ContentPackLoad pack = LoadContentPack(DefaultAssetsDir());
    if (!pack.Ok()) {
        std::cerr << pack.error << '\n';
        return nullptr;
    }
    RoomLoad room = LoadRoomContent(DefaultAssetsDir());
    if (!room.Ok()) {
        std::cerr << room.error << '\n';
        return nullptr;
    }
    SkinPackLoad skins = LoadSkinPack(DefaultAssetsDir());
    if (!skins.Ok()) {
        std::cerr << skins.error << '\n';
        return nullptr;
    }
    if (options.configFile) {
        auto config = LoadAppConfig(*options.configFile);
        if (auto* problem = std::get_if<std::string>(&config)) {
            std::cerr << *problem << '\n';
            return nullptr;
        }
        AppConfig::Install(std::get<AppConfig>(std::move(config)));
    }
    auto setup = std::make_unique<GameSetup>();
    setup->_engine = &engine;
    setup->_content.stages = std::move(pack.stages);
    setup->_content.room = std::move(room.room);
    setup->_content.skins = std::move(skins.skins);
    setup->_content.packDir = DefaultAssetsDir();
    WarnAboutPicturesThatShowNothing(setup->_content);
    setup->_dataDir = ResolveDataDir(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(setup->_dataDir, error);
    if (error || !std::filesystem::is_directory(setup->_dataDir)) {
        std::cerr << "cannot use data directory " << setup->_dataDir.string() << ": " << error.message()
                  << '\n';
        return nullptr;
    }

    if (options.lang) Device::SetLanguageOverride(*options.lang);
    // Never fails: a store that cannot be opened is moved aside and replaced, with an error line.
    SettingsStore::Install(OpenSettingsStore(setup->_dataDir));
    setup->_ownsStore = true;
    // Each frame's stored changes land together; what the file cannot take yet is tried again
    // at later frame boundaries.
    engine.frameBoundaryStep = [] { SettingsStore::Get().CommitFrame(); };
    InstallPlatformServices(engine, setup->_dataDir);
    setup->_servicesInstalled = true;
    if (options.openedFrom)
        LocalNotificationService::Get()->SetLaunchIntent(NotificationIntent{0, *options.openedFrom});
    // No audio device is no error: the run goes on silently after one warning line. A headless
    // run is heard by no one, so it opens none: its effects are only recorded.
    Audio::Open(DefaultAssetsDir() / "sounds", DefaultAssetsDir(),
                options.headless ? AudioOutput::None : AudioOutput::Device);
    setup->_audioOpen = true;
    GameSound::ApplyStoredSwitches();
    Button::clickSound = std::string(GameSound::NameOf(Sfx::ButtonTap));

    RegisterScenes(engine, setup->_content);
    const std::string scene = options.scene.value_or(DefaultStartScene(engine));
    if (!engine.HasScene(scene)) {
        std::cerr << "unknown scene " << scene << '\n';
        return nullptr;
    }
    engine.LoadSceneNow(scene);
    return setup;
}

}  // namespace pn
