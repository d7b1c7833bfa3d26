#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "ShiverProcess.h"
#include "content/Content.h"
#include "content/kit/Scale.h"
#include "content/look/SurfaceLibrary.h"
#include "content/look/Torch.h"
#include "content/monsters/MonsterBodies.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map1Layout.h"
#include "content/scenes/Map2Layout.h"
#include "content/scenes/Map3Layout.h"
#include "content/scenes/Map4Layout.h"
#include "content/scenes/Map5Layout.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/monsters/MonsterLook.h"

using namespace engine;

namespace {
// Where the pictures go for a person to look at: the build tree's look-shots folder.
std::filesystem::path ShotDir() {
    std::filesystem::path dir = std::filesystem::current_path() / "look-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

constexpr float kEye = content::kit::kEyeHeight;

float Luma(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// A chapter on its own, seen through the player's eyes with the torch in hand.
class ChapterLookTest : public RenderTest {
  protected:
    static constexpr int kShotWidth = 640, kShotHeight = 360;

    void Load(const char* map) {
        window().SetSize(kShotWidth, kShotHeight);
        content::RegisterAll();
        SceneManager::LoadScene(map);
        Frames(1);
        eyes = GameObject::Create("Main Camera");
        eyes->tag = "MainCamera";
        eyes->AddComponent<Camera>()->fieldOfView = 60;
        torch = content::look::AddTorch(eyes->transform());
        Frames(1);
    }
    void Look(Vector3 from, Vector3 at) {
        eyes->transform()->SetPosition(from);
        eyes->transform()->SetRotation(Quaternion::LookRotation((at - from).normalized()));
    }
    Shot Save(const std::string& name) {
        // Long enough for dust to gather in the beam and drips to fall.
        Frames(30);
        Shot s = Screenshot();
        EXPECT_TRUE(PngFile::Write((ShotDir() / (name + ".png")).string(), s.width, s.height, s.rgba));
        return s;
    }
    // The mean brightness of a box of the picture, in 0..1.
    static float MeanLuma(const Shot& s, int x0, int y0, int x1, int y1) {
        float sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += Luma(s.At(x, y));
        return sum / static_cast<float>((x1 - x0) * (y1 - y0));
    }

    // Each scene is dark, with something in it: neither a black frame nor an evenly lit one.
    static void ExpectDarkButReadable(const Shot& s, const char* what) {
        int dark = 0, seen = 0;
        for (int y = 0; y < s.height; y += 2)
            for (int x = 0; x < s.width; x += 2) {
                float l = Luma(s.At(x, y));
                dark += l < 0.08f;
                seen += l > 0.2f;
            }
        int total = (s.height / 2) * (s.width / 2);
        EXPECT_GT(dark, total / 5) << what << ": a horror scene keeps dark corners";
        EXPECT_GT(seen, total / 50) << what << ": the torch shows something";
    }

    GameObject* eyes = nullptr;
    Light* torch = nullptr;
};

}  // namespace

TEST_F(ChapterLookTest, Map1HallLandingAndCellarAreDarkAndTorchLit) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map1;
    Load("Map1");
    struct View {
        const char* name;
        Vector3 from, at;
    } views[] = {
        {"map1-hall", {2, kEye, 4}, {-3, 2.5f, 16}},
        // The landing inside the gold door: the fallen beam across it, the ledge beyond, the
        // pit's lip and the lamps over the flood.
        {"map1-landing", {8.5f, kEye, kGoldDoorZ}, {kPitFrom, 0.5f, kLane - 2}},
        {"map1-ledge", {16, kEye, kLane}, {32, -2, kLane}},
        {"map1-cellar", {kPitFrom - 2, kEye, 46}, {kPitFrom + 9, kWaterLevel, kLane}},
        {"map1-door", {1.4f, kEye, kHallEnd - 9}, {0, 3.6f, kHallEnd}},
        // The bedroom behind the silver door: its bed, wardrobe and chair.
        {"map1-bedroom", {kSilverDoorX - 3, kEye, kBackMin.y + 3}, {kBackMax.x - 4, 1, 86}},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        Look(v.from, v.at);
        ExpectDarkButReadable(Save(v.name), v.name);
    }
}

// What a player sees on arriving: the hall from the spawn, and the gold door from a step or
// two away, through the player's own field of view. A door's top stands a little over a
// head above the eyes and its foot well below: the eye line crosses the leaf about three
// quarters of the way up, as it does a real door.
TEST_F(ChapterLookTest, TheHallFromTheSpawnAndADoorUpCloseAreAPersonsSize) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map1;
    Load("Map1");
    Camera* cam = eyes->GetComponent<Camera>();
    cam->fieldOfView = 65;
    const float eyeY = kSpawn.y - content::kit::kStand + kEye;
    Look({kSpawn.x, eyeY, kSpawn.z}, {kSpawn.x, eyeY, kHallEnd});
    ExpectDarkButReadable(Save("map1-spawn"), "map1-spawn");

