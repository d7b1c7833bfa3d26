/*
 * Runs the turns of the balance game. Entering offers a row of cubes; the player's tap lifts one,
 * a tap on a pan drops it, and the drop's callbacks hand over the turn and count the landing,
 * which in turn starts the monster's timed lift and drop. `turnMonster` says whose move it is, and
 * must be set before the landing callback reads it. `lstCubeWeightRelease` holds the current row,
 * while `lstCubeWeightOnTheScale` gathers dropped cubes across rows until a reset.
 */
#include "game/minigames/WeightBalance/WeightBalance.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/Balloon.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/MinigameWeightBalance.h"
#include "game/minigames/WeightBalance/Weight.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/StateAttack.h"
#include "game/ui/UIManager.h"

void WeightBalance::OnEnable() {
    MiniGameInMap::OnEnable();
    ResetMiniGame();
}

void WeightBalance::ResetMiniGame() {
    if (balance) {
        balance->SetLocalPosition({0, kBeamHeight, 0});
        balance->SetLocalRotation(engine::Quaternion::identity());
    }
    heightBalance = 0;
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagItems);
    turnMonster = false;
    checkEndMiniGame = false;
    turnReleaseCubeWeight = 0;
    for (const auto& balloon : lstBallon)
        if (balloon) balloon->ResetBallon();
    ClearCubes();
    for (const auto& pan : lstweightRelease)
        if (pan) pan->ResetWeight();
    cubeWeightRelease = nullptr;
    canPutObjOnTheScale = false;
    // Ends a monster move still waiting to think, which would otherwise lift a cube in the new
    // game.
    monster_.Stop();
}

// Both lists are needed: cubes dropped from earlier rows are only in the second, because
// `ClearLeftovers` empties the first and leaves used cubes on their pans.
void WeightBalance::ClearCubes() {
    for (const auto& cube : lstCubeWeightRelease)
        if (cube) engine::Destroy(cube->gameObject());
    for (const auto& cube : lstCubeWeightOnTheScale)
        if (cube) engine::Destroy(cube.get());
    lstCubeWeightRelease.clear();
    lstCubeWeightOnTheScale.clear();
}

void WeightBalance::InteractItem() {
    engine::Ref<WeightBalance> self(this);
    EnterWithHud<MinigameWeightBalance>([self] {
        if (self) self->ActiveTutorialPickCubeWeight(true);
    });
    // Without the Entering state after the call, neither the tap picking nor a row of cubes is
    // started.
    if (State() != MiniGameState::Entering) return;
    // A balance lost and entered again before its object was enabled anew would take no tap
    // and, having no back button, hold the player for good: it starts over instead.
    if (checkEndMiniGame) ResetMiniGame();
    ObjectExtensions::ActiveObj(raycastCubeWeight, true);
    SpawnCubeWeight();
}

// Spares only USED cubes, so a cube still held is destroyed along with the untouched ones. The
// used ones stay reachable through `lstCubeWeightOnTheScale`.
void WeightBalance::ClearLeftovers() {
    // Cubes still offered from the last row would stand inside the new one.
    for (const auto& cube : lstCubeWeightRelease)
        if (cube && cube->stageCubeWeight != CubeWeight::StageCubeWeight::USED)
            engine::Destroy(cube->gameObject());
    lstCubeWeightRelease.clear();
}

