#include "content/minigames/Painting.h"

#include <algorithm>
#include <string>

#include "content/items/LockTemplates.h"
#include "content/kit/MiniGameKit.h"
#include "content/kit/PartKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/ArrangePictures/ArrangePictures.h"
#include "game/minigames/ArrangePictures/MinigameArrangePictures.h"
#include "game/minigames/ArrangePictures/PiecePainting.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A cell of the frame, and so a piece, in table units (x across, z away from the player).
constexpr float kCellWidth = 2.0f, kCellDepth = 1.6f;
// The frame's middle on the table, behind the table's middle.
constexpr float kFrameZ = 1.2f;
constexpr float kTableWidth = 12, kTableDepth = 7;
constexpr float kPieceThickness = 0.06f;
// The layers of paint on a piece or an outline, each a hair above the last.
constexpr float kCoat = 0.012f;

// The painting, in its own units: u across (0 to 3), v up (0 to 2), as rectangles of paint
// laid one over the other. A house on a hill at night, a light in its window and someone at
// it, a tree, the moon.
struct Stroke {
    float u0, v0, u1, v1;
    Color color;
    float glow = 0;
};
const Stroke kStrokes[] = {
    {0, 0.7f, 3, 2, Color::FromBytes(64, 84, 150)},
    {0, 0, 3, 0.7f, Color::FromBytes(74, 120, 62)},
    {2.2f, 1.45f, 2.62f, 1.86f, Color::FromBytes(240, 230, 170), 0.8f},
    {0.6f, 0.5f, 1.6f, 1.2f, Color::FromBytes(186, 70, 50)},
    {0.5f, 1.2f, 1.7f, 1.48f, Color::FromBytes(104, 52, 40)},
    {0.86f, 0.74f, 1.16f, 1.02f, Color::FromBytes(255, 200, 90), 0.9f},
    {0.96f, 0.8f, 1.07f, 0.95f, Color::FromBytes(226, 224, 214)},
    {1.26f, 0.5f, 1.46f, 0.88f, Color::FromBytes(70, 40, 28)},
    {2.28f, 0.5f, 2.4f, 1.0f, Color::FromBytes(116, 78, 50)},
    {2.02f, 0.9f, 2.66f, 1.38f, Color::FromBytes(46, 100, 58)},
};

Vector3 CellAt(int row, int column) {
    return {(static_cast<float>(column) - (kPaintingColumns - 1) / 2.0f) * kCellWidth, 0,
            kFrameZ + ((kPaintingRows - 1) / 2.0f - static_cast<float>(row)) * kCellDepth};
}

// Where the loose pieces lie at the start, one spot for each, along the front and beside the
// frame; piece k starts on spot kStartSpot[k], none of them on or beside its own cell.
const Vector3 kSpots[] = {{-4.5f, 0, -2}, {-1.5f, 0, -2},   {1.5f, 0, -2},
                          {4.5f, 0, -2},  {-4.9f, 0, 1.2f}, {4.9f, 0, 1.2f}};
constexpr int kStartSpot[] = {3, 5, 1, 4, 2, 0};

Color Faded(Color c, float fade) {
    return {c.r * fade, c.g * fade, c.b * fade, c.a};
}

// The part of the painting cell (row, column) shows, laid on `parent` from `base` up, each
// stroke clipped to the cell and `coat` above the last; `fade` darkens it (an outline shows the
// painting faded, in coats thin enough to stay under a piece laid on it).
void PaintCell(Transform* parent, int row, int column, float base, float coat, float fade) {
    const float u0 = static_cast<float>(column), v0 = static_cast<float>(kPaintingRows - 1 - row);
    float y = base;
    for (const Stroke& s : kStrokes) {
        const float a = std::max(s.u0, u0), b = std::min(s.u1, u0 + 1);
        const float c = std::max(s.v0, v0), d = std::min(s.v1, v0 + 1);
        if (a >= b || c >= d) continue;
        y += coat;
        const float inset = 0.96f;
        kit::Part(parent, {.name = "Paint",
                           .at = {((a + b) / 2 - u0 - 0.5f) * kCellWidth * inset, y,
                                  ((c + d) / 2 - v0 - 0.5f) * kCellDepth * inset},
                           .size = {(b - a) * kCellWidth * inset, coat / 2, (d - c) * kCellDepth * inset},
                           .color = Faded(s.color, fade),
                           .glow = s.glow * fade});
    }
}

PiecePainting* Outline(Transform* board, ArrangePictures* game, int row, int column) {
    GameObject* go = GameObject::Create("Outline " + std::to_string(row * kPaintingColumns + column), board);
    go->transform()->SetLocalPosition(CellAt(row, column));
    kit::Part(go->transform(), {.name = "Shadow",
                                .at = {0, 0.004f, 0},
                                .size = {kCellWidth * 0.98f, 0.008f, kCellDepth * 0.98f},
                                .color = Color::FromBytes(20, 16, 14)});
    PaintCell(go->transform(), row, column, 0.008f, 0.002f, 0.42f);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = {0, 0.01f, 0};
    box->size = {kCellWidth * 0.98f, 0.02f, kCellDepth * 0.98f};
    auto* outline = go->AddComponent<PiecePainting>();
    outline->shadow = true;
    outline->arrangePictures = game;
    return outline;
}

