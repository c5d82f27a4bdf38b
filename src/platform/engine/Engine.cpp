// The frame loop and the lifetime rules of scene objects and components.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/log/Log.h"

namespace pn {
namespace {

// Owns scene objects by number, wakes, updates and frees them, and runs timers and routines on one
// game time. Step drives a frame in a fixed order, with requested destruction carried out near its
// end by DestroyPending. Creation steps are held back while _buildDepth is above zero and run as
// one batch when the outermost build ends. The Track functions keep the root, live and component
// indexes in step with flags stored on the objects, so they must run after a change of parent,
// activity, waking or destruction.
Engine* g_current = nullptr;
thread_local RoutineWaitSlot* g_currentSlot = nullptr;

// Pre-order walk of OBJECT and its descendants.
template <class F>
void ForTree(GameObject& object, F&& visit) {
    visit(object);
    // The child list is copied after the visit, so children added by visit(object) are walked too,
    // while changes to the list during the descent do not disturb the loop.
    const std::vector<GameObject*> children = object.Children();
    for (GameObject* child : children) ForTree(*child, visit);
}

}  // namespace

namespace routine_detail {
RoutineWaitSlot* CurrentSlot() {
    return g_currentSlot;
}
void SetCurrentSlot(RoutineWaitSlot* slot) {
    g_currentSlot = slot;
}
double GameTimeNow() {
    return g_current ? g_current->Time().time : 0.0;
}
}  // namespace routine_detail

Engine::Engine(WallClock clock, uint32_t seed)
    : _clock(clock), _seed(seed), _random(seed), _previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // The place of current engine is handed back last, so OnDestroy steps run by Shutdown still
    // reach this engine through Current().
    Shutdown();
    _dispatcher.WaitForBackgroundWork();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) {
        // A tween, a delay or a lookup made outside every engine's life is a fault in the
        // program, not in its input; going on would touch freed or missing state.
        // Straight to standard error: a quiet log or a --log file must not hide why it stopped.
        std::fputs("Engine::Current(): no engine exists (none was created, or the last one was destroyed)\n",
                   stderr);
        std::abort();
    }
    return *g_current;
}
Engine* Engine::TryCurrent() {
    return g_current;
}

// Objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    const uint64_t number = _nextObjectNumber++;
    auto& slot = _objects[number];
    slot = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *slot;
    object._number = number;
    if (parent) {
        object._parent = parent;
        parent->_children.push_back(&object);
    }
    TrackRoot(object);
    TrackObject(object, !parent || parent->ActiveInHierarchy());
    if (_buildDepth > 0) {
        object._creationPending = true;
        _pendingCreation.emplace_back(object);
    }
    return object;
}

GameObject& Engine::CopyTree(const GameObject& source, GameObject* parent, CloneMap& map,
                             std::vector<GameObject*>& created) {
    GameObject& copy = CreateObject(source.Name(), parent);
    created.push_back(&copy);
    map.Add(&source, &copy);
    copy._activeSelf = source._activeSelf;
    // CreateObject indexed the copy before its own active flag was taken from the source. Tracking
    // again takes the copy of an inactive source out of the active roots and the live objects.
    TrackRoot(copy);
    TrackObject(copy, copy.ActiveInHierarchy());
    copy.layer = source.layer;
    copy.tag = source.tag;
    const RectTransform& from = source.Transform();
    RectTransform& to = copy.Transform();
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.rotation = from.rotation;
    to.scale = from.scale;
    for (const auto& component : source.Components()) {
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Error(component->TypeName() + " cannot be copied; left out of the copy of " + source.Name());
            continue;
        }
        map.Add(component.get(), clone.get());
        clone->NoteExactType();
        // Owner and index must be set before TrackComponent, which builds the order key from them.
        // The index counts what the copy holds, not the source: if the second of three components
        // cannot be cloned, the third gets index 1.
        clone->_owner = &copy;
        clone->_index = static_cast<uint32_t>(copy._components.size());
        Component& added = *clone;
        copy._components.push_back(std::move(clone));
        TrackComponent(added);
    }
    for (const GameObject* child : source.Children()) CopyTree(*child, &copy, map, created);
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& source, GameObject* parent) {
    CloneMap map;
    std::vector<GameObject*> created;
    ++_buildDepth;  // the copy's creation steps run once every reference in it points at copies
    GameObject& copy = CopyTree(source, parent, map, created);
    // References are remapped in a second pass because a component may point at an object that is
    // copied after it; by now the map holds the whole tree.
    for (GameObject* object : created)
        for (const auto& component : object->Components()) component->RemapReferences(map);
    --_buildDepth;
    if (_buildDepth == 0) RunPendingCreation();
    return copy;
}

