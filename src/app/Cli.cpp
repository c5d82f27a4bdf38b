// The command line: dispatches to play, headless runs and the tool subcommands.
#include "app/Cli.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCommand.h"
#include "app/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/NotificationsCommand.h"
#include "app/PrefsCommand.h"
#include "app/TerminalText.h"
#include "app/scenes/LoadingScene.h"
#include "drawing/content/ContentPack.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/LocalDateTime.h"
#include "platform/notifications/NotificationDelivery.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// Everything a windowed run uses, owned together and destroyed in reverse order: the frame
// loop may outlive the call that starts it, so it keeps this until the run ends.
struct WindowedRun {
    Engine engine;
    std::unique_ptr<Display> display;
    std::unique_ptr<GameSetup> setup;
    std::unique_ptr<NotificationDelivery> delivery;
};

// The window shows its first loading frame before the content pack, the store and the services
// are read and started, so the game is seen to start as soon as a window can be; GameSetup then
// builds the loading scene again with all of them in place, and its bar starts from the same empty.
void ShowLoadingFrame(Engine& engine, Display& display, const PlayOptions& options) {
    if (options.scene && *options.scene != kLoadingSceneName) return;
    if (options.lang) Device::SetLanguageOverride(*options.lang);
    engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
    engine.LoadSceneNow(kLoadingSceneName);
    engine.Step(0);
    display.Present();
}

int RunWindowed(const PlayOptions& options) {
    const auto launch = std::chrono::system_clock::now();
    auto run = std::make_shared<WindowedRun>();
    DisplayOptions window;
    if (!options.scene || *options.scene == kLoadingSceneName) window.whileOpening = StartLoadingBackground;
    run->display = Display::Create(window);
    if (!run->display) {
        std::cerr << "cannot open a window\n";
        return 1;
    }
    run->display->Attach(run->engine);
    ShowLoadingFrame(run->engine, *run->display, options);
    run->setup = GameSetup::Prepare(run->engine, options);
    if (!run->setup) return 1;
    // Notifications fall due on the real clock, also while the window is minimised. Nothing
    // is shown before the game has taken back what an earlier run left, nor what fell due
    // while no run was there to show it.
    auto notifications = LocalNotificationService::Get();
    notifications->HoldDelivery(launch);
    notifications->SetPresenter(std::make_shared<DesktopNotifier>(
        DefaultAssetsDir() / "icons", run->setup->DataDir() / "notifications" / "shown.json"));
    run->delivery = std::make_unique<NotificationDelivery>(notifications,
                                                           [] { return std::chrono::system_clock::now(); });
    Engine& engine = run->engine;
    Display& display = *run->display;
    return pn::RunWindowed(engine, display, std::move(run));
}

}  // namespace

int RunCli(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "palettenest: " << EscapeForTerminal(error->message) << "\n" << UsageText();
        return 2;
    }
    const Command& command = std::get<Command>(parsed);
    switch (command.kind) {
        case CommandKind::Version:
            std::cout << "palettenest " << PN_VERSION << '\n';
            return 0;
        case CommandKind::Help:
            std::cout << UsageText();
            return 0;
        case CommandKind::Prefs:
            return RunPrefsCommand(command.toolArgs);
        case CommandKind::Content:
            return RunContentCommand(command.toolArgs);
        case CommandKind::Notifications:
            return RunNotificationsCommand(command.toolArgs);
        case CommandKind::Play:
            if (command.play.timeZone && !SetLocalTimeZone(*command.play.timeZone)) {
                std::cerr << "palettenest: unknown time zone " << EscapeForTerminal(*command.play.timeZone)
                          << '\n';
                return 2;
            }
            return command.play.headless ? RunHeadless(command.play) : RunWindowed(command.play);
    }
    return 2;
}

}  // namespace pn
