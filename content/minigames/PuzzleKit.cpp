/*
 * Builds three puzzles out of primitive parts: coloured floor tiles with a television, a row of
 * colour buttons with a picture, and a board of numbered switches. Each builder makes a root, adds
 * the game component, then creates the parts and hands them to that component through its fields
 * and lists. The lists are filled in index order, and that index ties a tile, button or switch to
 * its colour, plate or answer, so the order of the loops matters. Each builder ends by enlisting
 * the game with its hint and its solver, and the last function offers all three as templates with
 * sample settings.
 */
#include "content/minigames/PuzzleKit.h"

#include <memory>

#include "content/kit/Palette.h"
#include "content/kit/PartKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/minigames/ColourButtons/BtnChangeColor.h"
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"
#include "game/minigames/ColourSteps/GroundColor.h"
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

const Color kIron = Color::FromBytes(52, 52, 56);
const Color kDarkIron = Color::FromBytes(26, 26, 30);
const Color kGilt = Color::FromBytes(170, 130, 60);
const Color kCanvas = Color::FromBytes(220, 210, 190);
const Color kBone = kit::kBonePlate;
const Color kCopper = Color::FromBytes(184, 106, 56);
// A tile's colour also glows a little, so the floor reads in a dark room.
constexpr float kTileGlow = 0.35f;

// Shared by the lever, the buttons and the switches, so that everything the player can work in
// these puzzles is outlined alike.
void Highlight(GameObject* go) {
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
}

// The snow of a television without a signal: grey specks and a few dark bands.
std::shared_ptr<engine::Picture> Static() {
    // The picture is registered under this name and looked up first, so the noise is computed once
    // and every television shares it. Changing its pixels later would change all of them.
    const char* name = "ColourStepsStatic";
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    auto picture = std::make_shared<engine::Picture>(128, 96, name);
    // A fixed seed gives the same specks on every run. The arithmetic is unsigned, so the
    // multiplication below wraps round by definition instead of overflowing.
    uint32_t seed = 2166136261u;
    for (int y = 0; y < picture->height(); ++y) {
        // Rows go in strips of six, and every fifth strip is dimmed: rows 0 to 5, 30 to 35, 60 to
        // 65 and 90 to 95.
        const float band = (y / 6) % 5 == 0 ? 0.55f : 1.0f;
        for (int x = 0; x < picture->width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Takes the top eight bits, because the low bits of a generator of this kind repeat
            // after short cycles and would show as a pattern. The result runs from 0 to 1, or to
            // 0.55 in a dark band.
            const float v = static_cast<float>(seed >> 24) / 255.0f * band;
            picture->SetPixel(x, y, Color(v, v, v, 1));
        }
    }
    engine::Resources::Register(name, picture);
    return picture;
}

// The lever on its post: the handle on a pivot that tips forward when pulled.
Transform* Lever(Transform* parent, Vector3 at) {
    // The post stays put and only the pivot is meant to turn. The handle and knob are the pivot's
    // children, so they swing about the post's top at height 3.3. The pivot is returned, not the
    // post, and the caller puts the game component on it.
    GameObject* post = GameObject::Create("LeverPost", parent);
    post->transform()->SetLocalPosition(at);
    kit::Part(
        post->transform(),
        {.name = "Post", .at = {0, 1.6f, 0}, .size = {0.9f, 3.2f, 0.9f}, .color = kIron, .solid = true});
    kit::Part(post->transform(),
              {.name = "Plate", .at = {0, 3.25f, 0}, .size = {1.3f, 0.15f, 1.3f}, .color = kDarkIron});
    // Hazard stripes, so the post reads as a machine's, not a bollard.
    kit::Part(post->transform(), {.name = "Stripe",
                                  .at = {0, 2.6f, -0.47f},
                                  .size = {0.92f, 0.25f, 0.05f},
                                  .color = Color::FromBytes(220, 170, 30),
                                  .glow = 0.3f});
    GameObject* pivot = GameObject::Create("Lever", post->transform());
    pivot->transform()->SetLocalPosition({0, 3.3f, 0});
    kit::Part(pivot->transform(), {.name = "Handle",
                                   .at = {0, 0.8f, 0},
                                   .size = {0.18f, 0.8f, 0.18f},
                                   .color = Color::FromBytes(150, 150, 156),
                                   .type = PrimitiveType::Cylinder});
    kit::Part(pivot->transform(), {.name = "Knob",
                                   .at = {0, 1.65f, 0},
                                   .size = {0.5f, 0.5f, 0.5f},
                                   .color = Color::FromBytes(200, 30, 24),
                                   .type = PrimitiveType::Sphere,
                                   .glow = 0.4f});
    // The box belongs to the pivot and so tips with the handle. At rest it reaches from 3.3 to 5.3
    // above the floor, round the handle and knob but clear of the post below.
    auto* box = pivot->AddComponent<engine::BoxCollider>();
    box->center = {0, 1.0f, 0};
    box->size = {0.9f, 2.0f, 0.9f};
    pivot->tag = "Items";
    return pivot->transform();
}
}  // namespace

