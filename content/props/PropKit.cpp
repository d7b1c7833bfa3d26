/*
 * Builds furniture and fittings from primitive shapes. A builder creates a root under the given
 * parent, hangs the pieces on it and returns it; furniture measures its pieces in metres from the
 * floor, and Part scales them to the world. Props stretched between two points, such as pipes and
 * edges, take those points in world units and divide by kMetre before calling Part. Blocks gives
 * the bulky pieces one collision box, and the others get none from it. Irregular details come from
 * Jitter, which depends on its arguments alone, so the same definition gives the same prop again.
 */
#include "content/props/PropKit.h"

#include <algorithm>
#include <cmath>

#include "content/kit/PartKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::props {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kWood = Color::FromBytes(92, 64, 42);
const Color kDarkWood = Color::FromBytes(58, 40, 28);
const Color kCloth = Color::FromBytes(120, 112, 100);
const Color kMetal = Color::FromBytes(96, 90, 84);
const Color kBrass = Color::FromBytes(150, 118, 60);

// A part in metres of the prop's own frame (y up from the floor), scaled to the world.
GameObject* Part(Transform* parent, const char* name, Vector3 at, Vector3 size, Color color,
                 PrimitiveType type = PrimitiveType::Cube) {
    return kit::Part(parent,
                     {.name = name, .at = at, .size = size, .color = color, .type = type, .scale = kMetre});
}

// The name is optional: kind "Table" gives "Prop Table", and with the name "hall" it gives "Prop
// Table hall".
GameObject* Root(Transform* parent, const char* kind, const std::string& name, Vector3 position, float yaw) {
    return kit::Root(parent, {.name = std::string("Prop ") + kind + (name.empty() ? "" : " " + name),
                              .position = position,
                              .yaw = yaw});
}

// What the player bumps into: a box over the footprint, in metres.
void Blocks(GameObject* go, Vector3 size) {
    // One box on the root turns with the prop and also fills the space between legs. Its centre is
    // raised by half the height because the origin is on the floor: a prop 0.8 m high gets a
    // centre at 0.4 m.
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size * kMetre;
    box->center = Vector3(0, size.y / 2, 0) * kMetre;
}

// Scrambles seed and index into a repeatable number from 0 to 1, both ends included. The
// arithmetic is unsigned, so overflow wraps harmlessly, and the low 16 bits are divided by their
// largest value. Callers shift the index or the seed to draw unrelated numbers for different
// purposes.
float Jitter(unsigned seed, int i) {
    unsigned h = (seed * 747796405u + static_cast<unsigned>(i) * 2891336453u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}
}  // namespace

GameObject* Table(Transform* parent, const TableDef& d) {
    GameObject* go = Root(parent, "Table", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const Vector3 s = d.size;
    constexpr float kTop = 0.05f, kLeg = 0.07f;
    // Lowered by half its thickness, so that the upper face is exactly at the height asked for.
    Part(t, "Wood", {0, s.y - kTop / 2, 0}, {s.x, kTop, s.z}, kWood);
    Part(t, "Wood", {0, s.y - kTop - 0.05f, 0}, {s.x - 0.12f, 0.09f, s.z - 0.12f}, kDarkWood);
    // Legs run from the floor to the underside of the top: for a table 0.8 m high they are 0.75 m
    // long, centred at 0.375 m.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Part(t, "Wood", {x * (s.x / 2 - 0.08f), (s.y - kTop) / 2, z * (s.z / 2 - 0.08f)},
                 {kLeg, s.y - kTop, kLeg}, kDarkWood);
    Blocks(go, s);
    return go;
}

