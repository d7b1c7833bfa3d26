/*
 * Puts a component on the current renderer's list when enabled and removes it when disabled.
 */
#include "engine/render/RenderComponent.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderComponent::OnEnable() {
    Renderer::Current().Add(this);
}
void RenderComponent::OnDisable() {
    Renderer::Current().Remove(this);
}

}  // namespace engine