void WeightBalance::SpawnCubeWeight() {
    ClearLeftovers();
    for (size_t i = 0; i < lstPosSpawnCubeWeight.size(); ++i) {
        engine::Transform* at = lstPosSpawnCubeWeight[i].get();
        // A place with no number of its own takes template 0: with three numbers given, the place
        // at index 3 gets the first template.
        const int pick = i < lstNumberSpawnCubeWeight.size() ? lstNumberSpawnCubeWeight[i] : 0;
        // A bad place is logged and skipped, and the rest of the row is still offered.
        if (!at || pick < 0 || static_cast<size_t>(pick) >= lstCubeWeightPre.size()) {
            engine::Log::Error(gameObject()->name + ": no cube template for offered place " +
                               std::to_string(i));
            continue;
        }
        engine::GameObject* go =
            engine::Instantiate(lstCubeWeightPre[static_cast<size_t>(pick)], at->position(),
                                engine::Quaternion::identity(), parentCubeWeight.get());
        auto* cube = go ? go->GetComponent<CubeWeight>() : nullptr;
        if (!cube) continue;
        go->transform()->SetLocalScale({kCubeScale, kCubeScale, kCubeScale});
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        // The id is the index of the place, not of the cube in the row, so it still finds the
        // right place to go back to when an earlier place was skipped.
        cube->idCubeWeight = static_cast<int>(i);
        cube->weightBalance = this;
        lstCubeWeightRelease.emplace_back(cube);
    }
}

// Refused while another cube is being lifted, on the monster's turn and after the end.
// `canPutObjOnTheScale` is true during the lift and cleared by its callback, so a second tap
// cannot start a lift on top of the first.
void WeightBalance::PickCubeWeightOn(CubeWeight* cubeWeight) {
    if (!cubeWeight || cubeWeight->stageCubeWeight == CubeWeight::StageCubeWeight::USING ||
        canPutObjOnTheScale || turnMonster || checkEndMiniGame)
        return;
    if (cubeWeight->stageCubeWeight == CubeWeight::StageCubeWeight::USED) return;
    AudioManager::PlaySoundOne(Preconsts::AuPickCubeWeight);
    ActiveTutorialPickCubeWeight(false);
    ActiveTutorialReleaseCubeWeight(true);
    // A cube already held goes back to its place before the new one is lifted. `Held` returns the
    // first USING cube it meets, so two at once would leave it unclear which one is dropped.
    for (const auto& cube : lstCubeWeightRelease) {
        if (!cube || cube->stageCubeWeight != CubeWeight::StageCubeWeight::USING) continue;
        const auto id = static_cast<size_t>(cube->idCubeWeight);
        cube->BackCubeWeightUsingBeginning(id < lstPosSpawnCubeWeight.size() ? lstPosSpawnCubeWeight[id].get()
                                                                             : nullptr);
    }
    canPutObjOnTheScale = true;
    engine::Ref<WeightBalance> self(this);
    cubeWeight->ClickCubeWeightPutOnTheScale(posPutObjOnTheScale.get(), [self] {
        if (self) self->canPutObjOnTheScale = false;
    });
}

CubeWeight* WeightBalance::Held() const {
    for (const auto& cube : lstCubeWeightRelease)
        if (cube && cube->stageCubeWeight == CubeWeight::StageCubeWeight::USING) return cube.get();
    return nullptr;
}

int WeightBalance::FreeCubes() const {
    return static_cast<int>(std::count_if(
        lstCubeWeightRelease.begin(), lstCubeWeightRelease.end(),
        [](const auto& c) { return c && c->stageCubeWeight == CubeWeight::StageCubeWeight::UNUSED; }));
}

// The turn does not change here but in the first callback. The cube is returned so that the pan
// can read its weight for the total and the roll.
CubeWeight* WeightBalance::ReleaseCubeWeightOn(engine::Transform* parentBalanceWeight,
                                               engine::Transform* targetMoveWeight,
                                               std::function<void()> acNumberTarget) {
    CubeWeight* cube = Held();
    if (turnMonster || !cube) return nullptr;
    AudioManager::PlaySoundOne(Preconsts::AuReleaseCubeWeight);
    ActiveTutorialReleaseCubeWeight(false);
    cubeWeightRelease = cube;
    lstCubeWeightOnTheScale.emplace_back(cube->gameObject());
    // The callbacks run later, when the balance may be gone, so they hold a reference they can
    // test instead of a bare `this`.
    engine::Ref<WeightBalance> self(this);
    cube->ReleaseCubeWeightPutOnTheScale(
        parentBalanceWeight, targetMoveWeight,
        [self] {
            if (self) self->TurnMonster();
        },
        [self] {
            if (self) self->CheckSpawnCubeWeight();
        },
        acNumberTarget);
    return cube;
}

