#include "content/items/FurnitureTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/PartKit.h"
#include "content/props/PropKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/items/BallClawMachine.h"
#include "game/items/CabinetDrawers.h"
#include "game/items/Chest.h"
#include "game/items/ChestLock.h"
#include "game/items/Gemstone.h"
#include "game/items/Key.h"
#include "game/items/TorchGlint.h"
#include "game/items/TurnOnTheLight.h"

namespace content::items {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
constexpr float m = props::kMetre;

const Color kOak = Color::FromBytes(104, 70, 44);
const Color kDarkOak = Color::FromBytes(62, 42, 28);
const Color kIron = Color::FromBytes(58, 56, 54);
const Color kBrass = Color::FromBytes(190, 150, 70);
const Color kVelvet = Color::FromBytes(96, 26, 34);
const Color kMachine = Color::FromBytes(70, 78, 84);
const Color kSocket = Color::FromBytes(22, 20, 24);
const Color kGlass = Color(0.7f, 0.85f, 0.9f, 0.25f);

// A drawn part in metres of its parent's frame.
GameObject* Part(Transform* parent, const std::string& name, Vector3 at, Vector3 size, Color color,
                 PrimitiveType type = PrimitiveType::Cube) {
    return kit::Part(parent,
                     {.name = name, .at = at, .size = size, .color = color, .type = type, .scale = m});
}
// A drawn part the player bumps into and the aim stops at.
GameObject* SolidPart(Transform* parent, const std::string& name, Vector3 at, Vector3 size, Color color) {
    return kit::Part(parent,
                     {.name = name, .at = at, .size = size, .color = color, .scale = m, .solid = true});
}
GameObject* Glowing(GameObject* go, Color glow) {
    auto* material = go->GetComponent<engine::MeshRenderer>()->material.get();
    material->emission = glow;
    material->unlit = true;
    return go;
}
// An unscaled object for an item, at `at` metres, with its aiming box in metres.
GameObject* ItemObject(Transform* parent, const std::string& name, Vector3 at, Vector3 box,
                       Vector3 boxCenter = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at * m);
    go->tag = "Items";
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->size = box * m;
    collider->center = boxCenter * m;
    return go;
}
void Highlight(GameObject* go) {
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
}
// A key of `icon` lying at `local` (metres) in `parent`'s frame, its aiming box `box` units
// round `boxCenter`.
Key* KeyIn(Transform* parent, const std::string& icon, Vector3 local, Vector3 box, Vector3 boxCenter = {}) {
    Key* key = PlaceKey(parent, {.name = "Key", .icon = icon});
    key->transform()->SetLocalPosition(local * m);
    key->transform()->SetLocalRotation(Quaternion::identity());
    auto* collider = key->GetComponent<engine::BoxCollider>();
    collider->size = box;
    collider->center = boxCenter;
    return key;
}
// A cut gem: a cube stood on a corner and drawn out upwards into a crystal, glinting in its
// colour.
GameObject* GemShape(Transform* parent, const std::string& name, Vector3 at, float size, Color colour) {
    GameObject* gem = GameObject::Create(name, parent);
    gem->transform()->SetLocalPosition(at * m);
    gem->transform()->SetLocalScale({1, 1.6f, 1});
    GameObject* cut = Part(gem->transform(), "Facets", {}, {size, size, size}, colour);
    cut->transform()->SetLocalRotation(Quaternion::Euler(45, 0, 35.26f));
    auto* material = cut->GetComponent<engine::MeshRenderer>()->material.get();
    material->emission = colour * 0.8f;
    material->roughness = 0.1f;
    return gem;
}

// Chest: outside 0.9 × 0.5 m, the body 0.45 m high; walls 3 cm.
constexpr float kChestW = 0.9f, kChestD = 0.5f, kChestH = 0.45f, kBoard = 0.03f;

