/*
 * Plays the tutorial of the first chapter through scripted touches and checks which steps,
 * controls and guide arrow are up at each point. The fixture registers a small map as a scene;
 * Restart sets the tutorial flag, loads the map and looks up its key and door. The helpers build
 * on each other in a fixed order: the lesson has to be on screen before the look step can be
 * swiped through, and the walk step comes after that. Time is spent by stepping frames with a
 * finger down, since the steps count touch time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Scale.h"
#include "content/tutorial/TutorialKit.h"
#include "engine/scene/Objects.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/FlowFixture.h"
#include "game/guidance/BoxActiveTutorial.h"
#include "game/items/Key.h"
#include "game/kernel/Preconsts.h"
#include "game/player/ArrowTutorial.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelTutorials.h"

namespace items = content::items;
using engine::Vector2;
using engine::Vector3;
using Type = BoxActiveTutorial::TypeTutorial;
using Steps = std::vector<std::string>;

namespace {
// Steps holds these as std::string, so expected and shown lists compare by text and not by
// pointer.
const char* const kSwipe = Preconsts::TutorialSwipeAroundToRotate;
const char* const kMove = Preconsts::TutorialTapAndDragToMove;
const char* const kPickKey = Preconsts::TutorialPickUpTheKey;
const char* const kUseKey = Preconsts::TutorialUseKeyToOpen;
const char* const kJump = Preconsts::TutorialBtnJump;
const char* const kInteract = Preconsts::TutorialBtnInteractItems;

// A first game in a small first chapter: the key lies off to the side, out of the aim, the
// tutorial door stands far off to the left, the guide arrow's point is 10 m out, and the jump
// and end volumes wait well away from the spawn point (0, 1.1, -5), facing +z.
class TutorialTest : public FlowTest {
  protected:
    // From the spawn point at z -5 this is 6 across and 8 ahead, which makes the 10 m.
    static constexpr Vector3 kTutorialPoint{6, 0.15f, 3};
    // At z -12 the key lies 7 behind the spawn point while the player faces +z, so the crosshair
    // cannot rest on it until KeyIntoAim moves it.
    static constexpr Vector3 kKeyAside{12, 0.15f, -12};
    static constexpr Vector3 kJumpVolume{20, 1, 20};
    static constexpr Vector3 kEndVolume{-20, 1, 20};
    static constexpr Vector3 kVolumeSize{3, 3, 3};

    // The templates and the map builder have to be registered before Restart, which loads the
    // chapter and at once looks for the key in it. The two panels are fetched here and used across
    // later restarts.
    TutorialTest() {
        items::RegisterItemTemplates();
        engine::SceneManager::Register("Map1", [this] { BuildTutorialMap(); });
        hud = UIManager::Panel<PanelGamePlay>();
        tutorial = UIManager::Panel<PanelTutorials>();
        Restart(false);
    }

    // The first chapter from its start, for a first game or a later one. The player stands
    // still: the tests move it where they need it.
    void Restart(bool tutorialDone) {
        // The flag is set before the chapter starts, because the start decides from it whether the
        // controls are held back and whether the door is tagged for use.
        manager->SetTutorials(tutorialDone);
        UIManager::HideAllPanel();
        StartChapter(1);
        // Otherwise a drag on the stick would walk the player during a timing check, and could
        // bring the key into the aim or the player into a volume.
        Movement()->SetCanMovePlayer(false);
        // Pointers from an earlier load are stale by now, so both are looked up again. The map
        // must hold a key, and that key must be linked to a door.
        key = engine::FindObjectOfType<Key>();
        door = key->doorTutorials->GetComponent<Door>();
    }

    // Runs at each load of the scene, so a key picked up or a volume used up in one round is back
    // after Restart.
    void BuildTutorialMap() {
        engine::GameObject* root = engine::GameObject::Create("Map1");
        engine::Transform* r = root->transform();
        auto* map = root->AddComponent<MapController>();
        content::kit::Floor(r, {.name = "Floor", .width = 60, .depth = 60});
        map->SpawnPlayer = content::kit::Point(r, {.name = "SpawnPlayer", .position = SpawnAt(1)});
        map->spawnRevivePlayer.push_back(
            content::kit::Point(r, {.name = "Revive 0", .position = ReviveAt(0)}));
        map->transTutorial = content::kit::Point(r, {.name = "TutorialTarget", .position = kTutorialPoint});
        // Key and door carry the same icon, and the pairing gives the key the doorTutorials link
        // that Restart follows.
        items::MakeTutorialPair(
            items::PlaceKey(r, {.name = "TutorialKey", .position = kKeyAside, .icon = items::kKeyGold}),
            items::PlaceDoor(
                r, {.name = "TutorialDoor", .position = {-20, 0, -10}, .keyIcon = items::kKeyGold}));
        content::tutorial::PlaceTutorialVolume(
            r, {.name = "JumpVolume", .center = kJumpVolume, .size = kVolumeSize, .type = Type::Jump});
        content::tutorial::PlaceTutorialVolume(
            r, {.name = "EndVolume", .center = kEndVolume, .size = kVolumeSize, .type = Type::End});
        // With no type given it counts as Type::None, the value by which the volume test finds it.
        content::tutorial::PlaceTutorialVolume(
            r, {.name = "PlainVolume", .center = {0, 1, 25}, .size = kVolumeSize});
    }

    // The steps on screen, in the panel's order.
    Steps Showing() const {
        Steps out;
        // Walking the panel's own list gives its order, whatever order the steps were switched on
        // in. Expected lists have to follow it, with the interact step after the key steps.
        for (const TutorialUI& step : tutorial->lstTutorialUI)
            if (tutorial->Showing(step.NameTutorial)) out.push_back(step.NameTutorial);
        return out;
    }
    bool PanelUp() const { return tutorial->gameObject()->activeInHierarchy(); }
    bool FakeStickUp() const { return tutorial->joysticksFake->activeInHierarchy(); }
    // This reads the stick's own flag, whatever its parents do, while BaseUp also needs everything
    // above the base to be active.
    bool StickUp() const { return hud->floatingJoystick->gameObject()->activeSelf(); }
    bool BaseUp() const { return hud->floatingJoystick->background->gameObject()->activeInHierarchy(); }
    Vector2 BaseCentre() const { return hud->floatingJoystick->background->WorldCenter(); }
    Vector2 StickArea() const {
        return static_cast<engine::RectTransform*>(hud->floatingJoystick->transform())->WorldCenter();
    }
    bool ButtonUp(const engine::Ref<engine::Button>& b) const { return b->gameObject()->activeInHierarchy(); }
    ArrowTutorial* Arrow() const { return game->PlayerController()->arrowTutorial.get(); }
    bool ArrowUp() const { return Arrow()->gameObject()->activeInHierarchy(); }

    void WaitForLesson() {
        // Gives up after 600 frames, 10 s at 60 a second. A failed ASSERT leaves just this helper,
        // and the calling test goes on.
        for (int i = 0; i < 600 && !PanelUp(); ++i) rt.Step();
        ASSERT_TRUE(PanelUp());
    }
    // A finger on the look area for `seconds`, moving a little every frame.
    void Swipe(double seconds) { Drag({1400, 500}, seconds); }
    // A finger down at `at`, moving a pixel to and fro every frame for `seconds`, then up.
    void Drag(Vector2 at, double seconds) {
        int finger = Press(at);
        Wiggle(finger, at, seconds);
        Release(finger);
    }
    int Press(Vector2 at) {
        int finger = script().TouchDown(at);
        // One frame runs with the finger down and still, so the touch is seen as a press before
        // its first move.
        rt.Step();
        return finger;
    }
    void Wiggle(int finger, Vector2 at, double seconds) {
        // Rounding gives 18 frames for 0.3 s even if the product falls a hair below 18, where a
        // plain cast would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            // The offset runs 1, 0, 1, 0, so every frame brings a real move and the finger ends
            // within a pixel of its start.
            script().TouchMove(finger, at + Vector2(static_cast<float>(i % 2), 0));
            rt.Step();
        }
    }
    // Through the look step to the walk step.
    void ToWalkStep() {
        WaitForLesson();
        // The extra 0.1 s, 6 frames, keeps the step change clear of rounding in the summed frame
        // times.
        Swipe(PanelTutorials::kStepTime + 0.1);
        ASSERT_EQ(Showing(), Steps{kMove});
    }
    static BoxActiveTutorial* VolumeOf(Type type) {
        for (BoxActiveTutorial* v : engine::FindObjectsOfType<BoxActiveTutorial>())
            if (v->typeTutorial == type) return v;
        // Enter checks for this null before it uses the volume.
        return nullptr;
    }
    // The player steps into the volume of that type and stays a few frames.
    void Enter(Type type) {
        BoxActiveTutorial* volume = VolumeOf(type);
        ASSERT_NE(volume, nullptr);
        // The player is set down at the centre, as its own movement is switched off, and the
        // frames after it let the overlap be noticed.
        Player()->SetPosition(volume->transform()->position());
        Frames(3);
        EXPECT_FALSE(volume->gameObject()->activeSelf()) << "a volume acts once";
    }
    // The key, put where the crosshair rests.
    void KeyIntoAim() {
        // The player's position is the middle of its body, so adding the eye height less half the
        // body height puts the key level with the eye, 3 ahead along +z.
        key->transform()->SetPosition(
            Player()->position() + Vector3(0, content::kit::kEyeHeight - content::kit::kPlayerHeight / 2, 3));
        Frames(2);
    }

    PanelGamePlay* hud = nullptr;
    PanelTutorials* tutorial = nullptr;
    Key* key = nullptr;
    Door* door = nullptr;
};
}  // namespace

TEST_F(TutorialTest, TheLookLessonComesAfterItsDelayAndCountsOnlyTimeSpentSwiping) {
    EXPECT_FALSE(StickUp());
    EXPECT_FALSE(ButtonUp(hud->btnJump));
    EXPECT_FALSE(ButtonUp(hud->btnSpeedUp));
    EXPECT_FALSE(PanelUp());
    WaitForLesson();
    EXPECT_EQ(Showing(), Steps{kSwipe});
    EXPECT_TRUE(FakeStickUp());

    // If the half second of rest counted, the sum would be 1.8 s, and the step would be over by
    // the first check, since 1.6 s is shown to be enough further down.
    Swipe(1.0);
    Frames(30);  // nothing counts between swipes
    Swipe(0.3);
    EXPECT_EQ(Showing(), Steps{kSwipe}) << "1.3 s of swiping is not enough";
    EXPECT_FALSE(StickUp());
    Swipe(0.3);
    EXPECT_EQ(Showing(), Steps{kMove});
    EXPECT_FALSE(tutorial->acSwipeAroundToRotate);
    ASSERT_TRUE(StickUp());
    EXPECT_TRUE(BaseUp()) << "the stick is there to be seen at its place";
    const engine::Vector3 local = hud->floatingJoystick->background->localPosition();
    EXPECT_EQ(Vector2(local.x, local.y), hud->localPosJoyStick);
    const Vector2 fake =
        static_cast<engine::RectTransform*>(tutorial->joysticksFake->transform())->WorldCenter();
    EXPECT_NEAR((fake - BaseCentre()).magnitude(), 0, 0.5f) << "the thumb's picture sits on the real stick";
    EXPECT_FALSE(ButtonUp(hud->btnJump)) << "jumping comes later";
}

TEST_F(TutorialTest, WhileTheWalkLessonWaitsTheStickStaysPutThenItFollowsTheThumbAgain) {
    ToWalkStep();
    const Vector2 rest = BaseCentre();
    // Well off the centre, so a base that followed the thumb could not be mistaken for one at
    // rest.
    const Vector2 thumb = StickArea() + Vector2(120, 90);
    int finger = Press(thumb);
    EXPECT_EQ(BaseCentre(), rest) << "the base does not jump to the thumb";
    EXPECT_FALSE(FakeStickUp()) << "the picture of a thumb goes with the first touch";
    Wiggle(finger, thumb, 1.0);
    Release(finger);
    EXPECT_TRUE(BaseUp()) << "nor does it hide on release";
    EXPECT_EQ(Showing(), Steps{kMove});
    EXPECT_FALSE(ArrowUp());

    // These 0.6 s add to the 1.0 s of the first touch. Neither fills the step alone, so its end
    // shows that time is kept from one touch to the next.
    finger = Press(thumb);
    Wiggle(finger, thumb, 0.6);
    EXPECT_EQ(Showing(), Steps{kPickKey});
    EXPECT_FALSE(tutorial->acHideJoysticks);
    EXPECT_TRUE(ArrowUp()) << "the guide arrow shows the way to the key";
    EXPECT_EQ(Arrow()->target.get(), game->MapController()->transTutorial.get());
    // The finger was still down when the step ended, so this is the first release that may hide
    // the base.
    Release(finger);
    EXPECT_FALSE(BaseUp()) << "lesson over: the stick is a floating stick again";
    Press(thumb);
    EXPECT_EQ(BaseCentre(), thumb);
}

TEST_F(TutorialTest, TheKeyLeadsToItsDoorAndTheDoorEndsThatStep) {
    ToWalkStep();
    Drag(StickArea(), PanelTutorials::kStepTime + 0.1);
    ASSERT_EQ(Showing(), Steps{kPickKey});
    EXPECT_FALSE(door->gameObject()->CompareTag("Items")) << "the door waits for its key";
    // Clicking the key directly keeps the crosshair out of it, so no interact step mixes into the
    // lists.
    key->ClickItems();
    Frames(1);
    EXPECT_EQ(Showing(), Steps{kUseKey});
    EXPECT_FALSE(ArrowUp());
    EXPECT_TRUE(door->gameObject()->CompareTag("Items"));
    door->ClickItems();
    EXPECT_EQ(Showing(), Steps{});
    EXPECT_TRUE(tutorial->Showed(kUseKey));
    EXPECT_FALSE(manager->Tutorials()) << "only the end volume completes the tutorial";
}

// Each round breaks in 0.5 s into the walk step. afterIt is what shows right then, and
// afterTheWalk what shows once the walk time must have run out.
TEST_F(TutorialTest, TheWalkLessonEndsEarlyForAPlayerWhoAimsOrHasTheKey) {
    struct Case {
        const char* what;
        std::function<void()> during;
        Steps afterIt;
        // Whether the walk step is still counting: aiming at the key drops it at once, while
        // picking the key up lets it run to its end.
        bool walkStillCounts;
        Steps afterTheWalk;
        bool arrow;
    } cases[] = {
        {"aims at the key",
         [this] { KeyIntoAim(); },
         {kPickKey, kInteract},
         false,
         {kPickKey, kInteract},
         true},
        {"picks the key up", [this] { key->ClickItems(); }, {kMove, kUseKey}, true, {kUseKey}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(false);
        ToWalkStep();
        Drag(StickArea(), 0.5);
        c.during();
        Frames(1);
        EXPECT_EQ(Showing(), c.afterIt);
        EXPECT_EQ(static_cast<bool>(tutorial->acHideJoysticks), c.walkStillCounts);
        // With 0.5 s already counted, a full kStepTime more goes past the end of the step.
        Drag(StickArea(), PanelTutorials::kStepTime);
        EXPECT_EQ(Showing(), c.afterTheWalk);
        EXPECT_FALSE(tutorial->acHideJoysticks);
        // The pick-up step and the arrow go together. With the key already in hand the walk step
        // ends without either.
        EXPECT_EQ(tutorial->Showed(kPickKey), c.arrow);
        EXPECT_EQ(ArrowUp(), c.arrow);
    }
}

TEST_F(TutorialTest, TheInteractStepFollowsTheCrosshair) {
    WaitForLesson();
    KeyIntoAim();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Showing(), (Steps{kSwipe, kInteract}));
    key->transform()->SetPosition(kKeyAside);
    Frames(2);
    EXPECT_EQ(Showing(), Steps{kSwipe});
    EXPECT_TRUE(tutorial->Showed(kInteract));
}

TEST_F(TutorialTest, TheVolumesActOnceEachAndTheEndOneCompletesTheTutorialWhateverCameFirst) {
    // What must hold after stepping into one volume. The entries of a case share one chapter, so a
    // later one also carries the effects of those before it.
    struct Entry {
        Type volume;
        bool jumpStepShown, done, panelUp;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    } cases[] = {
        {"jump, then end", {{Type::Jump, true, false, true}, {Type::End, false, true, false}}},
        {"end, then jump", {{Type::End, false, true, false}, {Type::Jump, false, true, false}}},
        {"a plain volume", {{Type::None, false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(false);
        WaitForLesson();
        // Gathered after each entry. Only a case that begins with the jump volume may show the
        // jump step, because the end volume closes the tutorial for whatever follows.
        bool jumpShownEver = false;
        for (const Entry& e : c.entries) {
            Enter(e.volume);
            EXPECT_EQ(tutorial->Showing(kJump), e.jumpStepShown);
            EXPECT_EQ(manager->Tutorials(), e.done);
            // The flag is checked in the manager and in the player's profile, as both have to
            // change together.
            EXPECT_EQ(DataManager::PlayerUtility()->Profile.Tutorials, e.done);
            EXPECT_EQ(PanelUp(), e.panelUp);
            const bool buttons = e.volume != Type::None;
            EXPECT_EQ(ButtonUp(hud->btnJump), buttons) << "jump and boost come with either volume";
            EXPECT_EQ(ButtonUp(hud->btnSpeedUp), buttons);
            jumpShownEver = jumpShownEver || tutorial->Showed(kJump);
        }
        EXPECT_EQ(jumpShownEver, c.entries.front().volume == Type::Jump);
    }
}

// Ending at the look step skips the step that would bring the stick, and ending at the walk step
// finds the base still pinned. The end volume has to undo either state.
TEST_F(TutorialTest, FinishingWithStepsSkippedHandsBackEveryControlAndFreesTheStick) {
    struct Case {
        const char* what;
        bool walkStep;
    } cases[] = {{"still at the look step", false}, {"still at the walk step", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(false);
        if (c.walkStep) {
            ToWalkStep();
        } else {
            WaitForLesson();
        }
        Enter(Type::End);
        ASSERT_TRUE(manager->Tutorials());
        EXPECT_FALSE(tutorial->acSwipeAroundToRotate);
        EXPECT_FALSE(tutorial->acHideJoysticks);
        EXPECT_TRUE(StickUp());
        EXPECT_TRUE(ButtonUp(hud->btnJump));
        EXPECT_TRUE(ButtonUp(hud->btnSpeedUp));
        const Vector2 thumb = StickArea() + Vector2(120, 90);
        int finger = Press(thumb);
        EXPECT_EQ(BaseCentre(), thumb) << "the base follows the thumb";
        Release(finger);
        EXPECT_FALSE(BaseUp());
    }
}

TEST_F(TutorialTest, WithTheTutorialDoneNothingOfItShowsAndTheDoorIsUsableAtOnce) {
    Restart(true);
    EXPECT_TRUE(StickUp());
    EXPECT_TRUE(ButtonUp(hud->btnJump));
    EXPECT_TRUE(ButtonUp(hud->btnSpeedUp));
    EXPECT_TRUE(door->gameObject()->CompareTag("Items"));
    // Does on purpose what would call up the interact and door steps in a first game, then waits 5
    // s beyond the lesson's delay.
    KeyIntoAim();
    key->ClickItems();
    Seconds(PanelGamePlay::kTutorialDelay + 5);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Showing(), Steps{});
    EXPECT_FALSE(tutorial->Showed(kInteract));
    EXPECT_FALSE(tutorial->Showed(kUseKey));
    EXPECT_FALSE(tutorial->acHideJoysticks);
    const Vector2 thumb = StickArea() + Vector2(120, 90);
    Press(thumb);
    EXPECT_EQ(BaseCentre(), thumb);
}

TEST_F(TutorialTest, LeavingTheMapMidLessonStartsItOverOnTheNextVisit) {
    ToWalkStep();
    // Leaves a part of the walk time on its counter, so the zero checks below have something to
    // prove.
    Drag(StickArea(), 0.5);
    Restart(false);
    EXPECT_FALSE(StickUp()) << "the controls are held back again";
    WaitForLesson();
    EXPECT_EQ(Showing(), Steps{kSwipe});
    EXPECT_FALSE(tutorial->Showed(kMove));
    EXPECT_FLOAT_EQ(tutorial->timeSwipeAroundToRotate, 0);
    EXPECT_FLOAT_EQ(tutorial->timeMoveJoysticks, 0);
    EXPECT_TRUE(FakeStickUp());
    // The first visit used up a whole look step. Had that time been kept, one more second would
    // end the step here.
    Swipe(1.0);
    EXPECT_EQ(Showing(), Steps{kSwipe}) << "the look step takes its full time again";
}

TEST_F(TutorialTest, OnlyNamedStepsSwitchAndAStepOnceShownStaysShowedUntilThePanelComesUpAgain) {
    WaitForLesson();
    // An unknown name has to be passed over without touching the step on screen.
    tutorial->ActiveTutorial("NoSuchStep", true);
    EXPECT_EQ(Showing(), Steps{kSwipe});
    tutorial->ActiveTutorial(kJump, true);
    tutorial->ActiveTutorial(kJump, false);
    EXPECT_EQ(Showing(), Steps{kSwipe});
    EXPECT_TRUE(tutorial->Showed(kJump));
    EXPECT_FALSE(tutorial->Showed(kUseKey));
}

TEST_F(TutorialTest, EveryStepHasItsOverlayAndNoneOfThemTakesTheThumb) {
    WaitForLesson();
    // Kept in the panel's order, since Showing reports in that order; a new step has to be added
    // at its own place.
    const Steps all{kSwipe, kMove, kPickKey, kUseKey, kJump, kInteract};
    for (const std::string& step : all) tutorial->ActiveTutorial(step, true);
    ASSERT_EQ(Showing(), all);
    auto centre = [](engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform())->WorldCenter();
    };
    // The picture of the thumb is no entry of lstTutorialUI, so it is added by hand.
    std::vector<engine::GameObject*> overlays{tutorial->joysticksFake.get()};
    for (const TutorialUI& step : tutorial->lstTutorialUI) overlays.push_back(step.ObjTutorial.get());
    for (engine::GameObject* overlay : overlays) {
        SCOPED_TRACE(overlay->name);
        engine::GameObject* hit = engine::EventSystem::Current().Raycast(centre(overlay));
        // A touch at the middle of an overlay has to reach a HUD control beneath. An overlay that
        // caught it would block the very swipe or drag it explains.
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->transform()->IsChildOf(hud->transform())) << "hit " << hit->name;
    }
}
