/*
 * Plays two colour puzzles on the test map: steps where the player must stand on the tile of the
 * colour shown, and buttons that open a door once each has its own right colour. Each fixture
 * builds its puzzle object by object inside RT().Build, lets one frame pass and hands back the
 * component, which the tests drive through ClickItems, CheckCorrect and ReceiveReward and read
 * through its fields. The steps run on the game clock, so order counts: pull the lever, wait for
 * the colour, then stand until the decision. A won or lost round changes the asked colour, the
 * labels and the lever together, so later checks build on earlier ones.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/time/Time.h"
#include "game/items/ChapterFixture.h"
#include "game/kernel/GameEvents.h"
#include "game/minigames/ColourButtons/BtnChangeColor.h"
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"
#include "game/minigames/ColourSteps/GroundColor.h"

using engine::Color;
using engine::GameObject;
using Steps = ChooseTheRightSteps;

namespace {
engine::MeshRenderer* Quad(const std::string& name, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return engine::MeshRenderer::AddPrimitive(go, engine::PrimitiveType::Quad);
}
engine::TextLabel* Label(const std::string& name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<engine::TextLabel>();
}

// The colour steps as a map authors them, with the player standing in the map.
class ColourPuzzlesTest : public ChapterTest {
  protected:
    ColourPuzzlesTest() {
        StartMapWithPlayer();
        ShowHud();
        // Each switch of a hint becomes one string, its name with " on" or " off", so a test can
        // compare order and direction at once.
        hints.Add(&GameEvents::hintSwitched, [this](const std::string& name, bool on) {
            switched.push_back(name + (on ? " on" : " off"));
        });
    }

    Steps* BuildSteps(int roundMax) {
        Steps* steps = nullptr;
        RT().Build([&] {
            GameObject* go = GameObject::Create("ColourSteps");
            go->tag = "Items";
            steps = go->AddComponent<Steps>();
            steps->typeItem = TypeItem::Interact;
            steps->roundMax = roundMax;
            engine::Transform* t = go->transform();
            steps->switcher = GameObject::Create("Lever", t)->transform();
            steps->spriteColorChange = Quad("Screen", t);
            steps->txtRound = Label("Round", t);
            steps->txtCountDown = Label("CountDown", t);
            // Result reads the first label, while the colour checks look at either one, so both
            // have to follow a decision.
            steps->lstTextWrongCorrect = {Label("ResultA", t), Label("ResultB", t)};
            steps->tvInterference = GameObject::Create("Noise", t);
            steps->cam = GameObject::Create("CamScreen", t);
            steps->camLookKey = GameObject::Create("CamKey", t);
            steps->objCountDown = GameObject::Create("CountDownBoard", t);
            // These three start hidden, so finding one active later proves that the puzzle showed
            // it. The countdown board is left as created, and the first test expects it hidden
            // during the static.
            steps->tvInterference->SetActive(false);
            steps->cam->SetActive(false);
            steps->camLookKey->SetActive(false);
        });
        // The puzzle gets a frame before a test sees it; the round label, left unset here, is
        // expected to read "Start" by then.
        Step();
        return steps;
    }
    // Frames until a round shows its colour (and its number); the seconds waited.
    double UntilColourShows(Steps* steps, double most) {
        // The round label stands in for the colour because both change together. If it never
        // changes, the loop gives up after `most` seconds and returns about that much, so the
        // caller's comparison can fail instead of the test hanging.
        const std::string before = steps->txtRound->text;
        const double start = engine::Time::time();
        while (steps->txtRound->text == before && engine::Time::time() - start < most) Step();
        return engine::Time::time() - start;
    }
    // Stands on the tile of `colour` for `seconds`, as the tile's trigger reports it.
    void StandOn(Steps* steps, int colour, double seconds) {
        // Time is turned into frames at 60 a second, so 0.45 s is 27 frames. Rounding keeps a
        // product just under a whole number from losing a frame.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            steps->CheckCorrect(colour);
            Step();
        }
    }
    static std::string Result(Steps* steps) { return steps->lstTextWrongCorrect[0]->text; }
    static bool Tagged(engine::Component* c) { return c->gameObject()->CompareTag("Items"); }

    std::vector<std::string> switched;
    // Members are destroyed in reverse order, so the subscriptions go before the `switched` list
    // their handler writes to. Keep this one declared last.
    GameEvents::Subscriptions hints;
};
}  // namespace

// Two rounds are the shortest game with both a round that leads on and a last one, so one run
// covers a won round, a loss, a restart and a win.
TEST_F(ColourPuzzlesTest, TheColourStepsDecideTenSecondsAfterTheColourShows) {
    Steps* steps = BuildSteps(2);
    EXPECT_EQ(steps->txtRound->text, "Start");
    steps->ClickItems();
    EXPECT_FALSE(Tagged(steps)) << "no second pull while a game runs";
    EXPECT_EQ(switched, std::vector<std::string>{"Find the key that matches the door off"});
    Seconds(Steps::kLeverTime + 0.05);
    // The angle is read on a 0 to 360 scale, so a lever tilted below zero shows up as 360 plus its
    // tilt; -30, say, would read 330.
    EXPECT_NEAR(steps->switcher->localEulerAngles().x, 360 + Steps::kLeverDown, 0.5f);
    // The first pull shows the screen through static, from the screen's own camera.
    EXPECT_TRUE(steps->tvInterference->activeSelf());
    EXPECT_TRUE(steps->cam->activeSelf());
    EXPECT_FALSE(steps->objCountDown->activeSelf());
    EXPECT_FALSE(game->PlayerMovement()->canMove);
    // The wait starts after the lever has turned, so the introduction is counted from the end of
    // that turn and not from the pull.
    EXPECT_NEAR(UntilColourShows(steps, 5), Steps::kIntroSeconds, 0.05);
    EXPECT_FALSE(steps->tvInterference->activeSelf());
    EXPECT_FALSE(steps->cam->activeSelf());
    EXPECT_TRUE(steps->objCountDown->activeSelf());

    // Round 1: the colour shows, then the count, then the decision.
    const int first = steps->idCheckCurrent;
    // The asked id is an index into lstColor, and the same number is what a tile reports to
    // CheckCorrect.
    EXPECT_EQ(steps->ScreenColor(), steps->lstColor[static_cast<size_t>(first)]);
    EXPECT_EQ(steps->txtRound->text, "Round: 1/2");
    EXPECT_EQ(Result(steps), "");
    EXPECT_EQ(steps->lstTextWrongCorrect[1]->color.a, 0) << "result labels clear";
    // The label shows the whole seconds left of ten, held at 5 until the last five begin: at 4.5 s
    // there are 5.5 left, giving 5s, and at 8.5 s there are 1.5 left, giving 1s. Sampling on the
    // half second keeps clear of the moments the label changes.
    struct Count {
        double at;
        const char* label;
    } counts[] = {{0.5, "5s"}, {4.5, "5s"}, {5.5, "4s"}, {8.5, "1s"}, {9.5, "0s"}};
    double now = 0;
    for (const Count& c : counts) {
        // Only the time since the last sample is added, 0.5, 4, 1, 3 and 1 s, so the player has
        // stood there 9.5 s when the loop ends.
        StandOn(steps, first, c.at - now);
        now = c.at;
        EXPECT_EQ(steps->txtCountDown->text, c.label) << c.at << " s after the colour";
    }
    EXPECT_TRUE(game->PlayerMovement()->canMove);
    StandOn(steps, first, 0.45);
    EXPECT_EQ(Result(steps), "") << "undecided at 9.95 s";
    StandOn(steps, first, 0.1);
    EXPECT_EQ(Result(steps), "Correct") << "decided at 10 s";
    EXPECT_EQ(steps->lstTextWrongCorrect[0]->color, Color(0, 1, 0, 1));
    // roundCurrent counts the rounds won, so the label shows one more than it: 1 won reads as
    // round 2.
    EXPECT_EQ(steps->roundCurrent, 1);
    EXPECT_EQ(steps->txtRound->text, "Round: 2/2");
    EXPECT_NE(steps->idCheckCurrent, first) << "a colour is never asked twice running";

    // Round 2 on the wrong tile: lost, back to the start, the lever up again.
    const int wrong = (steps->idCheckCurrent + 1) % 5;
    // The next id modulo 5 is never the asked one; 4 wraps to 0. Round 2 is already about 0.05 s
    // old from the last stand, so this stops just short of its decision and the next 0.15 s goes
    // past it.
    StandOn(steps, wrong, Steps::kDecision - 0.1);
    EXPECT_EQ(Result(steps), "");
    StandOn(steps, wrong, 0.15);
    EXPECT_EQ(Result(steps), "Wrong");
    EXPECT_EQ(steps->lstTextWrongCorrect[1]->color, Color(1, 0, 0, 1));
    EXPECT_EQ(steps->roundCurrent, 0);
    EXPECT_EQ(steps->txtRound->text, "Start");
    EXPECT_FALSE(steps->isStartGame);
    EXPECT_EQ(switched.back(), "Find the key that matches the door on");
    Seconds(Steps::kLeverTime + 0.05);
    EXPECT_TRUE(Tagged(steps));
    EXPECT_NEAR(steps->switcher->localEulerAngles().x, 0, 0.5f);

    // A second pull skips the static and starts round 1 again; two right stands win.
    steps->ClickItems();
    // Measured from the pull itself, the wait is just the lever's turn, which shows that no
    // introduction ran.
    EXPECT_NEAR(UntilColourShows(steps, 2), Steps::kLeverTime, 0.05);
    EXPECT_FALSE(steps->tvInterference->activeSelf());
    EXPECT_EQ(steps->txtRound->text, "Round: 1/2");
    StandOn(steps, steps->idCheckCurrent, Steps::kDecision + 0.05);
    EXPECT_EQ(Result(steps), "Correct");
    // The id is read again because the last stand moved the game on to a new colour. That stand
    // ran a few frames into this round on the old tile, which does no harm: the decision goes by
    // where the player is at the end.
    StandOn(steps, steps->idCheckCurrent, Steps::kDecision + 0.05);
    EXPECT_EQ(Result(steps), "Win") << "the last round reads Win, not Correct";
    EXPECT_TRUE(steps->camLookKey->activeSelf()) << "the view goes to the prize";
    Seconds(Steps::kLookKeySeconds + 0.1);
    EXPECT_FALSE(steps->camLookKey->activeSelf());
    // The extra second gives a lever that was wrongly coming back up time to regain its tag.
    Seconds(1);
    EXPECT_FALSE(Tagged(steps)) << "a won game's lever stays down";
    EXPECT_FALSE(steps->isStartGame);
}

// Here the tiles' own triggers report the player, where the other tests call CheckCorrect
// directly.
TEST_F(ColourPuzzlesTest, AColourStepsTileTellsWhereThePlayerStands) {
    Steps* steps = BuildSteps(3);
    GroundColor* under = nullptr;
    GroundColor* aside = nullptr;
    RT().Build([&] {
        const engine::Vector3 feet = game->PlayerMovement()->transform()->position();
        // A tile 4 wide reaches 2 to each side of its centre, so the player is inside this one and
        // well outside the other, which starts 8 away.
        under = content::kit::Volume<GroundColor>(
            nullptr, {.name = "TileUnder", .center = {feet.x, 0.5f, feet.z}, .size = {4, 1, 4}});
        aside = content::kit::Volume<GroundColor>(
            nullptr, {.name = "TileAside", .center = {feet.x + 10, 0.5f, feet.z}, .size = {4, 1, 4}});
    });
    under->chooseTheRightSteps = aside->chooseTheRightSteps = steps;
    // Setting the state by hand skips the lever and the introduction and fixes the asked colour at
    // 2.
    steps->isStartGame = true;
    steps->idCheckCurrent = 2;
    under->IdGround = 1;
    // This tile has the asked colour from the start, so the flag would be set too early if a tile
    // counted without being stood on.
    aside->IdGround = 2;
    Frames(3);
    EXPECT_FALSE(steps->isCheckNextRound) << "on the wrong colour";
    // The id changes under a player who is already on the tile, so the flag can follow only if the
    // tile keeps reporting during the stay and not just on entry.
    under->IdGround = 2;
    Frames(3);
    EXPECT_TRUE(steps->isCheckNextRound) << "on the asked colour";
    // Carried off the tile: its exit clears the stand.
    RT().Build([&] {
        content::kit::Point(nullptr, {.name = "Away", .position = {30, content::kit::kStand, 20}});
    });
    game->PlayerController()->OnStartPlayer(engine::FindGameObject("Away")->transform());
    Frames(3);
    EXPECT_FALSE(steps->isCheckNextRound);
}

TEST_F(ColourPuzzlesTest, ColourStepsWithFewerThanThreeColoursSayWhyAndDoNotStart) {
    Steps* steps = BuildSteps(3);
    // Two colours are one short of the least the puzzle accepts.
    steps->lstColor = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    steps->ClickItems();
    EXPECT_TRUE(engine::Log::Contains("ColourSteps: the colour steps need at least 3 colours, they have 2"));
    // This outlasts an introduction and a decision, so a game that had started in spite of the
    // message would show in the checks below.
    Seconds(Steps::kIntroSeconds + Steps::kDecision + 1);
    EXPECT_FALSE(steps->isStartGame);
    EXPECT_TRUE(Tagged(steps));
    EXPECT_EQ(steps->txtRound->text, "Start");
    EXPECT_TRUE(switched.empty());
    EXPECT_FALSE(steps->tvInterference->activeSelf());
}

namespace {
class ColourButtonsTest : public ChapterTest {
  protected:
    // Buttons of `colours` (the last the solved one) whose correct colours are `correct`.
    ChangeColorAsPictures* Build(const std::vector<Color>& colours, const std::vector<int>& correct) {
        // This local hides the `game` through which the colour steps tests reach the player.
        ChangeColorAsPictures* game = nullptr;
        RT().Build([&] {
            GameObject* root = GameObject::Create("ColourButtons");
            game = root->AddComponent<ChangeColorAsPictures>();
            game->door = GameObject::Create("Door", root->transform())->transform();
            for (size_t i = 0; i < correct.size(); ++i) {
                engine::MeshRenderer* face = Quad("Button " + std::to_string(i), root->transform());
                face->gameObject()->tag = "Items";
                auto* button = face->gameObject()->AddComponent<BtnChangeColor>();
                button->typeItem = TypeItem::Interact;
                button->color = colours;
                button->idBtnCorrect = correct[i];
                // The link goes both ways: a button reports to its puzzle, and the puzzle finds
                // its buttons through the list filled on the next line.
                button->changeColorAsPictures = game;
                game->lstBtnChangeColor.push_back(button);
            }
        });
        Step();
        return game;
    }
};
const std::vector<Color> kFour = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
}  // namespace

TEST_F(ColourButtonsTest, AColourButtonCyclesThroughAllItsColoursButTheLast) {
    // A click moves to the next index modulo one less than the number of colours, starting from 0.
    // Four colours give 1, 2, 0; with two, the single playable colour leads back to itself.
    struct Case {
        size_t count;
        std::vector<int> after;
    } cases[] = {
        {4, {1, 2, 0, 1, 2, 0}},
        {3, {1, 0, 1, 0}},
        {2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<Color> colours(kFour.begin(), kFour.begin() + static_cast<long>(c.count));
        // A correct colour it never reaches keeps the puzzle open.
        ChangeColorAsPictures* game = Build(colours, {99});
        BtnChangeColor* button = game->lstBtnChangeColor[0].get();
        for (int want : c.after) {
            button->ClickItems();
            EXPECT_EQ(button->idBtn, want);
            EXPECT_EQ(button->meshRenderer->material->color, colours[static_cast<size_t>(want)]);
        }
        // The door and the buttons are children of this object, so the whole puzzle is gone before
        // the next case builds its own.
        engine::DestroyImmediate(game->gameObject());
    }
}

TEST_F(ColourButtonsTest, EveryButtonRightOpensTheDoorAndFixesTheButtonsInTheSolvedColour) {
    // All buttons start at index 0, so the first needs two clicks and the second one. After one
    // click each, only the second is right.
    ChangeColorAsPictures* game = Build(kFour, {2, 1});
    BtnChangeColor* a = game->lstBtnChangeColor[0].get();
    BtnChangeColor* b = game->lstBtnChangeColor[1].get();
    b->ClickItems();
    a->ClickItems();
    Seconds(3);
    EXPECT_NEAR(game->door->localEulerAngles().y, 0, 0.5f) << "one button still wrong";
    EXPECT_TRUE(a->gameObject()->CompareTag("Items"));
    // The second click brings this button to 2 and solves the set. The sound, tags and colours are
    // checked with no frame in between, so the click itself has to do that work.
    a->ClickItems();
    EXPECT_TRUE(SoundPlaying("OpenDoor"));
    for (BtnChangeColor* button : {a, b}) {
        EXPECT_FALSE(button->gameObject()->CompareTag("Items"));
        EXPECT_EQ(button->meshRenderer->material->color, kFour.back());
    }
    Seconds(ChangeColorAsPictures::kDoorTime + 0.05);
    EXPECT_NEAR(game->door->localEulerAngles().y, 90, 0.5f);

    // A paid hint opens an unsolved set at once.
    ChangeColorAsPictures* other = Build(kFour, {2, 2});
    other->ReceiveReward();
    Seconds(ChangeColorAsPictures::kDoorTime + 0.05);
    EXPECT_NEAR(other->door->localEulerAngles().y, 90, 0.5f);
    EXPECT_EQ(other->lstBtnChangeColor[0]->meshRenderer->material->color, kFour.back());
}

// The colour steps' paid hint wins them at once, even mid-introduction, and only once.
TEST_F(ColourPuzzlesTest, APaidHintWinsTheColourStepsFromAnyMoment) {
    Steps* steps = BuildSteps(3);
    steps->ClickItems();
    // One second past the lever's turn falls inside the introduction; the assertion below stops
    // the test if it does not, since the rest would then prove nothing.
    Seconds(Steps::kLeverTime + 1);
    ASSERT_TRUE(steps->tvInterference->activeSelf()) << "in the first play's introduction";
    steps->ReceiveReward();
    EXPECT_EQ(Result(steps), "Win");
    EXPECT_FALSE(Tagged(steps));
    // Waits out the introduction and the decision that the pull had set going, so a sequence the
    // win failed to stop would change the labels.
    Seconds(Steps::kIntroSeconds + Steps::kDecision);
    EXPECT_EQ(Result(steps), "Win") << "no round starts after the introduction";
    EXPECT_EQ(steps->txtRound->text, "Start");
    EXPECT_FALSE(steps->tvInterference->activeSelf());
    EXPECT_TRUE(game->PlayerMovement()->canMove) << "the view is the player's again";
    // This counts the hint events so far and hides the fixture's subscriptions of the same name;
    // an equal count afterwards means the second reward switched no hint.
    const size_t hints = switched.size();
    steps->ReceiveReward();
    EXPECT_EQ(switched.size(), hints) << "a second reward changes nothing";
}
