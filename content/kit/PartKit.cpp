/*
 * Builds the objects that props and puzzles are assembled from. Each builder creates an object
 * under the given parent, places it, adds what it needs and returns the object or its component
 * for further setup. Rod is built on Part, then turned into place. Root is placed through
 * SetPosition and SetRotation, while the other builders use the local setters.
 */
#include "content/kit/PartKit.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::kit {

engine::GameObject* Part(engine::Transform* parent, const PartDef& def) {
    engine::GameObject* go = engine::GameObject::Create(def.name, parent);
    // `scale` multiplies offset and size alike: with scale 2, an `at` of {1, 0, 0} and a unit size
    // give x = 2 and a cube 2 across.
    go->transform()->SetLocalPosition(def.at * def.scale);
    // The size becomes the object's own scale, so anything parented to a part is stretched with
    // it.
    go->transform()->SetLocalScale(def.size * def.scale);
    engine::MeshRenderer* mesh = engine::MeshRenderer::AddPrimitive(go, def.type, def.color);
    if (def.glow > 0) mesh->material->emission = def.color * def.glow;
    if (def.solid) go->AddComponent<engine::BoxCollider>();
    return go;
}

engine::GameObject* Rod(engine::Transform* parent, const RodDef& def) {
    const engine::Vector3 along = def.to - def.from;
    // The y scale is half the length: from y = 0 to y = 4 the rod is centred at y = 2 with y scale
    // 2.
    engine::GameObject* rod = Part(parent, {.name = def.name,
                                            .at = (def.from + def.to) * 0.5f,
                                            .size = {def.diameter, along.magnitude() / 2, def.diameter},
                                            .color = def.color,
                                            .type = engine::PrimitiveType::Cylinder});
    // Coincident ends give no direction to turn towards, so such a rod keeps the rotation it was
    // created with.
    if (along.magnitude() > 1e-5f)
        rod->transform()->SetLocalRotation(
            engine::Quaternion::FromToRotation(engine::Vector3::up(), along.normalized()));
    return rod;
}

engine::MeshRenderer* MeshOf(engine::GameObject* part) {
    // Null comes back for a null part as well as for one without a renderer.
    return part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::GameObject* Root(engine::Transform* parent, const RootDef& def) {
    engine::GameObject* go = engine::GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, def.yaw, 0));
    return go;
}

engine::TextLabel* Label(engine::Transform* parent, const LabelDef& def) {
    engine::GameObject* go = engine::GameObject::Create(def.name, parent);
    go->transform()->SetLocalPosition(def.at);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->text = def.text;
    label->color = def.color;
    label->characterSize = def.size;
    return label;
}

engine::GameObject* View(engine::Transform* parent, const ViewDef& def) {
    engine::GameObject* cam = engine::GameObject::Create(def.name, parent);
    cam->transform()->SetLocalPosition(def.from);
    // Both points are in the parent's frame, so their difference is a local direction: {0, 2, 0}
    // towards {0, 2, 5} looks along +z.
    cam->transform()->SetLocalRotation(
        engine::Quaternion::LookRotation((def.target - def.from).normalized()));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = def.fieldOfView;
    cam->SetActive(false);
    return cam;
}

}  // namespace content::kit
