#include "content/minigames/PivotTable.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/Palette.h"
#include "content/kit/PartKit.h"
#include "content/minigames/DuelKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/items/Chest.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/PivotTable/MiniGamePivotTable.h"
#include "game/minigames/PivotTable/PivotTable.h"
#include "game/minigames/PivotTable/Ring.h"
#include "game/minigames/PivotTable/RingSignal.h"
#include "game/minigames/PivotTable/ShadowRing.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kWood = Color::FromBytes(156, 110, 66);
const Color kWoodDark = Color::FromBytes(58, 38, 26);
const Color kBrass = Color::FromBytes(190, 150, 70);
// The six rings' paints, each also its outline's rim.
const std::array<Color, 6> kRingPaints = {Color::FromBytes(176, 60, 44),  Color::FromBytes(206, 150, 52),
                                          Color::FromBytes(70, 126, 112), Color::FromBytes(64, 92, 150),
                                          Color::FromBytes(120, 70, 130), Color::FromBytes(110, 140, 60)};

// How brightly the rings' paints and their outlines' rims light themselves.
constexpr float kPaintGlow = 0.15f;
constexpr float kOutlineGlow = 0.7f;
constexpr int kOuterRings = 6;
constexpr int kMarksPerRing = 6;
constexpr float kTableRadius = 3.5f;
constexpr float kRestRadius = 2.75f;
constexpr float kRingHeight = 0.1f;
constexpr int kSegments = 32;
// A mark sits on the rim, reaching a little past it, so it overlaps its neighbour's.
constexpr float kMarkAt = kRingOuter - 0.06f;
constexpr float kMarkSize = 0.16f;
// Each outer ring starts turned this many sixths off its right angle; never none.
constexpr std::array<int, kOuterRings> kStartOff = {1, 3, 5, 2, 4, 1};

// The way `degrees` points on the table (0: local +z, 90: local +x).
Vector3 Dir(float degrees) {
    const float rad = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(rad), 0, std::cos(rad)};
}

// Appends triangle (a, b, c), wound so that it faces along `out`.
void Face(std::vector<int>& tris, const std::vector<Vector3>& v, int a, int b, int c, Vector3 out) {
    const Vector3 n = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                     v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
    if (Vector3::Dot(n, out) >= 0)
        tris.insert(tris.end(), {a, b, c});
    else
        tris.insert(tris.end(), {a, c, b});
}

