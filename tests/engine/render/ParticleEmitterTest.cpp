/*
 * Runs particle emitters without a screen, where stepping the game alone moves nothing and
 * gathering a frame does. Run pairs one step with one gather and reports the quads in the last
 * frame, while aliveCount gives the particles still living. Between them the cases cover spawning,
 * falling to a floor and showing only in a light's beam.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
// Headless: particles move only when a frame is gathered, as the renderer does when drawing.
class ParticleEmitterTest : public EngineTest {
  protected:
    ParticleEmitterTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
    }
    // Steps and gathers `n` frames; the quads of the last one.
    size_t Run(int n) {
        size_t quads = 0;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // A quad is two triangles of three vertices, so 12 vertices make 2 quads. The count
            // covers the whole world batch, not a single emitter.
            quads = Renderer::Current().Gather().world.vertices.size() / 6;
        }
        return quads;
    }
    ParticleEmitter* Emitter(Vector3 at) {
        auto* e = GameObject::Create("Emitter")->AddComponent<ParticleEmitter>();
        e->transform()->SetPosition(at);
        return e;
    }
};
}  // namespace

TEST_F(ParticleEmitterTest, AHeadlessRunThatDrawsNothingMovesNoParticles) {
    ParticleEmitter* e = Emitter({0, 0, 0});
    e->rate = 100;
    Frames(60);
    EXPECT_EQ(e->aliveCount(), 0);
    EXPECT_GT(Run(30), 20u) << "gathered frames do spawn them";
}

TEST_F(ParticleEmitterTest, DropsFallAndEndAtTheFloor) {
    ParticleEmitter* e = Emitter({0, 3, 0});
    // With no steady rate the burst's five are the only drops. No box and no spread make them fall
    // together from y = 3, and the long lifetime leaves the floor as the thing that ends them.
    e->rate = 0;
    e->boxSize = {0, 0, 0};
    e->spread = {0, 0, 0};
    e->gravity = 9.8f;
    e->lifetime = 100;
    e->floorY = 0;
    e->Burst(5);
    Run(2);
    EXPECT_EQ(e->aliveCount(), 5);
    // From 3 m under 9.8 m/s² a drop lands in about 0.78 s.
    Run(40);
    EXPECT_EQ(e->aliveCount(), 5);
    // The fall takes sqrt(2 * 3 / 9.8) = 0.78 s. At a sixtieth of a second a frame, the 42 frames
    // so far are 0.70 s and these 20 bring it to 1.03 s.
    Run(20);
    EXPECT_EQ(e->aliveCount(), 0);
}

TEST_F(ParticleEmitterTest, MotesShowOnlyInTheBeamOfTheirLight) {
    auto* torch = GameObject::Create("Torch")->AddComponent<Light>();
    torch->type = Light::Type::Spot;
    torch->spotAngle = 30;
    torch->range = 50;
    torch->transform()->SetPosition({0, 0, -10});
    struct Case {
        const char* what;
        // The beam opens 15 degrees to each side from z = -10, so 10 ahead it is about 2.7 in
        // radius and x = 8 is well outside. The last place is straight ahead but 55 away, past the
        // range of 50.
        Vector3 at;
        bool shown;
    } cases[] = {
        {"ahead, in the beam", {0, 0, 0}, true},
        {"off to the side", {8, 0, 0}, false},
        {"beyond the light's reach", {0, 0, 45}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter* e = Emitter(c.at);
        e->litBy = torch;
        e->boxSize = {0.1f, 0.1f, 0.1f};
        e->Burst(10);
        EXPECT_EQ(Run(2) > 0, c.shown);
        // Run counts the quads of all emitters, so this one is switched off before the next case.
        e->gameObject()->SetActive(false);
    }
}
