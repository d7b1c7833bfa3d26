/*
 * Turns plain definitions into the scene objects a map is made of. BeginMap comes first: it sets
 * the render mood and returns the root and MapController that the other builders are given. Solid
 * geometry comes down to Block, a collider with a scaled mesh below it: Floor, Wall, Stairs and
 * MovingPlatform call it, while Enclosure and Room work mostly through Wall. Positions in the
 * definitions are world coordinates, even when a parent is passed. Checkpoints writes its points
 * into the MapController, and flowing surfaces share one ripple picture kept in Resources.
 */
#include "content/kit/MapKit.h"

#include <algorithm>
#include <cmath>

#include "content/audio/SynthRecipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PictureKit.h"
#include "game/audio/SoundEnvironment.h"
#include "game/flow/MapController.h"
#include "game/player/AddParentForPlayer.h"
#include "game/player/ScrollTexture.h"
#include "game/player/SpawnRevivePlayer.h"

namespace content::kit {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// How far above a platform's top its ride volume reaches: a standing player's whole height.
constexpr float kRideHeight = kPlayerHeight + 0.2f;

// The size goes into the scale of this child, so the object above it stays unscaled and can carry
// other children without stretching them.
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
    // The picture is drawn once and found again by name, so later surfaces reuse it.
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    using Kit = engine::PictureKit;
    Kit kit(64, 64, Color::FromBytes(40, 62, 70));
    for (int band = 0; band < 4; ++band) {
        // Band centres fall at 8, 24, 40 and 56. The step from 56 over the edge to the next tile's
        // 8 is also 16, which is why the tiling shows no seam.
        float y = 8.0f + 16.0f * static_cast<float>(band);
        kit.Fill(Kit::Shape::Rect(0, y - 2, 64, 4, 2),
                 Kit::Paint::Solid(Color::FromBytes(90, 120, 128, 150)));
    }
    return kit.Register(name);
}
}  // namespace

MapRoot BeginMap(const MapDef& def) {
    // These are the current global settings, not the map's own: a later BeginMap overwrites them.
    auto& mood = engine::RenderSettings::Current();
    mood.ambientLight = def.ambient;
    mood.fog = true;
    mood.fogColor = def.fog;
    mood.fogDensity = def.fogDensity;
    GameObject* root = GameObject::Create(def.name);
    return {root, root->AddComponent<MapController>(), root->transform()};
}

// The definition gives the inner faces. Wall middles lie half a thickness outside them, so the
// full `halfWidth` and the whole stretch from zStart to zEnd stay free to walk in.
void Enclosure(Transform* parent, const EnclosureDef& def) {
    const float h = def.halfWidth, side = h + kWallThickness / 2;
    const float back = def.zStart - kWallThickness / 2, end = def.zEnd + kWallThickness / 2;
    const WallDef common{.base = def.base, .height = def.height, .color = def.color};
    // Each wall starts from a copy of the common settings. The zero y in the end points has no
    // effect, since Wall takes its height from `base`.
    auto wall = [&](const char* name, Vector3 from, Vector3 to) {
        WallDef w = common;
        w.name = name;
        w.from = from;
        w.to = to;
        Wall(parent, w);
    };
    wall("WallLeft", {-side, 0, def.zStart}, {-side, 0, def.zEnd});
    wall("WallRight", {side, 0, def.zStart}, {side, 0, def.zEnd});
    wall("WallBack", {-h, 0, back}, {h, 0, back});
    wall("WallEnd", {-h, 0, end}, {h, 0, end});
}

// The collider is sized directly and the object keeps a scale of one. Callers may turn it or move
// it afterwards, and the mesh follows as a child.
GameObject* Block(Transform* parent, const BlockDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.center);
    go->AddComponent<engine::BoxCollider>()->size = def.size;
    Mesh(go->transform(), def.size, def.color);
    return go;
}

GameObject* Floor(Transform* parent, const FloorDef& def) {
    // `top` is the middle of the surface walked on, so the slab hangs below it: with top.y 3 and
    // thickness 0.5 the centre is at 2.75.
    return Block(parent, {.name = def.name,
                          .center = {def.top.x, def.top.y - def.thickness / 2, def.top.z},
                          .size = {def.width, def.thickness, def.depth},
                          .color = def.color});
}