void ChestBody(Transform* t) {
    const float w = kChestW, d = kChestD, h = kChestH, b = kBoard;
    SolidPart(t, "Wood Floor", {0, 0.06f + b / 2, 0}, {w, b, d}, kDarkOak);
    SolidPart(t, "Wood Front", {0, h / 2 + 0.03f, -d / 2 + b / 2}, {w, h - 0.06f, b}, kOak);
    SolidPart(t, "Wood Back", {0, h / 2 + 0.03f, d / 2 - b / 2}, {w, h - 0.06f, b}, kOak);
    for (float x : {-1.0f, 1.0f})
        SolidPart(t, "Wood Side", {x * (w / 2 - b / 2), h / 2 + 0.03f, 0}, {b, h - 0.06f, d - 2 * b}, kOak);
    Part(t, "Velvet", {0, 0.06f + b + 0.005f, 0}, {w - 2 * b, 0.01f, d - 2 * b}, kVelvet);
    // A plinth and corner feet, and iron bands round the body.
    Part(t, "Wood Plinth", {0, 0.045f, 0}, {w + 0.02f, 0.03f, d + 0.02f}, kDarkOak);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Part(t, "Wood Foot", {x * (w / 2 - 0.04f), 0.015f, z * (d / 2 - 0.04f)}, {0.08f, 0.03f, 0.08f},
                 kDarkOak);
    for (float x : {-0.28f, 0.28f}) {
        Part(t, "Metal Band", {x, h / 2 + 0.03f, -d / 2 - 0.004f}, {0.05f, h - 0.05f, 0.008f}, kIron);
        Part(t, "Metal Band", {x, h / 2 + 0.03f, d / 2 + 0.004f}, {0.05f, h - 0.05f, 0.008f}, kIron);
    }
    // The iron rim round the opening: four strips, the opening left clear.
    for (float z : {-1.0f, 1.0f})
        Part(t, "Metal Rim", {0, h - 0.01f, z * (d / 2 - b / 2)}, {w + 0.012f, 0.03f, b + 0.012f}, kIron);
    for (float x : {-1.0f, 1.0f})
        Part(t, "Metal Rim", {x * (w / 2 - b / 2), h - 0.01f, 0}, {b + 0.012f, 0.03f, d}, kIron);
    for (float x : {-1.0f, 1.0f})
        Part(t, "Metal Handle", {x * (w / 2 + 0.015f), h * 0.6f, 0}, {0.02f, 0.04f, 0.16f}, kIron);
}

// The lid, hinged at the back of the body's top: drawn from the hinge forwards (-z), a flat
// board under a rounded top, banded like the body, with the hasp at its front.
Transform* ChestLid(Transform* t) {
    GameObject* hinge = GameObject::Create("Lid", t);
    hinge->transform()->SetLocalPosition(Vector3(0, kChestH, kChestD / 2) * m);
    Transform* lid = hinge->transform();
    const float w = kChestW, d = kChestD;
    SolidPart(lid, "Wood Lid", {0, 0.03f, -d / 2}, {w, 0.06f, d}, kOak);
    GameObject* dome =
        Part(lid, "Wood Dome", {0, 0.06f, -d / 2}, {0.18f, w / 2, d * 0.96f}, kOak, PrimitiveType::Cylinder);
    dome->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    for (float x : {-0.28f, 0.28f}) {
        GameObject* band = Part(lid, "Metal Band", {x, 0.06f, -d / 2}, {0.19f, 0.0125f, d * 0.98f}, kIron,
                                PrimitiveType::Cylinder);
        band->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    }
    Part(lid, "Handle Hasp", {0, 0.0f, -d - 0.008f}, {0.07f, 0.1f, 0.012f}, kBrass);
    return lid;
}
}  // namespace

Chest* PlaceChest(Transform* parent, const ChestDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* t = root->transform();
    ChestBody(t);
    Chest* chest = root->AddComponent<Chest>();
    chest->lidChest = ChestLid(t);
    chest->dirRot = Chest::DirRot::RotX;
    chest->rotChest = kChestOpenAngle;
    chest->timeRot = kChestOpenTime;
    if (!def.lockIcon.empty()) {
        // The lock plate under the hasp, its keyhole in the colour of the key it takes.
        GameObject* lock =
            ItemObject(t, "Lock", {0, kChestH - 0.08f, -kChestD / 2 - 0.02f}, {0.2f, 0.2f, 0.08f});
        Part(lock->transform(), "Handle Plate", {}, {0.11f, 0.13f, 0.02f}, kBrass);
        Part(lock->transform(), "Keyhole", {0, -0.01f, -0.011f}, {0.03f, 0.05f, 0.004f},
             IconColour(def.lockIcon));
        Highlight(lock);
        auto* item = lock->AddComponent<ChestLock>();
        item->typeItem = TypeItem::Release;
        item->SpriteItem = Icon(def.lockIcon);
        item->chest = chest;
        item->OnValidate();
    }
    if (!def.keyInside.empty()) KeyIn(t, def.keyInside, {0, 0.06f + kBoard + 0.03f, 0}, {1.2f, 0.4f, 1.0f});
    return chest;
}

