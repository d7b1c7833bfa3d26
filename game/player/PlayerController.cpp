/*
 * Moves the player between spawn points, passes guide arrow requests on to the arrow, and carries
 * at most one item. The object is kept across scene loads from Awake on, and again whenever it
 * leaves a parent. The item slot is filled by PickItemHold and emptied by SetParentItemHoldObj,
 * each running its callback while the slot is still full.
 */
#include "game/player/PlayerController.h"

#include "engine/scene/SceneManager.h"
#include "game/data/GameManager.h"
#include "game/player/ArrowTutorial.h"

void PlayerController::Awake() {
    TickBehaviour::Awake();
    engine::DontDestroyOnLoad(gameObject());
}

void PlayerController::OnStartPlayer(engine::Transform* transSpawn) {
    SetPosPlayer(transSpawn);
    EndArrowTutorial();
}

void PlayerController::SetPosPlayer(engine::Transform* pos) {
    if (pos) transform()->SetPosition(pos->position());
}

void PlayerController::EndArrowTutorial() {
    // Returns early only when a GameManager exists and reports Tutorials() true; with no manager
    // yet, the arrow is still put away.
    if (GameManager::isInitialized() && GameManager::Instance()->Tutorials()) return;
    if (arrowTutorial) arrowTutorial->EventFinishTutorial();
}

void PlayerController::SetTransArrowTutorial(engine::Transform* trans) {
    if (arrowTutorial) arrowTutorial->SetTransArrowTutorial(trans);
}

void PlayerController::SetParentDefault() {
    engine::Transform* player = transform();
    if (!player->parent()) return;
    player->SetParent(nullptr, true);
    // Riding a platform made the player part of the map's scene; it lives across loads.
    engine::DontDestroyOnLoad(player->gameObject());
}

void PlayerController::OnPlayAgainPlayer(bool stageCamPlayer, engine::Vector3 posSpawn) {
    if (virtualCameraPlayer) virtualCameraPlayer->SetActive(stageCamPlayer);
    transform()->SetPosition(posSpawn);
}

void PlayerController::PickItemHold(engine::Component* item, engine::Transform*,
                                    const std::function<void()>& setItem) {
    // A second item is refused without running setItem, so the caller's callback runs only for an
    // item that was taken.
    if (ItemHoldPlayer || !engine::Alive(item)) return;
    ItemHoldPlayer = item;
    if (transParentItemHold) item->transform()->SetParent(transParentItemHold.get());
    if (setItem) setItem();
}

void PlayerController::SetParentItemHoldObj(engine::Transform* transParent,
                                            const std::function<void()>& canUseBear) {
    engine::Component* item = ItemHoldPlayer.get();
    if (!item) return;
    item->transform()->SetParent(transParent);
    if (canUseBear) canUseBear();
    // Emptied last: during canUseBear, CheckHoldItem() is still true and a new pick-up would be
    // refused.
    ItemHoldPlayer.reset();
}
