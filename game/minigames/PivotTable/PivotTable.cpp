/*
 * Runs the table's two phases and its ending. While rings are carried, each right drop calls
 * ChangeFromDragToRotate, which moves on only when every outline is right. In the second phase the
 * marks ask for the win as they light, and Takes lets it through on the count of lit marks. A win
 * or the reward leaves the mini-game and opens the lid, while backing out keeps the phase, so the
 * next entry carries on from there.
 */
#include "game/minigames/PivotTable/PivotTable.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/PivotTable/MiniGamePivotTable.h"
#include "game/minigames/PivotTable/RingSignal.h"
#include "game/minigames/PivotTable/ShadowRing.h"

void PivotTable::InteractItem() {
    engine::Ref<PivotTable> self(this);
    EnterWithHud<MiniGamePivotTable>([self] {
        if (self) self->ActiveTutorialDrag(self->statePivotTable == StatePivotTable::Drag);
    });
}

int PivotTable::LitSignals() const {
    return static_cast<int>(std::count_if(lstRingSignal.begin(), lstRingSignal.end(),
                                          [](const auto& mark) { return mark && mark->isSignal; }));
}

bool PivotTable::Takes(Step step) {
    if (step != Step::Win) return true;
    // With 23 marks lit the win is refused, with 24 it is taken; a finished table refuses it
    // whatever the count.
    return !isMinigameComplete && LitSignals() >= kLitToWin;
}

void PivotTable::OnWin() {
    HideSuggest();
    ActiveListSignal(false);
    OutMiniGame(nullptr);
    OpenLidChest();
    ColourSignals(true);
}

void PivotTable::OnBack() {
    ++leaves_;
    engine::Ref<PivotTable> self(this);
    OutMiniGame([self] {
        if (self) self->SetBoxCollider(true);
    });
}

void PivotTable::ReceiveReward() {
    if (isMinigameComplete) return;
    AudioManager::PlaySoundOne(Preconsts::AuCorrect);
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagUntagged);
    // Counted as solved, so the table reads finished and no later lighting wins it again.
    isMinigameComplete = true;
    // The rings in play and their outlines give way to the lstRingFake objects, so the finished
    // look does not depend on where the player left each ring.
    for (const auto& fake : lstRingFake) ObjectExtensions::ActiveObj(fake, true);
    for (const auto& ring : lstRing) ObjectExtensions::ActiveObj(ring, false);
    for (const auto& slot : shadowRingList)
        if (slot) slot->gameObject()->SetActive(false);
    OutMiniGame(nullptr);
    OpenLidChest();
    HideSuggest();
    ActiveArrowTutorials(false);
}

void PivotTable::ActiveListSignal(bool state) {
    for (const auto& mark : lstRingSignal)
        if (mark) mark->gameObject()->SetActive(state);
}

void PivotTable::ColourSignals(bool lit) {
    for (const auto& mark : lstRingSignal)
        if (mark) mark->SetMaterSignal(lit ? RingSignal::Lit() : RingSignal::Unlit());
}

void PivotTable::OpenLidChest() {
    AudioManager::PlaySoundOne(Preconsts::AuOpenChest);
    if (lidChest) engine::Tweens::LocalRotate(lidChest.get(), {0, 0, -90}, kLidTime);
}

bool PivotTable::CheckCorrectDrag() const {
    // A null slot counts as not right and holds the table in the drag phase; an empty list passes
    // at once.
    return std::all_of(shadowRingList.begin(), shadowRingList.end(),
                       [](const auto& slot) { return slot && slot->checkLocationCorrect; });
}

void PivotTable::ChangeFromDragToRotate() {
    if (statePivotTable != StatePivotTable::Drag || !CheckCorrectDrag()) return;
    AudioManager::PlaySoundOne(Preconsts::AuCorrect);
    // Ring::ClickBlockPuzzle tests this flag first, so no tap can start a turn on a ring that is
    // still wiggling. The wiggle takes 0.25 s out and 0.25 s back, which is the 0.5 s of
    // kPhaseBlock.
    canPlayMinigame(false);
    statePivotTable = StatePivotTable::Rotate;
    ObjectExtensions::ActiveObj(mainShadow, false);
    for (const auto& ring : lstRing) {
        if (!ring) continue;
        engine::Transform* t = ring->transform();
        // The angles are kept so the second tween returns to them: a ring at y 40 swings to 70 and
        // back to 40, where Ring::Turn expects it.
        const engine::Vector3 at = t->localEulerAngles();
        engine::Ref<engine::Transform> ref(t);
        engine::Tweens::LocalRotate(t, {at.x, at.y + kWiggle, at.z}, kWiggleTime)->OnComplete([ref, at] {
            if (ref) engine::Tweens::LocalRotate(ref.get(), at, kWiggleTime);
        });
    }
    engine::Ref<PivotTable> self(this);
    // The count is captured by value: if it was 2 here and a back-out made it 3, play is not
    // reopened. The marks are shown either way, since InteractItem does not show them on a later
    // entry.
    MotionExtensions::DelayTime(kPhaseBlock, [self, leaves = leaves_] {
        if (!self || self->isMinigameComplete) return;
        self->ActiveTutorialRotate(true);
        // Backed out in the meantime, the table stays closed to taps until it is entered again.
        if (self->leaves_ == leaves) self->canPlayMinigame(true);
        self->ActiveListSignal(true);
    });
}

void PivotTable::ActiveTutorialDrag(bool state) {
    if (!isTutorialComplete) ObjectExtensions::ActiveObj(tutorialDrag, state);
}

void PivotTable::ActiveTutorialRotate(bool state) {
    if (isTutorialComplete) return;
    ObjectExtensions::ActiveObj(tutorialRotate, state);
    // The first turn of a ring hides this hint and so ends the tutorial; while the flag is set,
    // neither hint method does anything.
    if (!state) isTutorialComplete = true;
}