    // The gold door's leaf as built: its middle and its height from the part's scale.
    GameObject* door = FindGameObject("GoldDoor");
    ASSERT_NE(door, nullptr);
    Transform* leaf = nullptr;
    for (Transform* t : door->GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->name == "Leaf") leaf = t;
    ASSERT_NE(leaf, nullptr);
    const Vector3 middle = leaf->position();
    const float height = leaf->lossyScale().y;
    EXPECT_NEAR(height * content::kit::kMetresPerUnit, 2.25f, 0.1f) << "a door in metres";

    // Three metres in front of it, standing, looking level at it.
    const Vector3 from{middle.x - 8, eyeY, middle.z};
    Look(from, {middle.x, eyeY, middle.z});
    Shot s = Save("map1-doorway");
    ExpectDarkButReadable(s, "map1-doorway");
    auto row = [&](float y) {
        Vector3 v = cam->WorldToViewportPoint({middle.x, y, middle.z});
        return (1 - v.y) * static_cast<float>(s.height);
    };
    const float top = row(middle.y + height / 2), foot = row(middle.y - height / 2), eye = row(eyeY);
    ASSERT_GT(top, 0);
    ASSERT_LT(foot, static_cast<float>(s.height)) << "the whole door is in view";
    EXPECT_NEAR((foot - eye) / (foot - top), content::kit::kEyeHeight / 6, 0.04f)
        << "the eye line crosses the door three quarters up";
    EXPECT_GT((foot - top) / static_cast<float>(s.height), 0.55f) << "up close the door fills the view";
    // In the picture: the leaf below its top differs from the papered wall over the lintel.
    const int x0 = s.width / 2 - 20, x1 = s.width / 2 + 20;
    const int t = static_cast<int>(top);
    const float inside = MeanLuma(s, x0, t + 6, x1, t + 16);
    const float above = MeanLuma(s, x0, std::max(0, t - 20), x1, std::max(1, t - 8));
    EXPECT_GT(std::fabs(inside - above), 0.03f) << "the leaf " << inside << ", the wall above " << above;
}

TEST_F(ChapterLookTest, AMonsterInTheBeamIsLit) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map1;
    Load("Map1");
    // Before the locked door at the hall's end, in the torch's beam.
    GameObject* monster = GameObject::Create("Monster");
    auto* look = monster->AddComponent<MonsterLook>();
    look->SetBody(content::monsters::BodyOf(CamAttackPlayer::NameMonster::Vesper));
    look->SetTrigger("Idle");
    // Vesper's height: a head taller than the player.
    look->height = 5.6f;
    monster->transform()->SetPosition({0, 0, kHallEnd - 2.5f});
    monster->transform()->SetEulerAngles({0, 180, 0});
    Look({0.5f, kEye, kHallEnd - 9}, {0, 3, kHallEnd});
    Shot s = Save("map1-monster");
    ExpectDarkButReadable(s, "map1-monster");
    // Its face is lit by the beam, not a dark cut-out against the lit wall.
    Camera* cam = eyes->GetComponent<Camera>();
    // The face: in front of the head's joint by the skull's depth, below the hood's brim (the
    // rig is measured at the design height and drawn grown to the monster's).
    const float grow = look->height / MonsterLook::kDesignHeight;
    const Vector3 face = monster->transform()->TransformPoint(
        (monster->transform()->InverseTransformPoint(look->Part("Rig/Root/Upper/Head")->position()) +
         Vector3(0, -0.02f, 0.1f)) *
        grow);
    Vector3 head = cam->WorldToViewportPoint(face);
    int y = static_cast<int>((1 - head.y) * static_cast<float>(s.height));
    int x = static_cast<int>(head.x * static_cast<float>(s.width));
    // (Sockets, teeth and the mouth's dark line make a face darker than a bare ball: what
    // counts is that the torch is what lights it.)
    const float lit = MeanLuma(s, x - 6, y - 6, x + 6, y + 6);
    EXPECT_GT(lit, 0.18f) << "its face in the torch";
    torch->set_enabled(false);
    Shot dark = Save("map1-monster-torch-off");
    EXPECT_GT(lit, 2.5f * MeanLuma(dark, x - 6, y - 6, x + 6, y + 6)) << "lit by the beam, not the lamps";
}

