#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// What a monster's look is made of, as the content describes it: where the joints of its rig
// stand at rest, the limbs its skin is sculpted from (smooth shapes melted into each other and
// meshed on first sight, each following its joint, blended across the joints where limbs
// meet), and the small hard parts (eyes, teeth, claws) fixed to a joint. Measured in metres at
// the look's design height, the figure standing on its origin, facing +z, its left towards -x.
struct MonsterBody {
    // The rig's joints: the figure (its rise, lunge and fall), the hips (the upper body's lean),
    // the head, the jaw, the shoulders (a second pair for a four-armed build), the hips' legs
    // and their knees.
    enum class Joint : uint8_t { Root, Upper, Head, Jaw, ArmL, ArmR, ArmL2, ArmR2, LegL, LegR, ShinL, ShinR };
    static constexpr size_t kJoints = 12;
    // Which skin a limb is part of, or how a part is painted: rags matt, skin with a damp
    // sheen, bone (teeth, claws, horns, quills) glinting, eyes glowing, the mouth's dark inside.
    enum class Paint : uint8_t { Cloth, Skin, Bone, Eye, Mouth };

    // A rounded cone from `from` (radius `r0`) to `to` (radius `r1`; a sphere when they
    // coincide), or, `flat`, a rounded slab centred on `from` with half sizes `to`, turned by
    // `turn` (Euler degrees) and rounded by `r0`. It melts into the limbs before it within
    // `blend`; one that `carves` is cut out of its skin instead (a socket, a mouth).
    struct Limb {
        Joint joint = Joint::Upper;
        Paint paint = Paint::Skin;
        engine::Vector3 from{}, to{};
        float r0 = 0.05f, r1 = 0.05f;
        float blend = 0.04f;
        bool flat = false;
        engine::Vector3 turn{};
        bool carve = false;
    };
    // A primitive at `local` in the figure, following `joint`.
    struct Piece {
        Joint joint = Joint::Head;
        engine::PrimitiveType type = engine::PrimitiveType::Sphere;
        engine::Matrix4x4 local = engine::Matrix4x4::identity();
        Paint paint = Paint::Bone;
    };

    // The joints' places at rest in the figure (not relative to their parents).
    std::array<engine::Vector3, kJoints> at{};
    bool fourArms = false;
    // How far it stoops standing, degrees; a stooped build leans no further than keeps its
    // face up in a lunge.
    float hunch = 0;
    std::vector<Limb> limbs;
    std::vector<Piece> pieces;
    // The sculpting grid, metres.
    float cell = 0.025f;

    static Joint Parent(Joint joint);
    // The joint's object under the look ("Rig/Root/Upper/Head").
    static const char* Path(Joint joint);
};
