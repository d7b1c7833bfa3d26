/*
 * Checks the rules of two assembly puzzles: a painting whose pieces belong on matching outlines,
 * and a mannequin whose limbs must each reach their own node. The fixture builds both under one
 * map, wires their references by hand and steps a frame before opening them for play. The tests
 * then call the pointer, drop, swing and trigger methods directly, so an outcome follows from the
 * collider or amount handed in. Time is stepped only where the door or the hint moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ArrangePictures/ArrangePictures.h"
#include "game/minigames/ArrangePictures/PiecePainting.h"
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"
#include "game/minigames/AssembleMannequin/BodyPartsMannequin.h"
#include "game/minigames/AssembleMannequin/NodeCheckCorrectBodyParts.h"
#include "game/minigames/MiniGameFixture.h"

namespace {
using engine::Vector3;

// The painting with two pieces and their outlines, the hidden code, and a stray box; the
// mannequin with two limbs, their nodes and its door.
class AssemblyPuzzlesTest : public MiniGameTest {
  protected:
    AssemblyPuzzlesTest() {
        // Works on a copy, so the added sounds do not change the config object that was registered
        // before. The copy then takes over the same resource name, and AudioManager::Init comes
        // after that so it can pick up the new entries.
        auto config =
            std::make_shared<AudioConfig>(*engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName));
        // 8000 zero samples at 8000 per second make one second of silence, long enough for a test
        // to ask whether the sound is playing.
        for (const char* name : {"RotMannequin", "OpenDoor", "PointDownPiece", "PointUpPiece"})
            config->AudioSoundData.push_back(
                {name, engine::AudioClip::Create(name, std::vector<float>(8000, 0.0f), 1, 8000), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
        AudioManager::Init();
        RT().Build([&] {
            engine::GameObject* go = engine::GameObject::Create("Painting", map->transform());
            go->AddComponent<engine::BoxCollider>();
            painting = go->AddComponent<ArrangePictures>();
            // Pieces start at x 0 and 1 and at depth 10, outlines lie at x 0 and 3 and at depth
            // 12. No two positions coincide, so where a piece ends up tells a return from a
            // placement.
            for (int i = 0; i < 2; ++i) {
                painting->lstPiecePainting.push_back(Piece("Piece", {float(i), 0, 10}, false));
                painting->lstShadowPiecePainting.push_back(Piece("Outline", {float(i) * 3, 1, 12}, true));
            }
            code = engine::GameObject::Create("Code", go->transform());
            code->SetActive(false);
            painting->passwordHidden = code;
            stray =
                engine::GameObject::Create("Stray", map->transform())->AddComponent<engine::BoxCollider>();

            engine::GameObject* m = engine::GameObject::Create("Mannequin", map->transform());
            m->AddComponent<engine::BoxCollider>();
            mannequin = m->AddComponent<AssembleMannequin>();
            door = engine::GameObject::Create("Door", map->transform())->transform();
            mannequin->door = door;
            for (int i = 0; i < 2; ++i) limbs.push_back(Limb(i));
            // The winning angles by limb index: 40 for limb 0 and -25 for limb 1, both inside the
            // clamp of -30 to 60. The paid hint turns the limbs to these.
            mannequin->lstBodyPartsRotWinGame = {40, -25};
        });
        Step();
        painting->canPlayMinigame(true);
        mannequin->canPlayMinigame(true);
    }

    PiecePainting* Piece(const char* name, Vector3 at, bool outline) {
        engine::GameObject* go = engine::GameObject::Create(name, map->transform());
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* piece = go->AddComponent<PiecePainting>();
        piece->shadow = outline;
        // The gap along x that a placed piece keeps from its outline.
        piece->distanceWithShadow = 0.02f;
        piece->arrangePictures = painting;
        return piece;
    }
    BodyPartsMannequin* Limb(int id) {
        engine::GameObject* go = engine::GameObject::Create("Limb", mannequin->transform());
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* limb = go->AddComponent<BodyPartsMannequin>();
        limb->assembleMannequin = mannequin;
        limb->idBodyParts = id;
        limb->clamp = {-30, 60};
        engine::GameObject* n = engine::GameObject::Create("Node", map->transform());
        n->tag = Preconsts::TagNodeCheckCorrectBodyParts;
        n->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* node = n->AddComponent<NodeCheckCorrectBodyParts>();
        // Limb and node carry the same id; that match decides whether a contact counts, so a limb
        // touching its neighbour's node gains nothing.
        node->idNodeBodyParts = id;
        limb->nodeCheckCorrectBodyParts = node;
        mannequin->lstBodyPartsMannequin.push_back(limb);
        return limb;
    }
    engine::Collider* ColliderOf(engine::Component* c) {
        return c->gameObject()->GetComponent<engine::Collider>();
    }
    engine::Collider* Outline(int i) { return ColliderOf(painting->lstShadowPiecePainting[size_t(i)].get()); }
    PiecePainting* PieceAt(int i) { return painting->lstPiecePainting[size_t(i)].get(); }
    // Picks the piece up and drops it on the given collider without moving it in between. The
    // pick-up has to come first, since it is what clears an earlier placement.
    void Carry(PiecePainting* piece, engine::Collider* hit) {
        piece->OnWorldPointerDown({400, 300});
        piece->Drop(hit);
    }
    engine::Collider* Node(int i) { return ColliderOf(limbs[size_t(i)]->nodeCheckCorrectBodyParts.get()); }
    // The limb's own running angle, which keeps its sign; the transform may report the same turn
    // as 335 where this says -25.
    float Swung(int i) { return limbs[size_t(i)]->tempRotBodyParts.z; }

    ArrangePictures* painting = nullptr;
    engine::GameObject* code = nullptr;
    engine::Collider* stray = nullptr;
    AssembleMannequin* mannequin = nullptr;
    engine::Transform* door = nullptr;
    std::vector<BodyPartsMannequin*> limbs;
};

TEST_F(AssemblyPuzzlesTest, PiecesAndOutlinesAreNumberedByTheirLists) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(PieceAt(i)->GetIdPiecePainting(), i);
        EXPECT_EQ(painting->lstShadowPiecePainting[size_t(i)]->GetIdPiecePainting(), i);
    }
}

TEST_F(AssemblyPuzzlesTest, APieceRestsOnItsOwnOutlineGoesBackFromAWrongOneAndStaysOverNothing) {
    PiecePainting* piece = PieceAt(0);
    const Vector3 start = piece->posStart;

    Carry(piece, Outline(1));
    EXPECT_EQ(piece->transform()->position(), start) << "a wrong outline sends it back";
    EXPECT_FALSE(piece->GetHaveShadowOfPiecePainting());

    // A collider that belongs to no outline counts as a wrong target, so the piece goes back to
    // its start.
    Carry(piece, stray);
    EXPECT_EQ(piece->transform()->position(), start);

    piece->OnWorldPointerDown({400, 300});
    piece->transform()->SetPosition({4, 0, 9});
    // Null means a release over nothing: the piece stays at (4, 0, 9), where it was let go, and
    // does not return to posStart.
    piece->Drop(nullptr);
    EXPECT_EQ(piece->transform()->position(), Vector3(4, 0, 9));

    Carry(piece, Outline(0));
    EXPECT_TRUE(piece->GetHaveShadowOfPiecePainting());
    // Outline 0 is at (0, 1, 12), so the piece comes to rest at (0.02, 1, 12).
    EXPECT_EQ(piece->transform()->position(),
              painting->lstShadowPiecePainting[0]->transform()->position() + Vector3(0.02f, 0, 0));
    // The collider has to be on after a placement, or the pointer could not pick the piece up
    // again.
    EXPECT_TRUE(piece->meshCollider->enabled());
}

TEST_F(AssemblyPuzzlesTest, PickingUpAPlacedPieceUnplacesItAndTheLastRightPlacementWins) {
    Carry(PieceAt(0), Outline(0));
    PieceAt(0)->OnWorldPointerDown({400, 300});
    EXPECT_FALSE(PieceAt(0)->GetHaveShadowOfPiecePainting());
    PieceAt(0)->Drop(nullptr);
    // Both pieces have now been placed at some time, but piece 0 was lifted again. The win depends
    // on what is in place now, so the code stays hidden.
    Carry(PieceAt(1), Outline(1));
    EXPECT_FALSE(painting->isMinigameComplete);
    EXPECT_FALSE(code->activeSelf());

    Carry(PieceAt(0), Outline(0));
    EXPECT_TRUE(painting->isMinigameComplete);
    EXPECT_TRUE(code->activeSelf());
}

TEST_F(AssemblyPuzzlesTest, OutlinesAreNeverCarried) {
    PiecePainting* outline = painting->lstShadowPiecePainting[0].get();
    bool ran = false;
    // The callback stands for the pick-up action; on an outline it must not run at all.
    outline->ClickBlockPuzzle([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(AssemblyPuzzlesTest, ALimbSwingsFivePerUnitAndStopsAtItsClamp) {
    // The rows act on one limb and add up, at 5 degrees per unit: 0 + 10 = 10, 10 + 20 = 30, 30 +
    // 100 stops at 60, 60 - 15 = 45, 45 - 200 stops at -30, -30 + 5 = -25. The stop applies to the
    // stored angle, so no excess is carried over and the limb turns back at once. Reordering the
    // rows changes the expected values.
    struct Case {
        float axis;
        float swung;
    } cases[] = {{2, 10}, {4, 30}, {20, 60}, {-3, 45}, {-40, -30}, {1, -25}};
    for (const Case& c : cases) {
        limbs[0]->Swing(c.axis);
        EXPECT_FLOAT_EQ(Swung(0), c.swung) << c.axis;
    }
    // The last row leaves -25, which reads as 335 once brought into 0 to 360.
    EXPECT_NEAR(CalculationExtensions::Clamp0360(limbs[0]->transform()->localEulerAngles().z), 335, 0.01);
}

TEST_F(AssemblyPuzzlesTest, ASwipeWithNoMovementPlaysNoSound) {
    limbs[0]->Swing(0);
    EXPECT_FALSE(AudioManager::GetSoundIsPlaying(Preconsts::AuRotMannequin));
    limbs[0]->Swing(1);
    EXPECT_TRUE(AudioManager::GetSoundIsPlaying(Preconsts::AuRotMannequin));
}

TEST_F(AssemblyPuzzlesTest, ALimbLeavingItsNodeStopsCountingAndANeighboursNodeMeansNothing) {
    limbs[0]->OnTriggerEnter(Node(1));
    EXPECT_FALSE(limbs[0]->GetCheckBodyPartsCorrect());
    limbs[0]->OnTriggerEnter(Node(0));
    EXPECT_TRUE(limbs[0]->GetCheckBodyPartsCorrect());
    // Leaving a neighbour's node must not undo the contact with the limb's own, so the exit
    // compares ids just as the entry does.
    limbs[0]->OnTriggerExit(Node(1));
    EXPECT_TRUE(limbs[0]->GetCheckBodyPartsCorrect());
    limbs[0]->OnTriggerExit(Node(0));
    EXPECT_FALSE(limbs[0]->GetCheckBodyPartsCorrect());

    // Limb 0 has left its node by now, so limb 1 is the only one that counts until limb 0 comes
    // back.
    limbs[1]->OnTriggerEnter(Node(1));
    EXPECT_FALSE(mannequin->isMinigameComplete) << "one limb of two";
    limbs[0]->OnTriggerEnter(Node(0));
    EXPECT_TRUE(mannequin->isMinigameComplete);
}

TEST_F(AssemblyPuzzlesTest, TheDoorOpensASecondAfterTheWin) {
    limbs[0]->OnTriggerEnter(Node(0));
    limbs[1]->OnTriggerEnter(Node(1));
    // At 0.9 s the door has not begun to move. The next wait brings the total to 3.7 s, past both
    // the delay and the turn, which ends at -90 degrees, read as 270.
    Seconds(0.9);
    EXPECT_NEAR(door->localEulerAngles().y, 0, 0.01);
    Seconds(2.8);
    EXPECT_NEAR(CalculationExtensions::Clamp0360(door->localEulerAngles().y), 270, 0.1);
}

TEST_F(AssemblyPuzzlesTest, ThePaidHintPosesTheLimbsAndLaterSwipesDoNothing) {
    // The reward turns the limbs itself, so the test reports no node contact. After 0.6 s they
    // stand at the winning angles, 40 and -25, the second read as 335.
    mannequin->ReceiveReward();
    Seconds(0.6);
    EXPECT_NEAR(limbs[0]->transform()->localEulerAngles().z, 40, 0.1);
    EXPECT_NEAR(CalculationExtensions::Clamp0360(limbs[1]->transform()->localEulerAngles().z), 335, 0.1);
    // A swing of 5 units would turn the limb by 25 degrees if it were still accepted; the angle
    // stays at 40.
    limbs[0]->Swing(5);
    EXPECT_NEAR(limbs[0]->transform()->localEulerAngles().z, 40, 0.1);
    // The hint also finishes the puzzle: the door opens as it does after a win, and the
    // mannequin's tag is reset.
    Seconds(3.2);
    EXPECT_NEAR(CalculationExtensions::Clamp0360(door->localEulerAngles().y), 270, 0.1);
    EXPECT_EQ(mannequin->gameObject()->tag, Preconsts::TagUntagged);
}

}  // namespace
