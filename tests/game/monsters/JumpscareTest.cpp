/*
 * Checks what happens when a monster startles or catches the player: trigger volumes that send it
 * running, show it in a close-up or call off its chase, and the capture that ends in the lose
 * screen. The fixture starts a chapter with silent sounds, a camera brain, a navigation mesh and
 * one monster. Tests move the player into a volume or make the monster attack, let time pass, and
 * read the monster's state, the cameras, the sounds and the panels. After a loss the map is
 * brought back into play, which has to leave the monster idle.
 */
#include <gtest/gtest.h>

#include "content/items/ItemTemplates.h"
#include "content/monsters/MonsterKit.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/MainCamController.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/items/ChapterFixture.h"
#include "game/items/MagicDoor.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterCommandVolume.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterJumpscare.h"
#include "game/player/CamPlayer.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelTransition.h"

using engine::Vector3;
using Kind = MonsterJumpscare::StateMonsterJumpscare;

namespace {

// A chapter in play with a navigation mesh, a monster ahead of the player and its capture
// camera, and the sounds the moments play.
class JumpscareTest : public ChapterTest {
  protected:
    JumpscareTest() {
        // 8000 silent samples at 8000 a second in one channel last one second, so a check that an
        // unlooped sound is playing has to come within a second of its start.
        auto clip = [](const std::string& name) {
            return engine::AudioClip::Create(name, std::vector<float>(8000, 0.0f), 1, 8000);
        };
        // The loaded config is copied and only the copy extended, so the original keeps its
        // entries. The copy is registered under the same name before Init, so that the audio
        // manager starts with the added names.
        auto config =
            std::make_shared<AudioConfig>(*engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName));
        for (const char* name : {"BGChase"}) config->AudioMusicData.push_back({name, clip(name), true});
        for (const char* name : {"VesperJumpscare", "CloseDoorFlash", "VesperScream", "QuillonScream"})
            config->AudioSoundData.push_back({name, clip(name), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
        AudioManager::Init();
        StartMapWithPlayer();
        ShowHud();
        RT().Build([&] {
            engine::GameObject* camera = engine::ObjectPath::Find("Main Camera");
            auto* brain = camera->AddComponent<engine::CameraBrain>();
            auto* cams = camera->AddComponent<MainCamController>();
            cams->cameraBrain = brain;
            game->SetMainCamController(cams);
            map->gameObject()->AddComponent<engine::NavMeshSurface>()->settings.agentHeight = 2;
            vesper = content::monsters::PlaceMonster(map->transform(),
                                                     {.name = "Vesper",
                                                      .kind = CamAttackPlayer::NameMonster::Vesper,
                                                      .position = {0, 0, 20},
                                                      .yaw = 180,
                                                      .timeHideCam = 1});
        });
        Step();
        // The in-game music plays from the start, so tests can see a chase replace it and the
        // chase's end bring it back.
        AudioManager::PlayMusic("BGIngame");
    }
    Vector3 PlayerPos() const { return game->PlayerController()->transform()->position(); }
    // A trigger volume at `center` of kind `kind` driving Vesper.
    MonsterJumpscare* Trigger(const std::string& name, Kind kind, Vector3 center) {
        // The box is 4 on each side: centred at z 5 it spans z 3 to 7. Only the kind and the
        // monster are set here; a test adds the door, camera or target its kind needs before
        // moving the player in.
        MonsterJumpscare* trigger = nullptr;
        RT().Build([&] {
            trigger = content::kit::Volume<MonsterJumpscare>(
                map->transform(), {.name = name, .center = center, .size = {4, 4, 4}});
            trigger->stateMonsterJumpscare = kind;
            trigger->monsterAIBehavior = vesper.ai;
        });
        return trigger;
    }
    // The player jumps rather than walks, so volumes between the two points are not entered. The
    // 0.1 s gives the physics time to notice a volume at the new place.
    void PlayerTo(Vector3 p) {
        game->PlayerController()->transform()->SetPosition(p);
        Seconds(0.1);
    }

    content::monsters::PlacedMonster vesper;
};

}  // namespace

TEST_F(JumpscareTest, OnlyThePlayerSetsATriggerOffAndOnlyOnce) {
    MonsterJumpscare* dash = Trigger("Dash", Kind::HideAfterAfewSeconds, {0, 1, 5});
    auto* hideAt = engine::GameObject::Create("HideAt", map->transform())->transform();
    hideAt->SetPosition({20, 0, 20});
    dash->targetMove = hideAt;
    dash->nameSoundJumpscare = "VesperJumpscare";
    dash->timeLookMonsterOrHide = 1.5f;
    // A thrown ball rolling through it.
    auto* ball = engine::GameObject::Create("Ball", map->transform());
    ball->transform()->SetPosition({0, 1, 0});
    ball->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    ball->AddComponent<engine::Rigidbody>()->isKinematic = true;
    // The ball goes from z 0 to 11.6 in steps of 0.4, so its centre is inside the box (z 3 to 7)
    // for ten steps, enough for the trigger to notice it. Being kinematic, it moves only as set
    // here.
    for (int i = 0; i < 30; ++i) {
        ball->transform()->SetPosition({0, 1, 0.4f * static_cast<float>(i)});
        Step();
    }
    EXPECT_TRUE(dash->gameObject()->activeSelf()) << "armed after the ball";
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill);

