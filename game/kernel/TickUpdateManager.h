#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class TickBehaviour;

// The only receiver of the engine's frame, physics-step and late hooks; forwards them to the
// behaviours that asked for them. Lists are copy-on-change arrays: adds and removes are rare,
// walks happen every frame.
class TickUpdateManager : public engine::Behaviour {
  public:
    using TickArray = std::vector<TickBehaviour*>;

    float SlowUpdateTime = 0.5f;
    int32_t regularUpdateArrayCount = 0;
    int32_t fixedUpdateArrayCount = 0;
    int32_t lateUpdateArrayCount = 0;
    int32_t slowUpdateArrayCount = 0;
    TickArray regularArray, fixedArray, lateArray, slowArray;
    bool Initializate = false;
    float lastSlowCall = 0;

    static void Init();
    static TickUpdateManager* instance();
    static void AddItem(TickBehaviour* behaviour);
    static void RemoveSpecificItem(TickBehaviour* behaviour);
    static void RemoveSpecificItemAndDestroyIt(TickBehaviour* behaviour);
    // Used by a behaviour's destructor: never searches, only the cached manager.
    static void RemoveIfStillListed(TickBehaviour* behaviour);

    void AddItemToArray(TickBehaviour* behaviour);
    void RemoveSpecificItemFromArray(TickBehaviour* behaviour);
    static TickArray ExtendAndAddItemToArray(const TickArray& array, TickBehaviour* behaviour);
    static bool CheckIfArrayContainsItem(const TickArray& array, const TickBehaviour* behaviour);
    static TickArray ShrinkAndRemoveItemToArray(const TickArray& array, const TickBehaviour* behaviour);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void SlowPass();
};
