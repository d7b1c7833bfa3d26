#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

// Each mini-game's own view with its HUD, pictured in a real window at a phone's 16:9 and 20:9
// and checked as drawn: every control and label inside the safe area and clear of the
// narrator's strip (the `hud` expectation), the picture not blank, and something drawn where
// each control is. The pictures are kept in minigame-views/ beside the tests for a person to
// look at. One game per chapter and shape plays the chapter's rows in order, the two shapes
// side by side; docs/scenarios.md says how to add a row.
namespace {
using Json = engine::Json::Tree;

struct ViewRow {
    // The chapter the game opens on.
    int chapter;
    // The picture's name.
    const char* shot;
    // The mini-game, as the chapter's solution names it.
    const char* minigame;
    // Steps from the HUD shown to the view pictured (none: the view the mini-game opens on).
    // A row naming the mini-game of the row before it goes on from there, still inside it.
    const char* steps;
};

// In play order within a chapter: the rows before a mini-game's are played through by the
// chapter's solution to reach it.
constexpr ViewRow kRows[] = {
    {5, "map5-pipes", "Map5/WaterPipes", ""},
    {5, "map5-claw-front", "Map5/ClawMachine", ""},
    {5, "map5-claw-side", "Map5/ClawMachine",
     R"({"tap": "UI ROOT/MiniGameClawMachine/btnChangeCam"},
        {"until": {"view": "Map5/ClawMachine/Cam2"}, "seconds": 2})"},
    {6, "map6-basketball", "Map6/ThrowBasketball", ""},
    {6, "map6-balance", "Map6/WeightBalance", ""},
    {6, "map6-gallery", "Map6/ShootCannonFodder", ""},
    {6, "map6-gallery-targets", "Map6/ShootCannonFodder",
     R"({"until": {"duel": "Map6/ShootCannonFodder", "reading": "deck", "atLeast": 1}, "seconds": 6},
        {"advance": 0.5})"},
    {7, "map7-painting", "Map7/ArrangePictures", ""},
    {7, "map7-mannequin", "Map7/AssembleMannequin", ""},
    {7, "map7-rings", "Map7/PivotTable/Table", ""},
    // The power bar with its arrow sweeping, waiting for the player's throw.
    {7, "map7-paper", "Map7/SmashPaper/Mat",
     R"({"until": {"duel": "Map7/SmashPaper", "reading": "turn", "is": "player"}, "seconds": 2})"},
};

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"20:9", 1280, 576}};

// The chapter's scenario: each row's view reached, settled, pictured and its HUD read.
std::string Steps(int chapter, const std::filesystem::path& out, const Shape& shape) {
    std::string steps = R"({"draw": false},
        {"until": {"scene": "Map)" +
                        std::to_string(chapter) + R"("}, "seconds": 60},
        {"until": {"active": "UI ROOT/PanelLoadScene", "is": false}, "seconds": 60})";
    std::string inside;
    for (const ViewRow& row : kRows) {
        if (row.chapter != chapter) continue;
        if (inside != row.minigame) {
            steps += inside.empty() ? R"(, {"solution": ")" + std::string(row.minigame) + R"("})"
                                    : R"(, {"solution": ")" + std::string(row.minigame) + R"(", "from": ")" +
                                          inside + R"("})";
            steps += R"(, {"enter": ")" + std::string(row.minigame) + R"("})";
            inside = row.minigame;
        }
        if (*row.steps) steps += std::string(", ") + row.steps;
        // The blend into a view takes half a second; then a few frames drawn, as the first
        // frame drawn after a stretch undrawn is not yet the picture a player sees.
        steps += R"(, {"advance": 0.6}, {"draw": true}, {"frames": 3}, {"screenshot": ")" +
                 (out / (std::string(row.shot) + "-" + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height) + ".png"))
                     .string() +
                 R"("}, {"expect": {"hud": ")" + row.minigame + R"("}}, {"draw": false})";
    }
    return R"({"steps": [)" + steps + "]}";
}

