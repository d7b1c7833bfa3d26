/*
 * Builds a posable dummy out of simple parts and enlists it as a mini-game. PlaceMannequin sets up
 * the root with its collider and game component, then walks kLimbs, giving each limb a swinging
 * body, a trigger box at its goal and an entry in the game's lists. A limb's place in kLimbs ties
 * these together, as the id on the limb and its mark and as the index in both lists. Chalk
 * crosses, marks and the tutorial hand all get their positions from Tip, so they move together
 * when kLimbs changes.
 */
#include "content/minigames/Mannequin.h"

#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/PartKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"
#include "game/minigames/AssembleMannequin/BodyPartsMannequin.h"
#include "game/minigames/AssembleMannequin/MinigameAssembleMannequin.h"
#include "game/minigames/AssembleMannequin/NodeCheckCorrectBodyParts.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kLinen = Color::FromBytes(196, 180, 150);
const Color kJointWood = Color::FromBytes(96, 70, 46);
const Color kIron = Color::FromBytes(46, 44, 42);
const Color kChalk = Color::FromBytes(214, 208, 190);
// The backboard stands this far behind the limbs' plane.
constexpr float kBoardZ = 1.1f;
// A limb's thickness, and how far round its mark a hand or foot counts as on it.
constexpr float kLimbThickness = 0.55f;
constexpr float kMarkSize = 0.7f;

// Where a limb's hand or foot is at `angle` (local, degrees about z) from its joint.
Vector3 Tip(const LimbDef& limb, float angle) {
    // At angle 0 the limb hangs straight down, and a small positive angle carries its end towards
    // +x. Arm Left, 3.2 long from (-1.3, 6.3) and posed at -105, ends at about (-4.39, 7.13).
    return limb.joint + Quaternion::Euler(0, 0, angle) * Vector3(0, -limb.length, 0);
}

void Body(Transform* r) {
    kit::Part(r, {.name = "Metal Base",
                  .at = {0, 0.1f, 0},
                  .size = {2.4f, 0.2f, 2.4f},
                  .color = kIron,
                  .type = PrimitiveType::Cylinder});
    // The pole starts on top of the base at y 0.2 and ends at 4.4, hidden inside the hips, which
    // span 3.75 to 4.45.
    kit::Rod(r, {.name = "Metal Pole",
                 .from = {0, 0.2f, 0.3f},
                 .to = {0, 4.4f, 0.3f},
                 .diameter = 0.16f,
                 .color = kIron});
    kit::Part(r, {.name = "Canvas Hips", .at = {0, 4.1f, 0}, .size = {1.6f, 0.7f, 0.8f}, .color = kLinen});
    kit::Part(r, {.name = "Canvas Torso", .at = {0, 5.35f, 0}, .size = {1.8f, 1.9f, 0.85f}, .color = kLinen});
    kit::Part(r, {.name = "Neck",
                  .at = {0, 6.6f, 0},
                  .size = {0.35f, 0.5f, 0.35f},
                  .color = kJointWood,
                  .type = PrimitiveType::Cylinder});
    kit::Part(r, {.name = "Head",
                  .at = {0, 7.35f, 0},
                  .size = {0.85f, 1.05f, 0.9f},
                  .color = kLinen,
                  .type = PrimitiveType::Sphere});
    // No face, only the seam where one would be.
    kit::Part(r,
              {.name = "Seam", .at = {0, 7.35f, -0.46f}, .size = {0.04f, 0.8f, 0.02f}, .color = kJointWood});
}

// The board behind the mannequin, a chalk cross on it where each hand and foot belongs.
void Backboard(Transform* r) {
    kit::Part(r, {.name = "Wood Backboard",
                  .at = {0, 4.4f, kBoardZ + 0.1f},
                  .size = {9.6f, 8.8f, 0.2f},
                  .color = Color::FromBytes(70, 52, 38),
                  .solid = true});
    for (const LimbDef& limb : kLimbs) {
        // The board's face is at z kBoardZ, so a bar 0.02 thick centred 0.01 in front of it lies
        // on the surface instead of being buried.
        const Vector3 at = Tip(limb, limb.posed) + Vector3(0, 0, kBoardZ - 0.01f);
        for (float turn : {45.0f, -45.0f})
            kit::Part(r, {.name = "Chalk Mark",
                          .at = at,
                          .size = {0.08f, 0.7f, 0.02f},
                          .color = kChalk,
                          .glow = 0.15f})
                ->transform()
                ->SetLocalRotation(Quaternion::Euler(0, 0, turn));
    }
}

NodeCheckCorrectBodyParts* Mark(Transform* r, const LimbDef& limb, int id) {
    GameObject* go = GameObject::Create(std::string("Node ") + limb.name, r);
    go->tag = Preconsts::TagNodeCheckCorrectBodyParts;
    // The trigger sits in the limbs' plane at z 0, not on the board with its cross, because a limb
    // swinging there would not reach a box 1.1 further back. The cube is 0.7 wide, so it extends
    // 0.35 to each side of the goal.
    go->transform()->SetLocalPosition(Tip(limb, limb.posed));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3::one() * kMarkSize;
    auto* node = go->AddComponent<NodeCheckCorrectBodyParts>();
    node->idNodeBodyParts = id;
    return node;
}

