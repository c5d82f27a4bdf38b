// Start-up sequence, value application and read-backs of the remote-config store.
#include "services/RemoteConfigDataStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/PlayerSettingsValue.h"
#include "foundation/SettingsKeys.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "services/IntListText.h"

namespace pn {
namespace {

// Used both for the wait before the first set-up attempt and for the wait between later attempts.
constexpr double kDelaySeconds = 0.2;
constexpr const char* kDelayMethod = "_Delay";
constexpr std::string_view kFirstOpenVersion = "0.0.6";
constexpr std::string_view kFirstOpenEvent = "firstOpen";

// Separators of the three list readings.
constexpr std::string_view kStageIdReadBackSeparators = ", ;";
// Without the blank as a separator, "1 2" is a single piece that the parser drops; the stage id
// reading above splits it into 1 and 2.
constexpr std::string_view kPlayTimesReadBackSeparators = ",;";
constexpr std::string_view kRemoteListSeparators = ",;";

// Text for the log only. A Static source is shown as "no value", and longer dumps are cut to 60
// bytes plus dots so that a long list does not flood the log.
std::string ShownValue(const ConfigValue& value) {
    std::string text = value.Source() == ConfigValueSource::Static ? "no value" : value.Raw().dump();
    constexpr size_t limit = 60;
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

// Only logs. Keeping the previous value is up to the callers, which leave their set untouched
// after calling this.
void WarnIgnored(const std::string& key, const std::string& why, const ConfigValue& value) {
    Log::Warning("Remote config value " + key + " ignored (" + why + ": " + ShownValue(value) +
                 "); the previous value is kept");
}

std::optional<int> ReadInt32(const std::string& key, const ConfigValue& value) {
    auto wide = value.AsInt64();
    if (!wide) {
        WarnIgnored(key, "not an integer", value);
        return std::nullopt;
    }
    // Checked before narrowing, since 3000000000 fits the 64-bit value but would come out of the
    // cast as a different int.
    if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
        WarnIgnored(key, "outside 32 bits", value);
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

void ApplyBool(RemoteConfigDataSet<bool>& set, const ConfigValue& value) {
    if (auto b = value.AsBool())
        set.Value = *b;
    else
        WarnIgnored(set.PropertyName, "not a bool", value);
}

// A stored list without any integer would leave the stage mapping nothing to map to, so
// it is ignored like an unusable remote list.
void ReadBackList(RemoteConfigDataSet<std::vector<int>>& set, std::string_view key,
                  std::string_view separators) {
    // With nothing stored, the current list is turned into text and parsed back, so it stays as it
    // was.
    const std::string text = SettingsStore::Get().GetString(key, JoinIntList(set.Value));
    auto values = ParseIntList(text, separators);
    if (values.empty()) {
        Log::Warning("Stored " + std::string(key) + " has no integer; the previous list is kept");
        return;
    }
    set.Value = std::move(values);
}

}  // namespace

// The worker side of the start-up: it holds what it needs by value and reaches the store
// only through steps posted to the main thread, which check that the store still exists.
struct RemoteConfigDataStore::WorkerSteps {
    Ref<RemoteConfigDataStore> store;
    std::shared_ptr<RemoteConfigService> service;
    MainThreadDispatcher* mainContext;
    ConfigDefaults defaults;

    // Defaults, read-backs and the fetch go ahead even when the dependencies are unavailable; only
    // the first-open step needs them. SetDefaults comes first so that the first apply and the
    // read-backs are queued before a fetch is asked for.
    void Run(DependencyStatus status) {
        const bool available = status == DependencyStatus::Available;
        if (available)
            Log::Info("Remote config dependencies available: " + std::string(ToString(status)));
        else
            Log::Error("Could not resolve all remote config dependencies: " + std::string(ToString(status)));
        SetDefaults();
        FetchDataAsync();
        if (available) Post(&RemoteConfigDataStore::PostWithFirstOpen);
    }

    // Registers the defaults, then queues the first apply and the three read-backs for the
    // main thread in that order, so the sets are only ever written there and a stored value
    // still wins over the service's until a fetch is applied.
    void SetDefaults() {
        service->SetDefaultsAsync(defaults);
        Post(&RemoteConfigDataStore::ApplyValues);
        PostGuarded(std::string(SettingsKeys::STAGE_ID_LIST), &RemoteConfigDataStore::ReadBackStageIdList);
        PostGuarded(std::string(SettingsKeys::CONVERSION_PLAY_TIMES),
                    &RemoteConfigDataStore::ReadBackConversionPlayTimes);
        Post(&RemoteConfigDataStore::ReadBackIsOfflineCoinActive);
    }

    // The fetch result goes to FetchComplete on the main thread, and is dropped if the store has
    // gone by then.
    void FetchDataAsync() {
        service->FetchAsync(std::chrono::seconds(0))
            .ContinueWithOnMainThread([store = store](const Task<>& task) {
                if (auto* s = store.Get()) s->FetchComplete(task);
            });
    }

    void Post(void (RemoteConfigDataStore::*step)()) {
        // The lambda copies the store reference and the step rather than capturing this, because
        // it may run after these worker steps are destroyed. A store that is gone turns the step
        // into nothing.
        mainContext->Post([store = store, step] {
            if (auto* s = store.Get()) (s->*step)();
        });
    }

    // Catches only what the posting itself throws. The step runs later on the main thread, outside
    // this try, so its own exceptions are not caught here. A failed post is logged and the
    // remaining steps are still queued.
    void PostGuarded(const std::string& key, void (RemoteConfigDataStore::*step)()) {
        try {
            Post(step);
        } catch (const std::exception& e) {
            Log::Error("[ERROR] in SetDefaults()");
            Log::Error(key + ": " + e.what());
        }
    }
};

RemoteConfigDataStore::RemoteConfigDataStore() {
    // Invoke finds Delay by this name, so it has to be registered before Start makes the first
    // timed call.
    RegisterMethod(kDelayMethod, &RemoteConfigDataStore::Delay);
}

// Gives 37 + 9 + 154 = 200 entries, the amount reserved. The ids 6 and 40 occur twice, so an id
// does not identify a single entry; only its position does.
std::vector<int> RemoteConfigDataStore::DefaultStageIdList() {
    std::vector<int> ids;
    ids.reserve(200);
    for (int id = 1; id <= 37; ++id) ids.push_back(id);
    for (int id : {40, 39, 40, 41, 42, 43, 44, 45, 6}) ids.push_back(id);
    for (int id = 47; id <= 200; ++id) ids.push_back(id);
    return ids;
}

void RemoteConfigDataStore::Awake() {
    // The base call comes first because the Instance() check below relies on it. A surplus copy
    // returns before it can apply anything.
    SingletonComponent::Awake();
    if (Instance() != this) return;  // a second copy removes itself
    // The first level is set up before the service's answer to the start-up below can arrive,
    // so what an earlier run fetched is taken now; without it the defaults stand until then.
    if (auto service = RemoteConfigService::DefaultInstance())
        ApplyServiceValues(*service, ValuesTaken::CachedOnly);
}

// Prepares the listener and the main-thread dispatcher, then puts the service work off to Delay.
// _mainContext has to be set before that, as Delay hands it to the worker steps.
void RemoteConfigDataStore::Start() {
    _mainContext = &GetEngine().Dispatcher();
    // Once fetched values are in, the offline-coin switch is stored as 1 or 0;
    // ReadBackIsOfflineCoinActive picks it up in the next run.
    _fetched.AsSink().Subscribe([this] {
        SettingsStore::Get().SetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, IsOfflineCoinActive.Value ? 1 : 0);
    });
    GetGameObject().DontDestroyOnLoad();
    Invoke(kDelayMethod, kDelaySeconds);
}

// Attaches the worker steps to the dependency check. Any exception on the way leads to another
// attempt after 0.2 seconds, without a limit on attempts, so a service installed late is still
// picked up.
void RemoteConfigDataStore::Delay() {
    try {
        auto service = RemoteConfigService::DefaultInstance();
        // Thrown rather than returned, so that a missing service takes the same log-and-retry path
        // as a failing call.
        if (!service) throw std::runtime_error("no remote-config service is installed");
        // The read-backs have not run yet, so these are the constructed (or scene) values.
        auto steps =
            std::make_shared<WorkerSteps>(WorkerSteps{Ref(this), service, _mainContext, BuildDefaults()});
        // The continuation holds the steps through a shared pointer, since it may run long after
        // Delay has returned. A check that failed or was cancelled has no result to read and
        // counts as UnavailableOther.
        service->CheckAndFixDependenciesAsync().ContinueWith([steps](const Task<DependencyStatus>& task) {
            steps->Run(task.IsCompletedSuccessfully() ? task.Result() : DependencyStatus::UnavailableOther);
        });
        // ApplyValues, FetchComplete and OnActivated use _service without a null check; they are
        // reached only through steps the continuation above starts. Assigning it last leaves it
        // unset when the attempt throws.
        _service = std::move(service);
    } catch (const std::exception& e) {
        Log::Error(std::string("Checking and fixing the remote config dependencies failed: ") + e.what());
        Invoke(kDelayMethod, kDelaySeconds);
    }
}

// The value types must match the readers in ApplyServiceValues: lists go in as joined text because
// they are read with AsText and ParseIntList, and ints are widened to 64 bits because ReadInt32
// reads that width.
ConfigDefaults RemoteConfigDataStore::BuildDefaults() const {
    return {
        {RoomBtnFirstShow.PropertyName, static_cast<double>(RoomBtnFirstShow.Value)},
        {ConversionPlayTimes.PropertyName, JoinIntList(ConversionPlayTimes.Value)},
        {ConversionInstTimes.PropertyName, JoinIntList(ConversionInstTimes.Value)},
        {StageIdList.PropertyName, JoinIntList(StageIdList.Value)},
        {IsHintShow.PropertyName, IsHintShow.Value},
        {IsOfflineCoinActive.PropertyName, IsOfflineCoinActive.Value},
        {PushPattern.PropertyName, static_cast<int64_t>(PushPattern.Value)},
        {PenSkinProgressCount.PropertyName, static_cast<int64_t>(PenSkinProgressCount.Value)},
    };
}

void RemoteConfigDataStore::ApplyValues() {
    ApplyServiceValues(*_service, ValuesTaken::All);
}

// Takes each value on its own: one that is unusable is logged and leaves its set as it was, while
// the others are still applied. With CachedOnly, keys that no earlier run fetched are passed over
// silently.
void RemoteConfigDataStore::ApplyServiceValues(const RemoteConfigService& service, ValuesTaken taken) {
    // The value of KEY this apply takes; none when it takes only cached values and KEY has none.
    auto valueOf = [&](const std::string& key) -> std::optional<ConfigValue> {
        ConfigValue value = service.GetValue(key);
        // Skipping everything but Remote keeps the built-in or scene values from being replaced by
        // a service default or an empty value.
        if (taken == ValuesTaken::CachedOnly && value.Source() != ConfigValueSource::Remote)
            return std::nullopt;
        return value;
    };
    if (taken == ValuesTaken::CachedOnly) {
        // With nothing cached the method ends before the event fires, so OnValuesApplied listeners
        // are not run for an apply that changed nothing.
        const std::vector<std::string> keys = service.Keys();
        const bool anyCached = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            return service.GetValue(key).Source() == ConfigValueSource::Remote;
        });
        if (!anyCached) return;
        Log::Info("Remote config values fetched by an earlier run applied before the first fetch");
    }