// Runs for the landings of both sides. The monster's move is started first, but it waits
// `kMonsterThink` before it looks for cubes, so it chooses from the new row when one is spawned
// here. With a row of six, the sixth landing leaves no free cube and brings the next row at a
// count of 6.
void WeightBalance::CheckSpawnCubeWeight() {
    MonsterPickCubeWeightOn();
    ++turnReleaseCubeWeight;
    // A row shorter than eight runs out before the count: the next row comes at once then, so
    // neither side is left with nothing to lift.
    if (turnReleaseCubeWeight >= kRowLandings || FreeCubes() == 0) {
        turnReleaseCubeWeight = 0;
        SpawnCubeWeight();
    }
}

void WeightBalance::MonsterPickCubeWeightOn() {
    if (!turnMonster || checkEndMiniGame) return;
    monster_ = engine::StartSequence(this, IEClickAndReleaseCubeWeight());
}

engine::Sequence WeightBalance::IEClickAndReleaseCubeWeight() {
    co_await engine::WaitForSeconds(kMonsterThink);
    // The game may have ended during the wait, and can end again during the lift, so the lift's
    // callback repeats the test.
    if (checkEndMiniGame) co_return;
    std::vector<CubeWeight*> candidates;
    for (const auto& cube : lstCubeWeightRelease)
        if (cube && cube->stageCubeWeight == CubeWeight::StageCubeWeight::UNUSED)
            candidates.push_back(cube.get());
    if (candidates.empty()) {
        // Only a row with no cube at all gets here: the turn goes back rather than hanging.
        engine::Log::Error(gameObject()->name + ": the monster finds no cube to lift; the turn passes back");
        // Nothing else would hand the turn back here, as no drop follows to run its callback.
        TurnPlayer();
        co_return;
    }
    CubeWeight* cube =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    AudioManager::PlaySoundOne(Preconsts::AuPickCubeWeight);
    engine::Ref<WeightBalance> self(this);
    engine::Ref<CubeWeight> picked(cube);
    cube->ClickCubeWeightPutOnTheScale(posPutObjOnTheScale.get(), [self, picked] {
        if (self && picked && !self->checkEndMiniGame) self->MonsterDrop(picked.get());
    });
}

void WeightBalance::MonsterDrop(CubeWeight* cube) {
    if (lstweightRelease.size() < 2 || !lstweightRelease[0] || !lstweightRelease[1]) return;
    cubeWeightRelease = cube;
    lstCubeWeightOnTheScale.emplace_back(cube->gameObject());
    const int a = lstweightRelease[0]->weightCurrent;
    const int b = lstweightRelease[1]->weightCurrent;
    // Only a strictly lighter pan 0 is chosen: totals of 5 and 8 pick pan 0, while 6 and 6 pick
    // pan 1.
    const size_t target = a < b ? 0 : 1;
    Weight* pan = lstweightRelease[target].get();
    AudioManager::PlaySoundOne(Preconsts::AuReleaseCubeWeight);
    engine::Ref<WeightBalance> self(this);
    engine::Ref<Weight> panRef(pan);
    cube->ReleaseCubeWeightPutOnTheScale(
        pan->parentBalanceWeight.get(), pan->NextSlot(),
        [self] {
            if (self) self->TurnPlayer();
        },
        [self] {
            if (self) self->CheckSpawnCubeWeight();
        },
        [panRef] {
            // Passing false moves the pan on to its next slot and also clears `CheckTurnMonster`
            // on both pans.
            if (panRef) panRef->SetTargetCubeWeight(false);
        });
    // Unlike the player's drop, this one also lowers the beam: a 5 on pan 0 rolls it by -5 degrees
    // and moves it by -0.002 once the landing delay is over.
    pan->OnChangedTextWeight(target == 0 ? -cube->weigh : cube->weigh, kMonsterLower);
}

