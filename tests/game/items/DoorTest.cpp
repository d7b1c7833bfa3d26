/*
 * Tests doors and keys together with the HUD, whose strip holds the keys and whose aim picks the
 * target. Doors are placed 3 ahead of the camera and loose keys behind it, so that only the door
 * can come under the crosshair. Most tests click an item directly and then let a set time pass,
 * checking just before and just after each change. Loops that place several doors remove each one
 * before the next round, as they all stand on the same spot.
 */
#include "ChapterFixture.h"
#include "engine/scene/SceneManager.h"
#include "game/items/Door.h"
#include "game/items/Key.h"
#include "game/items/MagicDoor.h"
#include "game/player/CameraShake.h"

namespace items = content::items;
using TypeDoor = Door::TypeDoor;

namespace {
class DoorTest : public ChapterTest {
  protected:
    DoorTest() { ShowHud(); }

    // A door 3 units ahead, facing the view.
    Door* DoorAhead(TypeDoor type, const char* keyIcon = items::kKeyGold) {
        Door* door = nullptr;
        RT().Build([&] {
            door = items::PlaceDoor(
                nullptr, {.name = "TestDoor", .position = {0, 0, 3}, .type = type, .keyIcon = keyIcon});
        });
        return door;
    }
    Key* KeyAt(float x, const char* icon) {
        Key* key = nullptr;
        RT().Build([&] {
            key = items::PlaceKey(nullptr, {.name = "TestKey", .position = {x, 0.2f, -3}, .icon = icon});
        });
        return key;
    }
    void Carry(const char* icon, int count = 1) {
        // Goes straight to the strip without a Key in the map, so no pick-up sound or removal is
        // involved.
        for (int i = 0; i < count; ++i) StripControl()->PickUpItems(Icon(icon));
    }
    // The leaf's turn about its hinge, in (-180, 180].
    static float Yaw(Door* door) {
        float y = door->door->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    static bool Tagged(const Door* door) { return door->gameObject()->CompareTag("Items"); }
};
}  // namespace

TEST_F(DoorTest, AKeyDoorTakesOneMatchingKeyAndSwingsOpenForGood) {
    Key* first = KeyAt(-1, items::kKeyGold);
    Key* second = KeyAt(1, items::kKeyGold);
    // The keys are destroyed by the pick-up, after which the raw pointers may not be used. A Ref
    // turns false instead and can still be tested.
    engine::Ref<Key> firstRef(first), secondRef(second);
    first->ClickItems();
    second->ClickItems();
    EXPECT_TRUE(SoundPlaying("PickUpItems"));
    Step();
    EXPECT_FALSE(firstRef || secondRef) << "picked-up keys leave the map";
    ASSERT_EQ(StripNow(), (Strip{{items::kKeyGold, 2}}));

    Door* door = DoorAhead(TypeDoor::DoorNeedKey);
    door->ClickItems();
    EXPECT_EQ(StripNow(), (Strip{{items::kKeyGold, 1}}));
    EXPECT_FALSE(Tagged(door));
    EXPECT_TRUE(door->key->gameObject()->activeSelf()) << "the key shows in the lock";
    EXPECT_TRUE(SoundPlaying("RotateDoorKnob"));
    EXPECT_FALSE(SoundPlaying("OpenDoor"));
    Seconds(Door::kKeyTurnTime + 0.05);
    // Angles read from 0 to 360, so 270 is a quarter turn in the negative direction.
    EXPECT_NEAR(door->key->localEulerAngles().y, 270, 0.5f);
    EXPECT_TRUE(SoundPlaying("OpenDoor"));
    Seconds(items::kDoorOpenTime);
    EXPECT_NEAR(Yaw(door), items::kDoorOpenAngle, 0.5f);
    // A rattling door comes back into play after a while, so the wait shows that an opened one
    // does not.
    Seconds(3);
    EXPECT_FALSE(Tagged(door)) << "an open door stays out of play";
    EXPECT_FALSE(door->highlightEffect->outline) << "and stops glowing";
    EXPECT_EQ(door->highlightEffect->innerGlow, 0);
    EXPECT_NEAR(Yaw(door), items::kDoorOpenAngle, 0.5f);
}

TEST_F(DoorTest, WithoutItsKeyADoorRattlesAndKeepsTheStrip) {
    struct Case {
        const char* what;
        TypeDoor type;
        const char* carried;
    } cases[] = {
        {"a key door, nothing carried", TypeDoor::DoorNeedKey, nullptr},
        {"a key door, a key of another icon", TypeDoor::DoorNeedKey, items::kKeySilver},
        {"a locked door, its icon's key carried", TypeDoor::DoorLocked, items::kKeyGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the key carried in the round before, which would otherwise open a key door.
        StripControl()->ResetItem();
        if (c.carried) Carry(c.carried);
        const Strip before = StripNow();
        Door* door = DoorAhead(c.type);
        door->ClickItems();
        EXPECT_TRUE(SoundPlaying("Wrong"));
        EXPECT_EQ(StripNow(), before);
        EXPECT_TRUE(Aim()->txtDoorLocked->activeSelf()) << "the HUD says it is locked";
        float widest = 0;
        // 40 frames at 60 a second are 0.67 s, just short of the 0.7 s rattle, so the door has to
        // be out of play in each of them. The turn is taken without its sign, as the leaf may
        // swing to both sides.
        for (int frame = 0; frame < 40; ++frame) {
            widest = std::max(widest, std::fabs(Yaw(door)));
            EXPECT_FALSE(Tagged(door)) << "frame " << frame;
            Step();
        }
        EXPECT_NEAR(widest, 1, 0.05f);
        Seconds(0.1);
        EXPECT_TRUE(Tagged(door)) << "usable again after 0.7 s";
        EXPECT_NEAR(Yaw(door), 0, 0.01f);
        EXPECT_FALSE(door->key->gameObject()->activeSelf());
        // About 0.77 s have passed since the click, so this wait ends some 0.07 s after the text
        // is due to go.
        Seconds(RaycastHitItems::kDoorLockedSeconds - 0.7f);
        EXPECT_FALSE(Aim()->txtDoorLocked->activeSelf()) << "and then lets the view be";
        // The door hangs under a parent made along with it, and removing that takes both away
        // before the next round.
        engine::Destroy(door->transform()->parent()->gameObject());
        Step();
    }
}

// Aimed at, a door that will never open shows it in the crosshair's colour before it is tried;
// a key door takes aim as any other item.
TEST_F(DoorTest, TheCrosshairTurnsRedOnALockedDoor) {
    struct Case {
        TypeDoor type;
        engine::Color crosshair;
    } cases[] = {{TypeDoor::DoorLocked, engine::Color::FromBytes(230, 50, 40)},
                 {TypeDoor::DoorNeedKey, engine::Color::green()}};
    for (const Case& c : cases) {
        Door* door = DoorAhead(c.type);
        // The aim needs a frame to find the new door.
        Step();
        ASSERT_EQ(Aim()->selection.get(), door->transform());
        EXPECT_EQ(Aim()->imgBullsEye->color, c.crosshair);
        EXPECT_FALSE(Aim()->txtDoorLocked->activeSelf()) << "untried, it says nothing";
        engine::Destroy(door->transform()->parent()->gameObject());
        Frames(2);
        EXPECT_EQ(Aim()->imgBullsEye->color, engine::Color::white());
    }
}

TEST_F(DoorTest, APressDuringTheRattleDoesNothing) {
    Door* door = DoorAhead(TypeDoor::DoorLocked);
    Step();
    ASSERT_EQ(Aim()->selection.get(), door->transform());
    Tap(Aim()->btnInteractItems.get());
    // With the frames of the tap this comes to under 0.6 s, still inside the 0.7 s rattle, so the
    // untagged door cannot be selected.
    Seconds(0.55);
    EXPECT_EQ(Aim()->selection.get(), nullptr);
    Aim()->ChooseNow();
    Seconds(0.2);
    EXPECT_TRUE(Tagged(door));
    // A second rattle begun by ChooseNow would last until about 1.3 s and keep the door untagged
    // at this check and the one before.
    Seconds(0.2);
    EXPECT_TRUE(Tagged(door)) << "no second rattle began";
}

TEST_F(DoorTest, CloseDoorReplacesASwingWhoseCompletionNeverRuns) {
    // With TypeDoor::None, the swings come only from the calls made here.
    Door* door = DoorAhead(TypeDoor::None);
    std::vector<std::string> done;
    door->RotDoor(90, 1, [&] { done.push_back("open"); });
    Seconds(0.3);
    EXPECT_GT(Yaw(door), 10);
    door->CloseDoor(0, 0.25f, [&] { done.push_back("shut"); });
    // By now 1.8 s have passed since the first swing began. It would have ended after 1 s, so an
    // "open" that was still to come would be in the list.
    Seconds(1.5);
    EXPECT_EQ(done, std::vector<std::string>{"shut"});
    EXPECT_NEAR(Yaw(door), 0, 0.01f);
}

TEST_F(DoorTest, AKeyWithNoRoomInTheStripStaysWhereItIs) {
    // Eight different icons take a slot each and fill the strip. The green key matches none of
    // them, so it cannot join a slot either.
    const char* others[] = {items::kKeyGold, items::kKeySilver, items::kKeyRed,   items::kKeyBlue,
                            items::kGemRed,  items::kGemBlue,   items::kGemGreen, items::kGemPurple};
    for (const char* icon : others) Carry(icon);
    const Strip full = StripNow();
    Key* key = KeyAt(0, items::kKeyGreen);
    engine::Ref<Key> keyRef(key);
    key->ClickItems();
    // A picked-up key is gone after a frame, so the Ref is tested after one to show that this key
    // was left alone.
    Step();
    ASSERT_TRUE(keyRef);
    EXPECT_TRUE(key->gameObject()->CompareTag("Items"));
    EXPECT_EQ(StripNow(), full);
    EXPECT_TRUE(SoundPlaying("Wrong"));
    EXPECT_FALSE(SoundPlaying("PickUpItems"));
}

TEST_F(DoorTest, ATutorialDoorOpensUpWithItsKeyUnlessTheTutorialIsDone) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "tutorial done" : "in the tutorial");
        manager->SetTutorials(tutorialDone);
        Door* door = nullptr;
        Key* key = nullptr;
        RT().Build([&] {
            door = items::PlaceDoor(
                nullptr, {.name = "TutorialDoor", .position = {0, 0, 3}, .keyIcon = items::kKeyGold});
            door->doorTutorials = true;
            // Starts out of play in both rounds. When the tutorial is done the door gets its tag
            // back by itself within the next frame, and otherwise it waits for the key.
            door->gameObject()->tag = "Untagged";
            key = items::PlaceKey(
                nullptr, {.name = "TutorialKey", .position = {0, 0.2f, -3}, .icon = items::kKeyGold});
            // The two fields share a name but not a type: on the door it is a flag, on the key it
            // is the game object to bring into play.
            key->doorTutorials = door->gameObject();
        });
        Step();
        EXPECT_EQ(Tagged(door), tutorialDone);
        key->ClickItems();
        EXPECT_TRUE(Tagged(door));
        engine::Destroy(door->transform()->parent()->gameObject());
        Step();
    }
}

