/*
 * Builds a wall-mounted number lock and its clue boards out of cubes, text labels and colliders.
 * PlaceNumberLock sets out plate, display and keypad in the lock's own frame, then fills in a
 * LockPassword with the display label, the code settings, the door and one button per digit.
 * PlaceClue adds its label to the same LockPassword, so a lock has to be placed before the clues
 * that belong to it. RegisterLockTemplates wraps both functions as named templates with default
 * settings.
 */
#include "content/items/LockTemplates.h"

#include "content/kit/Scale.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace content::items {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

const Color kSteel = Color::FromBytes(16, 17, 20);
const Color kBezel = Color::FromBytes(8, 8, 9);
const Color kScreen = Color::FromBytes(12, 28, 18);
const Color kKey = Color::FromBytes(132, 130, 122);
const Color kInk = Color::FromBytes(12, 12, 12);
const Color kBoard = Color::FromBytes(214, 200, 168);

// The keypad: buttons 0.42 across (16 cm) with 0.12 between, three columns and four rows.
constexpr float kButton = 0.42f;
constexpr float kGap = 0.12f;
constexpr float kPitch = kButton + kGap;
constexpr float kButtonDepth = 0.2f;
constexpr float kPlateDepth = 0.15f;
// Three columns at a pitch of 0.54 plus a margin: 1.62 + 0.4 = 2.02 wide.
constexpr float kPlateWidth = 3 * kPitch + 0.4f;
// The display's band above the keypad.
constexpr float kDisplayHeight = 0.6f;
// Four rows, the display's band and a margin: 2.16 + 0.6 + 0.5 = 3.26 high.
constexpr float kPlateHeight = 4 * kPitch + kDisplayHeight + 0.5f;

// A coloured cube sized through its own scale. Hang further parts and labels beside it, not under
// it, or they would be stretched by that scale.
GameObject* Part(const std::string& name, Transform* parent, Vector3 localPosition, Vector3 size,
                 Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(go, engine::PrimitiveType::Cube, color);
    return go;
}

engine::TextLabel* Label(const std::string& name, Transform* parent, Vector3 localPosition, float size,
                         Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->characterSize = size;
    label->color = color;
    return label;
}

// The place of digit `d` on a phone keypad, from the keypad's middle: 1 2 3 on top, 0 alone
// under 8.
Vector3 KeyPlace(int d) {
    // Zero is handled apart because (d - 1) would be negative. For 5, row is 4 / 3 = 1 and column
    // is 4 % 3 = 1, giving x 0 and y 0.27; 0 lands at x 0 and y -0.81.
    const float row = d == 0 ? 3.0f : static_cast<float>((d - 1) / 3);
    const float column = d == 0 ? 1.0f : static_cast<float>((d - 1) % 3);
    return {(column - 1) * kPitch, (1.5f - row) * kPitch, 0};
}

// The collider and the NumberPassword sit on an unscaled root, with the cap and digit as children.
// The root is half a button's depth in front of the keypad's plane, so the cap's back touches the
// plate.
NumberPassword* Button(Transform* keypad, LockPassword* lock, int digit) {
    GameObject* go = GameObject::Create("Button " + std::to_string(digit), keypad);
    go->tag = "Items";
    go->transform()->SetLocalPosition(KeyPlace(digit) + Vector3{0, 0, -kButtonDepth / 2});
    go->AddComponent<engine::BoxCollider>()->size = {kButton, kButton, kButtonDepth};
    Part("Cap", go->transform(), {}, {kButton, kButton, kButtonDepth}, kKey);
    // The digit floats 0.01 in front of the cap's face, so the cap does not cover it.
    Label("Digit", go->transform(), {0, 0, -kButtonDepth / 2 - 0.01f}, 0.34f, kInk)->text =
        std::to_string(digit);
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    auto* button = go->AddComponent<NumberPassword>();
    button->typeItem = TypeItem::Interact;
    button->lockPassword = lock;
    button->OnValidate();
    return button;
}
}  // namespace

