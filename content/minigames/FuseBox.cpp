/*
 * Places a fuse box on a wall and enlists it as a mini-game. PlaceFuseBox makes the root, has
 * BuildBox add the visible case and the FuseBox component under it, then copies the definition's
 * live fuse, door and opening turn onto that component. BuildHud is handed over as a function that
 * takes a panel, and the order of its buttons must match the fuse numbers.
 */
#include "content/minigames/FuseBox.h"

#include "content/kit/Palette.h"
#include "content/kit/PartKit.h"
#include "content/kit/Scale.h"
#include "content/ui/UiKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/FuseBox/FuseBox.h"
#include "game/minigames/FuseBox/MiniGameFuseBox.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

const Color kCase = Color::FromBytes(58, 62, 60);
const Color kPorcelain = Color::FromBytes(226, 220, 204);
const Color kHudBack = Color::FromBytes(16, 12, 18, 200);
const Color kHudText = kit::kBoneScreen;
constexpr float kFusePitch = 0.7f;

// The box: its case, and a porcelain holder per fuse on its open face.
FuseBox* BuildBox(Transform* root) {
    engine::GameObject* go = engine::GameObject::Create("Box", root);
    go->transform()->SetLocalPosition({0, kit::kEyeHeight, 0});
    go->tag = "Items";
    // Centred on the box, the collider reaches z -0.3, level with the front of the holders, which
    // stand 0.15 proud of the case's face at -0.15.
    go->AddComponent<engine::BoxCollider>()->size = {2.6f, 2, 0.6f};
    kit::Part(go->transform(), {.name = "Case", .at = {0, 0, 0.1f}, .size = {2.6f, 2, 0.5f}, .color = kCase});
    // Taking 1 from the index centres a row of three: holders 0, 1 and 2 stand at x -0.7, 0 and
    // 0.7.
    for (int i = 0; i < FuseBox::kFuses; ++i)
        kit::Part(go->transform(), {.name = "Holder " + std::to_string(i),
                                    .at = {kFusePitch * static_cast<float>(i - 1), 0, -0.2f},
                                    .size = {0.35f, 0.9f, 0.2f},
                                    .color = kPorcelain});
    kit::Label(go->transform(), {.name = "Sign", .at = {0, 0.75f, -0.2f}, .size = 0.3f, .text = "FUSES"});
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    auto* box = go->AddComponent<FuseBox>();
    box->typeItem = TypeItem::Interact;
    // Comes after typeItem is set, so that it runs with that value in place.
    box->OnValidate();
    return box;
}

// The HUD, made once: the fuses along the bottom, the way back at the top left.
MiniGameFuseBox* BuildHud(Transform* panel) {
    engine::GameObject* root = ui::FullScreen(MiniGameFuseBox::kClassName, panel);
    auto* hud = root->AddComponent<MiniGameFuseBox>();
    Transform* safe = ui::SafeArea(root->transform());
    ui::AddText(ui::Placed("txtTitle", safe, {0.5f, 1}, {0, -90}, {900, 80}), "SEAT THE LIVE FUSE", 48,
                kHudText);
    // Buttons are pushed in fuse order because the solver picks one by liveFuse. Labels count from
    // 1, so a liveFuse of 0 is the button marked FUSE 1; at 320 apart and 260 wide, neighbours
    // keep a gap of 60.
    for (int i = 0; i < FuseBox::kFuses; ++i) {
        engine::GameObject* go = ui::Placed("btnFuse " + std::to_string(i), safe, {0.5f, 0},
                                            {320.0f * static_cast<float>(i - 1), 150}, {260, 140});
        hud->lstBtnFuse.push_back(ui::AddButton(go, kHudBack, "FUSE " + std::to_string(i + 1), 44));
    }
    hud->btnBack =
        ui::AddButton(ui::Placed("btnBack", safe, {0, 1}, {150, -90}, {220, 100}), kHudBack, "BACK", 40);
    return hud;
}
}  // namespace

FuseBox* PlaceFuseBox(Transform* parent, const FuseBoxDef& def) {
    engine::GameObject* root =
        kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    FuseBox* box = BuildBox(root->transform());
    box->liveFuse = def.liveFuse;
    box->door = def.door;
    box->rotY = def.openYaw;
    // The view hangs under the root, so it turns with the box's yaw; it looks level from 3.2 in
    // front.
    box->cam =
        kit::View(root->transform(),
                  {.name = "Cam", .from = {0, kit::kEyeHeight, -3.2f}, .target = {0, kit::kEyeHeight, 0}});
    kit::EnlistKind<MiniGameFuseBox>(
        parent, box, def.hint,
        {.kind = kFuseBoxKind, .solver = SolveFuseBox, .readings = kit::ReaderOf(ReadFuseBox)}, BuildHud);
    return box;
}

}  // namespace content::minigames
