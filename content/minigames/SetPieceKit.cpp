/*
 * Builds the simple objects that set pieces are put together from: empties, drawn primitives,
 * solid boxes, bars, cameras and fire bursts. Positions and rotations are local to the given
 * parent, so a piece follows its parent when that is moved or turned. Solid, Rod and Explosion go
 * through Part for their meshes and then add a collider, a rotation or a glow. View and Explosion
 * hand back objects that are switched off, so the caller has to activate them.
 */
#include "content/minigames/SetPieceKit.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace content::minigames::kit {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject* Root(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    return go;
}

engine::MeshRenderer* Part(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color,
                           engine::PrimitiveType type) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    return engine::MeshRenderer::AddPrimitive(go, type, color);
}

GameObject* Solid(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color) {
    engine::MeshRenderer* mesh = Part(name, parent, at, size, color);
    mesh->gameObject()->AddComponent<engine::BoxCollider>();
    return mesh->gameObject();
}

// Centres a cylinder between the two ends and turns its y axis along the line joining them. The y
// scale is half the length, as the cylinder mesh is two units tall: ends 4 apart give a scale of
// 2. The ends must differ, or there is no direction to turn to.
engine::MeshRenderer* Rod(const std::string& name, Transform* parent, Vector3 from, Vector3 to,
                          float diameter, Color color) {
    const Vector3 along = to - from;
    engine::MeshRenderer* rod =
        Part(name, parent, (from + to) * 0.5f, {diameter, along.magnitude() / 2, diameter}, color,
             engine::PrimitiveType::Cylinder);
    rod->transform()->SetLocalRotation(engine::Quaternion::FromToRotation(Vector3::up(), along.normalized()));
    return rod;
}

engine::MeshRenderer* Glowing(engine::MeshRenderer* mesh, float glow) {
    // Emission is worked out from the colour at this moment, so a later colour change leaves the
    // old glow.
    mesh->material->emission = mesh->material->color * glow;
    return mesh;
}

GameObject* View(const std::string& name, Transform* parent, Vector3 from, Vector3 target,
                 float fieldOfView) {
    GameObject* cam = GameObject::Create(name, parent);
    cam->transform()->SetLocalPosition(from);
    cam->transform()->SetLocalRotation(engine::Quaternion::LookRotation((target - from).normalized()));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = fieldOfView;
    cam->SetActive(false);
    return cam;
}

GameObject* Explosion(const std::string& name, Transform* parent, Vector3 at, float size) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetLocalPosition(at);
    Glowing(Part("Fire", root->transform(), {}, Vector3::one() * size, Color::FromBytes(255, 150, 40),
                 engine::PrimitiveType::Sphere),
            2);
    Glowing(Part("Core", root->transform(), {}, Vector3::one() * size * 0.6f, Color::FromBytes(255, 240, 170),
                 engine::PrimitiveType::Sphere),
            3);
    // The light sits on the root with both spheres below it, so one SetActive shows or hides the
    // whole burst. Its reach grows with the burst: size 2 gives a range of 16.
    auto* light = root->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->color = Color::FromBytes(255, 160, 60);
    light->intensity = 4;
    light->range = size * 8;
    root->SetActive(false);
    return root;
}

}  // namespace content::minigames::kit
