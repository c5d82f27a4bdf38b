// The engine: owns the scene objects, runs their steps frame by frame, loads scenes by
// name, keeps time, and hosts timed calls, routines, tweens and the main-thread
// dispatcher. One engine is current at a time (Engine::Current()).
//
// Frame order: posted callbacks -> input and pointer events -> Start and Update steps ->
// due timed calls and routines -> tweens -> LateUpdate -> render -> end-of-frame routines
// -> deferred destruction -> scene load, if one was asked for -> frame boundary.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OrderedIndex.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

namespace pn {

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(WallClock clock = WallClock::Real(), uint32_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; asked for when none exists, it says so and aborts the program.
    static Engine& Current();
    // The current engine, or null when none exists.
    static Engine* TryCurrent();

    // Objects created while a scene is being built run their creation steps together
    // when the build is done; at other times at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies TEMPLATE with its children and every component that can copy itself.
    GameObject& Instantiate(const GameObject& source, GameObject* parent);
    void Destroy(GameObject& object) { object.Destroy(); }
    // Live objects in creation order (destroyed ones are gone, pending ones still here).
    std::vector<GameObject*> Objects() const;
    // Objects without a parent, in creation order; the second list only the active ones.
    std::vector<GameObject*> RootObjects() const;
    std::vector<GameObject*> ActiveRootObjects() const;
    // The first active object named NAME, or null.
    GameObject* Find(std::string_view name) const;

    // The first component of type T (or derived from it), in creation order, whose object
    // is active in the hierarchy and not asked to be destroyed; enabled or not. Answered
    // from the index of such components, without visiting the scene.
    template <class T>
    T* FindFirstObjectOfType() const {
        Component* found = _registry.First(typeid(T), [](const Component& c) { return ComponentIs<T>(&c); });
        return ComponentCast<T>(found);
    }
    // Every such component of type T, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> all;
        for (Component* found :
             _registry.All(typeid(T), [](const Component& c) { return ComponentIs<T>(&c); }))
            all.push_back(ComponentCast<T>(found));
        return all;
    }

    // Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _scenes.contains(name); }
    // Replaces the current scene at the end of this frame (objects that survive scene
    // loads are kept). Returns false for an unknown name.
    bool LoadScene(const std::string& name);
    // Replaces the current scene right away (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return _sceneName; }
    // Destroys every object, as closing the app does.
    void Shutdown();

    // Frames
    void Step(double deltaSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Set by the front end (window or headless); the engine calls them in the frame order.
    std::function<void()> inputStep;
    std::function<void()> renderStep;
    // Closes one step of the game, so its stored changes land together: run last in every
    // frame, at once after the pause and resume handlers, and after Shutdown's destroy steps.
    std::function<void()> frameBoundaryStep;

    // Time and work across frames
    const FrameTime& Time() const { return _time; }
    WallClock& Clock() { return _clock; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    TweenRunner& Tweens() { return _tweens; }
    std::mt19937& Random() { return _random; }
    // The seed this engine's generator started from (--seed), for services that draw their own.
    uint32_t Seed() const { return _seed; }
    // Uniform in [min, max].
    float RandomRange(float min, float max);

    // Runs CALLBACK after SECONDS of game time, unless OWNER (when given) is gone by then.
    void After(double seconds, std::function<void()> callback, Ref<Trackable> owner = nullptr);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    size_t RunningRoutineCount() const { return _routines.size(); }

private:
    friend class GameObject;
    friend class Component;

    struct Timer {
        double due;
        uint64_t order;
        Ref<Trackable> owner;
        bool owned;
        std::function<void()> callback;
        const Component* invoker = nullptr;  // set for Invoke, so it can be cancelled by name
        std::string method;
        // Earliest first, then in the order they were asked for.
        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    struct RoutineEntry {
        RoutineHandle handle;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;  // its key in _routinesByOwner, also once freed
        Routine routine;
        RoutineWaitSlot slot;
        int64_t waitSetFrame = 0;
        bool stopped = false;
    };

    // Index upkeep (see ComponentRegistry for the rules): TrackTree re-reads the
    // activity of ROOT and everything below it, TrackObject one object whose own
    // destruction request changed, TrackComponent one component, TrackRoot whether
    // OBJECT is an (active) root.
    void TrackTree(GameObject& root);
    void TrackObject(GameObject& object, bool activeInHierarchy);
    void TrackComponent(Component& component);
    void TrackRoot(GameObject& object);
    void RequestDestroy(GameObject& object);
    std::vector<GameObject*> CollectDoomed();
    void Free(const std::vector<GameObject*>& doomed);

    void RunPendingCreation();
    void CreateTree(GameObject& object);
    void Awaken(Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void RunStartsAndUpdates();
    void RunDueTimers();
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RoutineEntry& entry);
    void RunLateUpdates();
    void DestroyPending();
    void PurgeStoppedRoutines();
    void DestroyAll(bool keepSurvivors);
    void BuildScene(const std::string& name);
    GameObject& CopyTree(const GameObject& source, GameObject* parent, CloneMap& map,
                         std::vector<GameObject*>& created);

    WallClock _clock;
    FrameTime _time;
    uint32_t _seed = 0;
    std::mt19937 _random;
    MainThreadDispatcher _dispatcher;
    TweenRunner _tweens;
    // Every object by creation number; the roots, the active roots and the live objects
    // (active in the hierarchy, not asked to be destroyed) as indexes beside it.
    std::map<uint64_t, std::unique_ptr<GameObject>> _objects;
    OrderedIndex<uint64_t, GameObject> _roots;
    OrderedIndex<uint64_t, GameObject> _activeRoots;
    OrderedIndex<uint64_t, GameObject> _liveObjects;
    uint64_t _nextObjectNumber = 1;
    mutable ComponentRegistry _registry;  // const lookups may add a query to its cache
    // Objects asked to be destroyed since the last DestroyPending (their descendants go
    // with them); each object at most once, since a request is made only once.
    std::vector<GameObject*> _destroyRequests;
    std::map<std::string, SceneBuilder> _scenes;
    std::string _sceneName;
    std::string _pendingScene;
    int _buildDepth = 0;  // > 0 while a scene builds: creation steps wait
    std::vector<Ref<GameObject>> _pendingCreation;
    void AddTimer(Timer timer);
    std::vector<Timer> _timers;  // a min-heap on (due, order)
    uint64_t _timerOrder = 0;
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    // The routines of each owner that has any, so disabling or destroying a component costs
    // its own routines, not every routine; entries leave with their routine at the purge.
    std::unordered_map<const Component*, std::vector<RoutineEntry*>> _routinesByOwner;
    uint64_t _nextRoutineId = 1;
    bool _paused = false;
    bool _destroying = false;
    Engine* _previous = nullptr;
};

}  // namespace pn