std::vector<GameObject*> Engine::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(_objects.size());
    for (const auto& [number, object] : _objects) all.push_back(object.get());
    return all;
}

std::vector<GameObject*> Engine::RootObjects() const {
    return _roots.Values();
}

std::vector<GameObject*> Engine::ActiveRootObjects() const {
    return _activeRoots.Values();
}

// Searches the live index only, so an inactive object, or one already asked to be destroyed, is
// not found.
GameObject* Engine::Find(std::string_view name) const {
    return _liveObjects.FindFirst([&](const GameObject& object) { return object.Name() == name; });
}

// Indexes

namespace {

// Puts OBJECT in or out of INDEX, FLAG saying where it is now.
void SetMember(OrderedIndex<uint64_t, GameObject>& index, GameObject& object, uint64_t key, bool& flag,
               bool member) {
    // The flag mirrors membership, so callers may track as often as they like: the index is
    // touched only when the answer changes.
    if (member == flag) return;
    flag = member;
    if (member)
        index.Insert(key, &object);
    else
        index.Erase(key);
}

}  // namespace

void Engine::TrackRoot(GameObject& object) {
    const bool root = !object._parent;
    SetMember(_roots, object, object._number, object._inRoots, root);
    SetMember(_activeRoots, object, object._number, object._inActiveRoots, root && object._activeSelf);
}

void Engine::TrackObject(GameObject& object, bool activeInHierarchy) {
    SetMember(_liveObjects, object, object._number, object._live,
              activeInHierarchy && !object._destroyRequested);
    // _live is settled above before the components are visited, because TrackComponent takes
    // findable from it.
    for (const auto& component : object._components) TrackComponent(*component);
}

void Engine::TrackComponent(Component& component) {
    const GameObject& owner = component.GetGameObject();
    const ComponentOrder order{owner._number, component._index};
    const bool findable = owner._live;
    if (findable != component._findable) {
        component._findable = findable;
        _registry.SetFindable(order, component, findable);
    }
    // Updating includes findable, so a component whose object leaves the live index drops out of
    // both registry lists in this one call.
    const bool updating = findable && component._awoken && component._enabled;
    if (updating != component._updating) {
        component._updating = updating;
        _registry.SetUpdating(order, component, updating);
    }
}

void Engine::TrackTree(GameObject& root) {
    // Activity flows down: each child is active when its parent is and it is itself.
    auto track = [&](auto& self, GameObject& object, bool active) -> void {
        // Inactive branches are walked as well, since their members have to be taken out of the
        // indexes: below an inactive object, active stays false even for children whose own flag
        // is set.
        active = active && object._activeSelf;
        TrackObject(object, active);
        for (GameObject* child : object._children) self(self, *child, active);
    };
    track(track, root, !root._parent || root._parent->ActiveInHierarchy());
}

void Engine::RequestDestroy(GameObject& object) {
    object._destroyRequested = true;
    _destroyRequests.push_back(&object);
    // The object and its own components leave the live indexes at once, but their memory stays
    // until DestroyPending frees it.
    TrackObject(object, object.ActiveInHierarchy());
}

// Creation and activation

