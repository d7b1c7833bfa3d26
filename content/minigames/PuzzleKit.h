#pragma once
#include <string>
#include <vector>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Scale.h"
#include "content/kit/Solvers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class ChangeColorAsPictures;
class ChooseTheRightSteps;
class ElectricalConnection;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The puzzles played in the map itself, as maps place them: the colour steps (floor tiles, a
// lever, a screen), the colour buttons beside the picture they must match, and the switch
// board with its numbered plates and display. Each stands on `position` (on the floor), its
// front (where the player comes from) towards local -z, turned `yaw` degrees about y. The
// colours are those the player sees: what a button or a tile shows is its material's colour.
namespace content::minigames {

// How far apart colour buttons and switches stand along their rows.
inline constexpr float kButtonPitch = 1.6f;
inline constexpr float kSwitchPitch = 1.8f;
// Where the colour steps' lever stands, from the middle of the tiles' row: beyond its west end
// and a little nearer the player.
inline constexpr float kLeverBeyond = 2.5f, kLeverNearer = 1;

// The kinds' names, which routes reach their solvers by, and the solvers (one file each).
inline constexpr const char* kColourStepsKind = "ColourSteps";
inline constexpr const char* kColourButtonsKind = "ColourButtons";
inline constexpr const char* kSwitchBoardKind = "SwitchBoard";
// Pulls the lever and plays the steps to the win (three games at most).
bool SolveColourSteps(kit::Fingers& fingers, engine::GameObject* lever, std::string& error);
bool SolveColourButtons(kit::Fingers& fingers, engine::GameObject* root, std::string& error);
bool SolveSwitchBoard(kit::Fingers& fingers, engine::GameObject* root, std::string& error);

// The five colours of the colour steps, in their order ("Red", "Pink", "Green", "Blue",
// "White").
const std::vector<engine::Color>& StepColours();

// The colour steps: a row of tiles along local x, one per colour, each `tile` across, with
// the screen hung `screenDistance` beyond them (its round label above, the countdown beside,
// the result below and its static), the lever to the left of the row, and the two views: one
// framing the screen (first play) and one framing `prizeAt` (after the win; local too).
struct ColourStepsDef {
    std::string name = "ColourSteps";
    engine::Vector3 position{};
    float yaw = 0;
    int roundMax = 3;
    float tile = 5;
    float gap = 1.5f;
    float screenDistance = 9;
    engine::Vector3 prizeAt{};
    kit::HintDef hint{};
};
// Returns the game, which sits on the lever ("<name>/LeverPost/Lever").
ChooseTheRightSteps* PlaceColourSteps(engine::Transform* parent, const ColourStepsDef& def);
// Where the lever's post stands, local to the colour steps.
engine::Vector3 LeverAt(const ColourStepsDef& def);

// Colour buttons on a panel, the picture they must match hung to their left: the picture
// shows each button's correct colour in the same order. Each button cycles through `cycle`;
// `solved` is the colour they all take once right.
struct ColourButtonsDef {
    std::string name = "ColourButtons";
    engine::Vector3 position{};
    float yaw = 0;
    std::vector<engine::Color> cycle{};
    engine::Color solved = engine::Color::FromBytes(255, 220, 120);
    // Each button's correct index into `cycle`.
    std::vector<int> correct{};
    // What the buttons open: turned to (0, openYaw, 0) once they are all right.
    engine::Transform* door = nullptr;
    float openYaw = 90;
    kit::HintDef hint{};
};
ChangeColorAsPictures* PlaceColourButtons(engine::Transform* parent, const ColourButtonsDef& def);

// A switch board on a wall: `slots` switches in a row, each under its lamp and its plate,
// wired to the display over them. `order[k]` is the slot (0 = leftmost) of the k-th switch to
// press, so the board's list is the order the player must find.
struct SwitchBoardDef {
    std::string name = "SwitchBoard";
    engine::Vector3 position{};
    float yaw = 0;
    std::vector<int> order{};
    std::vector<engine::Color> plateColours{};
    // What the board opens: turned to (0, openYaw, 0) once every switch is lit in order.
    engine::Transform* door = nullptr;
    float openYaw = 90;
    kit::HintDef hint{};
};
ElectricalConnection* PlaceSwitchBoard(engine::Transform* parent, const SwitchBoardDef& def);

// The templates "ColourSteps", "ColourButtons" and "SwitchBoard", at the origin.
void RegisterPuzzleTemplates();

}  // namespace content::minigames
