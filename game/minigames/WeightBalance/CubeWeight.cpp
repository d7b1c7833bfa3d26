#include "game/minigames/WeightBalance/CubeWeight.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

void CubeWeight::Awake() {
    TickBehaviour::Awake();
    cubeWeight = this;
}

void CubeWeight::Start() {
    TickBehaviour::Start();
    if (!weightBalance) weightBalance = engine::FindObjectOfType<::WeightBalance>();
}

void CubeWeight::PickCubeWeight() {
    if (weightBalance) weightBalance->PickCubeWeightOn(this);
}

void CubeWeight::ClickCubeWeightPutOnTheScale(engine::Transform* tartgetBack,
                                              std::function<void()> completed) {
    stageCubeWeight = StageCubeWeight::USING;
    if (!tartgetBack) {
        if (completed) completed();
        return;
    }
    engine::Tweens::Jump(transform(), tartgetBack->position(), kLiftHeight, 1, kLiftTime)
        ->OnComplete(std::move(completed));
}

void CubeWeight::BackCubeWeightUsingBeginning(engine::Transform* tartgetBack) {
    if (stageCubeWeight != StageCubeWeight::USING) return;
    if (tartgetBack) engine::Tweens::Jump(transform(), tartgetBack->position(), kLiftHeight, 1, kLiftTime);
    stageCubeWeight = StageCubeWeight::UNUSED;
}

void CubeWeight::ReleaseCubeWeightPutOnTheScale(engine::Transform* parentBalance,
                                                engine::Transform* targetMove,
                                                const std::function<void()>& acSetTurnKinger,
                                                std::function<void()> moveCompleted,
                                                const std::function<void()>& acNumberTarget) {
    if (stageCubeWeight != StageCubeWeight::USING) return;
    if (acSetTurnKinger) acSetTurnKinger();
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagUntagged);
    stageCubeWeight = StageCubeWeight::USED;
    transform()->SetParent(parentBalance, true);
    engine::Tweens::Scale(transform(), kDropScale, kLiftTime);
    const engine::Vector3 slot = targetMove ? targetMove->position() : transform()->position();
    engine::Ref<CubeWeight> self(this);
    engine::Tweens::Jump(transform(), slot, kDropHeight, 1, kLiftTime)->OnComplete([self, moveCompleted] {
        if (moveCompleted) moveCompleted();
        if (!self) return;
        if (auto* rb = self->GetComponent<engine::Rigidbody>()) rb->isKinematic = false;
    });
    if (acNumberTarget) acNumberTarget();
}

void CubeWeight::OnUpdate() {
    if (transform()->position().y >= kLostBelow) return;
    engine::Log::Error(gameObject()->name +
                       " fell off the balance; it is put away (its weight stays counted)");
    gameObject()->SetActive(false);
}
