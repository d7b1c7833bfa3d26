#pragma once
#include <string>
#include <vector>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class BallClawMachine;
class CabinetDrawers;
class Chest;
class ChestLock;
class Gemstone;
class Key;
class TurnOnTheLight;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The small furniture a map is solved with: chests, drawer units, gem machines and their loose
// gems, capsule balls with their prizes and rows of lights. Sizes are a real thing's in metres
// (scaled by props::kMetre); each piece stands on `position` (the middle of its footprint on
// the floor), its front towards local -z, turned `yaw` degrees about y. Parts are named for
// what they are made of ("Wood", "Metal", "Handle"), which the chapter's look dresses.
namespace content::items {

// A wooden chest with iron bands, its lid hinged along the back edge ("Lid", turning about x
// so its front edge rises). With `lockIcon` its front carries a lock ("Lock", a `ChestLock`)
// that opens it with a carried key of that icon; without, something else opens it (a won
// puzzle). With `keyInside` a key of that icon lies in it ("Key").
struct ChestDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    std::string lockIcon{};
    std::string keyInside{};
};
inline constexpr float kChestOpenAngle = 105;
inline constexpr float kChestOpenTime = 1.5f;
Chest* PlaceChest(engine::Transform* parent, const ChestDef& def);
// The lock of a chest placed with a lock icon, or null.
ChestLock* LockOf(Chest* chest);

// A chest of drawers: `drawers` drawers ("Drawer 0" at the top) in a carcass the player walks
// round. Each pulls out towards the front by kDrawerTravel and back. With `keyInside` a key
// of that icon lies at the front of drawer `keyDrawer` ("Drawer N/Key"), reached once it is
// pulled out.
struct DrawersDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    int drawers = 3;
    std::string keyInside{};
    int keyDrawer = 0;
};
// How far a drawer comes out, in units (0.34 m of its 0.39 m).
inline constexpr float kDrawerTravel = 0.9f;
engine::GameObject* PlaceDrawers(engine::Transform* parent, const DrawersDef& def);
CabinetDrawers* DrawerOf(engine::GameObject* unit, int index);

// A machine with a row of gem sockets on its front, each ringed in the colour of the gem it
// takes ("Socket N", a `Gemstone` of kind Release, beside "Gem N", its placed gem), and the
// key it gives up behind the glass on its top ("Key", hidden until the last gem goes in).
struct GemMachineDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    std::vector<std::string> gems{};
    std::string keyIcon{};
    // Filling the last socket ends it.
    kit::HintDef hint{};
};
struct GemMachine {
    engine::GameObject* root = nullptr;
    std::vector<Gemstone*> sockets;
    Key* key = nullptr;
};
GemMachine PlaceGemMachine(engine::Transform* parent, const GemMachineDef& def);
// The machine's kind, which routes reach its solver by, and the solver: the carried gems set
// in its sockets, its key taken.
inline constexpr const char* kGemMachineKind = "GemMachine";
bool SolveGemMachine(kit::Fingers& fingers, engine::GameObject* machine, std::string& error);
// A loose gem of `icon` lying at `position`, picked up into the strip.
struct GemDef {
    std::string name{};
    engine::Vector3 position{};
    std::string icon{};
};
Gemstone* PlaceGem(engine::Transform* parent, const GemDef& def);

// A capsule ball as the claw machine drops it: two domes, a band and a button, lying at
// `position` with a key of `prizeIcon` shrunk inside ("Prize"). Opened, its lid flips up and
// away from the ball's +z side and the key grows to `prizeScale` where it lies.
struct CapsuleBallDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    std::string prizeIcon{};
    float prizeScale = 1.2f;
    engine::Color shell = engine::Color::FromBytes(200, 40, 50);
};
BallClawMachine* PlaceCapsuleBall(engine::Transform* parent, const CapsuleBallDef& def);

// Caged lamps hung from `from` to `to` in a row ("Lamp 0" first), dark until the player walks
// into the box at `triggerCenter` ("Trigger"); then they come on one after another.
struct LampRowDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
    int lamps = 4;
    engine::Vector3 triggerCenter{};
    engine::Vector3 triggerSize{6, 5, 2};
    engine::Color color = engine::Color::FromBytes(255, 196, 130);
    float intensity = 1.2f;
    float range = 16;
    // The flex each cage hangs from, in metres.
    float flex = 0.3f;
};
// Lamp rows bring their own fixtures; their root's name starts with this.
inline constexpr const char* kLampRowPrefix = "LampRow";
TurnOnTheLight* PlaceLampRow(engine::Transform* parent, const LampRowDef& def);

// The templates "Chest", "Drawers", "GemMachine", "Gem", "CapsuleBall" and "LampRow".
void RegisterFurnitureTemplates();

}  // namespace content::items
