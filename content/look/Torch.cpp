#include "content/look/Torch.h"

#include "content/kit/Scale.h"
#include "content/props/Particles.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::look {

engine::Light* AddTorch(engine::Transform* eyes) {
    engine::GameObject* go = engine::GameObject::Create("Torch", eyes);
    // A little below and right of the eyes, as a hand holds it: shadows then fall visibly
    // behind what the beam meets instead of hiding straight behind it.
    go->transform()->SetLocalPosition(engine::Vector3(0.12f, -0.12f, 0) * kit::kPlayerHeight);
    auto* torch = go->AddComponent<engine::Light>();
    torch->type = engine::Light::Type::Spot;
    torch->color = engine::Color::FromBytes(255, 236, 210);
    torch->intensity = 2.2f;
    torch->range = 16 * kit::kPlayerHeight;
    torch->spotAngle = 52;
    torch->spotSoftness = 0.55f;
    torch->shadows = true;
    props::BeamDust(torch);
    return torch;
}

}  // namespace content::look