    if (const auto roomFirst = valueOf(RoomBtnFirstShow.PropertyName)) {
        // The check is made on the float, not the double: 1e39 is finite as a double but too large
        // for a float. NaN is refused as well.
        if (auto d = roomFirst->AsDouble(); !d)
            WarnIgnored(RoomBtnFirstShow.PropertyName, "not a number", *roomFirst);
        else if (!std::isfinite(static_cast<float>(*d)))
            WarnIgnored(RoomBtnFirstShow.PropertyName, "too large for a float", *roomFirst);
        else
            RoomBtnFirstShow.Value = static_cast<float>(*d);
    }

    if (const auto phase = valueOf(PenSkinProgressCount.PropertyName)) {
        if (auto count = ReadInt32(PenSkinProgressCount.PropertyName, *phase)) {
            // Values outside 1 to 30 are refused, not clamped: 0 or 31 leaves the previous count
            // in place.
            if (*count < 1)
                WarnIgnored(PenSkinProgressCount.PropertyName, "a phase needs at least 1 segment", *phase);
            else if (*count > kMaxPenSkinProgressCount)
                WarnIgnored(PenSkinProgressCount.PropertyName,
                            "a phase has at most " + std::to_string(kMaxPenSkinProgressCount) + " segments",
                            *phase);
            else
                PenSkinProgressCount.Value = *count;
        }
    }