GameObject* Chair(Transform* parent, const ChairDef& d) {
    GameObject* go = Root(parent, "Chair", d.name, d.position, d.yaw);
    // A fallen chair is the same chair turned onto its back, its seat's edge on the floor.
    GameObject* body = GameObject::Create("Body", go->transform());
    // The pose goes on the Body child, which leaves the root with the position and yaw of the
    // definition.
    if (d.fallen) {
        body->transform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
        body->transform()->SetLocalPosition(Vector3(0, 0.45f, 0.05f) * kMetre);
    }
    Transform* t = body->transform();
    constexpr float kSeat = 0.45f, kW = 0.44f, kLeg = 0.04f;
    // The legs below end at the seat's mid-height, inside its 4 cm board, so no gap shows at the
    // joint.
    Part(t, "Wood", {0, kSeat, 0}, {kW, 0.04f, kW}, kWood);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Part(t, "Wood", {x * (kW / 2 - 0.03f), kSeat / 2, z * (kW / 2 - 0.03f)}, {kLeg, kSeat, kLeg},
                 kDarkWood);
    // The backrest stands on the +z side, so the chair faces -z. Its posts start at seat height
    // and rise half a metre, and the two slats hang between them.
    for (float x : {-1.0f, 1.0f})
        Part(t, "Wood", {x * (kW / 2 - 0.03f), kSeat + 0.25f, kW / 2 - 0.03f}, {kLeg, 0.5f, kLeg}, kDarkWood);
    Part(t, "Wood", {0, kSeat + 0.42f, kW / 2 - 0.03f}, {kW, 0.12f, 0.03f}, kWood);
    Part(t, "Wood", {0, kSeat + 0.22f, kW / 2 - 0.03f}, {kW - 0.08f, 0.05f, 0.02f}, kWood);
    return go;
}

GameObject* Bed(Transform* parent, const BedDef& d) {
    GameObject* go = Root(parent, "Bed", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const float w = d.width, l = d.length;
    // The frame's upper face is at 0.35 m, which is where the mattress begins; moving one means
    // moving the other.
    Part(t, "Wood", {0, 0.28f, 0}, {w + 0.08f, 0.14f, l}, kDarkWood);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Part(t, "Metal", {x * w / 2, 0.2f, z * l / 2}, {0.06f, 0.4f, 0.06f}, kMetal);
    // A stained mattress sagging in the middle, a pillow, a blanket thrown half off.
    Part(t, "Cloth", {0, 0.44f, 0}, {w, 0.18f, l - 0.1f}, kCloth);
    // The pillow marks +z as the head of the bed, and it sinks 1 cm into the mattress so that it
    // doesn't seem to float.
    Part(t, "Cloth", {0, 0.57f, l / 2 - 0.3f}, {w * 0.7f, 0.1f, 0.35f}, Color::FromBytes(150, 140, 126));
    // Shifted sideways by 0.15 of the width: before the roll, one edge reaches 0.675 of the width
    // from the middle, past the mattress edge at 0.5.
    GameObject* blanket = Part(t, "Cloth", {w * 0.15f, 0.55f, -0.2f}, {w * 1.05f, 0.04f, l * 0.55f},
                               Color::FromBytes(90, 36, 34));
    blanket->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 8));
    Part(t, "Metal", {0, 0.7f, l / 2}, {w + 0.1f, 0.05f, 0.05f}, kMetal);
    // Five bars need four gaps, hence the division by 4: a bed 1 m wide gets them at -0.5, -0.25,
    // 0, 0.25 and 0.5. Their tops end inside the rail. Change the count and the divisor together.
    for (int i = 0; i < 5; ++i)
        Part(t, "Metal", {-w / 2 + w * static_cast<float>(i) / 4, 0.5f, l / 2}, {0.03f, 0.45f, 0.03f},
             kMetal);
    // The box stops at 0.6 m, so the upper part of the headboard is not covered.
    Blocks(go, {w + 0.1f, 0.6f, l});
    return go;
}

