/*
 * Plays chapter furniture (drawers, chests, locks, gem sockets, capsule balls and lamp rows)
 * through clicks and checks what a player would notice: sounds, the aim tag, the item strip and
 * how parts move. A test places its piece through Built, may fill the strip with Carry, and then
 * calls ClickItems on the component itself. Between checks it advances with Step or Seconds, so a
 * slide, swing or delay can be examined halfway as well as at its end. Waits usually stop a little
 * short of a constant from the game code or run a little past it, so the tests follow those
 * constants when they are tuned.
 */
#include <algorithm>
#include <array>

#include "ChapterFixture.h"
#include "content/items/FurnitureTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/items/BallClawMachine.h"
#include "game/items/CabinetDrawers.h"
#include "game/items/Chest.h"
#include "game/items/ChestLock.h"
#include "game/items/Gemstone.h"
#include "game/items/Key.h"
#include "game/items/TurnOnTheLight.h"
#include "game/kernel/ObjectExtensions.h"

namespace items = content::items;
using engine::Vector3;

namespace {
class FurnitureTest : public ChapterTest {
  protected:
    FurnitureTest() { ShowHud(); }

    // The factory's return type decides the type of the result, which is value-initialised first,
    // so it must be default constructible and assignable; a pointer starts out null. The factory
    // runs inside RT().Build and one step follows, so tests receive a piece that has already lived
    // through a step.
    template <class F>
    auto Built(F&& make) {
        decltype(make()) made{};
        RT().Build([&] { made = make(); });
        Step();
        return made;
    }
    void Carry(const char* icon) { StripControl()->PickUpItems(Icon(icon)); }
    // Tests read the "Items" tag as "the player can aim at this": a piece drops it while busy or
    // used up.
    static bool Tagged(const engine::Component* c) { return c->gameObject()->CompareTag("Items"); }
    // Counts the hint switches raised while the test runs.
    int CountHints() {
        // The returned id must go back to hintSwitched.Remove before the fixture dies, because the
        // listener writes through this.
        return GameEvents::Current().hintSwitched.Add([this](const std::string&, bool) { ++hintsSwitched; });
    }
    int hintsSwitched = 0;
};
}  // namespace

TEST_F(FurnitureTest, ADrawerClickedTwiceEndsWhereItStartedKeepingAnOffsetFromElsewhere) {
    engine::GameObject* unit = Built([] { return items::PlaceDrawers(nullptr, {.name = "Unit"}); });
    CabinetDrawers* drawer = items::DrawerOf(unit, 0);
    ASSERT_NE(drawer, nullptr);
    // The front is local -Z turned into world space, so the travel check below holds however the
    // unit is turned.
    const Vector3 front = unit->transform()->TransformDirection({0, 0, -1});
    // The second round starts from a drawer pushed 0.25 along its local z, and has to close at
    // that shifted place. A drawer that returned to a remembered closed position would pass the
    // first round and fail the second.
    for (float offset : {0.0f, 0.25f}) {
        SCOPED_TRACE(offset);
        // Something else (a monster's shove, a script) moved the drawer first.
        Vector3 start = drawer->transform()->localPosition() + Vector3(0, 0, offset);
        drawer->transform()->SetLocalPosition(start);
        const Vector3 world = drawer->transform()->position();
        drawer->ClickItems();
        EXPECT_TRUE(drawer->isUnlocked);
        EXPECT_TRUE(SoundPlaying("PullDrawer"));
        EXPECT_FALSE(Tagged(drawer)) << "no aim while it slides";
        Seconds(CabinetDrawers::kSlideTime / 2);
        EXPECT_FALSE(Tagged(drawer));
        // With the first half this makes kSlideTime plus 0.05 s, just past the end of the slide,
        // when the tag must be back.
        Seconds(CabinetDrawers::kSlideTime / 2 + 0.05);
        EXPECT_TRUE(Tagged(drawer));
        // The dot product keeps the part of the move that lies along the front; its sign shows
        // that the drawer came out and did not go in.
        EXPECT_NEAR(Vector3::Dot(drawer->transform()->position() - world, front), items::kDrawerTravel, 1e-3f)
            << "it comes out of the front";
        drawer->ClickItems();
        // The flag flips with the click, not when the slide ends.
        EXPECT_FALSE(drawer->isUnlocked);
        Seconds(CabinetDrawers::kSlideTime + 0.05);
        EXPECT_NEAR(Vector3::Distance(drawer->transform()->localPosition(), start), 0, 1e-4f);
        EXPECT_TRUE(Tagged(drawer));
    }
}