    PlayerTo({0, 1.1f, 5});
    EXPECT_FALSE(dash->gameObject()->activeSelf());
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::MoveToTarget);
    EXPECT_TRUE(SoundPlaying("VesperJumpscare"));
    Seconds(0.3);
    EXPECT_EQ(vesper.ai->StateName(), "StateRun");
    // With the 0.1 s in PlayerTo and the 0.3 s above this makes 1.7 s, just past the 1.5 s after
    // which the monster is hidden.
    Seconds(1.3);
    EXPECT_FALSE(vesper.object->activeSelf()) << "gone after 1.5 s";
}

TEST_F(JumpscareTest, TheCloseUpFreezesThePlayerUntilTheViewReturnsThenTheChaseFollows) {
    vesper.object->SetActive(false);
    MonsterJumpscare* look = Trigger("CloseUp", Kind::LookMonsterAndChase, {0, 1, 5});
    look->camLookMonster = content::monsters::CloseUpCamera(
        map->transform(), {.name = "CamLook", .from = {0, 3, 12}, .monster = vesper.object});
    // The view is held for 2 s and the chase begins 0.5 s later. Counted from the player's jump,
    // the checks fall at 0.1, 1.6, 2.1, 2.5 and 2.7 s; the trigger fires a moment after the jump,
    // so 2.5 s is still just before the chase. A change to either time means moving these waits
    // too.
    look->timeLookMonsterOrHide = 2;
    look->timeWaitChase = 0.5f;
    PlayerTo({0, 1.1f, 5});
    EXPECT_TRUE(vesper.object->activeSelf()) << "shown";
    EXPECT_TRUE(look->camLookMonster->activeSelf());
    EXPECT_FALSE(game->PlayerMovement()->canMove);
    EXPECT_FALSE(game->CamPlayer()->GetActiveCamPlayer()) << "the look is off";
    Seconds(1.5);
    EXPECT_TRUE(look->camLookMonster->GetComponent<engine::VirtualCamera>()->IsLive());
    EXPECT_FALSE(game->PlayerMovement()->canMove) << "still in the close-up";
    Seconds(0.5);
    EXPECT_TRUE(game->PlayerMovement()->canMove) << "the view is back";
    EXPECT_FALSE(look->camLookMonster->activeSelf());
    EXPECT_TRUE(MusicPlaying("BGChase"));
    EXPECT_FALSE(MusicPlaying("BGIngame"));
    Seconds(0.4);
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill) << "not yet";
    Seconds(0.2);
    EXPECT_NE(vesper.ai->MonsterAIState(), MonsterAIState::StandStill) << "the chase is on";
}

TEST_F(JumpscareTest, StoppingAChaseWithoutADoorLeavesTheMonsterIdlingInSightAndWithOneSlamsItShut) {
    AudioManager::StopMusic("BGIngame");
    AudioManager::PlayMusic("BGChase");
    // The monster's state and the chase music are set by hand to stand for a chase already under
    // way.
    vesper.ai->SetMonsterAIState(MonsterAIState::Follow);
    MonsterJumpscare* stop = Trigger("Stop", Kind::StopMonsterChase, {0, 1, 5});
    PlayerTo({0, 1.1f, 5});
    EXPECT_FALSE(MusicPlaying("BGChase"));
    EXPECT_TRUE(MusicPlaying("BGIngame"));
    Seconds(0.2);
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill);
    EXPECT_EQ(vesper.ai->StateName(), "StateIdle");
    Seconds(1);
    EXPECT_TRUE(vesper.object->activeSelf()) << "no door: still there";
    EXPECT_FALSE(stop->gameObject()->activeSelf());

    // With a door, the monster is gone once the door has shut.
    Door* door = nullptr;
    RT().Build([&] {
        door = content::items::PlaceDoor(
            map->transform(), {.name = "SlamDoor", .position = {0, 0, 10}, .type = Door::TypeDoor::None});
    });
    // The door is opened by hand so that its closing to 0 degrees can be measured. The player
    // still stands at z 5, outside the next box at z -2 to 2, so that trigger waits for the next
    // move.
    door->door->SetLocalRotation(engine::Quaternion::Euler(0, -90, 0));
    MonsterJumpscare* slam = Trigger("Slam", Kind::StopMonsterChase, {0, 1, 0});
    slam->door = door;
    vesper.ai->SetMonsterAIState(MonsterAIState::Follow);
    PlayerTo({0, 1.1f, 0});
    EXPECT_TRUE(SoundPlaying("CloseDoorFlash"));
    Seconds(0.4);
    EXPECT_NEAR(door->door->localEulerAngles().y, 0, 0.5f);
    EXPECT_FALSE(vesper.object->activeSelf());
}