ChestLock* LockOf(Chest* chest) {
    GameObject* lock = chest ? chest->gameObject()->FindDescendant("Lock") : nullptr;
    return lock ? lock->GetComponent<ChestLock>() : nullptr;
}

namespace {
// A chest of drawers 0.8 m wide, 0.45 m deep, each drawer 0.26 m high over a 0.12 m plinth.
constexpr float kUnitW = 0.8f, kUnitD = 0.45f, kDrawerH = 0.26f, kPlinth = 0.12f, kSide = 0.025f;

// A drawer: its front (the aiming box) and an open box behind it; origin at the middle of its
// front's back face, so it slides out along -z.
CabinetDrawers* Drawer(Transform* t, int index, float y) {
    const float w = kUnitW - 2 * kSide - 0.01f, h = kDrawerH - 0.02f, depth = kUnitD - 0.06f;
    GameObject* go = ItemObject(t, "Drawer " + std::to_string(index), {0, y, -kUnitD / 2 + 0.02f},
                                {w, h, 0.03f}, {0, 0, -0.015f});
    Transform* d = go->transform();
    Part(d, "Wood Front", {0, 0, -0.015f}, {w, h, 0.03f}, kOak);
    Part(d, "Wood Panel", {0, 0, -0.032f}, {w - 0.1f, h - 0.08f, 0.006f}, kDarkOak);
    Part(d, "Handle", {0, 0.02f, -0.05f}, {0.12f, 0.025f, 0.025f}, kBrass);
    for (float x : {-0.05f, 0.05f})
        Part(d, "Handle Post", {x, 0.02f, -0.04f}, {0.015f, 0.015f, 0.02f}, kBrass);
    const float wall = h * 0.7f;
    Part(d, "Wood Bottom", {0, -h / 2 + 0.01f, depth / 2}, {w - 0.02f, 0.012f, depth}, kDarkOak);
    for (float x : {-1.0f, 1.0f})
        Part(d, "Wood Side", {x * (w / 2 - 0.016f), -h / 2 + wall / 2, depth / 2}, {0.012f, wall, depth},
             kDarkOak);
    Part(d, "Wood Back", {0, -h / 2 + wall / 2, depth - 0.006f}, {w - 0.02f, wall, 0.012f}, kDarkOak);
    Highlight(go);
    auto* drawer = go->AddComponent<CabinetDrawers>();
    drawer->typeItem = TypeItem::Interact;
    // Out is towards the front, local -z.
    drawer->distance = -kDrawerTravel;
    drawer->OnValidate();
    return drawer;
}
}  // namespace

GameObject* PlaceDrawers(Transform* parent, const DrawersDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* t = root->transform();
    const int count = std::max(1, def.drawers);
    const float w = kUnitW, d = kUnitD, h = kPlinth + static_cast<float>(count) * kDrawerH + 0.03f;
    for (float x : {-1.0f, 1.0f})
        SolidPart(t, "Wood Side", {x * (w / 2 - kSide / 2), h / 2, 0}, {kSide, h, d}, kOak);
    SolidPart(t, "Wood Top", {0, h - 0.015f, 0}, {w + 0.03f, 0.03f, d + 0.02f}, kOak);
    SolidPart(t, "Wood Back", {0, h / 2, d / 2 - 0.01f}, {w - 2 * kSide, h, 0.02f}, kDarkOak);
    SolidPart(t, "Wood Plinth", {0, kPlinth / 2, 0}, {w - 2 * kSide, kPlinth, d}, kDarkOak);
    for (int i = 0; i < count; ++i) {
        const float y = h - 0.03f - kDrawerH * (static_cast<float>(i) + 0.5f);
        // The rail under each drawer, which hides the drawer below's contents.
        SolidPart(t, "Wood Rail", {0, y - kDrawerH / 2 + 0.005f, 0.01f}, {w - 2 * kSide, 0.01f, d - 0.04f},
                  kDarkOak);
        CabinetDrawers* drawer = Drawer(t, i, y);
        if (i == def.keyDrawer && !def.keyInside.empty())
            // Far enough back that a player standing at the open drawer sees over its front;
            // its aiming box reaches up to the drawer's rim.
            KeyIn(drawer->transform(), def.keyInside, {0, -kDrawerH / 2 + 0.03f, 0.2f}, {1.2f, 0.5f, 0.6f},
                  {0, 0.15f, 0});
    }
    return root;
}

