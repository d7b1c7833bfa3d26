/*
 * Finds the mesh renderer once at start and overwrites its material's texture offset on each fixed
 * tick; without a renderer or material the tick does nothing.
 */
#include "game/player/ScrollTexture.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void ScrollTexture::Start() {
    TickBehaviour::Start();
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void ScrollTexture::OnFixedUpdate() {
    TickBehaviour::OnFixedUpdate();
    engine::MeshRenderer* renderer = meshRenderer.get();
    if (!renderer || !renderer->material) return;
    // Absolute, never wrapped: the texture's own repeat takes care of values past 1.
    const float t = static_cast<float>(engine::Time::realtimeSinceStartup());
    // With a speed of 0.5, ten seconds give 5.
    renderer->material->mainTextureOffset = {t * scrollSpeedX, t * scrollSpeedY};
}