void Engine::Awaken(Component& component) {
    if (component._awoken) return;
    // Set before Awake runs, so a call that comes back here from within Awake returns at once
    // instead of waking the component twice.
    component._awoken = true;
    TrackComponent(component);
    component.Awake();
    GameObject& owner = component.GetGameObject();
    // Everything is tested again after Awake, which may have disabled the component, deactivated
    // its object or asked for its destruction. _enabledCalled keeps OnEnable from running twice in
    // a row.
    if (component._enabled && !component._enabledCalled && owner.ActiveInHierarchy() &&
        !owner.IsDestroyRequested()) {
        component._enabledCalled = true;
        component.OnEnable();
    }
}

void Engine::CreateTree(GameObject& root) {
    ForTree(root, [&](GameObject& object) {
        object._creationPending = false;
        if (!object.ActiveInHierarchy()) return;
        // Components added by an Awake are awoken by Attach, so walk by index.
        for (size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            // The first activation goes through Awaken, which also calls OnEnable. A later one
            // finds the component awoken and calls just OnEnable, so Awake runs once in a lifetime
            // while OnEnable follows each return to activity.
            if (!c._awoken) {
                Awaken(c);
            } else if (c._enabled && !c._enabledCalled) {
                c._enabledCalled = true;
                c.OnEnable();
            }
        }
    });
}

void Engine::RunPendingCreation() {
    // Every object of the batch exists before the first creation step runs.
    std::vector<Ref<GameObject>> pending;
    // Taking the list away first lets an Awake below start a build of its own, which fills and
    // runs a fresh batch without touching this one.
    pending.swap(_pendingCreation);
    // Flags are cleared for the whole batch before anything wakes, so if an early Awake activates
    // a later object, ActivateTree runs its creation steps right then; the loop below finds those
    // components awoken and passes over them.
    for (auto& ref : pending)
        if (GameObject* object = ref.Get()) object->_creationPending = false;
    for (auto& ref : pending) {
        GameObject* object = ref.Get();
        // An object freed by an earlier step gives null here. An inactive one is left asleep until
        // ActivateTree reaches it.
        if (!object || !object->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < object->_components.size(); ++i) Awaken(*object->_components[i]);
    }
}

void Engine::ActivateTree(GameObject& root) {
    TrackTree(root);
    if (root._creationPending) return;  // its batch runs the creation steps
    CreateTree(root);
}

void Engine::DeactivateTree(GameObject& root) {
    // Nothing here writes _activeSelf, so the tree must already count as inactive when this is
    // called. Tracking first means that lookups made from an OnDisable no longer find these
    // components.
    TrackTree(root);
    ForTree(root, [&](GameObject& object) {
        for (const auto& c : object._components) {
            StopRoutinesOf(*c);
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
        }
    });
}

// Scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    _scenes[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
    if (!_scenes.contains(name)) {
        Log::Error("Scene " + name + " is not registered");
        return false;
    }
    // Only the name is kept; Step switches scenes at the end of the frame. A second call before
    // then replaces the first.
    _pendingScene = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!_scenes.contains(name)) {
        Log::Error("Scene " + name + " is not registered");
        return false;
    }
    DestroyAll(true);
    BuildScene(name);
    return true;
}

void Engine::BuildScene(const std::string& name) {
    _sceneName = name;
    ++_buildDepth;
    // The name must be registered, since at() throws otherwise. The raised depth makes objects
    // created by the builder wait for each other before any Awake runs.
    _scenes.at(name)(*this);
    --_buildDepth;
    if (_buildDepth == 0) RunPendingCreation();
}

void Engine::DestroyAll(bool keepSurvivors) {
    // Survival is decided by the root alone; what lies below shares its fate. RootObjects returns
    // a copy, so the loop does not depend on the index staying unchanged.
    for (GameObject* root : RootObjects())
        if (!(keepSurvivors && root->SurvivesSceneLoad())) root->Destroy();
    DestroyPending();
}

void Engine::Shutdown() {
    if (_objects.empty() && _routines.empty()) return;
    DestroyAll(false);
    if (frameBoundaryStep) frameBoundaryStep();
    _routines.clear();
    _routinesByOwner.clear();
    _timers.clear();
    _tweens.Clear();
    _pendingScene.clear();
    _sceneName.clear();
}

// Destruction

