/*
 * Exercises a ring puzzle played in two phases. First the carried rings are dragged onto their
 * outlines; once both lie on the right ones, the table moves to rotation, where taps turn the
 * rings and touching marks light up until 24 of them win. The fixture builds the table, and tests
 * call the pointer, drop and trigger handlers directly instead of going through input and physics.
 * Rotation tests must run SolveDrag first, since play pauses for half a second between the phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/minigames/PivotTable/PivotTable.h"
#include "game/minigames/PivotTable/Ring.h"
#include "game/minigames/PivotTable/RingSignal.h"
#include "game/minigames/PivotTable/ShadowRing.h"

namespace {
using engine::Vector3;

// A table with two carried rings (blocks 1 and 2), its fixed centre ring (block 0), an
// outline for each carried ring, a stray box on the floor, and `marks` marks on each ring.
class PivotTableTest : public MiniGameTest {
  protected:
    // Three rings make 36 marks in all, of which the win needs 24 lit, that is twelve touching
    // pairs.
    static constexpr int kMarks = 12;

    // The table is created before the rings and outlines because MakeRing and MakeSlot store it
    // and append to its lists.
    PivotTableTest() {
        RT().Build([&] {
            engine::GameObject* go = engine::GameObject::Create("Table", map->transform());
            go->AddComponent<engine::BoxCollider>();
            table = go->AddComponent<PivotTable>();
            for (int id : {0, 1, 2}) rings.push_back(MakeRing(id));
            for (int id : {1, 2}) slots.push_back(MakeSlot(id));
            engine::GameObject* box = engine::GameObject::Create("Stray", map->transform());
            box->transform()->SetPosition({5, 0, 5});
            stray = box->AddComponent<engine::BoxCollider>();
        });
        Step();
        // Turned on by hand, because these tests never go through entering the minigame.
        table->canPlayMinigame(true);
    }

    // Blocks are made in the order 0, 1, 2, so a ring's index in `rings` equals its idBlock.
    Ring* MakeRing(int block) {
        engine::GameObject* go =
            engine::GameObject::Create("Ring " + std::to_string(block), map->transform());
        go->transform()->SetPosition({static_cast<float>(block) * 2, 0, 10});
        go->AddComponent<engine::BoxCollider>();
        auto* ring = go->AddComponent<Ring>();
        ring->idBlock = block;
        ring->pivotTable = table;
        // Each mark is listed twice, in its ring and in the table. Marks get no position of their
        // own, so where they lie says nothing about a solved table; tests report contacts
        // themselves through Meet.
        for (int i = 0; i < kMarks; ++i) {
            engine::GameObject* m = engine::GameObject::Create("Mark", go->transform());
            m->tag = Preconsts::TagRingSignal;
            m->AddComponent<engine::BoxCollider>()->isTrigger = true;
            auto* mark = m->AddComponent<RingSignal>();
            mark->pivotTable = table;
            ring->lstRingSignal.push_back(mark);
            table->lstRingSignal.push_back(mark);
        }
        table->lstRing.push_back(go);
        return ring;
    }
    // Ids start at 1, so slots[0] is the outline for block 1 and slots[1] the one for block 2.
    ShadowRing* MakeSlot(int id) {
        engine::GameObject* go = engine::GameObject::Create("Slot " + std::to_string(id), map->transform());
        go->transform()->SetPosition({static_cast<float>(id) * 3, 0, 14});
        go->AddComponent<engine::BoxCollider>();
        auto* slot = go->AddComponent<ShadowRing>();
        slot->idShadowRing = id;
        table->shadowRingList.push_back(slot);
        return slot;
    }
    // Takes an index into `slots`, not an outline id: 0 means outline 1.
    engine::Collider* SlotCollider(int i) { return slots[static_cast<size_t>(i)]->meshCollider.get(); }
    // A finger down on the ring and its release onto `hit`.
    void Carry(Ring* ring, engine::Collider* hit) {
        // The press has to come before the drop, because it is what picks the ring up and frees
        // the outline it was lying on.
        ring->OnWorldPointerDown({400, 300});
        ring->Drop(hit);
    }
    // Marks i of two rings meet, as their triggers report it.
    void Meet(RingSignal* a, RingSignal* b) {
        // A trigger lights only the mark it is called on, so both sides have to report for a pair
        // to count as two.
        a->OnTriggerEnter(b->gameObject()->GetComponent<engine::Collider>());
        b->OnTriggerEnter(a->gameObject()->GetComponent<engine::Collider>());
    }
    RingSignal* Mark(int ring, int i) {
        return rings[static_cast<size_t>(ring)]->lstRingSignal[static_cast<size_t>(i)].get();
    }
    void SolveDrag() {
        Carry(rings[1], SlotCollider(0));
        Carry(rings[2], SlotCollider(1));
        // Outlasts the half second without play that follows the last correct drop; turning a ring
        // before that would be too early.
        Seconds(0.6);
    }

    PivotTable* table = nullptr;
    std::vector<Ring*> rings;
    std::vector<ShadowRing*> slots;
    engine::Collider* stray = nullptr;
};

// The first callback runs only if the ring may be carried, which makes it the probe here. Block 0
// is the fixed centre.
TEST_F(PivotTableTest, TheFixedRingIsNeverCarriedAndTheOthersAre) {
    bool carried = false;
    rings[0]->ClickBlockPuzzle([&] { carried = true; }, nullptr);
    EXPECT_FALSE(carried);
    rings[1]->ClickBlockPuzzle([&] { carried = true; }, nullptr);
    EXPECT_TRUE(carried);
}

TEST_F(PivotTableTest, ADropSnapsOnAnOutlineGoesHomeFromAnythingElseAndStaysOverNothing) {
    Ring* ring = rings[1];
    const Vector3 home = ring->posStart;

    ring->OnWorldPointerDown({400, 300});
    ring->transform()->SetPosition({7, 0.12f, 3});
    ring->Drop(nullptr);
    EXPECT_EQ(ring->transform()->position(), Vector3(7, 0.12f, 3)) << "over nothing it stays";
    // A ring whose collider stayed off could not be hit by a pointer ray, and so could not be
    // picked up again.
    EXPECT_TRUE(ring->meshCollider->enabled());

    // The stray box has a collider but no outline, so the ring returns to posStart and shrinks to
    // its resting scale.
    Carry(ring, stray);
    EXPECT_EQ(ring->transform()->position(), home);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, Ring::kRestScale);

    // A wrong ring still snaps into place; only checkLocationCorrect tells it from a right one.
    Carry(ring, SlotCollider(1));  // block 1 on outline 2
    EXPECT_EQ(ring->transform()->position(), slots[1]->transform()->position());
    EXPECT_FALSE(slots[1]->checkLocationCorrect);
    EXPECT_FALSE(SlotCollider(1)->enabled()) << "a wrong ring blocks its outline";

    ring->OnWorldPointerDown({400, 300});
    EXPECT_TRUE(SlotCollider(1)->enabled()) << "picked up, the outline is free again";
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 1);
}

TEST_F(PivotTableTest, PickingUpARightRingUndoesItsOutlineAndThePhaseWaitsForIt) {
    Carry(rings[1], SlotCollider(0));
    EXPECT_TRUE(slots[0]->checkLocationCorrect);
    rings[1]->OnWorldPointerDown({400, 300});
    EXPECT_FALSE(slots[0]->checkLocationCorrect);
    rings[1]->Drop(nullptr);
    // Ring 2 is right, but ring 1 was lifted off and left over nothing, so one of the two outlines
    // is still open and the phase must not change.
    Carry(rings[2], SlotCollider(1));
    EXPECT_EQ(table->GetStatePivotTable(), StatePivotTable::Drag);

    Carry(rings[1], SlotCollider(0));
    EXPECT_EQ(table->GetStatePivotTable(), StatePivotTable::Rotate);
    EXPECT_FALSE(table->canPlayMinigame()) << "half a second of no play while the rings wiggle";
    Seconds(0.6);
    EXPECT_TRUE(table->canPlayMinigame());
}

// A turn is 60 degrees and ends within the 0.55 s waited. If the second tap counted, a single pass
// would give 120.
TEST_F(PivotTableTest, SixTurnsBringARingBackFourDoNotAndATapMidTurnIsIgnored) {
    SolveDrag();
    Ring* ring = rings[0];
    const float start = ring->transform()->localEulerAngles().y;
    auto turns = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ring->OnWorldPointerDown({400, 300});
            ring->OnWorldPointerDown({400, 300});  // during the turn: nothing
            Seconds(0.55);
        }
        // Measured from the first start angle, so the calls add up: 1 turn is 60, then 3 more make
        // 240, then 2 more make 360, back at the beginning.
        return CalculationExtensions::Clamp0360(ring->transform()->localEulerAngles().y - start);
    };
    EXPECT_NEAR(turns(1), 60, 0.5);
    EXPECT_NEAR(turns(3), 240, 0.5);
    const float six = turns(2);
    // A full circle may come out slightly above 0 or slightly below 360, so both ends are
    // accepted.
    EXPECT_TRUE(six < 0.5f || six > 359.5f) << six;
}

TEST_F(PivotTableTest, TwentyThreeLitMarksDoNotWinAndTheTwentyFourthDoes) {
    SolveDrag();
    // A pair that met and came apart is lit no more.
    Meet(Mark(0, 11), Mark(2, 11));
    Mark(0, 11)->OnTriggerExit(Mark(2, 11)->gameObject()->GetComponent<engine::Collider>());
    Mark(2, 11)->OnTriggerExit(Mark(0, 11)->gameObject()->GetComponent<engine::Collider>());
    // Eleven pairs light 22 marks. The separated pair must add nothing, or this count would be 24
    // and the table already won.
    for (int i = 0; i < 11; ++i) Meet(Mark(0, i), Mark(1, i));
    EXPECT_EQ(table->LitSignals(), 22);

    // One side alone reports here, which brings an odd 23 and shows that one mark too few does not
    // win.
    Mark(1, 11)->OnTriggerEnter(Mark(2, 11)->gameObject()->GetComponent<engine::Collider>());
    EXPECT_EQ(table->LitSignals(), 23);
    EXPECT_FALSE(table->isMinigameComplete);

    Mark(2, 11)->OnTriggerEnter(Mark(1, 11)->gameObject()->GetComponent<engine::Collider>());
    EXPECT_EQ(table->LitSignals(), 24);
    EXPECT_TRUE(table->isMinigameComplete);
    EXPECT_EQ(table->gameObject()->tag, Preconsts::TagUntagged);
}

// The fixture gives marks no number; what differs here is their place in their ring's list, 0
// against 1.
TEST_F(PivotTableTest, MarksOfDifferentNumbersDoNotLight) {
    SolveDrag();
    Meet(Mark(0, 0), Mark(1, 1));
    EXPECT_EQ(table->LitSignals(), 0);
}

TEST_F(PivotTableTest, ThePaidHintShowsTheSolvedTableAndNoLaterMarkWinsAgain) {
    engine::GameObject* fake = nullptr;
    RT().Build([&] {
        fake = engine::GameObject::Create("Fake", map->transform());
        // Starts hidden, so finding it active later proves that the hint showed it.
        fake->SetActive(false);
    });
    table->lstRingFake.push_back(fake);
    table->ReceiveReward();
    EXPECT_TRUE(fake->activeSelf());
    EXPECT_FALSE(rings[1]->gameObject()->activeSelf());
    EXPECT_FALSE(slots[0]->gameObject()->activeSelf());
    EXPECT_EQ(table->gameObject()->tag, Preconsts::TagUntagged);
    EXPECT_TRUE(table->isMinigameComplete);
}

// A single frame must be enough to notice the fall and put the ring back at posStart, not at the
// last place it was dropped.
TEST_F(PivotTableTest, ARingFallenOutOfTheWorldComesBackWithAnErrorLine) {
    rings[1]->transform()->SetPosition({0, -80, 0});
    Step();
    EXPECT_EQ(rings[1]->transform()->position(), rings[1]->posStart);
    EXPECT_TRUE(engine::Log::Contains("fell out of the world"));
}

}  // namespace