TEST_F(DoorTest, TheExitDoorPullsTheViewThroughAndMovesOnAfterBlackClose) {
    // With one map, leaving level 1 shows the win screen and the level stays 1. With two, the
    // level goes to 2 and no win screen comes up.
    struct Case {
        int mapMax;
        bool winShown;
        int levelAfter;
    } cases[] = {{1, true, 1}, {2, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapMax);
        // Each round ends by hiding all panels, so the HUD has to be brought back for the aim to
        // work.
        ShowHud();
        manager->MapMax = c.mapMax;
        manager->SetLevelCurrent(1);
        MagicDoor* exit = nullptr;
        RT().Build([&] { exit = items::PlaceExitDoor(nullptr, {.position = {0, 0, 3}}); });
        Step();
        EXPECT_EQ(Aim()->selection.get(), exit->transform()) << "the exit needs no key";
        exit->ClickItems();
        EXPECT_TRUE(exit->cam->gameObject()->activeSelf()) << "the scripted view takes over";
        EXPECT_FALSE(Tagged(exit));
        // The exit keeps to the timing of a key door, key turn and then swing, although it asks
        // for no key.
        Seconds(Door::kKeyTurnTime + items::kDoorOpenTime + 0.05);
        EXPECT_TRUE(exit->vfx->activeSelf());
        EXPECT_TRUE(SoundPlaying("Windy"));
        const engine::Vector3 start = exit->cam->transform()->position();
        // Together with the 0.05 s above this stops 0.05 s before the curtain is due, and the next
        // 0.2 s end 0.15 s after it.
        Seconds(Door::kBlackCloseDelay - 0.1);
        PanelTransition* transition = UIManager::Panel<PanelTransition>();
        EXPECT_FALSE(transition->gameObject()->activeSelf());
        Seconds(0.2);
        ASSERT_TRUE(transition->gameObject()->activeSelf());
        // At 0.15 s into a fade of one second the curtain should be only faintly there.
        EXPECT_LT(transition->Group->alpha, 0.5f) << "the curtain fades in over a second, not at once";
        EXPECT_TRUE(transition->gameObject()->FindDescendant("BlackClose")->activeSelf());
        // This reaches about 1.35 s after the curtain began, and the next wait about 1.85 s. The
        // level has to change between the two.
        Seconds(1.2);
        EXPECT_EQ(manager->Level(), 1) << "not before the transition has ended";
        Seconds(0.5);
        EXPECT_EQ(UIManager::Panel<PanelWin>()->gameObject()->activeSelf(), c.winShown);
        EXPECT_EQ(manager->Level(), c.levelAfter);
        Seconds(2);
        // The pull of the camera goes on behind the curtain, so its end is checked last. The start
        // position serves only the failure message.
        EXPECT_NEAR(
            engine::Vector3::Distance(exit->cam->transform()->position(), exit->posMoveCam->position()), 0,
            0.01f)
            << "pulled from " << start.z;
        UIManager::HideAllPanel();
        engine::Destroy(exit->transform()->parent()->gameObject());
        Step();
    }
}