void Engine::DestroyPending() {
    // A call made from within a destruction step returns here; the loop already running collects
    // the new requests in its next round.
    if (_destroying) return;
    _destroying = true;
    // OnDestroy may ask for more destruction; keep going until nothing is left.
    for (std::vector<GameObject*> doomed = CollectDoomed(); !doomed.empty(); doomed = CollectDoomed()) {
        for (GameObject* object : doomed) {
            for (const auto& c : object->_components) {
                StopRoutinesOf(*c);
                if (c->_enabledCalled) {
                    c->_enabledCalled = false;
                    c->OnDisable();
                }
            }
        }
        // This second pass starts after the whole batch has been disabled, so no OnDestroy runs
        // while another doomed component is still enabled.
        for (GameObject* object : doomed) {
            for (const auto& c : object->_components) {
                if (c->_awoken && !c->_destroyed) {
                    c->_destroyed = true;
                    c->OnDestroy();
                }
            }
            // The callbacks are moved out before they run, so one that changes the object's list
            // does not disturb this loop.
            auto callbacks = std::move(object->_onDestroyed);
            object->_onDestroyed.clear();
            for (auto& [id, callback] : callbacks) callback();
        }
        PurgeStoppedRoutines();  // frames of stopped routines may still refer to these objects
        Free(doomed);
    }
    _destroying = false;
}

std::vector<GameObject*> Engine::CollectDoomed() {
    // The requested objects and everything below them, in creation order, marked as doomed
    // and out of the live indexes before any of their steps run (roots stay listed until
    // they are freed, as the objects stay).
    std::vector<GameObject*> doomed;
    const std::vector<GameObject*> requests = std::exchange(_destroyRequests, {});
    for (GameObject* requested : requests) {
        ForTree(*requested, [&](GameObject& object) {
            // An object can be met twice, by a repeated request or through a requested ancestor.
            // The mark keeps it listed once, so it is freed once.
            if (object._doomed) return;
            object._doomed = true;
            object._destroyRequested = true;
            doomed.push_back(&object);
        });
    }
    // Requests come in any order: asking for object 9 and then for object 4, which has child 7,
    // gives 4, 7, 9.
    std::sort(doomed.begin(), doomed.end(),
              [](const GameObject* a, const GameObject* b) { return a->_number < b->_number; });
    for (GameObject* object : doomed) TrackObject(*object, false);
    return doomed;
}

void Engine::Free(const std::vector<GameObject*>& doomed) {
    for (GameObject* object : doomed) {
        GameObject* parent = object->_parent;
        // Links are undone while the whole batch still exists, since this pass reads the parent's
        // _doomed flag; erasing begins only in the next loop. A doomed parent needs no update, as
        // it goes too.
        if (parent && !parent->_doomed) parent->RemoveChild(object);
        // A child given to a doomed object during its last steps goes with it, next round.
        for (GameObject* child : object->_children) {
            if (child->_doomed) continue;
            child->_parent = nullptr;
            TrackRoot(*child);
            child->Destroy();
        }
    }
    for (GameObject* object : doomed) {
        // The root indexes hold plain pointers, so the object must leave them before the erase
        // destroys it.
        SetMember(_roots, *object, object->_number, object->_inRoots, false);
        SetMember(_activeRoots, *object, object->_number, object->_inActiveRoots, false);
        _objects.erase(object->_number);
    }
}

// Frames

void Engine::Step(double deltaSeconds) {
    _dispatcher.Drain();
    // Game time is scaled but the clock is not: Step(0.02) with timeScale 0.5 moves game time by
    // 0.01 and the clock by 0.02. At scale 0 frames still count while game time stands still.
    _time.deltaTime = deltaSeconds * _time.timeScale;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
    _clock.Advance(deltaSeconds);

    if (inputStep) inputStep();
    RunStartsAndUpdates();
    // Timers come after the updates, so a call asked for with no delay in an Update runs in the
    // same frame.
    RunDueTimers();
    RunRoutines(false);
    _tweens.Advance(_time.deltaTime);
    RunLateUpdates();
    if (renderStep) renderStep();
    RunRoutines(true);
    DestroyPending();
    if (!_pendingScene.empty()) {
        // The name is cleared before the builder runs, so a LoadScene call made by the builder is
        // kept for the next frame.
        const std::string next = std::exchange(_pendingScene, {});
        DestroyAll(true);
        BuildScene(next);
    }
    if (frameBoundaryStep) frameBoundaryStep();
}

