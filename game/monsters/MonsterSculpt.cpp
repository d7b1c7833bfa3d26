/*
 * Builds a body's skins by treating its limbs as a distance field and meshing the surface where
 * that distance is zero. For each paint the constructor bounds the limbs, has Field meshed inside
 * that box, and lets Weigh tie each vertex to nearby joints. Field merges the limbs softly and
 * then cuts the carving ones out. Of keeps the finished sculpts by body, so looks sharing a body
 * share one.
 */
#include "game/monsters/MonsterSculpt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/math/Quaternion.h"
#include "engine/render/DistanceFieldMesh.h"

namespace {
using engine::Vector3;
using Limb = MonsterBody::Limb;
using Paint = MonsterBody::Paint;

// How softly a vertex's weight passes from one joint's limbs to the next, metres.
constexpr float kWeightSoftness = 0.025f;

// A minimum that rounds the crease where two shapes meet. Values k or more apart give the plain
// minimum; equal ones drop by k / 4, so 0.1 and 0.1 with k = 0.04 give 0.09.
float SmoothMin(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// A cone with rounded ends: radius r0 round `a`, r1 round `b`.
float RoundCone(Vector3 p, Vector3 a, Vector3 b, float r0, float r1) {
    const Vector3 ba = b - a;
    const float l2 = Vector3::Dot(ba, ba);
    // Ends that coincide have no axis, and 1 / l2 below would blow up, so the limb is a ball of
    // radius r0.
    if (l2 < 1e-10f) return Vector3::Distance(p, a) - r0;
    const float rr = r0 - r1;
    const float a2 = l2 - rr * rr;
    const float il2 = 1 / l2;
    const Vector3 pa = p - a;
    // y is the point's place along the axis times the length, 0 at `a` and l2 at `b`. Lengths stay
    // scaled like this, and il2 scales them back at the end.
    const float y = Vector3::Dot(pa, ba);
    const float z = y - l2;
    const Vector3 side = pa * l2 - ba * y;
    const float x2 = Vector3::Dot(side, side);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0 ? 1.0f : rr < 0 ? -1.0f : 0.0f) * rr * rr * x2;
    // Picks the part that lies nearest: the ball at `b`, the ball at `a`, or the slanted side
    // between. With equal radii k is 0, and the tests come down to being past `b` or before `a`.
    if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r1;
    if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r0;
    return (std::sqrt(std::max(0.0f, x2 * a2 * il2)) + y * rr) * il2 - r0;
}

// For a flat limb `from` is the centre, `to` the half sizes and r0 the rounding of the edges. The
// box is shrunk by r0 and grown again, so the faces stay at the half sizes: with to.x = 0.2 and r0
// = 0.05, a point at x = 0.2 on the middle of that face gives 0.05 - 0.05 = 0.
float RoundSlab(Vector3 p, const Limb& limb) {
    const Vector3 local = engine::Quaternion::Inverse(engine::Quaternion::Euler(limb.turn)) * (p - limb.from);
    const Vector3 q(std::fabs(local.x) - limb.to.x + limb.r0, std::fabs(local.y) - limb.to.y + limb.r0,
                    std::fabs(local.z) - limb.to.z + limb.r0);
    const Vector3 out(std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f));
    return out.magnitude() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - limb.r0;
}

float Distance(const Limb& limb, Vector3 p) {
    return limb.flat ? RoundSlab(p, limb) : RoundCone(p, limb.from, limb.to, limb.r0, limb.r1);
}

// A sphere round the limb, for skipping limbs far from a point.
struct Reach {
    Vector3 centre;
    float radius;
};
// The sphere may be too large but never too small: Field skips limbs by it and the constructor
// sizes the meshing box from it.
Reach ReachOf(const Limb& limb) {
    if (limb.flat) return {limb.from, limb.to.magnitude() + limb.r0};
    return {(limb.from + limb.to) * 0.5f,
            Vector3::Distance(limb.from, limb.to) * 0.5f + std::max(limb.r0, limb.r1)};
}

bool Makes(const Limb& limb, Paint paint) {
    return limb.paint == paint && !limb.carve;
}

