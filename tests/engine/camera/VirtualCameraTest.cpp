/*
 * Follows the path from switching virtual cameras on and off, through CameraSystem's choice of the
 * live one, to the brain that moves the real camera. The choice changes as soon as a camera is
 * switched, while the brain takes it up on the next step, so tests step the runtime between a
 * switch and a look at the real camera. Blends are checked by position at known times, mostly with
 * A at x = 0 and B at x = 10, which makes x ten times the blend weight. Tests that loop over cases
 * switch their cameras off at the end of each round, because live state would carry over.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class VirtualCameraTest : public EngineTest {
  protected:
    // Made inactive, as a designer leaves the cameras a sequence switches to.
    VirtualCamera* MakeVirtual(const std::string& name, Vector3 position, float yaw = 0, float fov = 60) {
        auto* go = GameObject::Create(name);
        // Must come before the component is added; on an active object the new camera could go
        // live at once and upset the order a test sets up.
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, yaw, 0});
        auto* vc = go->AddComponent<VirtualCamera>();
        vc->fieldOfView = fov;
        return vc;
    }
    // Also points camera at the new object, which X() reads, so this has to run before X(). A
    // later call moves the pointer on, and the earlier brain stays until the test turns it off.
    CameraBrain* MakeMain() {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        return go->AddComponent<CameraBrain>();
    }
    static void On(VirtualCamera* vc) { vc->gameObject()->SetActive(true); }
    static void Off(VirtualCamera* vc) { vc->gameObject()->SetActive(false); }
    float X() const { return camera->transform()->position().x; }

    Camera* camera = nullptr;
};
}  // namespace

TEST_F(VirtualCameraTest, TheMostRecentlyActivatedActiveCameraIsLive) {
    // Switching a camera on again makes it the newest, so "+A +B -A +A" ends on A; switching off
    // the live one falls back to the latest still on.
    struct Case {
        const char* steps;  // +X activates X, -X deactivates it
        const char* live;   // "" for none
    } cases[] = {
        {"+A +B", "B"},          {"+A +B -B", "A"},       {"+A +B -A", "B"}, {"+A +B -A +A", "A"},
        {"+A +B +C -C -B", "A"}, {"+A +B +C -B -C", "A"}, {"+A -A", ""},     {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::map<char, VirtualCamera*> cams;
        // The steps are part of the name, so objects from different rounds do not share one.
        for (char name : {'A', 'B', 'C'}) cams[name] = MakeVirtual(std::string(c.steps) + name, {});
        // Acts on each sign and takes the letter after it; letters and spaces match neither test
        // and are passed over. Empty steps do nothing.
        for (const char* p = c.steps; *p; ++p) {
            if (*p == '+') On(cams[p[1]]);
            if (*p == '-') Off(cams[p[1]]);
        }
        VirtualCamera* live = CameraSystem::Current().live();
        EXPECT_EQ(live, *c.live ? cams[*c.live] : nullptr);
        for (auto& [name, vc] : cams) EXPECT_EQ(vc->IsLive(), vc == live);
        for (auto& [name, vc] : cams) Off(vc);
    }
}

TEST_F(VirtualCameraTest, DisablingTheComponentCountsAsDeactivating) {
    VirtualCamera* a = MakeVirtual("A", {});
    VirtualCamera* b = MakeVirtual("B", {});
    On(a);
    On(b);
    b->set_enabled(false);
    EXPECT_TRUE(a->IsLive());
    // Enabling again counts as a fresh activation, so B goes ahead of A once more.
    b->set_enabled(true);
    EXPECT_TRUE(b->IsLive());
}

TEST_F(VirtualCameraTest, TheBrainBlendsPositionRotationAndFieldOfViewWithEasing) {
    CameraBrain* brain = MakeMain();
    VirtualCamera* a = MakeVirtual("A", {0, 0, 0}, 0, 60);
    VirtualCamera* b = MakeVirtual("B", {10, 0, 0}, 90, 40);
    On(a);
    rt.Step();
    EXPECT_EQ(X(), 0.0f) << "the first camera is taken at once";
    EXPECT_FALSE(brain->IsBlending());

    On(b);
    // The blend runs from the moment of the change over the default 2 s, eased in and out.
    struct Case {
        double at;  // seconds since B went live
        float weight;
    } cases[] = {{0.5, 0.15625f}, {1.0, 0.5f}, {1.5, 0.84375f}};
    // The times in the table count from the switch to B, so each round runs only the part not yet
    // elapsed.
    double elapsed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Seconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_TRUE(brain->IsBlending());
        // The weights follow 3t² - 2t³ with t = time / 2 s. At 0.5 s, t is 0.25 and the weight
        // 0.1875 - 0.03125 = 0.15625, putting x at 1.5625.
        EXPECT_NEAR(X(), 10 * c.weight, 1e-3f);
        EXPECT_NEAR(camera->fieldOfView, 60 - 20 * c.weight, 1e-3f);
        EXPECT_NEAR(camera->transform()->eulerAngles().y, 90 * c.weight, 1e-2f);
    }
    Seconds(0.5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->position(), b->transform()->position()) << "exact at the end";
    EXPECT_EQ(camera->transform()->rotation(), b->transform()->rotation());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

TEST_F(VirtualCameraTest, TheDefaultBlendTimeIsSettable) {
    struct Case {
        float blendTime;
        // Half the blend time gives half the distance, since the easing is symmetric; a blend time
        // of 0 is a straight cut.
        double after;
        float x;
    } cases[] = {{0.5f, 0.25, 5}, {4, 2, 5}, {4, 4, 10}, {0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blendTime);
        CameraBrain* brain = MakeMain();
        brain->defaultBlendTime = c.blendTime;
        VirtualCamera* a = MakeVirtual("A", {0, 0, 0});
        VirtualCamera* b = MakeVirtual("B", {10, 0, 0});
        On(a);
        rt.Step();
        On(b);
        rt.Step(0);  // takes the change up without time passing
        Seconds(c.after);
        EXPECT_NEAR(X(), c.x, 1e-3f);
        // The next round makes its own brain and cameras. With these off nothing is live, so its
        // first camera is again taken without a blend.
        brain->gameObject()->SetActive(false);
        Off(a);
        Off(b);
    }
}

TEST_F(VirtualCameraTest, TheBrainFollowsTheLiveCameraWhileItMoves) {
    MakeMain();
    VirtualCamera* a = MakeVirtual("A", {0, 0, 0});
    VirtualCamera* b = MakeVirtual("B", {10, 0, 0});
    On(a);
    rt.Step();
    On(b);
    Seconds(1.0);
    b->transform()->SetPosition({20, 0, 0});
    rt.Step(0);
    // The target is read afresh during the blend: half of 20 is 10, where a target stored at the
    // switch would give 5.
    EXPECT_NEAR(X(), 10, 1e-3f) << "halfway to where B is now";
    Seconds(1.0);
    b->transform()->SetPosition({20, 3, -1});
    rt.Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(20, 3, -1));
}

TEST_F(VirtualCameraTest, HandingBackMidBlendBlendsFromWhereTheCameraIs) {
    CameraBrain* brain = MakeMain();
    VirtualCamera* a = MakeVirtual("A", {0, 0, 0});
    VirtualCamera* b = MakeVirtual("B", {10, 0, 0});
    On(a);
    rt.Step();
    On(b);
    Seconds(1.0);
    // Stops the blend at its midpoint, x = 5. The way back starts there and takes the full 2 s, so
    // it reads 2.5 after one second and 0 after two.
    Off(b);
    EXPECT_TRUE(a->IsLive());
    rt.Step(0);
    EXPECT_NEAR(X(), 5, 1e-3f) << "no jump";
    Seconds(1.0);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Seconds(1.0);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(VirtualCameraTest, BlendsRunOnGameTimeUnlessToldToIgnoreTheTimeScale) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        // The round before leaves the scale at 0, under which a blend on game time stands still.
        Time::SetTimeScale(1);
        CameraBrain* brain = MakeMain();
        brain->ignoreTimeScale = realTime;
        VirtualCamera* a = MakeVirtual("A", {0, 0, 0});
        VirtualCamera* b = MakeVirtual("B", {10, 0, 0});
        On(a);
        rt.Step();
        Time::SetTimeScale(0);
        On(b);
        Seconds(1.0);
        EXPECT_NEAR(X(), realTime ? 5.0f : 0.0f, 1e-3f);
        brain->gameObject()->SetActive(false);
        Off(a);
        Off(b);
    }
}

TEST_F(VirtualCameraTest, TheBrainAnnouncesEachNewLiveCamera) {
    CameraBrain* brain = MakeMain();
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> seen;
    brain->cameraActivated.Add([&](VirtualCamera* in, VirtualCamera* out) { seen.emplace_back(in, out); });
    VirtualCamera* a = MakeVirtual("A", {});
    VirtualCamera* b = MakeVirtual("B", {});
    On(a);
    rt.Step();
    On(b);
    rt.Step();
    rt.Step();
    // Both go off before the next step, so A is live only between frames and is never announced;
    // the brain reports the change from B straight to none.
    Off(b);
    Off(a);
    rt.Step();
    using Pair = std::pair<VirtualCamera*, VirtualCamera*>;
    EXPECT_EQ(seen, (std::vector<Pair>{{a, nullptr}, {b, a}, {nullptr, b}}));
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
}
