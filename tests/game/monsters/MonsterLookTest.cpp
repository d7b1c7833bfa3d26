#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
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
    look->SetTrigger("Scream");
    EXPECT_EQ(look->pose(), MonsterLook::Pose::Idle) << "the animator's empty trigger rules";
    animator->SetTrigger("Attack");
    EXPECT_EQ(look->pose(), MonsterLook::Pose::Attack);
    Seconds(0.4);
    EXPECT_GT(look->current().lunge, 0.5f);
    const RenderFrame& f = Gather();
    int eyes = 0;
    for (auto& d : f.meshes) eyes += d.unlit && d.emission == look->eyeColor;
    EXPECT_EQ(eyes, 2);
    EXPECT_GT(f.meshes.size(), 5u);
}
