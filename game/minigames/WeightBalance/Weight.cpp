/*
 * Handles one pan's part in a drop: it offers the next slot, passes the player's tap to the
 * balance, and after the landing delay adds to its total and has the beam rolled.
 * `CheckTurnMonster` is kept alike on both pans through `lstWeight`.
 */
#include "game/minigames/WeightBalance/Weight.h"

#include <cstdlib>
#include <string>

#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

void Weight::OnEnable() {
    TickBehaviour::OnEnable();
    CheckTurnMonster = false;
}

engine::Transform* Weight::NextSlot() const {
    if (LstTargetWeight.empty()) return parentBalanceWeight.get();
    return LstTargetWeight[static_cast<size_t>(numberTargetWeight) % LstTargetWeight.size()].get();
}

void Weight::ReleaseCubeWeightOn() {
    if (!weightBalance) return;
    engine::Ref<Weight> self(this);
    CubeWeight* dropped = weightBalance->ReleaseCubeWeightOn(parentBalanceWeight.get(), NextSlot(), [self] {
        if (self) self->SetTargetCubeWeight(true);
    });
    if (!dropped || CheckTurnMonster) return;
    for (const auto& pan : lstWeight)
        if (pan) pan->CheckTurnMonster = true;
    // The sign carries the side and the size the load: a 5 on side 0 goes in as -5, so the total
    // grows by 5 and the beam turns by -5 degrees.
    OnChangedTextWeight(weightLeftRight == 0 ? -dropped->weigh : dropped->weigh, 0);
}

void Weight::OnChangedTextWeight(int weight, float distacne) {
    engine::StartSequence(this, IEOnChangedTextWeight(weight, distacne));
}

engine::Sequence Weight::IEOnChangedTextWeight(int weight, float distance) {
    co_await engine::WaitForSeconds(kLanding);
    weightCurrent += std::abs(weight);
    WriteTotal();
    if (!weightBalance) co_return;
    weightBalance->SetRotateBalance(static_cast<float>(weight));
    if (distance != 0) weightBalance->OnChangedHeightBalence(distance, 1);
}

// Run as a drop's callback. The counter wraps, so with four slots 3 is followed by 0. The
// monster's drop passes false, which lets the player's next drop be weighed.
void Weight::SetTargetCubeWeight(bool checkTurnPlayer) {
    const int slots = LstTargetWeight.empty() ? 4 : static_cast<int>(LstTargetWeight.size());
    numberTargetWeight = (numberTargetWeight + 1) % slots;
    if (checkTurnPlayer) return;
    for (const auto& pan : lstWeight)
        if (pan) pan->CheckTurnMonster = false;
}

void Weight::ResetWeight() {
    CheckTurnMonster = false;
    weightCurrent = 0;
    WriteTotal();
}

void Weight::OnChangedNumberTargetWeight(int number) {
    numberTargetWeight = number <= 0 ? 0 : numberTargetWeight + number;
}

void Weight::WriteTotal() {
    if (textWeight) textWeight->text = std::to_string(weightCurrent);
}
