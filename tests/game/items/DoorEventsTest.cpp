/*
 * Checks that a key door does its work through events alone. A click raises itemWanted with the
 * door's icon, and the fixture answers at once by calling either have or missing, as a strip
 * would. The door then opens and raises doorUnlocked, or rattles and raises nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Picture.h"
#include "game/items/Door.h"
#include "game/kernel/GameEvents.h"

// A key door with nothing of the game around it: no HUD, no panel manager, no chapter. The
// test stands in for the carried-item strip and listens for the door's events.
namespace {
class DoorEventsTest : public EngineTest {
  protected:
    DoorEventsTest() {
        // Icons match when they are the same Picture object, not when their names agree. With
        // nothing carried the null differs from the door's icon, so missing is called.
        strip_.Add(&GameEvents::itemWanted, [this](GameEvents::ItemWanted& wanted) {
            ++asked;
            if (wanted.icon == carried) {
                if (wanted.have) wanted.have();
            } else if (wanted.missing) {
                wanted.missing();
            }
        });
        strip_.Add(&GameEvents::doorUnlocked,
                   [this](engine::GameObject& door) { unlocked.push_back(&door); });
    }

    Door* KeyDoor() {
        Door* door = nullptr;
        rt.Build([&] {
            auto* go = engine::GameObject::Create("KeyDoor");
            go->tag = "Items";
            door = go->AddComponent<Door>();
            door->typeItem = TypeItem::Interact;
            door->typeDoor = Door::TypeDoor::DoorNeedKey;
            door->door = engine::GameObject::Create("Leaf", go->transform())->transform();
            door->SpriteItem = goldKey;
        });
        return door;
    }
    static float Yaw(Door* door) {
        float y = door->door->localEulerAngles().y;
        // Folds 0 to 360 into a signed turn, so 350 reads as -10 and a small swing either way
        // stays near 0.
        return y > 180 ? y - 360 : y;
    }

    std::shared_ptr<engine::Picture> goldKey = std::make_shared<engine::Picture>(2, 2, "gold key");
    std::shared_ptr<engine::Picture> carried;
    int asked = 0;
    std::vector<engine::GameObject*> unlocked;

  private:
    // Declared last, so it is destroyed before the fields that its handlers write to.
    GameEvents::Subscriptions strip_;
};
}  // namespace

TEST_F(DoorEventsTest, ADoorOpenedByItsKeyRaisesDoorUnlocked) {
    carried = goldKey;
    Door* door = KeyDoor();
    door->ClickItems();
    EXPECT_EQ(asked, 1) << "the door asks the strip for its key";
    // The event has arrived before any time has passed, so it marks the unlocking and not the end
    // of the swing.
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], door->gameObject());
    EXPECT_FALSE(door->gameObject()->CompareTag("Items")) << "out of play once open";
    Seconds(door->timeRotOrMoveDoor + 0.1);
    EXPECT_NEAR(Yaw(door), door->rotAndDistanceMoveDoor, 0.5f);
}

TEST_F(DoorEventsTest, WithoutItsKeyTheDoorRattlesAndRaisesNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<engine::Picture> carried;
    } cases[] = {{"nothing carried", nullptr},
                 {"another key", std::make_shared<engine::Picture>(2, 2, "iron")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        carried = c.carried;
        Door* door = KeyDoor();
        door->ClickItems();
        // Doors from both rounds report to the same list, so it has to stay empty throughout.
        EXPECT_TRUE(unlocked.empty());
        EXPECT_FALSE(door->gameObject()->CompareTag("Items")) << "not usable while it rattles";
        // The wait follows the door's own rattle constants, with 0.3 s over.
        Seconds(2 * Door::kRattleCount * Door::kRattleStep + 0.3);
        EXPECT_TRUE(door->gameObject()->CompareTag("Items")) << "usable again after";
        EXPECT_NEAR(Yaw(door), 0, 0.5f) << "still shut";
    }
}