void WeightBalance::SetRotateBalance(float rot) {
    if (!balance) return;
    const float z = balance->eulerAngles().z;
    engine::Tweens::LocalRotate(balance.get(), {0, 0, z + rot}, kBeamTurn);
}

void WeightBalance::OnChangedHeightBalence(float distance, int height) {
    if (heightBalance >= kHeightSteps || !balance) return;
    heightBalance = height == 0 ? 0 : heightBalance + height;
    const float y = balance->localPosition().y;
    engine::Tweens::MoveLocal(balance.get(), {0, y + distance, 0}, kBeamTurn);
}

float WeightBalance::Tilt() const {
    if (!balance) return 0;
    const float z = balance->localEulerAngles().z;
    // Angles past half a turn are read as negative: 350 becomes -10, while 10 stays 10.
    return z > 180 ? z - 360 : z;
}

void WeightBalance::OpenLidChest() {
    AudioManager::PlaySoundOne(Preconsts::AuOpenChest);
    if (lidChest) engine::Tweens::LocalRotate(lidChest.get(), {0, 0, -90}, kLidTime);
}

void WeightBalance::ActiveTutorialPickCubeWeight(bool state) {
    if (!isTutorialComplete) ObjectExtensions::ActiveObj(tutorialPickCubeWeight, state);
}

// Hiding this hint once, at the player's first drop, completes the tutorial, and from then on
// neither method changes a hint. The pick hint must therefore be hidden before that, as
// `PickCubeWeightOn` does.
void WeightBalance::ActiveTutorialReleaseCubeWeight(bool state) {
    if (isTutorialComplete) return;
    ObjectExtensions::ActiveObj(tutorialReleaseCubeWeight, state);
    if (!state) isTutorialComplete = true;
}

// The weight of the cube last dropped by either side, or 0 when there is none, as after a reset.
int WeightBalance::GetCubeWeightReleaseCurrent() const {
    return cubeWeightRelease ? cubeWeightRelease->weigh : 0;
}

// Zero or a negative number resets the count instead of subtracting: from 5, adding 2 gives 7, and
// -1 gives 0.
void WeightBalance::OnChangedTurnReleaseCubeWeight(int number) {
    turnReleaseCubeWeight = number <= 0 ? 0 : turnReleaseCubeWeight + number;
}

// Changes the count alone and leaves the beam where it is, though the count still decides how many
// more steps `OnChangedHeightBalence` allows.
void WeightBalance::OnChangedNumberHeightBalance(int number) {
    heightBalance = number <= 0 ? 0 : heightBalance + number;
}

void WeightBalance::OnWin() {
    HideSuggest();
    if (auto* speech = UIManager::ShowPanel<PanelTextSpeech>(0))
        speech->ShowSpeech(std::vector<std::string>{Preconsts::Speech32Why, Preconsts::Speech33Get}, nullptr);
    ObjectExtensions::ActiveObj(raycastCubeWeight, false);
    OpenLidChest();
    OutMiniGame(nullptr);
}

void WeightBalance::OnLose() {
    // Picking stops at once, ahead of the delay, so no cube can be tapped in the half second
    // before the player is let out.
    ObjectExtensions::ActiveObj(raycastCubeWeight, false);
    engine::Ref<WeightBalance> self(this);
    MotionExtensions::DelayTime(kLoseDelay, [self] {
        if (!self) return;
        self->OutMiniGame([self] {
            if (self) self->SetBoxCollider(true);
        });
        // The attack is asked for right after leaving begins, and only if the monster has a state
        // machine to take it.
        if (self->monsterAIBehavior && self->monsterAIBehavior->StateMachine)
            self->monsterAIBehavior->ToState<StateAttack>();
    });
}
