#include "game/items/TorchGlint.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void TorchGlint::OnUpdate() {
    TickBehaviour::OnUpdate();
    if (!sparkle) return;
    // The emitter keeps a plain pointer: it is handed the torch afresh while the torch lasts.
    sparkle->litBy = torch_ ? torch_.get() : nullptr;
    sparkle->set_enabled(torch_ != nullptr);
}

void TorchGlint::OnSlowUpdate() {
    TickBehaviour::OnSlowUpdate();
    if (torch_) return;
    if (engine::GameObject* go = engine::FindGameObject(kTorchName))
        torch_ = go->GetComponent<engine::Light>();
}
