#include "content/kit/MapKit.h"

#include <cmath>

#include "content/audio/SynthRecipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureKit.h"
#include "game/flow/MapController.h"
#include "game/player/AddParentForPlayer.h"
#include "game/player/ScrollTexture.h"

namespace content::kit {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// How far above a platform's top its ride volume reaches: a standing player's whole height.
constexpr float kRideHeight = 2.5f;

GameObject* Mesh(Transform* parent, Vector3 size, Color color,
                 engine::PrimitiveType type = engine::PrimitiveType::Cube) {
    GameObject* mesh = GameObject::Create("Mesh", parent);
    mesh->transform()->SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(mesh, type, color);
    return mesh;
}

// Soft bands of light on dark water, tiling seamlessly.
std::shared_ptr<engine::Picture> RipplePicture() {
    const char* name = "WaterRipples";
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    using Kit = engine::PictureKit;
    Kit kit(64, 64, Color::FromBytes(40, 62, 70));
    for (int band = 0; band < 4; ++band) {
        float y = 8.0f + 16.0f * static_cast<float>(band);
        kit.Fill(Kit::Shape::Rect(0, y - 2, 64, 4, 2),
                 Kit::Paint::Solid(Color::FromBytes(90, 120, 128, 150)));
    }
    return kit.Register(name);
}
}  // namespace

MapRoot BeginMap(const std::string& name, Color ambient, Color fog, float fogDensity) {
    auto& mood = engine::RenderSettings::Current();
    mood.ambientLight = ambient;
    mood.fog = true;
    mood.fogColor = fog;
    mood.fogDensity = fogDensity;
    GameObject* root = GameObject::Create(name);
    return {root, root->AddComponent<MapController>(), root->transform()};
}

void Enclosure(Transform* parent, float halfWidth, float zStart, float zEnd, float base, float height,
               Color color) {
    // Each wall's inner face is on the map's edge.
    const float side = halfWidth + 0.25f;
    Wall("WallLeft", parent, {-side, 0, zStart}, {-side, 0, zEnd}, base, height, color);
    Wall("WallRight", parent, {side, 0, zStart}, {side, 0, zEnd}, base, height, color);
    Wall("WallBack", parent, {-halfWidth, 0, zStart - 0.25f}, {halfWidth, 0, zStart - 0.25f}, base, height,
         color);
    Wall("WallEnd", parent, {-halfWidth, 0, zEnd + 0.25f}, {halfWidth, 0, zEnd + 0.25f}, base, height, color);
}

GameObject* Block(const std::string& name, Transform* parent, Vector3 center, Vector3 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    go->AddComponent<engine::BoxCollider>()->size = size;
    Mesh(go->transform(), size, color);
    return go;
}

GameObject* Floor(const std::string& name, Transform* parent, Vector3 top, float width, float depth,
                  Color color, float thickness) {
    return Block(name, parent, {top.x, top.y - thickness / 2, top.z}, {width, thickness, depth}, color);
}

GameObject* Wall(const std::string& name, Transform* parent, Vector3 from, Vector3 to, float base,
                 float height, Color color, float thickness) {
    Vector3 along(to.x - from.x, 0, to.z - from.z);
    float length = along.magnitude();
    Vector3 mid((from.x + to.x) / 2, base + height / 2, (from.z + to.z) / 2);
    GameObject* go = Block(name, parent, mid, {thickness, height, length}, color);
    if (length > 0) go->transform()->SetRotation(engine::Quaternion::LookRotation(along.normalized()));
    return go;
}

GameObject* DoorwayWall(const std::string& name, Transform* parent, float z, float x0, float x1, float gapX,
                        float gapWidth, float gapHeight, float base, float height, Color color,
                        float thickness) {
    GameObject* wall = GameObject::Create(name, parent);
    Transform* w = wall->transform();
    const float left = gapX - gapWidth / 2, right = gapX + gapWidth / 2;
    if (left > x0)
        Block("Left", w, {(x0 + left) / 2, base + height / 2, z}, {left - x0, height, thickness}, color);
    if (x1 > right)
        Block("Right", w, {(right + x1) / 2, base + height / 2, z}, {x1 - right, height, thickness}, color);
    if (height > gapHeight)
        Block("Header", w, {gapX, base + (gapHeight + height) / 2, z},
              {gapWidth, height - gapHeight, thickness}, color);
    return wall;
}

GameObject* Stairs(const std::string& name, Transform* parent, Vector3 foot, float width, int steps,
                   float rise, float run, Color color) {
    GameObject* flight = GameObject::Create(name, parent);
    flight->transform()->SetPosition(foot);
    for (int i = 1; i <= steps; ++i) {
        float height = rise * static_cast<float>(i);
        Vector3 center(foot.x, foot.y + height / 2, foot.z + run * (static_cast<float>(i) - 0.5f));
        Block("Step " + std::to_string(i - 1), flight->transform(), center, {width, height, run}, color);
    }
    return flight;
}

Transform* Point(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    return go->transform();
}

engine::Light* Lamp(const std::string& name, Transform* parent, Vector3 position, Color color,
                    float intensity, float range) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}

GameObject* MovingPlatform(const std::string& name, Transform* parent, Vector3 from, Vector3 to, Vector3 size,
                           float seconds, Color color) {
    GameObject* platform = Block(name, parent, from, size, color);
    auto* ride = Volume<AddParentForPlayer>("RideVolume", platform->transform(),
                                            from + Vector3(0, size.y / 2 + kRideHeight / 2, 0),
                                            {size.x, kRideHeight, size.z});
    ride->parentAddPlayer = platform->transform();
    // The tween dies with the map; it holds while the game is paused.
    engine::Tweens::Move(platform->transform(), to, seconds)
        ->SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return platform;
}

GameObject* FlowingSurface(const std::string& name, Transform* parent, Vector3 center, float width,
                           float depth, float speedX, float speedY, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    // The plane primitive is 10 x 10.
    go->transform()->SetLocalScale({width / 10, 1, depth / 10});
    auto* renderer = engine::MeshRenderer::AddPrimitive(go, engine::PrimitiveType::Plane, color);
    renderer->material->mainTexture = RipplePicture();
    renderer->material->mainTextureScale = {std::max(1.0f, width / 4), std::max(1.0f, depth / 4)};
    auto* scroll = go->AddComponent<ScrollTexture>();
    scroll->scrollSpeedX = speedX;
    scroll->scrollSpeedY = speedY;
    return go;
}

GameObject* AmbientSound(const std::string& name, Transform* parent, Vector3 position,
                         const std::string& clipName, float seconds, float volume) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = SynthRecipes::Wind(clipName, seconds);
    source->loop = true;
    source->volume = volume;
    source->playOnAwake = true;
    return go;
}

}  // namespace content::kit
