/*
 * Joins the steps of the trick shot's predicted segments into one list of points for the line
 * renderer, predicting afresh first when continuousRun is set.
 */
#include "game/ballistics/TrickShotLine.h"

#include <vector>

#include "engine/scene/GameObject.h"

void TrickShotLine::Start() {
    TickBehaviour::Start();
    if (!trickShot) trickShot = GetComponent<TrickShot>();
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    // The steps hold world positions, so the renderer must not apply its own transform to them.
    if (lineRenderer) lineRenderer->useWorldSpace = true;
}

void TrickShotLine::OnLateUpdate() {
    if (!trickShot || !lineRenderer) return;
    if (continuousRun) trickShot->Predict();
    std::vector<engine::Vector3> points;
    for (const BallisticPath& segment : trickShot->prediction)
        for (const PathEntry& step : segment.steps) points.push_back(step.position);
    lineRenderer->SetPositions(std::move(points));
}