CabinetDrawers* DrawerOf(GameObject* unit, int index) {
    GameObject* go = unit ? unit->FindDescendant("Drawer " + std::to_string(index)) : nullptr;
    return go ? go->GetComponent<CabinetDrawers>() : nullptr;
}

namespace {
// The gem machine: a steel cabinet 0.9 m high, its sockets in a row on a slanted panel, the
// key's glass case on top.
constexpr float kMachineW = 0.35f, kMachineH = 0.9f, kMachineD = 0.5f, kSocketPitch = 0.2f;
}  // namespace

GemMachine PlaceGemMachine(Transform* parent, const GemMachineDef& def) {
    GemMachine out;
    out.root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* t = out.root->transform();
    const int n = static_cast<int>(def.gems.size());
    const float w = std::max(kMachineW, kSocketPitch * static_cast<float>(n) + 0.15f);
    SolidPart(t, "Metal Cabinet", {0, kMachineH / 2, 0}, {w, kMachineH, kMachineD}, kMachine);
    Part(t, "Metal Trim", {0, kMachineH + 0.01f, 0}, {w + 0.03f, 0.02f, kMachineD + 0.03f}, kIron);
    // Gauges and a dead lamp above the sockets, so it reads as a machine waiting for power.
    Part(t, "Metal Panel", {0, kMachineH * 0.72f, -kMachineD / 2 - 0.006f}, {w - 0.06f, 0.3f, 0.012f}, kIron);
    for (int i = 0; i < 2; ++i) {
        GameObject* gauge =
            Part(t, "Dial", {(i ? 0.5f : -0.5f) * (w - 0.2f), kMachineH * 0.5f, -kMachineD / 2 - 0.01f},
                 {0.09f, 0.005f, 0.09f}, Color::FromBytes(220, 214, 190), PrimitiveType::Cylinder);
        gauge->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    }
    for (int i = 0; i < n; ++i) {
        const std::string& icon = def.gems[static_cast<size_t>(i)];
        const Color colour = IconColour(icon);
        const float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * kSocketPitch;
        const Vector3 at{x, kMachineH * 0.72f, -kMachineD / 2 - 0.02f};
        // The socket: a dark hollow in a ring of the gem's colour.
        GameObject* socket = ItemObject(t, "Socket " + std::to_string(i), at, {0.18f, 0.18f, 0.06f});
        GameObject* ring = Part(socket->transform(), "Ring", {}, {0.13f, 0.012f, 0.13f}, colour * 0.8f,
                                PrimitiveType::Cylinder);
        ring->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
        GameObject* hollow = Part(socket->transform(), "Hollow", {0, 0, -0.006f}, {0.09f, 0.008f, 0.09f},
                                  kSocket, PrimitiveType::Cylinder);
        hollow->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
        Highlight(socket);
        auto* item = socket->AddComponent<Gemstone>();
        item->typeItem = TypeItem::Release;
        item->SpriteItem = Icon(icon);
        item->OnValidate();
        // The placed gem stands beside the socket, not under it: the socket hides when filled.
        GameObject* gem = GameObject::Create("Gem " + std::to_string(i), t);
        gem->transform()->SetLocalPosition((at + Vector3(0, 0, -0.02f)) * m);
        Part(gem->transform(), "Ring", {0, 0, 0.02f}, {0.13f, 0.012f, 0.13f}, colour * 0.8f,
             PrimitiveType::Cylinder)
            ->transform()
            ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
        GemShape(gem->transform(), "Gem", {}, 0.08f, colour);
        gem->SetActive(false);
        item->gemstone = gem;
        out.sockets.push_back(item);
    }
    // The glass case on top and the key inside, out of sight until the set is complete.
    Part(t, "Metal Base", {0, kMachineH + 0.03f, 0}, {0.38f, 0.04f, 0.25f}, kIron);
    Part(t, "Glass", {0, kMachineH + 0.13f, 0}, {0.36f, 0.18f, 0.23f}, kGlass);
    out.key =
        KeyIn(t, def.keyIcon.empty() ? kKeyGold : def.keyIcon, {0, kMachineH + 0.08f, 0}, {1.2f, 0.5f, 1.2f});
    out.key->gameObject()->SetActive(false);
    for (Gemstone* socket : out.sockets) {
        socket->key = out.key->gameObject();
        for (Gemstone* other : out.sockets) socket->lstGemstone.push_back(other->gemstone);
    }
    // Whichever socket is filled last completes the machine, so each one ends the hint.
    kit::EnlistKind(parent, def.hint, std::vector<Items*>(out.sockets.begin(), out.sockets.end()),
                    {.kind = kGemMachineKind, .solver = SolveGemMachine});
    return out;
}

