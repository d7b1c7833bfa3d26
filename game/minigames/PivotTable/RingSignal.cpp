/*
 * Lights and unlights marks as they touch. Partner narrows a contact down to another mark with the
 * same number; a new contact then colours both marks and asks the table for its win, and a broken
 * one turns both white.
 */
#include "game/minigames/PivotTable/RingSignal.h"

#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/PivotTable/PivotTable.h"

void RingSignal::SetMaterSignal(engine::Color colour) {
    if (meshRenSignal && meshRenSignal->material) meshRenSignal->material->color = colour;
}

void RingSignal::ChangeMaterRingSignal(RingSignal* other, engine::Color colour, bool stateIsSignal) {
    SetMaterSignal(colour);
    if (other) other->SetMaterSignal(colour);
    // Both marks are coloured but only this one's flag changes; the partner's flag waits for its
    // own trigger call.
    isSignal = stateIsSignal;
}

RingSignal* RingSignal::Partner(engine::Collider* other) const {
    if (!other || other->gameObject()->tag != Preconsts::TagRingSignal) return nullptr;
    auto* mark = other->gameObject()->GetComponent<RingSignal>();
    return mark && mark != this && mark->idRingSignal == idRingSignal ? mark : nullptr;
}

void RingSignal::OnTriggerEnter(engine::Collider* other) {
    RingSignal* partner = Partner(other);
    if (!partner) return;
    ChangeMaterRingSignal(partner, Lit(), true);
    if (pivotTable) pivotTable->WinMiniGame();
}

void RingSignal::OnTriggerExit(engine::Collider* other) {
    RingSignal* partner = Partner(other);
    if (!partner) return;
    ChangeMaterRingSignal(partner, Unlit(), false);
}
