/*
 * Checks the workshop chapter's two puzzles through scenario files, then inspects the painting's
 * objects directly. The fixture saves the game at chapter 7 and starts it; the direct check first
 * waits for the scene, then collects the paint on each piece and outline and compares them pair by
 * pair. A last test gives the parser incomplete drag and swipe steps and needs no game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "app/Scenario.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"

namespace {
// The game as the app runs it, headless, saved at the start of chapter 7, the workshop, with
// the hint window every `hintSeconds`.
class WorkshopAssemblyTest : public SavedGameTest {
  protected:
    WorkshopAssemblyTest() : SavedGameTest("workshop-assembly") {}
    // Saves and remote values come first, since the game is started by the last call. The base's
    // Start has to be named in full because this overload hides it.
    void Start(int hintSeconds) {
        Save("player_data", kPastTheTutorial);
        Save("gameplay_data",
             R"({"Level":7,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1,1,1,1,1]})");
        RemoteServes(R"({"Time_Show_Suggest": )" + std::to_string(hintSeconds) + "}");
        SavedGameTest::Start();
    }
    int RunFile(const std::string& name) { return Run(ReadScenarioFile(name)); }
    // Waits up to 30 seconds for the scene; a nonzero result means it did not come, and its
    // objects must not be looked up.
    int Loaded() { return Run(R"({"steps": [{"until": {"scene": "Map7"}, "seconds": 30}]})"); }
};
}  // namespace

TEST_F(WorkshopAssemblyTest,
       ThePaintingsPiecesGoBackFromWhatIsNotTheirOwnPlaceAndAllInPlaceShowTheLocksCode) {
    SKIP_UNDER_SANITIZERS();
    Start(600);
    EXPECT_EQ(RunFile("map7-painting.json"), 0) << Dump();
}

TEST_F(WorkshopAssemblyTest, TheMannequinsLimbsSwingToTheirClampsAndABoughtHintPosesItAndOpensItsDoor) {
    SKIP_UNDER_SANITIZERS();
    Start(25);
    EXPECT_EQ(RunFile("map7-mannequin-hint.json"), 0) << Dump();
}

namespace {
// The paint a piece or an outline of the painting shows: each coat's place on it and colour.
struct Coat {
    engine::Vector3 at;
    engine::Color color;
};
// Collects the coats in child order, taking only children named "Paint" that have a mesh with a
// material. An unknown path gives an empty list, just like an object without paint, so callers
// must check for that.
std::vector<Coat> Coats(const std::string& path) {
    std::vector<Coat> coats;
    engine::GameObject* go = engine::ObjectPath::Resolve(path).object;
    if (!go) return coats;
    for (int c = 0; c < go->transform()->childCount(); ++c) {
        engine::Transform* child = go->transform()->GetChild(c);
        auto* mesh = child->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
        if (child->gameObject()->name == "Paint" && mesh && mesh->material)
            coats.push_back({child->localPosition(), mesh->material->color});
    }
    return coats;
}
// Compares coat by coat at the same index, so both objects must hold their coats in the same
// order. Positions are local, and height is ignored: only x and z count.
bool SamePicture(const std::vector<Coat>& piece, const std::vector<Coat>& outline) {
    if (piece.size() != outline.size()) return false;
    for (size_t k = 0; k < piece.size(); ++k) {
        const engine::Vector3 d = piece[k].at - outline[k].at;
        // The outline shows the same paint faded: its colours in the same proportions.
        const float fade = outline[k].color.g / std::max(piece[k].color.g, 1e-3f);
        if (std::abs(d.x) > 1e-3f || std::abs(d.z) > 1e-3f ||
            std::abs(outline[k].color.r - piece[k].color.r * fade) > 0.01f ||
            std::abs(outline[k].color.b - piece[k].color.b * fade) > 0.01f)
            return false;
    }
    return true;
}
}  // namespace

TEST_F(WorkshopAssemblyTest, EachPieceShowsWhatItsOwnOutlineShowsFadedNoOtherAndStartsAwayFromIt) {
    Start(600);
    ASSERT_EQ(Loaded(), 0) << Dump();
    const std::string board = "Map7/ArrangePictures/Board/";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const std::vector<Coat> piece = Coats(board + "Piece " + std::to_string(i));
        // Two empty lists would count as the same picture, so a missing piece has to stop the test
        // here. It also proves that the piece can be resolved again below.
        ASSERT_FALSE(piece.empty());
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(SamePicture(piece, Coats(board + "Outline " + std::to_string(j))), i == j)
                << "outline " << j;
        const engine::Vector3 start =
            engine::ObjectPath::Resolve(board + "Piece " + std::to_string(i)).object->transform()->position();
        const engine::Vector3 place = engine::ObjectPath::Resolve(board + "Outline " + std::to_string(i))
                                          .object->transform()
                                          ->position();
        // Measured flat on the board, in x and z, so a difference in height cannot pass for
        // distance.
        EXPECT_GT(engine::Vector2(start.x - place.x, start.z - place.z).magnitude(), 2.0f);
    }
}

TEST(WorldTouchSteps, ADragOrASwipeWithoutWhereToGoIsRefusedBeforeAnythingRuns) {
    // Each step breaks one rule, and the error must contain the given words, so being refused for
    // another reason fails the case.
    struct Case {
        const char* step;
        const char* mentions;
    } cases[] = {
        {R"({"drag-onto": "Map7/ArrangePictures/Board/Piece 0", "seconds": 1})", "\"onto\" needs a path"},
        {R"({"drag-onto": "", "onto": "Map7/ArrangePictures/Board/Outline 0"})",
         "\"drag-onto\" needs a path"},
        {R"({"drag-onto": "A", "onto": "B", "seconds": "slow"})", "\"seconds\" needs a number"},
        {R"({"swipe": "Map7/AssembleMannequin/Arm Left", "by": [40]})", "\"by\": [dx, dy]"},
        {R"({"swipe": "Map7/AssembleMannequin/Arm Left", "by": ["left", 0]})", "\"by\": [dx, dy]"},
        {R"({"swipe": 3, "by": [1, 1]})", "\"swipe\" needs a path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::string error;
        // Only the parser is called, which shows that the refusal needs no running game or
        // existing object.
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [)") + c.step + "]}", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
