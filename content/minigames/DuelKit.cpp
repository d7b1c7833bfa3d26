#include "content/minigames/SetPieceKit.h"

#include "content/kit/Scale.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "game/items/Chest.h"

namespace content::minigames {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

GameObject* Root(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    return go;
}

engine::MeshRenderer* Part(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color,
                           PrimitiveType type) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    return engine::MeshRenderer::AddPrimitive(go, type, color);
}

engine::MeshRenderer* SolidPart(const std::string& name, Transform* parent, Vector3 at, Vector3 size,
                                Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider>()->size = size;
    engine::MeshRenderer* mesh = Part("Mesh", go->transform(), {}, size, color);
    return mesh;
}

engine::MeshRenderer* Glowing(engine::MeshRenderer* mesh, float glow) {
    mesh->material->emission = mesh->material->color * glow;
    return mesh;
}

engine::TextLabel* Label(const std::string& name, Transform* parent, Vector3 at, float size, Color color,
                         const std::string& text) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->text = text;
    label->color = color;
    label->characterSize = size;
    return label;
}

void Highlight(GameObject* go) {
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
}

GameObject* View(const std::string& name, Transform* parent, Vector3 from, Vector3 target) {
    GameObject* cam = GameObject::Create(name, parent);
    cam->transform()->SetLocalPosition(from);
    cam->transform()->SetLocalRotation(engine::Quaternion::LookRotation((target - from).normalized()));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = 55;
    cam->SetActive(false);
    return cam;
}

Transform* LidHingeZ(Chest* chest) {
    Transform* lid = chest->lidChest.get();
    if (!lid) return nullptr;
    // The frame's z runs along the chest's -x, the lid's own hinge axis, so a turn to -90 about
    // z lifts the lid as its own hinge would.
    GameObject* frame = GameObject::Create("LidFrame", lid->parent());
    frame->transform()->SetLocalPosition(lid->localPosition());
    frame->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -90, 0));
    GameObject* hinge = GameObject::Create("LidHinge", frame->transform());
    lid->SetParent(hinge->transform(), false);
    lid->SetLocalPosition({});
    lid->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    return hinge->transform();
}

}  // namespace content::minigames
