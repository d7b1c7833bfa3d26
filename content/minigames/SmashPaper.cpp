/*
 * Builds the paper duel's scene and HUD and wires both to the components that play it. The mat
 * comes first, because its object carries the duel component into which the tiles, rest points,
 * monster, key and camera are then stored. The finished duel is enlisted together with its solver,
 * reader and HUD builder, and only then is the HUD looked up and told how many rounds to play.
 * Places are local to one root, so the duel's position and yaw move the whole set.
 */
#include "content/minigames/SmashPaper.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/kit/PartKit.h"
#include "content/kit/Scale.h"
#include "content/minigames/DuelKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "content/ui/UiKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/items/Key.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/minigames/SmashPaper/MonsterSmashPaper.h"
#include "game/minigames/SmashPaper/PaperSquid.h"
#include "game/minigames/SmashPaper/SmashPaper.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterLook.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

const Color kStraw = Color::FromBytes(150, 120, 70);
const Color kStrawDark = Color::FromBytes(96, 74, 42);
const Color kCrate = Color::FromBytes(104, 76, 48);
const Color kPaperBlue = Color::FromBytes(58, 96, 170);
const Color kPaperRed = Color::FromBytes(176, 52, 44);
// The underside of every tile: plain paper, which shows when a tile is flipped.
const Color kPaperBack = Color::FromBytes(230, 222, 200);
// The fourth byte is opacity, so the bands let a little of the bar behind them through.
const Color kBandWeak = Color::FromBytes(90, 86, 80, 230);
const Color kBandMid = Color::FromBytes(206, 150, 52, 230);
const Color kBandStrong = Color::FromBytes(196, 52, 40, 240);
const Color kArrow = Color::FromBytes(250, 244, 226);

// A tile: a folded paper square, a little larger than life so it reads across the mat.
constexpr Vector3 kTileSize{1.4f, 0.14f, 1.4f};
// The target weighs three times a thrown tile, so the same push moves it a third as fast.
constexpr float kTargetMass = 0.45f;
constexpr float kThrownMass = 0.15f;
// Less than half the tile's width of 1.4, so the drawn corners reach well past the sphere that
// does the colliding.
constexpr float kThrownRadius = 0.3f;
// Where the player's tile rests between throws, in front of the view, and the monster's in its
// hand.
constexpr Vector3 kPlayerTileRest{0, 3.2f, -1.0f};
// The height is a share of the monster's own height and the reach is in plain units: a monster 2
// tall holds its tile at 1.1, 1.3 in front of it.
constexpr float kHandHeight = 0.55f, kHandReach = 1.3f;
// The arrow runs from -300 to 300, so one HUD unit across the bar is one unit of the arrow.
constexpr float kBarWidth = 600;

// A box mesh of `size`, so a tile keeps unit scale (the monster's routine resets its tile's).
std::shared_ptr<engine::Mesh> BoxMesh(Vector3 size) {
    // The shared cube is only read. The scaled corners go into a new mesh, so other users of the
    // cube keep theirs.
    const std::shared_ptr<engine::Mesh> cube = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    std::vector<Vector3> v;
    for (const Vector3& p : cube->vertices()) v.push_back(Vector3::Scale(p, size));
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(v));
    // Stretching a box along its own axes leaves each face pointing the same way, so the cube's
    // normals still hold.
    mesh->SetNormals(cube->normals());
    mesh->SetUVs(cube->uv());
    mesh->SetTriangles(cube->triangles());
    return mesh;
}