GameObject* Wardrobe(Transform* parent, const WardrobeDef& d) {
    GameObject* go = Root(parent, "Wardrobe", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const Vector3 s = d.size;
    // The back and sides, the top with its cornice, the plinth, then two doors on the front.
    Part(t, "Wood", {0, s.y / 2 + 0.05f, s.z / 2 - 0.02f}, {s.x, s.y - 0.1f, 0.04f}, kDarkWood);
    for (float x : {-1.0f, 1.0f})
        Part(t, "Wood", {x * (s.x / 2 - 0.02f), s.y / 2, 0}, {0.04f, s.y, s.z}, kWood);
    Part(t, "Wood", {0, s.y - 0.02f, 0}, {s.x, 0.04f, s.z}, kWood);
    Part(t, "Wood", {0, s.y + 0.04f, -0.02f}, {s.x + 0.08f, 0.08f, s.z + 0.06f}, kDarkWood);
    Part(t, "Wood", {0, 0.05f, 0}, {s.x, 0.1f, s.z}, kDarkWood);
    // The width from a hinge to the middle of the front. On a wardrobe 1.2 m wide it is 0.56 m,
    // and the door is made 1 cm narrower, which leaves a 1 cm gap where the two doors meet.
    const float half = s.x / 2 - 0.04f;
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? -1.0f : 1.0f;
        // The empty hinge object is the pivot at the outer front edge. The door's pieces are
        // placed from it towards the middle, hence -sign, so turning the hinge swings panel and
        // knob together.
        GameObject* hinge = GameObject::Create("Hinge", t);
        hinge->transform()->SetLocalPosition(Vector3(sign * (s.x / 2 - 0.04f), 0, -s.z / 2) * kMetre);
        // The opening angle applies to the door on the -x side; the other stays shut.
        if (side == 0) hinge->transform()->SetLocalRotation(Quaternion::Euler(0, d.doorOpen, 0));
        Part(hinge->transform(), "Wood", {-sign * half / 2, s.y / 2, 0}, {half - 0.01f, s.y - 0.2f, 0.03f},
             kWood);
        // This panel's back touches the front face of the door, so it stands out as a raised
        // field.
        Part(hinge->transform(), "Wood", {-sign * half / 2, s.y / 2, -0.02f},
             {half - 0.12f, s.y - 0.5f, 0.01f}, kDarkWood);
        Part(hinge->transform(), "Metal", {-sign * (half - 0.06f), s.y / 2, -0.04f}, {0.03f, 0.12f, 0.03f},
             kBrass);
    }
    // The box covers the closed body; a door that swings open reaches outside it.
    Blocks(go, s);
    return go;
}

