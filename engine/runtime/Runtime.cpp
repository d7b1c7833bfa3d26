/*
 * Drives a run: Frame advances the clock, finishes scene loads and then calls hooks, behaviours,
 * timers and destruction in a fixed order. Behaviours reach the frame lists through
 * RefreshBehaviour, which compares what a behaviour should be with what it is, and leave them
 * through Unregister. Hooks may create, disable or destroy objects at nearly any point, so the
 * lists are walked by index, entries are nulled in place, and queues are moved aside before they
 * are worked through. Objects are owned by their parent or scene; the lists hold plain pointers
 * that must be dropped before an object is freed.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
// Null while no runtime exists. Each constructor puts its runtime here and each destructor puts
// the previous one back, so nested runtimes must end in the reverse order of their making.
Runtime* current = nullptr;
// Bounds the work after a slow frame: with steps of 0.02 s, at most 0.4 s of game time is
// simulated in one frame.
constexpr int kMaxFixedStepsPerFrame = 20;
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    previous_ = current;
    // Set before the persistent scene is made, so code reached from here on already finds this
    // runtime.
    current = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    lastClock_ = startClock_ = clock_->Now();
}

Runtime::~Runtime() {
    // Objects go before modules, so disable and destroy hooks can still use the modules, and this
    // runtime stays current until both are gone.
    DestroyEverything();
    DestroyModules();
    current = previous_;
}

size_t Runtime::NextModuleSlot() {
    // Shared by all runtimes of the process and atomic, so two threads asking at once never get
    // the same number.
    static std::atomic<size_t> next{0};
    return next++;
}

void Runtime::DestroyModules() {
    // The reverse order of their making, so later ones may use earlier ones as they go. A module
    // is unfiled before it is destroyed: Find no longer sees it, and one that a destructor makes
    // anew joins the end of the list and goes next.
    while (!modules_.empty()) {
        Module last = std::move(modules_.back());
        modules_.pop_back();
        slots_[last.slot] = nullptr;
        last.object.reset();
    }
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine runtime exists");
    return *current;
}
bool Runtime::HasCurrent() {
    return current != nullptr;
}

void Runtime::ReportException(const std::exception& e) {
    Log::Error(std::string("exception: ") + e.what());
}

void Runtime::Step(double dt) {
    // With any clock but a manual one dt is ignored, and the frame measures the time that passed
    // by itself.
    if (auto* m = manualClock()) m->Advance(dt);
    Frame();
}

// The order matters. Loads finish before RunStarts, so a new scene's behaviours get Start and
// their first Update in the same frame; behaviours enabled after RunStarts wait for the next
// frame's. The first destroy pass comes before Render, so what was destroyed during the updates is
// not drawn, and the second takes what rendering or the end of the frame queued. The lists are
// compacted last, when no walk over them is under way.
void Runtime::Frame() {
    AdvanceClock();
    CompletePendingLoads();
    RunPhase(Phase::Input);
    RunStarts();
    RunFixedSteps();
    RunPhase(Phase::UIEvents);
    RunList(updateList_, &Behaviour::Update);
    sequences_.ResumeUpdateWaits();
    RunTimers();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunList(lateList_, &Behaviour::LateUpdate);
    RunPhase(Phase::CameraBlend);
    ProcessDestroyQueue();
    RunPhase(Phase::Render);
    sequences_.ResumeEndOfFrameWaits();
    RunPhase(Phase::EndOfFrame);
    ProcessDestroyQueue();
    CompactLists();
}

void Runtime::AdvanceClock() {
    double now = clock_->Now();
    // A clock that steps back counts as no time passed.
    double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.realtimeSinceStartup = now - startClock_;
    // The cap applies before the scale, and only to game time: 0.5 s of real time with a maximum
    // of 0.1 and a scale of 2 gives a delta of 0.2, while the unscaled delta stays 0.5.
    time_.deltaTime = std::min(static_cast<float>(real), time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
}

void Runtime::RunFixedSteps() {
    // What is left over carries into the next frame: a delta of 0.05 with steps of 0.02 runs two
    // steps and keeps 0.01.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // A small tolerance keeps 1/60 s frames from drifting a step behind 0.02 s steps.
    while (fixedAccumulator_ + 1e-6f >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunList(fixedList_, &Behaviour::FixedUpdate);
        RunPhase(Phase::FixedStep);
        RunPhase(Phase::PhysicsEvents);
        time_.inFixedStep = false;
        ++steps;
    }
    // Drops the backlog once the cap is reached; otherwise slow steps would pile up ever more
    // steps for the following frames.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void Runtime::RunList(std::vector<Behaviour*>& list, void (Behaviour::*hook)()) {
    // Index walk: the list may grow during the pass; removed entries are nulled, not erased.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        // Null entries were unregistered during this frame. A behaviour is listed from the moment
        // it is enabled, but gets no frame hook until RunStarts has set started_.
        if (!b || !b->live_ || !b->started_) continue;
        Guard([&] { (b->*hook)(); });
    }
}

void Runtime::CompactLists() {
    if (!listsDirty_) return;
    for (auto* l : {&updateList_, &fixedList_, &lateList_}) std::erase(*l, nullptr);
    listsDirty_ = false;
}

int Runtime::AddPhaseHook(Phase phase, std::function<void()> fn) {
    // Ids are unique across the phases: each phase's list is handed one of every kPhases.
    auto index = static_cast<size_t>(phase);
    int local = hooks_[index].Add(std::move(fn));
    // The id can be taken apart again: local id 3 in phase 2 becomes 3 * kPhases + 2, from which
    // RemovePhaseHook gets the phase by remainder and the local id by division.
    return local * kPhases + static_cast<int>(index);
}

void Runtime::RemovePhaseHook(int id) {
    if (id <= 0) return;
    hooks_[static_cast<size_t>(id % kPhases)].Remove(id / kPhases);
}

void Runtime::RunPhase(Phase phase) {
    hooks_[static_cast<size_t>(phase)].ForEach([](const std::function<void()>& fn) { Guard(fn); });
}

void Runtime::AddTimer(float realSeconds, std::function<void()> fn) {
    // Counts in unscaled time, so a time scale of 0 does not hold a timer back. Timers are looked
    // at once a frame, after the updates.
    timers_.push_back({time_.unscaledTime + static_cast<double>(realSeconds), std::move(fn)});
}

void Runtime::RunTimers() {
    // Due timers are moved out before any of them runs, because a callback may add timers and so
    // reallocate timers_. One added this way waits for the next frame at the earliest. Timers due
    // together run in the order they were added, not by due time.
    std::vector<Timer> due;
    auto now = static_cast<double>(time_.unscaledTime);
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now + 1e-7) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due)
        if (t.fn) Guard(t.fn);
}

// ---- application notifications ----

void Runtime::ForEachLiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    // Gathered first and called afterwards, as fn may change the tree being walked. The references
    // and the second look at live_ leave out those that an earlier call destroyed or disabled.
    std::vector<Ref<Behaviour>> live;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live_) live.emplace_back(b);
        for (auto& child : go->children()) collect(child.get());
    };
    for (Scene* s : SearchOrder())
        for (auto& r : s->roots()) collect(r.get());
    for (auto& b : live)
        if (Behaviour* p = b.get(); p && p->live_) Guard([&] { fn(p); });
}

void Runtime::NotifyFocus(bool hasFocus) {
    // Stored before anyone is told, so the flag already holds the new value when the handlers run.
    hasFocus_ = hasFocus;
    ForEachLiveBehaviour([&](Behaviour* b) { b->OnApplicationFocus(hasFocus); });
    focusChanged_.Invoke(hasFocus);
}

void Runtime::NotifyPause(bool paused) {
    ForEachLiveBehaviour([&](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Runtime::NotifyQuit() {
    ForEachLiveBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
    quitting_.Invoke();
}

// ---- scenes ----

std::vector<Scene*> Runtime::SearchOrder() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

Scene& Runtime::SceneForNewObjects() {
    // A scene being built comes before the active one, so an additive scene's objects land in it
    // although active_ stays where it was.
    if (buildingScene_) return *buildingScene_;
    if (!active_) {
        // Objects made before any scene loads live in a start-up scene that the first single
        // load replaces, as any other scene.
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoad(const std::string& name, bool additive) {
    // Nothing is built here: the load waits for the start of a frame, and the caller watches the
    // returned operation. An unregistered name returns it failed and done at once, without calling
    // its completed callback.
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        op->failed = true;
        op->isDone = true;
        return op;
    }
    // Stays at 0.9 until the scene is allowed to activate and has been built; only then does it
    // become 1.
    op->progress = 0.9f;
    pendingLoads_.push_back({name, additive, op});
    return op;
}

void Runtime::CompletePendingLoads() {
    // Loads complete in request order; one held back from activation holds the rest.
    while (!pendingLoads_.empty()) {
        // Copied and taken off the queue before loading, since a builder may request another load
        // and so change the vector. Such a request is handled by this same loop.
        PendingLoad load = pendingLoads_.front();
        if (!load.op->allowSceneActivation) return;
        pendingLoads_.erase(pendingLoads_.begin());
        LoadNow(load.name, load.additive);
        load.op->progress = 1;
        load.op->isDone = true;
        if (load.op->completed) Guard(load.op->completed);
    }
}

void Runtime::LoadNow(const std::string& name, bool additive) {
    if (!additive) {
        while (!scenes_.empty()) UnloadScene(scenes_.back().get());
        active_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    // An additive scene becomes active only when there is no active scene.
    if (!additive || !active_) active_ = scene;
    const SceneManager::Builder* builder = SceneManager::Find(name);
    Scene* outer = buildingScene_;
    buildingScene_ = scene;
    Build([&] {
        if (builder && *builder) (*builder)();
    });
    // Put back only after Build has returned. Build also wakes the new objects, so what their
    // Awake and OnEnable create still lands in this scene. The sceneLoaded_ event follows those
    // hooks but comes before Start, which waits for RunStarts.
    buildingScene_ = outer;
    sceneLoaded_.Invoke(*scene);
}

void Runtime::UnloadScene(Scene* scene) {
    while (!scene->roots_.empty()) DestroyTree(scene->roots_.back().get());
    scene->loaded_ = false;
    std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
}

void Runtime::MoveToPersistent(GameObject* go) {
    while (go->parent()) go = go->parent();
    Scene* from = go->scene();
    if (from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [go](auto& p) { return p.get() == go; });
    if (it == from->roots_.end()) return;
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    go->SetSceneRecursive(persistent_.get());
}

// ---- life cycle ----

void Runtime::Build(const std::function<void()>& build) {
    // While the depth is above zero, RefreshTree and RefreshBehaviour only note down what to wake,
    // so no Awake sees a half-built scene. Nested builds leave the waking to the outermost one.
    // After a std::exception the depth is still lowered and what was made so far is woken.
    ++buildDepth_;
    try {
        build();
    } catch (const std::exception& e) {
        ReportException(e);
    }
    --buildDepth_;
    if (buildDepth_ > 0) return;
    // Wake everything made during the build, in the order it was made.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    // Each entry holds either an object or a behaviour; one destroyed in the meantime gives null
    // for both and is skipped.
    for (auto& [object, behaviour] : pending) {
        if (Behaviour* b = behaviour.get()) {
            RefreshBehaviour(b);
        } else if (GameObject* go = object.get()) {
            RefreshTree(go);
        }
    }
}

void Runtime::RefreshTree(GameObject* go) {
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(Ref<GameObject>(go), Ref<Behaviour>());
        return;
    }
    auto& comps = go->components_;
    // Walked by index with the size read afresh, as an Awake may add components or children.
    for (size_t i = 0; i < comps.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(comps[i].get())) RefreshBehaviour(b);
    for (size_t i = 0; i < go->children_.size(); ++i) RefreshTree(go->children_[i].get());
}

// Moves a behaviour to the state its object and its enabled flag call for, and does nothing when
// it is there already. Awake needs only an active object, so a disabled behaviour gets Awake
// without OnEnable. An object queued for destruction counts as inactive.
void Runtime::RefreshBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (!go || b->IsDestroyed()) return;
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(Ref<GameObject>(), Ref<Behaviour>(b));
        return;
    }
    Ref<Behaviour> self(b);
    bool active = go->activeInHierarchy() && !go->destroyQueued_;
    if (active && !b->awoken_) {
        // Set before the call, so a refresh from inside Awake does not run it twice.
        b->awoken_ = true;
        Guard([&] { b->Awake(); });
        if (!self) return;
        // Awake may have switched its own object off or destroyed it, so the earlier answer no
        // longer holds.
        active = go->activeInHierarchy() && !go->destroyQueued_;
    }
    bool want = active && b->enabled_;
    if (want && !b->live_) {
        // Live and registered before OnEnable, so a hook that disables its own behaviour takes the
        // branch below and undoes both. That is why live_ is checked again before Start is queued.
        b->live_ = true;
        Register(b);
        Guard([&] { b->OnEnable(); });
        if (self && b->live_ && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.push_back(b);
        }
    } else if (!want && b->live_) {
        b->live_ = false;
        Unregister(b);
        Guard([&] { b->OnDisable(); });
    }
}

void Runtime::OnDeactivated() {
    sequences_.StopInactiveOwners();
}

void Runtime::Register(Behaviour* b) {
    if (b->overridesUpdate_) updateList_.push_back(b);
    if (b->overridesFixedUpdate_) fixedList_.push_back(b);
    if (b->overridesLateUpdate_) lateList_.push_back(b);
}

void Runtime::Unregister(Behaviour* b) {
    // Only engine-level behaviours override the frame hooks, so these lists stay short.
    auto drop = [&](std::vector<Behaviour*>& list) {
        for (auto& e : list)
            if (e == b) {
                // Nulled rather than erased, as RunList may be walking this list by index;
                // CompactLists removes the gaps at the end of the frame.
                e = nullptr;
                listsDirty_ = true;
            }
    };
    if (b->overridesUpdate_) drop(updateList_);
    if (b->overridesFixedUpdate_) drop(fixedList_);
    if (b->overridesLateUpdate_) drop(lateList_);
    if (b->startQueued_)
        for (auto& e : startQueue_)
            if (e == b) e = nullptr;
    // Lets a behaviour disabled before its Start be queued again when it is next enabled.
    b->startQueued_ = false;
}

void Runtime::RunStarts() {
    // Behaviours enabled by a Start run their own Start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        b->startQueued_ = false;
        if (!b->live_ || b->started_) continue;
        // Set before the call, so switching itself off and on inside Start does not queue a second
        // one.
        b->started_ = true;
        Guard([&] { b->Start(); });
    }
    startQueue_.clear();
}

void Runtime::Destroy(Object* object) {
    if (!Alive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_) return;
        // Makes a repeated Destroy do nothing, and keeps RefreshBehaviour from waking anything on
        // this object while it waits in the queue.
        go->destroyQueued_ = true;
        destroyQueue_.emplace_back(Ref<Object>(object), true);
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    // The flag chooses the cast in ProcessDestroyQueue: true means a GameObject, false a
    // Component.
    destroyQueue_.emplace_back(Ref<Object>(object), false);
}

// Runs the hooks and frees the object before returning, where Destroy waits for the queue. A
// Transform is passed over without a message.
void Runtime::DestroyImmediate(Object* object) {
    if (!Alive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c)) {
        DestroyComponentNow(c);
    }
}

void Runtime::ProcessDestroyQueue() {
    // Destroy hooks may queue more destruction; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [ref, isObject] : queue) {
            Object* o = ref.get();
            // When a parent and its child are both queued, the parent's tree may already have
            // taken the child along.
            if (!o) continue;
            if (isObject) {
                DestroyTree(static_cast<GameObject*>(o));
            } else {
                DestroyComponentNow(static_cast<Component*>(o));
            }
        }
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->live_) {
            b->live_ = false;
            Unregister(b);
            Guard([&] { b->OnDisable(); });
        }
        // A behaviour that never woke gets no OnDestroy, just as one that is not live gets no
        // OnDisable.
        if (b->awoken_) Guard([&] { b->OnDestroy(); });
        sequences_.StopOwnedBy(b);
    }
    GameObject* go = c->gameObject();
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it == comps.end()) return;
    // Taken out of the vector first, so the component's destructor runs at the end of the
    // function, when the list no longer contains it.
    std::unique_ptr<Component> owned = std::move(*it);
    comps.erase(it);
    // Freed here, after the hooks: nothing of the frame still points at it.
}

void Runtime::DestroyTree(GameObject* go) {
    if (go->IsDestroyed()) return;
    Ref<GameObject> self(go);
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroyQueued_ = true;
        for (auto& c : g->children_) mark(c.get());
    };
    // The whole tree is marked before the first hook runs, so nothing a hook does can wake or
    // enable a behaviour in it.
    mark(go);
    // Disable hooks see a whole hierarchy; destroy hooks run once every disable hook has.
    std::vector<Ref<Behaviour>> all;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
        for (auto& c : g->children_) collect(c.get());
    };
    collect(go);
    for (auto& r : all)
        if (Behaviour* b = r.get(); b && b->live_) {
            b->live_ = false;
            Unregister(b);
            Guard([&] { b->OnDisable(); });
        }
    for (auto& r : all)
        if (Behaviour* b = r.get(); b && b->awoken_) Guard([&] { b->OnDestroy(); });
    // Last step before the memory goes: the frame lists, the start queue and the sequences must
    // hold no pointer to these behaviours. Unregistering one twice does no harm.
    for (auto& r : all)
        if (Behaviour* b = r.get()) {
            Unregister(b);
            sequences_.StopOwnedBy(b);
        }
    // A hook may have destroyed this tree already, and then go must not be touched.
    if (!self) return;
    std::function<void(GameObject*)> kill = [&](GameObject* g) {
        for (auto& c : g->components_) c->MarkDestroyed();
        g->MarkDestroyed();
        for (auto& c : g->children_) kill(c.get());
    };
    // Everything is marked before anything is freed, so the destructors below run on a tree
    // already known as destroyed.
    kill(go);
    auto& siblings = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [go](auto& p) { return p.get() == go; });
    if (it != siblings.end()) {
        // Held here while the list is closed up; the tree is freed at the end of this block.
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings.erase(it);
    }
}

void Runtime::DestroyEverything() {
    // Waiting loads are dropped so that none builds a scene during the teardown. The persistent
    // objects go after all scenes, so they are still there for the hooks of scene objects.
    pendingLoads_.clear();
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    while (!persistent_->roots_.empty()) DestroyTree(persistent_->roots_.back().get());
    sequences_.StopAll();
    timers_.clear();
}

}  // namespace engine
