#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/time/TimeState.h"

namespace engine {

class Behaviour;
class GameObject;
class Scene;
class Transform;
struct AsyncOperation;

// Points of the frame at which engine modules (input, physics, UI, tweens, rendering...)
// plug their work in, in the order docs/engine.md gives.
enum class Phase {
    Input,
    FixedStep,      // once per fixed step, after the fixed-update hooks
    PhysicsEvents,  // once per fixed step, after FixedStep
    UIEvents,
    Tweens,
    Animation,
    CameraBlend,
    Render,
    EndOfFrame,
    Count
};

// The engine's whole state: clocks, loaded scenes, sequences, modules. One is current at a
// time; the app makes one for the run and each test makes its own.
class Runtime {
  public:
    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // One frame in the order: clock and pending load, input, first-frame hooks, fixed steps,
    // UI events, update hooks, sequences, timers, tweens, animation, late-update hooks,
    // camera blending, deferred destruction, render, end of frame.
    void Frame();
    Clock& clock() { return *clock_; }
    // The manual clock, or null when the runtime runs on real time.
    ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }
    // Advances the manual clock by dt and runs one frame.
    void Step(double dt = 1.0 / 60.0);
    TimeState& time() { return time_; }

    // Application notifications: behaviour hooks first, then the static events.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();
    Event<bool>& focusChanged() { return focusChanged_; }
    Event<>& quitting() { return quitting_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool hasFocus() const { return hasFocus_; }

    // Modules: one instance of each type per runtime, made on first use and destroyed with the
    // runtime, in the reverse order of their making (docs/runtime.md). Every piece of run state
    // lives in one, so a new runtime is a new game.
    template <class T>
    T& Get() {
        const size_t slot = ModuleSlot<T>();
        if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
        // Made before it is filed: its constructor may make the modules it needs first.
        auto made = std::make_unique<T>();
        T* raw = made.get();
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        slots_[slot] = raw;
        modules_.push_back({slot, std::unique_ptr<void, void (*)(void*)>(
                                      made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return *raw;
    }
    // The module if this runtime has made it (and not yet destroyed it), else null.
    template <class T>
    [[nodiscard]] T* Find() {
        const size_t slot = ModuleSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    int AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);

    // Scenes.
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    Scene& persistentScene() { return *persistent_; }
    Scene* activeScene() const { return active_; }
    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, bool additive);
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
    // Where a new root object goes: the scene being built, else the active scene.
    Scene& SceneForNewObjects();
    void MoveToPersistent(GameObject* go);
    // Every scene in search order: loaded scenes in load order, then the persistent one.
    std::vector<Scene*> SearchOrder() const;

    // Object lifetime.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    // Runs `build` with life-cycle hooks held back, then wakes what it made: content builders
    // set their fields before any hook sees the object.
    void Build(const std::function<void()>& build);
    bool building() const { return buildDepth_ > 0; }

    // Hook plumbing used by GameObject and Behaviour.
    void RefreshBehaviour(Behaviour* b);
    void RefreshTree(GameObject* go);
    void OnDeactivated();

    SequenceRunner& sequences() { return sequences_; }
    void AddTimer(float realSeconds, std::function<void()> fn);

    // Calls a hook, reporting an exception as an error line instead of ending the run.
    template <class F>
    static void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
    static void ReportException(const std::exception& e);

  private:
    void AdvanceClock();
    void CompletePendingLoads();
    void LoadNow(const std::string& name, bool additive);
    void UnloadScene(Scene* scene);
    void RunStarts();
    void RunFixedSteps();
    void RunList(std::vector<Behaviour*>& list, void (Behaviour::*hook)());
    void CompactLists();
    void RunPhase(Phase phase);
    void RunTimers();
    void ProcessDestroyQueue();
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void ForEachLiveBehaviour(const std::function<void(Behaviour*)>& fn);
    void DestroyEverything();

    std::unique_ptr<Clock> clock_;
    double lastClock_ = 0;
    double startClock_ = 0;
    float fixedAccumulator_ = 0;
    TimeState time_;
    bool quitRequested_ = false;
    bool hasFocus_ = true;
    Event<bool> focusChanged_;
    Event<> quitting_;
    Event<Scene&> sceneLoaded_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    std::vector<std::pair<Ref<GameObject>, Ref<Behaviour>>> pendingWake_;
    struct PendingLoad {
        std::string name;
        bool additive;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::vector<Behaviour*> updateList_, fixedList_, lateList_, startQueue_;
    bool listsDirty_ = false;
    std::vector<std::pair<Ref<Object>, bool>> destroyQueue_;  // (object, is a game object)

    struct Timer {
        double due;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
    SequenceRunner sequences_;

    static constexpr int kPhases = static_cast<int>(Phase::Count);
    std::array<HandlerList<std::function<void()>>, static_cast<size_t>(Phase::Count)> hooks_;
    // A small number per module type, handed out on first use: the same in every runtime.
    static size_t NextModuleSlot();
    template <class T>
    static size_t ModuleSlot() {
        static const size_t slot = NextModuleSlot();
        return slot;
    }
    void DestroyModules();

    struct Module {
        size_t slot;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    std::vector<void*> slots_;     // by slot: the module, or null
    std::vector<Module> modules_;  // in the order of their making
    Runtime* previous_ = nullptr;
};

}  // namespace engine