TEST_F(JumpscareTest, ACaptureCutsToTheAttackViewClosesTheEyesAndOpensTheLoseScreenOnce) {
    // Three units in front of the monster at z 20, near enough that Chase turns into an attack
    // within 0.1 s.
    PlayerTo({0, 1.1f, 17});
    vesper.ai->SetMonsterAIState(MonsterAIState::Chase);
    Seconds(0.1);
    EXPECT_EQ(vesper.ai->StateName(), "StateAttack");
    EXPECT_FALSE(game->PlayerMovement()->canMove) << "frozen from the attack on";
    Step();
    engine::GameObject* cam = vesper.capture->gameObject();
    EXPECT_TRUE(cam->activeSelf()) << "the view cut to the attack";
    EXPECT_TRUE(cam->GetComponent<engine::VirtualCamera>()->IsLive());
    // A second lunge meanwhile changes nothing.
    vesper.capture->AttackPlayer();
    // Both ways into a capture are tried while one is running: the direct call above and the
    // controller's event.
    vesper.ai->Controller()->EventAttackMonster();
    // The scream comes about a second after the cut: silent after 0.9 s, playing after 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(SoundPlaying("VesperScream")) << "the view is held a second first";
    Seconds(0.2);
    EXPECT_TRUE(SoundPlaying("VesperScream"));
    PanelTransition* eyes = UIManager::Panel<PanelTransition>();
    ASSERT_NE(eyes, nullptr);
    EXPECT_TRUE(eyes->gameObject()->activeSelf());
    // Waits for the panel itself rather than a fixed time and gives up after 5 s. The lookup can
    // return null, hence the check before its object is read.
    ASSERT_TRUE(Until(
        [] {
            PanelLose* lose = UIManager::Panel<PanelLose>();
            return lose && lose->gameObject()->activeSelf();
        },
        5));
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_TRUE(MusicPlaying("BGLose"));
    EXPECT_FALSE(map->gameObject()->activeSelf());
    vesper.capture->AttackPlayer();
    Seconds(1);
    EXPECT_FALSE(cam->activeSelf()) << "no second capture under the lose screen";

    // The revive brings every monster back idle and standing.
    UIManager::Panel<PanelLose>()->ReviveGame();
    Step();
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_EQ(vesper.ai->StateName(), "StateIdle");
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill);
}

TEST_F(JumpscareTest, OnlyVesperLogsTheLossToItAndACaptureStopsTheHintTimerUnlessTheBuildIsForTrailers) {
    BootAds();
    BootRemote();
    ASSERT_TRUE(UntilFetched());
    ShowSuggestController* hints = nullptr;
    RT().Build([&] {
        hints = engine::GameObject::Create("ShowSuggestController")->AddComponent<ShowSuggestController>();
        // Far longer than the test runs, so the timer cannot run out by itself: if it stops, the
        // capture stopped it.
        hints->timeShowSuggest = 600;
    });
    using Name = CamAttackPlayer::NameMonster;
    // lossesToVesper is a running total, not a count per case: it stays at 1 until the last row
    // makes it 2. One monster plays every part by having its nameMonster changed.
    struct Case {
        Name name;
        bool marketing;
        int lossesToVesper;
    } cases[] = {{Name::Vesper, false, 1},
                 {Name::Quillon, false, 1},
                 {Name::Ferrow, true, 1},
                 {Name::None, false, 1},
                 {Name::Vesper, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.name));
        // The timer is started with marketing off so that it runs in every case; the case's own
        // value is set only afterwards, just before the capture.
        hints->marketing = false;
        hints->ShowSuggest();
        ASSERT_TRUE(hints->Running());
        hints->marketing = c.marketing;
        vesper.capture->nameMonster = c.name;
        vesper.capture->AttackPlayer();
        ASSERT_TRUE(Until(
            [] {
                PanelLose* lose = UIManager::Panel<PanelLose>();
                return lose && lose->gameObject()->activeSelf();
            },
            5));
        EXPECT_EQ(hints->Running(), c.marketing) << "stopped, unless for trailers";
        EXPECT_EQ(Count("failed_by_bird"), c.lossesToVesper);
        // The revive puts the map back into play, so that the next case can be captured again.
        UIManager::Panel<PanelLose>()->ReviveGame();
        Step();
    }
    Step();
    EXPECT_EQ(Count("level_failed"), static_cast<int>(std::size(cases))) << "one lose screen each";
}