// A flat ring from `inner` to `outer` radius, `height` tall, standing on y = 0: its top and
// its two walls, each face's vertices its own so the edges stay sharp.
std::shared_ptr<engine::Mesh> RingMesh(float inner, float outer, float height) {
    std::vector<Vector3> v;
    std::vector<Vector3> normals;
    std::vector<int> tris;
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 out) {
        const int at = static_cast<int>(v.size());
        v.insert(v.end(), {a, b, c, d});
        normals.insert(normals.end(), {out, out, out, out});
        Face(tris, v, at, at + 1, at + 2, out);
        Face(tris, v, at, at + 2, at + 3, out);
    };
    const Vector3 up{0, height, 0};
    for (int i = 0; i < kSegments; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kSegments;
        const float b = 360.0f * static_cast<float>(i + 1) / kSegments;
        const Vector3 da = Dir(a), db = Dir(b), mid = Dir((a + b) / 2);
        quad(da * inner + up, da * outer + up, db * outer + up, db * inner + up, Vector3::up());
        quad(da * outer, db * outer, db * outer + up, da * outer + up, mid);
        if (inner > 0) quad(da * inner, da * inner + up, db * inner + up, db * inner, mid * -1.0f);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// `glow` lights it with its own colour, so a paint reads in the workshop's dim lamplight.
GameObject* MeshPart(Transform* parent, const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
                     Color color, float glow = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto material = engine::Material::Create(color);
    if (glow > 0) material->emission = color * glow;
    go->AddComponent<engine::MeshRenderer>()->material = material;
    return go;
}

// A flat disc of `radius` at height `y`, for a finger's ray to meet.
engine::MeshCollider* DiscCollider(GameObject* go, float radius, float y) {
    std::vector<Vector3> v{{0, y, 0}};
    std::vector<int> tris;
    // Every rim vertex first: a face reads its next neighbour's.
    for (int i = 0; i < kSegments; ++i)
        v.push_back(Dir(360.0f * static_cast<float>(i) / kSegments) * radius + Vector3(0, y, 0));
    for (int i = 0; i < kSegments; ++i) Face(tris, v, 0, 1 + i, 1 + (i + 1) % kSegments, Vector3::up());
    auto* collider = go->AddComponent<engine::MeshCollider>();
    collider->SetMesh(std::move(v), std::move(tris));
    return collider;
}

// Where ring `k` (1 to 6; 0 is the brass one) lies in the flower.
Vector3 FlowerAt(int k) {
    return k == 0 ? Vector3{} : Dir(60.0f * static_cast<float>(k - 1)) * kRingSpacing;
}

// The solved table's marks: the brass ring's mark i points at outer ring i, numbered i; outer
// ring k (0 to 5 round the flower) carries three, numbered so that each meets its same-numbered
// partner: towards the middle (k), towards the next ring round (k + 3) and towards the one
// before (k + 2). The list keeps empty places, so each mark takes its number from its place.
struct MarkAt {
    int number;
    float degrees;
};
std::vector<MarkAt> MarksOf(int ring) {
    if (ring == 0) {
        std::vector<MarkAt> marks;
        for (int i = 0; i < kMarksPerRing; ++i) marks.push_back({i, 60.0f * static_cast<float>(i)});
        return marks;
    }
    const int k = ring - 1;
    const float at = 60.0f * static_cast<float>(k);
    return {{k, at + 180}, {(k + 3) % kMarksPerRing, at + 120}, {(k + 2) % kMarksPerRing, at + 240}};
}

Color PaintOf(int ring) {
    return ring == 0 ? kBrass : kRingPaints[static_cast<size_t>(ring - 1)];
}

void Mark(Transform* ring, const MarkAt& m, std::vector<engine::Ref<RingSignal>>& list, PivotTable* table) {
    GameObject* go = kit::Part(ring, {.name = "Mark " + std::to_string(m.number),
                                      .at = Dir(m.degrees) * kMarkAt + Vector3(0, kRingHeight + 0.02f, 0),
                                      .size = {kMarkSize, 0.04f, kMarkSize},
                                      .color = RingSignal::Unlit()});
    engine::MeshRenderer* renderer = kit::MeshOf(go);
    renderer->material->unlit = true;
    go->tag = Preconsts::TagRingSignal;
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* mark = go->AddComponent<RingSignal>();
    mark->pivotTable = table;
    mark->meshRenSignal = renderer;
    list[static_cast<size_t>(m.number)] = mark;
    table->lstRingSignal.emplace_back(mark);
    // Hidden through the drag phase; the phase change shows them.
    go->SetActive(false);
}

// One playable ring at `at` turned `yaw`: its painted body, a kinematic body so its marks meet
// the other rings' marks, and the disc a finger's ray meets.
Ring* BuildRing(Transform* top, PivotTable* table, int index, Vector3 at, float yaw) {
    GameObject* go = GameObject::Create("Ring " + std::to_string(index), top);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    MeshPart(go->transform(), "Body", RingMesh(kRingInner, kRingOuter, kRingHeight), PaintOf(index),
             kPaintGlow);
    // A notch of brass on each painted ring, so its turning reads at a glance.
    if (index > 0)
        kit::Part(go->transform(),
                  {.name = "Notch",
                   .at = Dir(0) * ((kRingInner + kRingOuter) / 2) + Vector3(0, kRingHeight, 0),
                   .size = {0.08f, 0.02f, 0.2f},
                   .color = kBrass});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* ring = go->AddComponent<Ring>();
    ring->meshCollider = DiscCollider(go, kRingOuter, kRingHeight);
    ring->idBlock = index;
    ring->pivotTable = table;
    ring->lstRingSignal.resize(kMarksPerRing);
    for (const MarkAt& m : MarksOf(index)) Mark(go->transform(), m, ring->lstRingSignal, table);
    table->lstRing.emplace_back(go);
    return ring;
}

// The outline of ring k in the flower: its drawn rim (part of the outline picture) and the
// slot's disc.
void BuildSlot(Transform* top, Transform* picture, PivotTable* table, int k) {
    const Vector3 at = FlowerAt(k);
    GameObject* rim =
        MeshPart(picture, "Outline " + std::to_string(k),
                 RingMesh(kRingOuter - 0.07f, kRingOuter + 0.03f, 0.012f), PaintOf(k), kOutlineGlow);
    rim->transform()->SetLocalPosition(at);
    GameObject* shadow =
        MeshPart(picture, "Shadow " + std::to_string(k), RingMesh(kRingInner, kRingOuter - 0.05f, 0.006f),
                 Color::FromBytes(30, 20, 14));
    shadow->transform()->SetLocalPosition(at);
    GameObject* go = GameObject::Create("Slot " + std::to_string(k), top);
    go->transform()->SetLocalPosition(at);
    auto* slot = go->AddComponent<ShadowRing>();
    slot->idShadowRing = k;
    slot->meshCollider = DiscCollider(go, kRingOuter, 0.01f);
    table->shadowRingList.emplace_back(slot);
}

// The solved table as the paid hint shows it: each ring at its right angle in its place,
// every mark lit. Hidden until then.
void BuildFakes(Transform* top, PivotTable* table) {
    for (int i = 0; i <= kOuterRings; ++i) {
        GameObject* fake = MeshPart(top, "FakeRing " + std::to_string(i),
                                    RingMesh(kRingInner, kRingOuter, kRingHeight), PaintOf(i));
        fake->transform()->SetLocalPosition(FlowerAt(i));
        for (const MarkAt& m : MarksOf(i)) {
            GameObject* lit = kit::Part(fake->transform(),
                                        {.name = "Mark " + std::to_string(m.number),
                                         .at = Dir(m.degrees) * kMarkAt + Vector3(0, kRingHeight + 0.02f, 0),
                                         .size = {kMarkSize, 0.04f, kMarkSize},
                                         .color = RingSignal::Lit()});
            kit::MeshOf(lit)->material->unlit = true;
        }
        fake->SetActive(false);
        table->lstRingFake.emplace_back(fake);
    }
}

engine::GameObject* Tip(Transform* table, const std::string& name, const std::string& text) {
    engine::TextLabel* label = kit::Label(table, {.name = name,
                                                  .at = {0, kRingTableTop + 0.5f, kTableRadius - 0.1f},
                                                  .size = 0.32f,
                                                  .color = kit::kBonePlate,
                                                  .text = text});
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

PivotTable* BuildTable(Transform* r) {
    GameObject* go = GameObject::Create("Table", r);
    go->tag = Preconsts::TagItems;
    auto* aim = go->AddComponent<engine::BoxCollider>();
    aim->center = {0, kRingTableTop / 2, 0};
    aim->size = {2 * kTableRadius, kRingTableTop + 0.4f, 2 * kTableRadius};
    Transform* t = go->transform();
    // Round to walk round and to drop a ring on: its collider is the top's own disc.
    kit::Part(t, {.name = "TableTop",
                  .at = {0, kRingTableTop - 0.1f, 0},
                  .size = {2 * kTableRadius, 0.1f, 2 * kTableRadius},
                  .color = kWood,
                  .type = PrimitiveType::Cylinder});
    DiscCollider(GameObject::Create("TableTopDisc", t), kTableRadius, kRingTableTop - 0.005f);
    kit::Part(t, {.name = "Apron",
                  .at = {0, kRingTableTop - 0.35f, 0},
                  .size = {2 * kTableRadius - 0.4f, 0.15f, 2 * kTableRadius - 0.4f},
                  .color = kWoodDark,
                  .type = PrimitiveType::Cylinder});
    kit::Part(t, {.name = "Pedestal",
                  .at = {0, kRingTableTop / 2 - 0.2f, 0},
                  .size = {0.9f, kRingTableTop / 2 - 0.2f, 0.9f},
                  .color = kWoodDark,
                  .type = PrimitiveType::Cylinder,
                  .solid = true});
    kit::Part(t, {.name = "Foot",
                  .at = {0, 0.12f, 0},
                  .size = {3.2f, 0.12f, 3.2f},
                  .color = kWoodDark,
                  .type = PrimitiveType::Cylinder});
    Highlight(go);
    auto* table = go->AddComponent<PivotTable>();
    table->typeItem = TypeItem::Interact;
    return table;
}
}  // namespace

PivotTable* PlacePivotTable(Transform* parent, const PivotTableDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    PivotTable* table = BuildTable(r);
    Transform* t = table->transform();
    GameObject* topGo = GameObject::Create("Top", t);
    topGo->transform()->SetLocalPosition({0, kRingTableTop, 0});
    Transform* top = topGo->transform();
    GameObject* picture = GameObject::Create("Outlines", top);
    table->mainShadow = picture;
    for (int k = 1; k <= kOuterRings; ++k) BuildSlot(top, picture->transform(), table, k);
    BuildRing(top, table, 0, FlowerAt(0), 0);
    for (int k = 1; k <= kOuterRings; ++k)
        BuildRing(top, table, k, Dir(60.0f * static_cast<float>(k - 1) + 30) * kRestRadius,
                  60.0f * static_cast<float>(kStartOff[static_cast<size_t>(k - 1)]));
    BuildFakes(top, table);
    table->tutorialDrag = Tip(t, "TutorialDrag", "DRAG EACH RING ONTO THE OUTLINE OF ITS COLOUR");
    table->tutorialRotate = Tip(t, "TutorialRotate", "TAP A RING TO TURN IT UNTIL EVERY MARK LIGHTS");
    table->cam = kit::View(r, {.name = "Cam", .from = {0, 8.8f, -4.6f}, .target = {0, kRingTableTop, -0.5f}});
    Chest* chest = items::PlaceChest(r, {.name = "Chest", .keyInside = def.keyInside});
    chest->transform()->SetLocalPosition(kRingsChest);
    chest->transform()->SetLocalRotation(Quaternion::Euler(0, -90, 0));
    table->lidChest = LidHingeZ(chest);
    kit::EnlistKind<MiniGamePivotTable>(
        parent, table, def.hint,
        {.kind = kPivotTableKind, .solver = SolvePivotTable, .readings = kit::ReaderOf(ReadPivotTable)},
        BuildPivotTableHud);
    return table;
}

MiniGamePivotTable* BuildPivotTableHud(Transform* hud) {
    return WorldHud<MiniGamePivotTable>(hud, "Drag rings to outlines, then tap to turn");
}

}  // namespace content::minigames