// Each monster as a player caught by it sees it, in the back hall of the hunt: its capture
// view (the lunge, lit by the torch still in the falling hand) with the monster filling a
// good part of the frame and brighter than the room round it; and, for a person to look at,
// the same monster standing in the player's torch from the side and from behind, at the same
// distance.
TEST_F(ChapterLookTest, EachMonsterInItsCaptureViewIsLitAndFillsTheFrame) {
    // Sculpting three monsters and drawing them a hundred times is slow under the sanitizers
    // and finds nothing there the headless look tests do not.
    SKIP_UNDER_SANITIZERS();
    using Name = CamAttackPlayer::NameMonster;
    Load("Map3");
    GameObject* root = FindGameObject("Map3");
    ASSERT_NE(root, nullptr);
    Camera* cam = eyes->GetComponent<Camera>();
    for (Name kind : {Name::Vesper, Name::Quillon, Name::Ferrow}) {
        const std::string name = content::monsters::MonsterName(kind);
        SCOPED_TRACE(name);
        const auto m = content::monsters::PlaceMonster(
            root->transform(), {.name = "Shot" + name, .kind = kind, .position = {4, 0, 126}, .yaw = 180});
        Frames(1);
        // The capture: the attack view live, its lights on, the player's torch gone dark.
        Transform* view = m.capture->transform();
        const Vector3 at = view->position();
        const Quaternion facing = view->rotation();
        m.capture->gameObject()->SetActive(true);
        torch->set_enabled(false);
        eyes->transform()->SetPosition(at);
        eyes->transform()->SetRotation(facing);
        cam->fieldOfView = 60;
        m.object->GetComponent<Animator>()->SetTrigger("Attack");
        Frames(24);
        Shot caught = Screenshot();
        EXPECT_TRUE(PngFile::Write((ShotDir() / ("capture-" + name + ".png")).string(), caught.width,
                                   caught.height, caught.rgba));
        auto* look = m.object->GetComponent<MonsterLook>();
        look->set_enabled(false);
        Frames(1);
        Shot room = Screenshot();
        look->set_enabled(true);
        int body = 0;
        float bodyLuma = 0, roomLuma = 0;
        for (int y = 0; y < caught.height; ++y)
            for (int x = 0; x < caught.width; ++x) {
                const Color a = caught.At(x, y), b = room.At(x, y);
                roomLuma += Luma(b);
                if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.04f) {
                    ++body;
                    bodyLuma += Luma(a);
                }
            }
        const float pixels = static_cast<float>(caught.width * caught.height);
        const float share = static_cast<float>(body) / pixels;
        bodyLuma /= static_cast<float>(std::max(1, body));
        roomLuma /= pixels;
        EXPECT_GT(share, 0.25f) << "its silhouette fills the view";
        EXPECT_GT(bodyLuma, 1.5f * roomLuma) << "the monster " << bodyLuma << ", the room " << roomLuma;
        std::printf("capture %s: silhouette %.2f of the view, luminance %.3f against the room's %.3f\n",
                    name.c_str(), share, bodyLuma, roomLuma);

        // Standing in the player's torch, seen from the side and from behind.
        m.capture->gameObject()->SetActive(false);
        torch->set_enabled(true);
        m.object->GetComponent<Animator>()->SetTrigger("Idle");
        const Vector3 centre = m.object->transform()->position();
        for (float turn : {90.0f, 180.0f}) {
            m.object->transform()->SetRotation(Quaternion::Euler(0, 180 + turn, 0));
            Look(at, centre + Vector3(0, at.y * 0.8f, 0));
            Save("monster-" + name + (turn < 100 ? "-side" : "-behind"));
        }
        m.object->SetActive(false);
    }
}