TEST_F(JumpscareTest, ACaptureWhileTheExitDoorPullsTheViewThroughOpensTheLoseScreenOnce) {
    BootAds();
    BootRemote();
    ASSERT_TRUE(UntilFetched());
    Door* door = nullptr;
    RT().Build([&] {
        door = content::items::PlaceExitDoor(map->transform(), {.name = "ExitDoor", .position = {0, 0, 8}});
    });
    Step();
    // Releasing the door starts its pull on the view, and half a second later the capture cuts
    // across it.
    door->ReleaseDoorMagic();
    Seconds(0.5);
    vesper.capture->AttackPlayer();
    vesper.ai->Controller()->EventAttackMonster();
    ASSERT_TRUE(Until(
        [] {
            PanelLose* lose = UIManager::Panel<PanelLose>();
            return lose && lose->gameObject()->activeSelf();
        },
        5));
    // Three more seconds let the door's own sequence run on, so a second lose screen, or the first
    // one being closed, would show up in the checks below.
    Seconds(3);
    PanelLose* lose = UIManager::Panel<PanelLose>();
    EXPECT_TRUE(lose && lose->gameObject()->activeSelf()) << "still up";
    EXPECT_EQ(Count("level_failed"), 1);
    EXPECT_FALSE(vesper.capture->gameObject()->activeSelf());
}

// A plain command volume fires on the first visit and never again; one for after a revive
// sleeps through the first visit and fires once after each time the map comes back into play.
TEST_F(JumpscareTest, ACommandVolumeForAfterARevivesSleepsThroughTheFirstVisitAndFiresOncePerRevive) {
    MonsterCommandVolume* plain = nullptr;
    MonsterCommandVolume* again = nullptr;
    engine::Transform* lair = nullptr;
    RT().Build([&] {
        // The two boxes are 2 deep, at z 4 to 6 and 8 to 10, so the walk's stops at 5 and 9 lie in
        // one each and those at 0 and 13 in neither. The plain volume keeps its default command,
        // which makes the monster follow.
        plain = content::kit::Volume<MonsterCommandVolume>(
            map->transform(), {.name = "Plain", .center = {0, 1, 5}, .size = {4, 4, 2}});
        plain->monsterAIBehavior = vesper.ai;
        again = content::kit::Volume<MonsterCommandVolume>(
            map->transform(), {.name = "Again", .center = {0, 1, 9}, .size = {4, 4, 2}});
        again->monsterAIBehavior = vesper.ai;
        again->command = MonsterAIState::MoveToTarget;
        again->afterRevive = true;
        lair = content::kit::Point(map->transform(), {.name = "Lair", .position = {6, 0, 24}});
        again->target = lair;
    });
    Step();
    // The walk ends outside both volumes, so the next one enters them anew.
    auto walkThrough = [&] {
        PlayerTo({0, 1.1f, 0});
        PlayerTo({0, 1.1f, 5});
        PlayerTo({0, 1.1f, 9});
        PlayerTo({0, 1.1f, 13});
    };
    walkThrough();
    // The second volume is passed later, so had it acted it would have replaced both Follow and
    // the null target.
    EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::Follow) << "the plain one fired";
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_TRUE(again->gameObject()->activeSelf()) << "asleep, not spent";
    EXPECT_EQ(vesper.ai->TransRotMonster(), nullptr);

    for (int revive = 1; revive <= 2; ++revive) {
        SCOPED_TRACE(revive);
        // A lose and a revive: the map out of play and back; every monster idle again.
        map->gameObject()->SetActive(false);
        Step();
        map->gameObject()->SetActive(true);
        Step();
        ASSERT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill);
        walkThrough();
        EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::MoveToTarget) << "sent back to its lair";
        EXPECT_EQ(vesper.ai->TransRotMonster(), lair);
        // With the monster set back to idle, a second firing before the next revive would show as
        // MoveToTarget.
        vesper.ai->SetMonsterAIState(MonsterAIState::StandStill);
        walkThrough();
        EXPECT_EQ(vesper.ai->MonsterAIState(), MonsterAIState::StandStill) << "once per revive";
    }
}