Gemstone* PlaceGem(Transform* parent, const GemDef& def) {
    GameObject* go = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = 0});
    go->tag = "Items";
    go->AddComponent<engine::BoxCollider>()->size = {0.8f, 0.6f, 0.8f};
    const Color colour = IconColour(def.icon);
    GemShape(go->transform(), "Gem", {}, 0.14f, colour);
    // Sparks flicker on its facets while the torch is on it: a dark room's gem is found by
    // sweeping the beam.
    auto* sparks = GameObject::Create("Glint", go->transform())->AddComponent<engine::ParticleEmitter>();
    sparks->transform()->SetLocalPosition(Vector3(0, 0.08f, 0) * m);
    sparks->boxSize = Vector3(0.16f, 0.24f, 0.16f) * m;
    sparks->rate = 16;
    sparks->maxParticles = 16;
    sparks->lifetime = 0.3f;
    sparks->spread = {};
    sparks->startSize = 0.1f * m;
    sparks->endSize = 0.01f * m;
    sparks->startColor = {1, 1, 1, 1};
    sparks->endColor = {colour.r, colour.g, colour.b, 0};
    sparks->seed = 31;
    go->AddComponent<TorchGlint>()->sparkle = sparks;
    Highlight(go);
    auto* gem = go->AddComponent<Gemstone>();
    gem->typeItem = TypeItem::PickUp;
    gem->SpriteItem = Icon(def.icon);
    gem->OnValidate();
    return gem;
}

namespace {
// A capsule 0.3 m across: two domes meeting at a dark band.
constexpr float kBallD = 0.3f;
}  // namespace

BallClawMachine* PlaceCapsuleBall(Transform* parent, const CapsuleBallDef& def) {
    GameObject* root = kit::Root(
        parent, {.name = def.name, .position = def.position + Vector3(0, kBallD / 2 * m, 0), .yaw = def.yaw});
    Transform* t = root->transform();
    root->tag = "Items";
    root->AddComponent<engine::SphereCollider>()->radius = kBallD / 2 * m;
    const float r = kBallD / 2;
    Part(t, "Shell", {0, -r / 2, 0}, {kBallD, r, kBallD}, Color::FromBytes(230, 226, 218),
         PrimitiveType::Sphere);
    Part(t, "Band", {}, {kBallD + 0.01f, 0.012f, kBallD + 0.01f}, Color::FromBytes(30, 28, 30),
         PrimitiveType::Cylinder);
    // The lid is hinged at the back of the band and flips up over it, away from the front.
    GameObject* hinge = GameObject::Create("Lid", t);
    hinge->transform()->SetLocalPosition(Vector3(0, 0, -r) * m);
    Part(hinge->transform(), "Shell", {0, r / 2, r}, {kBallD, r, kBallD}, def.shell, PrimitiveType::Sphere);
    Part(hinge->transform(), "Button", {0, 0.012f, r * 2 + 0.003f}, {0.06f, 0.03f, 0.01f},
         Color::FromBytes(240, 240, 236));
    // The prize, shrunk to fit, lying across the ball's middle.
    GameObject* holder = GameObject::Create("PrizeSpot", t);
    Key* prize =
        KeyIn(t, def.prizeIcon.empty() ? kKeyGold : def.prizeIcon, {0, 0.01f, 0}, {1.2f, 0.5f, 1.2f});
    prize->gameObject()->name = "Prize";
    prize->transform()->SetLocalScale(Vector3::one() * 0.3f);
    Highlight(root);
    auto* ball = root->AddComponent<BallClawMachine>();
    ball->typeItem = TypeItem::Interact;
    ball->lidBall = hinge->transform();
    ball->parentItemInBall = holder->transform();
    ball->itemInBall = prize;
    ball->scaleItemInBall = def.prizeScale;
    // The ball's own glow: the prize keeps its own, the nearer one.
    ball->OnValidate();
    return ball;
}