TEST_F(FurnitureTest, TheOpenAnglesAreTheAngleOnTheHingeAxisOnly) {
    using Dir = Chest::DirRot;
    // Every case asks for 70 degrees, so None also shows that the angle is ignored when there is
    // no hinge axis.
    struct Case {
        Dir dir;
        Vector3 angles;
    } cases[] = {
        {Dir::None, {0, 0, 0}}, {Dir::RotX, {70, 0, 0}}, {Dir::RotY, {0, 70, 0}}, {Dir::RotZ, {0, 0, 70}}};
    for (const Case& c : cases) EXPECT_EQ(Chest::OpenAngles(c.dir, 70), c.angles) << static_cast<int>(c.dir);
}

TEST_F(FurnitureTest, AChestsLidRisesAtTheFrontAndStopsCreakingWhenOpen) {
    // The yaw of 30 keeps the chest's own axes apart from the world's, so a lid that swung about a
    // world axis would show up in the checks below.
    Chest* chest = Built([] { return items::PlaceChest(nullptr, {.name = "Chest", .yaw = 30}); });
    engine::Transform* lid = chest->lidChest.get();
    engine::GameObject* board = lid->gameObject()->FindDescendant("Wood Lid");
    const Vector3 frontEdge{0, 0, -0.5f};  // the board's front edge, in its own unit cube
    // The edge is followed as a point of the board in world space, so it moves with the hinge that
    // carries the board.
    const Vector3 closed = board->transform()->TransformPoint(frontEdge);
    int done = 0;
    chest->OpenChest([&] { ++done; });
    EXPECT_TRUE(SoundPlaying("OpenChest"));
    // A third of the swing is enough to tell the direction: the edge must already be over 0.2
    // higher, and the callback must not have run yet.
    Seconds(items::kChestOpenTime / 3);
    const Vector3 part = board->transform()->TransformPoint(frontEdge);
    EXPECT_GT(part.y, closed.y + 0.2f) << "the front edge lifts, it does not sink into the chest";
    EXPECT_EQ(done, 0);
    // Together with the first wait this is four thirds of the opening time, so the swing is over
    // and the callback has run exactly once.
    Seconds(items::kChestOpenTime);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(SoundPlaying("OpenChest"));
    // Angles read back between 0 and 360, so anything above 180 is shifted down by 360 first: 285
    // would become -75. An opening of 105 degrees about x reads back as 180 - 105 = 75, which is
    // why the expected value is not the opening angle itself.
    EXPECT_NEAR(lid->localEulerAngles().x > 180 ? lid->localEulerAngles().x - 360 : lid->localEulerAngles().x,
                180 - items::kChestOpenAngle, 0.5f)
        << "past upright, leaning back (Euler angles read back as 75 with y and z at 180)";
    const Vector3 open = board->transform()->TransformPoint(frontEdge);
    const Vector3 hinge = lid->position();
    EXPECT_GT(open.y, hinge.y + 1) << "standing up over the hinge";
    const Vector3 back = chest->transform()->TransformDirection({0, 0, 1});
    // Local +Z is the back of the chest, so a positive dot product means the edge has passed over
    // the hinge.
    EXPECT_GT(Vector3::Dot(open - hinge, back), 0) << "leaning back, off the chest's opening";
}

TEST_F(FurnitureTest, AChestWithoutALidSaysSoAndStillCallsBack) {
    // The component is added by hand instead of through PlaceChest, so nothing fills in its lid.
    Chest* chest = Built([] { return engine::GameObject::Create("Bare")->AddComponent<Chest>(); });
    // Clearing the log first ties the message to the OpenChest call below.
    engine::Log::Clear();
    int done = 0;
    chest->OpenChest([&] { ++done; });
    // No time passes between the call and this check: without a lid the callback has to run at
    // once, or whoever waits for the chest would be stuck.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(engine::Log::Contains("Chest: Bare has no lid to open"));
}

TEST_F(FurnitureTest, AChestLockTakesItsKeyOpensTheChestAndIsDoneWithout) {
    Chest* chest = Built([] {
        return items::PlaceChest(
            nullptr, {.name = "Chest", .lockIcon = items::kKeyRed, .keyInside = items::kKeySilver});
    });
    ChestLock* lock = items::LockOf(chest);
    ASSERT_NE(lock, nullptr);
    Carry(items::kKeyBlue);
    lock->ClickItems();
    EXPECT_TRUE(SoundPlaying("Wrong"));
    EXPECT_FALSE(SoundPlaying("OpenChest"));
    // A wrong key leaves the lock aimable, so the player can come back with the right one.
    EXPECT_TRUE(Tagged(lock));
    Carry(items::kKeyRed);
    lock->ClickItems();
    // Only the red key is spent; the blue one that did not fit stays in the strip.
    EXPECT_EQ(StripNow(), (Strip{{items::kKeyBlue, 1}}));
    EXPECT_FALSE(Tagged(lock));
    EXPECT_TRUE(SoundPlaying("OpenChest"));
    Seconds(items::kChestOpenTime + 0.05);
    // An open lid reads back near 75 degrees about x, as in the lid test above, so 60 leaves some
    // margin.
    EXPECT_GT(chest->lidChest->localEulerAngles().x, 60);
    EXPECT_TRUE(chest->gameObject()->FindDescendant("Key")->CompareTag("Items")) << "the key inside";
}