// Finds each joint's distance to the vertex as that of its nearest limb of this paint, then shares
// the weight among the three closest joints. It appends one entry per vertex, so the skin must
// arrive with its vertices and paint set and its weights empty.
void Weigh(const MonsterBody& body, MonsterSculpt::Skin& skin) {
    for (const Vector3& v : skin.vertices) {
        std::array<float, MonsterBody::kJoints> nearest;
        nearest.fill(1e9f);
        for (const Limb& limb : body.limbs)
            if (Makes(limb, skin.paint)) {
                float& d = nearest[static_cast<size_t>(limb.joint)];
                d = std::min(d, Distance(limb, v));
            }
        std::array<uint8_t, MonsterBody::kJoints> order{};
        for (size_t j = 0; j < order.size(); ++j) order[j] = static_cast<uint8_t>(j);
        std::partial_sort(order.begin(), order.begin() + 3, order.end(),
                          [&](uint8_t a, uint8_t b) { return nearest[a] < nearest[b]; });
        std::array<float, 3> w{};
        float sum = 0;
        for (size_t i = 0; i < 3; ++i) {
            const float gap = nearest[order[i]] - nearest[order[0]];
            // Weight falls off with the gap to the nearest joint: a gap of 0.025 gives 0.37
            // against 1, or about 0.27 and 0.73 once divided by the sum. Joints without a limb of
            // this paint still hold 1e9 and get 0.
            w[i] = nearest[order[i]] < 1e8f ? std::exp(-gap / kWeightSoftness) : 0;
            sum += w[i];
        }
        for (float& x : w) x /= sum;
        skin.joints.push_back({order[0], order[1], order[2]});
        skin.weights.push_back(w);
    }
}
}  // namespace

float MonsterSculpt::Field(const MonsterBody& body, Paint paint, Vector3 p) {
    float d = 1e9f;
    for (const Limb& limb : body.limbs) {
        if (!Makes(limb, paint)) continue;
        const Reach reach = ReachOf(limb);
        // Too far to change the surface here, blend and all.
        if (Vector3::Distance(p, reach.centre) - reach.radius > d + limb.blend) continue;
        d = SmoothMin(d, Distance(limb, p), limb.blend);
    }
    // Carving waits until all the limbs are joined, so a later limb cannot fill the hole again.
    // The two minus signs turn the soft minimum into a soft maximum of d and the negated carving
    // distance: with no blend, d = -0.05 and a carving distance of -0.02 give 0.02, which is
    // outside.
    for (const Limb& limb : body.limbs)
        if (limb.carve && limb.paint == paint) d = -SmoothMin(-d, Distance(limb, p), limb.blend);
    return d;
}

MonsterSculpt::MonsterSculpt(const MonsterBody& body) {
    for (Paint paint : {Paint::Cloth, Paint::Skin, Paint::Bone}) {
        // The box starts inside out, so a paint without limbs leaves lo above hi and is skipped
        // below.
        Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const Limb& limb : body.limbs) {
            if (!Makes(limb, paint)) continue;
            const Reach reach = ReachOf(limb);
            lo = Vector3::Min(lo, reach.centre - Vector3(1, 1, 1) * reach.radius);
            hi = Vector3::Max(hi, reach.centre + Vector3(1, 1, 1) * reach.radius);
        }
        if (lo.x > hi.x) continue;
        // Two cells of room keep the surface away from the edge of the meshed box, where it could
        // be cut open.
        const Vector3 margin = Vector3(2, 2, 2) * body.cell;
        auto mesh = engine::MeshDistanceField([&](Vector3 p) { return Field(body, paint, p); }, lo - margin,
                                              hi + margin, body.cell);
        Skin skin;
        skin.paint = paint;
        skin.vertices = mesh->vertices();
        skin.normals = mesh->normals();
        skin.triangles = mesh->triangles();
        Weigh(body, skin);
        skins_.push_back(std::move(skin));
    }
}

std::shared_ptr<const MonsterSculpt> MonsterSculpt::Of(const std::shared_ptr<const MonsterBody>& body) {
    if (!body) return nullptr;
    // Keyed by the body, held weakly: a new body made where a gone one was is sculpted afresh.
    static std::map<const MonsterBody*,
                    std::pair<std::weak_ptr<const MonsterBody>, std::shared_ptr<const MonsterSculpt>>>
        made;
    auto it = made.find(body.get());
    // An address alone does not prove it is the same body, as a freed one can be reused; the
    // expired weak pointer tells them apart.
    if (it != made.end() && !it->second.first.expired()) return it->second.second;
    auto sculpt = std::make_shared<const MonsterSculpt>(*body);
    // Assigning through the index also overwrites an expired entry left at this address, which an
    // insert would keep.
    made[body.get()] = {body, sculpt};
    return sculpt;
}
