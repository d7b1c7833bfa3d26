#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Readings.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"

class ArrangePictures;
class LockPassword;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The painting as a map places it: a restorer's table, `position` on the floor under its
// middle, its front towards local -z, turned `yaw`. On the back half of the table lies an empty
// frame whose cells show the painting faded, each the outline of one piece; the pieces lie
// loose along the front and at the sides. Once every piece rests on its own outline the hidden
// code comes up on a card stood behind the frame: the digits of `lock`.
namespace content::minigames {

struct PaintingDef {
    std::string name = "ArrangePictures";
    engine::Vector3 position{};
    float yaw = 0;
    // The number lock whose code the hidden card shows (its clues); none: a card of no digits.
    LockPassword* lock = nullptr;
    kit::HintDef hint{};
};
// The frame's cells, row 0 the far (the painting's top), left to right.
inline constexpr int kPaintingRows = 2, kPaintingColumns = 3;
// The table's top above the floor.
inline constexpr float kPaintingTop = 2.4f;

ArrangePictures* PlacePainting(engine::Transform* parent, const PaintingDef& def);

// The kind's name, which routes reach its solver by, and the solver: into the painting through
// the interact button, each piece dragged by a finger from where it is drawn onto its outline.
inline constexpr const char* kArrangePicturesKind = "ArrangePictures";
bool SolveArrangePictures(kit::Fingers& fingers, engine::GameObject* painting, std::string& error);
// Its readings: "placed" (pieces resting on their own outlines), "pieces" (how many there are),
// "code" (whether the hidden code shows).
kit::Reading ReadArrangePictures(ArrangePictures& painting, const std::string& name);

}  // namespace content::minigames
