#pragma once
#include <string>

#include "content/kit/Scale.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Furniture and clutter built from boxes and cylinders in code, sized to a person: every
// measure below is in metres of the real thing and scaled by kMetre, so the props follow the
// world's scale (a unit is 0.375 m). Each prop is an object "Prop <kind> <name>"
// standing on its `position` (the middle of its footprint on the floor), turned `yaw` degrees
// about y; its parts are children. Large pieces carry a box collider so the player walks
// round them; clutter does not. A prop's pieces are named for the surface they are made of
// ("Wood", "Cloth", "Metal", "Canvas", "Web"), which the chapter's look dresses.
namespace content::props {

inline constexpr float kMetre = 1 / kit::kMetresPerUnit;

struct TableDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    engine::Vector3 size{1.4f, 0.76f, 0.8f};
};
engine::GameObject* Table(engine::Transform* parent, const TableDef& def);

struct ChairDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    // A chair knocked over lies on its back.
    bool fallen = false;
};
engine::GameObject* Chair(engine::Transform* parent, const ChairDef& def);

struct BedDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    float width = 1.0f;
    float length = 2.0f;
};
engine::GameObject* Bed(engine::Transform* parent, const BedDef& def);

struct WardrobeDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    engine::Vector3 size{1.2f, 2.0f, 0.6f};
    // How far the left door stands open, in degrees.
    float doorOpen = 0;
};
engine::GameObject* Wardrobe(engine::Transform* parent, const WardrobeDef& def);

struct ShelfDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    engine::Vector3 size{1.0f, 1.8f, 0.35f};
    int boards = 4;
};
engine::GameObject* Shelf(engine::Transform* parent, const ShelfDef& def);

// Hangs on a wall: `position` is the picture's centre, its face towards -z before the yaw.
struct PictureFrameDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    float width = 0.6f;
    float height = 0.8f;
    // Hanging crooked, in degrees about its face's normal.
    float tilt = 0;
};
engine::GameObject* PictureFrame(engine::Transform* parent, const PictureFrameDef& def);

// A straight pipe between two points, flanged at both ends.
struct PipeDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
    float diameter = 0.12f;
};
engine::GameObject* Pipe(engine::Transform* parent, const PipeDef& def);

struct CrateDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    float size = 0.8f;
};
engine::GameObject* Crate(engine::Transform* parent, const CrateDef& def);

// Strands spanning a corner: `position` is the corner, the web opening towards +x +z (before
// the yaw) and down.
struct CobwebDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    float size = 0.7f;
};
engine::GameObject* Cobweb(engine::Transform* parent, const CobwebDef& def);

// A few planks lying and leaning about, as if torn from a floor or a boarded window.
struct BrokenPlanksDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    int planks = 4;
    unsigned seed = 1;
};
engine::GameObject* BrokenPlanks(engine::Transform* parent, const BrokenPlanksDef& def);

// A rail up a flight of stairs: posts from `foot` (the bottom, on the floor) to `top` (the
// last step's height and end), a rail along their tops.
struct StairRailDef {
    std::string name{};
    engine::Vector3 foot{};
    engine::Vector3 top{};
    int posts = 6;
};
engine::GameObject* StairRail(engine::Transform* parent, const StairRailDef& def);

// A marked edge: a worn lip along a drop from `from` to `to` (on the top surface), a pale
// line a player sees before stepping off, and a darker sill just below it.
struct EdgeDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
};
engine::GameObject* Edge(engine::Transform* parent, const EdgeDef& def);

// A skin of boards laid over a floor whose top is at `top.y`, for a block whose sides are
// something else (stone falling into a cellar): drawn only, the block under it is what is
// walked on.
struct BoardsDef {
    std::string name{};
    engine::Vector3 top{};
    float width = 0;
    float depth = 0;
};
engine::GameObject* Boards(engine::Transform* parent, const BoardsDef& def);

// A lamp's fixture: a flex from the ceiling, a shade and a glowing bulb at `position`.
struct LampFixtureDef {
    std::string name{};
    engine::Vector3 position{};
    float flex = 0.6f;
    engine::Color glow = engine::Color::FromBytes(255, 210, 160);
};
engine::GameObject* LampFixture(engine::Transform* parent, const LampFixtureDef& def);

}  // namespace content::props