// `colour` on top, plain paper under it, with the fold's cross across the top.
PaperSquid* Tile(Transform* parent, const std::string& name, Vector3 at, Color colour, float mass,
                 bool thrown) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->tag = Preconsts::TagPaperSquid;
    // A thrown tile meets the target the same way however it turned in the air.
    if (thrown)
        go->AddComponent<engine::SphereCollider>()->radius = kThrownRadius;
    else
        go->AddComponent<engine::BoxCollider>()->size = kTileSize;
    // The size is in the mesh and not in the transform, so the parts added below keep their own
    // measures instead of being scaled with the tile.
    go->AddComponent<engine::MeshFilter>()->mesh = BoxMesh(kTileSize);
    go->AddComponent<engine::MeshRenderer>()->material = engine::Material::Create(colour);
    // Its centre is at -0.06 and it is 0.03 thick, so it reaches down to -0.075, just past the
    // tile's own bottom at -0.07. The extra 0.01 in width covers the edges in the same way, so no
    // coloured face shows from below.
    kit::Part(go->transform(), {.name = "Back",
                                .at = {0, -kTileSize.y / 2 + 0.01f, 0},
                                .size = {kTileSize.x + 0.01f, 0.03f, kTileSize.z + 0.01f},
                                .color = kPaperBack});
    // The two strips cross along the diagonals. Each is 1.89 long against a diagonal of about
    // 1.98, so its ends stay on the tile.
    for (float turn : {45.0f, -45.0f})
        kit::Part(go->transform(), {.name = "Fold",
                                    .at = {0, kTileSize.y / 2 + 0.005f, 0},
                                    .size = {kTileSize.x * 1.35f, 0.01f, 0.05f},
                                    .color = colour * 0.55f})
            ->transform()
            ->SetLocalRotation(Quaternion::Euler(0, turn, 0));
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    // Kinematic bodies ignore gravity and pushes, so a new tile stays where it was put until
    // something frees it.
    body->isKinematic = true;
    return go->AddComponent<PaperSquid>();
}

// An empty object that only marks a place, for the rest points and the monster's hand.
Transform* Point(Transform* parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// The straw mat, which is the duel's item: the player aims at it to start.
SmashPaper* Mat(Transform* r) {
    GameObject* go = GameObject::Create("Mat", r);
    // The target's height of 0.1 is left out, so the mat's own origin is on the floor.
    go->transform()->SetLocalPosition({kPaperTarget.x, 0, kPaperTarget.z});
    go->tag = Preconsts::TagItems;
    // The straw is only 0.04 thick, so the box to aim at rises from the floor to 1.2 over the
    // whole mat.
    auto* aim = go->AddComponent<engine::BoxCollider>();
    aim->center = {0, 0.6f, 0};
    aim->size = {6, 1.2f, 6};
    kit::Part(go->transform(),
              {.name = "Straw", .at = {0, 0.02f, 0}, .size = {6, 0.04f, 6}, .color = kStraw});
    // The strips go far, right, near, left: 0 and 2 run along x at z 2.9 and -2.9, 1 and 3 along z
    // at x 2.9 and -2.9. With a width of 0.2 they end exactly on the mat's edge at 3.
    for (int i = 0; i < 4; ++i) {
        const float s = i < 2 ? 1.0f : -1.0f;
        const bool alongX = i % 2 == 0;
        kit::Part(go->transform(), {.name = "Hem " + std::to_string(i),
                                    .at = alongX ? Vector3{0, 0.05f, 2.9f * s} : Vector3{2.9f * s, 0.05f, 0},
                                    .size = alongX ? Vector3{6, 0.03f, 0.2f} : Vector3{0.2f, 0.03f, 6},
                                    .color = kStrawDark});
    }
    Highlight(go);
    auto* duel = go->AddComponent<SmashPaper>();
    duel->typeItem = TypeItem::Interact;
    return duel;
}

// The monster's side: its tile in its hand and the routine its controller starts.
void GiveMonsterItsTile(SmashPaper* duel, MonsterAIBehavior* monster) {
    duel->monsterAIBehavior = monster;
    // A duel may be placed with no monster. The field is then null and no tile or routine is made.
    if (!monster) return;
    GameObject* go = monster->gameObject();
    duel->monsterController = go->GetComponent<MonsterController>();
    const MonsterLook* look = go->GetComponent<MonsterLook>();
    // A monster without a MonsterLook is taken to be as tall as the player.
    const float height = look ? look->height : kit::kPlayerHeight;
    // A child of the monster, so the hand and the tile in it go wherever the monster walks or
    // turns.
    Transform* hand = Point(go->transform(), "PaperHand", {0.6f, height * kHandHeight, kHandReach});
    PaperSquid* tile = Tile(hand, "MonsterPaper", {}, kPaperRed, kThrownMass, true);
    // Hidden from the start, like the player's tile.
    tile->gameObject()->SetActive(false);
    // The routine sits on the monster's own object and shares the controller found above, which is
    // null if the monster has none.
    auto* routine = go->AddComponent<MonsterSmashPaper>();
    routine->monsterAIBehavior = monster;
    routine->monsterController = duel->monsterController;
    routine->paper = tile;
    routine->posStartSmashPaper = hand;
    routine->timeSmashPaper = 1;
}
}  // namespace

