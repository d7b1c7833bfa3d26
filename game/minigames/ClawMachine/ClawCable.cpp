/*
 * Fits the bar between claw and gantry in the parent's space, where `top` and the claw's height
 * can be compared directly.
 */
#include "game/minigames/ClawMachine/ClawCable.h"

#include <algorithm>

void ClawCable::OnLateUpdate() {
    engine::Transform* c = claw.get();
    engine::Transform* parent = transform()->parent();
    if (!c || !parent) return;
    const engine::Vector3 low = parent->InverseTransformPoint(c->position());
    const float length = std::max(0.01f, top - low.y);
    // With top 3 and the claw at 1, the length is 2, the centre sits at 2 and the y scale is 1,
    // which suits a mesh two units tall.
    transform()->SetLocalPosition({low.x, low.y + length / 2, low.z});
    transform()->SetLocalScale({diameter, length / 2, diameter});
}