// Without doorways the wall is a single Block. With doorways it is an empty parent holding solid
// pieces, headers and sills, so the returned object then has no collider of its own.
GameObject* Wall(Transform* parent, const WallDef& def) {
    // Only x and z count; a difference in y between the ends does not slope the wall.
    const Vector3 along(def.to.x - def.from.x, 0, def.to.z - def.from.z);
    const float length = along.magnitude();
    const Vector3 mid((def.from.x + def.to.x) / 2, def.base + def.height / 2, (def.from.z + def.to.z) / 2);
    // A wall along x or z stays unrotated, so its colliders are boxes aligned with the world's
    // axes; any other is turned to run along its local z.
    const bool alongX = std::abs(along.z) < 1e-4f, alongZ = std::abs(along.x) < 1e-4f;
    // A wall of no length counts as running along both axes, so it is left unturned.
    const bool turned = !alongX && !alongZ;
    // A box `lengthwise` long along an unturned wall and `up` high.
    auto size = [&](float lengthwise, float up) {
        return alongX ? Vector3(lengthwise, up, def.thickness) : Vector3(def.thickness, up, lengthwise);
    };
    // The fallback avoids dividing by zero when both ends coincide.
    const Vector3 dir = length > 0 ? along / length : Vector3(0, 0, 1);
    if (def.doorways.empty()) {
        GameObject* go = Block(
            parent, {.name = def.name,
                     .center = mid,
                     .size = turned ? Vector3(def.thickness, def.height, length) : size(length, def.height),
                     .color = def.color});
        // LookRotation points local z along the wall, which is why a turned wall has its length in
        // z and its thickness in x.
        if (turned) go->transform()->SetRotation(engine::Quaternion::LookRotation(dir));
        return go;
    }

    GameObject* wall = GameObject::Create(def.name, parent);
    Transform* w = wall->transform();
    w->SetPosition(mid);
    if (turned) w->SetRotation(engine::Quaternion::LookRotation(dir));
    // Pieces are placed in the wall's own frame: along its length (local z when turned, else
    // the world axis it runs on) from the middle.
    auto place = [&](const std::string& name, float centreAlong, float y, float lengthwise, float up) {
        // Distances count from `from`, whichever way the wall runs. For a wall from x 10 to x 0,
        // `dir` is -x, so a positive centreAlong lies towards x 0.
        const Vector3 offset = turned ? Vector3(0, y, centreAlong) : dir * centreAlong + Vector3(0, y, 0);
        GameObject* piece =
            Block(w, {.name = name,
                      .center = mid,
                      .size = turned ? Vector3(def.thickness, up, lengthwise) : size(lengthwise, up),
                      .color = def.color});
        // Block has put the piece at the wall's middle in world space; the local position and
        // rotation replace that, so the piece takes on the wall's turn.
        piece->transform()->SetLocalPosition(offset);
        piece->transform()->SetLocalRotation(engine::Quaternion::identity());
    };
    // Solid pieces run between the gaps, headers over them.
    float solidFrom = 0;
    int piece = 0, header = 0, sill = 0;
    // Fills the stretch from the last gap's end up to `until`. Nothing is made when that stretch
    // is empty, as for a doorway at the very start or two that touch. With length 10 and a doorway
    // 2 wide at 4, the pieces run 0 to 3 and 5 to 10, centred at -3.5 and 2.5.
    auto solid = [&](float until) {
        if (until > solidFrom)
            place("Piece " + std::to_string(piece++), (solidFrom + until) / 2 - length / 2, 0,
                  until - solidFrom, def.height);
    };
    // Doorways must be listed in rising order of `at` and must not overlap, because solidFrom
    // simply takes each one's right edge.
    for (const Doorway& d : def.doorways) {
        const float left = d.at - d.width / 2, right = d.at + d.width / 2, top = d.sill + d.height;
        // The header fills from the doorway's top to the wall's top. In a wall 4 high with a top
        // at 3, it is 1 high and centred at 3 / 2 = 1.5 above the middle, which is 3.5 above the
        // base.
        solid(left);
        // Offsets are from the wall's middle height.
        if (def.height > top)
            place("Header " + std::to_string(header++), d.at - length / 2, top / 2, d.width,
                  def.height - top);
        // A raised doorway gets a solid piece under it. With sill 1 in a wall 4 high, its centre
        // is 0.5 - 2 = -1.5 from the middle.
        if (d.sill > 0)
            place("Sill " + std::to_string(sill++), d.at - length / 2, d.sill / 2 - def.height / 2, d.width,
                  d.sill);
        solidFrom = right;
    }
    // The last piece runs from the final doorway to the wall's end.
    solid(length);
    return wall;
}