TurnOnTheLight* PlaceLampRow(Transform* parent, const LampRowDef& def) {
    GameObject* root = GameObject::Create(std::string(kLampRowPrefix) + " " + def.name, parent);
    Transform* t = root->transform();
    const int count = std::max(1, def.lamps);
    GameObject* trigger = GameObject::Create("Trigger", t);
    trigger->transform()->SetPosition(def.triggerCenter);
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->size = def.triggerSize;
    box->isTrigger = true;
    auto* row = trigger->AddComponent<TurnOnTheLight>();
    for (int i = 0; i < count; ++i) {
        const float k = count == 1 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
        GameObject* lamp = GameObject::Create("Fixture " + std::to_string(i), t);
        lamp->transform()->SetPosition(def.from + (def.to - def.from) * k);
        Transform* f = lamp->transform();
        // A caged bulb on its flex: the dead glass shows until it is lit.
        Part(f, "Metal Flex", {0, 0.1f + def.flex / 2, 0}, {0.015f, def.flex / 2, 0.015f}, kIron,
             PrimitiveType::Cylinder);
        Part(f, "Metal Cap", {0, 0.08f, 0}, {0.12f, 0.04f, 0.12f}, kIron, PrimitiveType::Cylinder);
        for (int bar = 0; bar < 4; ++bar) {
            GameObject* rib = Part(f, "Metal Cage", {}, {0.012f, 0.2f, 0.012f}, kIron);
            const float a = 0.785f + 1.5708f * static_cast<float>(bar);
            rib->transform()->SetLocalPosition(Vector3(0.07f * std::cos(a), -0.04f, 0.07f * std::sin(a)) * m);
        }
        Part(f, "Bulb Dead", {0, -0.04f, 0}, {0.1f, 0.13f, 0.1f}, Color::FromBytes(60, 58, 52),
             PrimitiveType::Sphere);
        GameObject* lit = GameObject::Create("Lamp " + std::to_string(i), f);
        lit->transform()->SetLocalPosition(Vector3(0, -0.04f, 0) * m);
        Glowing(Part(lit->transform(), "Bulb", {}, {0.11f, 0.14f, 0.11f}, def.color, PrimitiveType::Sphere),
                def.color);
        auto* light = lit->AddComponent<engine::Light>();
        light->type = engine::Light::Type::Point;
        light->color = def.color;
        light->intensity = def.intensity;
        light->range = def.range;
        lit->SetActive(false);
        row->lstLight.push_back(lit);
    }
    return row;
}

void RegisterFurnitureTemplates() {
    engine::Templates::Register(
        "Chest", [](Transform* parent) { return PlaceChest(parent, {.name = "Chest"})->gameObject(); });
    engine::Templates::Register("Drawers",
                                [](Transform* parent) { return PlaceDrawers(parent, {.name = "Drawers"}); });
    engine::Templates::Register("GemMachine", [](Transform* parent) {
        return PlaceGemMachine(parent, {.name = "GemMachine", .gems = {kGemRed, kGemBlue, kGemGreen}}).root;
    });
    engine::Templates::Register("Gem", [](Transform* parent) {
        return PlaceGem(parent, {.name = "Gem", .icon = kGemRed})->gameObject();
    });
    engine::Templates::Register("CapsuleBall", [](Transform* parent) {
        return PlaceCapsuleBall(parent, {.name = "CapsuleBall"})->gameObject();
    });
    engine::Templates::Register("LampRow", [](Transform* parent) {
        return PlaceLampRow(parent, {.name = "Row", .to = {0, 0, 12}})->transform()->parent()->gameObject();
    });
}

}  // namespace content::items