TEST_F(ChapterLookTest, Map2TheBeamCrossesADrop) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map2;
    Load("Map2");
    Look({0.4f, kEye, kPitStart - 6}, {0, -3, kPitStart + 12});
    Shot s = Save("map2-beam");
    ExpectDarkButReadable(s, "map2-beam");
    // From the lip beside it, looking down: the trestles' legs and the walls going down into
    // the murk, the cold lamps far below.
    Look({-4, kEye, kPitStart - 1}, {0, -22, kPitStart + 12});
    ExpectDarkButReadable(Save("map2-drop"), "map2-drop");
}

TEST_F(ChapterLookTest, Map3TheHuntsHall) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map3;
    Load("Map3");
    Look({2, kEye, kStart + 4}, {-4, 2, kGoldDoor});
    ExpectDarkButReadable(Save("map3-hall"), "map3-hall");
    // Down the long hall past its portraits and cabinets to the key table, and the last
    // hall's table.
    Look({4, kEye, kGoldDoor + 6}, {-8, 2, kKeyTableZ + 10});
    ExpectDarkButReadable(Save("map3-long-hall"), "map3-long-hall");
    Look({-2, kEye, kChaseDoor + 4}, {11, 1, 149});
    ExpectDarkButReadable(Save("map3-parlour"), "map3-parlour");
}

// Depth reads: the pit's wall, seen from its lip, is lit near the top and goes into the dark
// and the murk with every unit down, so the drop reads as a drop and not as a trench a step
// deep.
TEST_F(ChapterLookTest, TheCellarRunsDropDarkensWithDepth) {
    using namespace content::map2;
    Load("Map2");
    Look({-4, kEye, kPitStart - 1}, {0, -22, kPitStart + 12});
    Shot s = Save("map2-drop-depth");
    Camera* cam = eyes->GetComponent<Camera>();
    auto luma = [&](Vector3 p) {
        const Vector3 v = cam->WorldToViewportPoint(p);
        const int x = static_cast<int>(v.x * static_cast<float>(s.width)),
                  y = static_cast<int>((1 - v.y) * static_cast<float>(s.height));
        EXPECT_TRUE(x > 4 && x < s.width - 4 && y > 4 && y < s.height - 4) << "in view";
        return MeanLuma(s, x - 3, y - 3, x + 3, y + 3);
    };
    const float top = luma({-kHalfWidth + 0.01f, -2, kPitStart + 8}),
                deep = luma({-kHalfWidth + 0.01f, -20, kPitStart + 8});
    EXPECT_LT(deep, 0.5f * top) << "2 below the lip " << top << ", 20 below " << deep;
}

// The flooded pit is water: a dark surface that moves and throws back its lamps as glints,
// not a grey floor.
TEST_F(ChapterLookTest, TheFloodedPitIsWaterThatMovesAndShines) {
    using namespace content::map1;
    Load("Map1");
    Look({kPitFrom - 1, kEye, kLane - 14}, {kPitTo - 4, kWaterLevel, kLane - 2});
    Shot first = Save("map1-water");
    Shot later = Save("map1-water-later");
    // The water's pixels: points of its surface across the pit, where they are in view.
    Camera* cam = eyes->GetComponent<Camera>();
    int moved = 0, glints = 0, seen = 0;
    float sum = 0;
    for (float x = kPitFrom + 2; x < kPitTo - 1; x += 0.5f)
        for (float z = kLane - 12; z < kLane + 4; z += 0.5f) {
            const Vector3 v = cam->WorldToViewportPoint({x, kWaterLevel, z});
            const int px = static_cast<int>(v.x * static_cast<float>(first.width)),
                      py = static_cast<int>((1 - v.y) * static_cast<float>(first.height));
            if (v.z <= 0 || px < 0 || py < 0 || px >= first.width || py >= first.height) continue;
            const float a = Luma(first.At(px, py));
            ++seen;
            sum += a;
            glints += a > 0.3f;
            moved += std::fabs(a - Luma(later.At(px, py))) > 0.01f;
        }
    ASSERT_GT(seen, 100) << "the water is in view";
    const float area = static_cast<float>(seen);
    EXPECT_GT(static_cast<float>(moved) / area, 0.05f) << "the surface moves";
    EXPECT_GT(glints, 3) << "the lamps glint on it";
    EXPECT_LT(sum / area, 0.2f) << "dark, not a grey floor";
}