// A limb hanging from its joint: the upper and lower part, the hand or foot at its end, and
// the box a finger presses, which also meets its mark (it moves, so the mark hears it).
BodyPartsMannequin* Limb(Transform* r, AssembleMannequin* game, const LimbDef& limb, int id) {
    GameObject* go = GameObject::Create(limb.name, r);
    Transform* t = go->transform();
    t->SetLocalPosition(limb.joint);
    t->SetLocalRotation(Quaternion::Euler(0, 0, limb.start));
    // For an arm of 3.2, half is 1.6: the upper part is centred at -0.8, the elbow at -1.6 and the
    // lower part at -2.4. Both parts are 0.1 shorter than half, and the balls cover the gaps.
    const float half = limb.length / 2;
    kit::Part(t, {.name = "Joint",
                  .at = {},
                  .size = Vector3::one() * 0.5f,
                  .color = kJointWood,
                  .type = PrimitiveType::Sphere});
    kit::Part(t, {.name = "Canvas Upper",
                  .at = {0, -half / 2, 0},
                  .size = {0.48f, half - 0.1f, 0.48f},
                  .color = kLinen});
    kit::Part(t, {.name = "Elbow",
                  .at = {0, -half, 0},
                  .size = Vector3::one() * 0.4f,
                  .color = kJointWood,
                  .type = PrimitiveType::Sphere});
    kit::Part(t, {.name = "Canvas Lower",
                  .at = {0, -half * 1.5f, 0},
                  .size = {0.42f, half - 0.1f, 0.42f},
                  .color = kLinen});
    kit::Part(t, {.name = "End",
                  .at = {0, -limb.length + 0.1f, 0},
                  .size = {0.5f, 0.32f, 0.5f},
                  .color = kJointWood,
                  .type = PrimitiveType::Sphere});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the limb keeps the angle it is given rather than falling.
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Shifted down by half so the box runs from the joint to the limb's end; centred on the joint
    // it would stop halfway to the hand.
    box->center = {0, -half, 0};
    box->size = {kLimbThickness, limb.length, kLimbThickness};
    auto* part = go->AddComponent<BodyPartsMannequin>();
    part->assembleMannequin = game;
    part->idBodyParts = id;
    part->rotX = limb.rotX;
    part->dirRot = limb.dirRot;
    // The swing is counted before its sign is applied.
    const float sign = static_cast<float>(limb.dirRot);
    // Negating a range also swaps its ends: with dirRot -1, a range of -10 to 30 becomes -30 to
    // 10, which keeps the smaller value first.
    part->clamp =
        limb.dirRot > 0 ? engine::Vector2{limb.lower, limb.upper} : engine::Vector2{-limb.upper, -limb.lower};
    // Leg Left hangs at 34 with dirRot -1, so its count starts at -34; applying the sign gives 34
    // again, the angle set on the transform above.
    part->tempRotBodyParts = {0, 0, limb.start * sign};
    // The mark is parented to the figure's root, not to the limb, so it stays put while the limb
    // swings.
    part->nodeCheckCorrectBodyParts = Mark(r, limb, id);
    return part;
}

MinigameAssembleMannequin* BuildHud(Transform* panel) {
    return WorldHud<MinigameAssembleMannequin>(panel, "SWIPE A LIMB TO SWING IT ONTO ITS MARK");
}
}  // namespace

AssembleMannequin* PlaceMannequin(Transform* parent, const MannequinDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    root->tag = "Items";
    // The aim meets the figure; the box goes off while the game is played, so swipes reach
    // the limbs.
    auto* box = root->AddComponent<engine::BoxCollider>();
    // Covers y 0 to 8, just over the head's top at 7.875, and z -1 to 0.6, short of the board's
    // face at 1.1.
    box->center = {0, 4, -0.2f};
    box->size = {4, 8, 1.6f};
    auto* game = root->AddComponent<AssembleMannequin>();
    game->typeItem = TypeItem::Interact;
    auto* highlight = root->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    game->highlightEffect = highlight;

    Body(r);
    Backboard(r);
    int id = 0;
    // Both lists are filled in one pass so that an index means the same limb in each; posed is
    // stored as the plain local angle, without dirRot's sign.
    for (const LimbDef& limb : kLimbs) {
        game->lstBodyPartsMannequin.push_back(Limb(r, game, limb, id++));
        game->lstBodyPartsRotWinGame.push_back(limb.posed);
    }
    game->door = def.door;
    game->cam =
        kit::View(r, {.name = "Cam", .from = {0, 5.2f, -11.5f}, .target = {0, 4.3f, 0}, .fieldOfView = 52});
    // The tutorial: a hand by the first arm, shown until the first swipe.
    GameObject* hand = kit::Part(r, {.name = "TutorialDrag",
                                     .at = Tip(kLimbs[0], kLimbs[0].start) + Vector3(-0.6f, 0.4f, -0.6f),
                                     .size = {0.35f, 0.5f, 0.12f},
                                     .color = Color::FromBytes(240, 220, 190),
                                     .type = PrimitiveType::Sphere,
                                     .glow = 0.6f});
    hand->SetActive(false);
    game->tutorialDrag = hand;

    kit::EnlistKind<MinigameAssembleMannequin>(parent, game, def.hint,
                                               {.kind = kAssembleMannequinKind,
                                                .solver = SolveAssembleMannequin,
                                                .readings = kit::ReaderOf(ReadAssembleMannequin)},
                                               BuildHud);
    return game;
}

}  // namespace content::minigames