// Every step is a solid block from the foot's height up to its tread, so there is no open space
// beneath the flight. `foot` is the middle of the first step's front edge at the bottom, and the
// flight climbs along local z.
GameObject* Stairs(Transform* parent, const StairsDef& def) {
    GameObject* flight = GameObject::Create(def.name, parent);
    flight->transform()->SetPosition(def.foot);
    // A quarter turn swaps the steps' sizes, so the flight stays aligned with the world's axes.
    const int quarter = ((static_cast<int>(std::lround(def.yaw / 90)) % 4) + 4) % 4;
    // True when yaw is a multiple of 90 degrees to within 0.001; such a flight needs no rotated
    // colliders.
    const bool square = std::fabs(def.yaw - 90.0f * std::round(def.yaw / 90)) < 1e-3f;
    const engine::Quaternion turn = engine::Quaternion::Euler(0, def.yaw, 0);
    for (int i = 1; i <= def.steps; ++i) {
        const float height = def.rise * static_cast<float>(i);
        // With rise 0.3 and run 0.5, the second step is 0.6 high, centred 0.3 up and 0.75 along.
        const Vector3 along = turn * Vector3(0, height / 2, def.run * (static_cast<float>(i) - 0.5f));
        // Odd quarters run along x, so width and run trade places. A yaw of -90 gives -1, which
        // the double remainder turns into 3, also odd.
        const bool across = square && quarter % 2 == 1;
        GameObject* step = Block(flight->transform(), {.name = "Step " + std::to_string(i - 1),
                                                       .center = def.foot + along,
                                                       .size = across ? Vector3(def.run, height, def.width)
                                                                      : Vector3(def.width, height, def.run),
                                                       .color = def.color});
        // Steps at other angles keep their unswapped size and are turned instead.
        if (!square) step->transform()->SetRotation(turn);
    }
    return flight;
}

Transform* Point(Transform* parent, const PointDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, def.yaw, 0));
    return go->transform();
}

// Call it once per map: each trigger stores its point's index counted from zero, which matches
// spawnRevivePlayer only if that list was empty before. The triggers are centred on x 0 and reach
// from y 0 to 5, whatever x and y the revive point has.
void Checkpoints(MapController* map, Transform* parent, const CheckpointsDef& def) {
    map->SpawnPlayer = Point(parent, {.name = "SpawnPlayer", .position = def.spawn});
    std::vector<engine::Vector3> points = {def.spawn};
    points.insert(points.end(), def.revives.begin(), def.revives.end());
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string n = std::to_string(i);
        map->spawnRevivePlayer.push_back(Point(parent, {.name = "RevivePoint " + n, .position = points[i]}));
        // Point 0 is the spawn itself and needs no trigger. With two revives there are
        // RevivePoints 0 to 2 but only Checkpoints 1 and 2.
        if (i == 0) continue;
        Volume<SpawnRevivePlayer>(
            parent, {.name = "Checkpoint " + n, .center = {0, 2.5f, points[i].z}, .size = {def.width, 5, 2}})
            ->locationRevive = static_cast<int>(i);
    }
}

engine::Light* Lamp(Transform* parent, const LampDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.position);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->color = def.color;
    light->intensity = def.intensity;
    light->range = def.range;
    return light;
}

// The platform starts at `from` and swings endlessly between there and `to`, easing at both ends.
// The ride volume rests on the platform's top and covers its whole surface; being a child, it
// travels along.
GameObject* MovingPlatform(Transform* parent, const MovingPlatformDef& def) {
    GameObject* platform =
        Block(parent, {.name = def.name, .center = def.from, .size = def.size, .color = def.color});
    auto* ride = Volume<AddParentForPlayer>(
        platform->transform(), {.name = "RideVolume",
                                .center = def.from + Vector3(0, def.size.y / 2 + kRideHeight / 2, 0),
                                .size = {def.size.x, kRideHeight, def.size.z}});
    // This is the unscaled Block object, not its stretched mesh.
    ride->parentAddPlayer = platform->transform();
    // The tween dies with the map; it holds while the game is paused.
    engine::Tweens::Move(platform->transform(), def.to, def.seconds)
        ->SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return platform;
}

GameObject* FlowingSurface(Transform* parent, const FlowingSurfaceDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.center);
    // The plane primitive is 10 x 10.
    go->transform()->SetLocalScale({def.width / 10, 1, def.depth / 10});
    auto* renderer = engine::MeshRenderer::AddPrimitive(go, engine::PrimitiveType::Plane, def.color);
    renderer->material->mainTexture = RipplePicture();
    // One picture covers 4 units, so a surface 20 wide repeats it 5 times. Below 4 units the scale
    // stays at 1, showing the whole picture squeezed, not a part of it.
    renderer->material->mainTextureScale = {std::max(1.0f, def.width / 4), std::max(1.0f, def.depth / 4)};
    auto* scroll = go->AddComponent<ScrollTexture>();
    scroll->scrollSpeedX = def.flow.x;
    scroll->scrollSpeedY = def.flow.y;
    return go;
}