// The gallery's puzzles as the player comes up to them: the colour buttons beside their
// picture, the tiles with the lever and the screen, the switch board with its plates.
TEST_F(ChapterLookTest, Map4ThePuzzlesReadAsWhatTheyAre) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map4;
    Load("Map4");
    struct View {
        const char* name;
        Vector3 from, at;
    } views[] = {
        {"map4-buttons", {-6, kEye, kColourWall - 9}, {-7, 4, kColourWall}},
        {"map4-steps", {-3, kEye, kColourWall + 2}, {-7, 2.5f, kSteps.z + 2}},
        {"map4-pictures", {2, kEye, kPictureWall - 12}, {3, 4.4f, kPictureWall}},
        {"map4-machine", {kMachine.x + 2, kEye, kMachine.z - 9}, {kMachine.x, 1.5f, kMachine.z}},
        {"map4-board", {kBoard.x + 8, kEye, kBoard.z}, {kBoard.x, 5, kBoard.z}},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        Look(v.from, v.at);
        ExpectDarkButReadable(Save(v.name), v.name);
    }
}

// The pipe wall as its mini-game's view shows it, without the player's torch: the board pale
// behind its rusted pipes, so each piece's turn reads at a glance, in a room still dark round it.
TEST_F(ChapterLookTest, Map5ThePipeWallReadsByItsOwnLamp) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map5;
    Load("Map5");
    torch->intensity = 0;
    // Played, the board no longer glows to be noticed.
    auto* glow = ObjectPath::Find("Map5/WaterPipes/Board")->GetComponent<HighlightEffect>();
    glow->SetHighlighted(false);
    glow->innerGlow = 0;
    Look(kPipes + Vector3(1.8f, 5.2f, -12.5f), kPipes + Vector3(0, 4.4f, 0));
    const Shot s = Save("map5-pipes");
    // The board's middle, between the rows of pipes; the room's corners.
    const float board =
        MeanLuma(s, kShotWidth * 2 / 5, kShotHeight * 2 / 5, kShotWidth * 3 / 5, kShotHeight / 2);
    EXPECT_GT(board, 0.25f) << "the board is lit";
    EXPECT_LT(MeanLuma(s, 0, kShotHeight * 7 / 8, kShotWidth / 8, kShotHeight), board / 2)
        << "the corners stay dark";
}

// The colour steps' win cuts to the chest opening: the view carries a lamp of its own, so the
// chest is lit, not a dark shape in a dark corner.
TEST_F(ChapterLookTest, TheColourStepsWinViewShowsTheChestLit) {
    Load("Map4");
    GameObject* view = ObjectPath::Find("Map4/ColourSteps/CamPrize");
    ASSERT_NE(view, nullptr);
    torch->set_enabled(false);
    eyes->transform()->SetPosition(view->transform()->position());
    eyes->transform()->SetRotation(view->transform()->rotation());
    eyes->GetComponent<Camera>()->fieldOfView = 55;
    view->SetActive(true);
    Shot lit = Save("map4-steps-win");
    view->SetActive(false);
    Shot dark = Save("map4-steps-win-unlit");
    const int w = lit.width, h = lit.height;
    const float chest = MeanLuma(lit, w / 3, h / 3, 2 * w / 3, 2 * h / 3);
    EXPECT_GT(chest, 0.15f) << "the chest in the middle of the view is lit";
    EXPECT_GT(chest, 2 * MeanLuma(dark, w / 3, h / 3, 2 * w / 3, 2 * h / 3)) << "by the view's own lamp";
}

TEST_F(ChapterLookTest, TheTorchLightsWhatItPointsAt) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map1;
    Load("Map1");
    // A bare stretch of the hall's wall between two lamps' pools: no glowing item in view.
    Look({-4, kEye, 21}, {kHallHalfWidth, 3.6f, 21});
    auto litShare = [&](const Shot& s) {
        int lit = 0, n = 0;
        for (int y = s.height / 3; y < 2 * s.height / 3; ++y)
            for (int x = s.width / 3; x < 2 * s.width / 3; ++x, ++n) lit += Luma(s.At(x, y)) > 0.12f;
        return static_cast<float>(lit) / static_cast<float>(n);
    };
    float on = litShare(Save("torch-on"));
    torch->set_enabled(false);
    float off = litShare(Save("torch-off"));
    EXPECT_GT(on, 0.5f) << "the beam lights the middle of the view";
    EXPECT_LT(off, on * 0.5f) << "without it the middle is dark";
}

