#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/kernel/TickBehaviour.h"
#include "game/minigames/WorldPointer.h"

class AssembleMannequin;
class NodeCheckCorrectBodyParts;

// A limb of the mannequin, swung about its joint by a swipe across it (5° per unit of pointer
// movement) within `clamp`. It counts as right while it touches its own check node.
class BodyPartsMannequin : public TickBehaviour, public WorldPointerTarget {
  public:
    engine::Ref<::AssembleMannequin> assembleMannequin;
    engine::Ref<::NodeCheckCorrectBodyParts> nodeCheckCorrectBodyParts;
    // The swing's lower (x) and upper (y) limit, degrees.
    engine::Vector2 clamp{-90, 90};
    float rotationSpeed = 5;
    int dirRot = 1;
    int idBodyParts = 0;
    // Horizontal pointer movement swings it; false: vertical.
    bool rotX = true;
    // The swing so far; only z is used.
    engine::Vector3 tempRotBodyParts;
    bool checkBodyPartsCorrect = false;

    void RotBodyParts(float speed);
    // The swipe of one frame: `axis` is the pointer's movement along the limb's swing axis.
    void Swing(float axis);
    void RotateBodyPartsCorrect();
    void RotateOutBodyParts();
    int GetIDBodyParts() const { return idBodyParts; }
    void SetCheckBodyPartsCorrect(bool state) { checkBodyPartsCorrect = state; }
    bool GetCheckBodyPartsCorrect() const { return checkBodyPartsCorrect; }

    void OnWorldPointerDown(engine::Vector2) override {}
    void OnWorldPointerDrag(engine::Vector2 screen) override;
    void OnWorldPointerUp(engine::Vector2) override {}
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    // The collider is this limb's own node and the ids agree.
    bool OwnNode(engine::Collider* other) const;
};
