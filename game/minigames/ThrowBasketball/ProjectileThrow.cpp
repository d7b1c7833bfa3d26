/*
 * Feeds the trajectory preview and makes the thrown ball, both from the same launcher transform
 * and the same `force`. Every late update sends the present launch values to the predictor found
 * on this object. A throw builds a ball at the launcher and sets its speed directly.
 */
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/TrajectoryPredictor.h"

void ProjectileThrow::OnEnable() {
    TickBehaviour::OnEnable();
    trajectoryPredictor = GetComponent<TrajectoryPredictor>();
}

engine::Transform* ProjectileThrow::Launcher() {
    return StartPosition ? StartPosition.get() : transform();
}

// `initialSpeed` carries the undivided impulse; the predictor divides it by `mass`. The line
// therefore matches the throw only while `objectMass` equals the mass of the ball's body: a force
// of 20 and a mass of 2 give speed 10 in both.
ProjectileProperties ProjectileThrow::Properties() {
    engine::Transform* start = Launcher();
    return {.direction = start->forward(),
            .initialPosition = start->position(),
            .initialSpeed = force,
            .mass = objectMass,
            .drag = objectDrag};
}

void ProjectileThrow::OnLateUpdate() {
    if (trajectoryPredictor) trajectoryPredictor->PredictTrajectory(Properties());
}

engine::GameObject* ProjectileThrow::ThrowObject(float timeHide) {
    engine::Transform* start = Launcher();
    engine::GameObject* ball =
        Cannon::MakeBall(objectToThrow, parentBasketball.get(), start->position(), timeHide);
    if (!ball) return nullptr;
    // An impulse of `force` along the barrel, given as the speed it makes so that a body not
    // yet in the world keeps it.
    if (auto* rb = ball->GetComponent<engine::Rigidbody>())
        rb->SetVelocity(start->forward() * (force / (rb->mass > 0 ? rb->mass : 1)));
    return ball;
}

void ProjectileThrow::SetActiveLineRenderer(bool state) {
    if (trajectoryPredictor) trajectoryPredictor->SetTrajectoryVisible(state);
}
