// The game's ten remotely tunable values, each with a built-in default, so the game plays
// fully offline. On creation the store applies the values an earlier run fetched and the
// service kept, so the first level is set up with them. At start-up it registers its
// defaults with the remote-config service, applies what the service holds, reads three
// values back from the settings store, and asks for fresh values; once a fetch is activated
// it applies them and runs OnFetched on the main thread.
//
// Threads: the dependency continuation runs on a worker thread. It only talks to the
// service and posts to the main thread; every set value is written on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/SingletonComponent.h"
#include "platform/reactive/Signal.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace pn {

// One tunable: its key in the remote-config service and its current value.
template <class T>
struct RemoteConfigDataSet {
    std::string PropertyName;
    T Value;
};

class RemoteConfigDataStore final : public SingletonComponent<RemoteConfigDataStore> {
public:
    RemoteConfigDataStore();

    RemoteConfigDataSet<int> InterstitialFirstShow{"InterstitialFirstShow", 4};
    RemoteConfigDataSet<float> InterstitialInterval{"InterstitialInterval", 30.0f};
    RemoteConfigDataSet<float> RoomBtnFirstShow{"RoomBtnFirstShow", 11.0f};
    RemoteConfigDataSet<std::vector<int>> ConversionPlayTimes{"ConversionPlayTimes", {5, 10, 20, 30}};
    RemoteConfigDataSet<std::vector<int>> ConversionInstTimes{"ConversionInstTimes", {5, 10, 20, 30}};
    RemoteConfigDataSet<std::vector<int>> StageIdList{"StageIdList", DefaultStageIdList()};
    RemoteConfigDataSet<bool> IsHintShow{"IsHintShow", false};
    RemoteConfigDataSet<bool> IsOfflineCoinActive{"IsOfflineCoinActive", true};
    RemoteConfigDataSet<int> PushPattern{"PushPattern", 1};
    RemoteConfigDataSet<int> PenSkinProgressCount{"PenSkinProgressCount", 10};

    // The most segments a present phase may have. The row is 820 canvas units wide and packs
    // its segments closer as they grow: at 30 each still shows about 27 units of its own colour
    // (a quarter of a finger's width on a phone), so a player can read how far the present is;
    // far beyond, the row turns into one dark bar, and each segment is a scene object to copy.
    static constexpr int kMaxPenSkinProgressCount = 30;

    // Fires on the main thread after fetched values have been applied (at most once a run).
    Sink<> OnFetched() const { return _fetched.AsSink(); }
    // Fires on the main thread each time values have been applied: the service's values at
    // start-up (cached ones from an earlier run, offline too), then fetched ones.
    Sink<> OnValuesApplied() const { return _valuesApplied.AsSink(); }
    bool IsAlreadyFetched() const { return _isAlreadyFetched; }

    // 1..37, 40, 39..45, 6, 47..200: entry 38 is 40 and entry 46 is 6, as the stage order
    // has always shipped.
    static std::vector<int> DefaultStageIdList();

protected:
    void Awake() override;
    void Start() override;

private:
    struct WorkerSteps;
    // Which of the service's values an apply takes: all of them (a fetched or cached value,
    // else the registered default), or only those an earlier run fetched and the service kept.
    enum class ValuesTaken { All, CachedOnly };

    // Scene tests stand in for a finished fetch through it; nothing else fires the events.
    friend struct RemoteConfigDataStoreProbe;

    void Delay();  // the timed call "_Delay"
    ConfigDefaults BuildDefaults() const;
    void ApplyValues();
    void ApplyServiceValues(const RemoteConfigService& service, ValuesTaken taken);
    void ReadBackStageIdList();
    void ReadBackConversionPlayTimes();
    void ReadBackIsOfflineCoinActive();
    void FetchComplete(const Task<>& fetchTask);
    void OnActivated();
    void PostWithFirstOpen();

    MainThreadDispatcher* _mainContext = nullptr;
    std::shared_ptr<RemoteConfigService> _service;
    bool _isAlreadyFetched = false;
    Signal<> _fetched;
    Signal<> _valuesApplied;
};

}  // namespace pn