    // Any 32-bit value is accepted here; NotificationManager schedules nothing for one it has no
    // case for.
    if (const auto pattern = valueOf(PushPattern.PropertyName))
        if (auto value = ReadInt32(PushPattern.PropertyName, *pattern)) PushPattern.Value = *value;

    if (const auto stages = valueOf(StageIdList.PropertyName)) {
        // "7;8,x" gives 7 and 8, as unreadable pieces are dropped; "x" alone gives an empty list,
        // which is refused so that the stage order never becomes empty through this path.
        if (auto text = stages->AsText(); !text) {
            WarnIgnored(StageIdList.PropertyName, "not a text", *stages);
        } else if (auto ids = ParseIntList(*text, kRemoteListSeparators); ids.empty()) {
            WarnIgnored(StageIdList.PropertyName, "no stage id in the list", *stages);
        } else {
            StageIdList.Value = std::move(ids);
        }
    }

    if (const auto hint = valueOf(IsHintShow.PropertyName)) ApplyBool(IsHintShow, *hint);
    if (const auto offline = valueOf(IsOfflineCoinActive.PropertyName))
        ApplyBool(IsOfflineCoinActive, *offline);

    Log::Info(std::string("----RC ApplyValue-----\nIsHintShow: ") + (IsHintShow.Value ? "True" : "False"));
    // Fired after the last set is written, so a listener that reads several values sees them all
    // from the same apply.
    _valuesApplied.Fire();
}

