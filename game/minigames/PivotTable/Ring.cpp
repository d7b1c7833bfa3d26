/*
 * Turns pointer calls into the two ways a ring moves. Down, drag and up all pass through
 * ClickBlockPuzzle, which picks the action by the table's phase: a press either picks the ring up
 * or turns it, and a carried ring is dropped by casting a ray at what lies under the pointer. The
 * ring's shadowRing and that outline's collider and flag must change together, so that an outline
 * is closed while a ring sits on it and open once the ring leaves.
 */
#include "game/minigames/PivotTable/Ring.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/PivotTable/PivotTable.h"
#include "game/minigames/PivotTable/RingSignal.h"
#include "game/minigames/PivotTable/ShadowRing.h"

void Ring::Start() {
    TickBehaviour::Start();
    Init();
}

void Ring::Init() {
    // Turn adds to this angle instead of reading the transform, so it has to start from the ring's
    // pose: one placed at 120 first turns to 180, not to 60.
    angleRotCorrect = CalculationExtensions::Clamp0360(transform()->localEulerAngles().y);
    if (!meshCollider) meshCollider = gameObject()->GetComponent<engine::Collider>();
    posStart = transform()->position();
    for (size_t i = 0; i < lstRingSignal.size(); ++i)
        if (lstRingSignal[i]) lstRingSignal[i]->SetIdRingSignal(static_cast<int>(i));
}

void Ring::ClickBlockPuzzle(const std::function<void()>& eventDrag,
                            const std::function<void()>& enventClickRot) {
    if (!pivotTable || !pivotTable->canPlayMinigame()) return;
    const StatePivotTable phase = pivotTable->GetStatePivotTable();
    if (phase == StatePivotTable::Drag && !canRotClockLock) {
        // A ring with idBlock 0 cannot be carried, yet it still turns in the rotate phase.
        if (idBlock == 0) return;
        if (eventDrag) eventDrag();
    }
    // The phase is read again because a drop inside eventDrag may just have changed it to Rotate.
    // OnWorldPointerUp passes null for the click, so that same release does not also turn the
    // ring.
    if (pivotTable->GetStatePivotTable() == StatePivotTable::Rotate && enventClickRot && !canRotClockLock)
        enventClickRot();
}

void Ring::SetBlockMeshCollider(bool state) {
    if (meshCollider) meshCollider->set_enabled(state);
}

engine::Vector3 Ring::MouseWorldPosition(engine::Vector2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    // With no main camera the ring's own position stands in for the pointer, so the grip offset
    // comes out as zero.
    if (!camera) return transform()->position();
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void Ring::OnWorldPointerDown(engine::Vector2 screen) {
    if (engine::Time::timeScale() == 0) return;
    ClickBlockPuzzle([this, screen] { PickUp(screen); }, [this] { Turn(); });
}

void Ring::PickUp(engine::Vector2 screen) {
    AudioManager::PlaySoundOne(Preconsts::AuPointDownPiece);
    pivotTable->ActiveTutorialDrag(false);
    // The outline is given back: its collider can be met by a ray again, and its flag falls, or
    // CheckCorrectDrag would count an outline with no ring on it.
    if (shadowRing) {
        shadowRing->SetShadowClockMeshCollider(true);
        shadowRing->checkLocationCorrect = false;
        shadowRing = nullptr;
    }
    transform()->SetLocalScale({1, 1, 1});
    // Keeps the grip, so the ring's origin does not jump to the finger: a ring at x 2 gripped at x
    // 1.5 stays 0.5 ahead of the pointer.
    offset = transform()->position() - MouseWorldPosition(screen);
    // The carried ring's own collider must be off, or the release ray could meet it before the
    // outline behind it.
    SetBlockMeshCollider(false);
    dragging_ = true;
}

void Ring::Turn() {
    AudioManager::PlaySoundOne(Preconsts::AuRotatePipeWater);
    pivotTable->ActiveTutorialRotate(false);
    canRotClockLock = true;
    // The angle grows without wrapping: from 300 it goes to 360, then to 420.
    angleRotCorrect += kTurn;
    engine::Ref<Ring> self(this);
    engine::Tweens::LocalRotate(transform(), {0, angleRotCorrect, 0}, kTurnTime)->OnComplete([self] {
        if (self) self->canRotClockLock = false;
    });
}

void Ring::OnWorldPointerDrag(engine::Vector2 screen) {
    if (!dragging_) return;
    if (engine::Time::timeScale() == 0) {
        // Paused mid-drag: the ring goes home rather than hanging in the air under the menu.
        if (pivotTable && pivotTable->canPlayMinigame()) {
            dragging_ = false;
            BackToStart();
            SetBlockMeshCollider(true);
        }
        return;
    }
    ClickBlockPuzzle(
        [this, screen] {
            transform()->SetPosition(MouseWorldPosition(screen) + offset);
            engine::Vector3 local = transform()->localPosition();
            // The height is overwritten after the world move, so the pointer steers only local x
            // and z.
            local.y = kLiftY;
            transform()->SetLocalPosition(local);
        },
        nullptr);
}

void Ring::OnWorldPointerUp(engine::Vector2 screen) {
    if (!dragging_ || engine::Time::timeScale() == 0) return;
    ClickBlockPuzzle(
        [this, screen] {
            engine::Camera* camera = engine::Camera::main();
            engine::RaycastHit hit;
            engine::Collider* met = nullptr;
            if (camera) {
                const engine::Vector3 from = camera->transform()->position();
                if (engine::Physics::Raycast(from, (MouseWorldPosition(screen) - from).normalized(), hit))
                    met = hit.collider;
            }
            Drop(met);
        },
        nullptr);
    // Repeated outside the callback, because ClickBlockPuzzle may refuse to run it, and the ring
    // would then stay in the dragging state with its collider off.
    dragging_ = false;
    SetBlockMeshCollider(true);
}

// On an outline, right or wrong, the ring snaps into place; on anything else it goes back to its
// start; if the ray met nothing it stays where it was let go.
void Ring::Drop(engine::Collider* hit) {
    dragging_ = false;
    AudioManager::PlaySoundOne(Preconsts::AuPointUpPiece);
    ShadowRing* slot = hit ? hit->gameObject()->GetComponent<ShadowRing>() : nullptr;
    if (slot) {
        slot->SetShadowClockMeshCollider(false);
        shadowRing = slot;
        if (slot->idShadowRing == idBlock) {
            // Set before the table is told, because its check reads this outline too; the last
            // right drop changes the phase within this call.
            slot->checkLocationCorrect = true;
            if (pivotTable) pivotTable->ChangeFromDragToRotate();
        }
        transform()->SetPosition(slot->transform()->position());
    } else if (hit) {
        BackToStart();
    }
    SetBlockMeshCollider(true);
}

void Ring::BackToStart() {
    transform()->SetLocalScale({kRestScale, kRestScale, kRestScale});
    transform()->SetPosition(posStart);
}

void Ring::OnUpdate() {
    if (transform()->position().y > kLostBelow) return;
    engine::Log::Error(gameObject()->name + ": fell out of the world; put back where it started");
    // A lost ring must free its outline as well, or that outline would stay closed and might still
    // count as right.
    if (shadowRing) {
        shadowRing->SetShadowClockMeshCollider(true);
        shadowRing->checkLocationCorrect = false;
        shadowRing = nullptr;
    }
    dragging_ = false;
    BackToStart();
    SetBlockMeshCollider(true);
}
