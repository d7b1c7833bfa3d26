/*
 * Runs one pointing loop at a time, which re-aims and stretches the arrow each frame until its
 * target is gone. A new step is stored in stepTutorials and copied to target when pointing begins.
 * Disabling stops the loop but keeps target, which lets enabling resume it.
 */
#include "game/player/ArrowTutorial.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

void ArrowTutorial::OnEnable() {
    Singleton<ArrowTutorial>::OnEnable();
    // Back after the player was away (a death and a revive): still pointing where it was.
    if (target) StartPointing();
}

void ArrowTutorial::OnDisable() {
    Singleton<ArrowTutorial>::OnDisable();
    StopTutorialsArrow();
}

void ArrowTutorial::SetTransArrowTutorial(engine::Transform* trans) {
    stepTutorials = trans;
    EventTutorial();
}

void ArrowTutorial::EventTutorial() {
    gameObject()->SetActive(true);
    // Activating the object can run OnEnable, which starts a loop on the old target; that loop is
    // stopped before the target changes.
    corArrow.Stop();
    target = stepTutorials;
    if (target) target->gameObject()->SetActive(true);
    StartPointing();
}

void ArrowTutorial::EventFinishTutorial() {
    if (target) target->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void ArrowTutorial::StopTutorialsArrow() {
    corArrow.Stop();
    // Only the pending step is cleared; target stays set for OnEnable to pick up again.
    stepTutorials.reset();
}

void ArrowTutorial::StartPointing() {
    corArrow.Stop();
    corArrow = engine::StartSequence(this, PointingLoop());
}

engine::Sequence ArrowTutorial::PointingLoop() {
    while (target) {
        PointAtTarget();
        co_await engine::NextFrame{};
    }
}

void ArrowTutorial::PointAtTarget() {
    engine::Transform* self = transform();
    const engine::Vector3 to = target->position();
    valueScale = (to - self->position()).magnitude();
    // Standing on the target there is no way to face.
    if (valueScale > 1e-4f) self->LookAt(to);
    // At distance 4 with offset 2 the texture repeats 8 times along the arrow.
    if (meshArrow && meshArrow->material) meshArrow->material->mainTextureScale = {valueScale * offset, 1};
    const engine::Vector3 scale = self->localScale();
    self->SetLocalScale({scale.x, scale.y, valueScale * rateSacle});
}
