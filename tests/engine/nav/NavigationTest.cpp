/*
 * Bakes levels of boxes into a navigation mesh and checks sampling, paths, obstacles, agents, the
 * compressor and the debug drawing. Most tests build the boxes, add the surface, and then query
 * NavMesh directly or set an agent's destination and run frames. Obstacles and agents act during
 * frames, so a change to either shows only after at least one has run. Error checks count lines in
 * the shared log, which is cleared between phases so that each count starts from zero.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "NavFixture.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugDraw.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/RunLengthCompressor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/ObjectPath.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Counts the lines that contain the text, whatever their level, so the text has to be specific
// enough to match only the message meant.
int ErrorLines(const std::string& text) {
    int n = 0;
    for (const auto& line : Log::Lines())
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

// Two rooms along z split by a wall at z = 0 with a 6-unit doorway at x = 0.
class DoorwayTest : public NavTest {
  protected:
    // The floor spans x from -15 to 15 and z from -30 to 30. Each wall is 12 wide and centred 9
    // from the middle, so they cover -15 to -3 and 3 to 15. An agent of radius 1 has roughly x
    // from -2 to 2 left to pass through.
    void Build() {
        Floor({0, 0, 0}, 30, 60);
        Box("WallLeft", {-9, 3, 0}, {12, 6, 0.5f});
        Box("WallRight", {9, 3, 0}, {12, 6, 0.5f});
        Surface();
    }
};

}  // namespace

TEST_F(NavTest, BakesTheStaticCollidersAndSamplesTheNearestPoint) {
    Floor({0, 0, 0}, 40, 40);
    Surface();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2, 4}, hit, 5));
    EXPECT_GT(surface->polygonCount(), 0);
    EXPECT_NEAR(hit.position.x, 3, 0.05f);
    EXPECT_NEAR(hit.position.y, 0, 0.3f);
    EXPECT_NEAR(hit.position.z, 4, 0.05f);
    EXPECT_NEAR(hit.distance, 2, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 12, 4}, hit, 5)) << "10 up is beyond 5";
    EXPECT_FALSE(hit.hit);
    // The floor ends at x = 20 and the mesh one radius earlier, at 19. That is 6 from the point
    // asked about, well within 20.
    ASSERT_TRUE(NavMesh::SamplePosition({25, 0, 0}, hit, 20)) << "off the edge, within reach";
    EXPECT_NEAR(hit.position.x, 19, 0.5f) << "the edge, eroded by the agent's radius";
}

TEST_F(NavTest, LeavesOutWhatMovesCarvesOrIsATrigger) {
    Floor({0, 0, 0}, 40, 40);
    // Each would be a 10 x 10 table top the agent can stand on.
    Box("Moving", {-12, 1, -12}, {10, 2, 10})->AddComponent<Rigidbody>()->isKinematic = true;
    // The obstacle is disabled and the box must still be left out: having the component is enough,
    // as a door that is open now may shut later.
    Box("Door", {12, 1, -12}, {10, 2, 10})->AddComponent<NavMeshObstacle>()->set_enabled(false);
    Box("Trigger", {-12, 1, 12}, {10, 2, 10})->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Table", {12, 1, 12}, {10, 2, 10});
    Surface();
    NavMeshHit hit;
    for (Vector3 p : {Vector3(-12, 0, -12), Vector3(12, 0, -12), Vector3(-12, 0, 12)}) {
        // Samples half a unit above the floor with a reach of 1. The box's top at y = 2 is 1.5
        // away and so cannot answer in its place, and a baked box would have left a hole in the
        // floor wider than that reach.
        ASSERT_TRUE(NavMesh::SamplePosition(p + Vector3(0, 0.5f, 0), hit, 1)) << p.x << ", " << p.z;
        EXPECT_NEAR(hit.position.y, 0, 0.3f) << "the floor under it at " << p.x << ", " << p.z;
    }
    // From y = 2 the floor is out of a reach of 1.5, so a hit can only come from the table's own
    // top.
    ASSERT_TRUE(NavMesh::SamplePosition({12, 2, 12}, hit, 1.5f));
    EXPECT_NEAR(hit.position.y, 2, 0.3f) << "the static table's top";
}

TEST_F(DoorwayTest, PathsGoThroughTheDoorwayAndReportPartialAndInvalid) {
    Build();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, -10}, {-10, 0, 10}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Three corners are the start, at least one bend at the doorway, and the end. Going by way of
    // (-2, 0) takes about 25.6, against 20 in a straight line.
    ASSERT_GE(path.corners.size(), 3u) << "around the wall's end";
    EXPECT_GT(path.Length(), 20 + 1) << "longer than straight through the wall";
    bool throughDoor = false;
    for (Vector3 c : path.corners) throughDoor |= std::abs(c.z) < 1.5f && std::abs(c.x) < 3;
    EXPECT_TRUE(throughDoor);

    // A raised block no step reaches: on the mesh, never reached.
    Box("Plinth", {0, 2.5f, 20}, {10, 5, 10});
    // The mesh does not pick up the new box by itself, so it is baked again. The plinth's top at y
    // = 5 then becomes an island of its own.
    surface->BuildNavMesh();
    // A partial path still counts as success and leads to the nearest place that can be reached,
    // so callers must look at the status. False is kept for an end that is off the mesh.
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, -10}, {0, 5, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().y, 1) << "ends on the floor by the plinth";

    EXPECT_FALSE(NavMesh::CalculatePath({-10, 0, -10}, {0, 0, 100}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The same path object held corners from the call before; a failure must empty it so that
    // nobody follows the old route.
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(DoorwayTest, AShutDoorBlocksTheDoorwayAndAnOpenOneDoesNot) {
    Build();
    // A leaf 6 wide in the doorway, hinged at x = -3: open means turned 90 degrees.
    auto* hinge = GameObject::Create("Hinge", nullptr);
    hinge->transform()->SetPosition({-3, 0, 0});
    auto* leaf = GameObject::Create("Leaf", hinge->transform());
    auto* obstacle = leaf->AddComponent<NavMeshObstacle>();
    // The box is offset from the hinge so that it turns about its edge. Locally it covers x from 0
    // to 6, which is -3 to 3 in the world and fills the doorway exactly.
    obstacle->center = {3, 3, 0};
    obstacle->size = {6, 6, 0.2f};
    NavMeshPath path;
    // Runs a frame first, because an obstacle that moved or was switched off changes the mesh
    // during a frame and not at once.
    auto status = [&] {
        Frames(1);
        NavMesh::CalculatePath({-10, 0, -10}, {10, 0, 10}, NavMesh::AllAreas, path);
        return path.status;
    };
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial) << "shut";
    EXPECT_TRUE(obstacle->carved());
    // Turned by -90 degrees the leaf points along +z, standing at x = -3 from z = 0 to 6, beside
    // the way through.
    hinge->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete) << "swung open into the far room";
    hinge->transform()->SetRotation(Quaternion::identity());
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial) << "slammed shut again";
    leaf->SetActive(false);
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete) << "gone";
}

TEST_F(NavTest, AnObstacleCutsOutItsTurnedBox) {
    Floor({0, 0, 0}, 40, 40);
    Surface();
    // A long thin box turned 45 degrees: its length runs along (1, 0, -1).
    auto* bar = GameObject::Create("Bar");
    bar->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    bar->AddComponent<NavMeshObstacle>()->size = {24, 4, 0.2f};
    Frames(1);
    NavMeshHit hit;
    // Both points are about 7.1 from the centre. The box around the turned bar, drawn along the
    // axes, would reach about 8.6 each way and swallow this point too, so a hit here shows that
    // the cut follows the rotation.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.5f)) << "across the bar: free";
    // The bar is only 0.2 thick, yet nothing may be found within 0.5 of its middle line, so the
    // cut has to be wider than the box itself.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, -5}, hit, 0.5f)) << "along the bar: cut out";
}

TEST_F(DoorwayTest, AnAgentWalksThroughTheDoorwayAtItsSpeedAndArrives) {
    Build();
    NavMeshAgent* agent = Agent("Walker", {-10, 0, -10}, 6);
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({-10, 0, 10}));
    // The destination is accepted at once but the route is worked out in a later frame. Until then
    // the agent reports a path and a pending one together, so remainingDistance is read only after
    // the two frames.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    Frames(2);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float start = agent->remainingDistance();
    EXPECT_GT(start, 21);
    Vector3 last = agent->transform()->position();
    float fastest = 0;
    // Eight seconds at 60 frames a second, against the four or so the route takes at speed 6. The
    // distance covered in one frame times 60 gives the speed per second.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        Vector3 now = agent->transform()->position();
        fastest = std::max(fastest, Flat(now, last) * 60);
        last = now;
    }
    EXPECT_LE(fastest, 6.05f);
    EXPECT_GT(fastest, 5.5f);
    EXPECT_LT(Flat(last, {-10, 0, 10}), 0.5f + 0.3f) << "stopped short by its stopping distance";
    EXPECT_LT(agent->remainingDistance(), 0.5f + 0.3f);
    EXPECT_LT(std::abs(agent->transform()->position().z), 30);
    EXPECT_EQ(ErrorLines("navigation"), 0);
}

TEST_F(DoorwayTest, AnAgentStandsStillWhileTheTimeScaleIsZeroAndFollowsCodeThatMovesIt) {
    Build();
    NavMeshAgent* agent = Agent("Walker", {-10, 0, -10});
    agent->SetDestination({10, 0, -10});
    Frames(30);
    const Vector3 held = agent->transform()->position();
    EXPECT_GT(Flat(held, {-10, 0, -10}), 1);
    Time::SetTimeScale(0);
    Frames(60);
    // Compared exactly, since even a small drift would mean that the agent still moves while time
    // stands still.
    EXPECT_EQ(agent->transform()->position(), held);
    Time::SetTimeScale(1);
    // Puts the agent down beyond the wall without telling it. If it kept a position of its own it
    // would start from the old room and go for the doorway; the 10 units to the new goal fit in
    // two seconds at speed 6.
    agent->transform()->SetPosition({-5, 0, 15});
    agent->SetDestination({5, 0, 15});
    Frames(120);
    EXPECT_LT(Flat(agent->transform()->position(), {5, 0, 15}), 0.5f) << "walked on from where code put it";
}

TEST_F(NavTest, FaultsLeaveTheAgentStandingWithOneErrorLineEach) {
    // No floor: nothing to bake.
    Box("Pole", {30, 10, 0}, {0.2f, 20, 0.2f});
    Surface();
    NavMeshAgent* agent = Agent("Lost", {0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    Frames(30);
    EXPECT_EQ(ErrorLines("Level: no navigation mesh"), 1);
    EXPECT_EQ(ErrorLines("Lost: there is no navigation mesh"), 1);

    Log::Clear();
    Floor({0, 0, 0}, 20, 20);
    surface->BuildNavMesh();
    agent->transform()->SetPosition({0, 0, 80});
    // Asks again every frame, as game code would, and expects a refusal each time but a single
    // line in the log.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
        Frames(1);
    }
    EXPECT_EQ(agent->transform()->position(), Vector3(0, 0, 80));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(ErrorLines("Lost: the agent at (0.00, 0.00, 80.00) is off the navigation mesh"), 1);

    Log::Clear();
    // Now the agent stands on the mesh and only the destination is off it, which must give a
    // different message and leave the agent where it is.
    agent->transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(agent->SetDestination({0, 0, 60}));
        Frames(1);
    }
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Flat(agent->transform()->position(), {0, 0, 0}), 0.01f);
    EXPECT_EQ(ErrorLines("Lost: the destination (0.00, 0.00, 60.00) is off the navigation mesh"), 1);
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST(RunLengthCompressorTest, RoundTripsRunsAndNoiseAndRefusesDamagedData) {
    // A fixed seed makes the data the same on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<unsigned char> input;
    for (int run = 0; run < 300; ++run) {
        unsigned char value = static_cast<unsigned char>(rng() % 4);
        int length = static_cast<int>(rng() % 200);
        // Every fifth run is noise that does not compress. The other four fifths are repeats of
        // one byte, which shrink to almost nothing, so the whole must come out below half its
        // size.
        if (run % 5 == 0)
            for (int i = 0; i < length; ++i) input.push_back(static_cast<unsigned char>(rng()));
        else
            input.insert(input.end(), static_cast<size_t>(length), value);
    }
    RunLengthCompressor rle;
    const int size = static_cast<int>(input.size());
    std::vector<unsigned char> packed(static_cast<size_t>(rle.maxCompressedSize(size)));
    int packedSize = 0;
    ASSERT_TRUE(dtStatusSucceed(
        rle.compress(input.data(), size, packed.data(), static_cast<int>(packed.size()), &packedSize)));
    EXPECT_LT(packedSize, size / 2);
    std::vector<unsigned char> output(input.size());
    int outSize = 0;
    ASSERT_TRUE(dtStatusSucceed(rle.decompress(packed.data(), packedSize, output.data(), size, &outSize)));
    EXPECT_EQ(outSize, size);
    EXPECT_EQ(output, input);
    // Cut short, or unpacking into too little room.
    EXPECT_TRUE(dtStatusFailed(rle.decompress(packed.data(), packedSize, output.data(), size / 2, &outSize)));
    // Only two bytes follow the leading 5, which is too few for it, so the call must fail instead
    // of reading on past the third byte.
    std::vector<unsigned char> literal = {5, 1, 2};
    EXPECT_TRUE(dtStatusFailed(rle.decompress(literal.data(), 3, output.data(), size, &outSize)));
}

TEST_F(DoorwayTest, TheDebugOverlayDrawsTheMeshAndEachPathWhileItIsUp) {
    Build();
    NavMeshAgent* agent = Agent("Walker", {-10, 0, -10});
    agent->SetDestination({-10, 0, 10});
    Frames(3);
    DebugOverlay& overlay = DebugOverlay::Current();
    // The whole list is compared, in order, so a painter added to the engine has to be added here.
    EXPECT_EQ(overlay.PainterNames(), (std::vector<std::string>{"navigation", "render"}));
    RenderView view;
    view.eye = {0, 40, -30};
    view.height = 1080;
    RenderFrame bare;
    // Paint is called directly and fills the frame although the overlay is hidden. The agent has a
    // path at this point, so the count below takes in its vertices as well as the mesh's.
    overlay.Paint(DebugDraw(bare, view));
    const size_t meshOnly = bare.world.vertices.size();
    EXPECT_GT(meshOnly, 100u);
    EXPECT_FALSE(overlay.visible());
    rt.Get<InputSystem>().scripted().PressKey(KeyCode::F3);
    Frames(1);
    EXPECT_TRUE(overlay.visible()) << "the key shows it";
    ASSERT_NE(ObjectPath::Find("Debug Overlay"), nullptr);
    EXPECT_TRUE(ObjectPath::Find("Debug Overlay")->activeSelf());
    agent->ResetPath();
    // A new frame with the same view, so the two counts differ by what is drawn and not by what
    // was left over.
    RenderFrame still;
    overlay.Paint(DebugDraw(still, view));
    EXPECT_LT(still.world.vertices.size(), meshOnly) << "no path left to draw";
}
