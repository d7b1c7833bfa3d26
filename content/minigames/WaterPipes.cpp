/*
 * Builds the water pipe puzzle from simple parts and wires them to one RepairWaterSystem on the
 * root. The layout comes from kPipePath: TileAt turns a row and column into a place on the board,
 * Arms finds which way each tile must reach, and Segment makes the piece to tap. The game
 * component is created before the parts because the helpers store its pointer or fill its fields
 * and lists. Cameras, chest and tutorial hand follow, and the finished game is then enlisted with
 * its solver, readings and HUD builder.
 */
#include "content/minigames/WaterPipes.h"

#include <string>
#include <vector>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/MiniGameKit.h"
#include "content/kit/PartKit.h"
#include "content/kit/Scale.h"
#include "content/props/Particles.h"
#include "content/ui/UiKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/MapController.h"
#include "game/items/Chest.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/WaterPipe.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using Type = WaterPipe::TypePipe;

const Color kRust = Color::FromBytes(176, 92, 48);
const Color kDarkRust = Color::FromBytes(112, 58, 34);
const Color kBoard = Color::FromBytes(44, 48, 46);
const Color kIron = Color::FromBytes(60, 62, 64);
const Color kBrass = Color::FromBytes(180, 146, 70);
const Color kBalloon = Color::FromBytes(200, 24, 30);
const Color kBombBlack = Color::FromBytes(22, 22, 26);
// Flanges, joints, bolts and the overrun at the pipe corners are scaled from this diameter, so a
// change here keeps them in proportion.
constexpr float kPipeD = 0.5f;
// The middle of the board's rows above the floor, and its face in front of the wall.
constexpr float kBoardMiddle = 4.4f;
// Negative z is towards the player. The metal board fills z from 0 to -0.3, so a pipe of radius
// 0.25 centred at -0.45 spans -0.2 to -0.7 and looks partly sunk into it.
constexpr float kFace = -0.45f;

// Columns are centred on x = 0 and rows count downwards, with rows 0 and 1 half a tile above and
// below kBoardMiddle. With four columns, for example, column 0 would lie 1.5 tiles left of centre
// and column 3 as far to the right. The result is local to the board, which sits unmoved on the
// root, so it serves for both.
Vector3 TileAt(int row, int column) {
    return {(static_cast<float>(column) - (kPipeColumns - 1) / 2.0f) * kPipeTile,
            kBoardMiddle + (0.5f - static_cast<float>(row)) * kPipeTile, kFace};
}

// The arms of a path tile at rest, as directions on the board (x right, y up).
std::vector<Vector3> Arms(size_t k) {
    // The index runs along the path, not across the grid, so k - 1 and k + 1 are the tiles the
    // water comes from and goes to.
    constexpr size_t n = std::size(kPipePath);
    // Rows grow downwards while y grows upwards, hence the swapped subtraction: from row 0 to a
    // tile in row 1 gives y = 0 - 1 = -1. Consecutive path tiles must be direct neighbours, since
    // a gap of two would double the arm's length.
    auto towards = [&](size_t other) {
        return Vector3(static_cast<float>(kPipePath[other].column - kPipePath[k].column),
                       static_cast<float>(kPipePath[k].row - kPipePath[other].row), 0);
    };
    // The ends have no neighbour on one side, so the first tile opens left to the inlet and the
    // last opens right to the outlet. Testing k == 0 first also keeps k - 1 from wrapping round,
    // as size_t has no negative values.
    return {k == 0 ? Vector3(-1, 0, 0) : towards(k - 1), k + 1 == n ? Vector3(1, 0, 0) : towards(k + 1)};
}

