/*
 * Passes the engine's frame hooks on to listed behaviours. The static calls look up the current
 * manager and skip the list work without one; the member calls put a behaviour on one list per bit
 * of its tick mask, or take it off all four. Update, FixedUpdate and LateUpdate each walk their
 * own list, and the slow list is walked inside Update before the regular one. A separate count
 * bounds each walk, so an array and its count must change together.
 */
#include "game/kernel/TickUpdateManager.h"

#include "engine/runtime/InstanceSlot.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/kernel/TickBehaviour.h"

namespace {
// Re-reads the array and its count at every step, so entries added during the walk are
// called in it and a removal at or before the current index skips the entry after it.
// A behaviour that throws is reported and the walk goes on with the next entry; the guard sits
// outside the loop so the common path is a plain loop of calls.
template <class Hook>
void Walk(const TickUpdateManager::TickArray& array, const int32_t& count, Hook hook) {
    // The index lives outside the try so that it survives a throw. With A, B, C listed, if A
    // removes itself during its call, B moves to index 0 while the index goes on to 1, so C runs
    // next and B waits for the following pass.
    int32_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                TickBehaviour* b = array[static_cast<size_t>(i)];
                if (b && b->enabled()) hook(b);
            }
        } catch (const std::exception& e) {
            engine::Runtime::ReportException(e);
            // Steps past the entry that threw; without this the outer loop would call it again at
            // once, without end if it kept throwing.
            ++i;
        }
    }
}
}  // namespace

void TickUpdateManager::Init() {
    auto* go = engine::GameObject::Create("Tick Manager");
    go->hideInHierarchy = true;
    engine::DontDestroyOnLoad(go);
    // Filling the slot here means instance() has no need to search the scene for the manager.
    engine::InstanceSlot<TickUpdateManager>::Current() = go->AddComponent<TickUpdateManager>();
}

TickUpdateManager* TickUpdateManager::instance() {
    // The slot belongs to a runtime, so this is checked before the slot is touched. Callers must
    // expect null.
    if (!engine::Runtime::HasCurrent()) return nullptr;
    engine::Ref<TickUpdateManager>& slot = engine::InstanceSlot<TickUpdateManager>::Current();
    if (!slot) slot = engine::FindObjectOfType<TickUpdateManager>();
    return slot.get();
}

void TickUpdateManager::AddItem(TickBehaviour* behaviour) {
    if (auto* m = instance()) m->AddItemToArray(behaviour);
}

void TickUpdateManager::RemoveSpecificItem(TickBehaviour* behaviour) {
    if (auto* m = instance()) m->RemoveSpecificItemFromArray(behaviour);
}

// The whole game object is destroyed, not just the component. isRegister stays set, so the
// behaviour's own Unregister asks for removal again later, finds nothing listed and changes
// nothing.
void TickUpdateManager::RemoveSpecificItemAndDestroyIt(TickBehaviour* behaviour) {
    if (auto* m = instance()) m->RemoveSpecificItemFromArray(behaviour);
    if (behaviour) engine::Destroy(behaviour->gameObject());
}

void TickUpdateManager::RemoveIfStillListed(TickBehaviour* behaviour) {
    if (auto* m = engine::InstanceSlot<TickUpdateManager>::Peek()) m->RemoveSpecificItemFromArray(behaviour);
}

// The behaviour must not be null and must not be listed already. A class overriding OnUpdate and
// OnLateUpdate has mask 1 + 8 = 9 and lands on the regular and late lists; mask 0 lands on none.
void TickUpdateManager::AddItemToArray(TickBehaviour* behaviour) {
    uint8_t mask = behaviour->tickMask();
    if (mask & TickBehaviour::Regular) {
        regularArray = ExtendAndAddItemToArray(regularArray, behaviour);
        ++regularUpdateArrayCount;
    }
    if (mask & TickBehaviour::Fixed) {
        fixedArray = ExtendAndAddItemToArray(fixedArray, behaviour);
        ++fixedUpdateArrayCount;
    }
    if (mask & TickBehaviour::Slow) {
        slowArray = ExtendAndAddItemToArray(slowArray, behaviour);
        ++slowUpdateArrayCount;
    }
    if (mask & TickBehaviour::Late) {
        lateArray = ExtendAndAddItemToArray(lateArray, behaviour);
        ++lateUpdateArrayCount;
    }
}

void TickUpdateManager::RemoveSpecificItemFromArray(TickBehaviour* behaviour) {
    // The pointer is only compared, never followed, which is why a destructor can call this.
    // Checking for the item first keeps the count from dropping when nothing was removed.
    auto remove = [&](TickArray& array, int32_t& count) {
        if (!CheckIfArrayContainsItem(array, behaviour)) return;
        array = ShrinkAndRemoveItemToArray(array, behaviour);
        --count;
    };
    remove(regularArray, regularUpdateArrayCount);
    remove(fixedArray, fixedUpdateArrayCount);
    remove(slowArray, slowUpdateArrayCount);
    remove(lateArray, lateUpdateArrayCount);
}

TickUpdateManager::TickArray TickUpdateManager::ExtendAndAddItemToArray(const TickArray& array,
                                                                        TickBehaviour* behaviour) {
    TickArray out;
    out.reserve(array.size() + 1);
    out.insert(out.end(), array.begin(), array.end());
    out.push_back(behaviour);
    return out;
}

bool TickUpdateManager::CheckIfArrayContainsItem(const TickArray& array, const TickBehaviour* behaviour) {
    for (auto* e : array)
        if (e == behaviour) return true;
    return false;
}

TickUpdateManager::TickArray TickUpdateManager::ShrinkAndRemoveItemToArray(const TickArray& array,
                                                                           const TickBehaviour* behaviour) {
    TickArray out;
    // The size is unsigned, so taking 1 from an empty array's size would wrap round to a huge
    // reserve.
    out.reserve(array.empty() ? 0 : array.size() - 1);
    for (auto* e : array)
        if (e != behaviour) out.push_back(e);
    return out;
}

void TickUpdateManager::Start() {
    // Until this is set the three tick hooks return early, though behaviours can already be added
    // to the lists.
    Initializate = true;
}

void TickUpdateManager::Update() {
    if (!Initializate) return;
    SlowPass();
    Walk(regularArray, regularUpdateArrayCount, [](TickBehaviour* b) { b->OnUpdate(); });
}

void TickUpdateManager::FixedUpdate() {
    if (!Initializate) return;
    Walk(fixedArray, fixedUpdateArrayCount, [](TickBehaviour* b) { b->OnFixedUpdate(); });
}

void TickUpdateManager::LateUpdate() {
    if (!Initializate) return;
    Walk(lateArray, lateUpdateArrayCount, [](TickBehaviour* b) { b->OnLateUpdate(); });
}

void TickUpdateManager::SlowPass() {
    if (slowUpdateArrayCount == 0) return;
    float now = engine::Time::time();
    if (now - lastSlowCall < SlowUpdateTime) return;
    // Set to the current time rather than moved on by the interval, so late passes are not made up
    // for. With 0.5 s, a pass at 0.52 puts the next at 1.02 or later. It is set before the walk,
    // so it holds whatever the handlers do.
    lastSlowCall = now;
    Walk(slowArray, slowUpdateArrayCount, [](TickBehaviour* b) { b->OnSlowUpdate(); });
}

void TickUpdateManager::OnDestroy() {
    regularArray.clear();
    fixedArray.clear();
    lateArray.clear();
    slowArray.clear();
    regularUpdateArrayCount = fixedUpdateArrayCount = lateUpdateArrayCount = slowUpdateArrayCount = 0;
}