void RemoteConfigDataStore::ReadBackStageIdList() {
    ReadBackList(StageIdList, SettingsKeys::STAGE_ID_LIST, kStageIdReadBackSeparators);
}

void RemoteConfigDataStore::ReadBackConversionPlayTimes() {
    ReadBackList(ConversionPlayTimes, SettingsKeys::CONVERSION_PLAY_TIMES, kPlayTimesReadBackSeparators);
}

void RemoteConfigDataStore::ReadBackIsOfflineCoinActive() {
    // The current value serves as the default, so a missing key changes nothing. Only a stored 1
    // means true; 0, 2 or -1 all turn the switch off.
    const int stored =
        SettingsStore::Get().GetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, IsOfflineCoinActive.Value ? 1 : 0);
    IsOfflineCoinActive.Value = stored == 1;
}

// The task's outcome is only logged. What happens next depends on the last fetch status the
// service reports: only Success leads on to activation, and in the other cases the values already
// applied stay in use.
void RemoteConfigDataStore::FetchComplete(const Task<>& fetchTask) {
    if (fetchTask.IsCanceled())
        Log::Info("Fetch canceled.");
    else if (fetchTask.IsFaulted())
        Log::Info("Fetch encountered an error.");
    else if (fetchTask.IsCompleted())
        Log::Info("Fetch completed successfully!");

    const ConfigInfo info = _service->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // Fetched values are applied only after activation has finished. Its bool result is
            // not read, so OnActivated runs whichever it is, provided the store still exists.
            _service->ActivateAsync().ContinueWithOnMainThread([store = Ref(this)](const Task<bool>&) {
                if (auto* s = store.Get()) s->OnActivated();
            });
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + WallClock::FormatIso8601(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

// Applies the values, sets the flag, and only then posts the event, so OnFetched listeners find
// the new values in place and IsAlreadyFetched() true. OnValuesApplied fires earlier, inside
// ApplyValues, while the flag may still be false.
void RemoteConfigDataStore::OnActivated() {
    Log::Info("Remote data loaded and ready (last fetch time " +
              WallClock::FormatIso8601(_service->Info().fetchTime) + ").");
    ApplyValues();
    _isAlreadyFetched = true;
    if (_fetched.ListenerCount() > 0) {
        // Posted as a separate step, so OnFetched listeners run outside the activation callback.
        _mainContext->Post([store = Ref(this)] {
            if (auto* s = store.Get()) s->_fetched.Fire();
        });
    }
}

// Sends the first-open event until it has been marked as sent. A setting that was never written
// reads as not sent, since that is the default given.
void RemoteConfigDataStore::PostWithFirstOpen() {
    ISettingsStore& settings = SettingsStore::Get();
    if (PlayerSettingsValueEx::CompareVersionString(kFirstOpenVersion) < 0) return;
    if (settings.GetInt(SettingsKeys::FIRST_OPEN, SettingsKeys::FIRST_OPEN_NOT_SENT) !=
        SettingsKeys::FIRST_OPEN_NOT_SENT)
        return;
    // Returning here leaves the mark unset, so a later start tries again.
    auto analytics = IAnalytics::Installed();
    if (!analytics) {
        Log::Warning("firstOpen not sent: no analytics service is installed");
        return;
    }
    analytics->LogEvent(kFirstOpenEvent);
    // Written after the event is logged; the other way round, a failure in LogEvent would lose the
    // event for good.
    settings.SetInt(SettingsKeys::FIRST_OPEN, 1);
}

}  // namespace pn