// A player past the tutorial at `chapter`, no ad in front of the view, no hint window over
// it, and a claw machine's countdown long enough for the pictures.
void Prepare(const std::filesystem::path& data, int chapter) {
    std::filesystem::create_directories(data / "sdk");
    engine::Preferences::Open(data.string());
    engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
    engine::Preferences::SetString(
        "gameplay_data", R"({"Level":)" + std::to_string(chapter) + R"(,"Music":true,"Sound":true})");
    engine::Preferences::Close();
    std::ofstream(data / "sdk" / "remote.json")
        << R"({"Time_Load_AOA": 1, "Time_Show_Suggest": 600, "Cooldown_Clawmachine": 600})";
    std::ofstream(data / "sdk" / "ads.json")
        << R"({"interstitial": {"fillRate": 0}, "appOpen": {"fillRate": 0}})";
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint32_t At(int x, int y) const {  // y from the bottom, as the HUD's rectangles are
        const size_t i =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2];
    }
    // The colours in a rectangle and how many pixels the commonest covers.
    std::pair<size_t, size_t> Colours(int x0, int y0, int x1, int y1) const {
        std::map<uint32_t, size_t> seen;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) ++seen[At(x, y)];
        size_t most = 0;
        for (const auto& [colour, n] : seen) most = std::max(most, n);
        return {seen.size(), most};
    }
};

std::vector<Json> Lines(const std::string& out) {
    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        Json j = Json::parse(line, nullptr, false);
        if (j.is_object()) lines.push_back(std::move(j));
    }
    return lines;
}

void CheckPicture(const std::string& png, const Json& hud, const Shape& shape) {
    SCOPED_TRACE(png);
    Picture p;
    ASSERT_TRUE(engine::PngFile::Read(png, p.width, p.height, p.rgba)) << "no picture";
    ASSERT_EQ(p.width, shape.width);
    ASSERT_EQ(p.height, shape.height);
    const auto [colours, most] = p.Colours(0, 0, p.width, p.height);
    EXPECT_GT(colours, 200u) << "the view is blank";
    EXPECT_LT(most, static_cast<size_t>(p.width * p.height) / 2) << "half the view is one colour";
    const Json& controls = engine::Json::Member(hud, "controls");
    ASSERT_TRUE(controls.is_object());
    EXPECT_FALSE(controls.empty());
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const Json& r = it.value();
        const auto [inside, commonest] =
            p.Colours(static_cast<int>(r[0].get<float>()), static_cast<int>(r[1].get<float>()),
                      static_cast<int>(r[2].get<float>()), static_cast<int>(r[3].get<float>()));
        EXPECT_GT(inside, 3u) << it.key() << " is not drawn where it lies";
    }
}
}  // namespace

TEST(MiniGameViewShots, EachMiniGamesViewAndHudAreDrawnInsideTheSafeAreaAtBothPhoneShapes) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    const std::filesystem::path out = std::filesystem::current_path() / "minigame-views";
    std::filesystem::create_directories(out);
    std::set<int> chapters;
    for (const ViewRow& row : kRows) chapters.insert(row.chapter);
    ScratchDir dir("minigame-views");
    for (int chapter : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        std::vector<pid_t> games;
        for (const Shape& shape : kShapes) {
            const std::string tag = std::to_string(chapter) + "-" + std::to_string(shape.height);
            Prepare(dir.path / ("data-" + tag), chapter);
            const std::string scenario = dir.Write("views-" + tag + ".json", Steps(chapter, out, shape));
            games.push_back(
                SpawnShiver({"--window", std::to_string(shape.width) + "x" + std::to_string(shape.height),
                             "--data-dir", (dir.path / ("data-" + tag)).string(), "--scenario", scenario},
                            dir.path / ("out-" + tag + ".txt")));
        }
        for (size_t i = 0; i < games.size(); ++i) {
            const Shape& shape = kShapes[i];
            SCOPED_TRACE(shape.name);
            const int code = WaitExit(games[i]);
            std::ifstream in(
                dir.path / ("out-" + std::to_string(chapter) + "-" + std::to_string(shape.height) + ".txt"));
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(code, 0) << text.str();
            std::vector<std::string> shots;
            std::vector<Json> huds;
            for (const Json& line : Lines(text.str())) {
                if (line.contains("screenshot")) {
                    EXPECT_EQ(engine::Json::Member(line, "written"), true) << line.dump();
                    shots.push_back(line["screenshot"].get<std::string>());
                }
                if (line.contains("expect") && engine::Json::Member(line["expect"], "hud").is_string())
                    huds.push_back(line);
            }
            const auto rows = std::count_if(std::begin(kRows), std::end(kRows),
                                            [&](const ViewRow& r) { return r.chapter == chapter; });
            ASSERT_EQ(shots.size(), static_cast<size_t>(rows)) << text.str();
            ASSERT_EQ(huds.size(), shots.size()) << text.str();
            for (size_t k = 0; k < shots.size(); ++k) CheckPicture(shots[k], huds[k], shape);
        }
    }
}