PiecePainting* Piece(Transform* board, ArrangePictures* game, int cell) {
    const int row = cell / kPaintingColumns, column = cell % kPaintingColumns;
    GameObject* go = GameObject::Create("Piece " + std::to_string(cell), board);
    go->transform()->SetLocalPosition(kSpots[kStartSpot[cell]] + Vector3(0, PiecePainting::kLiftY, 0));
    kit::Part(go->transform(), {.name = "Canvas Backing",
                                .at = {0, kPieceThickness / 2, 0},
                                .size = {kCellWidth * 0.97f, kPieceThickness, kCellDepth * 0.97f},
                                .color = Color::FromBytes(150, 132, 104)});
    PaintCell(go->transform(), row, column, kPieceThickness, kCoat, 1);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = {0, kPieceThickness, 0};
    box->size = {kCellWidth * 0.97f, kPieceThickness * 2, kCellDepth * 0.97f};
    auto* piece = go->AddComponent<PiecePainting>();
    piece->arrangePictures = game;
    return piece;
}

void Table(Transform* r) {
    const Color oak = Color::FromBytes(92, 64, 42);
    kit::Part(r, {.name = "Wood Top",
                  .at = {0, kPaintingTop - 0.15f, 0},
                  .size = {kTableWidth, 0.3f, kTableDepth},
                  .color = oak,
                  .solid = true});
    for (float x : {-kTableWidth / 2 + 0.4f, kTableWidth / 2 - 0.4f})
        for (float z : {-kTableDepth / 2 + 0.4f, kTableDepth / 2 - 0.4f})
            kit::Part(r, {.name = "Wood Leg",
                          .at = {x, (kPaintingTop - 0.3f) / 2, z},
                          .size = {0.4f, kPaintingTop - 0.3f, 0.4f},
                          .color = oak});
}

// The frame's rails round the outlines, low enough that a piece slides over them.
void Frame(Transform* board) {
    const Color gilt = Color::FromBytes(150, 116, 52);
    const float w = kCellWidth * kPaintingColumns, d = kCellDepth * kPaintingRows, rail = 0.22f;
    const struct {
        Vector3 at, size;
    } rails[] = {{{0, 0.03f, kFrameZ + d / 2 + rail / 2}, {w + 2 * rail, 0.06f, rail}},
                 {{0, 0.03f, kFrameZ - d / 2 - rail / 2}, {w + 2 * rail, 0.06f, rail}},
                 {{-w / 2 - rail / 2, 0.03f, kFrameZ}, {rail, 0.06f, d}},
                 {{w / 2 + rail / 2, 0.03f, kFrameZ}, {rail, 0.06f, d}}};
    for (const auto& rl : rails)
        kit::Part(board, {.name = "Gilt Rail", .at = rl.at, .size = rl.size, .color = gilt});
}

// The card behind the frame that the win turns up: the lock's digits, each on its clue board.
GameObject* HiddenCode(Transform* r, Transform* board, LockPassword* lock) {
    GameObject* card = GameObject::Create("PasswordHidden", r);
    const Vector3 back = board->localPosition() + Vector3(0, 0, kTableDepth / 2 - 0.4f);
    kit::Part(card->transform(), {.name = "Canvas Card",
                                  .at = back + Vector3(0, 1.1f, 0.2f),
                                  .size = {5.2f, 2.2f, 0.1f},
                                  .color = Color::FromBytes(200, 190, 160)});
    if (lock)
        for (int i = 0; i < 4; ++i)
            items::PlaceClue(
                card->transform(), lock,
                {.name = "Code " + std::to_string(i),
                 .position = r->TransformPoint(back + Vector3(-1.8f + 1.2f * static_cast<float>(i), 1.1f, 0)),
                 .yaw = r->eulerAngles().y});
    card->SetActive(false);
    return card;
}

MinigameArrangePictures* BuildHud(Transform* panel) {
    return WorldHud<MinigameArrangePictures>(panel, "DRAG EACH PIECE ONTO ITS PLACE");
}
}  // namespace

ArrangePictures* PlacePainting(Transform* parent, const PaintingDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    root->tag = "Items";
    // The aim meets the table's top; the box goes off while the game is played, so touches
    // reach the pieces.
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->center = {0, kPaintingTop + 0.4f, 0};
    box->size = {kTableWidth, 0.8f, kTableDepth};
    auto* game = root->AddComponent<ArrangePictures>();
    game->typeItem = TypeItem::Interact;
    auto* highlight = root->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    game->highlightEffect = highlight;

    Table(r);
    GameObject* boardObject = GameObject::Create("Board", r);
    Transform* board = boardObject->transform();
    board->SetLocalPosition({0, kPaintingTop, 0});
    Frame(board);
    for (int row = 0; row < kPaintingRows; ++row)
        for (int column = 0; column < kPaintingColumns; ++column)
            game->lstShadowPiecePainting.push_back(Outline(board, game, row, column));
    for (int cell = 0; cell < kPaintingRows * kPaintingColumns; ++cell)
        game->lstPiecePainting.push_back(Piece(board, game, cell));
    game->passwordHidden = HiddenCode(r, board, def.lock);

    game->cam = kit::View(r, {.name = "Cam",
                              .from = {0, kPaintingTop + 9.5f, -6.2f},
                              .target = {0, kPaintingTop, 0.1f},
                              .fieldOfView = 50});
    // The tutorial overlay: a hand over the first piece, shown until the first touch.
    GameObject* hand = kit::Part(board, {.name = "TutorialHand",
                                         .at = kSpots[kStartSpot[0]] + Vector3(0.3f, 0.5f, -0.2f),
                                         .size = {0.35f, 0.12f, 0.5f},
                                         .color = Color::FromBytes(240, 220, 190),
                                         .type = engine::PrimitiveType::Sphere,
                                         .glow = 0.6f});
    hand->SetActive(false);
    game->tutorialsInMiniGame = hand;

    kit::EnlistKind<MinigameArrangePictures>(parent, game, def.hint,
                                             {.kind = kArrangePicturesKind,
                                              .solver = SolveArrangePictures,
                                              .readings = kit::ReaderOf(ReadArrangePictures)},
                                             BuildHud);
    return game;
}

}  // namespace content::minigames
