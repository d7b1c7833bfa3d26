/*
 * Checks how standing objects are merged into fewer draws and when that merging is undone. Tests
 * put cubes under a room object, build the batch for the active scene, and then read the gathered
 * frame to see which object owns each draw. Pieces of one look share a part, which is drawn in
 * place of its pieces until one of them changes. The same frames also show the merged shadow shape
 * and the occluders that hide objects from the eye.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {
const Color kStone = Color::FromBytes(90, 88, 86), kRust = Color::FromBytes(120, 60, 30);

// Headless, the frame the renderer would draw, read directly: a room of cubes under a root
// object, as a chapter is built.
class StaticBatchTest : public EngineTest {
  protected:
    StaticBatchTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 2, -20});
        room = GameObject::Create("Room");
    }
    const RenderFrame& Gather() { return Renderer::Current().Gather(); }
    GameObject* Cube(const char* name, Vector3 at, Color color = kStone, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, (parent ? parent : room)->transform());
        MeshRenderer::AddPrimitive(go, PrimitiveType::Cube, color);
        go->transform()->SetPosition(at);
        return go;
    }
    // The batch is made from what is in the active scene at this moment, so pieces, scales and
    // lamps have to be in place before the call. The result can be null, which the tests check
    // before using it.
    StaticBatch* Build() {
        StaticBatch* b = StaticBatch::Build(*SceneManager::GetActiveScene());
        Frames(1);
        return b;
    }
    // Counts draws instead of looking for one, so a piece drawn twice does not pass for a piece
    // drawn once.
    static int DrawsOf(const RenderFrame& f, const GameObject* go) {
        int n = 0;
        for (auto& d : f.meshes) n += d.owner == go;
        return n;
    }
    // The index list holds three entries per triangle; a cube counts 12 triangles.
    static int Triangles(const RenderFrame& f, const GameObject* go) {
        int n = 0;
        for (auto& d : f.meshes)
            if (d.owner == go) n += static_cast<int>(d.mesh->triangles().size() / 3);
        return n;
    }
    GameObject* room = nullptr;
};
}  // namespace

// The two colours make two parts out of six cubes. Merged draws belong to the batch's object, and
// their vertices already carry the world position, which the bounds confirm: the walls are centred
// at x = 0, 2, 4 and 6.
TEST_F(StaticBatchTest, StandingPiecesOfOneLookBecomeOneDrawInWorldSpace) {
    for (int i = 0; i < 4; ++i) Cube("wall", {static_cast<float>(i * 2), 0, 0});
    Cube("pipe", {0, 3, 0}, kRust);
    Cube("pipe", {2, 3, 0}, kRust);
    StaticBatch* batch = Build();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->partCount(), 2);
    EXPECT_EQ(batch->pieceCount(), 6);
    const RenderFrame& f = Gather();
    ASSERT_EQ(f.meshes.size(), 2u) << "one draw per look, none from the pieces themselves";
    EXPECT_EQ(Triangles(f, batch->gameObject()), 6 * 12);
    for (const MeshDraw& d : f.meshes) {
        // The vertices are where the pieces stood: the walls span x from -0.5 to 6.5.
        float lo = d.mesh->boundsMin().x, hi = d.mesh->boundsMax().x;
        if (d.color == kStone) {
            EXPECT_FLOAT_EQ(lo, -0.5f);
            EXPECT_FLOAT_EQ(hi, 6.5f);
        } else {
            EXPECT_FLOAT_EQ(lo, -0.5f);
            EXPECT_FLOAT_EQ(hi, 2.5f);
            EXPECT_FLOAT_EQ(d.mesh->boundsMin().y, 2.5f);
        }
    }
}

// A change to the middle cube must end the merged draw and bring the other two back as their own
// draws. The expected count is 3 when the changed cube can still be drawn and 2 when it is hidden,
// disabled or destroyed.
TEST_F(StaticBatchTest, APieceThatChangesGivesItsPartBackToItsOwnRenderers) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> change;
        int piecesLeft;
    };
    const Case cases[] = {
        {"moved",
         [](GameObject* g) {
             // Seven units above the eye at a depth of 20, the cube is still in view and counts
             // among the three.
             g->transform()->SetPosition({0, 9, 0});
         },
         3},
        {"hidden", [](GameObject* g) { g->SetActive(false); }, 2},
        {"renderer off", [](GameObject* g) { g->GetComponent<MeshRenderer>()->set_enabled(false); }, 2},
        {"recoloured", [](GameObject* g) { g->GetComponent<MeshRenderer>()->material->color = kRust; }, 3},
        {"another material",
         [](GameObject* g) { g->GetComponent<MeshRenderer>()->material = Material::Create(kRust); }, 3},
        {"another mesh",
         [](GameObject* g) { g->GetComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Sphere); },
         3},
        {"destroyed", [](GameObject* g) { DestroyImmediate(g); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = Cube("a", {0, 0, 0});
        GameObject* b = Cube("b", {2, 0, 0});
        GameObject* d = Cube("c", {4, 0, 0});
        // The reference turns false once its object is destroyed, which is how the destroyed case
        // skips the count and the cleanup of b.
        Ref<GameObject> bRef = b;
        const Ref<GameObject> pieces[] = {a, b, d};
        StaticBatch* batch = Build();
        ASSERT_NE(batch, nullptr);
        ASSERT_EQ(Gather().meshes.size(), 1u);
        c.change(b);
        // No engine frame runs after the change: the very next gathered frame must already be
        // right, with no gap in which a piece is missing or drawn twice.
        const RenderFrame& f = Gather();
        EXPECT_EQ(DrawsOf(f, batch->gameObject()), 0);
        EXPECT_EQ(DrawsOf(f, a) + DrawsOf(f, d) + (bRef ? DrawsOf(f, b) : 0), c.piecesLeft);
        // And from the next frame on by themselves, once each.
        EXPECT_EQ(static_cast<int>(Gather().meshes.size()), c.piecesLeft);
        // The batch goes as well as the pieces, so that the next case merges only its own three
        // cubes.
        DestroyImmediate(batch->gameObject());
        for (const Ref<GameObject>& g : pieces)
            if (g) DestroyImmediate(g.get());
    }
}

TEST_F(StaticBatchTest, PiecesUnderAMoverMoveWithItAndWaitWhileItIsHidden) {
    // An Animator is game behaviour: what is under it may move, so it is merged in its space.
    GameObject* door = GameObject::Create("Door", room->transform());
    door->AddComponent<Animator>();
    Cube("leaf", {0, 0, 0}, kStone, door);
    Cube("leaf", {0, 2, 0}, kStone, door);
    StaticBatch* batch = Build();
    ASSERT_NE(batch, nullptr);
    // The batch is not rebuilt; the part follows because its draw uses the door's transform. The
    // leaves stand at x = 0 under the door, so the drawn centre lands at x = 5.
    door->transform()->SetPosition({5, 0, 0});
    const RenderFrame& moved = Gather();
    ASSERT_EQ(moved.meshes.size(), 1u);
    EXPECT_EQ(moved.meshes[0].owner, door) << "a highlight on the mover lights the part";
    EXPECT_NEAR(moved.meshes[0].center.x, 5, 1e-4);
    // Hiding the mover hides the part as a whole and does not break it up, unlike hiding a single
    // piece. Two draws after showing it again would mean that the leaves had gone back to drawing
    // themselves.
    door->SetActive(false);
    EXPECT_TRUE(Gather().meshes.empty());
    door->SetActive(true);
    EXPECT_EQ(Gather().meshes.size(), 1u) << "shown again, still merged";
}

TEST_F(StaticBatchTest, APieceInTheReachOfMoreLightsThanADrawTakesStaysOnItsOwn) {
    GameObject* lit = Cube("lit", {0, 0, 0});
    Cube("far", {40, 0, 0});
    Cube("far", {42, 0, 0});
    // Exactly kMaxLightsPerDraw lamps are placed, and filling the limit is already enough to keep
    // the cube out of the batch. They stand 3 units up in rows of four: number 5 is at (1, 3, 1),
    // about 3.3 from the cube and well within its range of 8. The far pair is at least 37 away
    // from the lamps.
    for (int i = 0; i < kMaxLightsPerDraw; ++i) {
        auto* lamp = GameObject::Create("lamp", room->transform())->AddComponent<Light>();
        lamp->transform()->SetPosition({static_cast<float>(i % 4), 3, static_cast<float>(i / 4)});
        lamp->range = 8;
    }
    StaticBatch* batch = Build();
    ASSERT_NE(batch, nullptr);
    // Read from the batch and not from the frame, so it holds whether or not the far pair is in
    // view.
    EXPECT_EQ(batch->pieceCount(), 2);
    EXPECT_EQ(DrawsOf(Gather(), lit), 1);
}

TEST_F(StaticBatchTest, MergedWorldPartsCastThroughOneShapeOfEveryMaterial) {
    Cube("wall", {0, 0, 0});
    Cube("wall", {2, 0, 0});
    Cube("pipe", {0, 3, 0}, kRust);
    Cube("pipe", {2, 3, 0}, kRust);
    StaticBatch* batch = Build();
    ASSERT_NE(batch, nullptr);
    const RenderFrame& f = Gather();
    ASSERT_EQ(f.casters.size(), 1u);
    // The size counts indices: four cubes of 36 each, both colours together, since a shadow needs
    // no material.
    EXPECT_EQ(f.casters[0].mesh->triangles().size(), 4u * 36);
    // The shared shape already casts for these parts; casting from the draws too would put the
    // same geometry into the shadows twice.
    for (const MeshDraw& d : f.meshes) EXPECT_FALSE(d.castsShadow);
    // Once a world part has given its pieces back, nothing casts from where they were merged.
    room->transform()->GetChild(0)->SetPosition({0, 9, 0});
    const RenderFrame& after = Gather();
    EXPECT_TRUE(after.casters.empty());
    for (const MeshDraw& d : after.meshes) EXPECT_TRUE(d.castsShadow);
}

TEST_F(StaticBatchTest, AStandingWallHidesWhatIsWhollyBehindItFromTheEye) {
    // The camera is at (0, 2, -20); the wall, 12 wide in two courses, stands at z = 0.
    Cube("wall", {0, 2, 0})->transform()->SetLocalScale({12, 8, 0.5f});
    Cube("wall", {0, 9, 0})->transform()->SetLocalScale({12, 4, 0.5f});
    // The colours differ from the wall and from each other, so neither cube shares a look with
    // another piece and each can be counted as its own draw.
    GameObject* behind = Cube("behind", {0, 2, 6}, Color(0.1f, 0.9f, 0.1f, 1));
    GameObject* aside = Cube("aside", {14, 2, 6}, Color(0.9f, 0.1f, 0.1f, 1));
    ASSERT_NE(Build(), nullptr);
    const RenderFrame& f = Gather();
    EXPECT_EQ(DrawsOf(f, behind), 0);
    EXPECT_EQ(DrawsOf(f, aside), 1);
    ASSERT_EQ(f.occluders.size(), 2u);
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        bool hidden;
    };
    const Case cases[] = {
        {"behind the middle", {0, 2, 6}, 1, true},
        {"behind, above the top", {0, 15, 6}, 1, false},
        {"behind, across both courses", {0, 6.5f, 6}, 1, false},
        {"beside it", {14, 2, 6}, 1, false},
        {"in front of it", {0, 2, -6}, 1, false},
        {"too big to hide", {0, 2, 6}, 8, false},
    };
    // A sphere is hidden only if one occluder covers it alone. Seen from the eye, things at z = 6
    // shrink by 20 / 26 on the wall's plane: the sphere at y = 6.5 covers about 4.7 to 6.2 there
    // and pokes past the lower course's top at 6. A radius of 8 shrinks to about 6.2, more than
    // the 4 units the wall offers above and below its middle.
    for (const Case& c : cases)
        EXPECT_EQ(std::any_of(f.occluders.begin(), f.occluders.end(),
                              [&](const Occluder& o) {
                                  return Hides(o, {0, 2, -20}, c.at, c.radius);
                              }),
                  c.hidden)
            << c.what;
}