Vector3 LeverAt(const ColourStepsDef& def) {
    const float pitch = def.tile + def.gap;
    const float half = pitch * static_cast<float>(StepColours().size() - 1) / 2;
    return {-half - def.tile / 2 - kLeverBeyond, 0, -def.tile / 2 - kLeverNearer};
}

// A colour's place here is also its tile's id, and the length of this list sets the number of
// tiles. Reordering it moves the colours along the floor, and adding one lengthens the row and
// shifts the lever. The list is built on the first call and lives until the program ends, so the
// reference stays valid.
const std::vector<Color>& StepColours() {
    static const std::vector<Color> colours = {
        {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    return colours;
}

// The game component sits on the lever's pivot, two levels below the root. Callers who want the
// whole puzzle from the returned pointer must climb past the post, as the template at the end
// does.
ChooseTheRightSteps* PlaceColourSteps(Transform* parent, const ColourStepsDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    const std::vector<Color>& colours = StepColours();
    const int count = static_cast<int>(colours.size());
    const float pitch = def.tile + def.gap;
    const float half = pitch * static_cast<float>(count - 1) / 2;

    Transform* lever = Lever(r, LeverAt(def));
    Highlight(lever->gameObject());
    auto* game = lever->gameObject()->AddComponent<ChooseTheRightSteps>();
    game->typeItem = TypeItem::Interact;
    game->switcher = lever;
    game->roundMax = def.roundMax;
    game->lstColor = StepColours();
    // Runs once the fields above are set but before any tile is added, so whatever it is to see
    // must be assigned before this line.
    game->OnValidate();

    for (int i = 0; i < count; ++i) {
        // Centres the row on the root: with a pitch of 2.5 the five tiles stand at -5, -2.5, 0,
        // 2.5 and 5.
        const float x = -half + pitch * static_cast<float>(i);
        GameObject* tile = GameObject::Create("Tile " + std::to_string(i), r);
        // Half the tile's thickness of 0.12, so its underside rests on the floor.
        tile->transform()->SetLocalPosition({x, 0.06f, 0});
        tile->AddComponent<engine::BoxCollider>()->size = {def.tile, 0.12f, def.tile};
        kit::Part(tile->transform(), {.name = "Mesh",
                                      .size = {def.tile, 0.12f, def.tile},
                                      .color = colours[static_cast<size_t>(i)],
                                      .glow = kTileGlow});
        // The trigger the standing player is inside, a body's height over the tile.
        GameObject* zone = GameObject::Create("Ground " + std::to_string(i), tile->transform());
        zone->transform()->SetLocalPosition({0, 2.5f, 0});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        // The zone is 0.2 smaller than the tile on each side. Neighbouring zones therefore lie 0.4
        // further apart than the tiles do, which leaves a strip at the seams that belongs to
        // neither.
        box->size = {def.tile - 0.4f, 5, def.tile - 0.4f};
        box->isTrigger = true;
        auto* ground = zone->AddComponent<GroundColor>();
        // The same `i` picks the tile's colour, its id and its place in `lstGroundColor`. These
        // must stay in step, or a tile would answer for another's colour.
        ground->IdGround = i;
        ground->chooseTheRightSteps = game;
        // Finds the part by the name given to it above, so the two strings must be changed
        // together.
        ground->meshRenderer =
            tile->transform()->Find("Mesh")->gameObject()->GetComponent<engine::MeshRenderer>();
        game->lstGroundColor.push_back(ground);
    }

    // The screen on the far wall, its labels round it.
    const Vector3 screen{0, 5.6f, def.screenDistance};
    GameObject* tv = GameObject::Create("Television", r);
    // The television faces the player towards -z, so smaller z is nearer. The cabinet's front is
    // at 0.05, the screen at -0.01 and the static at -0.03: each layer clears the one behind it,
    // and the static covers the screen while it is active.
    tv->transform()->SetLocalPosition(screen);
    Transform* t = tv->transform();
    kit::Part(t, {.name = "Cabinet",
                  .at = {0, 0, 0.45f},
                  .size = {6.4f, 4.2f, 0.8f},
                  .color = kDarkIron,
                  .solid = true});
    engine::MeshRenderer* face = kit::MeshOf(kit::Part(t, {.name = "Screen",
                                                           .at = {0, 0, -0.01f},
                                                           .size = {5.6f, 3.5f, 1},
                                                           .color = Color::FromBytes(16, 18, 20),
                                                           .type = PrimitiveType::Quad}));
    // Unlit, so the lamps of the room cannot tint the colour the player has to read from the
    // screen.
    face->material->unlit = true;
    game->spriteColorChange = face;
    engine::MeshRenderer* noise = kit::MeshOf(kit::Part(t, {.name = "Static",
                                                            .at = {0, 0, -0.03f},
                                                            .size = {5.6f, 3.5f, 1},
                                                            .color = Color::white(),
                                                            .type = PrimitiveType::Quad}));
    noise->material->mainTexture = Static();
    noise->material->unlit = true;
    noise->gameObject()->SetActive(false);
    game->tvInterference = noise->gameObject();
    game->txtRound = kit::Label(t, {.name = "Round", .at = {0, 2.8f, -0.1f}, .size = 1.0f, .color = kBone});
    // The result labels start fully clear and so cannot be seen until they are given a colour. The
    // television's goes in first, the countdown board's second.
    game->lstTextWrongCorrect.push_back(
        kit::Label(t, {.name = "Result", .at = {0, -2.75f, -0.1f}, .size = 0.9f, .color = Color::clear()}));

    GameObject* board = GameObject::Create("CountDown", r);
    // Set to the right of the television: the cabinet reaches 3.2 from its centre and the board
    // 1.5 from its own, which leaves 0.9 between them.
    board->transform()->SetLocalPosition({screen.x + 5.6f, screen.y + 0.6f, screen.z});
    kit::Part(
        board->transform(),
        {.name = "Board", .at = {0, 0, 0.3f}, .size = {3, 2.2f, 0.5f}, .color = kDarkIron, .solid = true});
    game->txtCountDown = kit::Label(
        board->transform(),
        {.name = "Seconds", .at = {0, 0, -0.05f}, .size = 1.3f, .color = Color::FromBytes(255, 80, 60)});
    game->lstTextWrongCorrect.push_back(
        kit::Label(board->transform(),
                   {.name = "Result", .at = {0, -1.6f, -0.05f}, .size = 0.6f, .color = Color::clear()}));
    // The game gets the whole board, so hiding this object also hides the seconds and the second
    // result label.
    game->objCountDown = board;

    const float eye = kit::kEyeHeight;
    // Looks at the screen from 9 in front of it, at a standing player's eye height.
    game->cam = kit::View(r, {.name = "CamScreen", .from = {0, eye, screen.z - 9}, .target = screen});
    game->camLookKey = kit::View(r, {.name = "CamPrize",
                                     .from = def.prizeAt + Vector3(0, eye, -7),
                                     .target = def.prizeAt + Vector3(0, 1, 0)});
    // The room's lamps leave the prize in the dark: the view brings a lamp that lights it, on
    // only while the view is.
    GameObject* lamp = GameObject::Create("PrizeLight", game->camLookKey->transform());
    // Up and to the right of the view, in the view's own frame, so the light falls on the prize
    // from the side.
    lamp->transform()->SetLocalPosition({1.5f, 1.5f, 0});
    // The prize is given local to the root, so it is first taken into world space to match the
    // lamp's world position. The lamp must already be in place here, since its position sets the
    // direction.
    lamp->transform()->SetRotation(engine::Quaternion::LookRotation(
        (r->TransformPoint(def.prizeAt + Vector3(0, 1, 0)) - lamp->transform()->position()).normalized()));
    auto* beam = lamp->AddComponent<engine::Light>();
    beam->type = engine::Light::Type::Spot;
    beam->color = Color::FromBytes(255, 226, 190);
    beam->intensity = 3.2f;
    beam->range = 16;
    beam->spotAngle = 45;
    beam->spotSoftness = 0.5f;
    kit::EnlistKind(parent, game, def.hint, {.kind = kColourStepsKind, .solver = SolveColourSteps});
    return game;
}

// The length of `correct` sets the number of buttons, and each entry is an index into `cycle`.
// `cycle` needs at least one colour and every index must lie inside it, because `at` throws
// otherwise.
ChangeColorAsPictures* PlaceColourButtons(Transform* parent, const ColourButtonsDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    auto* game = root->AddComponent<ChangeColorAsPictures>();
    const int count = static_cast<int>(def.correct.size());
    constexpr float kPitch = kButtonPitch, kHeight = 3.8f;
    const float width = kPitch * static_cast<float>(count) + 0.6f;

    // The panel the buttons stand out of.
    kit::Part(r, {.name = "Panel",
                  .at = {0, kHeight, 0.2f},
                  .size = {width, 1.8f, 0.3f},
                  .color = kIron,
                  .solid = true});
    for (int i = 0; i < count; ++i) {
        // Spreads the buttons evenly about the middle: three of them stand at minus one pitch, 0
        // and plus one pitch.
        const float x = -kPitch * static_cast<float>(count - 1) / 2 + kPitch * static_cast<float>(i);
        GameObject* go = GameObject::Create("Button " + std::to_string(i), r);
        go->transform()->SetLocalPosition({x, kHeight, -0.15f});
        go->tag = "Items";
        go->AddComponent<engine::BoxCollider>()->size = {1.1f, 1.1f, 0.5f};
        engine::MeshRenderer* face =
            engine::MeshRenderer::AddPrimitive(go, PrimitiveType::Cube, def.cycle.at(0));
        // The collider's size is measured in the button's own scale, so a scale of one keeps it at
        // 1.1 across, slightly wider than the cube.
        go->transform()->SetLocalScale({1, 1, 1});
        // The rim hangs on the root, not on the button, so it stays on the panel whatever the
        // button does.
        kit::Part(r,
                  {.name = "Rim", .at = {x, kHeight, 0.02f}, .size = {1.3f, 1.3f, 0.1f}, .color = kDarkIron});
        Highlight(go);
        auto* button = go->AddComponent<BtnChangeColor>();
        button->typeItem = TypeItem::Interact;
        button->changeColorAsPictures = game;
        button->color = def.cycle;
        // The solved colour goes last so that the indices in `correct` keep their meaning. With
        // three colours in the cycle it becomes index 3, which no valid entry of `correct` can
        // name.
        button->color.push_back(def.solved);
        button->idBtnCorrect = def.correct[static_cast<size_t>(i)];
        button->meshRenderer = face;
        button->OnValidate();
        game->lstBtnChangeColor.push_back(button);
    }

    // The picture to their left: the colours to set, one square per button, left to right.
    const float side = width / 2 + 2.6f;
    GameObject* picture = GameObject::Create("Picture", r);
    picture->transform()->SetLocalPosition({-side, 4.6f, 0.25f});
    Transform* p = picture->transform();
    const float canvas = 1.2f * static_cast<float>(count) + 0.6f;
    kit::Part(p,
              {.name = "Frame", .at = {0, 0, 0.05f}, .size = {canvas + 0.5f, 2.3f, 0.15f}, .color = kGilt});
    // The layers step towards the player: the frame's front is at -0.025, the canvas's at -0.065
    // and the squares' at -0.1. Bringing two to the same depth would make them flicker.
    kit::Part(p, {.name = "Canvas", .at = {0, 0, -0.04f}, .size = {canvas, 1.8f, 0.05f}, .color = kCanvas});
    for (int i = 0; i < count; ++i) {
        const float x = -1.2f * static_cast<float>(count - 1) / 2 + 1.2f * static_cast<float>(i);
        // Uses the same index as the button's `idBtnCorrect`, so the picture cannot disagree with
        // the answer. With red, green and blue in the cycle and `correct` {1, 2, 0}, the squares
        // read green, blue, red.
        kit::MeshOf(
            kit::Part(p, {.name = "Square " + std::to_string(i),
                          .at = {x, 0, -0.08f},
                          .size = {0.9f, 0.9f, 0.04f},
                          .color = def.cycle.at(static_cast<size_t>(def.correct[static_cast<size_t>(i)])),
                          .glow = 0.15f}));
    }
    // The door is not built here: the caller supplies it together with the yaw it opens to.
    game->door = def.door;
    game->rotY = def.openYaw;
    kit::EnlistKind(parent, game, def.hint, {.kind = kColourButtonsKind, .solver = SolveColourButtons});
    return game;
}

// `order[k]` is the slot, counted from 0 at the left, where switch k stands with its lamp, plate
// and trace. With {2, 0, 3, 1} switch 0 stands third, switch 1 first, switch 2 last and switch 3
// second. The entries should be each slot once, since a repeated slot puts two switches in the
// same place and one beyond the count falls outside the row.
ElectricalConnection* PlaceSwitchBoard(Transform* parent, const SwitchBoardDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    auto* board = root->AddComponent<ElectricalConnection>();
    const int count = static_cast<int>(def.order.size());
    constexpr float kPitch = kSwitchPitch, kSwitchY = 3.6f, kLampY = 4.7f, kPlateY = 5.8f, kDisplayY = 7.1f;
    const float width = kPitch * static_cast<float>(count) + 1;

    kit::Part(r, {.name = "Board",
                  .at = {0, 4.9f, 0.25f},
                  .size = {width, 5.4f, 0.3f},
                  .color = Color::FromBytes(30, 56, 40),
                  .solid = true});
    kit::Part(
        r, {.name = "Frame", .at = {0, 4.9f, 0.32f}, .size = {width + 0.3f, 5.7f, 0.2f}, .color = kDarkIron});
    GameObject* display = GameObject::Create("Display", r);
    display->transform()->SetLocalPosition({0, kDisplayY, 0});
    kit::Part(display->transform(), {.name = "Glass",
                                     .at = {0, 0, 0.03f},
                                     .size = {3.4f, 0.9f, 0.1f},
                                     .color = Color::FromBytes(8, 10, 8)});
    board->txtCheckWrondAndPass = kit::Label(
        display->transform(), {.name = "Text", .at = {0, 0, -0.05f}, .size = 0.7f, .color = Color::white()});

    // Turns a slot into a position about the board's middle. For four slots these are -1.5, -0.5,
    // 0.5 and 1.5 pitches.
    auto slotX = [&](int slot) {
        return -kPitch * static_cast<float>(count - 1) / 2 + kPitch * static_cast<float>(slot);
    };
    for (int k = 0; k < count; ++k) {
        // One x serves everything made in this pass, so switch, lamp, plate and trace line up in a
        // column. The trace is centred at 5.35 and 3.5 long, from the switch at 3.6 to the display
        // at 7.1, and passes behind the plate.
        const float x = slotX(def.order[static_cast<size_t>(k)]);
        // The copper trace from the switch up to the display.
        kit::Part(r, {.name = "Trace " + std::to_string(k),
                      .at = {x, (kSwitchY + kDisplayY) / 2, 0.08f},
                      .size = {0.08f, kDisplayY - kSwitchY, 0.02f},
                      .color = kCopper});

        GameObject* plate = GameObject::Create("Plate " + std::to_string(k), r);
        plate->transform()->SetLocalPosition({x, kPlateY, -0.02f});
        auto* table = plate->AddComponent<TableNumberElectric>();
        engine::MeshRenderer* face = kit::MeshOf(
            kit::Part(plate->transform(), {.name = "Face", .size = {1.1f, 0.8f, 0.08f}, .color = kBone}));
        face->material->emission = Color(0.2f, 0.2f, 0.2f);
        table->meshRenderer = face;
        table->txtNumber = kit::Label(
            plate->transform(),
            {.name = "Number", .at = {0, 0, -0.08f}, .size = 0.6f, .color = Color::FromBytes(20, 16, 12)});
        board->lstTableNumberElectric.push_back(table);
        // `plateColours` may be shorter than `order`, and the plates beyond its end get the bone
        // colour. The list still receives one entry per switch, so its indices match the other two
        // lists.
        board->lstColorTableElectric.push_back(
            k < static_cast<int>(def.plateColours.size()) ? def.plateColours[static_cast<size_t>(k)] : kBone);

        GameObject* go = GameObject::Create("Switch " + std::to_string(k), r);
        go->transform()->SetLocalPosition({x, kSwitchY, 0});
        go->tag = "Items";
        // Covers the base and toggle only: its top is at 4.25, just under the lamp, whose lower
        // edge is at 4.475.
        go->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.3f, 0.6f};
        kit::Part(go->transform(),
                  {.name = "Base", .at = {0, 0, 0.05f}, .size = {0.8f, 1.1f, 0.15f}, .color = kIron});
        kit::Part(go->transform(), {.name = "Toggle",
                                    .at = {0, 0.15f, -0.2f},
                                    .size = {0.25f, 0.5f, 0.35f},
                                    .color = Color::FromBytes(220, 220, 214)});
        // The name comes from `ElectricalRepair`, so the builder and the game class share one
        // spelling of it. The lamp starts in the unlit colour, and its emission is set to match.
        engine::MeshRenderer* lamp =
            kit::MeshOf(kit::Part(go->transform(), {.name = ElectricalRepair::kLampName,
                                                    .at = {0, kLampY - kSwitchY, -0.1f},
                                                    .size = {0.45f, 0.45f, 0.45f},
                                                    .color = ElectricalConnection::kUnlit,
                                                    .type = PrimitiveType::Sphere}));
        lamp->material->emission = ElectricalConnection::kUnlit * 0.8f;
        Highlight(go);
        auto* repair = go->AddComponent<ElectricalRepair>();
        repair->typeItem = TypeItem::Interact;
        repair->electricalConnection = board;
        // Each switch is tied to its own plate here, as well as through the shared index k.
        repair->tableElectric = plate;
        repair->meshRenderer = lamp;
        repair->OnValidate();
        // Third of the lists filled once per pass. Skipping a push for some k would shift every
        // later switch against its plate and colour.
        board->lstElectricalRepair.push_back(repair);
    }
    board->door = def.door;
    board->rotY = def.openYaw;
    kit::EnlistKind(parent, board, def.hint, {.kind = kSwitchBoardKind, .solver = SolveSwitchBoard});
    return board;
}

void RegisterPuzzleTemplates() {
    engine::Templates::Register("ColourSteps", [](Transform* parent) {
        // The component is on the lever's pivot: the first parent is the post and the second the
        // root. If the lever's nesting changes, this climb must change with it. The other two
        // games sit on their roots and need no climb.
        return PlaceColourSteps(parent, {})->transform()->parent()->parent()->gameObject();
    });
    engine::Templates::Register("ColourButtons", [](Transform* parent) {
        return PlaceColourButtons(parent,
                                  {.cycle = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}, .correct = {1, 2, 0}})
            ->gameObject();
    });
    engine::Templates::Register("SwitchBoard", [](Transform* parent) {
        return PlaceSwitchBoard(parent, {.order = {2, 0, 3, 1}})->gameObject();
    });
}

}  // namespace content::minigames