// A turnable segment: the piece turns about its local x axis, which points out of the board,
// so its arms (drawn in the piece's y-z plane: y up, z along the board's x) spin in the
// board's plane. Its tap box covers the whole tile.
WaterPipe* Segment(Transform* board, RepairWaterSystem* game, size_t k) {
    // The piece is built in the pose that joins its neighbours, so its unturned state is the
    // solved one. Nothing here scrambles it.
    const PipeTile& tile = kPipePath[k];
    GameObject* piece = GameObject::Create("Pipe " + std::to_string(k), board);
    piece->transform()->SetLocalPosition(TileAt(tile.row, tile.column));
    // A quarter turn about y lays the piece's local z along the board's x and points its local x
    // at the player.
    piece->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    Transform* p = piece->transform();
    for (const Vector3& arm : Arms(k)) {
        // Swaps the board direction into the piece's own axes: an arm to the right, (1, 0, 0),
        // becomes (0, 0, 1), which the quarter turn above brings back to the board's right. An
        // upward arm keeps its y.
        const Vector3 local{0, arm.y, arm.x};
        // Each arm stops at the tile's edge, half a tile from the centre, where the neighbour's
        // arm meets it.
        kit::Rod(
            p,
            {.name = "Arm", .from = {}, .to = local * (kPipeTile / 2), .diameter = kPipeD, .color = kRust});
        // The collar covers the last 0.12 of the arm, so two facing collars make one coupling
        // across the tile border.
        kit::Rod(p, {.name = "Flange",
                     .from = local * (kPipeTile / 2 - 0.12f),
                     .to = local * (kPipeTile / 2),
                     .diameter = kPipeD * 1.35f,
                     .color = kDarkRust});
    }
    // At 1.3 times the pipe's diameter the ball hides the seam where the two arms meet at the
    // centre.
    kit::Part(p, {.name = "Joint",
                  .at = {},
                  .size = Vector3::one() * kPipeD * 1.3f,
                  .color = kDarkRust,
                  .type = PrimitiveType::Sphere});
    // A bolt on the face shows which way the piece is turned.
    kit::Part(p, {.name = "Bolt",
                  .at = {kPipeD * 0.62f, kPipeD * 0.3f, 0},
                  .size = {0.1f, 0.14f, 0.14f},
                  .color = kBrass});
    // The collider and the WaterPipe sit on a child, while the visible parts hang on the piece
    // above it. Code that turns the segment has to turn that parent, or the arms stay still.
    GameObject* tap = GameObject::Create("Segment", p);
    // Thin along local x, which faces the player, and square across the tile, so a quarter turn
    // leaves the tap area unchanged. The 0.95 leaves a small gap, so neighbouring boxes don't
    // overlap.
    tap->AddComponent<engine::BoxCollider>()->size = {0.3f, kPipeTile * 0.95f, kPipeTile * 0.95f};
    auto* pipe = tap->AddComponent<WaterPipe>();
    pipe->typePipe = Type::PipeNotBomb;
    pipe->pipeSpecial = tile.straight;
    pipe->repairWaterSystem = game;
    return pipe;
}

// A fixed length of pipe that takes the water's colour on the win.
WaterPipe* FixedPipe(const std::string& name, Transform* parent, Vector3 from, Vector3 to,
                     RepairWaterSystem* game) {
    // The pipe component goes on the rod itself and is handed the rod's mesh, since that is the
    // part to be recoloured. The PipeBomb type marks all the fixed lengths, the inlet included,
    // and tells them from the turnable PipeNotBomb segments.
    GameObject* rod =
        kit::Rod(parent, {.name = name, .from = from, .to = to, .diameter = kPipeD, .color = kRust});
    auto* pipe = rod->AddComponent<WaterPipe>();
    pipe->typePipe = Type::PipeBomb;
    pipe->repairWaterSystem = game;
    pipe->meshRenderer = kit::MeshOf(rod);
    return pipe;
}

// The tilt of -90 about x turns local y towards the player and local z up. Rim, dial and needle
// therefore stack by growing y, each nearer the viewer. The needle's centre is about 0.17 from the
// middle along the diagonal, half its length of 0.34, so turned by 45 degrees it starts at the
// dial's centre and points up and right.
void Gauge(Transform* board, Vector3 at) {
    GameObject* gauge = GameObject::Create("Gauge", board);
    gauge->transform()->SetLocalPosition(at);
    gauge->transform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    Transform* g = gauge->transform();
    kit::Part(g, {.name = "Rim",
                  .at = {},
                  .size = {0.95f, 0.08f, 0.95f},
                  .color = kBrass,
                  .type = PrimitiveType::Cylinder});
    kit::Part(g, {.name = "Dial",
                  .at = {0, 0.09f, 0},
                  .size = {0.8f, 0.02f, 0.8f},
                  .color = Color::FromBytes(230, 222, 200),
                  .type = PrimitiveType::Cylinder,
                  .glow = 0.15f});
    kit::Part(g, {.name = "Needle",
                  .at = {0.12f, 0.12f, 0.12f},
                  .size = {0.05f, 0.02f, 0.34f},
                  .color = Color::FromBytes(190, 20, 20)})
        ->transform()
        ->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
}