GameObject* Shelf(Transform* parent, const ShelfDef& d) {
    GameObject* go = Root(parent, "Shelf", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const Vector3 s = d.size;
    for (float x : {-1.0f, 1.0f})
        Part(t, "Wood", {x * (s.x / 2 - 0.02f), s.y / 2, 0}, {0.04f, s.y, s.z}, kDarkWood);
    // The spacing below divides by boards - 1, so fewer than two boards would divide by zero or
    // less.
    const int boards = std::max(2, d.boards);
    for (int i = 0; i < boards; ++i) {
        // Spreads the boards evenly from 0.08 m to 2 cm below the full height: 5 boards on a 2 m
        // shelf lie at 0.08, 0.555, 1.03, 1.505 and 1.98 m.
        float y = 0.08f + (s.y - 0.1f) * static_cast<float>(i) / static_cast<float>(boards - 1);
        Part(t, "Wood", {0, y, 0}, {s.x - 0.04f, 0.03f, s.z}, kWood);
        // The top board stays empty, since nothing above it would frame its contents.
        if (i == boards - 1) break;
        // Jars and boxes, a few to a board.
        for (int k = 0; k < 3; ++k) {
            // Keeps item centres at least 15 cm from the shelf's ends. Position and height use
            // different seeds, so that one doesn't follow the other.
            float jx = -s.x / 2 + 0.15f + (s.x - 0.3f) * Jitter(static_cast<unsigned>(i + 3), k);
            float h = 0.1f + 0.15f * Jitter(static_cast<unsigned>(i + 7), k);
            // The middle item is a box, the others jars. Adding 0.015 reaches the board's upper
            // face and h / 2 the item's centre. A jar gets h / 2 as its y size because the
            // cylinder is 2 tall, so it still stands h high.
            if (k == 1)
                Part(t, "Wood", {jx, y + 0.015f + h / 2, 0}, {0.18f, h, 0.2f}, kDarkWood);
            else
                Part(t, "Metal", {jx, y + 0.015f + h / 2, 0}, {0.09f, h / 2, 0.09f},
                     Color::FromBytes(70, 84, 70), PrimitiveType::Cylinder);
        }
    }
    Blocks(go, s);
    return go;
}

GameObject* PictureFrame(Transform* parent, const PictureFrameDef& d) {
    GameObject* go = Root(parent, "PictureFrame", d.name, d.position, d.yaw);
    GameObject* face = GameObject::Create("Face", go->transform());
    // Tilting the child turns the picture in the plane of the wall, while the root keeps the yaw.
    // The origin is the picture's centre, not its lower edge.
    face->transform()->SetLocalRotation(Quaternion::Euler(0, 0, d.tilt));
    Transform* t = face->transform();
    const float w = d.width, h = d.height, b = 0.06f;
    Part(t, "Canvas", {0, 0, 0.01f}, {w - b, h - b, 0.02f}, Color::FromBytes(44, 38, 34));
    // A pale shape on the canvas: a figure, or a face, the torch finds.
    Part(t, "Canvas", {0, 0.05f * h, 0}, {w * 0.3f, h * 0.45f, 0.01f}, Color::FromBytes(120, 108, 92));
    // Top and bottom bars are longer by one bar width, which closes the corners over the side
    // bars.
    Part(t, "Wood", {0, h / 2, 0}, {w + b, b, 0.05f}, kBrass);
    Part(t, "Wood", {0, -h / 2, 0}, {w + b, b, 0.05f}, kBrass);
    Part(t, "Wood", {-w / 2, 0, 0}, {b, h, 0.05f}, kBrass);
    Part(t, "Wood", {w / 2, 0, 0}, {b, h, 0.05f}, kBrass);
    return go;
}

GameObject* Pipe(Transform* parent, const PipeDef& d) {
    Vector3 along = d.to - d.from;
    float length = along.magnitude();
    GameObject* go = GameObject::Create("Prop Pipe" + (d.name.empty() ? "" : " " + d.name), parent);
    go->transform()->SetPosition((d.from + d.to) * 0.5f);
    // Without length there is no direction to divide out, so a pipe between equal points keeps its
    // default rotation.
    if (length > 1e-4f)
        go->transform()->SetRotation(Quaternion::FromToRotation(Vector3::up(), along / length));
    Transform* t = go->transform();
    // This is the full diameter, used directly as the cylinder's width.
    const float r = d.diameter;
    // Back to metres, because Part multiplies by kMetre again: with kMetre at 2, a span of 6 units
    // becomes 3 here and 6 once more in the world.
    const float len = length / kMetre;
    // The cylinder primitive is 2 tall: half the length is its y scale.
    Part(t, "Metal", {}, {r, len / 2, r}, kMetal, PrimitiveType::Cylinder);
    // Collars at both ends, 1.6 times as wide as the pipe; a y size of 0.02 makes them 4 cm thick.
    for (float end : {-0.5f, 0.5f})
        Part(t, "Metal", {0, end * len, 0}, {r * 1.6f, 0.02f, r * 1.6f}, kMetal, PrimitiveType::Cylinder);
    return go;
}

GameObject* Crate(Transform* parent, const CrateDef& d) {
    GameObject* go = Root(parent, "Crate", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const float s = d.size, e = 0.06f;
    Part(t, "Wood", {0, s / 2, 0}, {s - 0.02f, s - 0.02f, s - 0.02f}, kWood);
    // Battens along the edges stand proud of the boards.
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            // Four sign pairs times three directions give the twelve edges. For a 0.6 m crate, a
            // batten's outer face is 0.305 m from the middle and the boards' face 0.29 m, so the
            // battens stand out by 1.5 cm.
            Part(t, "Wood", {a * (s / 2 - e / 2), s / 2, b * (s / 2 - e / 2)}, {e + 0.01f, s, e + 0.01f},
                 kDarkWood);
            Part(t, "Wood", {0, s / 2 + a * (s / 2 - e / 2), b * (s / 2 - e / 2)}, {s, e + 0.01f, e + 0.01f},
                 kDarkWood);
            Part(t, "Wood", {a * (s / 2 - e / 2), s / 2 + b * (s / 2 - e / 2), 0}, {e + 0.01f, e + 0.01f, s},
                 kDarkWood);
        }
    Blocks(go, {s, s, s});
    return go;
}

GameObject* Cobweb(Transform* parent, const CobwebDef& d) {
    GameObject* go = Root(parent, "Cobweb", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    const float s = d.size;
    const Color silk(0.8f, 0.8f, 0.78f, 0.35f);
    // Radial strands out of the corner and three sagging rings across them.
    auto out = [](float degrees) {
        // Degrees to radians. The direction slopes downwards and is normalised, so a strand's
        // length depends on the factor it is multiplied by and not on the slope.
        float a = degrees * 0.0174533f;
        return Vector3(std::cos(a), -0.8f, std::sin(a)).normalized();
    };
    // Part supplies the mesh and colour, then position, rotation and scale are overwritten to
    // stretch it from p to q along its z axis. These setters take world-scaled values, hence the
    // kMetre factors. The points must differ, or there is no direction to look along.
    auto thread = [&](Vector3 p, Vector3 q, float width) {
        GameObject* g = Part(t, "Web", {}, {width, width, 1}, silk);
        Vector3 along = (q - p) * kMetre;
        g->transform()->SetLocalPosition((p + q) * (0.5f * kMetre));
        g->transform()->SetLocalRotation(Quaternion::LookRotation(along.normalized()));
        g->transform()->SetLocalScale({width * kMetre, width * kMetre, along.magnitude()});
    };
    // Five strands at 0, 22.5, 45, 67.5 and 90 degrees fill the quarter circle between two walls.
    for (int i = 0; i < 5; ++i) thread({}, out(22.5f * static_cast<float>(i)) * s, 0.006f);
    for (int ring = 1; ring <= 3; ++ring) {
        // Dividing by 3.5 puts the rings at about 0.29, 0.57 and 0.86 of the strand length, so the
        // strands stick out past the last ring. Four threads join the five strands.
        float rr = s * static_cast<float>(ring) / 3.5f;
        for (int i = 0; i < 4; ++i)
            thread(out(22.5f * static_cast<float>(i)) * rr + Vector3(0, -0.02f, 0),
                   out(22.5f * static_cast<float>(i + 1)) * rr + Vector3(0, -0.02f, 0), 0.004f);
    }
    return go;
}

GameObject* BrokenPlanks(Transform* parent, const BrokenPlanksDef& d) {
    GameObject* go = Root(parent, "BrokenPlanks", d.name, d.position, d.yaw);
    Transform* t = go->transform();
    for (int i = 0; i < d.planks; ++i) {
        float len = 0.8f + 0.9f * Jitter(d.seed, i);
        // Index offsets in steps of ten keep length, position, lean and heading independent for
        // the first ten planks.
        float x = (Jitter(d.seed, i + 10) - 0.5f) * 1.2f, z = (Jitter(d.seed, i + 20) - 0.5f) * 1.2f;
        // Planks 2, 5, 8 and so on are propped up at 25 to 55 degrees; the rest lie nearly flat,
        // at 3 degrees or less.
        float lean = i % 3 == 2 ? 25.0f + 30 * Jitter(d.seed, i + 30) : 3 * Jitter(d.seed, i + 30);
        // Layers rise 3 cm per plank, more than the 2.5 cm thickness. The sine term lifts a
        // leaning plank's centre so its low end stays at its layer: 1.2 m long at 30 degrees is
        // raised 0.3 m.
        GameObject* plank = Part(
            t, "Wood", {x, 0.02f + 0.03f * static_cast<float>(i) + len / 2 * std::sin(lean * 0.01745f), z},
            {0.14f, 0.025f, len}, i % 2 ? kWood : kDarkWood);
        plank->transform()->SetLocalRotation(Quaternion::Euler(-lean, 180 * Jitter(d.seed, i + 40), 0));
    }
    return go;
}

GameObject* StairRail(Transform* parent, const StairRailDef& d) {
    GameObject* go = GameObject::Create("Prop StairRail" + (d.name.empty() ? "" : " " + d.name), parent);
    Transform* t = go->transform();
    const float height = 0.9f * kMetre;
    // At least a post at the foot and one at the top; the division by posts - 1 depends on it.
    const int posts = std::max(2, d.posts);
    for (int i = 0; i < posts; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(posts - 1);
        Vector3 base = d.foot + (d.top - d.foot) * k;
        GameObject* post = GameObject::Create("Wood", t);
        // The posts are set in world space, since foot and top are world points. Half the height
        // is added so that the post's base stands on the stair line.
        post->transform()->SetPosition(base + Vector3(0, height / 2, 0));
        post->transform()->SetLocalScale(Vector3(0.06f * kMetre, height, 0.06f * kMetre));
        engine::MeshRenderer::AddPrimitive(post, PrimitiveType::Cube, kDarkWood);
    }
    Vector3 along = d.top - d.foot;
    GameObject* rail = GameObject::Create("Wood", t);
    rail->transform()->SetPosition((d.foot + d.top) * 0.5f + Vector3(0, height, 0));
    // Follows the slope of the stairs, so foot and top must be different points. The extra 0.1 m
    // of length lets the rail run 5 cm past both end posts.
    rail->transform()->SetRotation(Quaternion::LookRotation(along.normalized()));
    rail->transform()->SetLocalScale(
        Vector3(0.08f * kMetre, 0.06f * kMetre, along.magnitude() + 0.1f * kMetre));
    engine::MeshRenderer::AddPrimitive(rail, PrimitiveType::Cube, kWood);
    return go;
}

GameObject* Edge(Transform* parent, const EdgeDef& d) {
    GameObject* go = GameObject::Create("Edge" + (d.name.empty() ? "" : " " + d.name), parent);
    Vector3 along = d.to - d.from;
    go->transform()->SetPosition((d.from + d.to) * 0.5f);
    // The strip's length lies along z, so the two end points must differ to give it a direction.
    go->transform()->SetRotation(Quaternion::LookRotation(along.normalized()));
    Transform* t = go->transform();
    float len = along.magnitude() / kMetre;
    // A pale worn strip on the lip catches the torch; the sill under it is a dark band.
    Part(t, "EdgeLip", {0, 0.005f, 0}, {0.12f, 0.012f, len}, Color::FromBytes(190, 170, 130));
    // Its top is at floor level and overlaps the lip by 1 mm, so no slit shows between them. The
    // lip is 2 cm wider and hangs over by 1 cm on both sides.
    Part(t, "EdgeSill", {0, -0.08f, 0}, {0.1f, 0.16f, len}, Color::FromBytes(30, 26, 24));
    return go;
}

GameObject* Boards(Transform* parent, const BoardsDef& d) {
    GameObject* go = GameObject::Create("Boards" + (d.name.empty() ? "" : " " + d.name), parent);
    constexpr float kSkin = 0.02f;
    // Raised by half the thickness so the underside lies on d.top. Width, depth and thickness are
    // world units here, with no kMetre.
    go->transform()->SetPosition(d.top + Vector3(0, kSkin / 2, 0));
    // The object itself is the stretched cube, so anything parented to it would be stretched too.
    go->transform()->SetLocalScale({d.width, kSkin, d.depth});
    engine::MeshRenderer::AddPrimitive(go, PrimitiveType::Cube, kWood);
    return go;
}

GameObject* LampFixture(Transform* parent, const LampFixtureDef& d) {
    GameObject* go = GameObject::Create("Fixture" + (d.name.empty() ? "" : " " + d.name), parent);
    go->transform()->SetPosition(d.position);
    Transform* t = go->transform();
    // The origin is the bulb's centre, and the cord starts 0.1 m above it. With a flex of 0.4 it
    // is centred at 0.3 and ends at 0.5; half the flex is enough as y size because the cylinder is
    // 2 tall.
    Part(t, "Metal", {0, 0.1f + d.flex / 2, 0}, {0.015f, d.flex / 2, 0.015f}, Color::FromBytes(20, 20, 20),
         PrimitiveType::Cylinder);
    Part(t, "Metal", {0, 0.12f, 0}, {0.3f, 0.04f, 0.3f}, kMetal, PrimitiveType::Cylinder);
    GameObject* bulb = Part(t, "Bulb", {}, {0.1f, 0.12f, 0.1f}, d.glow, PrimitiveType::Sphere);
    // Unlit and emissive in the same colour, the bulb looks lit whatever falls on it. No Light
    // component is added here.
    auto* r = bulb->GetComponent<engine::MeshRenderer>();
    r->material->unlit = true;
    r->material->emission = d.glow;
    return go;
}

}  // namespace content::props
