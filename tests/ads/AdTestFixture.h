// An engine with a settings store and a MaxManager driving a RecordingAdSdk, started and
// told that the SDK is initialised, so each test begins with the units loading.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "RecordingAdSdk.h"
#include "ads/MaxManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"

namespace pn::testing {

inline constexpr double kFrame = 1.0 / 60;

class AdManagerTest : public ::testing::Test {
protected:
    QuietLog quiet;
    Engine engine{WallClock::Virtual({})};
    std::shared_ptr<RecordingAdSdk> sdk = std::make_shared<RecordingAdSdk>();
    MaxManager* manager = nullptr;

    void SetUp() override { SettingsStore::Install(std::make_unique<MemorySettingsStore>()); }
    void TearDown() override {
        engine.Shutdown();
        SettingsStore::Uninstall();
    }

    // A started manager with UNITS whose SDK has reported initialisation.
    MaxManager& StartManager(AdUnits units) {
        manager = &engine.CreateObject("MaxManager").AddComponent<MaxManager>();
        manager->androidAdUnits = std::move(units);
        manager->sdk = sdk;
        Frames(1);
        sdk->Signals().OnSdkInitialized.Fire(SdkConfiguration{});
        return *manager;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    double Now() const { return engine.Time().time; }
};

}  // namespace pn::testing