// The stem runs 0.45 out from the board towards the player, and the wheel sits at 0.5, just past
// its end, tilted like the gauge so that its flat side faces out.
void Valve(Transform* board, Vector3 at) {
    kit::Rod(board, {.name = "Valve Stem",
                     .from = at,
                     .to = at + Vector3(0, 0, -0.45f),
                     .diameter = 0.16f,
                     .color = kIron});
    GameObject* wheel = GameObject::Create("Valve", board);
    wheel->transform()->SetLocalPosition(at + Vector3(0, 0, -0.5f));
    wheel->transform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    kit::Part(wheel->transform(), {.name = "Wheel",
                                   .at = {},
                                   .size = {0.9f, 0.06f, 0.9f},
                                   .color = Color::FromBytes(150, 36, 28),
                                   .type = PrimitiveType::Cylinder});
}

// The bomb on its crate under the nozzle, the balloon tied over it.
void BombAndBalloon(Transform* r, RepairWaterSystem* game, Vector3 at) {
    // The heights stack up from the floor: the crate's top is at 1.4, where the bomb's shell,
    // centred at 2.0 with radius 0.6, rests on it. Moving one means moving the other.
    kit::Part(r, {.name = "Crate",
                  .at = at + Vector3(0, 0.7f, 0),
                  .size = {1.6f, 1.4f, 1.6f},
                  .color = Color::FromBytes(90, 64, 40),
                  .solid = true});
    GameObject* bomb = GameObject::Create("Bomb", r);
    bomb->transform()->SetLocalPosition(at + Vector3(0, 2.0f, 0));
    kit::Part(bomb->transform(), {.name = "Shell",
                                  .at = {},
                                  .size = Vector3::one() * 1.2f,
                                  .color = kBombBlack,
                                  .type = PrimitiveType::Sphere});
    kit::Part(bomb->transform(), {.name = "Cap",
                                  .at = {0, 0.62f, 0},
                                  .size = {0.35f, 0.12f, 0.35f},
                                  .color = kIron,
                                  .type = PrimitiveType::Cylinder});
    kit::Part(bomb->transform(), {.name = "Fuse",
                                  .at = {0, 0.85f, 0},
                                  .size = {0.08f, 0.14f, 0.08f},
                                  .color = Color::FromBytes(255, 150, 40),
                                  .type = PrimitiveType::Cylinder,
                                  .glow = 2});
    // The string is a child of the balloon, so hiding or moving the balloon takes it along. It
    // runs from the skin's underside at 3.4 down to 2.65, just above the bomb's cap.
    GameObject* balloon = GameObject::Create("Balloon", r);
    balloon->transform()->SetLocalPosition(at + Vector3(0, 4.2f, 0));
    kit::Part(balloon->transform(), {.name = "Skin",
                                     .at = {},
                                     .size = {1.3f, 1.6f, 1.3f},
                                     .color = kBalloon,
                                     .type = PrimitiveType::Sphere,
                                     .glow = 0.12f});
    kit::Rod(balloon->transform(), {.name = "String",
                                    .from = {0, -0.8f, 0},
                                    .to = {0, -1.55f, 0},
                                    .diameter = 0.03f,
                                    .color = Color::FromBytes(220, 220, 210)});
    // The game keeps the balloon and the blast for later use. The blast is placed in world space,
    // hence TransformPoint, at the balloon's lower edge.
    game->balloon = balloon;
    game->vfxExplosion =
        props::Blast(r, {.position = r->TransformPoint(at + Vector3(0, 3.4f, 0)), .size = 0.8f});
}