// Returns the duel component on the mat, not the root. Two parts of the definition are optional:
// without a monster that side is left unset, and with an empty key icon the crate stands bare and
// the duel's key stays unset.
SmashPaper* PlaceSmashPaper(Transform* parent, const SmashPaperDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    SmashPaper* duel = Mat(r);
    // The rest points match the tiles' first places but are objects of their own, so they stay put
    // when a tile flies off.
    duel->posStartPoundingPaper = Point(r, "PoundingPaperRest", kPaperTarget);
    duel->posStartSmashPaperPlayer = Point(r, "PlayerPaperRest", kPlayerTileRest);
    duel->poundingPaper = Tile(r, "PoundingPaper", kPaperTarget, kPaperBlue, kTargetMass, false);
    duel->poundingPaper->poundingPaper = true;
    // The target lies free on the mat; the throwers' tiles wait kinematic in a hand.
    duel->poundingPaper->GetComponent<engine::Rigidbody>()->isKinematic = false;
    duel->paper = Tile(r, "PlayerPaper", kPlayerTileRest, kPaperBlue, kThrownMass, true);
    duel->paper->gameObject()->SetActive(false);
    // One material of each colour is made here and kept by the duel, apart from those the tiles
    // were built with.
    duel->texturePaperBlue = engine::Material::Create(kPaperBlue);
    duel->texturePaperRed = engine::Material::Create(kPaperRed);
    GiveMonsterItsTile(duel, def.monster);
    GameObject* crate = GameObject::Create("Crate", r);
    crate->transform()->SetLocalPosition(kPaperKeyCrate);
    kit::Part(
        crate->transform(),
        {.name = "Box", .at = {0, 0.8f, 0}, .size = {1.8f, 1.6f, 1.8f}, .color = kCrate, .solid = true});
    if (!def.keyIcon.empty()) {
        Key* key = items::PlaceKey(crate->transform(), {.name = "Key", .position = {}, .icon = def.keyIcon});
        // The box is 1.6 high and stands on the floor, so the key lies 0.06 above its lid.
        key->transform()->SetLocalPosition({0, 1.66f, 0});
        // The duel holds the hidden object itself, so showing the key is a matter of switching it
        // on.
        key->gameObject()->SetActive(false);
        duel->key = key->gameObject();
    }
    // High up behind the player's edge and looking across the mat, so both sides are in view.
    duel->cam = kit::View(r, {.name = "Cam", .from = {0, 9.5f, -4.0f}, .target = {0, 0.5f, 4.5f}});
    kit::EnlistKind<MinigameSmashPaper>(parent, duel, def.hint,
                                        {.kind = kSmashPaperKind,
                                         .solver = SolveSmashPaper,
                                         .readings = kit::ReaderOf(ReadSmashPaper),
                                         .showsHint = true},
                                        BuildSmashPaperHud);
    // This has to follow the enlisting, which is handed the HUD's builder. With no gameplay panel
    // or no such HUD the round count is not passed on.
    if (MinigameSmashPaper* hud =
            UIManager::Panel<PanelGamePlay>()
                ? UIManager::Panel<PanelGamePlay>()->FindMiniGameUI<MinigameSmashPaper>()
                : nullptr)
        hud->roundMax = def.roundMax;
    return duel;
}

namespace {
// One band of the power bar, from `from` to `to` in the arrow's units.
void Band(Transform* bar, float from, float to, Color colour) {
    // Placed by its middle and width: from -300 to -172 gives a centre of -236 and a width of 128.
    // The name drops the fraction, so -71.5 becomes "Band -71".
    GameObject* go = ui::Placed("Band " + std::to_string(static_cast<int>(from)), bar, {0.5f, 0.5f},
                                {(from + to) / 2, 0}, {to - from, 44});
    // The picture takes no touches, so it cannot keep a tap from what lies behind it.
    ui::AddImage(go, colour)->raycastTarget = false;
}
}  // namespace

