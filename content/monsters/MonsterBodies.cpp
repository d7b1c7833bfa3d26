/*
 * Builds each monster's body once, as a table of blended limbs and separate primitive pieces, from
 * a small set of proportions. The plan for a kind first places the joints, then the shared legs,
 * torso, arms and head are written, and last the parts peculiar to that kind. Coordinates are
 * those of the whole body at rest, with y up from the floor and +z forward, not offsets from a
 * joint. Several functions therefore work out the same shoulder, hip and head points again, and a
 * change to one such formula has to be made in all of them.
 */
#include "content/monsters/MonsterBodies.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace content::monsters {
namespace {
using engine::Vector3;
using J = MonsterBody::Joint;
using P = MonsterBody::Paint;
using Limb = MonsterBody::Limb;
using Name = CamAttackPlayer::NameMonster;

// A build's proportions, metres at the design height, and what it has that others lack.
struct Plan {
    // Width is a factor around 1 rather than a length: it scales the thickness of legs, torso and
    // arms and the spacing of the legs, while the shoulders have their own distance from the
    // spine.
    float hip, torso, width, shoulder, arm, neck, hunch;
    bool fourArms;
    // The head: how far above the top of the torso and forward of the spine it sits, its size.
    float headUp, headForward, head;
    // The count for one jaw; the other gets as many.
    int teeth;
    bool fourEyes;
};
Plan PlanOf(Name kind) {
    switch (kind) {
        case Name::Quillon:
            return {.hip = 0.7f,
                    .torso = 0.95f,
                    .width = 1.4f,
                    .shoulder = 0.42f,
                    .arm = 1.25f,
                    .neck = 0.15f,
                    .hunch = 40,
                    .fourArms = false,
                    .headUp = 0.06f,
                    .headForward = 0.12f,
                    .head = 1.3f,
                    .teeth = 10,
                    .fourEyes = true};
        case Name::Ferrow:
            return {.hip = 1.1f,
                    .torso = 0.75f,
                    .width = 0.8f,
                    .shoulder = 0.26f,
                    .arm = 1.05f,
                    .neck = 0.42f,
                    .hunch = 6,
                    .fourArms = true,
                    .headUp = 0.16f,
                    .headForward = 0.03f,
                    .head = 1.05f,
                    .teeth = 6,
                    .fourEyes = false};
        case Name::Vesper:
        case Name::None:
            break;
    }
    // Serves Vesper, None and any value the switch does not name. The head's origin comes out at
    // 1.008 + 0.864 + 0.19 + 0.04 = 2.102, against 1.86 for Quillon and 2.43 for Ferrow.
    return {.hip = 1.008f,
            .torso = 0.864f,
            .width = 1,
            .shoulder = 0.27f,
            .arm = 0.96f,
            .neck = 0.19f,
            .hunch = 0,
            .fourArms = false,
            .headUp = 0.04f,
            .headForward = 0.03f,
            .head = 1.1f,
            .teeth = 8,
            .fourEyes = false};
}

// Writing limbs: a rounded cone from a to b, a sphere, a rounded slab.
struct Sculptor {
    // Held by reference, so the body must outlive the sculptor, and each call appends to its
    // lists.
    MonsterBody& body;
    void Cone(J joint, P paint, Vector3 a, Vector3 b, float r0, float r1, float blend = 0.04f) {
        body.limbs.push_back(
            {.joint = joint, .paint = paint, .from = a, .to = b, .r0 = r0, .r1 = r1, .blend = blend});
    }
    // A cone whose two ends coincide.
    void Ball(J joint, P paint, Vector3 at, float r, float blend = 0.04f) {
        Cone(joint, paint, at, at, r, r, blend);
    }
    // For a flat limb the second point holds half extents, not a position, and the first radius
    // holds the rounding of the edges.
    void Slab(J joint, P paint, Vector3 at, Vector3 half, Vector3 turn, float round, float blend = 0.02f) {
        body.limbs.push_back({.joint = joint,
                              .paint = paint,
                              .from = at,
                              .to = half,
                              .r0 = round,
                              .blend = blend,
                              .flat = true,
                              .turn = turn});
    }
    // Has the shape of a cone of even radius, but is marked to be cut away; the smaller default
    // blend keeps the edge of the cut crisper.
    void Carve(J joint, P paint, Vector3 a, Vector3 b, float r, float blend = 0.015f) {
        body.limbs.push_back({.joint = joint,
                              .paint = paint,
                              .from = a,
                              .to = b,
                              .r0 = r,
                              .r1 = r,
                              .blend = blend,
                              .carve = true});
    }
    // Pieces go to their own list with a full transform, apart from the blended limbs, so they
    // take no blend radius.
    void Piece(J joint, engine::PrimitiveType type, Vector3 at, Vector3 euler, Vector3 size, P paint) {
        body.pieces.push_back({.joint = joint,
                               .type = type,
                               .local = engine::Matrix4x4::TRS(at, engine::Quaternion::Euler(euler), size),
                               .paint = paint});
    }
    // A curved claw or tooth: a thin capsule tipped `tilt` degrees.
    void Claw(J joint, Vector3 at, Vector3 tilt, float length, float thickness) {
        Piece(joint, engine::PrimitiveType::Capsule, at, tilt, {thickness, length * 0.5f, thickness},
              P::Bone);
    }
};

// Index 0 is the side named L, at negative x, and 1 the side named R.
float Side(int i) {
    return i == 0 ? -1.0f : 1.0f;
}

// Sets where each joint sits. The limbs tagged with a joint begin at the same point, so these
// formulas must stay equal to those in Legs, Arms and Head, or a part would no longer start at its
// own joint.
void Joints(MonsterBody& b, const Plan& p) {
    auto at = [&](J j) -> Vector3& { return b.at[static_cast<size_t>(j)]; };
    at(J::Root) = {};
    at(J::Upper) = {0, p.hip, 0};
    at(J::Head) = {0, p.hip + p.torso + p.neck + p.headUp, p.headForward};
    // Measured from the head, which therefore has to be set first.
    at(J::Jaw) = at(J::Head) + Vector3(0, -0.04f, 0.0f) * p.head;
    for (int i = 0; i < 2; ++i) {
        const float s = Side(i);
        at(i == 0 ? J::ArmL : J::ArmR) = {p.shoulder * s, p.hip + p.torso * 0.92f, 0};
        // The lower pair is placed for every kind, even those with two arms; the flag copied below
        // tells whether it is used.
        at(i == 0 ? J::ArmL2 : J::ArmR2) = {p.shoulder * 0.85f * s, p.hip + p.torso * 0.55f, 0};
        at(i == 0 ? J::LegL : J::LegR) = {0.11f * p.width * s, p.hip, 0};
        at(i == 0 ? J::ShinL : J::ShinR) = {0.11f * p.width * s, p.hip * 0.5f, 0.02f};
    }
    b.fourArms = p.fourArms;
    b.hunch = p.hunch;
}

void Legs(Sculptor& k, const Plan& p) {
    const float w = p.width;
    for (int i = 0; i < 2; ++i) {
        const float x = 0.11f * w * Side(i);
        const J leg = i == 0 ? J::LegL : J::LegR, shin = i == 0 ? J::ShinL : J::ShinR;
        // The knee is halfway down and slightly forward of the hip and ankle, so the leg is never
        // quite straight. The ankle's height is fixed, so a longer hip only stretches the leg
        // above it.
        const Vector3 hip{x, p.hip, 0}, knee{x, p.hip * 0.5f, 0.02f}, ankle{x, 0.07f, -0.02f};
        k.Cone(leg, P::Skin, hip, knee, 0.075f * w, 0.05f * w, 0.05f);
        k.Ball(shin, P::Skin, knee, 0.048f * w, 0.03f);
        k.Cone(shin, P::Skin, knee, ankle, 0.045f * w, 0.03f * w, 0.03f);
        // A long bony foot on its toes, clawed.
        const Vector3 toes = ankle + Vector3(0, -0.04f, 0.16f);
        // From here the foot ignores the width factor: feet are the same size on every monster.
        k.Cone(shin, P::Skin, ankle, toes, 0.038f, 0.022f, 0.03f);
        // Three claws, turned -12, 0 and 12 degrees to fan out; the 95 degree tilt lays them
        // forward with their points slightly down.
        for (int c = -1; c <= 1; ++c)
            k.Claw(shin, toes + Vector3(0.022f * static_cast<float>(c), -0.005f, 0.03f),
                   {95, 12.0f * static_cast<float>(c), 0}, 0.06f, 0.014f);
    }
}

void Torso(Sculptor& k, const Plan& p) {
    const float w = p.width, top = p.hip + p.torso;
    // Belongs to the root while the belly above belongs to the upper body, so the ball covers the
    // place where the two meet.
    k.Ball(J::Root, P::Skin, {0, p.hip, 0}, 0.1f * w, 0.06f);
    k.Cone(J::Upper, P::Skin, {0, p.hip + 0.04f, 0}, {0, p.hip + p.torso * 0.55f, 0.01f}, 0.085f * w,
           0.11f * w, 0.06f);
    // The chest wider than deep, the shoulders a yoke across it, the spine ridged down the back.
    k.Slab(J::Upper, P::Skin, {0, p.hip + p.torso * 0.72f, 0}, {0.15f * w, 0.15f, 0.07f * w}, {}, 0.06f,
           0.08f);
    // The yoke's height is written differently from the arm's but lands within two millimetres of
    // it: 1.802 against 1.803 on the default plan. It stops at 0.9 of the shoulder's distance, and
    // the ball at the top of the arm covers the rest.
    k.Cone(J::Upper, P::Skin, {-p.shoulder * 0.9f, top * 0.995f - p.torso * 0.07f, 0},
           {p.shoulder * 0.9f, top * 0.995f - p.torso * 0.07f, 0}, 0.05f, 0.05f, 0.06f);
    // Five knobs, from 0.2 to 0.8 of the torso's height.
    for (int v = 0; v < 5; ++v)
        k.Ball(J::Upper, P::Skin, {0, p.hip + p.torso * (0.2f + 0.15f * static_cast<float>(v)), -0.075f * w},
               0.025f, 0.03f);
    const Vector3 head{0, top + p.neck + p.headUp, p.headForward};
    // The neck is part of the upper body and ends a little below and behind the head's origin,
    // inside the skull's underside. It is found from the plan, so a longer neck value stretches it
    // without further change.
    k.Cone(J::Upper, P::Skin, {0, top - 0.05f, 0}, head - Vector3(0, 0.1f, 0.03f), 0.05f, 0.04f, 0.04f);
}

void Arm(Sculptor& k, J joint, Vector3 shoulder, float length, float thickness, float side) {
    const Vector3 elbow = shoulder + Vector3(0, -0.46f * length, 0.04f);
    const Vector3 wrist = shoulder + Vector3(0, -0.86f * length, 0.07f);
    k.Ball(joint, P::Skin, shoulder, 0.055f * thickness, 0.04f);
    k.Cone(joint, P::Skin, shoulder, elbow, 0.048f * thickness, 0.034f * thickness, 0.03f);
    k.Ball(joint, P::Skin, elbow, 0.036f * thickness, 0.02f);
    k.Cone(joint, P::Skin, elbow, wrist, 0.035f * thickness, 0.025f * thickness, 0.02f);
    // A long hand, the fingers spread and hooked, each with its claw.
    const Vector3 palm = wrist + Vector3(0, -0.07f, 0.01f);
    k.Cone(joint, P::Skin, wrist, palm, 0.03f, 0.028f, 0.02f);
    const float finger = 0.16f * length;
    for (int f = 0; f < 4; ++f) {
        // Gives -1.5, -0.5, 0.5 and 1.5. The set is symmetric, so the side only reverses the order
        // in which the fingers are written.
        const float spread = (static_cast<float>(f) - 1.5f) * side;
        const Vector3 base = palm + Vector3(0.014f * spread, -0.01f, 0.005f);
        // The two finger bones take 0.55 and 0.45 of the finger's length; the second reaches
        // further forward, which makes the hook.
        const Vector3 knuckle = base + Vector3(0.012f * spread, -finger * 0.55f, 0.01f);
        const Vector3 tip = knuckle + Vector3(0.008f * spread, -finger * 0.45f, 0.035f);
        k.Cone(joint, P::Skin, base, knuckle, 0.016f, 0.013f, 0.012f);
        k.Cone(joint, P::Skin, knuckle, tip, 0.013f, 0.011f, 0.01f);
        k.Claw(joint, tip + Vector3(0, -0.02f, 0.012f), {-35, 0, 10 * spread}, 0.06f, 0.014f);
    }
}

void Arms(Sculptor& k, const Plan& p) {
    for (int i = 0; i < 2; ++i) {
        const float s = Side(i);
        Arm(k, i == 0 ? J::ArmL : J::ArmR, {p.shoulder * s, p.hip + p.torso * 0.92f, 0}, p.arm, p.width, s);
        // The second pair is shorter and thinner and starts lower and closer in: on Ferrow 0.84
        // long against 1.05.
        if (p.fourArms)
            Arm(k, i == 0 ? J::ArmL2 : J::ArmR2, {p.shoulder * 0.85f * s, p.hip + p.torso * 0.55f, 0},
                p.arm * 0.8f, p.width * 0.75f, s);
    }
}

// The skull, its sockets and glowing eyes, the jaw that drops and the teeth in both.
void Head(Sculptor& k, const Plan& p) {
    // Offsets below are written for a head of size 1 and multiplied by this, so the whole face
    // grows together; only the blend radii stay fixed.
    const float s = p.head;
    const Vector3 h{0, p.hip + p.torso + p.neck + p.headUp, p.headForward};
    const Vector3 jaw = h + Vector3(0, -0.04f, 0) * s;
    k.Cone(J::Head, P::Skin, h + Vector3(0, 0.02f, -0.03f) * s, h + Vector3(0, 0.06f, 0.0f) * s, 0.1f * s,
           0.092f * s, 0.05f);
    k.Cone(J::Head, P::Skin, h + Vector3(0, -0.02f, 0.03f) * s, h + Vector3(0, -0.045f, 0.062f) * s,
           0.072f * s, 0.058f * s, 0.05f);
    k.Cone(J::Head, P::Skin, h + Vector3(-0.058f, 0.035f, 0.082f) * s,
           h + Vector3(0.058f, 0.035f, 0.082f) * s, 0.024f * s, 0.024f * s, 0.03f);
    for (int i = 0; i < 2; ++i)
        k.Ball(J::Head, P::Skin, h + Vector3(0.062f * Side(i), -0.01f, 0.06f) * s, 0.03f * s);
    // Tagged with the jaw and measured from its origin, so it can move apart from the skull.
    k.Cone(J::Jaw, P::Skin, jaw + Vector3(0, -0.005f, -0.02f) * s, jaw + Vector3(0, -0.04f, 0.066f) * s,
           0.054f * s, 0.04f * s, 0.03f);
    // The mouth's line cut between the skull and the jaw, dark inside.
    k.Carve(J::Head, P::Skin, h + Vector3(-0.05f, -0.046f, 0.112f) * s,
            h + Vector3(0.05f, -0.046f, 0.112f) * s, 0.02f * s);
    k.Piece(J::Head, engine::PrimitiveType::Sphere, h + Vector3(0, -0.05f, 0.07f) * s, {},
            Vector3(0.1f, 0.05f, 0.07f) * s, P::Mouth);
    std::vector<Vector3> eyes = {{-0.038f, 0.012f, 0.1f}, {0.038f, 0.012f, 0.1f}};
    // The extra pair sits further out, higher and further back, following the curve of the skull.
    if (p.fourEyes) eyes.insert(eyes.end(), {{-0.07f, 0.04f, 0.082f}, {0.07f, 0.04f, 0.082f}});
    for (const Vector3& e : eyes) {
        // Both ends are the same point, so this cuts a round socket; the eye is then set slightly
        // behind its centre to look sunken.
        k.Carve(J::Head, P::Skin, h + e * s, h + e * s, 0.024f * s);
        k.Piece(J::Head, engine::PrimitiveType::Sphere, h + (e + Vector3(0, 0, -0.006f)) * s, {},
                Vector3(0.034f, 0.022f, 0.02f) * s, P::Eye);
    }
    for (int t = 0; t < p.teeth; ++t) {
        // Spaces the teeth evenly about the middle for any count. With 8 it runs from -0.4375 to
        // 0.4375, so the outermost stand 0.039 to the side, 0.019 further back than the centre of
        // the arc, and lean 17.5 degrees. A count of zero skips the loop and its division.
        const float u = (static_cast<float>(t) + 0.5f) / static_cast<float>(p.teeth) - 0.5f;
        const float x = u * 0.09f, z = 0.106f - 0.1f * u * u;
        const float lean = 40 * u;
        k.Claw(J::Head, h + Vector3(x, -0.044f, z) * s, {8, 0, lean}, 0.034f * s, 0.01f * s);
        // The lower row is narrower and set back, so it fits behind the upper one, and it moves
        // with the jaw.
        k.Claw(J::Jaw, jaw + Vector3(x * 0.9f, -0.02f, z - 0.008f) * s, {-8, 0, -lean}, 0.028f * s,
               0.009f * s);
    }
}

// Dresses the finished body in cloth. Unlike the face, the hood's offsets are not multiplied by
// the head's size, so changing that size in the plan means fitting the hood again.
void Vesper(Sculptor& k, const Plan& p) {
    const Vector3 h{0, p.hip + p.torso + p.neck + p.headUp, p.headForward};
    // A robe over the body, a hood over the skull with its face open.
    k.Cone(J::Upper, P::Cloth, {0, p.hip - 0.06f, -0.01f}, {0, p.hip + p.torso * 0.86f, -0.005f}, 0.15f,
           0.165f, 0.05f);
    // The skirt belongs to the root and overlaps the robe by 0.08 at the hips, so the cloth stays
    // joined where the upper body meets it.
    k.Cone(J::Root, P::Cloth, {0, p.hip + 0.02f, -0.01f}, {0, p.hip - 0.18f, -0.02f}, 0.15f, 0.16f, 0.05f);
    k.Cone(J::Head, P::Cloth, h + Vector3(0, 0.04f, -0.07f), h + Vector3(0, 0.08f, 0.0f), 0.13f, 0.12f,
           0.05f);
    k.Cone(J::Upper, P::Cloth, {0, p.hip + p.torso * 0.9f, -0.04f}, h + Vector3(0, -0.02f, -0.08f), 0.1f,
           0.11f, 0.06f);
    k.Carve(J::Head, P::Cloth, h + Vector3(0, -0.04f, 0.06f), h + Vector3(0, 0.02f, 0.22f), 0.085f, 0.03f);
    // Tatters round the hips, down to the shins, and trailing from the arms like wings.
    for (int t = 0; t < 7; ++t) {
        // Seven strips from -150 to 150 degrees, with 0 at the front; the remaining 60 degrees at
        // the back is the widest gap.
        const float a = -150 + 50.0f * static_cast<float>(t);
        const float r = engine::Mathf::Deg2Rad * a;
        // The product and remainder only vary the lengths, giving 0.26, 0.41, 0.36, 0.31 and then
        // the same again. This is a half height, and the centre is lowered by it, so every strip
        // starts 0.16 below the hip; the longest ends about 0.03 above the floor.
        const float length = 0.26f + 0.05f * static_cast<float>((t * 3) % 4);
        k.Slab(J::Root, P::Cloth, {0.16f * std::sin(r), p.hip - 0.16f - length, -0.02f + 0.13f * std::cos(r)},
               {0.06f, length, 0.01f}, {0, a, 3.0f * static_cast<float>(t % 3 - 1)}, 0.008f, 0.03f);
    }
    for (int i = 0; i < 2; ++i) {
        const float s = Side(i);
        const J arm = i == 0 ? J::ArmL : J::ArmR;
        const Vector3 shoulder{p.shoulder * s, p.hip + p.torso * 0.92f, 0};
        k.Cone(arm, P::Cloth, shoulder + Vector3(0, 0.02f, 0), shoulder + Vector3(0, -0.4f * p.arm, 0.035f),
               0.058f, 0.046f, 0.04f);
        // Each strip is shorter than the one before it and 0.07 further behind the arm. They are
        // 0.09 deep, so neighbours overlap and read as one ragged wing.
        const float lengths[] = {0.9f, 0.72f, 0.5f};
        for (int r = 0; r < 3; ++r) {
            const float len = p.arm * lengths[r];
            k.Slab(arm, P::Cloth,
                   shoulder + Vector3(0.025f * s, -len * 0.5f, -0.06f - 0.07f * static_cast<float>(r)),
                   {0.01f, len * 0.5f, 0.045f}, {4.0f * static_cast<float>(r), 0, 3 * s}, 0.008f, 0.03f);
        }
    }
}

void Quillon(Sculptor& k, const Plan& p) {
    // A fan of quills down the back, standing up and out.
    for (int i = 0; i < 13; ++i) {
        const float along = static_cast<float>(i) / 12;
        // Cycles through left, middle and right as the quills climb, which makes three staggered
        // columns.
        const float splay = static_cast<float>(i % 3 - 1);
        const Vector3 base{0.09f * splay, p.hip + p.torso * (0.2f + 0.72f * along), -0.1f * p.width};
        // Longest near the middle of the back: about 0.54 at the seventh quill, 0.41 at the lowest
        // and 0.44 at the highest.
        const float length = 0.55f - 0.25f * std::fabs(along - 0.55f);
        // Normalized so that the length above is the true one; higher quills rise less steeply and
        // so lean back more.
        const Vector3 way = Vector3(0.35f * splay, 0.75f - 0.3f * along, -0.55f).normalized();
        k.Cone(J::Upper, P::Bone, base, base + way * length, 0.026f, 0.006f, 0.015f);
    }
    // A heavy brow and a wide mouth.
    const Vector3 h{0, p.hip + p.torso + p.neck + p.headUp, p.headForward};
    k.Cone(J::Head, P::Skin, h + Vector3(-0.09f, 0.06f, 0.07f), h + Vector3(0.09f, 0.06f, 0.07f), 0.035f,
           0.035f, 0.04f);
}

void Ferrow(Sculptor& k, const Plan& p) {
    // Ribs standing out of the chest.
    for (int i = 0; i < 4; ++i) {
        // Four pairs, from 0.38 to 0.77 of the torso's height, each sloping down and back as it
        // leaves the breastbone.
        const float y = p.hip + p.torso * (0.38f + 0.13f * static_cast<float>(i));
        for (int j = 0; j < 2; ++j)
            k.Cone(J::Upper, P::Skin, {0.015f * Side(j), y, 0.075f}, {0.13f * Side(j), y - 0.03f, 0.035f},
                   0.014f, 0.011f, 0.02f);
    }
    // Horns sweeping up and back out of the skull.
    const float s = p.head;
    const Vector3 h{0, p.hip + p.torso + p.neck + p.headUp, p.headForward};
    for (int i = 0; i < 2; ++i) {
        const float d = Side(i);
        const Vector3 root = h + Vector3(0.06f * d, 0.08f, -0.01f) * s,
                      bend = h + Vector3(0.15f * d, 0.2f, -0.06f) * s,
                      tip = h + Vector3(0.2f * d, 0.34f, -0.14f) * s;
        // Both cones have the same radius at the bend, so the horn tapers without a step. The tips
        // reach about 2.79 on Ferrow's plan.
        k.Cone(J::Head, P::Bone, root, bend, 0.032f * s, 0.02f * s, 0.02f);
        k.Cone(J::Head, P::Bone, bend, tip, 0.02f * s, 0.006f * s, 0.015f);
    }
}

std::shared_ptr<const MonsterBody> Make(Name kind) {
    const Plan plan = PlanOf(kind);
    auto body = std::make_shared<MonsterBody>();
    body->cell = 0.02f;
    // Copies the joints, the hunch and the arm flag; the sculpting that follows adds only limbs
    // and pieces.
    Joints(*body, plan);
    Sculptor k{*body};
    // The parts every monster has, then what makes this one itself.
    Legs(k, plan);
    Torso(k, plan);
    Arms(k, plan);
    Head(k, plan);
    switch (kind) {
        case Name::Quillon:
            Quillon(k, plan);
            break;
        case Name::Ferrow:
            Ferrow(k, plan);
            break;
        // None gets the same plan and the same robe as Vesper, so an unset kind still has a
        // complete body.
        case Name::Vesper:
        case Name::None:
            Vesper(k, plan);
            break;
    }
    return body;
}
}  // namespace

std::shared_ptr<const MonsterBody> BodyOf(Name kind) {
    // The first call for any kind builds all four, and later calls only share them. The kind is
    // used directly as the index, so the order here must follow the enum's values, and a new kind
    // needs its body added at its own position.
    static const std::shared_ptr<const MonsterBody> bodies[] = {Make(Name::None), Make(Name::Vesper),
                                                                Make(Name::Quillon), Make(Name::Ferrow)};
    return bodies[static_cast<size_t>(kind)];
}

}  // namespace content::monsters
