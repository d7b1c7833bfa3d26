/*
 * Checks how a monster looks, from the choice of a pose by trigger name to the movement of its
 * separate parts. The plain tests call static functions of MonsterLook with a pose and a time. The
 * fixture tests build a body, set triggers on the Animator, let frames run and read the part
 * transforms or the gathered render frame. The look follows the Animator beside it, so a pose has
 * to be set there for it to show.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/monsters/MonsterBodies.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/monsters/MonsterLook.h"

using namespace engine;

namespace {
// Headless: the frame the renderer would hand a GPU, read directly, from a camera looking on.
class MonsterLookTest : public EngineTest {
  protected:
    MonsterLookTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
    }
    const RenderFrame& Gather() { return Renderer::Current().Gather(); }
};
}  // namespace

// Several names lead to the same pose, and an empty trigger counts as Idle, which is what a
// monster shows before its animator has been given one.
TEST(MonsterLook, TriggerNamesPickThePose) {
    using P = MonsterLook::Pose;
    struct Case {
        const char* trigger;
        P pose;
    } cases[] = {{"", P::Idle},         {"Idle", P::Idle},   {"Walk", P::Walk},     {"isMoving", P::Walk},
                 {"Run", P::Run},       {"Chase", P::Run},   {"Attack", P::Attack}, {"JumpScare", P::Attack},
                 {"Scream", P::Scream}, {"roar", P::Scream}, {"Die", P::Dead},      {"Death", P::Dead}};
    for (auto& c : cases) EXPECT_EQ(MonsterLook::PoseFor(c.trigger), c.pose) << c.trigger;
}

// The shape depends on the pose and the seconds since it began. The lunge is zero at the start,
// smaller at 0.1 than at 0.4, and zero again once kLungeSeconds have passed. Running has none, and
// a dead monster has fallen fully by 2 seconds.
TEST(MonsterLook, ALungeReachesOutAndComesBack) {
    using P = MonsterLook::Pose;
    float peak = MonsterLook::ShapeOf(P::Attack, 0.4f).lunge;
    EXPECT_GT(peak, 0.5f);
    EXPECT_EQ(MonsterLook::ShapeOf(P::Attack, 0).lunge, 0);
    EXPECT_LT(MonsterLook::ShapeOf(P::Attack, 0.1f).lunge, peak);
    EXPECT_EQ(MonsterLook::ShapeOf(P::Attack, MonsterLook::kLungeSeconds + 0.1f).lunge, 0);
    EXPECT_EQ(MonsterLook::ShapeOf(P::Dead, 2).fall, 1);
    EXPECT_EQ(MonsterLook::ShapeOf(P::Run, 0.3f).lunge, 0);
}

TEST_F(MonsterLookTest, AMonsterFollowsItsAnimatorAndLooksOutOfTwoGlowingEyes) {
    auto* go = GameObject::Create("monster");
    auto* animator = go->AddComponent<Animator>();
    auto* look = go->AddComponent<MonsterLook>();
    look->SetBody(content::monsters::BodyOf(CamAttackPlayer::NameMonster::Vesper));
    // Set on the look itself while the animator beside it has no trigger yet. The animator wins,
    // so the pose stays Idle.
    look->SetTrigger("Scream");
    EXPECT_EQ(look->pose(), MonsterLook::Pose::Idle) << "the animator's empty trigger rules";
    animator->SetTrigger("Attack");
    EXPECT_EQ(look->pose(), MonsterLook::Pose::Attack);
    Seconds(0.4);
    EXPECT_GT(look->current().lunge, 0.5f);
    const RenderFrame& f = Gather();
    int eyes = 0;
    // An eye is recognised by being unlit and having exactly the look's eye colour as its
    // emission. Each match adds one.
    for (auto& d : f.meshes) eyes += d.unlit && d.emission == look->eyeColor;
    EXPECT_EQ(eyes, 2);
    EXPECT_GT(f.meshes.size(), 5u);
}

namespace {
// A monster of each build on its own object, posed by its animator's clips.
struct Rigged {
    GameObject* go;
    Animator* animator;
    MonsterLook* look;
};
Rigged Rig(CamAttackPlayer::NameMonster build) {
    auto* go = GameObject::Create("monster");
    auto* animator = go->AddComponent<Animator>();
    auto* look = go->AddComponent<MonsterLook>();
    look->SetBody(content::monsters::BodyOf(build));
    return {go, animator, look};
}
// The size of the turn away from the rest rotation, in degrees. It has no sign, so a leg swung
// forward and one swung back by the same amount give the same value.
float Angle(const Transform* t) {
    return Quaternion::Angle(t->localRotation(), Quaternion::identity());
}
}  // namespace

// The three builds share the same basic parts, while the number of eyes, the second pair of arms
// and the number of pieces tell them apart.
TEST_F(MonsterLookTest, TheThreeMonstersAreRigsOfPartsEachOfItsOwnShape) {
    using B = CamAttackPlayer::NameMonster;
    struct Case {
        B build;
        int eyes;
        bool fourArms;
    } cases[] = {{B::Vesper, 2, false}, {B::Quillon, 4, false}, {B::Ferrow, 2, true}};
    std::vector<size_t> pieces;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build));
        Rigged m = Rig(c.build);
        for (const char* part : {"Rig/Root", "Rig/Root/Upper", "Rig/Root/Upper/Head", "Rig/Root/Upper/ArmL",
                                 "Rig/Root/Upper/ArmR", "Rig/Root/LegL", "Rig/Root/LegR",
                                 "Rig/Root/LegL/Shin", "Rig/Root/LegR/Shin"})
            EXPECT_NE(m.look->Part(part), nullptr) << part;
        EXPECT_EQ(m.look->Part("Rig/Root/Upper/ArmL2") != nullptr, c.fourArms);
        EXPECT_EQ(m.go->transform()->Find("Rig") != nullptr, true);
        EXPECT_EQ(m.go->transform()->childCount(), 1) << "one rig, the old one gone";
        pieces.push_back(m.look->pieceCount());
        const RenderFrame& f = Gather();
        int eyes = 0;
        // Counts by owner as well, so that the eyes of another monster in the scene would not be
        // added.
        for (auto& d : f.meshes) eyes += d.owner == m.go && d.unlit && d.emission == m.look->eyeColor;
        EXPECT_EQ(eyes, c.eyes);
        m.go->SetActive(false);
    }
    EXPECT_NE(pieces[0], pieces[1]);
    EXPECT_NE(pieces[1], pieces[2]);
    EXPECT_NE(pieces[0], pieces[2]);
}

TEST_F(MonsterLookTest, RunningIsALongerQuickerStrideThanWalkingAndEachClipBlendsIn) {
    Rigged m = Rig(CamAttackPlayer::NameMonster::Vesper);
    const Transform* leg = m.look->Part("Rig/Root/LegL");
    const Transform* upper = m.look->Part("Rig/Root/Upper");
    // The legs' widest swing and how often the left one passes the vertical, over two seconds.
    struct Gait {
        float swing = 0, lean = 0, knee = 0;
        int crossings = 0;
    };
    const Transform* shin = m.look->Part("Rig/Root/LegL/Shin");
    auto watch = [&](const char* trigger) {
        m.animator->SetTrigger(trigger);
        // Waits out the blend from the previous clip, whose pose would otherwise enter the maxima.
        Seconds(m.animator->crossFade);
        Gait g;
        float last = leg->localRotation().x;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            g.swing = std::max(g.swing, Angle(leg));
            g.lean = std::max(g.lean, Angle(upper));
            g.knee = std::max(g.knee, Angle(shin));
            const float now = leg->localRotation().x;
            // The sign of the rotation's x part tells which side of the vertical the leg is on,
            // which the unsigned angle cannot. A change of sign between two frames is one pass.
            g.crossings += (now > 0) != (last > 0);
            last = now;
        }
        return g;
    };
    // The two are measured in this order, walk first, so the run blends in from a walk.
    const Gait walk = watch("Walk"), run = watch("Run");
    EXPECT_GT(walk.swing, 10);
    EXPECT_GT(run.swing, 2 * walk.swing) << "longer strides";
    EXPECT_GE(run.crossings, walk.crossings * 3 / 2) << "quicker";
    EXPECT_GT(run.lean, walk.lean + 10) << "leaning in";
    EXPECT_GT(walk.knee, 15);
    EXPECT_GT(run.knee, walk.knee + 40) << "the feet kicking up behind";

    // From a run to idle the legs come back over the cross-fade, not at once.
    const float before = Angle(leg);
    m.animator->SetTrigger("Idle");
    Frames(1);
    EXPECT_LT(m.animator->blend(), 1);
    // One frame after the change the leg must still keep about half its angle: from 40 degrees it
    // has to be above 19. The 1 taken off allows for a leg that was near the vertical at that
    // moment.
    EXPECT_GT(Angle(leg), before * 0.5f - 1) << "no jump to the idle pose";
    Seconds(m.animator->crossFade);
    EXPECT_EQ(m.animator->blend(), 1);
    EXPECT_LT(Angle(leg), 1) << "standing";
}

TEST_F(MonsterLookTest, AnAttackRearsBackWithTheArmsUpBeforeItLunges) {
    for (auto build : {CamAttackPlayer::NameMonster::Vesper, CamAttackPlayer::NameMonster::Quillon,
                       CamAttackPlayer::NameMonster::Ferrow}) {
        SCOPED_TRACE(static_cast<int>(build));
        Rigged m = Rig(build);
        const Transform* root = m.look->Part("Rig/Root");
        const Transform* arm = m.look->Part("Rig/Root/Upper/ArmR");
        m.animator->SetTrigger("Idle");
        Seconds(1);
        // The angle of the resting arm differs between builds, so the raise is measured against it
        // and not against a fixed value.
        const float hanging = Angle(arm);
        m.animator->SetTrigger("Attack");
        // Stops just over one frame before the wind-up ends, so the body is still drawn back and
        // the arms are up.
        Seconds(MonsterLook::kWindUpSeconds - 0.02f);
        EXPECT_LT(root->localPosition().z, 0) << "rearing back";
        EXPECT_GT(Angle(arm), hanging + 90) << "the arms raised";
        // Ends about 0.18 seconds after the wind-up, when the root has passed from behind its
        // resting place to well in front of it.
        Seconds(0.2);
        EXPECT_GT(root->localPosition().z, 0.5f) << "then the lunge";
        // The capture view looks on from a step in front (1.15 heights) at eye height: the
        // lunging head comes close but stays in front of it and up in it.
        const Vector3 head = m.look->Part("Rig/Root/Upper/Head")->position();
        // The view stands at 1.15 heights, so a head held under 0.9 leaves at least a quarter of a
        // height between them. The monster stands unturned at the origin, so world z is its own
        // forward distance.
        EXPECT_LT(head.z, 0.9f * MonsterLook::kDesignHeight) << head.z;
        EXPECT_GT(head.y, 0.45f * MonsterLook::kDesignHeight) << head.y;
        m.go->SetActive(false);
    }
}