// Makes the widgets and stores in the component those that change during play. The texts given
// here are only what shows before the first update. Names such as "btnSmashPaper" and "arrow" stay
// with the objects, so they can be found by name as well.
MinigameSmashPaper* BuildSmashPaperHud(Transform* hud) {
    const MiniGameHud root = HudRoot(MinigameSmashPaper::kClassName, hud);
    auto* ui = root.root->AddComponent<MinigameSmashPaper>();
    Transform* safe = root.safe;
    ui->txtNumRound = HudText(safe, {.name = "txtNumRound",
                                     .anchor = {0, 1},
                                     .position = {40, -40},
                                     .size = {220, 72},
                                     .text = "1/3",
                                     .fontSize = 44});
    // Shares its corner and position with the round counter, so the two are meant to be seen one
    // at a time and this one starts hidden.
    engine::Text* deciding = HudText(safe, {.name = "txtDecisiveTurningPoint",
                                            .anchor = {0, 1},
                                            .position = {40, -40},
                                            .size = {360, 72},
                                            .text = "DECIDING ROUND",
                                            .fontSize = 36});
    // The text's parent is kept and not the text, so that hiding it takes the whole box and not
    // just the letters.
    ui->objTxtDecisiveTurningPoint = deciding->transform()->parent()->gameObject();
    ui->objTxtDecisiveTurningPoint->SetActive(false);
    // The captions never change, so no field keeps them; only the two numbers beside them are
    // stored.
    HudText(safe, {.name = "txtYou",
                   .anchor = {1, 1},
                   .position = {-160, -40},
                   .size = {220, 60},
                   .text = "YOU",
                   .fontSize = 32});
    ui->txtNumScorePlayer = HudText(safe, {.name = "txtNumScorePlayer",
                                           .anchor = {1, 1},
                                           .position = {-40, -40},
                                           .size = {110, 60},
                                           .text = "0",
                                           .fontSize = 40});
    HudText(safe, {.name = "txtMonster",
                   .anchor = {1, 1},
                   .position = {-160, -110},
                   .size = {220, 60},
                   .text = "MONSTER",
                   .fontSize = 32});
    ui->txtNumScoreMonster = HudText(safe, {.name = "txtNumScoreMonster",
                                            .anchor = {1, 1},
                                            .position = {-40, -110},
                                            .size = {110, 60},
                                            .text = "0",
                                            .fontSize = 40});

    // The bar and the button share this panel, so switching it off removes both, and the button
    // then no longer counts as active in the hierarchy.
    GameObject* panel = ui::FullScreen("panelArrowAndBtnSmash", safe);
    ui->panelArrowAndBtnSmash = panel;
    Transform* p = panel->transform();
    // Larger than the bands by 24 both ways, which leaves a border of 12 all round them.
    GameObject* bar = ui::Placed("PowerBar", p, {0.5f, 0}, {-120, 110}, {kBarWidth + 24, 68});
    ui::AddImage(bar, kHudButton)->raycastTarget = false;
    Transform* b = bar->transform();
    // The bands as the throw reads them: weak, middling and strong, twice across.
    Band(b, -300, -172, kBandWeak);
    // These edges are for the eye only. The strength of a throw comes from
    // MinigameSmashPaper::StrengthBand, so a change to either has to be made in both. Each band
    // starts where the last one ends, which leaves no gap for the arrow to stop in.
    Band(b, -172, -71.5f, kBandMid);
    Band(b, -71.5f, 0, kBandStrong);
    Band(b, 0, 140, kBandWeak);
    Band(b, 140, 240, kBandMid);
    // The two strong bands differ: this one is 60 wide and at the bar's end, where the arrow turns
    // round, while the one left of the middle is 71.5 wide.
    Band(b, 240, 300, kBandStrong);
    // Added after the bands, so it is drawn over them. At 84 high against their 44 it stands out
    // by 20 above and below.
    GameObject* arrow = ui::Placed("arrow", b, {0.5f, 0.5f}, {0, 0}, {14, 84});
    ui::AddImage(arrow, kArrow)->raycastTarget = false;
    ui->arrow = arrow->transform();
    ui->btnSmashPaper =
        ui::AddButton(ui::Placed("btnSmashPaper", p, {1, 0}, {-60, 60}, {300, 200}), kHudButton, "SMASH", 56);
    engine::Text* tipText = HudText(safe, {.name = "tutorialText",
                                           .anchor = {0.5f, 0},
                                           .position = {-120, 200},
                                           .size = {900, 64},
                                           .text = "Tap SMASH while the arrow is on red",
                                           .fontSize = 32});
    // As with the deciding-round sign, the box around the text is what gets shown and hidden.
    GameObject* tip = tipText->transform()->parent()->gameObject();
    tip->SetActive(false);
    ui->tutorial = tip;
    return ui;
}

}  // namespace content::minigames