// With `spatial` unset, `near` and `far` are not used and the source keeps its default blend.
GameObject* AmbientSound(Transform* parent, const AmbientSoundDef& def) {
    GameObject* go = GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.position);
    auto* source = go->AddComponent<engine::AudioSource>();
    const SynthRecipes::Recipe* recipe = SynthRecipes::Find(def.recipe);
    if (!recipe) engine::Log::Error("ambient sound " + def.name + ": no sound recipe \"" + def.recipe + "\"");
    // An unknown recipe is logged and replaced by Wind, so the map still loads with a clip in
    // place.
    source->clip = (recipe ? recipe->make : &SynthRecipes::Wind)(def.clip, def.seconds);
    source->loop = true;
    source->volume = def.volume;
    source->playOnAwake = true;
    if (def.spatial) {
        source->spatialBlend = 1;
        source->minDistance = def.near;
        source->maxDistance = def.far;
    }
    // Held under the pause screen and with the sound switched off, like every map sound.
    go->AddComponent<SoundEnvironment>();
    return go;
}

// `min` and `max` bound the inside of the room, their y standing for world z. Walls are set
// outside those bounds, and each piece's name begins with the room's name.
GameObject* Room(Transform* parent, const RoomDef& def) {
    GameObject* room = GameObject::Create(def.name, parent);
    Transform* r = room->transform();
    const float t = kWallThickness, x0 = def.min.x, x1 = def.max.x, z0 = def.min.y, z1 = def.max.y;
    const float cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
    if (def.floorSlab)
        Floor(r, {.name = def.name + "Floor",
                  .top = {cx, def.floor, cz},
                  .width = x1 - x0,
                  .depth = z1 - z0,
                  .color = def.floorColor});
    // The underside sits at floor + height, and the slab reaches one wall thickness past the
    // bounds on each side to cover the tops of the walls.
    if (def.ceiling)
        Block(r, {.name = def.name + "Ceiling",
                  .center = {cx, def.floor + def.height + kFloorThickness / 2, cz},
                  .size = {x1 - x0 + 2 * t, kFloorThickness, z1 - z0 + 2 * t},
                  .color = def.ceilingColor});
    // North and south walls run the whole length, corners included; east and west fit between.
    // A doorway's `at` is turned from the world coordinate into the distance along the wall.
    auto side = [&](const RoomSide& s, const char* which, Vector3 from, Vector3 to, float start) {
        // A side left out also drops its doorways.
        if (!s.wall) return;
        // Copied because the definition is const and the doorways are shifted below.
        std::vector<Doorway> doorways = s.doorways;
        // Doorways in a pit's walls stand on the floor, not at the walls' foot under it.
        for (Doorway& d : doorways) {
            // An east wall starting at z 20 with a doorway at z 23 gets 3.
            d.at -= start;
            // With wallsBelow 3, a doorway on the floor gets a sill of 3, and Wall fills the part
            // under it with a solid piece.
            d.sill += def.wallsBelow;
        }
        // The foot drops by wallsBelow and the height grows by the same amount, so the top stays
        // at floor + height.
        Wall(r, {.name = def.name + which,
                 .from = from,
                 .to = to,
                 .base = def.floor - def.wallsBelow,
                 .height = def.height + def.wallsBelow,
                 .color = def.wallColor,
                 .doorways = doorways});
    };
    // Past a side left out the neighbour's wall stands inside this room's edge, so the north
    // and south walls end on the edge there.
    const float west = def.west.wall ? x0 - t : x0, east = def.east.wall ? x1 + t : x1;
    // The last argument must equal the coordinate where the wall begins, `west` here and z0 for
    // the east and west walls, or the doorways would slide along the wall.
    side(def.north, "North", {west, 0, z1 + t / 2}, {east, 0, z1 + t / 2}, west);
    side(def.south, "South", {west, 0, z0 - t / 2}, {east, 0, z0 - t / 2}, west);
    side(def.east, "East", {x1 + t / 2, 0, z0}, {x1 + t / 2, 0, z1}, z0);
    side(def.west, "West", {x0 - t / 2, 0, z0}, {x0 - t / 2, 0, z1}, z0);
    return room;
}

}  // namespace content::kit