// The root takes its position and yaw in world space; everything below it is placed in local
// space, with more negative z nearer the player.
LockPassword* PlaceNumberLock(Transform* parent, const NumberLockDef& def) {
    GameObject* root = GameObject::Create(def.name, parent);
    root->transform()->SetPosition(def.position + Vector3{0, kLockHeight, 0});
    root->transform()->SetRotation(engine::Quaternion::Euler(0, def.yaw, 0));
    Transform* r = root->transform();
    root->tag = "Untagged";
    // The plate stands out of the wall, its back a hair off the face (a back on the face would
    // fight the wall for every pixel), the display and the keys out of its front.
    const float front = -(kPlateDepth + 0.02f);
    // The keypad is shifted down to 0.4 below the lock's middle, which leaves room for the display
    // above it.
    const float keypadMiddle = -(kDisplayHeight + 0.2f) / 2;
    Part("Plate", r, {0, 0, front + kPlateDepth / 2}, {kPlateWidth, kPlateHeight, kPlateDepth}, kSteel);
    // -0.4 + 1.08 + 0.3 + 0.05 = 1.03, so the display spans 0.73 to 1.33, clear of the top keys,
    // which end at 0.62.
    const float displayY = keypadMiddle + 2 * kPitch + kDisplayHeight / 2 + 0.05f;
    Part("Bezel", r, {0, displayY, front - 0.03f}, {kPlateWidth - 0.3f, kDisplayHeight, 0.06f}, kBezel);
    // Each layer starts where the one behind it ends: bezel from -0.17 to -0.23, screen from there
    // to -0.25, and the text at -0.26.
    GameObject* screen = Part("Screen", r, {0, displayY, front - 0.07f},
                              {kPlateWidth - 0.5f, kDisplayHeight - 0.16f, 0.02f}, kScreen);
    auto* material = screen->GetComponent<engine::MeshRenderer>()->material.get();
    material->emission = kScreen;

    auto* lock = root->AddComponent<LockPassword>();
    lock->typeItem = TypeItem::None;
    lock->textMeshCode = Label("Display", r, {0, displayY, front - 0.09f}, 0.42f, Color::white());
    lock->numberPress = def.digits;
    lock->randomPassword = def.random;
    lock->textCode = def.code;
    // A fixed code sets its own length, whatever `digits` says: "407" gives 3. A random lock keeps
    // `digits`.
    if (!def.random && !def.code.empty()) lock->numberPress = static_cast<int>(def.code.size());
    lock->nameSound = def.sound;
    // Without a door, the mission and the turn are left at their defaults.
    if (def.door) {
        lock->door = def.door;
        lock->rotY = def.openYaw;
        lock->missionAchieved = MissionAchieved::RottateObj;
    }
    GameObject* keypad = GameObject::Create("Keypad", r);
    keypad->transform()->SetLocalPosition({0, keypadMiddle, front});
    // Buttons go in from 0 to 9 so that a button's index is its digit; SolveNumberLock looks them
    // up that way.
    for (int digit = 0; digit <= 9; ++digit)
        lock->lstNumberPass.push_back(Button(keypad->transform(), lock, digit));
    kit::EnlistKind(parent, lock, def.hint, {.kind = kNumberLockKind, .solver = SolveNumberLock});
    return lock;
}

// The origin is on the board's front face, with the board reaching 0.1 behind it and the digit
// just in front.
engine::TextLabel* PlaceClue(Transform* parent, LockPassword* lock, const ClueDef& def) {
    GameObject* root = GameObject::Create(def.name, parent);
    root->transform()->SetPosition(def.position);
    root->transform()->SetRotation(engine::Quaternion::Euler(0, def.yaw, 0));
    Part("Board", root->transform(), {0, 0, 0.05f}, {1.2f, 1.5f, 0.1f}, kBoard);
    engine::TextLabel* digit = Label("Digit", root->transform(), {0, 0, -0.01f}, 1.0f, kInk);
    // SolveNumberLock joins the clues' texts in list order, so clues are to be placed in the order
    // of the code's digits.
    if (lock) lock->lstTextNumber.push_back(digit);
    return digit;
}

void RegisterLockTemplates() {
    engine::Templates::Register("NumberLock", [](Transform* parent) {
        return PlaceNumberLock(parent, {.name = "NumberLock", .random = true})->gameObject();
    });
    engine::Templates::Register("ClueLabel", [](Transform* parent) {
        // PlaceClue returns the digit's label, so the clue's root is the label's parent.
        return PlaceClue(parent, nullptr, {.name = "ClueLabel"})->transform()->parent()->gameObject();
    });
}

}  // namespace content::items
