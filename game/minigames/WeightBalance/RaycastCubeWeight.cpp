/*
 * Turns a press into a balance move: unless time is stopped, it casts a ray from the main camera
 * through the pointer and reads the tag of what it hits. A cube is asked to be picked up and a pan
 * to take the held cube; whether the move is allowed is decided further on.
 */
#include "game/minigames/WeightBalance/RaycastCubeWeight.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/Weight.h"

void RaycastCubeWeight::OnUpdate() {
    if (engine::Time::timeScale() == 0 || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Inverted mask: these two layers are left out, so their colliders cannot swallow a tap.
    const int mask =
        ~engine::LayerMask::GetMask(Preconsts::LayerPlayer, Preconsts::LayerWallNotColliderPlayer);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(ray, raycastHit, kReach, mask) || !raycastHit.collider) return;
    engine::GameObject* hit = raycastHit.collider->gameObject();
    if (hit->tag == Preconsts::TagCubeWeight) {
        selectionCubeWeight = hit->transform();
        if (auto* cube = hit->GetComponent<CubeWeight>()) cube->PickCubeWeight();
    } else if (hit->tag == Preconsts::TagWeight) {
        selectionWeight = hit->transform();
        if (auto* pan = hit->GetComponent<Weight>()) pan->ReleaseCubeWeightOn();
    }
}