TEST_F(ChapterLookTest, ThePitsEdgeIsAVisibleStep) {
    SKIP_UNDER_SANITIZERS();
    using namespace content::map1;
    Load("Map1");
    // Looking straight at the near ledge's lip, away from the platform's lane: the floor on
    // this side, the drop into the murk beyond it.
    const Vector3 from{kPitFrom - 7, kEye, 40};
    Look(from, {kPitFrom, 0, 40});
    Shot s = Save("pit-edge");
    // The lip's row on screen: project the edge point.
    Camera* cam = eyes->GetComponent<Camera>();
    Vector3 lip = cam->WorldToViewportPoint({kPitFrom, 0, 40});
    int row = static_cast<int>((1 - lip.y) * static_cast<float>(s.height));
    ASSERT_GT(row, 20);
    ASSERT_LT(row, s.height - 20);
    const int x0 = s.width / 3, x1 = 2 * s.width / 3;
    float floor = MeanLuma(s, x0, row + 6, x1, row + 18), drop = MeanLuma(s, x0, row - 18, x1, row - 6);
    EXPECT_GT(floor, drop * 1.8f + 0.02f) << "floor " << floor << ", beyond the edge " << drop;
}

// Headless, a chapter is dressed in its surfaces' plain colours: no picture is generated and
// nothing is drawn, so a run without a window pays nothing for the look.
using HeadlessLookTest = EngineTest;
TEST_F(HeadlessLookTest, AChapterIsDressedWithoutPicturesAndDrawsNothing) {
    SKIP_UNDER_SANITIZERS();
    content::RegisterAll();
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string map = "Map" + std::to_string(n);
        SCOPED_TRACE(map);
        SceneManager::LoadScene(map);
        Frames(30);
        GameObject* root = FindGameObject(map);
        ASSERT_NE(root, nullptr);
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
            ASSERT_NE(r->material, nullptr);
            EXPECT_EQ(r->material->normalMap, nullptr) << r->gameObject()->name;
            EXPECT_EQ(r->material->roughnessMap, nullptr) << r->gameObject()->name;
        }
        EXPECT_TRUE(RenderSettings::Current().physicallyBased) << "the look is on, only not drawn";
        EXPECT_EQ(Renderer::Current().stats().drawCalls, 0);
    }
}

TEST(SurfaceLibrary, SurfacesTileSeamlesslyAndDiffer) {
    SKIP_UNDER_SANITIZERS();
    using content::look::Surface;
    using content::look::SurfaceLibrary;
    constexpr int kSize = 64;
    Color first[content::look::kSurfaceCount];
    for (size_t i = 0; i < content::look::kSurfaceCount; ++i) {
        SCOPED_TRACE(i);
        auto maps = SurfaceLibrary::Generate(static_cast<Surface>(i), kSize);
        ASSERT_EQ(maps.albedo->width(), kSize);
        // Across the tile's seam colours change no more than between neighbours inside it.
        float seam = 0, inside = 0;
        for (int y = 0; y < kSize; ++y) {
            auto step = [&](int a, int b) {
                Color p = maps.albedo->GetPixel(a, y), q = maps.albedo->GetPixel(b, y);
                return std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
            };
            seam += step(kSize - 1, 0);
            inside += step(kSize / 2 - 1, kSize / 2);
        }
        EXPECT_LT(seam, inside * 3 + 0.5f);
        // A normal map points out of the surface everywhere.
        for (int y = 0; y < kSize; y += 7)
            for (int x = 0; x < kSize; x += 7) EXPECT_GT(maps.normal->GetPixel(x, y).b, 0.5f);
        first[i] = maps.albedo->GetPixel(kSize / 3, kSize / 3);
    }
    int distinct = 0;
    for (size_t i = 1; i < content::look::kSurfaceCount; ++i)
        distinct += !(first[i].r == first[0].r && first[i].g == first[0].g);
    EXPECT_GE(distinct, 7);
}