// Water spitting from the joints while the game is open.
void Leaks(Transform* board, RepairWaterSystem* game) {
    // These are path indices, so kPipePath needs at least six tiles; a shorter path would be read
    // past its end.
    for (size_t k : {size_t{1}, size_t{3}, size_t{5}}) {
        const PipeTile& tile = kPipePath[k];
        const Vector3 local = TileAt(tile.row, tile.column) + Vector3(0, -kPipeD * 0.5f, -0.2f);
        const Vector3 world = board->TransformPoint(local);
        engine::ParticleEmitter* drips = props::Drips(board, {.name = std::to_string(k),
                                                              .from = world,
                                                              .to = world + Vector3(0.05f, 0, 0),
                                                              .floorY = board->position().y,
                                                              .perSecond = 14});
        // Each leak starts switched off and is handed to the game through lstVfxBoom, so nothing
        // drips before the game turns it on.
        GameObject* leak = drips->gameObject();
        leak->SetActive(false);
        game->lstVfxBoom.push_back(leak);
    }
}
// Declared early because PlaceWaterPipes passes it on before its body appears. The later unnamed
// namespace in this file is the same one, so both name one function.
MinigameRepairWaterSystem* BuildHud(Transform* panel);
}  // namespace

// Places the whole puzzle under the parent and returns its game component. Parts hung on the board
// share its highlight, while those hung on the root stay out of it, so the choice of parent
// matters.
RepairWaterSystem* PlaceWaterPipes(Transform* parent, const WaterPipesDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    root->tag = "Items";
    // The aim meets the board's face; the box goes off while the game is played, so taps reach
    // the segments.
    auto* box = root->AddComponent<engine::BoxCollider>();
    // The box spans z from -0.45 to -1.05, in front of the segments' tap boxes, which reach only
    // to -0.6. While it is on, a ray from the player meets it first.
    box->center = {0, kBoardMiddle, kFace - 0.3f};
    box->size = {kPipeTile * kPipeColumns + 1, kPipeTile * kPipeRows + 1, 0.6f};
    auto* game = root->AddComponent<RepairWaterSystem>();
    game->typeItem = TypeItem::Interact;

    // The board and its pipes glow to be noticed; the chest and the bomb beside them do not.
    GameObject* boardObject = GameObject::Create("Board", r);
    Transform* board = boardObject->transform();
    auto* highlight = boardObject->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    game->highlightEffect = highlight;
    const float width = kPipeTile * kPipeColumns;
    kit::Part(board, {.name = "Metal Board",
                      .at = {0, kBoardMiddle, -0.15f},
                      .size = {width + 1.2f, kPipeTile * kPipeRows + 1.2f, 0.3f},
                      .color = kBoard});
    // The list is filled in path order, so an index in lstWaterPipe is also an index in kPipePath.
    for (size_t k = 0; k < std::size(kPipePath); ++k) game->lstWaterPipe.push_back(Segment(board, game, k));
    // The gauge and the valve are centred on whole tiles, which must stay off kPipePath, or they
    // would overlap a segment.
    Gauge(board, TileAt(1, 0));
    Valve(board, TileAt(0, 2));
    // The inlet from the pump on the left, the outlet round to the nozzle over the bomb.
    const Vector3 in = TileAt(0, 0) - Vector3(kPipeTile / 2, 0, 0);
    // The inlet and outlet are tied to the outer edges of the top row's first and last tiles. The
    // path must therefore start at row 0, column 0 and end at row 0 in the last column, or the
    // fixed pipes won't meet it.
    const Vector3 out = TileAt(0, kPipeColumns - 1) + Vector3(kPipeTile / 2, 0, 0);
    const Vector3 bombAt = kPipesBomb;
    const Vector3 elbow{bombAt.x, out.y, kFace};
    game->lstWaterPipeBomb.push_back(FixedPipe("Inlet", board, in - Vector3(2.2f, 0, 0), in, game));
    // Subtracting a negative half diameter lifts the riser's top above the inlet's centre line,
    // which fills the corner where the two rods meet.
    game->lstWaterPipeBomb.push_back(FixedPipe("Inlet Riser", board, in - Vector3(2.2f, kBoardMiddle, 0),
                                               in - Vector3(2.2f, -kPipeD / 2, 0), game));
    // The outlet runs half a diameter past the elbow for the same reason: the nozzle pipe starts
    // on the elbow's centre and heads off along z.
    game->lstWaterPipeBomb.push_back(
        FixedPipe("Outlet", board, out, elbow + Vector3(kPipeD / 2, 0, 0), game));
    // This length hangs on the root, not the board, so it is left out of the board's glow along
    // with the bomb it leads to.
    game->lstWaterPipeBomb.push_back(FixedPipe("Nozzle", r, elbow, {bombAt.x, out.y, bombAt.z}, game));
    kit::Part(r, {.name = "Nozzle Head",
                  .at = {bombAt.x, out.y - 0.3f, bombAt.z},
                  .size = {0.7f, 0.3f, 0.7f},
                  .color = kBrass,
                  .type = PrimitiveType::Cylinder});
    // The bomb's height is set to 0 whatever kPipesBomb holds, since the crate is stacked up from
    // the floor.
    BombAndBalloon(r, game, {bombAt.x, 0, bombAt.z});
    Leaks(board, game);

    const Vector3 middle{0, kBoardMiddle, kFace};
    // Eye and target share the same shift of 1.8 in x, so the view stays square to the board but
    // leaves more room on the right, where the outlet leads to the bomb.
    game->cam = kit::View(r, {.name = "Cam",
                              .from = {1.8f, kBoardMiddle + 0.8f, -12.5f},
                              .target = middle + Vector3(1.8f, -0.2f, 0),
                              .fieldOfView = 48});
    game->camLookKey = kit::View(r, {.name = "CamLookKey",
                                     .from = {-width / 2 - 4, 5.5f, -8},
                                     .target = {-width / 2 - 3.5f, 1, -1.5f},
                                     .fieldOfView = 50});
    game->timeLookKey = 2;
    game->camLoseGame = kit::View(r, {.name = "CamLoseGame",
                                      .from = {bombAt.x - 3, 4.5f, -8.5f},
                                      .target = {bombAt.x, 3, bombAt.z},
                                      .fieldOfView = 50});
    // The chest's place is turned into world space first, and its yaw is the puzzle's own, so it
    // follows the board wherever the map puts it.
    game->chest = items::PlaceChest(r, {.name = "Chest",
                                        .position = r->TransformPoint(kPipesChest),
                                        .yaw = def.yaw,
                                        .keyInside = def.chestKey});
    // The tutorial overlay: a hand over the first segment, shown until the first tap.
    GameObject* hand = kit::Part(r, {.name = "TutorialHand",
                                     .at = TileAt(0, 0) + Vector3(0.3f, -0.3f, -0.6f),
                                     .size = {0.35f, 0.5f, 0.12f},
                                     .color = Color::FromBytes(240, 220, 190),
                                     .type = PrimitiveType::Sphere,
                                     .glow = 0.6f});
    hand->SetActive(false);
    game->tutorialsInMiniGame = hand;

    // BuildHud is passed as a function and not called here, which leaves the making of the HUD to
    // the kit.
    kit::EnlistKind<MinigameRepairWaterSystem>(
        parent, game, def.hint,
        {.kind = kWaterPipesKind, .solver = SolveWaterPipes, .readings = kit::ReaderOf(ReadWaterPipes)},
        BuildHud);
    return game;
}

namespace {
// The HUD, made once: the countdown low in the middle.
MinigameRepairWaterSystem* BuildHud(Transform* panel) {
    GameObject* go = ui::FullScreen(MinigameRepairWaterSystem::kClassName, panel);
    // The component has to exist before the countdown is made, because the plate's first text is
    // worked out from its timeLimited. The player then sees the full time from the start.
    auto* hud = go->AddComponent<MinigameRepairWaterSystem>();
    Transform* safe = ui::SafeArea(go->transform());
    // Low on the screen: the narrator's strip comes down from the top, the pipes fill the middle.
    hud->txtTimeCountDown =
        ui::CountdownPlate(safe, 700, MinigameRepairWaterSystem::TimeRemaining(hud->timeLimited), 52,
                           Color::FromBytes(200, 235, 255));
    return hud;
}
}  // namespace

}  // namespace content::minigames