void Engine::RunStartsAndUpdates() {
    // Works on a copy, so a component that becomes updating during these steps waits for the next
    // frame. Starts run for the whole copy before the first Update, and a component started here
    // is also updated in this frame. Conditions are tested again at each call because an earlier
    // step may have disabled a later component.
    std::vector<Component*> live = _registry.Updating();
    std::erase_if(live, [](const Component* c) { return c->GetGameObject()._creationPending; });
    for (Component* c : live) {
        if (c->_started || !c->IsActiveAndEnabled() || c->GetGameObject()._destroyRequested) continue;
        c->_started = true;
        c->Start();
        if (c->IsActiveAndEnabled()) c->OnApplicationPause(false);  // the launch counts as a resume
    }
    for (Component* c : live)
        if (c->_started && c->IsActiveAndEnabled() && !c->GetGameObject()._destroyRequested) c->Update();
}

void Engine::RunLateUpdates() {
    std::vector<Component*> live = _registry.Updating();
    // A component woken after this frame's starts is already in the updating list; leaving it out
    // keeps LateUpdate from coming before Start.
    std::erase_if(live, [](const Component* c) { return !c->_started; });
    for (Component* c : live)
        if (c->IsActiveAndEnabled()) c->LateUpdate();
}

void Engine::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    const std::vector<Component*> live = _registry.Updating();
    for (Component* c : live) c->OnApplicationPause(paused);
    if (frameBoundaryStep) frameBoundaryStep();
}

float Engine::RandomRange(float min, float max) {
    std::uniform_real_distribution<float> dist(min, max);
    return dist(_random);
}

// Timed calls

void Engine::AddTimer(Timer timer) {
    timer.order = _timerOrder++;
    _timers.push_back(std::move(timer));
    // With std::greater the front of the heap is the smallest timer, which lets RunDueTimers stop
    // at the first one not yet due.
    std::push_heap(_timers.begin(), _timers.end(), std::greater<>());
}

void Engine::After(double seconds, std::function<void()> callback, Ref<Trackable> owner) {
    // An empty reference can mean that no owner was given or that the owner has since gone. The
    // flag notes which it was at the start, so only timers that had an owner are dropped with it.
    const bool owned = static_cast<bool>(owner);
    AddTimer({_time.time + seconds, 0, std::move(owner), owned, std::move(callback), nullptr, {}});
}

void Engine::RunDueTimers() {
    // Calls asked for by these callbacks wait for the next frame, even with no delay.
    const uint64_t limit = _timerOrder;
    std::vector<Timer> later;
    while (!_timers.empty() && _timers.front().due <= _time.time) {
        std::pop_heap(_timers.begin(), _timers.end(), std::greater<>());
        Timer timer = std::move(_timers.back());
        _timers.pop_back();
        // With limit 12, a callback that asks for a call with no delay adds timer 12, due at once.
        // It is set aside until the loop ends; pushing it back straight away would pop it again
        // without end.
        if (timer.order >= limit) {
            later.push_back(std::move(timer));
            continue;
        }
        if (timer.owned && !timer.owner) continue;  // its component is gone
        timer.callback();
    }
    for (Timer& timer : later) {
        _timers.push_back(std::move(timer));
        std::push_heap(_timers.begin(), _timers.end(), std::greater<>());
    }
}

// Routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.GetGameObject().IsDestroyRequested()) {
        Log::Warning("Routine of " + owner.TypeName() + " not started: " + owner.GetGameObject().Name() +
                     " is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = RoutineHandle{_nextRoutineId++};
    entry->owner = Ref<Component>(&owner);
    entry->ownerKey = &owner;
    // The handle is read before the routine is moved into the entry on the next line.
    entry->slot.resumePoint = routine.Handle();
    entry->routine = std::move(routine);
    RoutineEntry& running = *entry;
    // Listed before its first run, so a stop asked for during that run finds the entry. The entry
    // has its own allocation, so the reference stays good when _routines grows in the meantime.
    _routinesByOwner[&owner].push_back(&running);
    _routines.push_back(std::move(entry));
    ResumeRoutine(running);  // runs up to its first wait, as a call would
    return running.handle;
}

void Engine::ResumeRoutine(RoutineEntry& entry) {
    // One routine may start another while it runs, so the outer slot is remembered and put back
    // after the inner one suspends or ends.
    RoutineWaitSlot* previous = routine_detail::CurrentSlot();
    std::coroutine_handle<> point = entry.slot.resumePoint;
    entry.slot = {};
    entry.waitSetFrame = _time.frameCount;
    routine_detail::SetCurrentSlot(&entry.slot);
    point.resume();
    routine_detail::SetCurrentSlot(previous);
    if (entry.routine.Done()) {
        entry.stopped = true;
        if (auto error = entry.routine.Handle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("Routine failed: " + std::string(e.what()));
            } catch (...) {
                Log::Error("Routine failed");
            }
        }
    } else if (entry.slot.wait == RoutineWait::None) {
        // No wait was recorded, so the old resume point is kept and tried again in the next frame.
        entry.slot = {RoutineWait::NextFrame, 0, point};  // awaited something foreign: poll next frame
    }
}

void Engine::RunRoutines(bool endOfFrame) {
    PurgeStoppedRoutines();
    // Entries are reached by index because a resumed routine may append to the list. Nothing is
    // removed meanwhile: PurgeStoppedRoutines returns early while a routine runs.
    const size_t count = _routines.size();  // routines started meanwhile wait their turn
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_routines[i];
        if (entry.stopped) continue;
        Component* owner = entry.owner.Get();
        if (!owner || !owner->GetGameObject().ActiveInHierarchy()) {
            // A routine whose owner is inactive is ended, not paused; activating the object again
            // does not bring it back.
            entry.stopped = true;
            continue;
        }
        // A NextFrame wait set in frame 10 is first due in frame 11, even if this pass of frame 10
        // is still to come. The small margin on Seconds absorbs rounding: ten steps of 0.1 add up
        // to slightly less than 1.0, yet meet a wait until 1.0.
        const RoutineWaitSlot& slot = entry.slot;
        bool due = false;
        if (endOfFrame)
            due = slot.wait == RoutineWait::EndOfFrame;
        else if (slot.wait == RoutineWait::NextFrame)
            due = entry.waitSetFrame < _time.frameCount;
        else if (slot.wait == RoutineWait::Seconds)
            due = slot.untilTime <= _time.time + 1e-9;
        if (due) ResumeRoutine(entry);
    }
    PurgeStoppedRoutines();
}

void Engine::PurgeStoppedRoutines() {
    if (routine_detail::CurrentSlot()) return;  // never free a frame while a routine runs
    for (const auto& entry : _routines) {
        if (!entry->stopped) continue;
        // The owner lists hold plain pointers to entries, so these are unlinked before the entries
        // are freed below. The lookup uses ownerKey because the owner reference may be empty by
        // now.
        auto owned = _routinesByOwner.find(entry->ownerKey);
        std::erase(owned->second, entry.get());
        if (owned->second.empty()) _routinesByOwner.erase(owned);
    }
    std::erase_if(_routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped; });
}

void Engine::StopRoutine(RoutineHandle handle) {
    // Stopping only marks the entry; its frame is freed by a later purge. A routine that stops
    // itself therefore runs on to its next wait and is not resumed after it.
    for (auto& entry : _routines)
        if (entry->handle == handle) entry->stopped = true;
}

void Engine::StopRoutinesOf(const Component& owner) {
    auto owned = _routinesByOwner.find(&owner);
    if (owned == _routinesByOwner.end()) return;
    for (RoutineEntry* entry : owned->second) entry->stopped = true;
}

}  // namespace pn