TEST_F(FurnitureTest, TheLastGemOfASetRevealsTheKeyOnceInAnyOrder) {
    // The icons stay in socket order while order holds the sequence of clicks. Starting sorted
    // matters: next_permutation returns false after 2, 1, 0, so the loop covers all six orders
    // only when it begins at 0, 1, 2.
    const std::array<const char*, 3> icons{items::kGemRed, items::kGemBlue, items::kGemGreen};
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        StripControl()->ResetItem();
        items::GemMachine machine = Built([&] {
            return items::PlaceGemMachine(
                nullptr,
                {.name = "Machine", .gems = {icons.begin(), icons.end()}, .keyIcon = items::kKeyGreen});
        });
        // Every socket names the same hint, yet a single switch is expected below, so the first
        // two gems must leave the hint alone.
        for (Gemstone* socket : machine.sockets) socket->lstSuggestHide = {"Gems"};
        hintsSwitched = 0;
        const int listener = CountHints();
        for (const char* icon : icons) Carry(icon);
        for (size_t n = 0; n < order.size(); ++n) {
            // This runs before each click, so the key is also checked to be hidden with two of the
            // three gems placed.
            EXPECT_FALSE(machine.key->gameObject()->activeSelf()) << n << " placed";
            Gemstone* socket = machine.sockets[static_cast<size_t>(order[n])];
            socket->ClickItems();
            // A filled socket hides its own object and shows the gem in its place, so it cannot be
            // clicked a second time.
            EXPECT_FALSE(socket->gameObject()->activeSelf());
            EXPECT_TRUE(socket->gemstone->activeSelf());
            EXPECT_TRUE(SoundPlaying("ReleaseItems"));
        }
        EXPECT_TRUE(machine.key->gameObject()->activeSelf());
        EXPECT_EQ(hintsSwitched, 1) << "the hint goes once, with the last gem";
        EXPECT_EQ(StripNow(), Strip{});
        engine::Destroy(machine.root);
        // Without this the listener of one round would still count in the next, and one hint would
        // add 2.
        GameEvents::Current().hintSwitched.Remove(listener);
        Step();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(FurnitureTest, ASocketWithoutItsGemOnlyPlaysWrong) {
    items::GemMachine machine = Built([] {
        return items::PlaceGemMachine(nullptr,
                                      {.name = "Machine", .gems = {items::kGemRed, items::kGemBlue}});
    });
    Carry(items::kGemBlue);
    // The first socket wants the red gem while the strip holds only the blue one, which fits its
    // neighbour.
    machine.sockets[0]->ClickItems();
    EXPECT_TRUE(SoundPlaying("Wrong"));
    EXPECT_FALSE(SoundPlaying("ReleaseItems"));
    EXPECT_TRUE(machine.sockets[0]->gameObject()->activeSelf());
    EXPECT_FALSE(machine.sockets[0]->gemstone->activeSelf());
    EXPECT_EQ(StripNow(), (Strip{{items::kGemBlue, 1}}));
}

TEST_F(FurnitureTest, ALooseGemGoesIntoTheStripOnlyWhenThereIsRoom) {
    Gemstone* gem =
        Built([] { return items::PlaceGem(nullptr, {.name = "Gem", .icon = items::kGemPurple}); });
    gem->ClickItems();
    EXPECT_FALSE(gem->gameObject()->activeSelf());
    EXPECT_EQ(StripNow(), (Strip{{items::kGemPurple, 1}}));
    // Emptying the strip matters: a purple gem still carried would give the second one a slot to
    // share.
    StripControl()->ResetItem();
    // Eight different kinds take all eight slots, so the purple gem is a ninth kind with nowhere
    // to go.
    for (const char* icon : {items::kKeyGold, items::kKeySilver, items::kKeyRed, items::kKeyBlue,
                             items::kKeyGreen, items::kGemRed, items::kGemBlue, items::kGemGreen})
        Carry(icon);
    Gemstone* second =
        Built([] { return items::PlaceGem(nullptr, {.name = "Gem", .icon = items::kGemPurple}); });
    second->ClickItems();
    EXPECT_TRUE(second->gameObject()->activeSelf()) << "no room: it stays where it lies";
}

TEST_F(FurnitureTest, ACapsuleBallOpensOnceOnItsPrizeWhichGrowsWhereItLay) {
    BallClawMachine* ball = Built([] {
        return items::PlaceCapsuleBall(nullptr,
                                       {.name = "Ball", .position = {0, 0, 3}, .prizeIcon = items::kKeyBlue});
    });
    ASSERT_TRUE(ball->sphereCollider);
    engine::Transform* prize = ball->itemInBall->transform();
    // Taken before the click, because opening moves the prize to a new parent and must not shift
    // it in the world.
    const Vector3 where = prize->position();
    const float small = prize->localScale().x;
    ball->ClickItems();
    EXPECT_FALSE(ball->sphereCollider->enabled());
    EXPECT_FALSE(Tagged(ball));
    EXPECT_TRUE(SoundPlaying("OpenPokemonBall"));
    EXPECT_EQ(prize->parent(), ball->parentItemInBall.get());
    EXPECT_NEAR(Vector3::Distance(prize->position(), where), 0, 1e-4f);
    // The two short waits straddle the delay: 0.05 s before it the prize still has its small size,
    // and 0.05 s after it the growing sound is playing.
    Seconds(BallClawMachine::kEnlargeDelay - 0.05);
    EXPECT_NEAR(prize->localScale().x, small, 1e-4f) << "not before the delay";
    EXPECT_FALSE(SoundPlaying("ItemEnlarge"));
    Seconds(0.1);
    EXPECT_TRUE(SoundPlaying("ItemEnlarge"));
    Seconds(BallClawMachine::kEnlargeTime + 0.5);
    EXPECT_NEAR(prize->localScale().x, ball->scaleItemInBall, 1e-4f);
    // 270 is how a turn of -90 degrees reads back.
    EXPECT_NEAR(ball->lidBall->localEulerAngles().x, 270, 0.5f);
    // The prize is a key like any other.
    auto* key = prize->gameObject()->GetComponent<Key>();
    ASSERT_NE(key, nullptr);
    key->ClickItems();
    EXPECT_EQ(StripNow(), (Strip{{items::kKeyBlue, 1}}));
}

TEST_F(FurnitureTest, LightsComeOnOneAfterAnotherTheFirstTimeThePlayerWalksIn) {
    StartMapWithPlayer();
    // The trigger spans x -3 to 3, y 0 to 5 and z 18 to 22. The crate at (0, 2, 20) is therefore
    // inside it, and the player leaves it by moving to z = 2.
    TurnOnTheLight* row = Built([&] {
        return items::PlaceLampRow(map->transform(), {.name = "Row",
                                                      .from = {-6, 7, 20},
                                                      .to = {6, 7, 20},
                                                      .lamps = 3,
                                                      .triggerCenter = {0, 2.5f, 20},
                                                      .triggerSize = {6, 5, 4}});
    });
    auto lit = [&] {
        // Lamps are counted by their active objects, so the checks do not depend on which one
        // lights first.
        return std::count_if(row->lstLight.begin(), row->lstLight.end(),
                             [](const engine::Ref<engine::GameObject>& l) { return l->activeSelf(); });
    };
    engine::Transform* player = game->PlayerMovement()->transform();
    // Something else walking in does nothing.
    engine::GameObject* other = engine::GameObject::Create("Crate", map->transform());
    other->AddComponent<engine::BoxCollider>();
    other->transform()->SetPosition({0, 2, 20});
    Seconds(0.2);
    EXPECT_EQ(lit(), 0);

    player->SetPosition({0, content::kit::kStand, 20});
    Step();
    Step();
    EXPECT_EQ(lit(), 1);
    EXPECT_TRUE(SoundPlaying("TurnOnTheLight"));
    EXPECT_FALSE(row->boxCollider->enabled()) << "it fires once";
    // The waits sit on both sides of each interval: still one lamp 0.05 s before kStep, two 0.05 s
    // after it, and three a full kStep later.
    Seconds(TurnOnTheLight::kStep - 0.05);
    EXPECT_EQ(lit(), 1);
    Seconds(0.1);
    EXPECT_EQ(lit(), 2);
    Seconds(TurnOnTheLight::kStep);
    EXPECT_EQ(lit(), 3);

    // Out and in again, with the lights switched off by something else: they stay off.
    ObjectExtensions::ActiveListObj(row->lstLight, false);
    player->SetPosition({0, content::kit::kStand, 2});
    Seconds(0.2);
    player->SetPosition({0, content::kit::kStand, 20});
    Seconds(1.5);
    EXPECT_EQ(lit(), 0);
}
